// Value texts, the safety checks on parsed outside text, and document load/save.
#include "engine/platform/Xml.h"

#include "engine/core/Log.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_set>

namespace eng {

namespace detail {
// Turns values into XML text and back, and wraps pugixml trees for reading, editing, parsing and
// saving. Parse is the way in for outside text: pugixml builds the tree with its references still
// raw, CheckAndDecodeTree then applies the stricter rules and decodes in place, and only then does
// the caller get a document. XmlReader and XmlWriter work on nodes of such a tree, so the values
// they see are already decoded. The value parsers write their output only on success, which lets a
// caller keep its previous value when a text is unreadable.
std::string_view TrimXmlSpace(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}
}  // namespace detail

namespace {

// Folds only the ASCII letters, so the result does not depend on the locale; that is all the words
// "inf" and "nan" need.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Gives the shortest text that reads back as the same value, so 0.1f becomes "0.1". The special
// values get the XML Schema spellings, which ParseFloating accepts in any case.
template <class F>
std::string FormatFloating(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    // The shortest form of a float or double is far below 64 characters, so the conversion can't
    // run out of room.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <class F>
bool ParseFloating(std::string_view text, F& out) {
    text = detail::TrimXmlSpace(text);
    bool negative = false;
    // The sign is stripped from this copy only; text keeps its own for from_chars further down.
    std::string_view body = text;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (EqualsNoCase(body, "inf") || EqualsNoCase(body, "infinity")) {
        out = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return true;
    }
    if (EqualsNoCase(body, "nan")) {
        out = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    // from_chars takes no '+' and reads "inf"/"nan" forms we handled above; keep the sign ourselves only
    // for the '+' case so "-0" stays negative zero.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || text[0] == '+' || text[0] == 'i' || text[0] == 'I' || text[0] == 'n' || text[0] == 'N') {
        return false;
    }
    F value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The whole text must be used up: "1.5x" stops at the x and is refused. So is a number beyond
    // the type's range, such as "1e999".
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

// The caller must already have refused surrogates and values above 0x10FFFF, since nothing is
// checked here. U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Replaces the references in one parsed text or attribute value by their characters. Only the five
// predefined entities and character references of real characters are known; anything else (an entity
// nobody may define here, a lone '&') is refused, where pugixml would keep it as text.
bool DecodeReferences(std::string_view raw, std::string& out, std::string& problem) {
    out.clear();
    out.reserve(raw.size());
    std::size_t i = 0;
    while (i < raw.size()) {
        const std::size_t amp = raw.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(raw.substr(i));
            break;
        }
        out.append(raw.substr(i, amp - i));
        // References are short; looking no further keeps a text full of '&' linear.
        const std::size_t semi = raw.substr(0, amp + 18).find(';', amp + 1);
        // The search window leaves room for a name of at most 16 characters. The name is empty
        // both for "&;" and when no semicolon lies within the window, and both end in the last
        // branch.
        const std::string_view name =
            semi == std::string_view::npos ? std::string_view() : raw.substr(amp + 1, semi - amp - 1);
        if (name == "amp") out += '&';
        else if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "quot") out += '"';
        else if (name == "apos") out += '\'';
        else if (name.size() >= 2 && name[0] == '#') {
            std::string_view digits = name.substr(1);
            // XML allows only a small x here. "&#X41;" is therefore read as decimal, fails at the
            // X and is refused.
            const bool hex = digits[0] == 'x';
            if (hex) digits.remove_prefix(1);
            std::uint32_t cp = 0;
            auto result = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
            // Each character must be a digit of the base: "&#65;" gives 65, while "&#6a;" stops at
            // the a and is refused. A number too large for 32 bits fails through result.ec.
            const bool whole = !digits.empty() && digits[0] != '-' && digits[0] != '+' && result.ec == std::errc() &&
                               result.ptr == digits.data() + digits.size();
            // Zero must not get through: the decoded text is handed on as a C string and would be
            // cut off there.
            if (!whole || cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                problem = "a character reference to no character";
                return false;
            }
            AppendUtf8(out, cp);
        } else {
            problem = name.empty() ? "a '&' that starts no reference"
                                   : "reference to an undefined entity &" + std::string(name) + ";";
            return false;
        }
        // Going on behind the semicolon means decoded characters are not scanned again, so
        // "&amp;lt;" becomes the text "&lt;" and not "<".
        i = semi + 1;
    }
    return true;
}

// The checks pugixml leaves to us, made on the parsed tree (so markup-looking text inside comments,
// CDATA or attribute values is never mistaken for markup, nor hides any): no document type declaration,
// one root element, no attribute twice on an element, and every reference known (then decoded, since the
// parse keeps them raw for this). Walks with a loop: documents may nest as deep as they like.
bool CheckAndDecodeTree(pugi::xml_document& doc, std::string& problem, std::ptrdiff_t& where) {
    int roots = 0;
    std::string decoded;
    std::unordered_set<std::string_view> names;
    pugi::xml_node n = doc.first_child();
    while (n) {
        where = n.offset_debug();
        switch (n.type()) {
            case pugi::node_doctype: problem = "document type and entity declarations are not accepted"; return false;
            case pugi::node_element: {
                // The count goes up only for elements directly under the document, because the
                // parent test comes first.
                if (n.parent() == doc && ++roots > 1) {
                    problem = "a second root element <" + std::string(n.name()) + ">";
                    return false;
                }
                // The set holds views of the names inside the tree. They stay valid during the
                // loop, which changes attribute values but no names.
                names.clear();
                for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
                    if (!names.insert(a.name()).second) {
                        problem = "attribute " + std::string(a.name()) + " given twice on <" + n.name() + ">";
                        return false;
                    }
                    if (std::strchr(a.value(), '&') == nullptr) continue;
                    if (!DecodeReferences(a.value(), decoded, problem)) return false;
                    a.set_value(decoded.c_str());
                }
                break;
            }
            case pugi::node_pcdata:
                if (std::strchr(n.value(), '&') != nullptr) {
                    if (!DecodeReferences(n.value(), decoded, problem)) return false;
                    n.set_value(decoded.c_str());
                }
                break;
            // A CDATA section ends up here on purpose: an '&' inside it is plain text and must not
            // be decoded.
            default: break;
        }
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && !n.next_sibling()) n = n.parent();
        // Climbing stops at the nearest ancestor with a next sibling. In <a><b/><c/></a> the walk
        // visits a, b and c, then climbs past the document to a null node, which ends the outer
        // loop.
        if (n) n = n.next_sibling();
    }
    return true;
}

