// The first story level played through by the playthrough driver (zot_playthrough): from the start of the
// village to the level-complete screen, for two keyboard players and for one player beside the computer
// partner, on three seeds each and within a frame budget. The outcome is read from the state dump: the
// level's end reached, no error logged, both heroes on their feet, no enemy standing. A short fixed key
// log checks the input path alone: keys walk a hero and make him punch.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LevelPlaythrough.h"
#include "RunGame.h"
#include "engine/core/Fields.h"

namespace fs = std::filesystem;

namespace {

// Runs on seeds 1-9 ended between about 2,400 and 4,500 frames, and one that dies at the square's doors
// and retries from the game-over menu at about 6,800; the budget leaves room for the two retries the
// driver takes. A run still playing at the budget stops and fails with the driver's account of where it
// stood.
constexpr int kFrameBudget = 15000;

using VillageRun = apptest::LevelRun;

VillageRun RunVillage(const std::string& program, const std::string& options, const std::string& tag) {
    return apptest::RunLevel("LVL01_VILLAGE", program, options, tag);
}

VillageRun PlayTheVillage(const std::string& partner, int seed) {
    const VillageRun r = apptest::PlayTheLevel("LVL01_VILLAGE", "TR_END", partner, seed, kFrameBudget);
    // The market follows the village: the screen finds it as the next level.
    EXPECT_EQ(r.output.find("LVL01_VILLAGE is the last level"), std::string::npos);
    return r;
}

void PlayWithTheComputerPartner(int seed) {
    apptest::PlayWithTheComputerPartner("LVL01_VILLAGE", "TR_END", seed, kFrameBudget);
}

}  // namespace

// One entry each, so that the six long runs spread over the test processes.
TEST(VillagePlaythrough, TwoPlayersOnSeed1) { PlayTheVillage("human", 1); }
TEST(VillagePlaythrough, TwoPlayersOnSeed2) { PlayTheVillage("human", 2); }
TEST(VillagePlaythrough, TwoPlayersOnSeed3) { PlayTheVillage("human", 3); }
TEST(VillagePlaythrough, OnePlayerAndThePartnerOnSeed1) { PlayWithTheComputerPartner(1); }
TEST(VillagePlaythrough, OnePlayerAndThePartnerOnSeed2) { PlayWithTheComputerPartner(2); }
TEST(VillagePlaythrough, OnePlayerAndThePartnerOnSeed3) { PlayWithTheComputerPartner(3); }

// The input path alone: once the opening has played, the scripted keys walk the first hero to the right
// and punch, as his logged input and his place in the dump show.
TEST(VillageInput, ScriptedKeysWalkAHeroAndMakeHimPunch) {
    const std::string script = (fs::path(ZOT_TEST_CONTENT_DIR) / "input/scripts/village_input.txt").string();
    const VillageRun r =
        RunVillage(ZOT_EXECUTABLE, "--seed 1 --frames 660 --input " + apptest::ShellQuote(script), "keys");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("QUAB[PLAYER:0 x=1 "), std::string::npos) << "the walk reached the hero's input";
    EXPECT_NE(r.output.find("QUAB[PLAYER:0 x=0 z=0 run=OFF a0=DOWN"), std::string::npos) << "so did the punch";
    EXPECT_NE(r.output.find("BeginAttack on buttonRelease"), std::string::npos) << "and he struck";
    ASSERT_TRUE(r.dump.is_object() && r.dump["characters"].is_array());
    EXPECT_EQ(r.dump.value("errors", -1), 0);
    bool found = false;
    for (const eng::Json& c : r.dump["characters"]) {
        if (c.value("name", "") != "Quab") continue;
        found = true;
        EXPECT_GT(c["position"][0].get<double>(), 0.0) << "from -1, where he starts";
    }
    EXPECT_TRUE(found);
}
