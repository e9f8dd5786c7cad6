/*
 * Reads wave files and enemy defaults from JSON into plain structs and writes them back.
 * GetLevelInfo and GetConfig load the text, ParseRoot checks it as a whole, and one Reader per
 * document walks the tree, carrying the counts and the names seen so far. Errors go to the log and
 * to the caller's list, and each level decides how much a bad record takes with it: an enemy takes
 * its horde, a horde only itself. Saving goes the other way, through the Write functions, ToText
 * and WriteText.
 */
#include "game/enemies/waves/EnemyLevelInfo.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/ContentPath.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

namespace zot {

// The lists are compared in order, so the same enemies in another order make a different element.
bool operator==(const EnemySummonerElement& a, const EnemySummonerElement& b) {
    return a.EnemiesPrefab == b.EnemiesPrefab;
}
bool operator==(const EnemySummonerInfo& a, const EnemySummonerInfo& b) { return a.EnemiesList == b.EnemiesList; }

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Indexed by the enumeration's numeric value, so the order must follow ENEMY_TYPE exactly. A name
// out of place would make TypeName and TypeFromName agree with each other but not with the numbers
// in files.
constexpr std::array<std::string_view, EnemyInfo::ENEMY_TYPE_COUNT> kTypeNames = {
    "ENEMYBASE_BASE",      "ENEMYBASE_ARMORED",      "ENEMYBASE_ARMED",  "ENEMYBASE_LAUNCHER", "ENEMYALIEN_BOTH",
    "ENEMYALIEN_PSYCHIC",  "ENEMYALIEN_TELEKINETIC", "ENEMYFORNAXI",     "ENEMYTELLUMO",       "ENEMYCADDORO",
    "ENEMYBOXER_BASE",     "ENEMYBOXER_ARMED",       "ENEMYBOXER_CHAIN", "ENEMYNINJA_BASE",    "ENEMYNINJA_ARMED",
    "ENEMYNINJA_LAUNCHER", "ENEMYNINJA_NUNCHAKU",    "ENEMYBIKER",
};

// Summoner lists nest enemies in enemies; a file never needs more than a few levels, and a deeper one
// would only run the reader's stack down.
constexpr int kMaxSummonerDepth = 8;
// Far beyond any level (the longest has a few dozen enemies), and far below what would bring a frame
// to its knees: every enemy is a character made at level start, every horde and group an object the
// level looks up by name.
constexpr std::size_t kMaxFileBytes = 4u << 20;
// The three caps hold for a whole document, not for one list.
constexpr std::size_t kMaxGroups = 256;
// Counts sub-hordes only, since each group has at most one main horde and groups have their own
// cap.
constexpr std::size_t kMaxHordes = 256;
// Counts enemies in main hordes, sub-hordes, summoner lists and default records alike.
constexpr std::size_t kMaxEnemies = 2048;

// One read: where errors go and the path they name.
class Reader {
public:
    // `errors` may be null, and errors are then only logged. The Reader doesn't own it, so it must
    // outlive the Reader.
    Reader(std::string_view path, EnemyFileErrors* errors) : path_(path), errors_(errors) {}