// Collects the output of a save; pugixml may hand it over in several pieces, so each one is
// appended.
struct StringSink : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}  // namespace

std::string FormatXmlValue(bool value) { return value ? "true" : "false"; }
std::string FormatXmlValue(float value) { return FormatFloating(value); }
std::string FormatXmlValue(double value) { return FormatFloating(value); }

// Takes exactly the four XML Schema spellings, apart from space around them. "True" is refused and
// leaves out untouched.
bool ParseXmlValue(std::string_view text, bool& out) {
    text = detail::TrimXmlSpace(text);
    if (text == "true" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "0") {
        out = false;
        return true;
    }
    return false;
}
bool ParseXmlValue(std::string_view text, float& out) { return ParseFloating(text, out); }
bool ParseXmlValue(std::string_view text, double& out) { return ParseFloating(text, out); }

// ---- XmlReader ----

bool XmlReader::HasAttribute(std::string_view name) const {
    // The name is copied because pugixml needs a terminating zero, which a string_view does not
    // promise. empty() here asks whether the attribute is missing, so one with the value "" still
    // counts as present.
    return !node_.attribute(std::string(name).c_str()).empty();
}

// Looks at direct children only, and an empty name takes every element. The children get the same
// unreadable_ pointer, so their bad values add to the parent's count.
void XmlReader::Children(std::string_view name, std::vector<XmlReader>& out) const {
    out.clear();
    for (pugi::xml_node child = node_.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (name.empty() || name == child.name()) out.emplace_back(child, unreadable_);
    }
}

// Joins the node's own text pieces and leaves out text inside child elements: <a>x<b>y</b>z</a>
// gives "xz".
std::string XmlReader::text() const {
    std::string result;
    for (pugi::xml_node child = node_.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) result += child.value();
    }
    return result;
}

// The fallback stands in for a missing attribute only; one that is present but empty returns "".
std::string XmlReader::attribute(std::string_view name, std::string_view fallback) const {
    pugi::xml_attribute attr = node_.attribute(std::string(name).c_str());
    return attr.empty() ? std::string(fallback) : std::string(attr.value());
}

