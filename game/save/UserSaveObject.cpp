// Loading and saving of the settings documents.
#include "game/save/UserSaveObject.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/Resources.h"
#include "game/save/SaveManager.h"

namespace zot {
namespace {

SaveManager*& Manager() {
    static SaveManager* manager = nullptr;
    return manager;
}
const bool kReset = (eng::Statics::Register([] { Manager() = nullptr; }), true);

}  // namespace

void UserSaveObject::SetSaveManager(SaveManager* manager) { Manager() = manager; }
SaveManager* UserSaveObject::saveManager() { return Manager(); }

void UserSaveObject::ReadXml(const eng::XmlReader& reader) { reader.ReadAttribute("version", version); }

void UserSaveObject::WriteXml(eng::XmlWriter& writer) const { writer.WriteAttribute("version", version); }

std::unique_ptr<UserSaveObject> UserSaveObject::GetAny(std::string_view key, const Factory& make) {
    const std::string name(key);
    // The shipped defaults. Missing or unreadable defaults are a content fault: the constructor's values
    // stand in so the game still starts.
    std::unique_ptr<UserSaveObject> defaults = make();
    if (auto resource = eng::Resources::Load<eng::TextResource>("Settings/" + name)) {
        if (!Serializer::Read(resource->text, *defaults)) {
            eng::Log::Error("Defaults \"Settings/" + name + "\" do not read as a document");
            defaults = make();
        }
    }

    SaveManager* manager = saveManager();
    if (!manager) {
        eng::Log::Error(NO_MAIN_ERROR);
        defaults->fromSave = false;
        return defaults;
    }

    const std::string text = manager->GetString(name);
    std::unique_ptr<UserSaveObject> saved;
    if (!text.empty()) {
        saved = make();
        const std::string side = name + UNREADABLE_SUFFIX;
        // A damaged save is not thrown away: it is kept beside the document for whoever wants to look at
        // it. A damaged value is kept the same way, since the next save writes its default over it.
        auto keepAside = [&] {
            if (manager->GetString(side) != text) manager->SetString(side, text);
        };
        int unreadable = 0;
        if (!Serializer::Read(text, *saved, &unreadable)) {
            saved.reset();
            keepAside();
            eng::Log::Error("Saved \"" + name + "\" does not read as its document: kept as \"" + side +
                            "\", defaults used");
        } else if (unreadable > 0) {
            keepAside();
            eng::Log::Error("Saved \"" + name + "\" has " + std::to_string(unreadable) +
                            " unreadable value(s): the text is kept as \"" + side + "\", those values start over");
        }
    }

    if (!saved) {
        defaults->fromSave = false;
        return defaults;
    }
    if (defaults->version > saved->version) {
        defaults->Migrate(*saved);
        return defaults;
    }
    saved->CheckAgainstDefaults(*defaults);
    return saved;
}

bool UserSaveObject::SaveMe(std::string_view key) {
    SaveManager* manager = saveManager();
    if (!manager) {
        eng::Log::Error(NO_MAIN_ERROR);
        return false;
    }
    // A refused write-through is retried by the batch, which rewrites this key too: the batch's answer
    // is the one that counts.
    manager->SetString(key, Serializer::ToString(*this));
    return manager->SaveAll();
}

std::string Serializer::ToString(const UserSaveObject& object) {
    eng::XmlDoc doc = eng::XmlDoc::Create(object.rootName());
    eng::XmlWriter writer = doc.writer();
    object.WriteXml(writer);
    return doc.ToString();
}

bool Serializer::Read(std::string_view text, UserSaveObject& into, int* unreadable) {
    if (text.empty()) {
        eng::Log::Error("STRING TO DESERIALIZE IS EMPTY");
        return false;
    }
    // One short trace line: the whole document would bury the start-up output, and it is the player's
    // data, never an error.
    eng::Log::Info("<color=red>" + std::string(into.rootName()) + ": " + std::to_string(text.size()) +
                   " characters read</color>");
    auto doc = eng::XmlDoc::Parse(text, into.rootName(), into.rootName());
    if (!doc) return false;
    into.ReadXml(doc->reader());
    into.AfterDeserialization();
    if (unreadable) *unreadable = doc->unreadableValues();
    return true;
}

}  // namespace zot