    // `where` is the way to the value inside the document, so a line reads like "EnemyLevel/x:
    // EnemyGroups[2].Name: should be a string".
    void Error(const std::string& where, const std::string& what) {
        std::string line = path_ + ": " + where + ": " + what;
        eng::Log::Error(line);
        if (errors_) errors_->lines.push_back(std::move(line));
    }
    // A key that isn't known is only warned about: it doesn't fail the record and isn't added to
    // the caller's errors. A misspelt key therefore shows up in the log while its field keeps the
    // default.
    void UnknownKeys(const Json& j, const std::string& where, std::initializer_list<std::string_view> keys) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (std::string_view k : keys) known = known || it.key() == k;
            if (!known) eng::Log::Warning(path_ + ": " + where + ": unknown key \"" + it.key() + "\" ignored");
        }
    }

    // Bool, Float and String share one contract. An absent key succeeds and leaves `out` at its
    // default; a value of the wrong type, null included, is reported, returns false and leaves
    // `out` untouched.
    bool Bool(const Json& j, const char* key, bool& out, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_boolean()) return Wrong(where, key, "a boolean");
        out = it->get<bool>();
        return true;
    }
    bool Float(const Json& j, const char* key, float& out, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_number()) return Wrong(where, key, "a number");
        // JSON allows numbers a float can't hold: 1e39 turns into infinity here and is refused by
        // the next check.
        const float v = static_cast<float>(it->get<double>());
        if (!std::isfinite(v)) return Wrong(where, key, "a number a float can hold");
        out = v;
        return true;
    }
    bool String(const Json& j, const char* key, std::string& out, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_string()) return Wrong(where, key, "a string");
        out = it->get<std::string>();
        return true;
    }
    // A list key: absent is empty; anything but an array is an error.
    const Json* List(const Json& j, const char* key, const std::string& where, bool& ok) {
        // `ok` tells the two null results apart: true for an absent key, false for a value that
        // isn't a list.
        ok = true;
        auto it = j.find(key);
        if (it == j.end()) return nullptr;
        if (!it->is_array()) {
            ok = Wrong(where, key, "a list");
            return nullptr;
        }
        // Points into the parsed document, so it is valid only while that document lives.
        return &*it;
    }
    bool Record(const Json& j, const std::string& where) {
        if (j.is_object()) return true;
        Error(where, "should be a record (a JSON object)");
        return false;
    }

    // Reads one enemy and, through Summoner, the enemies it can summon. `depth` is the number of
    // summoner lists around it, 0 for an enemy listed directly in a horde or in the defaults. On
    // false, `out` may be partly filled and the callers throw it away.
    bool Enemy(const Json& j, const std::string& where, EnemyInfo& out, int depth) {
        if (!Record(j, where)) return false;
        // An enemy past the cap fails, and its horde with it. With 2040 enemies already counted, a
        // horde of 10 loses its last two to the cap and is left out whole.
        if (!Count(enemies_, kMaxEnemies, where, "enemies")) return false;
        UnknownKeys(j, where,
                    {"EnemyType", "Enabled", "WalkSpeed", "RunSpeed", "Strenght", "Health", "MaxHealth", "SummonerInfo",
                     "RandomSpawnPoint", "SpawnPoint", "name", "variantID"});
        bool ok = EnemyType(j, where, out);
        // The read stands before `&& ok` on purpose. The other way round, the first error would
        // keep the later fields from being read, and a file would show its mistakes one at a time.
        ok = Bool(j, "Enabled", out.Enabled, where) && ok;
        ok = Float(j, "WalkSpeed", out.WalkSpeed, where) && ok;
        ok = Float(j, "RunSpeed", out.RunSpeed, where) && ok;
        ok = Float(j, "Strenght", out.Strenght, where) && ok;
        ok = Float(j, "Health", out.Health, where) && ok;
        ok = Float(j, "MaxHealth", out.MaxHealth, where) && ok;
        ok = Bool(j, "RandomSpawnPoint", out.RandomSpawnPoint, where) && ok;
        ok = String(j, "SpawnPoint", out.SpawnPoint, where) && ok;
        ok = String(j, "name", out.name, where) && ok;
        ok = String(j, "variantID", out.variantID, where) && ok;
        if (auto it = j.find("SummonerInfo"); it != j.end())
            ok = Summoner(*it, where + ".SummonerInfo", out.SummonerInfo, depth) && ok;
        return ok;
    }

    // One bad enemy fails the horde, but the loop goes on to the end so that the other bad ones
    // are reported too.
    bool Horde(const Json& j, const std::string& where, EnemyHordeInfo& out) {
        if (!Record(j, where)) return false;
        UnknownKeys(j, where,
                    {"Name", "Enabled", "ActivateOnDefeat", "ActivateAfterSeconds", "Enemies", "LeaveBodiesOnDefeat",
                     "IsEnemyFromDoors", "MinTimeBetweenDoorExits", "MaxTimeBetweenDoorExits", "OverrideEnemiesStats"});
        bool ok = String(j, "Name", out.Name, where);
        ok = Bool(j, "Enabled", out.Enabled, where) && ok;
        ok = Bool(j, "ActivateOnDefeat", out.ActivateOnDefeat, where) && ok;
        ok = Float(j, "ActivateAfterSeconds", out.ActivateAfterSeconds, where) && ok;
        ok = Bool(j, "LeaveBodiesOnDefeat", out.LeaveBodiesOnDefeat, where) && ok;
        ok = Bool(j, "IsEnemyFromDoors", out.IsEnemyFromDoors, where) && ok;
        ok = Float(j, "MinTimeBetweenDoorExits", out.MinTimeBetweenDoorExits, where) && ok;
        ok = Float(j, "MaxTimeBetweenDoorExits", out.MaxTimeBetweenDoorExits, where) && ok;
        ok = Bool(j, "OverrideEnemiesStats", out.OverrideEnemiesStats, where) && ok;
        bool listOk = true;
        if (const Json* list = List(j, "Enemies", where, listOk)) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                EnemyInfo e;
                if (Enemy((*list)[i], where + ".Enemies[" + std::to_string(i) + "]", e, 0))
                    out.Enemies.push_back(std::move(e));
                else ok = false;
            }
        }
        return ok && listOk;
    }

    // A group survives bad hordes: a bad sub-horde is left out of the chain, a bad main horde leaves the
    // group its own scene enemies only.
    bool Group(const Json& j, const std::string& where, EnemyGroupInfo& out) {
        // The checks that can refuse the whole group come first: its form, the cap and its name. A
        // group refused here doesn't get its hordes read.
        if (!Record(j, where)) return false;
        if (!Count(groups_, kMaxGroups, where, "enemy groups")) return false;
        UnknownKeys(j, where, {"Name", "mainHorde", "subHordes", "SkinAfrica", "SkinCity", "SkinNavy", "SkinGym"});
        if (!String(j, "Name", out.Name, where)) return false;
        // A second group of one name would chain its hordes behind the same group item as the first.
        if (!groupsSeen_.emplace(out.Name, where).second) {
            // The message names the place where the name was first used. Two groups without a name
            // clash as well, since both are named "".
            Error(where + ".Name",
                  "\"" + out.Name + "\" is already the name of " + groupsSeen_[out.Name] + ": the group is left out");
            return false;
        }
        // The results are dropped on purpose: a wrong skin flag is reported and keeps its default,
        // and the group stays.
        Bool(j, "SkinAfrica", out.SkinAfrica, where);
        Bool(j, "SkinCity", out.SkinCity, where);
        Bool(j, "SkinNavy", out.SkinNavy, where);
        Bool(j, "SkinGym", out.SkinGym, where);
        if (auto it = j.find("mainHorde"); it != j.end()) {
            // Read into a local first, so that a horde that fails halfway leaves the group's
            // default main horde untouched.
            EnemyHordeInfo main;
            if (Horde(*it, where + ".mainHorde", main)) out.mainHorde = std::move(main);
        }
        // Not looked at afterwards: a subHordes value that isn't a list is reported, and the group
        // is kept without sub-hordes.
        bool listOk = true;
        if (const Json* list = List(j, "subHordes", where, listOk)) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                const std::string at = where + ".subHordes[" + std::to_string(i) + "]";
                // The count covers the whole document, so once it is past the cap the later
                // entries would be refused as well, and the loop can end.
                if (!Count(hordes_, kMaxHordes, at, "sub-hordes")) break;
                // The name is checked after the horde has been read and only if it is enabled. A
                // bad or disabled horde therefore doesn't claim its name, and a later enabled one
                // may still use it.
                EnemyHordeInfo h;
                if (Horde((*list)[i], at, h) && (!h.Enabled || HordeNameFree(h.Name, at)))
                    out.subHordes.push_back(std::move(h));
            }
        }
        return true;
    }

    // The name of every group the document will keep, before any horde is read: a horde may come before
    // the group whose name it takes. A group without a name is named "", one past the cap is not kept.
    void NoteGroupNames(const Json& groups) {
        std::size_t records = 0;
        for (const Json& g : groups) {
            // Counts as Group does, where the form is checked before the cap: an entry that isn't
            // an object uses up no place, and the 257th object is the first one passed over.
            if (!g.is_object() || ++records > kMaxGroups) continue;
            auto it = g.find("Name");
            if (it == g.end()) groupNames_.insert(std::string());
            else if (it->is_string()) groupNames_.insert(it->get<std::string>());
        }
    }

    // The first error in an enemy list drops the list's owner, so a list is all or nothing.
    bool Enemies(const Json& j, const std::string& where, std::vector<EnemyInfo>& out, int depth) {
        // The flag is kept apart from the loop so that errors in later entries are still reported
        // after the first.
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            EnemyInfo e;
            if (Enemy(j[i], where + "[" + std::to_string(i) + "]", e, depth)) out.push_back(std::move(e));
            else ok = false;
        }
        return ok;
    }

    const std::string& path() const { return path_; }

