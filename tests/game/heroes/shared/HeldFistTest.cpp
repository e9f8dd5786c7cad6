// The held fist: who holds, when the punching starts, when the final blow floors the held enemy, and that
// nothing knocks the hero out of it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/heroes/orvanel/OrvanelFixture.h"
#include "game/heroes/shared/CharacterAttack_BLOCKED_FIST.h"

namespace {

using zot::Character;
using FIST = zot::CharacterAttack_BLOCKED_FIST;
using STATE = zot::CharacterAttack::STATE;
using BS = zot::InputState::ButtonState;

// Sets one enemy 1.3 to the right of the hero `orvanel` and takes "BlockFist" from his attacks, so
// that a test can begin the hold with Start() and follow it from ATTACK, the holding, through HIT,
// the punching, to its end. Drive() says first whether a person or the computer plays, and the
// enemy's health is set before the part that depends on it. The enemy's side shows in his own
// state: a hit state while held, stunned once floored. The static flags runningOrvanel and
// runningQuab tell whose hold is on.
class HeldFist : public test::OrvanelLevel {
protected:
    void SetUp() override {
        OrvanelLevel::SetUp();
        enemy = Enemy(orvanel->GetPosition() + eng::Vec3{1.3f, 0, 0});
        ASSERT_NE(enemy, nullptr);
        fist = dynamic_cast<FIST*>(AttackNamed(orvanel, "BlockFist"));
        ASSERT_NE(fist, nullptr);
    }
    // Turns him towards the enemy first, as the hold looks for someone in reach when it starts.
    // True means only that the attack began; with nobody near it can already be at END.
    bool Start() {
        orvanel->SetDirection(eng::Vec3::right());
        return StartAttack(orvanel, fist) != nullptr;
    }
    Character* enemy = nullptr;
    // Found among the hero's own attacks and used again for every start in a test, so no test
    // destroys it.
    FIST* fist = nullptr;
};

TEST_F(HeldFist, AComputerHeroPunchesAfterTheWaitAPersonOnlyOnAPress) {
    for (const bool human : {false, true}) {
        SCOPED_TRACE(human ? "human" : "computer");
        Drive(human);
        enemy->stats->health = 100.0f;
        ASSERT_TRUE(Start());
        Step(1);
        ASSERT_EQ(fist->currentState(), STATE::ATTACK);
        EXPECT_TRUE(FIST::runningOrvanel);
        EXPECT_FALSE(FIST::runningQuab);
        auto* held = dynamic_cast<zot::CharacterState_HITTED_ENEMY*>(enemy->currentState());
        ASSERT_NE(held, nullptr);
        EXPECT_NE(dynamic_cast<zot::CharacterState_HITTED_ENEMY::HitBlockedFist*>(held->currentHit()), nullptr);
        // With the frame above this makes 46 frames, 46 / 60 = 0.77 s, still short of the 0.85 s
        // wait. The 8 after it make 54, or 0.9 s, and the computer has begun to punch.
        Step(45);  // 0.77 s of holding
        EXPECT_EQ(fist->currentState(), STATE::ATTACK);
        Step(8);  // past 0.85 s
        EXPECT_EQ(fist->currentState(), human ? STATE::ATTACK : STATE::HIT);
        if (human) {
            // Two more seconds, more than twice the computer's wait, so time alone does not start
            // a person's punches.
            Step(120);
            EXPECT_EQ(fist->currentState(), STATE::ATTACK) << "a person holds as long as he likes";
            pad->state().attack0 = BS::DOWN;
            Step(1);
            pad->state().attack0 = BS::UP;
            Step(1);
            EXPECT_EQ(fist->currentState(), STATE::HIT);
        }
        // The hero must stand again before the enemy is put back, so that the second round begins
        // with a new hold.
        StepUntil([&] { return Idle(orvanel); });
        EXPECT_FALSE(FIST::runningOrvanel);
        // The final blow may leave the enemy down and out of place; he is stood up at the first
        // distance so the next round finds him in reach.
        enemy->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        enemy->transform()->SetPosition(orvanel->GetPosition() + eng::Vec3{1.3f, 0, 0});
        Step(1);
    }
}

TEST_F(HeldFist, AWeakEnemyIsFlooredUnhurtAfterAThirdOfASecondOfPunches) {
    Drive(false);
    enemy->stats->health = 5.0f;
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return fist->currentState() == STATE::HIT; }));
    // The blow waits for 0.3 s of punching (18 frames), then comes on the first frame allowed.
    Step(17);
    EXPECT_EQ(fist->currentState(), STATE::HIT);
    Step(2);
    auto* down = dynamic_cast<zot::CharacterState_STUNNED*>(enemy->currentState());
    ASSERT_NE(down, nullptr);
    EXPECT_FLOAT_EQ(enemy->stats->health, 5.0f) << "the held enemy's hit state takes the blow without damage";
    // With 5 health left he is floored but not marked to die; the next test changes only that.
    EXPECT_FALSE(down->goingToDie());
}

