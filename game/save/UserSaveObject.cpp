// Loading and saving of the settings documents.
#include "game/save/UserSaveObject.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/Resources.h"
#include "game/save/SaveManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zot {
namespace {

SaveManager*& Manager() {
    static SaveManager* manager = nullptr;
    return manager;
}
const bool kReset = (eng::Statics::Register([] { Manager() = nullptr; }), true);

// Why path/fileName.txt may not be used, or empty when it may: the name has to stay inside the folder.
std::string UnsafeFileReason(std::string_view path, std::string_view fileName) {
    if (path.empty()) return "no folder given";
    if (fileName.empty()) return "no file name given";
    if (fileName == "." || fileName == "..") return "\"" + std::string(fileName) + "\" is not a file name";
    for (char c : fileName) {
        if (c == '/' || c == '\\' || c == '\0' || c == ':')
            return "file name \"" + std::string(fileName) + "\" is not a plain name";
    }
    return {};
}

std::filesystem::path TextFilePath(std::string_view path, std::string_view fileName) {
    return std::filesystem::path(std::string(path)) / (std::string(fileName) + ".txt");
}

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

bool Serializer::WriteFile(std::string_view path, std::string_view fileName, std::string_view data, int mode) {
    (void)mode;
    auto fail = [](const std::string& reason) {
        eng::Log::Error("File Write Error\n" + reason);
        return false;
    };
    if (std::string reason = UnsafeFileReason(path, fileName); !reason.empty()) return fail(reason);
    const std::filesystem::path target = TextFilePath(path, fileName);
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) return fail("cannot make folder \"" + target.parent_path().string() + "\": " + ec.message());
    // Written beside the file and moved over it, so a failed write never leaves half a text behind.
    std::filesystem::path temp = target;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return fail("cannot open \"" + temp.string() + "\"");
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temp, ec);
            return fail("cannot write \"" + temp.string() + "\"");
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return fail("cannot replace \"" + target.string() + "\": " + ec.message());
    }
    return true;
}

std::string Serializer::ReadFile(std::string_view path, std::string_view fileName) {
    if (std::string reason = UnsafeFileReason(path, fileName); !reason.empty()) {
        eng::Log::Error("File Read Error\n" + reason);
        return {};
    }
    const std::filesystem::path target = TextFilePath(path, fileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(target, ec)) {
        eng::Log::Error("File Read Error\nno file \"" + target.string() + "\"");
        return {};
    }
    std::ifstream in(target, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        eng::Log::Error("File Read Error\ncannot read \"" + target.string() + "\"");
        return {};
    }
    return text.str();
}

}  // namespace zot