private:
    // Counts one more record of a kind with a cap; past the cap the record is refused, said once.
    bool Count(std::size_t& count, std::size_t cap, const std::string& where, const char* what) {
        if (++count <= cap) return true;
        // The count goes on rising past the cap, so this holds exactly once: for a cap of 2048, at
        // the 2049th record. Later ones are refused silently.
        if (count == cap + 1)
            Error(where, "more than " + std::to_string(cap) + " " + what + " in the file; the rest are left out");
        return false;
    }

    // The chain behind a group finds its hordes by name, so an enabled horde's name must be its own:
    // a horde named like another, or like a group, would be linked in its place and the chain could
    // come back on itself.
    bool HordeNameFree(const std::string& name, const std::string& where) {
        // The group names were collected before any horde was read, so this also catches a group
        // that comes later in the file.
        if (groupNames_.count(name)) {
            Error(where + ".Name", "\"" + name + "\" is the name of an enemy group: the horde is left out");
            return false;
        }
        if (auto [it, added] = hordesSeen_.emplace(name, where); !added) {
            Error(where + ".Name", "\"" + name + "\" is already the name of " + it->second + ": the horde is left out");
            return false;
        }
        return true;
    }

    // Returns false, so that a caller can report and fail in one statement.
    bool Wrong(const std::string& where, const char* key, const char* expected) {
        Error(where + "." + key, std::string("should be ") + expected);
        return false;
    }

    // An integer value of the enumeration; its name is taken as well, as hand-edited files tend to use it.
    bool EnemyType(const Json& j, const std::string& where, EnemyInfo& out) {
        auto it = j.find("EnemyType");
        // Without the key the enemy keeps the type EnemyInfo starts with.
        if (it == j.end()) return true;
        if (it->is_string()) {
            const std::string name = it->get<std::string>();
            if (auto t = EnemyInfo::TypeFromName(name)) {
                out.EnemyType = *t;
                return true;
            }
            Error(where + ".EnemyType", "unknown enemy \"" + name + "\"");
            return false;
        }
        // 3 passes, but 3.0 is a floating-point number to the parser and is refused.
        if (!it->is_number_integer()) return Wrong(where, "EnemyType", "an enemy type number");
        // Read as 64 bits so that a large number isn't cut down into the valid range. One past the
        // signed range comes out negative and fails the check below.
        const auto v = it->get<std::int64_t>();
        if (v < 0 || v >= EnemyInfo::ENEMY_TYPE_COUNT) {
            Error(where + ".EnemyType", "unknown enemy " + std::to_string(v));
            return false;
        }
        out.EnemyType = static_cast<EnemyInfo::ENEMY_TYPE>(v);
        return true;
    }

    // Reads the lists of enemies a summoner may call. It and Enemy call each other through
    // Enemies, each round one level deeper, and the depth check ends that recursion.
    bool Summoner(const Json& j, const std::string& where, EnemySummonerInfo& out, int depth) {
        if (!Record(j, where)) return false;
        // Depths 0 to 7 are read, so eight summoner lists may lie within each other; the ninth is
        // refused.
        if (depth >= kMaxSummonerDepth) {
            Error(where, "summoner lists nested too deep");
            return false;
        }
        UnknownKeys(j, where, {"EnemiesList"});
        bool ok = true;
        const Json* list = List(j, "EnemiesList", where, ok);
        // No list is fine when the key is absent and an error when it has the wrong type; List has
        // put the right answer in `ok`.
        if (!list) return ok;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = where + ".EnemiesList[" + std::to_string(i) + "]";
            const Json& element = (*list)[i];
            if (!Record(element, at)) {
                ok = false;
                continue;
            }
            UnknownKeys(element, at, {"EnemiesPrefab"});
            EnemySummonerElement e;
            bool elementOk = true;
            if (const Json* enemies = List(element, "EnemiesPrefab", at, elementOk))
                elementOk = Enemies(*enemies, at + ".EnemiesPrefab", e.EnemiesPrefab, depth + 1);
            // A bad element is left out, yet `ok` turns false too, so in the end the enemy that
            // owns this list fails.
            if (elementOk) out.EnemiesList.push_back(std::move(e));
            ok = ok && elementOk;
        }
        return ok;
    }

    std::string path_;
    EnemyFileErrors* errors_;
    std::size_t groups_ = 0, hordes_ = 0, enemies_ = 0;
    std::set<std::string> groupNames_;
    std::map<std::string, std::string> groupsSeen_, hordesSeen_;  // name -> where it was first read
};