TEST_F(HeldFist, AnEnemyWithNoHealthLeftIsMarkedToDieByTheBlow) {
    Drive(false);
    enemy->stats->health = 100.0f;
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return fist->currentState() == STATE::HIT; }));
    // Emptied after the punching has begun, so the blow must judge him by his health when it
    // lands, not when the hold started.
    enemy->stats->health = 0.0f;  // hurt by someone else while held
    // Thirty frames cover the 18 of punching the blow waits for, with some to spare.
    ASSERT_TRUE(StepUntil([&] { return dynamic_cast<zot::CharacterState_STUNNED*>(enemy->currentState()); }, 30));
    EXPECT_TRUE(dynamic_cast<zot::CharacterState_STUNNED*>(enemy->currentState())->goingToDie());
}

TEST_F(HeldFist, BlowsOnTheHeroCostHealthButNotTheHold) {
    Drive(false);
    // Stands behind the hero, who faces right, so the man in his grip stays the first enemy.
    Character* other = Enemy(orvanel->GetPosition() + eng::Vec3{-1.2f, 0, 0});
    ASSERT_TRUE(Start());
    Step(2);
    const float before = orvanel->stats->health;
    zot::CharacterAttack* punch = AttackNamed(other, "Punch");
    ASSERT_NE(punch, nullptr);
    punch->Begin(true);  // gives it its area, so the blow has damage
    // Goes straight to the commander, so the blow lands on this frame without waiting for the
    // other's swing or aim.
    orvanel->commander->ProcessAttacked(punch);
    EXPECT_LT(orvanel->stats->health, before);
    EXPECT_EQ(orvanel->stateMachine->currentState(), orvanel->currentState());
    EXPECT_NE(dynamic_cast<zot::CharacterState_ATTACK0*>(orvanel->currentState()), nullptr);
    EXPECT_EQ(fist->currentState(), STATE::ATTACK);
}

TEST_F(HeldFist, NobodyInReachEndsItAtOnce) {
    Drive(false);
    enemy->transform()->SetPosition({10, 0, 0});
    Step(1);
    ASSERT_TRUE(Start());
    // No frame has run since the start, so the search for someone to hold happens while the attack
    // begins, and a miss leaves no prompt raised.
    EXPECT_EQ(fist->currentState(), STATE::END);
    EXPECT_FALSE(FIST::runningOrvanel);
    EXPECT_TRUE(StepUntil([&] { return Idle(orvanel); }, 10));
}

// Each hero's hold raises his own prompt: another hold going (the heavy hero's, a clone's, one torn down
// with its owner) leaves the holder's prompt to punch standing while he still holds.
TEST_F(HeldFist, AnotherHoldEndingLeavesTheHoldersPromptStanding) {
    Drive(true);
    enemy->stats->health = 100.0f;
    ASSERT_TRUE(Start());
    Step(1);
    ASSERT_EQ(fist->currentState(), STATE::ATTACK);
    ASSERT_TRUE(FIST::runningOrvanel);
    // A bare object with no hero on it carries a second hold that is ended without having begun.
    // The flag is static and shared by all holds, so ending or destroying this one must not lower
    // what the hero's hold raised.
    eng::GameObject* go = eng::GameObject::Create("AnotherHolder");
    FIST* other = go->AddComponent<FIST>();
    ASSERT_NE(other, nullptr);
    other->End();
    EXPECT_TRUE(FIST::runningOrvanel) << "an ended hold that never began lowers nobody's prompt";
    eng::DestroyImmediate(go);
    EXPECT_TRUE(FIST::runningOrvanel) << "nor does one torn down";
    // Half a second on, to catch a flag or hold that drops on a later frame.
    Step(30);
    EXPECT_EQ(fist->currentState(), STATE::ATTACK);
    EXPECT_TRUE(FIST::runningOrvanel);
}

}  // namespace
