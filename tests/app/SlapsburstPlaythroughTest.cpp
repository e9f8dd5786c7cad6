// The slap-burst test level, played by the playthrough driver from its start to its end: the heroes walk
// into the base game, are taken straight into the direct one, walk into the café's, are taken into the
// saloon's brawl, walk into the container yard's, the arcade's (after its mini-boss and queue have been
// and gone) and the horror house's, and every brawl is won by hammering the attack buttons while the
// power bar shows. Two keyboard players and one player beside the computer partner, three seeds each;
// read from the run's state dump: each brawl won once, the level complete, no error logged.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

// The walk takes about 3200 frames with two players, 3900 with the partner.
const apptest::StoryLevel kLevel{"LVL_SLAPSBURSTTEST", 9000};

void EachBrawlWonOnce(const apptest::LevelRun& r) {
    for (const char* game : {"MG_SLAPSBURST", "MG_SLAPSBURST_DIRECT", "MG_PELOTACAFE", "MG_SALOON", "MG_CONTAINER",
                             "MG_ARCADE", "MG_HORRORHOUSE"})
        EXPECT_EQ(apptest::MilestoneFrames(r.dump, std::string(game) + ": brawl won").size(), 1u) << game;
}

}  // namespace

TEST(SlapsburstPlaythrough, OnePlayerBesideThePartnerOnSeed1) {
    EachBrawlWonOnce(apptest::PlayWithTheComputerPartner(kLevel, 1));
}
TEST(SlapsburstPlaythrough, OnePlayerBesideThePartnerOnSeed2) {
    EachBrawlWonOnce(apptest::PlayWithTheComputerPartner(kLevel, 2));
}
TEST(SlapsburstPlaythrough, OnePlayerBesideThePartnerOnSeed3) {
    EachBrawlWonOnce(apptest::PlayWithTheComputerPartner(kLevel, 3));
}
TEST(SlapsburstPlaythrough, TwoPlayersOnSeed1) { EachBrawlWonOnce(apptest::PlayTheLevel(kLevel, "human", 1)); }
TEST(SlapsburstPlaythrough, TwoPlayersOnSeed2) { EachBrawlWonOnce(apptest::PlayTheLevel(kLevel, "human", 2)); }
TEST(SlapsburstPlaythrough, TwoPlayersOnSeed3) { EachBrawlWonOnce(apptest::PlayTheLevel(kLevel, "human", 3)); }
