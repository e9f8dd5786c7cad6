// The tenth and last story level, Cuba, played through by the playthrough driver: the harbour, the old
// street where the henchmen at its top slap barrels down at the heroes, the market with the banana the fruit
// seller hands the heavy hero, the avenue's traffic, the balconies with their awning bars and high ledge,
// and past the checkpoint the ballroom's clone fight through its four phases (the siege, the black widow,
// the heroes' clones, Druvex), to the level-complete screen; then on, as the end of the story, through the
// ending and the credits back to the menu. Two keyboard players and one player beside the computer partner,
// six seeds each, on the middle difficulty of a fresh save; the level's outcome is read from the state dump (the
// level's end reached, no error logged in the whole run but the barrels' own achievement line, both heroes
// on their feet, no enemy standing), the fight's phases and the scenes after it from the driver's lines.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

// Getting through the barrels untouched writes the achievement's line to the error log on purpose.
// The widow, carried off by her balloons, stays up above the ballroom to the end, out of the fight.
const apptest::StoryLevel kCuba{"LVL10_CUBA", 60000, true, {" BARRELS ACHIEVEMENT "}};

void Play(const std::string& partner, int seed) {
    const apptest::LevelRun r = partner == "cpu" ? apptest::PlayWithTheComputerPartner(kCuba, seed)
                                                 : apptest::PlayTheLevel(kCuba, partner, seed);
    if (r.dump.is_object()) EXPECT_EQ(r.dump["settings"]["options"].value("difficultyLevel", ""), "MEDIUM");
    for (int phase = 0; phase < 4; ++phase)
        EXPECT_TRUE(apptest::PhaseSeen(r.dump, "BOSS06_CLONES", phase))
            << "the clone fight's phase " << phase << " was played";
    // In this order, each once the one before it is over.
    std::size_t at = 0;
    for (const char* scene : {"ENDING", "CREDITS_ZOT2", "MENU"}) {
        at = r.output.find(std::string("zot_playthrough: ") + scene + " came at frame", at);
        EXPECT_NE(at, std::string::npos) << scene << " came after the level";
    }
}

// Meanwhile the streets are played on every run: the ballroom's fight must begin within a budget the
// streets fit in (the run is stopped there, wherever the fight stands), with no error logged on the way but
// the barrels' own line. They play in the optimized driver where there is one: the level's whole run for two
// players on the first seed plays the streets under the sanitizers.
void PlayTheStreets(const std::string& partner, int seed) {
    const apptest::LevelRun r =
        apptest::RunLevel(kCuba.scene, apptest::OptimizedPlaythrough(),
                          "--partner " + partner + " --seed " + std::to_string(seed) + " --frames 32000",
                          "streets-" + partner + std::to_string(seed));
    const std::string driver = apptest::DriverLines(r.output);
    ASSERT_TRUE(r.dump.is_object()) << driver;
    EXPECT_TRUE(apptest::PhaseSeen(r.dump, "BOSS06_CLONES", 0)) << "the streets were played to the ballroom's fight\n"
                                                                << driver;
    EXPECT_EQ(r.dump.value("errors", -1), apptest::CountOf(r.output, kCuba.loggedAsError)) << driver;
}

}  // namespace

TEST(CubaPlaythrough, TheStreetsToTheBallroomForTwoPlayersOnSeed1) { PlayTheStreets("human", 1); }
TEST(CubaPlaythrough, TheStreetsToTheBallroomForTwoPlayersOnSeed2) { PlayTheStreets("human", 2); }
TEST(CubaPlaythrough, TheStreetsToTheBallroomForTwoPlayersOnSeed3) { PlayTheStreets("human", 3); }
TEST(CubaPlaythrough, TheStreetsToTheBallroomBesideThePartnerOnSeed1) { PlayTheStreets("cpu", 1); }
TEST(CubaPlaythrough, TheStreetsToTheBallroomBesideThePartnerOnSeed2) { PlayTheStreets("cpu", 2); }
TEST(CubaPlaythrough, TheStreetsToTheBallroomBesideThePartnerOnSeed3) { PlayTheStreets("cpu", 3); }

// One entry each, so that the long runs spread over the test processes.
TEST(CubaPlaythrough, OnePlayerAndThePartnerOnSeed1) { Play("cpu", 1); }
TEST(CubaPlaythrough, OnePlayerAndThePartnerOnSeed2) { Play("cpu", 2); }
TEST(CubaPlaythrough, OnePlayerAndThePartnerOnSeed3) { Play("cpu", 3); }
TEST(CubaPlaythrough, OnePlayerAndThePartnerOnSeed4) { Play("cpu", 4); }
TEST(CubaPlaythrough, OnePlayerAndThePartnerOnSeed5) { Play("cpu", 5); }
TEST(CubaPlaythrough, OnePlayerAndThePartnerOnSeed6) { Play("cpu", 6); }
TEST(CubaPlaythrough, TwoPlayersOnSeed1) { Play("human", 1); }
TEST(CubaPlaythrough, TwoPlayersOnSeed2) { Play("human", 2); }
TEST(CubaPlaythrough, TwoPlayersOnSeed3) { Play("human", 3); }
TEST(CubaPlaythrough, TwoPlayersOnSeed4) { Play("human", 4); }
TEST(CubaPlaythrough, TwoPlayersOnSeed5) { Play("human", 5); }
TEST(CubaPlaythrough, TwoPlayersOnSeed6) { Play("human", 6); }
