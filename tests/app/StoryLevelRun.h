// A story level played by the playthrough driver (zot_playthrough) in a child process, from its start to
// the level-complete screen, and the outcome read back from the state dump: the level's end reached, no
// error logged, both heroes on their feet, no enemy standing in the fight. Each story level's playthrough
// test runs it on seeds 1-6 for two players and for one player beside the computer partner.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunGame.h"
#include "RunTrail.h"
#include "engine/core/Fields.h"
#include "tests/support/playthrough/OutOfTheFight.h"

namespace apptest {

struct LevelRun {
    int code = -1;
    std::string output;
    eng::Json dump;
    std::uintmax_t screenshotBytes = 0;  // the last frame's PNG, for a run that drew its frames
};

// The players' choice of difficulty at New Game, as the game keeps it in its options: 0 easy, 1 middle.
inline void StoreDifficulty(const std::filesystem::path& data, int difficulty) {
    std::filesystem::create_directories(data);
    eng::Json store = eng::Json::object();
    store["OPTIONS"] =
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Options version=\"3\">\n"
        "  <DifficultyLevel values=\"EASY,MEDIUM,HARD\">" +
        std::to_string(difficulty) + "</DifficultyLevel>\n</Options>";
    std::ofstream(data / "store.json") << store.dump();
}

// Runs `program` over `scene` with `options`, and reads back its state dump; with `difficulty` 0 or more
// the save folder holds that choice of difficulty before the run, else the game starts from a fresh one.
// A headless run draws its frames only when it takes a screenshot: `drawn` asks for one of the last frame.
inline LevelRun RunLevel(const std::string& scene, const std::string& program, const std::string& options,
                         const std::string& tag, int difficulty = -1, bool drawn = false) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("zot-" + scene + "-" + tag + "-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    if (difficulty >= 0) StoreDifficulty(dir / "data", difficulty);
    const fs::path dump = dir / "state.json";
    const fs::path shot = dir / "last.png";
    LevelRun r;
    r.code = RunGame("--headless --scene " + scene + " --fixed-dt 0.016667 " + options + " --dump-state " +
                         ShellQuote(dump.string()) + (drawn ? " --screenshot " + ShellQuote(shot.string()) : ""),
                     dir / "data", r.output, apptest::ContentDir(), program);
    std::error_code none;
    if (drawn) r.screenshotBytes = fs::is_regular_file(shot, none) ? fs::file_size(shot, none) : 0;
    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    r.dump = eng::Json::parse(text.str(), nullptr, false);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return r;
}

// The driver's own lines: how the run ended, or where it stood when it did not.
inline std::string DriverLines(const std::string& output) {
    std::string out;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("zot_playthrough:", 0) == 0 || line.rfind("[error]", 0) == 0) out += line + "\n";
    return out;
}

// The figure after `key` in the driver's closing line ("the level was complete at frame 9688 (retries:
// 0)"): the frames the level took, or the game overs retried from a checkpoint on the way; -1 when the run
// has no such line.
inline long DriverFigure(const std::string& output, const std::string& key) {
    const auto line = output.find("zot_playthrough: the level was complete at frame ");
    const auto at = line == std::string::npos ? line : output.find(key, line);
    return at == std::string::npos ? -1 : std::strtol(output.c_str() + at + key.size(), nullptr, 10);
}

// The run's frames and retries as figures of the test's own record (the test report's properties).
inline void RecordFramesAndRetries(const std::string& output) {
    ::testing::Test::RecordProperty("frames", std::to_string(DriverFigure(output, "complete at frame ")));
    ::testing::Test::RecordProperty("retries", std::to_string(DriverFigure(output, "(retries: ")));
}

struct StoryLevel {
    std::string scene;
    long frameBudget;   // a run still playing at the budget stops and fails with the driver's account
    bool last = false;  // the last level of the game configuration: the ending follows it
    // The lines the level writes to the error log on purpose (its achievements' lines, the base's alarm
    // section); each one written counts among the dump's errors, and nothing else may.
    std::vector<std::string> loggedAsError;
};

