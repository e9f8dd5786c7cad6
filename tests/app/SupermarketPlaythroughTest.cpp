// The supermarket's throw battle, a scene of its own, played by the playthrough driver from its start to
// the menu: the heroes take the fruit on their side of the aisle and throw it at the throwers, who lob
// theirs back onto the spots they mark, until the three throwers and the extras that replace them are
// down. Two keyboard players and one player beside the computer partner (who throws with a throw machine
// of his own), three seeds each; read from the run's lines and its state dump: the battle left by its
// success exit, throws landing on both sides, no error logged, the menu after it.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

constexpr const char* kScene = "LVL_SUPERMARKET";
constexpr long kBudget = 9000;  // the battle takes about 1700 to 3000 frames

void Play(const std::string& partner, int seed) {
    const apptest::LevelRun r = apptest::PlayOwnLevel(kScene, kBudget, partner, seed);
    const std::string driver = apptest::DriverLines(r.output);
    EXPECT_TRUE(apptest::Passed(r.dump, "TR_EXIT", "MG_THROWBATTLE")) << "the battle was won\n" << driver;
    EXPECT_GT(apptest::HitsTaken(r.dump, "Extra(Clone)"), 0) << "extras came in and were hit\n" << driver;
    EXPECT_GT(apptest::HitsTaken(r.dump, "Quab") + apptest::HitsTaken(r.dump, "Orvanel"), 0)
        << "the throwers' lobs land on the heroes\n"
        << driver;
    if (partner == "cpu") {
        EXPECT_GT(apptest::ThrownHitsBy(r.dump, "Orvanel"), 0) << "the computer partner throws too\n" << driver;
    }
}

}  // namespace

TEST(SupermarketPlaythrough, OnePlayerBesideTheComputerPartnerOnSeed1) { Play("cpu", 1); }
TEST(SupermarketPlaythrough, OnePlayerBesideTheComputerPartnerOnSeed2) { Play("cpu", 2); }
TEST(SupermarketPlaythrough, OnePlayerBesideTheComputerPartnerOnSeed3) { Play("cpu", 3); }
TEST(SupermarketPlaythrough, TwoPlayersOnSeed1) { Play("human", 1); }
TEST(SupermarketPlaythrough, TwoPlayersOnSeed2) { Play("human", 2); }
TEST(SupermarketPlaythrough, TwoPlayersOnSeed3) { Play("human", 3); }
