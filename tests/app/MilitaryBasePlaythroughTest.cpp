// The ninth story level, the military base, played through by the playthrough driver: the heroes start
// tied together and cross the stealth section as one (two players walk straight on and are seen by the
// laser camera: the alarm rings, the zone's door sends its soldier and the tied heroes silence it at the
// alarm button; one player keeps to the front of the floor, out of the cones' reach, and no alarm
// rings), hit the alien device that unties them, fight past the belts, the electric cubes, the jail and
// the escorted scientist to the checkpoint and the last fight, to the level-complete screen; on six
// seeds for two players and for one player beside the computer partner.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

// The last level of the configuration for now: the menu follows it. Crossing the section unseen logs
// its achievement line as an error on purpose.
const apptest::StoryLevel kMilitaryBase{
    "LVL09_MILITARYBASE", 40000, false, {" ALARM SECTION ", " PRISONER ACHIEVEMENT "}};

void Play(const std::string& partner, int seed) {
    const apptest::LevelRun r = partner == "cpu" ? apptest::PlayWithTheComputerPartner(kMilitaryBase, seed)
                                                 : apptest::PlayTheLevel(kMilitaryBase, partner, seed);
    EXPECT_TRUE(apptest::Passed(r.dump, "CS_UNTIED", "TR_UNTIE")) << "the heroes were untied";
    const bool alarm = apptest::Reached(r.dump, "alarm on");
    if (partner == "cpu") {
        EXPECT_FALSE(alarm) << "the single player crossed the section unseen";
        EXPECT_TRUE(apptest::Reached(r.dump, "achievement ACHIEVEMENT_12")) << "and earned the section's achievement";
    } else {
        EXPECT_TRUE(alarm) << "two players walking straight on are seen";
        EXPECT_TRUE(apptest::Reached(r.dump, "alarm off")) << "and silence it at the button";
    }
}

}  // namespace

// One entry each, so that the twelve long runs spread over the test processes.
TEST(MilitaryBasePlaythrough, TwoPlayersOnSeed1) { Play("human", 1); }
TEST(MilitaryBasePlaythrough, TwoPlayersOnSeed2) { Play("human", 2); }
TEST(MilitaryBasePlaythrough, TwoPlayersOnSeed3) { Play("human", 3); }
TEST(MilitaryBasePlaythrough, TwoPlayersOnSeed4) { Play("human", 4); }
TEST(MilitaryBasePlaythrough, TwoPlayersOnSeed5) { Play("human", 5); }
TEST(MilitaryBasePlaythrough, TwoPlayersOnSeed6) { Play("human", 6); }
TEST(MilitaryBasePlaythrough, OnePlayerAndThePartnerOnSeed1) { Play("cpu", 1); }
TEST(MilitaryBasePlaythrough, OnePlayerAndThePartnerOnSeed2) { Play("cpu", 2); }
TEST(MilitaryBasePlaythrough, OnePlayerAndThePartnerOnSeed3) { Play("cpu", 3); }
TEST(MilitaryBasePlaythrough, OnePlayerAndThePartnerOnSeed4) { Play("cpu", 4); }
TEST(MilitaryBasePlaythrough, OnePlayerAndThePartnerOnSeed5) { Play("cpu", 5); }
TEST(MilitaryBasePlaythrough, OnePlayerAndThePartnerOnSeed6) { Play("cpu", 6); }