inline long CountOf(const std::string& text, const std::string& what) {
    long n = 0;
    if (what.empty()) return 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

inline long CountOf(const std::string& text, const std::vector<std::string>& lines) {
    long n = 0;
    for (const std::string& line : lines) n += CountOf(text, line);
    return n;
}

// The driver plays `level` with `partner` ("human": two players; "cpu": one player and the partner), on the
// middle difficulty of a fresh save or on the one `difficulty` names.
// The zot_playthrough of an optimized build without the sanitizers, when ZOT_OPTIMIZED_PLAYTHROUGH names
// one (scripts/test builds the release configuration's and names it): the long runs play there several
// times faster. Without it, or when the file is not there, every run plays in this build's.
inline std::string OptimizedPlaythrough() {
    const char* path = std::getenv("ZOT_OPTIMIZED_PLAYTHROUGH");
    std::error_code none;
    if (path && *path && std::filesystem::is_regular_file(path, none)) return path;
    return apptest::PlaythroughExecutable();
}

// The first seed for two players plays in this build, under the sanitizers, and draws every fourth frame,
// so that each level is played whole there in one of its runs and a fault of drawing still shows; the other
// runs take no screenshot, so they draw nothing, and play in the optimized build where there is one.
// `extra` goes to zot_playthrough as it is ("--god-mode").
inline LevelRun PlayTheLevel(const StoryLevel& level, const std::string& partner, int seed, int difficulty = -1,
                             const std::string& extra = "") {
    const bool drawn = seed == 1 && partner == "human" && extra.empty();
    if (drawn) setenv("ZOT_PLAYTHROUGH_DRAW_EVERY", "4", 1);  // the child takes it from the test's own
    const LevelRun r =
        RunLevel(level.scene, drawn ? std::string(apptest::PlaythroughExecutable()) : OptimizedPlaythrough(),
                 "--partner " + partner + " --seed " + std::to_string(seed) + " --frames " +
                     std::to_string(level.frameBudget) + (extra.empty() ? "" : " " + extra),
                 partner + std::to_string(seed) + (extra.empty() ? "" : "x"), difficulty, drawn);
    unsetenv("ZOT_PLAYTHROUGH_DRAW_EVERY");
    const std::string driver = DriverLines(r.output);
    EXPECT_EQ(r.code, 0) << driver;
    RecordFramesAndRetries(r.output);
    if (drawn) {
        EXPECT_GT(r.screenshotBytes, 0u) << "the drawn run wrote its last frame";
    }
    if (!r.dump.is_object() || !r.dump["characters"].is_array()) {
        ADD_FAILURE() << "no state dump\n" << driver;
        return r;
    }
    const eng::Json& j = r.dump;
    EXPECT_EQ(j.value("levelItem", ""), "TR_END") << driver;
    EXPECT_EQ(j.value("gameState", ""), "LEVELCOMPLETE") << driver;
    EXPECT_EQ(j.value("errors", -1), CountOf(r.output, level.loggedAsError)) << driver;
    // The last level finds no next one, which is no error; any other names the next level to unlock.
    EXPECT_EQ(Reached(j, "last level"), level.last);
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
        // The village's captain is not beaten down: his fight is won when he has walked to his spot to
        // leave, so he may end the level standing there with health left.
        if (name == "Captain" && FightWon(j, "MINIBOSS00_CAPTAIN")) continue;
        EXPECT_TRUE(c["health"].is_null() || c.value("health", 1.0) <= 0.0 || !c.value("active", true) ||
                    c.value("state", "").find("DEAD") != std::string::npos ||
                    playthrough::OutOfTheFight(c.value("state", "")))
            << name << " still fighting: " << c.dump();
    }
    EXPECT_EQ(heroes, 2);
    std::printf("[ %s ] partner %s, seed %d%s%s: %s", level.scene.c_str(), partner.c_str(), seed,
                extra.empty() ? "" : ", ", extra.c_str(), driver.c_str());
    return r;
}

// A run beside the partner: the computer drove the second hero, and no player did.
inline void ExpectTheComputerPartner(const eng::Json& dump) {
    EXPECT_TRUE(DrivenBy(dump, "Orvanel", "CPU:Player/Main")) << "the second hero was computer-driven";
    EXPECT_FALSE(DrivenBy(dump, "Orvanel", "PLAYER:")) << "no human drove the second hero";
}

inline LevelRun PlayWithTheComputerPartner(const StoryLevel& level, int seed) {
    LevelRun r = PlayTheLevel(level, "cpu", seed);
    ExpectTheComputerPartner(r.dump);
    return r;
}

// A level of its own, played by the driver with `partner` on `seed` within `budget` frames: it ends from play
// by loading the scene after it (the menu, through the loading screen) with no level-complete screen. Checks
// what every such level shows (a clean exit, the level left, no error logged, the menu next) and returns the
// run for the level's own lines. The first seed for two players plays in this build and draws, as above;
// `extra` goes to zot_playthrough as it is ("--god-mode").
inline LevelRun PlayOwnLevel(const std::string& scene, long budget, const std::string& partner, int seed,
                             const std::string& extra = "") {
    const bool drawn = seed == 1 && partner == "human" && extra.empty();
    if (drawn) setenv("ZOT_PLAYTHROUGH_DRAW_EVERY", "4", 1);
    LevelRun r = RunLevel(scene, drawn ? std::string(apptest::PlaythroughExecutable()) : OptimizedPlaythrough(),
                          "--partner " + partner + " --seed " + std::to_string(seed) + " --frames " +
                              std::to_string(budget) + (extra.empty() ? "" : " " + extra),
                          partner + std::to_string(seed) + (extra.empty() ? "" : "x"), -1, drawn);
    unsetenv("ZOT_PLAYTHROUGH_DRAW_EVERY");
    const std::string driver = DriverLines(r.output);
    EXPECT_EQ(r.code, 0) << driver;
    EXPECT_NE(r.output.find("zot_playthrough: the level was complete"), std::string::npos) << driver;
    if (drawn) {
        EXPECT_GT(r.screenshotBytes, 0u);
    }
    if (!r.dump.is_object()) {
        ADD_FAILURE() << "no state dump\n" << driver;
        return r;
    }
    EXPECT_EQ(r.dump.value("errors", -1), 0) << driver;
    // In no story chain: the end goes back to the menu, through the loading screen.
    const std::string after = r.dump.value("scene", "");
    EXPECT_TRUE(after == "LOADING" || after == "MENU") << after;
    std::printf("[ %s ] partner %s, seed %d: %s", scene.c_str(), partner.c_str(), seed, driver.c_str());
    return r;
}

}  // namespace apptest
