// The enemy's standing state: the stance its adrenaline and aching call for, and the look up at
// something in the air that holds its AI for a few seconds at most.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/SpriteAnimator.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/base/CharacterState_IDLE_ENEMY.h"

namespace {

using zot::Character;
using IdleEnemy = zot::CharacterState_IDLE_ENEMY;

// Fixture with one enemy whose chart is removed while its CPU commander and that commander's input
// stay. Nothing then steers the enemy out of idle, and the tests can still see whether the input
// is held.
class EnemyIdle : public test::EnemyLevel {
protected:
    void SetUp() override {
        EnemyLevel::SetUp();
        // The shipped commander, so its flowchart input is there to be held, without the chart itself.
        enemy = Spawn("Characters/ENEMY_BASE", {-4, 0, 0});
        ASSERT_NE(enemy, nullptr);
        auto* cpu = dynamic_cast<zot::CharacterCommander_CPU*>(enemy->commander.Get());
        ASSERT_NE(cpu, nullptr);
        cpu->RemoveAI();
        Step(1);
    }
    // Asks the drawer which clip "IDLE" currently stands for; the stance is chosen there, so this
    // shows the state's choice without reading the animator.
    std::string IdleClip() {
        const eng::SpriteClip* clip = enemy->drawer->GetClipByCharacterAnimationName("IDLE");
        return clip ? clip->name : "";
    }
    // Passes through WALK so that idle is entered anew, which draws the stance again and restarts
    // stateTime. The request names the base idle state; the cast gives null if this enemy did not
    // get its own variant.
    IdleEnemy* Reenter() {
        enemy->stateMachine->ChangeState<zot::CharacterState_WALK>();
        return dynamic_cast<IdleEnemy*>(enemy->stateMachine->ChangeState<zot::CharacterState_IDLE>());
    }
    bool AiOn() {
        auto* cpu = dynamic_cast<zot::CharacterCommander_CPU*>(enemy->commander.Get());
        zot::Input_CPU* in = cpu ? cpu->flowchartInput() : nullptr;
        return in && in->active();
    }
    Character* enemy = nullptr;
};

TEST_F(EnemyIdle, TheStanceFollowsAdrenalineAndAching) {
    // The fighting stances begin at exactly 0.5: 0.49 still gives the calm clip, 0.5 no longer
    // does.
    enemy->stats->adrenaline = 0.49f;
    ASSERT_NE(Reenter(), nullptr);
    EXPECT_EQ(IdleClip(), "idle");

    std::set<std::string> seen;
    enemy->stats->adrenaline = 0.5f;
    // One of three clips is drawn on each entry. Were they equally likely, 40 entries would miss
    // one of them less than once in a million runs.
    for (int i = 0; i < 40; ++i) {
        Reenter();
        seen.insert(IdleClip());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"idle_fight", "idle_fight2", "idle_fight3"}));

    // Adrenaline is still 0.5 here, so the stunned clip also shows that aching goes before the
    // fighting stances.
    enemy->stats->ForceAching();
    Reenter();
    EXPECT_EQ(IdleClip(), "idle_stunned");
}

TEST_F(EnemyIdle, LookingUpWaitsForAnEvenSecondHoldsTheAiAndEndsAfterFourSeconds) {
    IdleEnemy* idle = Reenter();
    ASSERT_NE(idle, nullptr);
    // Starts the request inside an odd second: five frames after 1.2 s the clock is still near 1.3
    // s, well short of the even second at 2.
    ASSERT_TRUE(StepUntil([&] { return idle->stateTime() > 1.2f; }, 120));
    enemy->interactions->lookInAir = true;
    Step(5);
    EXPECT_FALSE(idle->lookInAir()) << "between 1 and 2 s the look waits";
    EXPECT_TRUE(AiOn());
    ASSERT_TRUE(StepUntil([&] { return idle->lookInAir(); }, 90));
    EXPECT_GE(idle->stateTime(), 2.0f);
    EXPECT_EQ(IdleClip(), "lookUp");
    EXPECT_FALSE(AiOn());

    // Input the AI gave before it was held moves nothing.
    idle->inputState().moveVector = {1, 0, 0};
    // Called directly, with no frame between writing the move vector and reading it, so the input
    // is certain to be there when the state decides whether to leave.
    idle->ListenChangeState();
    EXPECT_EQ(enemy->currentState(), idle);

    // The limit is compared with the state's own clock, not with the start of the look: a look
    // that began at 2 s gets only what is left up to MAX_LOOK_IN_AIR_TIME.
    ASSERT_TRUE(StepUntil([&] { return !enemy->interactions->lookInAir; }, 180));
    EXPECT_GT(idle->stateTime(), IdleEnemy::MAX_LOOK_IN_AIR_TIME);
    EXPECT_LT(idle->stateTime(), IdleEnemy::MAX_LOOK_IN_AIR_TIME + 0.1f);
    EXPECT_TRUE(AiOn());
    EXPECT_TRUE(StepUntil([&] { return IdleClip() != "lookUp"; }, 120)) << "back to its stance on an even second";
}

TEST_F(EnemyIdle, LeavingTheStateWhileLookingUpGivesTheAiBack) {
    IdleEnemy* idle = Reenter();
    enemy->interactions->lookInAir = true;
    // One frame is enough here, because a freshly entered state is in second zero, which counts as
    // even.
    Step(1);
    ASSERT_TRUE(idle->lookInAir());
    ASSERT_FALSE(AiOn());
    // The exit itself has to release the input and clear the request; otherwise the enemy would
    // walk on with its AI held.
    enemy->stateMachine->ChangeState<zot::CharacterState_WALK>();
    EXPECT_TRUE(AiOn());
    EXPECT_FALSE(enemy->interactions->lookInAir);
}

}  // namespace
