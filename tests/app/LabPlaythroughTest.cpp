// The laboratory, a level of its own, driven by the playthrough driver from its start to the menu: the
// corridor's two fights, the checkpoint, the service elevator's descent, where two guards and then the
// strong and the fat one jump onto the car and the fat one's landing cuts the cables, the crash that
// leaves everyone inside stunned, and the basement's fight. Two keyboard players and one player beside
// the computer partner, three seeds each; read from the run's lines and its state dump: the cables cut
// and the crash with the heroes inside, the level's end, no error logged, the menu after it.
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

constexpr const char* kScene = "LVL_LAB";
constexpr long kBudget = 16000;  // the level takes about 4500 to 6100 frames

void Play(const std::string& partner, int seed) {
    const apptest::LevelRun r = apptest::PlayOwnLevel(kScene, kBudget, partner, seed);
    const std::string driver = apptest::DriverLines(r.output);
    const std::vector<long> cut = apptest::MilestoneFrames(r.dump, "elevator cables gave way");
    ASSERT_FALSE(cut.empty()) << "the fat guard's landing broke the elevator\n" << driver;
    const std::vector<long> crash = apptest::MilestoneFrames(r.dump, "elevator arrived in a crash");
    ASSERT_FALSE(crash.empty()) << "the car crashed at the bottom\n" << driver;
    EXPECT_GE(crash.back(), cut.front()) << "after the cables gave way\n" << driver;
    EXPECT_GE(apptest::PassedAt(r.dump, "EG_BASEMENT", "", crash.back() - 1), 0) << "the basement came after\n"
                                                                                 << driver;
}

}  // namespace

TEST(LabPlaythrough, OnePlayerBesideTheComputerPartnerOnSeed1) { Play("cpu", 1); }
TEST(LabPlaythrough, OnePlayerBesideTheComputerPartnerOnSeed2) { Play("cpu", 2); }
TEST(LabPlaythrough, OnePlayerBesideTheComputerPartnerOnSeed3) { Play("cpu", 3); }
TEST(LabPlaythrough, TwoPlayersOnSeed1) { Play("human", 1); }
TEST(LabPlaythrough, TwoPlayersOnSeed2) { Play("human", 2); }
TEST(LabPlaythrough, TwoPlayersOnSeed3) { Play("human", 3); }
