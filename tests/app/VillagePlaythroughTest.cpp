// The first story level played through by the playthrough driver (zot_playthrough): from the start of the
// village to the level-complete screen, for two keyboard players and for one player beside the computer
// partner, on three seeds each and within a frame budget. The outcome is read from the state dump: the
// level's end reached, no error logged, both heroes on their feet, no enemy standing. A short fixed key
// log checks the input path alone: keys walk a hero and make him punch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RunGame.h"
#include "engine/core/Fields.h"

namespace fs = std::filesystem;

namespace {

// Runs on seeds 1-9 ended between about 2,400 and 4,500 frames, and one that dies at the square's doors
// and retries from the game-over menu at about 6,800; the budget leaves room for the two retries the
// driver takes. A run still playing at the budget stops and fails with the driver's account of where it
// stood.
constexpr int kFrameBudget = 15000;

struct VillageRun {
    int code = -1;
    std::string output;
    eng::Json dump;
};

// Runs `program` over the village with `options`, and reads back its state dump.
VillageRun RunVillage(const std::string& program, const std::string& options, const std::string& tag) {
    const fs::path dir = fs::temp_directory_path() / ("zot-village-" + tag + "-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path dump = dir / "state.json";
    VillageRun r;
    r.code = apptest::RunGame("--headless --scene LVL01_VILLAGE --fixed-dt 0.016667 " + options + " --dump-state " +
                                  apptest::ShellQuote(dump.string()),
                              dir / "data", r.output, ZOT_TEST_CONTENT_DIR, program);
    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    r.dump = eng::Json::parse(text.str(), nullptr, false);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return r;
}

// The driver's own lines: how the run ended, or where it stood when it did not.
std::string DriverLines(const std::string& output) {
    std::string out;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("zot_playthrough:", 0) == 0 || line.rfind("[error]", 0) == 0) out += line + "\n";
    return out;
}

// The driver plays the village with `partner` ("human": two players; "cpu": one player and the partner).
VillageRun PlayTheVillage(const std::string& partner, int seed) {
    const VillageRun r = RunVillage(
        ZOT_PLAYTHROUGH_EXECUTABLE,
        "--partner " + partner + " --seed " + std::to_string(seed) + " --frames " + std::to_string(kFrameBudget),
        partner + std::to_string(seed));
    const std::string driver = DriverLines(r.output);
    EXPECT_EQ(r.code, 0) << driver;
    if (!r.dump.is_object() || !r.dump["characters"].is_array()) {
        ADD_FAILURE() << "no state dump\n" << driver;
        return r;
    }
    const eng::Json& j = r.dump;
    EXPECT_EQ(j.value("levelItem", ""), "TR_END") << driver;
    EXPECT_EQ(j.value("gameState", ""), "LEVELCOMPLETE") << driver;
    EXPECT_EQ(j.value("errors", -1), 0) << driver;
    // The village is the last level: the screen finds no next level, which is no error.
    EXPECT_NE(r.output.find("LVL01_VILLAGE is the last level"), std::string::npos);
    int heroes = 0;
    for (const eng::Json& c : j["characters"]) {
        const std::string name = c.value("name", "");
        if (name == "Quab" || name == "Orvanel") {
            ++heroes;
            // A hero knocked out on the way counts when his partner got him up again.
            EXPECT_GT(c.value("health", 0.0), 0.0) << name << " is on his feet\n" << driver;
        }
        // Wave enemies share their template's name, so every one is looked at.
        if (c.value("faction", "") != "EVIL") continue;
        EXPECT_TRUE(c["health"].is_null() || c.value("health", 1.0) <= 0.0 || !c.value("active", true) ||
                    c.value("state", "").find("DEAD") != std::string::npos)
            << name << " still fighting: " << c.dump();
    }
    EXPECT_EQ(heroes, 2);
    std::printf("[ village ] partner %s, seed %d: %s", partner.c_str(), seed, driver.c_str());
    return r;
}

void PlayWithTheComputerPartner(int seed) {
    const VillageRun r = PlayTheVillage("cpu", seed);
    EXPECT_NE(r.output.find("ORVANEL[CPU:Player/Main"), std::string::npos) << "the second hero was computer-driven";
    EXPECT_EQ(r.output.find("ORVANEL[PLAYER:"), std::string::npos) << "no human drove the second hero";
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
