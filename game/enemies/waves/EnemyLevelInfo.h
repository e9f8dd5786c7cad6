// The records of a level's wave file (the hordes that follow each enemy group and the enemies of door
// minigames) and of the enemy default-values file, with their JSON reader and writer. The files are
// level data, but still outside text: the reader never throws, reports each bad entry with the file's
// path and where it sits, and drops only the horde (or group) that holds it. Group names and the names
// of enabled sub-hordes must all differ (the level finds them by name), and the numbers of groups,
// sub-hordes and enemies a file may hold have caps far above any level's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zot {

struct EnemyInfo;

// Not read by the game, but part of the format: an enemy can carry summoner lists of enemies.
struct EnemySummonerElement {
    std::vector<EnemyInfo> EnemiesPrefab;
};

struct EnemySummonerInfo {
    std::vector<EnemySummonerElement> EnemiesList;
};

// Compared out of line: the element holds enemies, which are not complete here.
bool operator==(const EnemySummonerElement& a, const EnemySummonerElement& b);
bool operator==(const EnemySummonerInfo& a, const EnemySummonerInfo& b);

struct EnemyInfo {
    // Stored as its integer value, which is also the index into the manager's template table.
    enum class ENEMY_TYPE : std::int32_t {
        ENEMYBASE_BASE = 0,
        ENEMYBASE_ARMORED = 1,
        ENEMYBASE_ARMED = 2,
        ENEMYBASE_LAUNCHER = 3,
        ENEMYALIEN_BOTH = 4,
        ENEMYALIEN_PSYCHIC = 5,
        ENEMYALIEN_TELEKINETIC = 6,
        ENEMYFORNAXI = 7,
        ENEMYTELLUMO = 8,
        ENEMYCADDORO = 9,
        ENEMYBOXER_BASE = 10,
        ENEMYBOXER_ARMED = 11,
        ENEMYBOXER_CHAIN = 12,
        ENEMYNINJA_BASE = 13,
        ENEMYNINJA_ARMED = 14,
        ENEMYNINJA_LAUNCHER = 15,
        ENEMYNINJA_NUNCHAKU = 16,
        ENEMYBIKER = 17,
    };
    static constexpr int ENEMY_TYPE_COUNT = 18;
    // The value's name ("ENEMYBASE_BASE"); empty for a value outside the enumeration.
    static std::string_view TypeName(ENEMY_TYPE type);
    static std::optional<ENEMY_TYPE> TypeFromName(std::string_view name);

    ENEMY_TYPE EnemyType = ENEMY_TYPE::ENEMYBASE_BASE;
    bool Enabled = true;  // a disabled enemy of a sub-horde is not spawned
    float WalkSpeed = 5.0f;
    float RunSpeed = 10.0f;
    float Strenght = 2.0f;  // spelled as the files spell it
    float Health = 100.0f;
    float MaxHealth = 100.0f;
    EnemySummonerInfo SummonerInfo;
    bool RandomSpawnPoint = true;  // false with a SpawnPoint forces that spawner
    std::string SpawnPoint;        // name of an object carrying a horde spawner
    std::string name;              // authoring label only
    std::string variantID;         // picks a template variant; empty: the main template

    bool operator==(const EnemyInfo&) const = default;
};

struct EnemyHordeInfo {
    std::string Name;  // the horde's object; the chain finds it again by this name
    bool Enabled = true;
    bool ActivateOnDefeat = true;
    float ActivateAfterSeconds = 0.0f;  // only with ActivateOnDefeat false
    std::vector<EnemyInfo> Enemies;
    bool LeaveBodiesOnDefeat = false;
    bool IsEnemyFromDoors = false;         // authoring only
    float MinTimeBetweenDoorExits = 1.3f;  // authoring only
    float MaxTimeBetweenDoorExits = 6.0f;  // authoring only
    bool OverrideEnemiesStats = false;

    bool operator==(const EnemyHordeInfo&) const = default;
};

struct EnemyGroupInfo {
    std::string Name;  // the object carrying the group item and/or the door minigame
    EnemyHordeInfo mainHorde;
    std::vector<EnemyHordeInfo> subHordes;
    bool SkinAfrica = false;  // the four skins are authoring only
    bool SkinCity = true;
    bool SkinNavy = false;
    bool SkinGym = false;

    bool operator==(const EnemyGroupInfo&) const = default;
};

struct EnemyLevelInfo {
    std::vector<EnemyGroupInfo> EnemyGroups;
    bool operator==(const EnemyLevelInfo&) const = default;
};

struct EnemyConfig {
    std::vector<EnemyInfo> EnemyDefaultValues;
    bool operator==(const EnemyConfig&) const = default;
};

// What a read found wrong, one line per dropped entry: "<path>: <where>: <what>".
struct EnemyFileErrors {
    std::vector<std::string> lines;
    bool empty() const { return lines.empty(); }
};

class EnemyTool {
public:
    // Reads a document; `path` only names it in the errors, which also go to the log. None when the text
    // is not JSON or its root is not a usable record; otherwise every entry that could be read.
    static std::optional<EnemyLevelInfo> ParseLevelInfo(std::string_view text, std::string_view path,
                                                        EnemyFileErrors* errors = nullptr);
    static std::optional<EnemyConfig> ParseConfig(std::string_view text, std::string_view path,
                                                  EnemyFileErrors* errors = nullptr);

    // The documents as the authoring writes store them: every key of every record, in record order.
    static std::string ToText(const EnemyLevelInfo& info);
    static std::string ToText(const EnemyConfig& config);

    // The active scene's wave file, "EnemyLevel/<scene>"; none when the scene has none or it is unreadable.
    static std::optional<EnemyLevelInfo> GetLevelInfo(EnemyFileErrors* errors = nullptr);
    static std::optional<EnemyConfig> GetConfig(EnemyFileErrors* errors = nullptr);

    // Authoring writes into "<content>/resources/EnemyLevel/"; false (logged) when the file can't be
    // written or the scene name would leave that folder.
    static bool SaveLevelInfo(const EnemyLevelInfo& levelInfo);
    static bool SaveConfig(const EnemyConfig& enemyConfig);
    static bool SaveMockupConfig();
    static bool WriteText(const std::filesystem::path& file, const std::string& text);
    static std::filesystem::path AuthoringFolder();
};

}  // namespace zot
