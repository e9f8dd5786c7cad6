// The story progress and level configuration document ("GAMECONFIG_MOBILE"): the levels in story order
// with their scenes, next levels, checkpoints and unlock state; named flags; whether a new game was ever
// started; the last level played; and one record per hero attack with a "used" mark.
#pragma once

#include "game/save/UserSaveObject.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zot {

class GameConfig : public UserSaveObject {
public:
    static constexpr const char* FILE_NAME = "GAMECONFIG_MOBILE";

    struct LevelCheckpoint {
        int ID = 0;                     // attribute "ID": the checkpoint's position number
        bool unlocked = false;          // attribute "unlocked"
        std::string name = "TR_START";  // attribute "name": the checkpoint trigger in the level
    };

    struct Level {
        std::string ID;                            // attribute "ID"
        std::string sceneName;                     // attribute "sceneName"
        bool unlocked = false;                     // attribute "unlocked"
        std::string nextLevelID;                   // attribute "nextLevelID" (left out when empty)
        bool jumpDirectly = false;                 // attribute "jumpDirectly"
        bool leaderboard = false;                  // attribute "leaderboard"
        bool wonInHardMode = false;                // attribute "wonInHardMode"
        std::vector<LevelCheckpoint> checkpoints;  // element "Checkpoints" wrapping "LevelCheckpoint"

        // With more than one checkpoint: the checkpoint at that position (false outside the list);
        // otherwise the level's own flag.
        bool IsUnlocked(int checkpointID) const;
        LevelCheckpoint* GetCheckPointByID(int id);
        LevelCheckpoint* GetCheckPointByName(std::string_view name);
    };

    struct Flag {
        std::string ID;   // attribute "ID"
        std::string val;  // element text
    };

    struct AttackData {
        std::string ID;     // attribute "ID"
        std::string names;  // attribute "names": comma-separated attack object names sharing the record
        bool used = false;  // attribute "used"
        // Marks the record; stored with the next save of the document.
        void Use() { used = true; }
    };

    struct AttackGroupData {
        std::string character;            // attribute "character": the hero's scene object name
        std::vector<AttackData> attacks;  // repeated "Attack"

        AttackData* GetAttackData(std::string_view attackID);
        AttackData* GetAttackDataByName(std::string_view attackName);

    private:
        friend class GameConfig;
        std::map<std::string, std::size_t, std::less<>> byId_;
        std::map<std::string, std::size_t, std::less<>> byName_;
    };

    static GameConfig* instance();
    static void Empty();
    bool Save();

    std::string lastPlayedLevel;                // attribute "LastPlayedLevel" (left out when empty)
    std::vector<Level> levels;                  // repeated "Level"
    bool firstPlay = true;                      // element "FirstPlay"
    std::vector<Flag> flags;                    // repeated "Flag"
    std::vector<AttackGroupData> attackGroups;  // repeated "AttackGroup"

    Level* GetLevelByID(std::string_view levelID);
    Level* GetLevelBySceneName(std::string_view sceneName);
    // The level after the given one; none (and an error line) when either is missing.
    Level* GetNextLevel(std::string_view levelID);
    // Unlocks the level and its first checkpoint, marks a hard-mode win at HARD, and saves.
    void UnlockLevel(Level* level);
    void UnlockAllLevels();

    // The flag with that ID, created (empty) and saved when the document has none.
    Flag* GetFlagByID(std::string_view flagID);
    void SetFlag(std::string_view flagID, std::string_view val);

    AttackGroupData* GetAttackGroup(std::string_view character);
    AttackData* GetAttackByName(std::string_view characterName, std::string_view attackName);

    // Carries the older copy's progress (unlocks, hard-mode wins, checkpoint unlocks, first play, flags)
    // into the newer defaults in memory, then saves once.
    void Migrate(const UserSaveObject& oldVersion) override;
    // A saved copy may not choose a scene the build does not have: such a level takes the scene of the
    // shipped level with the same ID.
    void CheckAgainstDefaults(const UserSaveObject& defaults) override;

    const char* rootName() const override { return "GameConfig"; }
    void ReadXml(const eng::XmlReader& reader) override;
    void WriteXml(eng::XmlWriter& writer) const override;

private:
    void BuildAttackMaps();

    bool attackMapsBuilt_ = false;
    std::map<std::string, std::size_t, std::less<>> groupsByCharacter_;
};

}  // namespace zot
