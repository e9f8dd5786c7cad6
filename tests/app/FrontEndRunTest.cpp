// Menu screens reached by scripted keys in the executable: the level board of the main menu and back, and
// a page of the pause menu in the test level. The state dump names the screens open and the element the
// cursor is on.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunGame.h"
#include "RunTrail.h"
#include "engine/core/Fields.h"

namespace fs = std::filesystem;

namespace {

using apptest::RunGame;

eng::Json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return eng::Json::parse(text.str(), nullptr, false);
}

bool Has(const eng::Json& list, const std::string& name) {
    return list.is_array() && std::find(list.begin(), list.end(), name) != list.end();
}

class FrontEndRun : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("zot-frontend-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // One run, from a fresh save folder unless `keepSave`; the dump of its last frame.
    eng::Json Run(const std::string& args, const std::string& name, std::string& out, bool keepSave = false) {
        const fs::path dump = dir / (name + ".json");
        if (!keepSave) fs::remove_all(dir / "data");
        const int code = RunGame(args + " --seed 1 --dump-state \"" + dump.string() + "\"", dir / "data", out);
        EXPECT_EQ(code, 0) << out;
        return ReadJson(dump);
    }
    fs::path dir;
};

TEST_F(FrontEndRun, MainMenuOpensTheLevelBoardAndEscapeComesBack) {
    const std::string script = apptest::InputScript("frontend_levelselect.txt");
    const std::string common = "--headless --input \"" + script + "\" --fixed-dt 0.02";
    struct Stop {
        int frames;
        const char* screen;
        const char* gone;
        const char* selected;
    };
    for (const Stop& s : {Stop{320, "LevelSelectionWindow", "MainWindow", "Village"},
                          Stop{400, "MainWindow", "LevelSelectionWindow", "NewGame"}}) {
        SCOPED_TRACE(s.frames);
        std::string out;
        const eng::Json j =
            Run(common + " --frames " + std::to_string(s.frames), "board" + std::to_string(s.frames), out);
        ASSERT_TRUE(j.is_object()) << out;
        EXPECT_EQ(j.value("scene", ""), "MENU");
        EXPECT_EQ(j.value("errors", -1), 0) << out;
        EXPECT_TRUE(Has(j["menu"]["screens"], s.screen)) << j["menu"].dump();
        EXPECT_FALSE(Has(j["menu"]["screens"], s.gone)) << j["menu"].dump();
        EXPECT_EQ(j["menu"].value("selected", ""), s.selected) << j["menu"].dump();
        for (const char* step : {"confirm NewGame", "confirm Easy"}) EXPECT_TRUE(apptest::Reached(j, step)) << step;
    }
}

// The save a finished village leaves: the save a new game writes, with the market unlocked as the
// village's level-complete screen unlocks it (the level and its first checkpoint). Through the title and
// Continue the board opens on the market.
TEST_F(FrontEndRun, AfterTheVillageContinueOpensTheBoardOnTheMarket) {
    std::string out;
    const std::string newGame = apptest::InputScript("frontend_levelselect.txt");
    Run("--headless --input \"" + newGame + "\" --fixed-dt 0.02 --frames 320", "newgame", out);
    const fs::path storePath = dir / "data" / "store.json";
    eng::Json store = ReadJson(storePath);
    ASSERT_TRUE(store.is_object() && store["GAMECONFIG_MOBILE"].is_string()) << out;
    std::string config = store["GAMECONFIG_MOBILE"].get<std::string>();
    const auto market = config.find("<Level ID=\"LVL02_MARKET\"");
    const auto start = config.find("<LevelCheckpoint ID=\"0\" unlocked=\"false\"", market);
    const auto end = config.find("</Level>", market);
    ASSERT_NE(market, std::string::npos) << config;
    ASSERT_LT(start, end) << "a fresh save has the market's start locked\n" << config;
    const std::string locked = "unlocked=\"false\"";
    config.replace(config.find(locked, start), locked.size(), "unlocked=\"true\"");
    store["GAMECONFIG_MOBILE"] = config;
    std::ofstream(storePath) << store.dump();

    const std::string script = apptest::InputScript("frontend_continue_board.txt");
    out.clear();
    const eng::Json j = Run("--headless --input \"" + script + "\" --fixed-dt 0.02 --frames 320", "board", out, true);
    ASSERT_TRUE(j.is_object()) << out;
    EXPECT_EQ(j.value("errors", -1), 0) << out;
    EXPECT_TRUE(apptest::Reached(j, "confirm Continue")) << out;
    EXPECT_TRUE(Has(j["menu"]["screens"], "LevelSelectionWindow")) << j["menu"].dump();
    EXPECT_EQ(j["menu"].value("selected", ""), "Market") << j["menu"].dump();
}