// Gives the document as a JSON object, or nothing after reporting why.
std::optional<Json> ParseRoot(std::string_view text, Reader& r) {
    // Checked before parsing, so that an oversized text isn't first built up as a tree in memory.
    // The limit, 4 << 20, is 4194304 bytes.
    if (text.size() > kMaxFileBytes) {
        r.Error("document", "is larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return std::nullopt;
    }
    // With exceptions turned off, the parser returns a discarded value for bad text instead of
    // throwing.
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        r.Error("document", "is not JSON");
        return std::nullopt;
    }
    if (!r.Record(j, "document")) return std::nullopt;
    return j;
}

// A float as the shortest decimal that reads back as the same float: files say 1.3, not 1.2999999523.
double Num(float f) {
    // to_chars doesn't end its output with a zero, so one byte is held back for the one strtod
    // needs.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf - 1, f);
    *r.ptr = '\0';
    return std::strtod(buf, nullptr);
}

// Declared ahead because WriteSummoner and WriteEnemy call each other.
OrderedJson WriteEnemy(const EnemyInfo& e);

OrderedJson WriteSummoner(const EnemySummonerInfo& s) {
    OrderedJson list = OrderedJson::array();
    for (const EnemySummonerElement& element : s.EnemiesList) {
        OrderedJson enemies = OrderedJson::array();
        for (const EnemyInfo& e : element.EnemiesPrefab) enemies.push_back(WriteEnemy(e));
        OrderedJson el = OrderedJson::object();
        el["EnemiesPrefab"] = std::move(enemies);
        list.push_back(std::move(el));
    }
    OrderedJson j = OrderedJson::object();
    j["EnemiesList"] = std::move(list);
    return j;
}

