// The heavy hero's own machinery on a level with both heroes: his selector's forced names, the held
// state's struggle meter, and the block's choice between the arm blocks and the scrum.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "game/HeroesLevel.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/rules/QuabRules.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/ZotVARS.h"
#include "game/heroes/quab/CharacterState_BLOCKED_QUAB.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"
#include "game/heroes/quab/attacks/CharacterAttackSelector_QUAB.h"
#include "support/ScriptedPad.h"

namespace {

using BS = zot::InputState::ButtonState;
using test::Pad;
using zot::Character;

// Runs the heavy hero, `quab`, on a level where the computer holds both player slots and his own
// commander has no brain, so a test drives him by changing his state or by a pad it plugs in. A
// test places enemies beside him with Enemy(), enters a state, runs frames with Step() and reads
// the new state through Is(). The forced attack name, the scrum's cooldown, force_Scrum, the tap
// count and the engine's clock are static and outlive a single case, so the tests set them before
// use or put them back afterwards.
class Quab : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        for (int id : {0, 1}) Slot(id).controller = zot::Player::CONTROLLER::CPU;
        quab->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        Step(1);
    }
    // A failed spawn comes back as null after the frame has run; the check only keeps the
    // commander call off a null pointer.
    Character* Enemy(const eng::Vec3& at) {
        Character* e = Spawn("Characters/ENEMY_BASE", at);
        if (e) e->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        Step(1);
        return e;
    }
    // Null means he is in another state. The cast also accepts subclasses, so asking for a base
    // state matches a hero's own version of it.
    template <class T>
    static T* Is(Character* c) {
        return dynamic_cast<T*>(c->currentState());
    }
};

// The mapping from a base state to his own class is what lets the other tests ask for
// CharacterState_BLOCK and cast the result to CharacterState_BLOCK_QUAB.
TEST_F(Quab, HisTemplateUsesHisOwnSelectorAndStates) {
    auto* m = quab->stateMachine.Get();
    EXPECT_EQ(m->GetOverrideType<zot::CharacterState_BLOCK>()->name, "CharacterState_BLOCK_QUAB");
    EXPECT_EQ(m->GetOverrideType<zot::CharacterState_BLOCKED>()->name, "CharacterState_BLOCKED_QUAB");
    ASSERT_NE(dynamic_cast<zot::CharacterAttackSelector_QUAB*>(quab->attacks->selector()), nullptr);
    // Bare fists: the standard set, whose presses never draw a special.
    for (int i = 0; i < 20; ++i) {
        // One draw could miss a special by luck if the pick varies from call to call; twenty give
        // it many chances to show.
        zot::CharacterAttack* a = quab->attacks->ChooseSetAndAttack(zot::CharacterAttack::GROUP::ATTACK1);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(zot::CharacterAttackSelector_QUAB::IsAskedForByName(a)) << a->gameObject()->name();
    }
    // GetByName must still find these, though ordinary presses keep clear of the attacks asked for
    // by name: the held state and the scrum, for instance, end in "Scrum".
    for (const char* name : {"AutoFist", "Disarm", "Batman", "HammerFist_DOUBLE", "HammerFist_R", "BackJab", "Scrum",
                             "Push", "ResFriend"}) {
        zot::CharacterAttack* named = quab->attacks->GetByName(name);
        ASSERT_NE(named, nullptr) << name;
        EXPECT_EQ(named->gameObject()->name(), name);
    }
}

