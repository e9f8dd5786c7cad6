// The opening cut-scene test level played by the executable with a scripted touch skip: the heroes walk
// to their marks, the cut-scene is skipped through to its end and the level logic moves on.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "RunGame.h"
#include "engine/core/Fields.h"

namespace fs = std::filesystem;

namespace {

using apptest::RunGame;

TEST(CutsceneRun, SkippedOpeningLeavesTheHeroesOnTheirMarksAndMovesTheLevelOn) {
    const fs::path dir = fs::temp_directory_path() / ("zot-cutscene-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path dump = dir / "state.json";
    const std::string script = apptest::InputScript("cutscenetest_skip.txt");
    std::string out;
    const int code = RunGame("--headless --scene LVL_CUTSCENETEST --input \"" + script +
                                 "\" --frames 400 --fixed-dt 0.016667 --seed 1 --dump-state \"" + dump.string() + "\"",
                             dir / "data", out);
    ASSERT_EQ(code, 0) << out;
    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    const eng::Json j = eng::Json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(j.is_object() && j["characters"].is_array()) << text.str();
    // Without the skip the timeline alone runs past frame 500.
    EXPECT_EQ(j.value("levelItem", ""), "TR_END");
    EXPECT_EQ(j.value("errors", -1), 0) << out;
    std::map<std::string, eng::Json> byName;
    for (const eng::Json& c : j["characters"]) byName[c.value("name", "")] = c;
    ASSERT_TRUE(byName.count("Quab") && byName.count("Orvanel")) << text.str();
    struct Mark {
        const char* hero;
        double x, z;
        const char* state;
    };
    for (const Mark& m : {Mark{"Quab", -1.0, 0.0, "CharacterState_IDLE_QUAB"},
                          Mark{"Orvanel", -4.0, 0.5, "CharacterState_IDLE_ORVANEL"}}) {
        const eng::Json& c = byName[m.hero];
        EXPECT_NEAR(c["position"][0].get<double>(), m.x, 1e-3) << m.hero;
        EXPECT_NEAR(c["position"][2].get<double>(), m.z, 1e-3) << m.hero;
        EXPECT_EQ(c.value("state", ""), m.state) << "given back to the player";
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