// The ordered JSON type keeps keys in the order they are set, so saving the same data again gives
// the same text. Keys must be spelled as Reader::Enemy knows them, "Strenght" included, or the
// value would be ignored when read back. Fields at their defaults are written too.
OrderedJson WriteEnemy(const EnemyInfo& e) {
    OrderedJson j = OrderedJson::object();
    // Written as a number, so reordering ENEMY_TYPE would change what saved files mean.
    j["EnemyType"] = static_cast<std::int32_t>(e.EnemyType);
    j["Enabled"] = e.Enabled;
    j["WalkSpeed"] = Num(e.WalkSpeed);
    j["RunSpeed"] = Num(e.RunSpeed);
    j["Strenght"] = Num(e.Strenght);
    j["Health"] = Num(e.Health);
    j["MaxHealth"] = Num(e.MaxHealth);
    j["SummonerInfo"] = WriteSummoner(e.SummonerInfo);
    j["RandomSpawnPoint"] = e.RandomSpawnPoint;
    j["SpawnPoint"] = e.SpawnPoint;
    j["name"] = e.name;
    j["variantID"] = e.variantID;
    return j;
}

OrderedJson WriteHorde(const EnemyHordeInfo& h) {
    OrderedJson j = OrderedJson::object();
    j["Name"] = h.Name;
    j["Enabled"] = h.Enabled;
    j["ActivateOnDefeat"] = h.ActivateOnDefeat;
    j["ActivateAfterSeconds"] = Num(h.ActivateAfterSeconds);
    OrderedJson enemies = OrderedJson::array();
    for (const EnemyInfo& e : h.Enemies) enemies.push_back(WriteEnemy(e));
    j["Enemies"] = std::move(enemies);
    j["LeaveBodiesOnDefeat"] = h.LeaveBodiesOnDefeat;
    j["IsEnemyFromDoors"] = h.IsEnemyFromDoors;
    j["MinTimeBetweenDoorExits"] = Num(h.MinTimeBetweenDoorExits);
    j["MaxTimeBetweenDoorExits"] = Num(h.MaxTimeBetweenDoorExits);
    j["OverrideEnemiesStats"] = h.OverrideEnemiesStats;
    return j;
}

