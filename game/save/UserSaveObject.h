// The base of the four saved settings documents and their XML serializer. A document is loaded from the
// save manager's copy or, when nothing (readable) is saved, from its defaults resource "Settings/<key>";
// an older saved copy is moved forward into newer defaults by the document's Migrate.
#pragma once

#include "engine/platform/Xml.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zot {

class SaveManager;

class UserSaveObject {
public:
    virtual ~UserSaveObject() = default;

    // The saved copy of a key that did not read as its document, or had values that did not read, is
    // kept under key + this suffix.
    static constexpr const char* UNREADABLE_SUFFIX = "_UNREADABLE";
    static constexpr const char* NO_MAIN_ERROR =
        "!****** ERROR ******! Can't find MAIN. be sure to load MAIN scene first!";

    int version = 0;
    // False when the document came from the defaults because nothing readable was saved (a first run).
    bool fromSave = true;

    // Called on the newer defaults with the older saved copy (of the same document class).
    virtual void Migrate(const UserSaveObject& oldVersion) { (void)oldVersion; }
    // Called on every document right after it was parsed.
    virtual void AfterDeserialization() {}
    // Called on a saved copy that was chosen over the defaults (same or newer version), so that it can
    // take from the shipped defaults what a saved file must not decide.
    virtual void CheckAgainstDefaults(const UserSaveObject& defaults) { (void)defaults; }

    // XML form: the root element's name, and the fields in their written order (the base's version
    // attribute first, so derived classes call these first).
    virtual const char* rootName() const = 0;
    virtual void ReadXml(const eng::XmlReader& reader);
    virtual void WriteXml(eng::XmlWriter& writer) const;

    // Loads the document of type T under `key` (see the class comment). Never null.
    template <class T>
    static std::unique_ptr<T> Get(std::string_view key) {
        std::unique_ptr<UserSaveObject> doc = GetAny(key, [] { return std::unique_ptr<UserSaveObject>(new T()); });
        return std::unique_ptr<T>(static_cast<T*>(doc.release()));
    }

    // Writes this document under the key, then rewrites every cached key. False when that batch did not
    // reach the store (or there is no save manager).
    bool SaveMe(std::string_view key);

    // The save manager the documents read and write through: the platform user hands over its own when it
    // is created and takes it back when it goes; tests set one of their own.
    static void SetSaveManager(SaveManager* manager);
    static SaveManager* saveManager();

private:
    using Factory = std::function<std::unique_ptr<UserSaveObject>()>;
    static std::unique_ptr<UserSaveObject> GetAny(std::string_view key, const Factory& make);
};

class Serializer {
public:
    // Parses a document; none (and an error line) when the text is empty or not a document of that root.
    template <class T>
    static std::unique_ptr<T> FromString(std::string_view text) {
        auto doc = std::make_unique<T>();
        if (!Read(text, *doc)) return nullptr;
        return doc;
    }
    // The document's XML text: utf-16 declaration, the two schema namespaces, fields in order.
    static std::string ToString(const UserSaveObject& object);
    // Parses `text` into `into` (which keeps its constructor values for whatever is missing); false and
    // one error line when the text does not read as that document. `unreadable`, when given, receives the
    // number of values that were there but did not read (each kept its constructor value, with a warning).
    static bool Read(std::string_view text, UserSaveObject& into, int* unreadable = nullptr);

    // Plain text files beside the save store (the save chain itself does not use them). The file is
    // path/fileName.txt; the folder is made when missing and `mode` is not used. `fileName` must be a
    // plain name, so nothing is ever written outside `path`: a name with a separator or "..", an empty
    // name or folder, or a failed write logs "File Write Error\n" and the reason, and gives false.
    static bool WriteFile(std::string_view path, std::string_view fileName, std::string_view data, int mode = 0);
    // The whole text of path/fileName.txt; empty (and an error line) when the name is not a plain name
    // or the file cannot be read.
    static std::string ReadFile(std::string_view path, std::string_view fileName);
};

// Small helpers the documents share: strings that hold nothing are left out.
inline void WriteAttributeIfSet(eng::XmlWriter& w, std::string_view name, const std::string& value) {
    if (!value.empty()) w.WriteAttribute(name, value);
}

// The one loaded instance of a document class: loaded on first use, dropped by Empty.
template <class T>
class DocumentInstance {
public:
    static T* Get() {
        auto& slot = Slot();
        if (!slot) slot = UserSaveObject::Get<T>(T::FILE_NAME);
        return slot.get();
    }
    static void Empty() { Slot().reset(); }
    static bool loaded() { return Slot() != nullptr; }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace zot