// The keyboard serves two players from the start: at hero selection the second player's keys pick the other
// hero, and the level begins with both heroes in human hands, the second on the alternative keys.
TEST_F(FrontEndRun, TwoPlayersOnOneKeyboardPickTheirHeroesAndPlayTogether) {
    const std::string script = apptest::InputScript("menu_two_players.txt");
    std::string out;
    const eng::Json j =
        Run("--headless --scene MENU --input \"" + script + "\" --fixed-dt 0.016666 --frames 700", "two", out);
    ASSERT_TRUE(j.is_object()) << out;
    EXPECT_TRUE(apptest::Seated(j, 0, "ORVANEL", "HUMAN")) << j["players"].dump();
    EXPECT_TRUE(apptest::Seated(j, 1, "QUAB", "HUMAN")) << j["players"].dump();
    EXPECT_EQ(j.value("errors", -1), 0) << out;
}

// The second player's listed menu keys drive the main menu; a screen left by Back gives the cursor back to
// its entry; the question before quitting opens on No, and No keeps the game running.
TEST_F(FrontEndRun, SecondPlayersKeysWorkTheMainMenuAndQuitAsksFirst) {
    const std::string script = apptest::InputScript("menu_second_player_quit.txt");
    struct Stop {
        int frames;
        const char* screen;
        const char* selected;
    };
    for (const Stop& s : {Stop{110, "LeaderboardWindow", "Switcher"}, Stop{160, "MainWindow", "Leaderboards"},
                          Stop{290, "QuitWindow", "No"}, Stop{340, "MainWindow", "Quit"}}) {
        SCOPED_TRACE(s.frames);
        std::string out;
        const eng::Json j = Run(
            "--headless --scene MENU --input \"" + script + "\" --fixed-dt 0.02 --frames " + std::to_string(s.frames),
            "menu" + std::to_string(s.frames), out);
        ASSERT_TRUE(j.is_object()) << out;
        EXPECT_EQ(j.value("errors", -1), 0) << out;
        EXPECT_TRUE(Has(j["menu"]["screens"], s.screen)) << j["menu"].dump();
        EXPECT_EQ(j["menu"].value("selected", ""), s.selected) << j["menu"].dump();
    }
}

TEST_F(FrontEndRun, PauseMenuOpensItsControlsPage) {
    const std::string script = apptest::InputScript("playtest_pause_controls.txt");
    std::string out;
    const eng::Json j = Run(
        "--headless --scene LVL_PLAYTEST --input \"" + script + "\" --frames 200 --fixed-dt 0.016667", "pause", out);
    ASSERT_TRUE(j.is_object()) << out;
    EXPECT_EQ(j.value("scene", ""), "LVL_PLAYTEST");
    EXPECT_EQ(j.value("errors", -1), 0) << out;
    EXPECT_TRUE(apptest::Reached(j, "confirm Controls")) << out;
    EXPECT_TRUE(Has(j["menu"]["screens"], "ControlsMenu")) << j["menu"].dump();
    EXPECT_FALSE(Has(j["menu"]["screens"], "PauseMenu")) << j["menu"].dump();
}

}  // namespace
