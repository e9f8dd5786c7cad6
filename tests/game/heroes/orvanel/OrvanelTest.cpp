// The agile hero's attack choice, slaps and block types, in a level with both heroes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/combat/CombatFixture.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/heroes/orvanel/CharacterState_BLOCK_ORVANEL.h"
#include "game/heroes/orvanel/attacks/CharacterAttackSelector_ORVANEL.h"
#include "game/heroes/orvanel/attacks/CharacterAttack_SLAPS.h"

namespace {

using zot::CharacterAttack;
using zot::CharacterAttackSelector_ORVANEL;
using BLOCK = zot::CharacterState_BLOCK_ORVANEL;
using BS = zot::InputState::ButtonState;

// Keeps the hero's own attack selector at hand, so tests can set its counters directly and then
// see what the attack manager chooses from them.
class OrvanelTest : public test::CombatLevel {
protected:
    // The hero exists only after Build, and the selector is taken from him last. A failed ASSERT
    // here makes gtest skip the test body, so no test runs with a null selector.
    void SetUp() override {
        CombatLevel::SetUp();
        Build();
        orvanel->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        Step(1);
        selector = dynamic_cast<CharacterAttackSelector_ORVANEL*>(orvanel->attacks->selector());
        ASSERT_NE(selector, nullptr);
    }
    // Asks the attack manager rather than the selector, so the whole path of a real choice is run.
    // No attack gives an empty string, so a comparison fails instead of reading through null.
    std::string Pick(CharacterAttack::GROUP g = CharacterAttack::GROUP::ATTACK0) {
        CharacterAttack* a = orvanel->attacks->ChooseSetAndAttack(g);
        return a ? a->gameObject()->name() : std::string();
    }
    // A light blow to report to the selector as landed or missed, without playing it.
    CharacterAttack* Light() { return AttackNamed(orvanel, "Punch1"); }
    CharacterAttackSelector_ORVANEL* selector = nullptr;
};

// PostAttack counts light blows that land one after the other. The third arms the step-on, a miss
// starts the row again, and the arming lapses after one second.
TEST_F(OrvanelTest, ThreeLandedLightBlowsInARowArmTheStepOnForOneSecond) {
    struct Case {
        const char* name;
        std::vector<bool> landed;
        int framesAfter;  // at 60 frames a second
        bool stepOn;
    };
    const Case cases[] = {
        {"three landed, chosen at once", {true, true, true}, 1, true},
        {"three landed, chosen 0.9 s later", {true, true, true}, 54, true},
        {"three landed, chosen 1.1 s later", {true, true, true}, 66, false},
        {"a miss breaks the row", {true, true, false}, 1, false},
        {"two landed only", {true, true}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The selector lives through all the cases, so the count and the arming of the case before
        // must be cleared.
        selector->_attack0HittedCount = 0;
        selector->_doStepOn = false;
        for (bool hit : c.landed) selector->PostAttack(Light(), hit);
        // 54 frames are 0.9 s, just inside the second, and 66 are 1.1 s, just past it.
        Step(c.framesAfter);
        // Unarmed, the choice is the set's draw, which may itself be the step-on; so it is the arming
        // that is checked there, and the choice only when armed.
        EXPECT_EQ(selector->_doStepOn, c.stepOn);
        if (c.stepOn) EXPECT_EQ(Pick(), "StepOn");
    }
}

// The forced name is static, shared by all selectors of this class. It must be empty again after
// one choice, whether or not it named an attack he has, or it would leak into later choices and
// tests.
TEST_F(OrvanelTest, AForcedNameIsUsedOnceAndAnAbsentOneIsDroppedForAnOrdinaryPick) {
    CharacterAttackSelector_ORVANEL::forceNextAttack = "FistUR";
    EXPECT_EQ(Pick(), "FistUR");
    EXPECT_TRUE(CharacterAttackSelector_ORVANEL::forceNextAttack.empty());
    EXPECT_NE(Pick(), "FistUR");
    // No such attack can be found for him, so the choice has to fall back to the ordinary draw.
    CharacterAttackSelector_ORVANEL::forceNextAttack = "Stick_Only";
    const std::string pick = Pick();
    EXPECT_TRUE(pick == "Punch1" || pick == "Punch2" || pick == "Punch3") << pick << ": a light blow, as a press gives";
    EXPECT_TRUE(CharacterAttackSelector_ORVANEL::forceNextAttack.empty()) << "not kept for a later choice";
}

// The group asked for is the usual one, so it is the blocked state alone that switches the set.
TEST_F(OrvanelTest, TheHeldStateUsesTheBlockedSet) {
    orvanel->stateMachine->ChangeState<zot::CharacterState_BLOCKED>();
    const std::string pick = Pick();
    EXPECT_NE(pick.find("Blocked_"), std::string::npos) << pick;
}

// No button is pressed after the start, so the series must run out by itself.
TEST_F(OrvanelTest, ASlapSeriesWithoutPressesEndsAfterOneSecondWithoutTheHeavySlap) {
    auto* slaps = dynamic_cast<zot::CharacterAttack_SLAPS*>(AttackNamed(orvanel, "Slaps"));
    ASSERT_NE(slaps, nullptr);
    StartAttack(orvanel, slaps);
    slaps->Begin(false);
    EXPECT_FLOAT_EQ(slaps->animSpeed(), 8.0f);
    ASSERT_TRUE(StepUntil([&] { return slaps->_state == CharacterAttack::STATE::HIT; }, 60));
    float slapping = 0.0f;
    // The time is copied only while slapping, so the value left at the end is from the last frame
    // in HIT. The tolerance of 0.1 s allows six frames either way.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (slaps->_state == CharacterAttack::STATE::HIT) slapping = slaps->_attackTime;
            return slaps->_state != CharacterAttack::STATE::HIT;
        },
        240));
    EXPECT_NEAR(slapping, 1.0f, 0.1f);
    EXPECT_FALSE(slaps->_doHeavySlap);
}

