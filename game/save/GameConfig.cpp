// The progress document: level lookups, unlocks, flags, attack records and the move of an older save
// into newer defaults.
#include "game/save/GameConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Game.h"
#include "game/save/Options.h"

namespace zot {
namespace {

const bool kReset = (eng::Statics::Register([] { DocumentInstance<GameConfig>::Empty(); }), true);

// An attack's names split at every comma; empty parts and parts of blanks only are no names, and
// blanks around a comma stay part of the name, as content has always written them.
template <class F>
void ForEachAttackName(const std::string& names, F&& f) {
    std::size_t start = 0;
    while (start <= names.size()) {
        std::size_t comma = names.find(',', start);
        if (comma == std::string::npos) comma = names.size();
        const std::string part = names.substr(start, comma - start);
        if (!part.empty() && part.find_first_not_of(" \t\r\n") != std::string::npos) f(part);
        start = comma + 1;
    }
}

}  // namespace

// ---- Level --------------------------------------------------------------------------------------------

bool GameConfig::Level::IsUnlocked(int checkpointID) const {
    if (checkpoints.size() > 1) {
        if (checkpointID < 0 || checkpointID >= static_cast<int>(checkpoints.size())) return false;
        return checkpoints[static_cast<std::size_t>(checkpointID)].unlocked;
    }
    return unlocked;
}

GameConfig::LevelCheckpoint* GameConfig::Level::GetCheckPointByID(int id) {
    if (id < 0 || id >= static_cast<int>(checkpoints.size())) return nullptr;
    return &checkpoints[static_cast<std::size_t>(id)];
}

GameConfig::LevelCheckpoint* GameConfig::Level::GetCheckPointByName(std::string_view name) {
    for (LevelCheckpoint& c : checkpoints)
        if (c.name == name) return &c;
    return nullptr;
}

// ---- attacks ------------------------------------------------------------------------------------------

GameConfig::AttackData* GameConfig::AttackGroupData::GetAttackData(std::string_view attackID) {
    auto it = byId_.find(attackID);
    if (it == byId_.end() || it->second >= attacks.size()) {
        eng::Log::Error("ATTACK DATA for '" + std::string(attackID) + "' NOT FOUND");
        return nullptr;
    }
    return &attacks[it->second];
}

GameConfig::AttackData* GameConfig::AttackGroupData::GetAttackDataByName(std::string_view attackName) {
    auto it = byName_.find(attackName);
    if (it == byName_.end() || it->second >= attacks.size()) {
        eng::Log::Error("ATTACK DATA for NAME '" + std::string(attackName) + "' NOT FOUND");
        return nullptr;
    }
    return &attacks[it->second];
}

void GameConfig::BuildAttackMaps() {
    if (attackMapsBuilt_) return;
    attackMapsBuilt_ = true;
    groupsByCharacter_.clear();
    for (std::size_t g = 0; g < attackGroups.size(); ++g) {
        AttackGroupData& group = attackGroups[g];
        groupsByCharacter_[group.character] = g;  // a later group of the same hero replaces an earlier one
        group.byId_.clear();
        group.byName_.clear();
        for (std::size_t a = 0; a < group.attacks.size(); ++a) {
            group.byId_[group.attacks[a].ID] = a;
            ForEachAttackName(group.attacks[a].names, [&](const std::string& name) { group.byName_[name] = a; });
        }
    }
}

GameConfig::AttackGroupData* GameConfig::GetAttackGroup(std::string_view character) {
    BuildAttackMaps();
    auto it = groupsByCharacter_.find(character);
    if (it == groupsByCharacter_.end() || it->second >= attackGroups.size()) {
        eng::Log::Error("ATTACKGROUP DATA for '" + std::string(character) + "' NOT FOUND");
        return nullptr;
    }
    return &attackGroups[it->second];
}

GameConfig::AttackData* GameConfig::GetAttackByName(std::string_view characterName, std::string_view attackName) {
    AttackGroupData* group = GetAttackGroup(characterName);
    return group ? group->GetAttackDataByName(attackName) : nullptr;
}

// ---- document -----------------------------------------------------------------------------------------

GameConfig* GameConfig::instance() {
    const bool loading = !DocumentInstance<GameConfig>::loaded();
    GameConfig* config = DocumentInstance<GameConfig>::Get();
    // Told once, as the configuration comes in: a level whose scene the build lacks (a typo, an empty
    // name, a path) is refused wherever it would be started, and the player stays on the board or map.
    if (loading && config)
        for (const Level& level : config->levels)
            if (!eng::SceneManager::HasScene(level.sceneName))
                eng::Log::Error("Game configuration: level \"" + level.ID +
                                "\" cannot be played: the build has no scene \"" + level.sceneName + "\"");
    return config;
}

void GameConfig::Empty() { DocumentInstance<GameConfig>::Empty(); }

bool GameConfig::Save() { return SaveMe(FILE_NAME); }

GameConfig::Level* GameConfig::GetLevelByID(std::string_view levelID) {
    for (Level& l : levels)
        if (l.ID == levelID) return &l;
    return nullptr;
}

GameConfig::Level* GameConfig::GetLevelBySceneName(std::string_view sceneName) {
    for (Level& l : levels)
        if (l.sceneName == sceneName) return &l;
    return nullptr;
}

GameConfig::Level* GameConfig::GetNextLevel(std::string_view levelID) {
    Level* level = GetLevelByID(levelID);
    if (!level) {
        eng::Log::Error(std::string(levelID) + " NOT FOUND IN GAMECONFIG");
        return nullptr;
    }
    Level* next = GetLevelByID(level->nextLevelID);
    if (!next) eng::Log::Error(level->nextLevelID + " NOT FOUND IN GAMECONFIG");
    return next;
}

void GameConfig::UnlockLevel(Level* level) {
    if (!level) {
        eng::Log::Error("can't unlock null level");
        return;
    }
    level->unlocked = true;
    if (!level->checkpoints.empty()) level->checkpoints.front().unlocked = true;
    if (Options::instance()->difficultyIndex() == 2) level->wonInHardMode = true;
    SaveMe(FILE_NAME);
}

void GameConfig::UnlockAllLevels() {
    for (Level& l : levels) {
        l.unlocked = true;
        for (LevelCheckpoint& c : l.checkpoints) c.unlocked = true;
    }
    SaveMe(FILE_NAME);
}

GameConfig::Flag* GameConfig::GetFlagByID(std::string_view flagID) {
    for (Flag& f : flags)
        if (f.ID == flagID) return &f;
    flags.push_back(Flag{std::string(flagID), {}});
    SaveMe(FILE_NAME);
    // Found again after the save: a listener of the save may have touched the list.
    for (Flag& f : flags)
        if (f.ID == flagID) return &f;
    return nullptr;
}

void GameConfig::SetFlag(std::string_view flagID, std::string_view val) {
    if (Flag* f = GetFlagByID(flagID)) f->val.assign(val);
    SaveMe(FILE_NAME);
}

void GameConfig::Migrate(const UserSaveObject& oldVersion) {
    const auto* old = dynamic_cast<const GameConfig*>(&oldVersion);
    if (!old) return;
    if (!Game::IS_CAB) {
        for (Level& level : levels) {
            const Level* before = nullptr;
            for (const Level& l : old->levels)
                if (l.ID == level.ID) {
                    before = &l;
                    break;
                }
            if (!before) continue;
            if (before->unlocked) level.unlocked = true;
            level.wonInHardMode = before->wonInHardMode;
            for (const LevelCheckpoint& c : before->checkpoints) {
                if (c.ID < 0 || c.ID >= static_cast<int>(level.checkpoints.size())) continue;
                level.checkpoints[static_cast<std::size_t>(c.ID)].unlocked = c.unlocked;
            }
        }
    }
    firstPlay = old->firstPlay;
    // Gathered in memory and saved once at the end: this document already carries the new version, so
    // a save midway would store a half-moved progress that the next start takes as complete.
    for (const Flag& f : old->flags) {
        auto mine = std::find_if(flags.begin(), flags.end(), [&](const Flag& m) { return m.ID == f.ID; });
        if (mine != flags.end()) mine->val = f.val;
        else flags.push_back(f);
    }
    SaveMe(FILE_NAME);
}

void GameConfig::CheckAgainstDefaults(const UserSaveObject& defaults) {
    const auto* shipped = dynamic_cast<const GameConfig*>(&defaults);
    // Attack records are shipped tuning, not progress: a save written by an older build lacks the
    // attacks added since, so those come from the shipped document (what was saved, `used` among it, stays).
    if (shipped) {
        for (const AttackGroupData& from : shipped->attackGroups) {
            auto group = std::find_if(attackGroups.begin(), attackGroups.end(),
                                      [&](const AttackGroupData& g) { return g.character == from.character; });
            if (group == attackGroups.end()) {
                attackGroups.push_back(from);
                continue;
            }
            for (const AttackData& a : from.attacks)
                if (std::none_of(group->attacks.begin(), group->attacks.end(),
                                 [&](const AttackData& mine) { return mine.ID == a.ID; }))
                    group->attacks.push_back(a);
        }
        attackMapsBuilt_ = false;
        // Levels added to the game since the save was written (the race, say) come from the shipped
        // document too, locked or not as it ships them, in its order; the saved ones keep their progress.
        for (std::size_t i = 0; i < shipped->levels.size(); ++i) {
            const Level& from = shipped->levels[i];
            if (GetLevelByID(from.ID) != nullptr) continue;
            eng::Log::Warning("Saved game configuration lacks the level \"" + from.ID + "\": the shipped one added");
            levels.insert(levels.begin() + static_cast<std::ptrdiff_t>(std::min(i, levels.size())), from);
        }
    }
    for (Level& level : levels) {
        if (eng::SceneManager::HasScene(level.sceneName)) continue;
        std::string replacement;
        if (shipped)
            for (const Level& l : shipped->levels)
                if (l.ID == level.ID) {
                    replacement = l.sceneName;
                    break;
                }
        eng::Log::Error("Saved level \"" + level.ID + "\" names the scene \"" + level.sceneName +
                        "\", which the build does not have: \"" + replacement + "\" used");
        level.sceneName = replacement;
    }
}

void GameConfig::ReadXml(const eng::XmlReader& r) {
    UserSaveObject::ReadXml(r);
    r.ReadAttribute("LastPlayedLevel", lastPlayedLevel);
    r.ReadRepeated("Level", levels, [](const eng::XmlReader& e, Level& l) {
        e.ReadAttribute("ID", l.ID);
        e.ReadAttribute("sceneName", l.sceneName);
        e.ReadAttribute("unlocked", l.unlocked);
        e.ReadAttribute("nextLevelID", l.nextLevelID);
        e.ReadAttribute("jumpDirectly", l.jumpDirectly);
        e.ReadAttribute("leaderboard", l.leaderboard);
        e.ReadAttribute("wonInHardMode", l.wonInHardMode);
        e.ReadWrapped("Checkpoints", "LevelCheckpoint", l.checkpoints,
                      [](const eng::XmlReader& c, LevelCheckpoint& cp) {
                          c.ReadAttribute("ID", cp.ID);
                          c.ReadAttribute("unlocked", cp.unlocked);
                          c.ReadAttribute("name", cp.name);
                      });
    });
    r.Read("FirstPlay", firstPlay);
    r.ReadRepeated("Flag", flags, [](const eng::XmlReader& e, Flag& f) {
        e.ReadAttribute("ID", f.ID);
        f.val = e.text();
    });
    r.ReadRepeated("AttackGroup", attackGroups, [](const eng::XmlReader& e, AttackGroupData& g) {
        e.ReadAttribute("character", g.character);
        e.ReadRepeated("Attack", g.attacks, [](const eng::XmlReader& a, AttackData& d) {
            a.ReadAttribute("ID", d.ID);
            a.ReadAttribute("names", d.names);
            a.ReadAttribute("used", d.used);
        });
    });
    attackMapsBuilt_ = false;
}

void GameConfig::WriteXml(eng::XmlWriter& w) const {
    UserSaveObject::WriteXml(w);
    WriteAttributeIfSet(w, "LastPlayedLevel", lastPlayedLevel);
    w.WriteRepeated("Level", levels, [](eng::XmlWriter& e, const Level& l) {
        WriteAttributeIfSet(e, "ID", l.ID);
        WriteAttributeIfSet(e, "sceneName", l.sceneName);
        e.WriteAttribute("unlocked", l.unlocked);
        WriteAttributeIfSet(e, "nextLevelID", l.nextLevelID);
        e.WriteAttribute("jumpDirectly", l.jumpDirectly);
        e.WriteAttribute("leaderboard", l.leaderboard);
        e.WriteAttribute("wonInHardMode", l.wonInHardMode);
        e.WriteWrapped("Checkpoints", "LevelCheckpoint", l.checkpoints,
                       [](eng::XmlWriter& c, const LevelCheckpoint& cp) {
                           c.WriteAttribute("ID", cp.ID);
                           c.WriteAttribute("unlocked", cp.unlocked);
                           // Always written: an absent name reads as the level's start, so leaving an
                           // empty one out would change it on the next load.
                           c.WriteAttribute("name", cp.name);
                       });
    });
    w.Write("FirstPlay", firstPlay);
    w.WriteRepeated("Flag", flags, [](eng::XmlWriter& e, const Flag& f) {
        WriteAttributeIfSet(e, "ID", f.ID);
        if (!f.val.empty()) e.SetText(f.val);
    });
    w.WriteRepeated("AttackGroup", attackGroups, [](eng::XmlWriter& e, const AttackGroupData& g) {
        WriteAttributeIfSet(e, "character", g.character);
        e.WriteRepeated("Attack", g.attacks, [](eng::XmlWriter& a, const AttackData& d) {
            WriteAttributeIfSet(a, "ID", d.ID);
            WriteAttributeIfSet(a, "names", d.names);
            a.WriteAttribute("used", d.used);
        });
    });
}

}  // namespace zot
