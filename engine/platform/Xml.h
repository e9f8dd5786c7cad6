// Reading and writing the settings documents (options, progress, key bindings, skin sets) and other XML
// text over pugixml. The rules are those of the object serializer the documents were first written with:
// booleans "true"/"false", numbers in the classic locale with floats in shortest round-trip form, a
// string that holds nothing is left out, lists either repeated in the parent or wrapped in one element,
// and on reading anything missing keeps the value the caller already had. Saved text is outside input:
// DOCTYPEs and entity references other than the five predefined ones are refused, a malformed document is
// an empty result plus one log line, never a crash.
#pragma once

#include <pugixml.hpp>

#include <charconv>
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

// ---- value texts --------------------------------------------------------------------------------------

template <class T>
concept XmlInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
    !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

// Text forms on write: "true"/"false"; integers in decimal; floats in the shortest text that reads back to
// the same value ("INF", "-INF", "NaN" for the special values); strings as they are.
std::string FormatXmlValue(bool value);
std::string FormatXmlValue(float value);
std::string FormatXmlValue(double value);
inline std::string FormatXmlValue(std::string_view value) { return std::string(value); }
inline std::string FormatXmlValue(const char* value) { return value ? std::string(value) : std::string(); }
inline std::string FormatXmlValue(const std::string& value) { return value; }
template <XmlInteger T>
std::string FormatXmlValue(T value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Text forms on read: surrounding XML whitespace is ignored for booleans and numbers; booleans accept
// "true", "false", "1", "0"; numbers accept a leading '+', floats also "INF"/"-INF"/"NaN" (any case) and
// exponents. The whole text must be the value. On failure `out` is left unchanged and false is returned.
bool ParseXmlValue(std::string_view text, bool& out);
bool ParseXmlValue(std::string_view text, float& out);
bool ParseXmlValue(std::string_view text, double& out);
inline bool ParseXmlValue(std::string_view text, std::string& out) {
    out.assign(text);
    return true;
}
namespace detail {
std::string_view TrimXmlSpace(std::string_view text);
}
template <XmlInteger T>
bool ParseXmlValue(std::string_view text, T& out) {
    text = detail::TrimXmlSpace(text);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

template <class T>
concept XmlValue = requires(std::string_view text, T& value) {
    { ParseXmlValue(text, value) } -> std::same_as<bool>;
    { FormatXmlValue(static_cast<const T&>(value)) } -> std::same_as<std::string>;
};

// ---- reading ------------------------------------------------------------------------------------------

// A read-only view of one element; a default or missing one is "invalid" and every read on it keeps the
// caller's values, so chains like doc.reader().Child("Level").Read("ID", id) are safe.
class XmlReader {
public:
    XmlReader() = default;
    // `unreadable`, when given, counts the values found unreadable through this reader and every reader
    // reached from it (the document's count, see XmlDoc::unreadableValues).
    explicit XmlReader(pugi::xml_node node, int* unreadable = nullptr)
        : node_(node.type() == pugi::node_element ? node : pugi::xml_node()), unreadable_(unreadable) {}

    bool valid() const { return !node_.empty(); }
    explicit operator bool() const { return valid(); }
    std::string name() const { return node_.name(); }
    pugi::xml_node node() const { return node_; }

    // The first child element with that name (invalid when none).
    XmlReader Child(std::string_view name) const {
        return XmlReader(node_.child(std::string(name).c_str()), unreadable_);
    }
    bool HasChild(std::string_view name) const { return Child(name).valid(); }
    bool HasAttribute(std::string_view name) const;
    // Every direct child element named `name` (every child element when `name` is empty), in order.
    void Children(std::string_view name, std::vector<XmlReader>& out) const;

    // The element's character data (text and CDATA pieces joined), "" when none. As in any XML reader,
    // CR LF and lone CR in element text arrive as LF; attribute values keep CR (the writer escapes it).
    std::string text() const;
    // An attribute's text, or `fallback` when absent.
    std::string attribute(std::string_view name, std::string_view fallback = "") const;

    // Typed reads. When the child element (or attribute, or this element's text) is present and its text
    // reads as T, `out` takes the value and true is returned. When it is missing `out` keeps its value;
    // when it is present but unreadable `out` keeps its value and one warning is logged.
    template <XmlValue T>
    bool Read(std::string_view childName, T& out) const {
        XmlReader child = Child(childName);
        return child.valid() && child.ReadText(out);
    }
    // A string that may hold nothing: absent element → out unchanged (nullopt stays nullopt).
    template <XmlValue T>
    bool Read(std::string_view childName, std::optional<T>& out) const {
        T value = out.value_or(T{});
        if (!Read(childName, value)) return false;
        out = std::move(value);
        return true;
    }
    template <XmlValue T>
    bool ReadAttribute(std::string_view attributeName, T& out) const {
        pugi::xml_attribute attr = node_.attribute(std::string(attributeName).c_str());
        if (attr.empty()) return false;
        if (ParseXmlValue(attr.value(), out)) return true;
        WarnUnreadable(attributeName, attr.value(), true);
        return false;
    }
    template <XmlValue T>
    bool ReadAttribute(std::string_view attributeName, std::optional<T>& out) const {
        T value = out.value_or(T{});
        if (!ReadAttribute(attributeName, value)) return false;
        out = std::move(value);
        return true;
    }
    template <XmlValue T>
    bool ReadText(T& out) const {
        if (!valid()) return false;
        std::string content = text();
        if (ParseXmlValue(content, out)) return true;
        WarnUnreadable({}, content, false);
        return false;
    }
    template <XmlValue T>
    T Get(std::string_view childName, T fallback) const {
        Read(childName, fallback);
        return fallback;
    }
    template <XmlValue T>
    T GetAttribute(std::string_view attributeName, T fallback) const {
        ReadAttribute(attributeName, fallback);
        return fallback;
    }
    std::string Get(std::string_view childName, const char* fallback) const {
        return Get<std::string>(childName, fallback);
    }
    std::string GetAttribute(std::string_view attributeName, const char* fallback) const {
        return GetAttribute<std::string>(attributeName, fallback);
    }

    // Repeated list: entries named `entryName` directly in this element. When there is at least one, `out`
    // is replaced by them; when there is none, `out` keeps what it had and false is returned. Each entry
    // starts default-constructed and is filled by `readEntry(const XmlReader&, T&)`; when that returns a
    // bool, false drops the entry.
    template <class T, class F>
    bool ReadRepeated(std::string_view entryName, std::vector<T>& out, F&& readEntry) const {
        std::vector<XmlReader> entries;
        Children(entryName, entries);
        if (entries.empty()) return false;
        out = ReadEntries<T>(entries, readEntry);
        return true;
    }
    template <XmlValue T>
    bool ReadRepeated(std::string_view entryName, std::vector<T>& out) const {
        return ReadRepeated(entryName, out, [](const XmlReader& r, T& v) { return r.ReadText(v); });
    }
    // Wrapped list: one element `wrapperName` whose children named `entryName` are the entries. A present
    // wrapper replaces `out` (an empty wrapper empties it); a missing one leaves `out` as it was.
    template <class T, class F>
    bool ReadWrapped(std::string_view wrapperName, std::string_view entryName, std::vector<T>& out,
                     F&& readEntry) const {
        XmlReader wrapper = Child(wrapperName);
        if (!wrapper.valid()) return false;
        std::vector<XmlReader> entries;
        wrapper.Children(entryName, entries);
        out = ReadEntries<T>(entries, readEntry);
        return true;
    }
    template <XmlValue T>
    bool ReadWrapped(std::string_view wrapperName, std::string_view entryName, std::vector<T>& out) const {
        return ReadWrapped(wrapperName, entryName, out, [](const XmlReader& r, T& v) { return r.ReadText(v); });
    }

private:
    template <class T, class F>
    static std::vector<T> ReadEntries(const std::vector<XmlReader>& entries, F& readEntry) {
        std::vector<T> list;
        list.reserve(entries.size());
        for (const XmlReader& entry : entries) {
            T value{};
            if constexpr (std::is_same_v<std::invoke_result_t<F&, const XmlReader&, T&>, bool>) {
                if (!readEntry(entry, value)) continue;
            } else {
                readEntry(entry, value);
            }
            list.push_back(std::move(value));
        }
        return list;
    }
    void WarnUnreadable(std::string_view attributeName, std::string_view text, bool isAttribute) const;

    pugi::xml_node node_;
    int* unreadable_ = nullptr;
};

// ---- writing ------------------------------------------------------------------------------------------

// Appends to one element. Children and attributes come out in call order, so a document writes its
// fields in its registration order (the `version` attribute first).
class XmlWriter {
public:
    XmlWriter() = default;
    explicit XmlWriter(pugi::xml_node node) : node_(node.type() == pugi::node_element ? node : pugi::xml_node()) {}

    bool valid() const { return !node_.empty(); }
    pugi::xml_node node() const { return node_; }

    // Appends an empty child element and returns a writer for it.
    XmlWriter Child(std::string_view name) { return XmlWriter(node_.append_child(std::string(name).c_str())); }

    // <name>value</name>; an empty string gives the empty element <name />.
    template <XmlValue T>
    void Write(std::string_view name, const T& value) {
        Child(name).SetText(value);
    }
    void Write(std::string_view name, std::string_view value) { Child(name).SetTextRaw(std::string(value)); }
    void Write(std::string_view name, const char* value) { Write(name, std::string_view(value ? value : "")); }
    // Left out entirely when it holds nothing.
    template <XmlValue T>
    void Write(std::string_view name, const std::optional<T>& value) {
        if (value) Write(name, *value);
    }

    template <XmlValue T>
    void WriteAttribute(std::string_view name, const T& value) {
        SetAttributeText(name, FormatXmlValue(value));
    }
    void WriteAttribute(std::string_view name, std::string_view value) { SetAttributeText(name, std::string(value)); }
    void WriteAttribute(std::string_view name, const char* value) { SetAttributeText(name, value ? value : ""); }
    template <XmlValue T>
    void WriteAttribute(std::string_view name, const std::optional<T>& value) {
        if (value) WriteAttribute(name, *value);
    }

    // The element's character data, replacing any it had.
    template <XmlValue T>
    void SetText(const T& value) {
        SetTextRaw(FormatXmlValue(value));
    }
    void SetText(std::string_view value) { SetTextRaw(std::string(value)); }
    void SetText(const char* value) { SetTextRaw(value ? value : ""); }

    // Repeated list: one `entryName` element per entry directly in this element, each filled by
    // `writeEntry(XmlWriter&, const T&)`.
    template <class T, class F>
    void WriteRepeated(std::string_view entryName, const std::vector<T>& list, F&& writeEntry) {
        for (const T& entry : list) {
            XmlWriter child = Child(entryName);
            writeEntry(child, entry);
        }
    }
    template <XmlValue T>
    void WriteRepeated(std::string_view entryName, const std::vector<T>& list) {
        WriteRepeated(entryName, list, [](XmlWriter& w, const T& v) { w.SetText(v); });
    }
    // Wrapped list: one `wrapperName` element (written even when the list is empty) holding the entries.
    template <class T, class F>
    void WriteWrapped(std::string_view wrapperName, std::string_view entryName, const std::vector<T>& list,
                      F&& writeEntry) {
        XmlWriter wrapper = Child(wrapperName);
        wrapper.WriteRepeated(entryName, list, writeEntry);
    }
    template <XmlValue T>
    void WriteWrapped(std::string_view wrapperName, std::string_view entryName, const std::vector<T>& list) {
        XmlWriter wrapper = Child(wrapperName);
        wrapper.WriteRepeated(entryName, list);
    }

private:
    void SetAttributeText(std::string_view name, const std::string& text);
    void SetTextRaw(const std::string& text);

    pugi::xml_node node_;
};

// ---- documents ----------------------------------------------------------------------------------------

class XmlDoc {
public:
    static constexpr const char* kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
    static constexpr const char* kXsdNamespace = "http://www.w3.org/2001/XMLSchema";

    // A document ready to be written: root element `rootName` carrying the xsi and xsd namespace
    // declarations (the attributes the writer adds come after them).
    static XmlDoc Create(std::string_view rootName);
    // Parses text (UTF-8; a leading byte order mark and the declaration's encoding label are ignored).
    // Empty result and one error line naming `what` when the text is empty, malformed, holds a DOCTYPE or
    // an undefined entity reference, or its root is not `expectedRoot` (when one is given). The log line
    // gives the reason and position, never the text itself.
    static std::optional<XmlDoc> Parse(std::string_view text, std::string_view expectedRoot = {},
                                       std::string_view what = "XML document");

    XmlReader reader() const { return XmlReader(doc_->document_element(), unreadable_.get()); }
    // How many values the document's readers found unreadable (and kept the caller's value for): a
    // document can read as a whole and still have lost some of its fields.
    int unreadableValues() const { return *unreadable_; }
    XmlWriter writer() { return XmlWriter(doc_->document_element()); }
    std::string rootName() const { return doc_->document_element().name(); }

    // The document as text: `<?xml version="1.0" encoding="utf-16"?>`, then the elements indented by two
    // spaces. The text itself is UTF-8 (the label says what the settings format has always said).
    std::string ToString() const;

    pugi::xml_document& document() { return *doc_; }
    const pugi::xml_document& document() const { return *doc_; }

private:
    XmlDoc();
    std::unique_ptr<pugi::xml_document> doc_;
    std::unique_ptr<int> unreadable_ = std::make_unique<int>(0);  // kept in place when the document moves
};

}  // namespace eng