// Scene names come from level data, but a name with a separator or ".." would write outside the folder.
bool SafeFileStem(std::string_view name) {
    // Two dots are refused anywhere, so "a..b" fails along with "..". The colon is refused with
    // both slashes because it marks a drive on Windows.
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    return name.find_first_of("/\\:") == std::string_view::npos;
}

}  // namespace

// A value outside the enumeration, as a cast can produce, gives an empty view instead of reading
// past the table.
std::string_view EnemyInfo::TypeName(ENEMY_TYPE type) {
    const auto i = static_cast<std::int32_t>(type);
    return i >= 0 && i < ENEMY_TYPE_COUNT ? kTypeNames[static_cast<std::size_t>(i)] : std::string_view{};
}

// The match is exact, upper case included; an unknown name gives nothing.
std::optional<EnemyInfo::ENEMY_TYPE> EnemyInfo::TypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i)
        if (kTypeNames[i] == name) return static_cast<ENEMY_TYPE>(i);
    return std::nullopt;
}

// Gives nothing only when the document as a whole can't be used: too large, not JSON, not an
// object, or EnemyGroups not a list. Bad groups and hordes are just left out, so a caller who
// wants to know about them must look at `errors`. A document without EnemyGroups gives an empty
// result, not a failure.
std::optional<EnemyLevelInfo> EnemyTool::ParseLevelInfo(std::string_view text, std::string_view path,
                                                        EnemyFileErrors* errors) {
    Reader r(path, errors);
    const std::optional<Json> root = ParseRoot(text, r);
    if (!root) return std::nullopt;
    r.UnknownKeys(*root, "document", {"EnemyGroups"});
    EnemyLevelInfo info;
    bool ok = true;
    if (const Json* groups = r.List(*root, "EnemyGroups", "document", ok)) {
        // Must come before the loop, because the horde name check inside Group needs the names of
        // later groups as well.
        r.NoteGroupNames(*groups);
        for (std::size_t i = 0; i < groups->size(); ++i) {
            EnemyGroupInfo g;
            if (r.Group((*groups)[i], "EnemyGroups[" + std::to_string(i) + "]", g))
                info.EnemyGroups.push_back(std::move(g));
        }
    }
    if (!ok) return std::nullopt;
    return info;
}

// Fails as a whole under the same conditions as ParseLevelInfo, with EnemyDefaultValues as the
// list.
std::optional<EnemyConfig> EnemyTool::ParseConfig(std::string_view text, std::string_view path,
                                                  EnemyFileErrors* errors) {
    Reader r(path, errors);
    const std::optional<Json> root = ParseRoot(text, r);
    if (!root) return std::nullopt;
    r.UnknownKeys(*root, "document", {"EnemyDefaultValues"});
    EnemyConfig config;
    bool ok = true;
    if (const Json* list = r.List(*root, "EnemyDefaultValues", "document", ok)) {
        // Each default record stands alone: a bad one is left out, the others are kept.
        for (std::size_t i = 0; i < list->size(); ++i) {
            // A fresh record for each entry, so no value carries over from the one before.
            EnemyInfo e;
            if (r.Enemy((*list)[i], "EnemyDefaultValues[" + std::to_string(i) + "]", e, 0))
                config.EnemyDefaultValues.push_back(std::move(e));
        }
    }
    if (!ok) return std::nullopt;
    return config;
}

