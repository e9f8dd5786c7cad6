// The wave file as text: what the writer emits reads back the same, absent keys keep their defaults,
// and a damaged file names the entry it drops without taking the rest of the level with it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "game/enemies/waves/EnemyLevelInfo.h"

namespace {

using zot::EnemyFileErrors;
using zot::EnemyInfo;
using zot::EnemyLevelInfo;
using zot::EnemyTool;

// Sets many fields away from the defaults that AbsentKeysKeepTheirDefaults expects
// (ActivateOnDefeat false, Strenght 3.25, RandomSpawnPoint false), so a key lost on the way out or
// in shows up as a difference. 4.5 and 3.25 have exact binary forms, so rounding plays no part in
// the comparison.
EnemyLevelInfo Sample() {
    EnemyLevelInfo info;
    zot::EnemyGroupInfo g;
    g.Name = "FIGHT_01";
    g.SkinNavy = true;
    g.mainHorde.LeaveBodiesOnDefeat = true;
    zot::EnemyHordeInfo h;
    h.Name = "FIGHT_01_H1";
    h.ActivateOnDefeat = false;
    h.ActivateAfterSeconds = 4.5f;
    h.OverrideEnemiesStats = true;
    EnemyInfo fat;
    fat.EnemyType = EnemyInfo::ENEMY_TYPE::ENEMYBASE_ARMORED;
    fat.Strenght = 3.25f;
    fat.RandomSpawnPoint = false;
    fat.SpawnPoint = "SP_LEFT";
    fat.variantID = "fat";
    EnemyInfo summoned;
    summoned.EnemyType = EnemyInfo::ENEMY_TYPE::ENEMYBIKER;
    // The outer braces make one entry of EnemiesList, the inner ones its EnemiesPrefab list, so
    // the sample also covers an enemy nested inside an enemy.
    fat.SummonerInfo.EnemiesList.push_back({{summoned}});
    h.Enemies = {fat, EnemyInfo{}};
    // The second sub-horde is all defaults and so has an empty name. That is accepted because the
    // group is named; it does not clash with the main horde either, whose name is empty too.
    g.subHordes = {h, zot::EnemyHordeInfo{}};
    info.EnemyGroups = {g};
    return info;
}

TEST(WaveFile, WrittenTextReadsBackTheSameWithEveryKeyInRecordOrder) {
    const EnemyLevelInfo info = Sample();
    const std::string text = EnemyTool::ToText(info);
    EnemyFileErrors errors;
    auto back = EnemyTool::ParseLevelInfo(text, "EnemyLevel/TEST", &errors);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(*back, info);
    // Writing the parsed record again must give the same text, which would also catch a difference
    // that operator== overlooks.
    EXPECT_EQ(EnemyTool::ToText(*back), text);

    // ordered_json keeps the keys as they stand in the text. The plain json type sorts them by
    // name, and the order checks below would then prove nothing about the writer.
    const auto j = nlohmann::ordered_json::parse(text);
    const auto keys = [](const nlohmann::ordered_json& o) {
        std::vector<std::string> k;
        for (auto it = o.begin(); it != o.end(); ++it) k.push_back(it.key());
        return k;
    };
    const auto& group = j["EnemyGroups"][0];
    EXPECT_EQ(keys(group), (std::vector<std::string>{"Name", "mainHorde", "subHordes", "SkinAfrica", "SkinCity",
                                                     "SkinNavy", "SkinGym"}));
    EXPECT_EQ(keys(group["mainHorde"]),
              (std::vector<std::string>{"Name", "Enabled", "ActivateOnDefeat", "ActivateAfterSeconds", "Enemies",
                                        "LeaveBodiesOnDefeat", "IsEnemyFromDoors", "MinTimeBetweenDoorExits",
                                        "MaxTimeBetweenDoorExits", "OverrideEnemiesStats"}));
    const auto& enemy = group["subHordes"][0]["Enemies"][0];
    EXPECT_EQ(keys(enemy), (std::vector<std::string>{"EnemyType", "Enabled", "WalkSpeed", "RunSpeed", "Strenght",
                                                     "Health", "MaxHealth", "SummonerInfo", "RandomSpawnPoint",
                                                     "SpawnPoint", "name", "variantID"}));
    // This is the ENEMYBASE_ARMORED enemy from Sample, so that enum value has to stay 1 for stored
    // files to keep their meaning.
    EXPECT_EQ(enemy["EnemyType"], 1) << "the type is stored as its number";
}

TEST(WaveFile, AbsentKeysKeepTheirDefaults) {
    // The group is named: an unnamed horde behind an unnamed group would take the group's name, "".
    auto info =
        EnemyTool::ParseLevelInfo(R"({"EnemyGroups":[{"Name":"G","subHordes":[{"Enemies":[{}]}]}]})", "EnemyLevel/T");
    ASSERT_TRUE(info.has_value());
    const zot::EnemyGroupInfo& g = info->EnemyGroups.at(0);
    EXPECT_TRUE(g.SkinCity);
    EXPECT_FALSE(g.SkinGym);
    // The group has no mainHorde key at all, and the horde still has to equal a
    // default-constructed one.
    EXPECT_EQ(g.mainHorde, zot::EnemyHordeInfo{});
    const zot::EnemyHordeInfo& h = g.subHordes.at(0);
    EXPECT_TRUE(h.Enabled);
    EXPECT_TRUE(h.ActivateOnDefeat);
    EXPECT_FLOAT_EQ(h.MinTimeBetweenDoorExits, 1.3f);
    EXPECT_FLOAT_EQ(h.MaxTimeBetweenDoorExits, 6.0f);
    const EnemyInfo& e = h.Enemies.at(0);
    EXPECT_EQ(e.EnemyType, EnemyInfo::ENEMY_TYPE::ENEMYBASE_BASE);
    EXPECT_FLOAT_EQ(e.WalkSpeed, 5);
    EXPECT_FLOAT_EQ(e.RunSpeed, 10);
    EXPECT_FLOAT_EQ(e.Strenght, 2);
    EXPECT_FLOAT_EQ(e.Health, 100);
    EXPECT_FLOAT_EQ(e.MaxHealth, 100);
    EXPECT_TRUE(e.RandomSpawnPoint);
    // A record without EnemyGroups is a valid, empty level and not an error. The call also shows
    // that the error collector can be left out.
    EXPECT_TRUE(EnemyTool::ParseLevelInfo("{}", "EnemyLevel/T")->EnemyGroups.empty());
}

TEST(WaveFile, DamagedFilesNameTheEntryAndDropOnlyWhatHoldsIt) {
    // The two counts matter only when readable is true, and subHordes only when at least one group
    // is kept.
    struct Case {
        const char* text;
        bool readable;      // anything comes back at all
        int groups;         // groups kept
        int subHordes;      // sub-hordes kept in the first group
        const char* error;  // part of the one error line
    };
    // A fault costs the smallest named holder: a bad enemy or field drops its sub-horde, while a
    // bad group name or a group that is no record drops the group. In the three-"H" case the
    // disabled horde keeps the name without a complaint, so two stay and only index 2 is reported,
    // against index 0. In the "B" case the clashing group comes later in the file, so the check
    // must know the group names before it judges the hordes.
    const Case cases[] = {
        {"not json", false, 0, 0, "EnemyLevel/BAD: document: is not JSON"},
        {"[1, 2]", false, 0, 0, "document: should be a record"},
        {R"({"EnemyGroups": 3})", false, 0, 0, "document.EnemyGroups: should be a list"},
        {R"({"EnemyGroups": [7, {"Name":"B"}]})", true, 1, 0, "EnemyGroups[0]: should be a record"},
        {R"({"EnemyGroups": [{"Name": 5}]})", true, 0, 0, "EnemyGroups[0].Name: should be a string"},
        {R"({"EnemyGroups": [{"Name":"A","subHordes":[{"Name":"H1","Enabled":"yes"},{"Name":"H2"}]}]})", true, 1, 1,
         "EnemyGroups[0].subHordes[0].Enabled: should be a boolean"},
        {R"({"EnemyGroups": [{"Name":"A","subHordes":[{"Enemies":[{"EnemyType":42}]}]}]})", true, 1, 0,
         "EnemyGroups[0].subHordes[0].Enemies[0].EnemyType: unknown enemy 42"},
        {R"({"EnemyGroups": [{"Name":"A","subHordes":[{"Enemies":[{"EnemyType":"ENEMYDRAGON"}]}]}]})", true, 1, 0,
         "unknown enemy \"ENEMYDRAGON\""},
        {R"({"EnemyGroups": [{"Name":"A","subHordes":[{"Enemies":[{"EnemyType":1.5}]}]}]})", true, 1, 0,
         "EnemyType: should be an enemy type number"},
        {R"({"EnemyGroups": [{"Name":"A","subHordes":[{"Enemies":[{"Health":1e300}]}]}]})", true, 1, 0,
         "Health: should be a number a float can hold"},
        {R"({"EnemyGroups": [{"Name":"A","subHordes":[{"Enemies":{"EnemyType":0}}]}]})", true, 1, 0,
         "subHordes[0].Enemies: should be a list"},
        {R"({"EnemyGroups": [{"Name":"A","mainHorde":{"Enemies":[{"SpawnPoint":false}]}}]})", true, 1, 0,
         "mainHorde.Enemies[0].SpawnPoint: should be a string"},
        {R"({"EnemyGroups": [{"Name":"A","subHordes":[{"Enemies":[{"SummonerInfo":{"EnemiesList":[{"EnemiesPrefab":[{"EnemyType":-1}]}]}}]}]}]})",
         true, 1, 0, "SummonerInfo.EnemiesList[0].EnemiesPrefab[0].EnemyType: unknown enemy -1"},
        // The level finds groups and hordes by name: a name taken twice could chain a horde to itself.
        {R"({"EnemyGroups": [{"Name":"A","subHordes":[{"Name":"H"},{"Name":"H","Enabled":false},{"Name":"H"}]}]})",
         true, 1, 2, "EnemyGroups[0].subHordes[2].Name: \"H\" is already the name of EnemyGroups[0].subHordes[0]"},
        {R"({"EnemyGroups": [{"Name":"A","subHordes":[{"Name":"B"},{"Name":"H"}]}, {"Name":"B"}]})", true, 2, 1,
         "EnemyGroups[0].subHordes[0].Name: \"B\" is the name of an enemy group"},
        {R"({"EnemyGroups": [{"Name":"A","subHordes":[{"Name":"H"}]}, {"Name":"A"}]})", true, 1, 1,
         "EnemyGroups[1].Name: \"A\" is already the name of EnemyGroups[0]: the group is left out"},
        {R"({"EnemyGroups": [{"subHordes":[{"Enemies":[]}]}]})", true, 1, 0,
         "EnemyGroups[0].subHordes[0].Name: \"\" is the name of an enemy group"},
    };
    for (const Case& k : cases) {
        EnemyFileErrors errors;
        auto info = EnemyTool::ParseLevelInfo(k.text, "EnemyLevel/BAD", &errors);
        ASSERT_EQ(info.has_value(), k.readable) << k.text;
        // Exactly one line means that the holder of a dropped entry does not report the same fault
        // again. The assertion also guards the lines[0] reads below.
        ASSERT_EQ(errors.lines.size(), 1u) << k.text;
        EXPECT_NE(errors.lines[0].find(k.error), std::string::npos) << errors.lines[0];
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(errors.lines[0].rfind("EnemyLevel/BAD: ", 0), 0u) << "every line names the file";
        if (!info) continue;
        ASSERT_EQ(static_cast<int>(info->EnemyGroups.size()), k.groups) << k.text;
        if (k.groups > 0) {
            EXPECT_EQ(static_cast<int>(info->EnemyGroups[0].subHordes.size()), k.subHordes) << k.text;
        }
    }
}

TEST(WaveFile, DeeplyNestedSummonerListsAreRefusedNotRecursedInto) {
    std::string enemy = "{}";
    // Each pass makes the previous enemy the single prefab of a new summoner, giving 40 levels
    // around a plain "{}". Every level is well formed by itself, so depth is the only ground for
    // refusing it.
    for (int i = 0; i < 40; ++i) enemy = R"({"SummonerInfo":{"EnemiesList":[{"EnemiesPrefab":[)" + enemy + "]}]}}";
    EnemyFileErrors errors;
    auto info = EnemyTool::ParseLevelInfo(R"({"EnemyGroups":[{"Name":"A","subHordes":[{"Enemies":[)" + enemy + "]}]}]}",
                                          "EnemyLevel/DEEP", &errors);
    ASSERT_TRUE(info.has_value());
    // The nested enemy costs its whole sub-horde, like any other bad enemy, and the group stays.
    EXPECT_TRUE(info->EnemyGroups.at(0).subHordes.empty());
    EXPECT_FALSE(errors.empty());
}

TEST(WaveFile, FilesPastTheCapsOfALevelAreCutWithOneError) {
    auto repeat = [](const std::string& item, int n) {
        std::string list;
        for (int i = 0; i < n; ++i) list += (i ? "," : "") + item;
        return list;
    };
    // The running number keeps the names distinct, so the rule against duplicate names cannot drop
    // an entry before the cap does: named("H", 2) gives H0 and H1.
    auto named = [](const char* prefix, int n) {
        std::string list;
        for (int i = 0; i < n; ++i)
            list += std::string(i ? "," : "") + R"({"Name":")" + prefix + std::to_string(i) + "\"}";
        return list;
    };
    struct Case {
        std::string text;
        bool readable;
        std::size_t subHordes;  // kept in the first group
        const char* error;
    };
    // The enemy cap counts over the whole file: horde "S" uses one, so indexes 0 to 2046 of "L"
    // fill it to 2048 and index 2047 is the first too many. Its 100000 short entries take about
    // 300 kB, below the byte limit, so the enemy cap is what stops them. The last text has a
    // million entries of 16 bytes with the comma, about 16 MB against the limit of 4194304, and is
    // refused as a whole.
    const Case cases[] = {
        // A horde of a hundred thousand enemies: the first horde over the cap is dropped, and every one after.
        {R"({"EnemyGroups":[{"Name":"A","subHordes":[{"Name":"S","Enemies":[{}]},{"Name":"L","Enemies":[)" +
             repeat("{}", 100000) + "]}]}]}",
         true, 1, "EnemyGroups[0].subHordes[1].Enemies[2047]: more than 2048 enemies in the file"},
        {R"({"EnemyGroups":[{"Name":"A","subHordes":[)" + named("H", 300) + "]}]}", true, 256,
         "EnemyGroups[0].subHordes[256]: more than 256 sub-hordes in the file"},
        {R"({"EnemyGroups":[)" + named("G", 300) + "]}", true, 0, "EnemyGroups[256]: more than 256 enemy groups"},
        // Sixteen megabytes of enemies are not even parsed.
        {R"({"EnemyGroups":[{"Name":"A","subHordes":[{"Enemies":[)" + repeat(R"({"EnemyType":0})", 1000000) + "]}]}]}",
         false, 0, "document: is larger than 4194304 bytes"},
    };
    for (const Case& k : cases) {
        EnemyFileErrors errors;
        auto info = EnemyTool::ParseLevelInfo(k.text, "EnemyLevel/BIG", &errors);
        // Failures print the expected error and not the text, which can run to megabytes.
        ASSERT_EQ(info.has_value(), k.readable) << k.error;
        ASSERT_EQ(errors.lines.size(), 1u) << k.error;
        EXPECT_NE(errors.lines[0].find(k.error), std::string::npos) << errors.lines[0];
        if (info && !info->EnemyGroups.empty()) {
            EXPECT_EQ(info->EnemyGroups[0].subHordes.size(), k.subHordes) << k.error;
        }
    }
}

