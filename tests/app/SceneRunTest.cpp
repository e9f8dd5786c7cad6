// The scenes outside the story and the party, each played for a stretch by zot_playthrough (the driver at
// the players' keys, and the scene's own keys from a short input script where it has some): the jukeboxes,
// the skin selection, the developer menu and the developer's test scenes and levels, the showcase demo, the
// wishlist screen and the horn car. Each run loads its scene, plays a few seconds with no error logged, and
// where the scene has an end (the jukebox and the skin selection go back to the main menu, the developer
// menu loads what its button names, the demo's cutscene plays to its end and its menu loads the brawl, a
// test level ends) reaches it; the state dump tells what the scene did on the way. The runs are short, so
// they play in this build, under the sanitizers, drawing every fourth frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "RunGame.h"
#include "RunTrail.h"
#include "StoryLevelRun.h"

namespace {

struct SceneRun {
    const char* word;    // the entry's name
    const char* scene;   // the scene the run starts on
    const char* script;  // the scene's own keys (tests/content/input/scripts), or none
    long frames;
    std::vector<std::string> loads;  // the scenes loaded, in order, the first one too
    // What the scene did, read from the dump.
    std::function<void(const eng::Json&)> check;
    const char* options = "";  // more of zot's options
};

// Every hero of the dump: fought (dealt blows) and, where `whole`, at his full health.
void HeroesFought(const eng::Json& j, bool whole) {
    int heroes = 0;
    for (const eng::Json& c : j["characters"]) {
        const std::string name = c.value("name", "");
        if (name != "Quab" && name != "Orvanel") continue;
        ++heroes;
        EXPECT_GT(apptest::HitsBy(j, name), 0) << name << " dealt no blow";
        if (whole) EXPECT_EQ(c.value("health", 0.0), c.value("maxHealth", -1.0)) << name << " kept at full health";
        else EXPECT_GT(c.value("health", 0.0), 0.0) << name << " on his feet";
    }
    EXPECT_EQ(heroes, 2);
}

const SceneRun kRuns[] = {
    // Nothing leads here: the computer heroes fight a trickle of enemies, kept at full health, with no end.
    {"Jukebox", "JUKEBOX", nullptr, 900, {"JUKEBOX"}, [](const eng::Json& j) { HeroesFought(j, true); }},
    {"JukeboxV2",
     "JUKEBOXV2",
     "scene_jukebox.txt",
     900,
     {"JUKEBOXV2", "MENU"},
     [](const eng::Json& j) {
         // The first song as it opens, then the two the cursor was on.
         EXPECT_EQ(apptest::MilestoneFrames(j, "confirm SongEntry(Clone)").size(), 2u);
         EXPECT_EQ(apptest::MilestonesStartingWith(j, "jukebox plays "), 3);
         EXPECT_EQ(j.value("scene", ""), "MENU");
     }},
    {"SkinColors",
     "MENU_SKINCOLORSELECTOR",
     "scene_skins.txt",
     600,
     {"MENU_SKINCOLORSELECTOR", "MENU"},
     [](const eng::Json& j) {
         EXPECT_TRUE(apptest::Reached(j, "confirm ElementSwitcher"));
         EXPECT_EQ(apptest::MilestoneFrames(j, "confirm ColorPrefab(Clone)").size(), 2u) << "two swatches picked";
     }},
    {"DeveloperMenu",
     "MENU_TEMP",
     "scene_menutemp.txt",
     800,
     {"MENU_TEMP", "KS_scene1"},
     [](const eng::Json& j) {
         EXPECT_TRUE(apptest::Reached(j, "confirm Options"));
         EXPECT_TRUE(apptest::Reached(j, "confirm Demo"));
     }},
    // The developer's test scenes of the developer menu.
    {"Sandbox",
     "LVL_SANDBOX",
     nullptr,
     900,
     {"LVL_SANDBOX"},
     [](const eng::Json& j) {
         HeroesFought(j, false);
         EXPECT_EQ(j.value("gameState", ""), "BEATEMUP");
     }},
    {"NavTest", "LVL_NAVTEST", "scene_navtest.txt", 600, {"LVL_NAVTEST"}, nullptr},
    // The small test levels that zot's own command-line tests drive by script: the driver plays them too.
    {"PlayTest",
     "LVL_PLAYTEST",
     nullptr,
     900,
     {"LVL_PLAYTEST"},
     [](const eng::Json& j) {
         for (const eng::Json& c : j["characters"])
             if (c.value("name", "").rfind("Thug", 0) == 0) EXPECT_EQ(c.value("health", -1.0), 0.0) << "beaten";
         EXPECT_EQ(j.value("gameState", ""), "LEVELCOMPLETE");
     }},
    {"CutsceneTest",
     "LVL_CUTSCENETEST",
     nullptr,
     600,
     {"LVL_CUTSCENETEST"},
     [](const eng::Json& j) { EXPECT_EQ(j.value("gameState", ""), "LEVELCOMPLETE"); }},
    {"ItemsTest",
     "LVL_ITEMSTEST",
     nullptr,
     300,
     {"LVL_ITEMSTEST"},
     [](const eng::Json& j) { EXPECT_EQ(j.value("gameState", ""), "LEVELCOMPLETE"); }},
    {"ClimbTest", "LVL_CLIMBTEST", nullptr, 300, {"LVL_CLIMBTEST"}, nullptr},
    {"RenderTest", "LVL_RENDERTEST", "scene_rendertest.txt", 600, {"LVL_RENDERTEST"}, nullptr},
    // The driver drives: gas along the street and the horn at the cars ahead.
    {"HornsCar",
     "LVL_HORNSCAR",
     nullptr,
     900,
     {"LVL_HORNSCAR"},
     [](const eng::Json& j) {
         EXPECT_GT(apptest::MilestonesStartingWith(j, "honked at "), 0) << "the horn reached a car ahead";
         EXPECT_EQ(j.value("gameState", ""), "BEATEMUP");
     }},
    // The camera's draft street, which nothing leads to: it loads and runs with nothing to play.
    {"CameraDraft", "LVL_CAMERA_draft", nullptr, 300, {"LVL_CAMERA_draft"}, nullptr},
    // The showcase demo: its menu scene, and the brawl its menu's button loads.
    // Its menu's buttons are the developer GUI's, clicked by the scripted mouse in the frames drawn.
    {"Demo",
     "KS_scene1",
     "scene_demo.txt",
     700,
     {"KS_scene1", "KS_scene2"},
     [](const eng::Json& j) { EXPECT_TRUE(apptest::Reached(j, "demo cutscene CS_Walk ended")); },
     "--debug-gui"},
    // The wishlist screen a demo ends on, reached here from the developer menu: its main-menu button.
    {"Wishlist",
     "WISHLIST",
     "scene_wishlist.txt",
     300,
     {"WISHLIST", "MENU"},
     [](const eng::Json& j) { EXPECT_TRUE(apptest::Reached(j, "confirm MainMenu")); }},
    {"DemoBrawl",
     "KS_scene2",
     "scene_brawl.txt",
     700,
     {"KS_scene2"},
     [](const eng::Json& j) { EXPECT_EQ(apptest::MilestoneFrames(j, "demo throw").size(), 2u); }},
};

void PrintTo(const SceneRun& run, std::ostream* out) { *out << run.scene; }

class SceneRunTest : public ::testing::TestWithParam<SceneRun> {};

TEST_P(SceneRunTest, PlaysItsStretchToItsEnd) {
    const SceneRun& run = GetParam();
    setenv("ZOT_PLAYTHROUGH_STRETCH", "1", 1);  // the child takes it from the test's own environment
    setenv("ZOT_PLAYTHROUGH_DRAW_EVERY", "4", 1);
    const std::string input = run.script ? " --input " + apptest::ShellQuote(apptest::InputScript(run.script)) : "";
    const apptest::LevelRun r =
        apptest::RunLevel(run.scene, apptest::PlaythroughExecutable(),
                          "--partner human --seed 1 --frames " + std::to_string(run.frames) + input + " " + run.options,
                          "stretch", -1, true);
    unsetenv("ZOT_PLAYTHROUGH_STRETCH");
    unsetenv("ZOT_PLAYTHROUGH_DRAW_EVERY");
    const std::string driver = apptest::DriverLines(r.output);
    std::printf("[ %s ] %s", run.scene, driver.c_str());
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_GT(r.screenshotBytes, 0u) << "the last frame was drawn";
    ASSERT_TRUE(r.dump.is_object()) << "no state dump\n" << r.output;
    EXPECT_EQ(r.dump.value("errors", -1), 0) << r.output;
    EXPECT_EQ(apptest::ScenesLoaded(r.dump), run.loads) << driver;
    EXPECT_EQ(r.dump.value("scene", ""), run.loads.back()) << driver;
    if (run.check) run.check(r.dump);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneRunTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<SceneRun>& i) { return std::string(i.param.word); });

}  // namespace
