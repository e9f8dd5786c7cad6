// The party from the main menu, in the executable: one player on the keyboard picks the chain, joins,
// takes a hero, and three computer players fill the other seats; the eating contest (which the computer seats eat through), the wall ball (where the person's run key,
// tapped through the chain, serves, grabs and throws beside three computer players), the obstacle race
// (which ends once the still first player falls behind), the banana boat (the first seat's boat with a
// computer partner against a computer crew), the three-card shuffle (where the still player's votes come
// from the time-out), the rhythm maze (which ends after its song, the keyboard player never stepping), the
// airboats (the first seat's boat idle at its corner among three computer boats throwing boxes) and the cards
// (where the person's card is laid for it when its time runs out), in the chain's drawn order, each with its
// tutorial card and its results, lead to the final results, which show the four seats' places, and from
// there to the main menu. Each seed draws its own order, contest, match, course, voyage and shuffle. Read
// from the state dump: the scenes loaded (the party scene, the chain, the final results, the menu), the
// party manager's loads, the seats' places shown and the votes.
#include <gtest/gtest.h>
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

// The scenes the party manager loaded, in order, as the dump's milestones keep them.
std::vector<std::string> PartyLoads(const eng::Json& dump) {
    std::vector<std::string> scenes;
    const std::string mark = "party loads ";
    for (const eng::Json& m : apptest::Trail(dump, "milestones")) {
        const std::string what = m.value("what", "");
        if (what.rfind(mark, 0) == 0) scenes.push_back(what.substr(mark.size()));
    }
    return scenes;
}

class PartyRun : public ::testing::TestWithParam<int> {};

TEST_P(PartyRun, OnePlayerAndThreeComputersPlayTheChainAndComeBackToTheMenu) {
    {
        const int seed = GetParam();
        const fs::path dir =
            fs::temp_directory_path() / ("zot-party-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string script = apptest::InputScript("party_sequence.txt");
        const fs::path dump = dir / "party.json";
        std::string out;
        const int code =
            apptest::RunGame("--headless --scene MENU --input \"" + script + "\" --fixed-dt 0.02 --seed " +
                                 std::to_string(seed) + " --frames 51800 --dump-state \"" + dump.string() + "\"",
                             dir / "data", out);
        ASSERT_EQ(code, 0) << out;
        std::ifstream in(dump);
        std::stringstream text;
        text << in.rdbuf();
        const eng::Json j = eng::Json::parse(text.str(), nullptr, false);
        ASSERT_TRUE(j.is_object()) << out;
        // One seat joined on the keyboard; the minigames bound the other three to the computer.
        EXPECT_TRUE(apptest::Reached(j, "default keys joined seat 0")) << out;
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_FALSE(apptest::Reached(j, "alternative keys joined seat " + std::to_string(seat))) << out;
        std::vector<std::string> loads = PartyLoads(j);
        ASSERT_FALSE(loads.empty()) << out;
        EXPECT_EQ(loads.back(), "MG_PARTYGAME_RESULTS") << out;
        std::sort(loads.begin(), loads.end());
        EXPECT_EQ(loads,
                  (std::vector<std::string>{"MG_3CARDS", "MG_AIRBOATS", "MG_BANANABOAT", "MG_BINGE", "MG_CHORUS",
                                            "MG_GAMBLING", "MG_PARTYGAME_RESULTS", "MG_TRAINING", "MG_WALLBALL"}))
            << out;
        // In the shuffle every seat votes once a round: the still player's three votes come from the time-out.
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(apptest::MilestoneFrames(j, "card vote of seat " + std::to_string(seat)).size(), 3u) << seat;
        // The scenes the run loaded: the party scene from the main menu, the chain, the final results and
        // the main menu again.
        const std::vector<std::string> scenes = apptest::ScenesLoaded(j);
        std::string trail;
        for (const eng::Json& s : apptest::Trail(j, "scenes"))
            trail += " " + s.value("name", "") + "@" + std::to_string(s.value("frame", -1L));
        std::printf("[ party ] seed %d, the scenes loaded at their frames:%s\n", seed, trail.c_str());
        ASSERT_GE(scenes.size(), 4u) << out;
        EXPECT_EQ(scenes[0], "MENU");
        EXPECT_EQ(scenes[1], "MG_PARTYGAME") << "the main menu's party opens the party scene";
        const auto results = std::find(scenes.begin(), scenes.end(), "MG_PARTYGAME_RESULTS");
        ASSERT_NE(results, scenes.end()) << out;
        EXPECT_EQ(std::vector<std::string>(scenes.begin() + 2, results + 1), PartyLoads(j))
            << "the party scene loaded nothing but the chain";
        EXPECT_EQ(scenes.back(), "MENU");
        // The final results showed the four seats' places, 1st to 4th, the most points first, before the
        // hints to go on came in.
        std::vector<std::pair<int, int>> shown;  // each place and its points
        for (int seat = 0; seat < 4; ++seat) {
            const std::string mark = "party seat " + std::to_string(seat) + " shown place ";
            for (const eng::Json& m : apptest::Trail(j, "milestones")) {
                const std::string what = m.value("what", "");
                if (what.rfind(mark, 0) != 0) continue;
                int place = 0, points = -1;
                char holder[16] = "";
                std::sscanf(what.c_str() + mark.size(), "%d with %d (%15[A-Z])", &place, &points, holder);
                shown.emplace_back(place, points);
                // The keyboard player in the first seat, the computer in the three others.
                EXPECT_STREQ(holder, seat == 0 ? "HUMAN" : "CPU") << what;
            }
        }
        ASSERT_EQ(shown.size(), 4u) << out;
        std::sort(shown.begin(), shown.end());
        for (int place = 1; place <= 4; ++place) EXPECT_EQ(shown[place - 1].first, place);
        for (int place = 1; place < 4; ++place) EXPECT_GE(shown[place - 1].second, shown[place].second);
        EXPECT_TRUE(apptest::Reached(j, "party final results shown")) << out;
        EXPECT_EQ(j.value("scene", ""), "MENU") << out;
        EXPECT_EQ(j.value("errors", -1), 0) << out;
        fs::remove_all(dir);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PartyRun, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "seed" + std::to_string(i.param); });

}  // namespace