TEST_F(OrvanelTest, BlockTypeFollowsStickAndGrab) {
    BLOCK::Types* types = BLOCK::TypesOf(orvanel);
    ASSERT_NE(types, nullptr);
    struct Case {
        const char* name;
        eng::Vec3 stick;
        BS grab;
        // Compared by address, since each block type is a member of the hero's own Types object.
        BLOCK::BlockType* expected;  // none: one of the two ducks
    };
    const Case cases[] = {
        {"centred with grab held: arm block", {0, 0, 0}, BS::PRESSING, &types->arm0},
        {"centred: a duck", {0, 0, 0}, BS::OFF, nullptr},
        // The test level has no walkable mesh, so the way ahead always leaves it.
        {"horizontal, no floor ahead: back dodge", {-1, 0, 0}, BS::OFF, &types->dodgeB},
        {"into the screen: step up", {0, 0, 1}, BS::OFF, &types->dodgeU},
        {"out of the screen: step down", {0, 0, -1}, BS::OFF, &types->dodgeD},
        {"perfect diagonal: side step", {0.5f, 0, 0.5f}, BS::OFF, &types->dodgeU},
    };
    // The stick and button are written into the block's own input after it is entered, and the
    // choice is then made by hand. No frame runs between, so nothing can overwrite the input.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* block = dynamic_cast<BLOCK*>(orvanel->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
        ASSERT_NE(block, nullptr);
        block->inputState().moveVector = c.stick;
        block->inputState().grab = c.grab;
        ASSERT_TRUE(block->SelectBestBlockType());
        if (c.expected) EXPECT_EQ(block->_currentBlock, c.expected);
        else EXPECT_TRUE(block->_currentBlock == &types->dodgeR || block->_currentBlock == &types->dodgeL);
        // Leaves the block, so the next case enters it afresh.
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    }
}

