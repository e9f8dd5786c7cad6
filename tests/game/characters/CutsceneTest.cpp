// The scripted state: a character walked through points by a script, untouchable meanwhile, and left
// to the computer characters' side of things once it is over.
#include <gtest/gtest.h>

#include "game/characters/CharacterFixture.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"

namespace {

using zot::Character;
using zot::CharacterState_CUTSCENE;
using TT = zot::CharacterStats::TARGET_TYPE;

// Puts characters into the scripted state and steps the level, checking their movement, their
// callbacks and how they take blows. A scripted move calls back on each frame after arrival, so
// the script itself has to move the character on to another state. Leaving for idle gives back
// what the state took over: the drawer runs again and other AIs may target the character.
class Cutscene : public test::CharacterLevel {};

TEST_F(Cutscene, AScriptedWalkReachesItsPointExactlyAndHandsBackThroughTheCallback) {
    Character* c = Hero({0, 0, 0});
    ASSERT_NE(c, nullptr);
    Step(2);
    int calls = 0;
    auto* s = CharacterState_CUTSCENE::MoveCharacterTo(
        c, {3, 0, 0}, [&](Character*) { ++calls; }, "walk", false);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(c->stateMachine->disableChangeState) << "the move's set-up frees the machine again";
    EXPECT_FALSE(s->IsMoveEnded());
    EXPECT_FALSE(c->drawer->enabled()) << "the state drives the drawer itself";
    EXPECT_EQ(c->stats->targetTypeForOtherAIs, TT::TO_AVOID);
    // Stops at the first callback, or after 600 frames if the point is never reached, so a broken
    // walk fails instead of hanging.
    for (int i = 0; i < 600 && calls == 0; ++i) Step(1);
    ASSERT_GT(calls, 0);
    EXPECT_TRUE(s->IsMoveEnded());
    EXPECT_NEAR(c->GetPosition().x, 3.0f, 1e-4f) << "an overshooting step lands on the point";
    // Until someone changes the state, the callback keeps coming every frame.
    Step(3);
    // One call ended the loop above and three more frames add one each: 1 + 3 = 4.
    EXPECT_EQ(calls, 4);
    CharacterState_CUTSCENE::MoveToCallbackToIdle(c);
    EXPECT_NE(dynamic_cast<zot::CharacterState_IDLE*>(c->currentState()), nullptr);
    EXPECT_TRUE(c->drawer->enabled());
    EXPECT_EQ(c->stats->targetTypeForOtherAIs, TT::TO_ATTACK);
}

TEST_F(Cutscene, AScriptedCharacterTakesNoBlowsAndIgnoresItsPad) {
    Character* c = Hero({0, 0, 0});
    Character* thug = Thug({1, 0, 0});
    ASSERT_TRUE(c && thug);
    Step(2);
    auto* s = c->stateMachine->ChangeState<CharacterState_CUTSCENE>();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->FilterAttackDamage(nullptr, 50.0f), 0.0f);
    const float health = c->stats->health;
    // Both calls pass null for what struck, so the state must turn blows away without reading
    // through the pointer.
    s->ProcessAttacked(nullptr);
    s->ProcessHit(nullptr, {5, 0, 0}, zot::DamagerHitType::HEAVY);
    Step(5);
    EXPECT_FLOAT_EQ(c->stats->health, health);
    EXPECT_EQ(c->currentState(), s) << "without a move it just stands until the script says otherwise";
}

TEST_F(Cutscene, AKeptVectorWalksAtTheRawWalkSpeed) {
    Character* c = Hero({0, 0, 0});
    ASSERT_NE(c, nullptr);
    Step(2);
    auto* s = c->stateMachine->ChangeState<CharacterState_CUTSCENE>();
    ASSERT_NE(s, nullptr);
    // No target point and no callback here: the vector keeps moving the character until something
    // replaces it.
    s->ForceMoveToKeep({1, 0, 0});
    const float before = c->GetPosition().x;
    Step(10);
    const float walked = c->GetPosition().x - before;
    EXPECT_GT(walked, 0.0f);
    // Ten frames at 1/60 s, times the game clock's 1.3: a walk speed of 6 would allow 1.3 units.
    // The small extra absorbs rounding.
    EXPECT_LE(walked, c->stats->walkSpeed * 10.0f / 60.0f * 1.3f + 1e-3f);
}

}  // namespace