// The heavy blow steps in on its clip's "MOVE" event, towards the side each hero faces.
TEST_F(Quab, EachHerosHeavyBlowStepsTheWayHeFaces) {
    // SetUp gives only the heavy hero a commander without a brain; the other needs one too, or his
    // own could act during the measurement.
    orvanel->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
    Step(1);
    for (Character* hero : {quab, orvanel})
        for (float facing : {1.0f, -1.0f}) {
            SCOPED_TRACE(hero->gameObject()->name() + (facing > 0 ? " facing right" : " facing left"));
            // Each of the four passes begins from standing, not from the tail of the blow before.
            hero->stateMachine->ChangeState<zot::CharacterState_IDLE>();
            hero->SetDirection({facing, 0, 0});
            // The side is read from the drawer while the direction is set on the hero, so frames
            // are run between the two.
            Step(2);
            ASSERT_FLOAT_EQ(hero->drawer->side(), facing);
            zot::CharacterAttack* heavy = hero->attacks->GetByName("Heavy");
            // Without moveOnEvent the step would not hang on the clip's event, and the distance
            // below would prove something else.
            ASSERT_TRUE(heavy && heavy->moveOnEvent);
            const float x = hero->GetPosition().x;
            // ChangeState is not told which attack to play, so the attack has to be set before the
            // state is entered.
            hero->attacks->SetAttack(heavy);
            ASSERT_NE(hero->stateMachine->ChangeState<zot::CharacterState_ATTACK0>(), nullptr);
            // Waits for the blow to run out, for two seconds at most at 60 frames a second.
            for (int i = 0; i < 120 && Is<zot::CharacterState_ATTACK0>(hero); ++i) Step(1);
            // Multiplying by the facing makes forward positive on both sides: facing left, a move
            // from 0 to -0.5 gives -0.5 * -1 = 0.5, which passes.
            EXPECT_GT((hero->GetPosition().x - x) * facing, 0.3f) << "stepped forward";
        }
}

TEST_F(Quab, AForcedNameIsHandedOutOnceThenCleared) {
    zot::CharacterAttackSelector_QUAB::forceNextAttack = "Push";
    // The name wins over the asked group's ordinary pick, and the same call empties the static
    // string, so the next choice is free again.
    zot::CharacterAttack* a = quab->attacks->ChooseSetAndAttack(zot::CharacterAttack::GROUP::ATTACK0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "Push");
    EXPECT_TRUE(zot::CharacterAttackSelector_QUAB::forceNextAttack.empty());
    // A name the set lacks is dropped for an ordinary pick of the group, and cleared as well.
    zot::CharacterAttackSelector_QUAB::forceNextAttack = "NoSuchAttack";
    a = quab->attacks->ChooseSetAndAttack(zot::CharacterAttack::GROUP::ATTACK0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->group, zot::CharacterAttack::GROUP::ATTACK0) << a->gameObject()->name();
    // The group check alone would pass for a special that happened to belong to ATTACK0; this
    // rules that out.
    EXPECT_FALSE(zot::CharacterAttackSelector_QUAB::IsAskedForByName(a)) << a->gameObject()->name();
    EXPECT_TRUE(zot::CharacterAttackSelector_QUAB::forceNextAttack.empty());
}

TEST_F(Quab, HeldByEnemiesHeBreaksFreeAfterQuickPresses) {
    // A human needs three quick presses against two blockers, five against one.
    struct Case {
        int blockers;
        int pressesToBreak;
    } cases[] = {{2, 3}, {1, 5}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.blockers);
        // The counts in the table hold for a person, so the commander without a brain gives way to
        // a player's one before the pad is plugged in.
        quab->SetCommander<zot::CharacterCommander_PLAYER>();
        Step(1);
        Pad* keys = test::PlugPad(quab);
        std::vector<Character*> blockers;
        // The first blocker stands on his right and the second on his left, so the case with one
        // blocker leaves his left side open.
        for (int i = 0; i < k.blockers; ++i)
            blockers.push_back(Enemy(quab->GetPosition() + eng::Vec3{i ? -1.2f : 1.2f, 0, 0}));
        auto* held = quab->stateMachine->ChangeState<zot::CharacterState_BLOCKED>();
        auto* own = dynamic_cast<zot::CharacterState_BLOCKED_QUAB*>(held);
        ASSERT_NE(own, nullptr);
        // Blockers are handed over after the state is entered, and through his own class, hence
        // the cast before it.
        own->SetBlockers(blockers);
        int presses = 0;
        // Every round is one press: a frame DOWN, then a frame OFF so that the next DOWN is a new
        // press. With two blockers the third press breaks the hold, the OFF frame carries him out
        // of the state and the loop ends at 3. The cap of ten stops a hold that does not break,
        // and 10 fails both cases.
        while (Is<zot::CharacterState_BLOCKED_QUAB>(quab) && presses < 10) {
            keys->state().attack0 = BS::DOWN;
            ++presses;
            Step(1);
            keys->state().attack0 = BS::OFF;
            Step(1);  // EXIT acts on the next update
        }
        EXPECT_EQ(presses, k.pressesToBreak);
        // He leaves the hold straight into an attack, and the men who held him are stunned.
        auto* attacking = Is<zot::CharacterState_ATTACK0>(quab);
        ASSERT_NE(attacking, nullptr);
        EXPECT_EQ(quab->attacks->GetCurrentAttack()->gameObject()->name(), "Scrum");
        for (Character* b : blockers) EXPECT_NE(Is<zot::CharacterState_STUNNED>(b), nullptr);
        // He goes back to standing while the blockers still exist, and only then are they
        // destroyed. The next case needs him free, with no one left beside him from this one.
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        for (Character* b : blockers) eng::DestroyImmediate(b->gameObject());
        Step(1);
    }
}

