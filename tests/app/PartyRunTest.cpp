// The party from the main menu, in the executable: one player on the keyboard picks the chain, joins,
// takes a hero, and three computer players fill the other seats; three rounds of the placeholder minigame
// the eating contest (which the computer seats eat through) and the rhythm maze (which ends after its
// song, the keyboard player never stepping), in the chain's drawn order, each with its
// tutorial card and its results, lead to the final results and from there to the main menu. Three seeds
// draw three orders and three contests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunGame.h"
#include "engine/core/Fields.h"

namespace fs = std::filesystem;

namespace {

// The scenes the party manager loaded, in order, as the log tells them.
std::vector<std::string> PartyLoads(const std::string& out) {
    std::vector<std::string> scenes;
    std::istringstream lines(out);
    const std::string mark = "PARTY LOAD SCENE ";
    for (std::string line; std::getline(lines, line);)
        if (auto at = line.find(mark); at != std::string::npos) scenes.push_back(line.substr(at + mark.size()));
    return scenes;
}

TEST(PartyRun, OnePlayerAndThreeComputersPlayTheChainAndComeBackToTheMenu) {
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        const fs::path dir = fs::temp_directory_path() / ("zot-party-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string script = (fs::path(ZOT_TEST_CONTENT_DIR) / "input/scripts/party_sequence.txt").string();
        const fs::path dump = dir / "party.json";
        std::string out;
        const int code =
            apptest::RunGame("--headless --scene MENU --input \"" + script + "\" --fixed-dt 0.02 --seed " +
                                 std::to_string(seed) + " --frames 16300 --dump-state \"" + dump.string() + "\"",
                             dir / "data", out);
        ASSERT_EQ(code, 0) << out;
        // One seat joined on the keyboard; the minigames bound the other three to the computer.
        EXPECT_NE(out.find("DEFAULT  LAYOUT KEY PRESSED... Assign to Player 0"), std::string::npos) << out;
        EXPECT_EQ(out.find("ALTERNATIVE LAYOUT KEY PRESSED"), std::string::npos) << out;
        std::vector<std::string> loads = PartyLoads(out);
        ASSERT_FALSE(loads.empty()) << out;
        EXPECT_EQ(loads.back(), "MG_PARTYGAME_RESULTS") << out;
        std::sort(loads.begin(), loads.end());
        EXPECT_EQ(loads, (std::vector<std::string>{"MG_BINGE", "MG_CHORUS", "MG_FOOTBALL", "MG_FOOTBALL",
                                                   "MG_FOOTBALL", "MG_PARTYGAME_RESULTS"}))
            << out;
        std::ifstream in(dump);
        std::stringstream text;
        text << in.rdbuf();
        const eng::Json j = eng::Json::parse(text.str(), nullptr, false);
        EXPECT_EQ(j.value("scene", ""), "MENU") << out;
        EXPECT_EQ(j.value("errors", -1), 0) << out;
        fs::remove_all(dir);
    }
}

}  // namespace