void XmlReader::WarnUnreadable(std::string_view attributeName, std::string_view text, bool isAttribute) const {
    // The counter is optional, and without one the warning is still logged.
    if (unreadable_) ++*unreadable_;
    std::string shown(text.substr(0, 40));
    if (text.size() > 40) shown += "...";
    std::string where;
    where += '<';
    where += node_.name();
    where += '>';
    if (isAttribute) {
        where += " attribute ";
        where += attributeName;
    }
    Log::Warning("Xml: " + where + " has an unreadable value \"" + shown + "\"; keeping the previous value");
}

// ---- XmlWriter ----

void XmlWriter::SetAttributeText(std::string_view name, const std::string& text) {
    if (!valid()) return;
    std::string key(name);
    pugi::xml_attribute attr = node_.attribute(key.c_str());
    // An existing attribute is reused, since a second one of the same name would make Parse refuse
    // the saved text.
    if (attr.empty()) attr = node_.append_attribute(key.c_str());
    attr.set_value(text.c_str());
}

void XmlWriter::SetTextRaw(const std::string& text) {
    if (!valid()) return;
    for (pugi::xml_node child = node_.first_child(); child;) {
        // The next sibling has to be fetched first, because remove_child destroys the node it
        // would be read from.
        pugi::xml_node next = child.next_sibling();
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) node_.remove_child(child);
        child = next;
    }
    // Child elements were left in place, so the new text comes after them. It is stored unescaped,
    // and pugixml escapes it when saving.
    if (!text.empty()) node_.append_child(pugi::node_pcdata).set_value(text.c_str());
}

// ---- XmlDoc ----

XmlDoc::XmlDoc() : doc_(std::make_unique<pugi::xml_document>()) {}

XmlDoc XmlDoc::Create(std::string_view rootName) {
    XmlDoc doc;
    // The declaration must be the first node, as XML allows nothing before it.
    pugi::xml_node decl = doc.doc_->append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-16");
    pugi::xml_node root = doc.doc_->append_child(std::string(rootName).c_str());
    root.append_attribute("xmlns:xsi").set_value(kXsiNamespace);
    root.append_attribute("xmlns:xsd").set_value(kXsdNamespace);
    return doc;
}

std::optional<XmlDoc> XmlDoc::Parse(std::string_view text, std::string_view expectedRoot, std::string_view what) {
    // Every refusal goes through here, so each gives one error line naming the document and an
    // empty result.
    auto fail = [&](const std::string& why) {
        Log::Error("Xml: " + std::string(what) + " not read: " + why);
        return std::optional<XmlDoc>();
    };
    // A UTF-8 byte order mark is skipped, and the offsets in error messages count from behind it.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (detail::TrimXmlSpace(text).empty()) return fail("the text is empty");

    XmlDoc doc;
    // pugixml's defaults (no external anything) plus: keeping a whitespace-only value when it is an
    // element's only content, so a string of spaces survives a round trip; a DOCTYPE kept as a node so it
    // can be refused; references left raw so unknown ones can be refused (and the rest decoded) below.
    unsigned flags = (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_ws_pcdata_single | pugi::parse_doctype;
    // The encoding is passed explicitly, so the one named in the text's declaration is not
    // consulted; text that declares utf-16, as Create's documents do, is still read as UTF-8.
    pugi::xml_parse_result result = doc.doc_->load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
    if (!result) {
        return fail(std::string(result.description()) + " (offset " + std::to_string(result.offset) + ")");
    }
    std::string problem;
    std::ptrdiff_t where = 0;
    if (!CheckAndDecodeTree(*doc.doc_, problem, where))
        return fail(problem + " (offset " + std::to_string(where) + ")");
    pugi::xml_node root = doc.doc_->document_element();
    if (!root) return fail("there is no root element");
    // An empty expectedRoot accepts any root name; otherwise the match is exact, including case.
    if (!expectedRoot.empty() && expectedRoot != root.name()) {
        return fail("the root element is <" + std::string(root.name()) + ">, expected <" + std::string(expectedRoot) +
                    ">");
    }
    return doc;
}

std::string XmlDoc::ToString() const {
    StringSink sink;
    // Parse's flags do not keep the declaration, so for a parsed document pugixml writes a default
    // one here.
    doc_->save(sink, "  ", pugi::format_indent, pugi::encoding_utf8);
    while (!sink.text.empty() && sink.text.back() == '\n') sink.text.pop_back();
    // The explicit move is needed to avoid a copy: a member of a local object is not moved
    // automatically on return.
    return std::move(sink.text);
}

}  // namespace eng
