// The train, a level of its own, played through by the playthrough driver: the depot's fight, the
// container yard's slap burst, the fight along the tracks and in the first wagon, the roof fight over four
// wagons with its bells (Block in time, or the beam knocks the hero down), the jump onto the boss's wagon
// and, past its checkpoint, the shoot-out with the boss's machine gun, to the level-complete screen. Two keyboard players
// and one player beside the computer partner, three seeds each; the outcome is read from the state dump
// (the level's end reached, no error logged, both heroes on their feet, no enemy standing).
#include <gtest/gtest.h>

#include <string>

#include "StoryLevelRun.h"

namespace {

const apptest::StoryLevel kTrain{"LVL_TRAIN_draft", 40000};

// Played on the easy difficulty: on the roof the gunmen's wave grows every few seconds without a cap, and
// the driver's fighting, alone or beside the partner, is overrun there on the middle one.
void Play(const std::string& partner, int seed) {
    const apptest::LevelRun r = apptest::PlayTheLevel(kTrain, partner, seed, 0);
    if (partner == "cpu") {
        EXPECT_TRUE(apptest::DrivenBy(r.dump, "Orvanel", "CPU:Player/Main")) << "the second hero was computer-driven";
    }
    EXPECT_TRUE(apptest::Reached(r.dump, "ContainerYard: brawl won")) << "the yard's slap burst was won";
    // A retry plays the roof again, and its bells with it.
    EXPECT_GE(apptest::CountOf(r.output, "zot_playthrough: train: a bell on the roof"), 8) << "every bell answered";
    EXPECT_NE(r.output.find("zot_playthrough: train: the shoot-out"), std::string::npos) << "the shoot-out was played";
}

}  // namespace

TEST(TrainPlaythrough, OnePlayerAndThePartnerOnSeed1) { Play("cpu", 1); }
TEST(TrainPlaythrough, OnePlayerAndThePartnerOnSeed2) { Play("cpu", 2); }
TEST(TrainPlaythrough, OnePlayerAndThePartnerOnSeed3) { Play("cpu", 3); }
TEST(TrainPlaythrough, TwoPlayersOnSeed1) { Play("human", 1); }
TEST(TrainPlaythrough, TwoPlayersOnSeed2) { Play("human", 2); }
TEST(TrainPlaythrough, TwoPlayersOnSeed3) { Play("human", 3); }