std::string EnemyTool::ToText(const EnemyLevelInfo& info) {
    OrderedJson groups = OrderedJson::array();
    for (const EnemyGroupInfo& g : info.EnemyGroups) {
        OrderedJson j = OrderedJson::object();
        j["Name"] = g.Name;
        j["mainHorde"] = WriteHorde(g.mainHorde);
        OrderedJson subs = OrderedJson::array();
        for (const EnemyHordeInfo& h : g.subHordes) subs.push_back(WriteHorde(h));
        j["subHordes"] = std::move(subs);
        j["SkinAfrica"] = g.SkinAfrica;
        j["SkinCity"] = g.SkinCity;
        j["SkinNavy"] = g.SkinNavy;
        j["SkinGym"] = g.SkinGym;
        groups.push_back(std::move(j));
    }
    OrderedJson root = OrderedJson::object();
    root["EnemyGroups"] = std::move(groups);
    // The `replace` handler puts a replacement character where a string isn't valid UTF-8; the
    // default handler would throw and the save would be lost.
    return root.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

std::string EnemyTool::ToText(const EnemyConfig& config) {
    OrderedJson list = OrderedJson::array();
    for (const EnemyInfo& e : config.EnemyDefaultValues) list.push_back(WriteEnemy(e));
    OrderedJson root = OrderedJson::object();
    root["EnemyDefaultValues"] = std::move(list);
    return root.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

// A level without a wave file is a normal case, so it is logged as information and adds nothing to
// `errors`. The caller gets the same empty result when the file can't be loaded or parsed.
std::optional<EnemyLevelInfo> EnemyTool::GetLevelInfo(EnemyFileErrors* errors) {
    const std::string path = "EnemyLevel/" + eng::SceneManager::ActiveSceneName();
    if (!eng::Resources::Exists(path)) {
        eng::Log::Info("No wave file " + path + ": the level keeps its own enemies only");
        return std::nullopt;
    }
    auto text = eng::Resources::Load<eng::TextResource>(path);
    if (!text) return std::nullopt;
    return ParseLevelInfo(text->text, path, errors);
}

std::optional<EnemyConfig> EnemyTool::GetConfig(EnemyFileErrors* errors) {
    const std::string path = "EnemyLevel/EnemyConfig";
    if (!eng::Resources::Exists(path)) return std::nullopt;
    auto text = eng::Resources::Load<eng::TextResource>(path);
    if (!text) return std::nullopt;
    return ParseConfig(text->text, path, errors);
}

// The folder the saves go to. Its last part matches the "EnemyLevel/" prefix under which the files
// are looked up for reading.
std::filesystem::path EnemyTool::AuthoringFolder() { return eng::ContentPath::Root() / "resources" / "EnemyLevel"; }

// Replaces the file's former content and creates missing folders on the way. Binary mode keeps
// line ends the same on each platform.
bool EnemyTool::WriteText(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    // The error code is there so that this call doesn't throw. If the folder is still missing
    // afterwards, the file doesn't open and the check below reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out << text;
    if (!out) {
        eng::Log::Error("Can't write " + file.string());
        return false;
    }
    return true;
}

bool EnemyTool::SaveLevelInfo(const EnemyLevelInfo& levelInfo) {
    const std::string scene = eng::SceneManager::ActiveSceneName();
    // The scene name becomes part of a path, so it is checked before one is built; on refusal no
    // file is touched.
    if (!SafeFileStem(scene)) {
        eng::Log::Error("Wave file not written: scene name \"" + scene + "\" can't name a file");
        return false;
    }
    return WriteText(AuthoringFolder() / (scene + ".json"), ToText(levelInfo));
}

bool EnemyTool::SaveConfig(const EnemyConfig& enemyConfig) {
    return WriteText(AuthoringFolder() / "EnemyConfig.json", ToText(enemyConfig));
}

// Writes a starter config with one default record for each of the three alien types. It goes to
// the same file as SaveConfig, so an existing config is replaced.
bool EnemyTool::SaveMockupConfig() {
    EnemyConfig config;
    for (auto t : {EnemyInfo::ENEMY_TYPE::ENEMYALIEN_BOTH, EnemyInfo::ENEMY_TYPE::ENEMYALIEN_PSYCHIC,
                   EnemyInfo::ENEMY_TYPE::ENEMYALIEN_TELEKINETIC}) {
        EnemyInfo e;
        e.EnemyType = t;
        config.EnemyDefaultValues.push_back(e);
    }
    return SaveConfig(config);
}

}  // namespace zot
