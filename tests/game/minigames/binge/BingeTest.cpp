// The eating contest in its scene with four computer seats: the stick's direction table, the course
// rules (four distinct opening directions, arrow spacing, eight course icons), a seat's grab and bite
// scoring with the repeat lock, and the contest ending after its eighth course.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/minigames/binge/MGBinge.h"
#include "game/minigames/binge/MGBinge_Food.h"
#include "game/minigames/binge/MGBinge_Player.h"
#include "support/DirectLevelRun.h"
#include "support/HeldKey.h"

namespace {

using BT = zot::MGBinge_Food::ButtonType;

TEST(BingeStick, DirectionTable) {
    struct Case {
        float x, y;
        int dir;
        bool atRest;
    };
    const Case cases[] = {{0.0f, 0.0f, -1, true},
                          {0.7f, 0.7f, -1, true},
                          {0.4f, 0.0f, -1, false},
                          {0.9f, 0.2f, static_cast<int>(BT::RIGHT), false},
                          {-0.9f, 0.2f, static_cast<int>(BT::LEFT), false},
                          {0.1f, 0.8f, static_cast<int>(BT::UP), false},
                          {0.1f, -0.8f, static_cast<int>(BT::DOWN), false}};
    for (const Case& c : cases) {
        bool atRest = false;
        EXPECT_EQ(zot::MGBinge::DirectionOf(c.x, c.y, atRest), c.dir) << c.x << "," << c.y;
        EXPECT_EQ(atRest, c.atRest) << c.x << "," << c.y;
    }
}

class BingeContest : public test::DirectLevelRun {
protected:
    BingeContest() : DirectLevelRun("zot-binge") {}
    void SetUp() override {
        DirectLevelRun::SetUp();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MG_BINGE"));
        test::HoldKey(true, SDL_SCANCODE_X);  // answers the tutorial card
        Step(200);
        test::HoldKey(false, SDL_SCANCODE_X);
        contest = zot::MGBinge::instance.Get();
        ASSERT_NE(contest, nullptr);
    }
    zot::MGBinge* contest = nullptr;
};

TEST_F(BingeContest, ACourseServesFourDishesWithDistinctOpeningsAndTheSeatsEatToTheEnd) {
    ASSERT_EQ(contest->chosenFoods.size(), 4u);
    std::set<int> firsts;
    for (auto& f : contest->chosenFoods) {
        ASSERT_FALSE(f->ButtonTypes.empty());
        firsts.insert(static_cast<int>(f->ButtonTypes.front()));
        EXPECT_EQ(static_cast<int>(f->ButtonTypes.size()), f->difficulty);
        // Arrows step by 0.666 around the middle, half a step left for even lengths.
        const int n = f->difficulty;
        const float x0 = f->multiArrowsList.front()->transform()->position().x;
        const float xl = f->multiArrowsList.back()->transform()->position().x;
        const float centre = f->buttonSpriteRenderer->transform()->position().x;
        EXPECT_NEAR(x0 - centre, -0.666f * static_cast<float>(n / 2), 1e-3f) << n;
        EXPECT_NEAR(xl - centre, 0.666f * static_cast<float>(n - 1 - n / 2), 1e-3f) << n;
    }
    EXPECT_EQ(firsts.size(), 4u);
    // Eight icons at first; one pops 0.666 s after the first course arrives.
    EXPECT_EQ(contest->remaningDishCoursesIconList.size(), 7u);

    // The computer seats eat all eight courses; the contest ends with no ninth.
    for (int i = 0; i < 400 && !contest->isEnded; ++i) Step(60, 0.05f);
    EXPECT_TRUE(contest->isEnded);
    EXPECT_EQ(contest->maxDishCourses, 0);
    EXPECT_TRUE(contest->remaningDishCoursesIconList.empty());
    int total = 0;
    for (auto& p : contest->playerList) total += p->score;
    // Every dish grabbed (32, lengths 2..5 in every course) and eaten without a wrong bite: 2 x 14 x 8.
    EXPECT_EQ(total, 2 * 14 * 8);
}

TEST_F(BingeContest, AGrabScoresTheLengthBitesScoreOneAndTheLockHoldsARepeat) {
    zot::MGBinge_Player* seat = contest->playerList[0].Get();
    seat->isCPU = false;
    // The test drives the first seat itself between frames.
    zot::MGBinge_Food* dish = nullptr;
    for (auto& f : contest->chosenFoods)
        if (f->difficulty == 2) dish = f.Get();
    ASSERT_NE(dish, nullptr);
    seat->state = zot::MGBinge_Player::PlayerState::IDLE;
    seat->selectedFood = nullptr;
    seat->lastButtonPressedTime = 0;
    seat->score = 0;
    seat->SelectFood(dish);
    ASSERT_EQ(seat->state, zot::MGBinge_Player::PlayerState::SELECTING);
    const BT second = dish->ButtonTypes[1];
    if (second == dish->ButtonTypes[0]) {
        EXPECT_TRUE(seat->Select_InputPressed(second));  // refused by the lock, not failed
        EXPECT_EQ(seat->state, zot::MGBinge_Player::PlayerState::SELECTING);
        seat->lastButtonPressedTime = 0;
    }
    EXPECT_TRUE(seat->Select_InputPressed(second));
    EXPECT_EQ(seat->state, zot::MGBinge_Player::PlayerState::EATING);
    EXPECT_EQ(seat->score, 2);
    EXPECT_FALSE(dish->gameObject()->activeSelf());
    zot::MGBinge_Food* plate = seat->foodToEat.Get();
    ASSERT_EQ(plate->ButtonTypes.size(), 2u);
    // A wrong bite costs one; the score never drops below zero.
    seat->score = 0;
    const BT right = plate->ButtonTypes[0];
    const BT wrong = static_cast<BT>((static_cast<int>(right) + 1) % 4);
    seat->lastButtonPressedTime = 0;
    EXPECT_FALSE(seat->Eat_InputPressed(wrong));
    EXPECT_EQ(seat->score, 0);
    seat->lastButtonPressedTime = 0;
    EXPECT_TRUE(seat->Eat_InputPressed(right));
    seat->lastButtonPressedTime = 0;
    EXPECT_TRUE(seat->Eat_InputPressed(plate->ButtonTypes[1]));
    EXPECT_EQ(seat->score, 2);
    EXPECT_EQ(seat->state, zot::MGBinge_Player::PlayerState::IDLE);
    EXPECT_EQ(plate->foodText->text(), "Empty plate") << "an eaten dish leaves the plate saying so";
}

}  // namespace
