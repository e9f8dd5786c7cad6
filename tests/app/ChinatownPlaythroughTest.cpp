// The Chinatown level played through by the playthrough driver (zot_playthrough), as far as it is built:
// from the street's first ninjas, past the kick poles, the yellow pipe and the gardener, through the
// second fight and the shadow theatre to the checkpoint before the office, where it ends for now. Two
// keyboard players and one player beside the computer partner, three seeds each, within a frame budget;
// the outcome is read from the state dump: the level's end reached, no error logged, both heroes on their
// feet, no enemy standing, the shadow theatre played.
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

constexpr int kFrameBudget = 30000;

struct ChinatownRun {
    int code = -1;
    std::string output;
    eng::Json dump;
};

ChinatownRun PlayChinatown(const std::string& partner, int seed) {
    const std::string tag = partner + std::to_string(seed);
    const fs::path dir = fs::temp_directory_path() / ("zot-chinatown-" + tag + "-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path dump = dir / "state.json";
    ChinatownRun r;
    r.code = apptest::RunGame("--headless --scene LVL05_CHINATOWN --fixed-dt 0.016667 --partner " + partner +
                                  " --seed " + std::to_string(seed) + " --frames " + std::to_string(kFrameBudget) +
                                  " --dump-state " + apptest::ShellQuote(dump.string()),
                              dir / "data", r.output, ZOT_TEST_CONTENT_DIR, ZOT_PLAYTHROUGH_EXECUTABLE);
    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    r.dump = eng::Json::parse(text.str(), nullptr, false);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return r;
}

std::string DriverLines(const std::string& output) {
    std::string out;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("zot_playthrough:", 0) == 0 || line.rfind("[error]", 0) == 0) out += line + "\n";
    return out;
}

void Play(const std::string& partner, int seed) {
    const ChinatownRun r = PlayChinatown(partner, seed);
    const std::string driver = DriverLines(r.output);
    EXPECT_EQ(r.code, 0) << driver;
    ASSERT_TRUE(r.dump.is_object() && r.dump["characters"].is_array()) << "no state dump\n" << driver;
    const eng::Json& j = r.dump;
    EXPECT_EQ(j.value("levelItem", ""), "TR_END") << driver;
    EXPECT_EQ(j.value("gameState", ""), "LEVELCOMPLETE") << driver;
    EXPECT_EQ(j.value("errors", -1), 0) << driver;
    EXPECT_NE(r.output.find("--1----> Orvanel"), std::string::npos) << "the agile hero went on the shadow stage";
    int heroes = 0;
    for (const eng::Json& c : j["characters"]) {
        const std::string name = c.value("name", "");
        if (name == "Quab" || name == "Orvanel") {
            ++heroes;
            EXPECT_GT(c.value("health", 0.0), 0.0) << name << " is on his feet\n" << driver;
        }
        if (c.value("faction", "") != "EVIL") continue;
        EXPECT_TRUE(c["health"].is_null() || c.value("health", 1.0) <= 0.0 || !c.value("active", true) ||
                    c.value("state", "").find("DEAD") != std::string::npos)
            << name << " still fighting: " << c.dump();
    }
    EXPECT_EQ(heroes, 2);
    if (partner == "cpu") {
        EXPECT_NE(r.output.find("ORVANEL[CPU:Player/Main"), std::string::npos) << "the second hero was computer-driven";
    }
    std::printf("[ chinatown ] partner %s, seed %d: %s", partner.c_str(), seed, driver.c_str());
}

}  // namespace

// One entry each, so that the six long runs spread over the test processes.
TEST(ChinatownPlaythrough, TwoPlayersOnSeed1) { Play("human", 1); }
TEST(ChinatownPlaythrough, TwoPlayersOnSeed2) { Play("human", 2); }
TEST(ChinatownPlaythrough, TwoPlayersOnSeed3) { Play("human", 3); }
TEST(ChinatownPlaythrough, OnePlayerAndThePartnerOnSeed1) { Play("cpu", 1); }
TEST(ChinatownPlaythrough, OnePlayerAndThePartnerOnSeed2) { Play("cpu", 2); }
TEST(ChinatownPlaythrough, OnePlayerAndThePartnerOnSeed3) { Play("cpu", 3); }
