// The story played as a new game by the playthrough driver (what scripts/story plays): a fresh save, the
// splash, the menu's new game and the loading card into the first level of the game configuration, then
// from each level-complete screen through the points screen and the world map into the level the finished
// one unlocked, to the last level, the ending, the credits and the menu. One player beside the computer
// partner on the middle difficulty, with the retries a player takes over a whole story. Read from the state
// dump's trails: the scenes loaded in a player's order, every level of the chain in turn and each one's
// last logic item passed before the next scene came, and no error logged but the levels' own. It plays in
// the optimized driver where scripts/test names one (the hundred thousand frames and more take a minute or
// two there), and otherwise in this build's, undrawn, in several minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "RunTrail.h"
#include "StoryLevelRun.h"

namespace {

// The value of the attribute `name` in the tag that starts at `from`, empty when the tag has none.
std::string Attribute(const std::string& xml, std::size_t from, const std::string& name) {
    const std::size_t end = xml.find('>', from);
    const std::size_t at = xml.find(" " + name + "=\"", from);
    if (at == std::string::npos || at > end) return {};
    const std::size_t value = at + name.size() + 3;
    return xml.substr(value, xml.find('"', value) - value);
}

// The chain of levels the game configuration sets, from its first level on.
std::vector<std::string> ConfiguredChain() {
    std::ifstream in(std::filesystem::path(apptest::ContentDir()) / "resources/Settings/GAMECONFIG_MOBILE.xml");
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    std::vector<std::pair<std::string, std::string>> links;  // a level and the one it unlocks
    for (std::size_t at = xml.find("<Level "); at != std::string::npos; at = xml.find("<Level ", at + 1))
        links.emplace_back(Attribute(xml, at, "ID"), Attribute(xml, at, "nextLevelID"));
    std::vector<std::string> chain;
    if (links.empty()) return chain;
    for (std::string at = links.front().first; !at.empty() && chain.size() <= links.size();) {
        chain.push_back(at);
        std::string next;
        for (const auto& [id, following] : links)
            if (id == at) next = following;
        at = next;
    }
    return chain;
}

TEST(StoryRun, ANewGameBesideThePartnerPlaysEveryLevelInOrderToTheMenu) {
    const std::string program = apptest::OptimizedPlaythrough();
    const std::vector<std::string> chain = ConfiguredChain();
    ASSERT_GE(chain.size(), 2u);
    // The child takes these from the test's own environment.
    setenv("ZOT_PLAYTHROUGH_STORY", "1", 1);
    setenv("ZOT_PLAYTHROUGH_RETRIES", "5", 1);
    const apptest::LevelRun r = apptest::RunLevel("SPLASH", program, "--partner cpu --seed 1 --frames 400000", "story");
    unsetenv("ZOT_PLAYTHROUGH_STORY");
    unsetenv("ZOT_PLAYTHROUGH_RETRIES");
    const std::string driver = apptest::DriverLines(r.output);
    ASSERT_EQ(r.code, 0) << driver;
    ASSERT_TRUE(r.dump.is_object()) << driver;
    // What the game loaded, from the dump's trail of scenes: a level loaded again for a retry from its
    // checkpoint counts once.
    const eng::Json& scenes = apptest::Trail(r.dump, "scenes");
    const auto inChain = [&](const std::string& s) { return std::find(chain.begin(), chain.end(), s) != chain.end(); };
    std::vector<std::string> played;
    for (const eng::Json& s : scenes) {
        const std::string name = s.value("name", "");
        if (inChain(name) && (played.empty() || played.back() != name)) played.push_back(name);
    }
    EXPECT_EQ(played, chain) << driver;
    // Each level played to its end: its last logic item passed while it was the scene up.
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const std::string name = scenes[i].value("name", "");
        if (!inChain(name) || (i + 1 < scenes.size() && scenes[i + 1].value("name", "") == name)) continue;
        const long from = scenes[i].value("frame", -1L);
        const long to = i + 1 < scenes.size() ? scenes[i + 1].value("frame", -1L) : std::numeric_limits<long>::max();
        const long end = apptest::PassedAt(r.dump, "TR_END", "", from);
        EXPECT_TRUE(end >= 0 && end < to) << name << " was left before its end\n" << driver;
    }
    // The front end came first, in a player's order, and the ending, the credits and the menu after the last
    // level.
    const std::vector<std::string> loaded = apptest::ScenesLoaded(r.dump);
    const auto inOrder = [&](const std::vector<std::string>& wanted) {
        auto at = loaded.begin();
        for (const std::string& w : wanted) {
            at = std::find(at, loaded.end(), w);
            if (at == loaded.end()) return false;
            ++at;
        }
        return true;
    };
    EXPECT_TRUE(inOrder({"SPLASH", "MENU", "LOADING", chain.front()})) << driver;
    EXPECT_TRUE(inOrder({chain.back(), "ENDING", "CREDITS_ZOT2", "MENU"})) << driver;
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.front(), "SPLASH");
    EXPECT_EQ(loaded.back(), "MENU");
    EXPECT_EQ(r.dump.value("scene", ""), "MENU");
    // The levels write a few lines to the error log on purpose (achievements, the base's alarm); nothing
    // else may be logged as an error in the whole story.
    long meant = 0;
    for (const char* own :
         {" MINIGAME ACHIEVEMENT ", " STRIKE ACHIEVEMENT ", " ACHIEVEMENT EASTER EGG ", " SACKS ACHIEVEMENT ",
          " ALARM SECTION ", " PRISONER ACHIEVEMENT ", " BARRELS ACHIEVEMENT "})
        meant += apptest::CountOf(r.output, own);
    EXPECT_EQ(r.dump.value("errors", -1), meant) << driver;
    std::printf("[ story ] %s", driver.c_str());
}

}  // namespace