TEST(WaveFile, TheMockupConfigHoldsTheThreeAlienTypes) {
    zot::EnemyConfig config;
    auto parsed = EnemyTool::ParseConfig(R"({"EnemyDefaultValues":[{"EnemyType":4},{"EnemyType":5},{"EnemyType":6}]})",
                                         "EnemyLevel/EnemyConfig");
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->EnemyDefaultValues.size(), 3u);
    // The middle entry, number 5, ties the stored number to its enum value.
    EXPECT_EQ(parsed->EnemyDefaultValues[1].EnemyType, EnemyInfo::ENEMY_TYPE::ENEMYALIEN_PSYCHIC);
    EXPECT_EQ(*EnemyTool::ParseConfig(EnemyTool::ToText(*parsed), "again"), *parsed);
}

}  // namespace

namespace {

TEST(WaveFile, TheShippedWaveFilesReadCleanlyAndAreStoredAsTheWriterWritesThem) {
    for (const char* path :
         {"EnemyLevel/LVL01_VILLAGE", "EnemyLevel/LVL02_MARKET", "EnemyLevel/LVL03_ESTATE", "EnemyLevel/LVL04_CIA"}) {
        auto text = eng::Resources::Load<eng::TextResource>(path);
        // Stops the test here, since the text is dereferenced just below.
        ASSERT_NE(text, nullptr) << path;
        EnemyFileErrors errors;
        auto info = EnemyTool::ParseLevelInfo(text->text, path, &errors);
        ASSERT_TRUE(info.has_value()) << path;
        // The message is evaluated only when the check fails, so front() is reached only with at
        // least one line in the list.
        EXPECT_TRUE(errors.empty()) << errors.lines.front();
        EXPECT_FALSE(info->EnemyGroups.empty());
        // The comparison is by exact text, so a hand edit that changes only spacing or key order
        // fails here even though it parses to the same record.
        EXPECT_EQ(EnemyTool::ToText(*info), text->text) << path;
    }
}

}  // namespace
