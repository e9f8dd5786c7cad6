// The three-card shuffle's rules as tables: the points of a round's votes in casting order, the computer
// players' delays and choices by difficulty, the stick's slots and the shuffle's speed by mode,
// difficulty and round.
#include <gtest/gtest.h>

#include <vector>

#include "game/minigames/shuffle/MG3Cards.h"

namespace {

using zot::MG3Cards;
using D = zot::Minigame::MGDIFFICULTY;

TEST(ShuffleRules, RightVotesScoreFourThreeTwoOneInCastingOrder) {
    struct Case {
        std::vector<bool> right;  // the round's votes, in the order they were cast
        std::vector<int> points;
    };
    const Case cases[] = {
        {{true, true, true, true}, {4, 3, 2, 1}},
        {{false, true, false, true}, {0, 4, 0, 3}},  // a wrong vote does not advance the count
        {{false, false, false, false}, {0, 0, 0, 0}},
        {{false, false, false, true}, {0, 0, 0, 4}},
        {{true, false, true, true}, {4, 0, 3, 2}},
    };
    for (const Case& c : cases) {
        int given = 0;
        std::vector<int> points;
        for (const bool r : c.right) points.push_back(MG3Cards::PointsFor(r, given));
        EXPECT_EQ(points, c.points) << ::testing::PrintToString(c.right);
    }
}

TEST(ShuffleRules, ComputerPlayersWaitAndGuessByDifficulty) {
    struct Case {
        D difficulty;
        int threshold;
        float delayMin, delayMax;  // with the five seconds of the time bar
    };
    const Case cases[] = {
        {D::EASY, 33, 2.666f, 4.334f}, {D::MEDIUM, 66, 1.666f, 3.334f}, {D::HARD, 99, 0.666f, 2.334f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        EXPECT_EQ(MG3Cards::CPUThreshold(c.difficulty), c.threshold);
        EXPECT_NEAR(MG3Cards::CPUDelayMin(c.difficulty), c.delayMin, 1e-4f);
        EXPECT_NEAR(MG3Cards::CPUDelayMax(c.difficulty, 5.0f), c.delayMax, 1e-4f);
        // Every computer vote falls inside the time limit.
        EXPECT_LT(MG3Cards::CPUDelayMax(c.difficulty, 5.0f), 5.0f);
        // A roll below the threshold names the slot of the player's own card, from it on the random slot.
        const float t = static_cast<float>(c.threshold);
        EXPECT_EQ(MG3Cards::CPUChoice(c.difficulty, 0.0f, 2, 1), 2);
        EXPECT_EQ(MG3Cards::CPUChoice(c.difficulty, t - 0.01f, 2, 1), 2);
        EXPECT_EQ(MG3Cards::CPUChoice(c.difficulty, t, 2, 1), 1);
        EXPECT_EQ(MG3Cards::CPUChoice(c.difficulty, 99.99f, 2, 1), 1);
        // The random slot may be the right one all the same.
        EXPECT_EQ(MG3Cards::CPUChoice(c.difficulty, 99.99f, 3, 3), 3);
    }
}

TEST(ShuffleRules, TheStickVotesLeftUpDownRightAndADiagonalNothing) {
    struct Case {
        float x, y;
        int slot;
    };
    const Case cases[] = {{-1.0f, 0.0f, 0},   {0.0f, 1.0f, 1},  {0.0f, -1.0f, 2},
                          {1.0f, 0.0f, 3},    {0.7f, 0.7f, -1},                    // exactly 45 degrees
                          {-0.7f, -0.7f, -1}, {0.5f, 0.0f, -1},                    // not past the half
                          {0.0f, -0.5f, -1},  {0.0f, 0.0f, -1}, {0.9f, -0.6f, 3},  // the longer axis decides
                          {-0.55f, 0.8f, 1}};
    for (const Case& c : cases) EXPECT_EQ(MG3Cards::SlotForStick(c.x, c.y), c.slot) << c.x << "," << c.y;
}

TEST(ShuffleRules, SpeedByPartyDifficultyAndRound) {
    struct Case {
        bool party;
        int difficulty, roundsToPlay;
        float speed;
    };
    const Case cases[] = {
        {true, 2, 3, 1.0f},     {true, 0, 1, 1.0f},  // the party's fixed factor in every round
        {false, 0, 3, 0.666f},  {false, 0, 2, 0.7666f}, {false, 0, 1, 0.8666f},
        {false, 1, 3, 0.7666f}, {false, 1, 2, 0.9666f}, {false, 1, 1, 1.1666f},
        {false, 2, 3, 0.9666f}, {false, 2, 2, 1.0666f}, {false, 2, 1, 1.1666f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MG3Cards::SpeedFor(c.party, 1.0f, c.difficulty, c.roundsToPlay), c.speed, 1e-4f)
            << c.party << " " << c.difficulty << " " << c.roundsToPlay;
    EXPECT_NEAR(MG3Cards::SpeedFor(true, 1.25f, 0, 3), 1.25f, 1e-6f);
}

}  // namespace