// Each refusing case differs from the scrum case in one condition only: one enemy fewer, or 5
// seconds still on the cooldown.
TEST_F(Quab, FourEnemiesAroundAndASpentCoolDownGiveTheScrum) {
    struct Case {
        int enemies;
        float cooldown;
        bool scrum;
    } cases[] = {{4, 0.0f, true}, {3, 0.0f, false}, {4, 5.0f, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.enemies);
        // Has to be set for each case, since a scrum leaves it at 15. Carried over, that value
        // would refuse the second case for the cooldown and hide whether three enemies are too
        // few.
        zot::QUAB_SCRUM_RULE::cooldown = k.cooldown;
        std::vector<Character*> around;
        const eng::Vec3 offsets[] = {{1.5f, 0, 0}, {-1.5f, 0, 0}, {0, 0, 1.5f}, {0, 0, -1.5f}};
        // Taken in order, so three enemies fill the right, the left and one side in depth. All
        // stand 1.5 away, which leaves their number as the only difference.
        for (int i = 0; i < k.enemies; ++i) around.push_back(Enemy(quab->GetPosition() + offsets[i]));
        auto* block =
            dynamic_cast<zot::CharacterState_BLOCK_QUAB*>(quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
        ASSERT_NE(block, nullptr);
        // A block that has turned into a scrum reports that it cannot attack, hence the negation.
        // No frame runs in between, so the choice is made on entering the state.
        EXPECT_EQ(!block->CanAttack(), k.scrum);
        if (k.scrum) {
            EXPECT_FLOAT_EQ(zot::QUAB_SCRUM_RULE::cooldown, 15.0f);
        }
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        for (Character* e : around) eng::DestroyImmediate(e->gameObject());
        Step(1);
    }
}

TEST_F(Quab, TheScrumDrawsInTheMenAroundButLeavesOneWhoseAIFollowsAScript) {
    zot::QUAB_SCRUM_RULE::cooldown = 0.0f;
    // Four around him make the scrum; the last of them is on his way out, as the men of a won fight are:
    // his AI only follows the script, which keeps him still here.
    const eng::Vec3 offsets[] = {{1.5f, 0, 0}, {0, 0, 1.5f}, {0, 0, -1.5f}};
    std::vector<Character*> fighters;
    for (const eng::Vec3& o : offsets) fighters.push_back(Enemy(quab->GetPosition() + o));
    // Spawned without Enemy(), whose commander has no brain: this man's AI has to run for the
    // script to steer it.
    Character* leaving = Spawn("Characters/ENEMY_BASE", quab->GetPosition() + eng::Vec3{-1.5f, 0, 0});
    ASSERT_NE(leaving, nullptr);
    struct StandBy : zot::IAIScriptDelegate {
        // Answers true and leaves the context alone, so he is given nothing to do.
        bool ProcessAI(zot::AIContext&) override { return true; }
    } standBy;
    // The delegate lives on this test's stack and is passed by address, so the man has to be gone
    // before the test returns; the clean-up at the end destroys him.
    ASSERT_TRUE(zot::CharacterCommander_CPU::PlugAIWithScript(leaving, "Common/ScriptDelegate", &standBy));
    Step(1);
    auto* block =
        dynamic_cast<zot::CharacterState_BLOCK_QUAB*>(quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
    ASSERT_NE(block, nullptr);
    ASSERT_FALSE(block->CanAttack()) << "a scrum";
    // All four count, the leaving man included. If he is not made to punch, that comes from his
    // script and not from being out of the scrum.
    ASSERT_EQ(block->enemies.size(), 4u);
    int fightersStruck = 0;
    bool leavingStruck = false;
    std::vector<bool> struck(fighters.size(), false);
    for (int i = 0; i < 20 && Is<zot::CharacterState_BLOCK_QUAB>(quab); ++i) {
        Step(1);
        // Each result is latched, because one man may have finished his punch before another
        // starts; a look at the last frame alone could miss him.
        for (std::size_t k = 0; k < fighters.size(); ++k)
            struck[k] = struck[k] || Is<zot::CharacterState_ATTACK0>(fighters[k]);
        leavingStruck = leavingStruck || Is<zot::CharacterState_ATTACK0>(leaving);
    }
    for (bool b : struck) fightersStruck += b;
    EXPECT_EQ(fightersStruck, 3) << "the scrum draws the men around into melee";
    EXPECT_FALSE(leavingStruck) << "one whose script keeps him still is not made to punch";
    quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    fighters.push_back(leaving);
    for (Character* e : fighters) eng::DestroyImmediate(e->gameObject());
    // The engine's clock is global and the scrum changes its scale, so it goes back to 1 for
    // whatever runs next.
    eng::Time::SetScale(1.0f);
    Step(1);
}

TEST_F(Quab, TheScrumBurstsOutAfterFiveTapsAndTheClockComesBackEvenWhenRefused) {
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        zot::QUAB_SCRUM_RULE::cooldown = 0.0f;
        // One enemy is enough here, since forcing the scrum skips the count of four.
        zot::CharacterState_BLOCK_QUAB::force_Scrum = true;
        std::vector<Character*> around{Enemy(quab->GetPosition() + eng::Vec3{1.5f, 0, 0})};
        auto* block =
            dynamic_cast<zot::CharacterState_BLOCK_QUAB*>(quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
        ASSERT_NE(block, nullptr);
        ASSERT_FALSE(block->CanAttack());
        // The computer-driven hero taps by himself every half second.
        int frames = 0;
        while (Is<zot::CharacterState_BLOCK_QUAB>(quab) && frames < 400) {
            // State changes are shut off only once four taps are in. He can therefore enter the
            // scrum freely, and it is the fifth tap's change to the attack that is refused.
            if (refused && zot::CharacterState_BLOCK_QUAB::scrum()._tapCount == 4)
                quab->stateMachine->disableChangeState = true;
            Step(1);
            ++frames;
            if (quab->stateMachine->disableChangeState) break;
        }
        if (refused) {
            // The loop above breaks one frame after the shut-off, usually before the last tap, so
            // up to a second more is allowed for it.
            for (int i = 0; i < 60 && zot::CharacterState_BLOCK_QUAB::scrum()._tapCount < 5; ++i) Step(1);
            ASSERT_EQ(zot::CharacterState_BLOCK_QUAB::scrum()._tapCount, 5) << "the fifth tap came";
            EXPECT_EQ(Is<zot::CharacterState_ATTACK0>(quab), nullptr) << "the change was refused";
            // On the normal way out the attack state puts the clock back when it is left. A
            // refused change leaves no such state, so the scrum has to do it itself.
            EXPECT_FLOAT_EQ(eng::Time::Scale(), zot::ZotVARS::timeScaleBase) << "no attack state to put the clock back";
            // Must come before the change to IDLE below, which would be refused as well.
            quab->stateMachine->disableChangeState = false;
        } else {
            ASSERT_NE(Is<zot::CharacterState_ATTACK0>(quab), nullptr);
            EXPECT_EQ(quab->attacks->GetCurrentAttack()->gameObject()->name(), "Scrum");
            // The burst itself plays at three quarters of the speed, and leaving the attack
            // restores the base scale.
            EXPECT_FLOAT_EQ(eng::Time::Scale(), 0.75f);
            quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
            EXPECT_FLOAT_EQ(eng::Time::Scale(), zot::ZotVARS::timeScaleBase);
        }
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        for (Character* e : around) eng::DestroyImmediate(e->gameObject());
        eng::Time::SetScale(1.0f);
        Step(1);
    }
}

}  // namespace