// Forcing a type stores it in the Types of one character. The next choice takes it and clears it,
// and the other hero's Types must not have been touched.
TEST_F(OrvanelTest, AForcedVaultIsUsedOnceAndTypesBelongToOneCharacter) {
    zot::Character* enemy = Enemy({5, 0, 0});
    BLOCK::SetNextBlockType_HORSE(orvanel, enemy);
    BLOCK::Types* types = BLOCK::TypesOf(orvanel);
    EXPECT_NE(types, BLOCK::TypesOf(quab));
    auto* block = dynamic_cast<BLOCK*>(orvanel->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
    ASSERT_NE(block, nullptr);
    // The stick is left alone here, so the vault can only come from the forced type.
    block->SelectBestBlockType();
    EXPECT_EQ(block->_currentBlock, &types->horse);
    EXPECT_FALSE(types->horse.attackAfterDodge);
    EXPECT_FALSE(types->horse.blockTargetInPosition);
    EXPECT_EQ(types->_forceNextBlockType, nullptr);
    EXPECT_EQ(BLOCK::TypesOf(quab)->_forceNextBlockType, nullptr);
}

// The damage filter is called directly with a 10 point blow. It must return 0 and must not change
// the health itself, since no attack is really played.
TEST_F(OrvanelTest, ADuckAvoidsEveryBlowAndEndsInIdle) {
    zot::Character* enemy = Enemy({3.5f, 0, 0});
    auto* block = dynamic_cast<BLOCK*>(orvanel->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
    ASSERT_NE(block, nullptr);
    // The block type has been chosen by the end of the first frame.
    Step(1);
    ASSERT_NE(block->_currentBlock, nullptr);
    const float before = orvanel->stats->health;
    CharacterAttack* punch = enemy->attacks->GetByName("Punch");
    ASSERT_NE(punch, nullptr);
    EXPECT_EQ(block->FilterAttackDamage(punch, 10.0f), 0.0f);
    EXPECT_EQ(orvanel->stats->health, before);
    EXPECT_TRUE(StepUntil([&] { return Idle(orvanel); }, 240));
}

// The travelling dodges (the back hop, the side steps) travel from their clip's "MOVE" to its "STOP". A clip
// that ends without sending "STOP" (here one without events, played in their place) still ends the dodge.
TEST_F(OrvanelTest, ATravellingDodgeWhoseClipEndsWithoutItsStopEndsInIdle) {
    BLOCK::Types* types = BLOCK::TypesOf(orvanel);
    ASSERT_NE(types, nullptr);
    // The casts give both members one pointer type, which the braced list needs.
    for (BLOCK::BlockType* type :
         {static_cast<BLOCK::BlockType*>(&types->dodgeB), static_cast<BLOCK::BlockType*>(&types->dodgeU)}) {
        SCOPED_TRACE(type == &types->dodgeB ? "back hop" : "side step");
        // Forces the dodge under test, so neither the stick nor the floor ahead has a say in the
        // choice.
        types->_forceNextBlockType = type;
        auto* block = dynamic_cast<BLOCK*>(orvanel->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
        ASSERT_NE(block, nullptr);
        Step(1);
        ASSERT_EQ(block->_currentBlock, type);
        block->PlayAnimationByName(zot::CharacterAnimation::BLOCK, "dodge_L_intro", 18.0f);
        // The limit is four seconds at 60 frames a second; a dodge that waited only for its
        // missing event would run past it.
        EXPECT_TRUE(StepUntil([&] { return Idle(orvanel); }, 240)) << "the dodge ended";
    }
}

// The block button from the keyboard, pressed once and let go: one dodge, then he stands idle and stays
// so, with the button up, while the next frames hand him the player's input one after the other.
TEST_F(OrvanelTest, ABlockPressedOnceAndLetGoGivesOneDodgeAndThenIdle) {
    ASSERT_TRUE(eng::Input::Initialize());
    orvanel->SetCommander<zot::CharacterCommander_PLAYER>();
    Step(2);
    ASSERT_TRUE(Idle(orvanel));
    // The script counts in absolute frames, so it has to start from the present one. At frame 100
    // the press comes at 101 and the release at 104.
    const long f = static_cast<long>(eng::Time::Frame()) + 1;
    ASSERT_TRUE(eng::Input::LoadScriptText(std::to_string(f) + " P0 press Block\n" + std::to_string(f + 3) +
                                           " P0 release Block\n"));
    const auto blocking = [&] { return dynamic_cast<BLOCK*>(orvanel->currentState()) != nullptr; };
    ASSERT_TRUE(StepUntil(blocking, 10)) << "the press starts a block";
    ASSERT_TRUE(StepUntil([&] { return Idle(orvanel); }, 240)) << "the dodge ends";
    // Two seconds of frames with the button up, checked one by one, so that a second block is
    // caught even if it would have ended again before the last frame.
    for (int i = 0; i < 120; ++i) {
        Step(1);
        ASSERT_FALSE(blocking()) << "a new block " << i << " frames after the dodge with the button up";
    }
}

}  // namespace
