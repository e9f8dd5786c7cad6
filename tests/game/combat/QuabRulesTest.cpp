// The heavy hero's director rules, each checked on its own the way the director checks it before the
// frame's input reaches the states: the two-enemy bang and the double hammer, being pinned by two
// blockers, the counter from his block, the back jab and the scrum's cool-down.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "CombatFixture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/combat/CharacterAttack_BLOCK.h"
#include "game/combat/Director.h"
#include "game/combat/rules/QuabRules.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/enemies/alien/CharacterStats_ALIEN.h"
#include "game/heroes/quab/CharacterState_BLOCKED_QUAB.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"
#include "game/heroes/quab/attacks/CharacterAttack_BATMAN.h"
#include "support/ScriptedPad.h"

namespace {

using BS = zot::InputState::ButtonState;
using zot::Character;

// Leaves the heavy hero as the only one a pad drives and switches the director's own rules off, so
// a move can only come from the rule object a test builds and checks itself. Buttons are written
// straight into the pad state behind keys.
class QuabRules : public test::CombatLevel {
protected:
    void SetUp() override {
        CombatLevel::SetUp();
        Build();
        // Both player slots go to the computer; the heavy hero then gets his player commander back
        // by hand below.
        for (int id : {0, 1}) Slot(id).controller = zot::Player::CONTROLLER::CPU;
        orvanel->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        // The other hero is given an empty commander and parked at x = 40, well away from the
        // enemies, which are placed within a few units of the heavy hero.
        orvanel->transform()->SetPosition({40, 0, 0});
        quab->SetCommander<zot::CharacterCommander_PLAYER>();
        keys = &test::PlugPad(quab)->state();
        // Each test runs its one rule by hand.
        zot::Director::instance()->ToggleRules(false);
        // The cool-down is static and outlives a test, so a scrum in an earlier one would
        // otherwise block this one.
        zot::QUAB_SCRUM_RULE::cooldown = 0.0f;
        // Facing +x makes a positive x offset mean in front of him and a negative one behind him
        // in the tests below.
        quab->SetDirection({1, 0, 0});
        Step(1);
    }
    // Both values are static. They are reset here as well because a failed ASSERT leaves a test
    // before its own clean-up, while TearDown still runs.
    void TearDown() override {
        zot::CharacterState_BLOCK_QUAB::ScrumBlockV2::isRunning = false;
        zot::QUAB_SCRUM_RULE::cooldown = 0.0f;
        CombatLevel::TearDown();
    }
    // A still enemy at an offset from the hero, facing him.
    Character* Foe(const eng::Vec3& offset, const char* kind = "Characters/ENEMY_BASE") {
        // The offset is relative to where the hero stands now, so place him before calling this. A
        // failed spawn gives null.
        Character* e = Spawn(kind, quab->GetPosition() + offset);
        if (!e) return nullptr;
        e->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        Step(1);
        // After its first frame, which applies the template's facing.
        e->SetDirection({offset.x > 0 ? -1.0f : 1.0f, 0, 0});
        return e;
    }
    // Null for a null character as well as for another state. A derived state matches its base, so
    // asking for the plain block also finds a hero's own version of it.
    template <class T>
    static T* Is(Character* c) {
        return c ? dynamic_cast<T*>(c->currentState()) : nullptr;
    }
    // Empty unless he is in the attack state with an attack running, so comparing with "" means he
    // is not attacking.
    std::string QuabAttack() {
        auto* s = Is<zot::CharacterState_ATTACK0>(quab);
        return s && s->currentAttack() ? s->currentAttack()->gameObject()->name() : std::string();
    }
    // Resets the whole pad, not just the attack buttons.
    void Release() { *keys = zot::InputState{}; }

    zot::InputState* keys = nullptr;
};

// ---- the two-enemy bang ----

TEST_F(QuabRules, BothButtonsHeldWithAnEnemyOnEachSideBangTheirHeadsTogether) {
    Character* front = Foe({1.4f, 0, 0});
    Character* back = Foe({-1.4f, 0, 0});
    ASSERT_TRUE(front && back);
    // Read before the rule is checked and used for both enemies, which are of the same kind.
    const float health = front->stats->health;
    keys->attack0 = keys->attack1 = BS::PRESSING;
    zot::QUAB_BATMAN_RULE rule;
    // The check does more than answer: when the conditions hold it starts the move at once, which
    // is why the attack can be read on the next line without a frame in between.
    ASSERT_TRUE(rule.CheckConditions());
    ASSERT_EQ(QuabAttack(), "Batman");
    // No follow-up may be chained from the buttons during this attack.
    EXPECT_FALSE(Is<zot::CharacterState_ATTACK0>(quab)->canListenCombos);
    Release();
    // Carried in his hands until the bang: both at his depth, closer than where they stood (the slide
    // into the hit areas still pulls at them for half a second).
    Step(2);
    for (Character* e : {front, back}) {
        SCOPED_TRACE(e == front ? "front" : "back");
        // Held enemies sit 0.05 in front of or behind his own depth by z, here on the lower side,
        // with 0.02 allowed for the motion still going on.
        EXPECT_NEAR(e->GetPosition().z, quab->GetPosition().z - 0.05f, 0.02f);
        EXPECT_LT(std::abs(e->GetPosition().x - quab->GetPosition().x), 1.4f);
        EXPECT_NE(Is<zot::CharacterState_HITTED>(e), nullptr);
    }
    // Both must be stunned in the same frame, so the bang has to reach the two together.
    ASSERT_TRUE(
        StepUntil([&] { return Is<zot::CharacterState_STUNNED>(front) && Is<zot::CharacterState_STUNNED>(back); }));
    for (Character* e : {front, back})
        EXPECT_FLOAT_EQ(e->stats->health, health - 3.0f) << "area 0's damage, unfiltered";
}

TEST_F(QuabRules, TheBangWantsTwoOpenEnemiesAndBothButtons) {
    // Each row takes away one condition of the full set-up: the second enemy, the open guard, or
    // the second button.
    struct Case {
        const char* what;
        bool second;
        bool blocking;
        BS attack1;
    } cases[] = {
        {"one enemy only", false, false, BS::PRESSING},
        {"the front enemy blocks", true, true, BS::PRESSING},
        {"one button only", true, false, BS::OFF},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Character* front = Foe({1.4f, 0, 0});
        // Null in the first row, so the clean-up below has to test for it.
        Character* back = k.second ? Foe({-1.4f, 0, 0}) : nullptr;
        if (k.blocking) front->stateMachine->ChangeState<zot::CharacterState_BLOCK>();
        keys->attack0 = BS::PRESSING;
        keys->attack1 = k.attack1;
        zot::QUAB_BATMAN_RULE rule;
        // The answer is ignored on purpose: what counts is that no attack started and that the
        // rule did not stay running.
        rule.CheckConditions();
        EXPECT_EQ(Is<zot::CharacterState_ATTACK0>(quab), nullptr);
        EXPECT_NE(rule.state(), zot::DirectorRule::STATE::RUNNING);
        Release();
        for (Character* e : {front, back})
            if (e) eng::DestroyImmediate(e->gameObject());
        Step(1);
    }
}

// ---- the double hammer ----

TEST_F(QuabRules, LettingGoOfOneButtonWhileHoldingTheOtherHammersBothEnemies) {
    // The move needs exactly one button held and the other just let go, whichever way round. Two
    // held buttons belong to the bang, and two released ones to neither.
    struct Case {
        BS attack0, attack1;
        bool fires;
    } cases[] = {
        {BS::PRESSING, BS::UP, true},
        {BS::UP, BS::PRESSING, true},
        {BS::PRESSING, BS::PRESSING, false},
        {BS::UP, BS::UP, false},
    };
    for (const Case& k : cases) {
        // Packs both button values into one number as the label of the case: attack0 gives the
        // tens and attack1 the units.
        SCOPED_TRACE(static_cast<int>(k.attack0) * 10 + static_cast<int>(k.attack1));
        Character* front = Foe({1.4f, 0, 0});
        Character* back = Foe({-1.4f, 0, 0});
        const float health = front->stats->health;
        keys->attack0 = k.attack0;
        keys->attack1 = k.attack1;
        zot::QUAB_DOUBLEHAMMER_RULE rule;
        rule.CheckConditions();
        // Let go before any frame runs, so these buttons never reach the hero's states and only
        // the rule can have started an attack.
        Release();
        if (k.fires) {
            ASSERT_EQ(QuabAttack(), "HammerFist_DOUBLE");
            EXPECT_FALSE(Is<zot::CharacterState_ATTACK0>(quab)->canListenCombos);
            // The blow lands during the attack, so the health is compared only once he is idle
            // again.
            ASSERT_TRUE(StepUntil([&] { return Idle(quab); }));
            EXPECT_LT(front->stats->health, health);
            EXPECT_LT(back->stats->health, health) << "the enemy behind him is hit as well";
        } else {
            EXPECT_EQ(Is<zot::CharacterState_ATTACK0>(quab), nullptr);
        }
        // Rows that do not fire skip the wait above; this puts him in the same state after each
        // row.
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        for (Character* e : {front, back}) eng::DestroyImmediate(e->gameObject());
        Step(1);
    }
}

// The bang takes blocking enemies but not reeling ones (its own start turns blockers away); the double
// hammer the reverse.
TEST_F(QuabRules, EachTwoEnemyMoveTakesReelingOrBlockingEnemiesByItsOwnRule) {
    enum class Front { REELING, BLOCKING };
    // The fourth pairing, the bang on a blocking enemy, is covered by the row "the front enemy
    // blocks" further up.
    struct Case {
        const char* what;
        bool hammer;
        Front front;
        bool fires;
    } cases[] = {
        {"the hammer on a reeling enemy", true, Front::REELING, true},
        {"the hammer on a blocking enemy", true, Front::BLOCKING, false},
        {"the bang on a reeling enemy", false, Front::REELING, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Character* front = Foe({1.4f, 0, 0});
        Character* back = Foe({-1.4f, 0, 0});
        // The state is changed right before the check with no frame between, so the enemy cannot
        // recover from it first.
        if (k.front == Front::REELING) front->stateMachine->ChangeState<zot::CharacterState_HITTED>();
        else front->stateMachine->ChangeState<zot::CharacterState_BLOCK>();
        keys->attack0 = BS::PRESSING;
        // Each move gets the buttons it wants, so a refusal can only come from the state of the
        // front enemy.
        keys->attack1 = k.hammer ? BS::UP : BS::PRESSING;
        if (k.hammer) {
            zot::QUAB_DOUBLEHAMMER_RULE rule;
            rule.CheckConditions();
        } else {
            zot::QUAB_BATMAN_RULE rule;
            rule.CheckConditions();
        }
        Release();
        // A refused move must leave him not attacking at all, hence the empty name.
        EXPECT_EQ(QuabAttack(), k.fires ? (k.hammer ? "HammerFist_DOUBLE" : "Batman") : "");
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        for (Character* e : {front, back}) eng::DestroyImmediate(e->gameObject());
        Step(1);
    }
}

// The bang knocks down what it holds, an alien only while it stands exhausted (its shield is down).
TEST_F(QuabRules, TheBangKnocksDownAnAlienOnlyWhileItIsExhausted) {
    using MS = zot::CharacterStats_ALIEN::MENTAL_STATE;
    // The three alien rows differ only in the mental state, so that alone decides whether the stun
    // and the damage get through.
    struct Case {
        const char* what;
        const char* kind;
        MS mind;
        bool knockedDown;
    } cases[] = {
        {"a plain enemy", "Characters/ENEMY_BASE", MS::DEFAULT, true},
        {"an alien behind its shield", "Characters/ENEMY_ALIEN_BOTH", MS::DEFAULT, false},
        {"an alien in a rage", "Characters/ENEMY_ALIEN_BOTH", MS::MAD, false},
        {"an exhausted alien", "Characters/ENEMY_ALIEN_BOTH", MS::RESET, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Character* e = Foe({1.4f, 0, 0}, k.kind);
        ASSERT_NE(e, nullptr);
        // Get gives null for the plain enemy, whose row therefore ignores its mental state.
        if (auto* alien = zot::CharacterStats_ALIEN::Get(e)) alien->mentalState = k.mind;
        const float health = e->stats->health;
        // Called directly with 10 damage, without the rule or the attack, so that only the stun
        // itself is tested.
        zot::CharacterAttack_BATMAN::StunEnemy(e, 10.0f);
        EXPECT_EQ(Is<zot::CharacterState_STUNNED>(e) != nullptr, k.knockedDown);
        // State and damage go together: an enemy that is not knocked down must not lose any health
        // either.
        EXPECT_FLOAT_EQ(e->stats->health, k.knockedDown ? health - 10.0f : health);
        eng::DestroyImmediate(e->gameObject());
        Step(1);
    }
}

// ---- pinned by two blockers ----

TEST_F(QuabRules, TwoBlockersAboveAndBelowPinHimAndHoldOn) {
    // What is done to him or to the bottom blocker before the rule is checked.
    enum class Then { NOTHING, HE_BLOCKS, HE_ACTS_A_CUTSCENE, IT_ACTS_A_CUTSCENE, IT_IS_BEATEN, IT_REELS };
    // The two rows with NOTHING and two able blockers must pin him, one for each kind of blocker.
    // The others each spoil one condition, either on him or on the bottom blocker.
    struct Case {
        const char* what;
        bool bothCanBlock;
        Then then;
        bool pinned;
        const char* blocker = "Characters/TEST_Blocker";
    } cases[] = {
        {"two blockers", true, Then::NOTHING, true},
        {"one of them cannot block", false, Then::NOTHING, false},
        {"he is blocking", true, Then::HE_BLOCKS, false},
        {"two of the game's boxers", true, Then::NOTHING, true, "Characters/ENEMY_BOXER_BASE"},
        // A beaten boss held by its phase change's cutscene, with the hero's own hold in it: nothing
        // would ever let him go.
        {"he is held by a cutscene", true, Then::HE_ACTS_A_CUTSCENE, false},
        {"one of them is held by a cutscene", true, Then::IT_ACTS_A_CUTSCENE, false},
        {"one of them is beaten", true, Then::IT_IS_BEATEN, false},
        {"one of them reels from a hit", true, Then::IT_REELS, false},
    };
    const auto& top = quab->slots->GetTopSlots();
    const auto& bottom = quab->slots->GetBottomSlots();
    ASSERT_FALSE(top.empty());
    ASSERT_FALSE(bottom.empty());
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The first stands on the +z side and is booked into a top slot, the second on the -z side
        // into a bottom one.
        Character* a = Foe({0.5f, 0, 3}, k.blocker);
        Character* b = Foe({-0.5f, 0, -3}, k.blocker);
        ASSERT_TRUE(a && b);
        // Taking the tag from one of the two is enough to refuse the hold, since it needs a
        // blocker on both sides.
        if (!k.bothCanBlock) b->stats->tags &= ~static_cast<std::uint32_t>(zot::CharacterStats::TAGS::CAN_BLOCK);
        // Each enemy first books its slot and is then put on the slot's position; the frame after
        // that lets the slots register them as full.
        for (auto [slot, e] : {std::pair{top[0].Get(), a}, std::pair{bottom[0].Get(), b}}) {
            ASSERT_TRUE(slot->Book(e));
            e->transform()->SetPosition(slot->GetPosition());
        }
        Step(1);
        // Without this a refusal below could come from an empty slot and not from the condition
        // under test.
        ASSERT_TRUE(top[0]->IsFull() && bottom[0]->IsFull());
        // Applied only after the slots are known to be full and right before the check, so no
        // frame can undo it.
        switch (k.then) {
            case Then::NOTHING: break;
            case Then::HE_BLOCKS: quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>(); break;
            case Then::HE_ACTS_A_CUTSCENE:
                ASSERT_NE(quab->stateMachine->ChangeState<zot::CharacterState_CUTSCENE>(), nullptr);
                break;
            case Then::IT_ACTS_A_CUTSCENE:
                ASSERT_NE(b->stateMachine->ChangeState<zot::CharacterState_CUTSCENE>(), nullptr);
                b->canBeIgnored = false;  // a boss may never be left aside
                break;
            // Only the health changes; his opponent is still in its ordinary state, so the rule
            // has to look at the health itself.
            case Then::IT_IS_BEATEN: b->stats->health = 0.0f; break;
            case Then::IT_REELS: ASSERT_NE(b->stateMachine->ChangeState<zot::CharacterState_HITTED>(), nullptr); break;
        }
        zot::QUAB_BLOCKED_RULE rule;
        rule.CheckConditions();
        if (k.pinned) {
            ASSERT_NE(Is<zot::CharacterState_BLOCKED_QUAB>(quab), nullptr);
            // The two sides use different attacks: the top blocker holds with BlockF, the bottom
            // one with BlockB.
            for (auto [e, name] : {std::pair{a, "BlockF"}, std::pair{b, "BlockB"}}) {
                SCOPED_TRACE(name);
                auto* attacking = Is<zot::CharacterState_ATTACK0>(e);
                ASSERT_NE(attacking, nullptr);
                auto* hold = dynamic_cast<zot::CharacterAttack_BLOCK*>(attacking->currentAttack());
                ASSERT_NE(hold, nullptr);
                EXPECT_EQ(hold->gameObject()->name(), name);
                EXPECT_EQ(hold->target(), quab) << "the hold is aimed at him";
            }
            // Nobody presses anything for ten frames, and neither the pin nor the two holds may
            // end by themselves.
            Step(10);
            EXPECT_NE(Is<zot::CharacterState_BLOCKED_QUAB>(quab), nullptr);
            for (Character* e : {a, b}) EXPECT_NE(Is<zot::CharacterState_ATTACK0>(e), nullptr) << "they keep holding";
        } else {
            // Asks for the base blocked state, so any kind of it counts as a failure and not just
            // the hero's own.
            EXPECT_EQ(Is<zot::CharacterState_BLOCKED>(quab), nullptr);
            for (Character* e : {a, b}) EXPECT_EQ(Is<zot::CharacterState_ATTACK0>(e), nullptr) << "no hold started";
        }
        // Ends the pin before the two holders are destroyed.
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        for (Character* e : {a, b}) eng::DestroyImmediate(e->gameObject());
        Step(1);
    }
}

// ---- the counter from the block ----

// The counter from the block opens on the enemy's blow only once it is past its middle. The game's ordinary
// men, on one of whom the village tutorial teaches the block, and the two summoners are open to it.
TEST_F(QuabRules, TheCounterComesOnlyInTheSecondHalfOfTheEnemysAttack) {
    // The five kinds run through the same steps, so each must have an attack named Punch and be
    // open to the counter.
    for (const char* kind : {"Characters/TEST_Blocker", "Characters/ENEMY_BASE", "Characters/ENEMY_OFFICE_THUG",
                             "Characters/ENEMY_TELLUMO", "Characters/BOSS_FORNAXI"}) {
        SCOPED_TRACE(kind);
        Character* foe = Foe({1.2f, 0, 0}, kind);
        ASSERT_NE(foe, nullptr);
        // Block is held before he enters the state, and the loop below presses it again before
        // each frame to keep him there.
        keys->block = BS::PRESSING;
        quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>();
        ASSERT_NE(Is<zot::CharacterState_BLOCK_QUAB>(quab), nullptr);
        foe->attacks->SetAttack("Punch");
        foe->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
        zot::QUAB_BLOCK_PREATTACKBACK_RULE rule;
        bool countered = false;
        float at = 0.0f;
        // At most 120 frames. Running out of them fails the assertion after the loop, so an enemy
        // that never opens cannot hang the test.
        for (int i = 0; i < 120 && !countered; ++i) {
            // Read before the check, so it holds the progress at which the rule decided. If the
            // check at 0.48 does nothing and the one at 0.52 counters, the loop ends with 0.52.
            at = foe->drawer->GetCurrentAnimationPercentage(zot::CharacterAnimation::ATTACK0);
            rule.CheckConditions();
            countered = Is<zot::CharacterState_BLOCK_QUAB_PREATTACKBACK>(quab) != nullptr;
            if (!countered) {
                ASSERT_TRUE(Is<zot::CharacterState_ATTACK0>(foe)) << "the enemy's attack ended without a counter";
                keys->block = BS::PRESSING;  // the pad is read afresh every frame
                Step(1);
                // If he dropped his block, the rule could no longer fire and the failure would
                // seem to be about timing.
                ASSERT_NE(Is<zot::CharacterState_BLOCK_QUAB>(quab), nullptr);
            }
        }
        ASSERT_TRUE(countered);
        EXPECT_GT(at, 0.5f);
        // The counter puts both into matching states: the hero into his own one and the enemy into
        // its counterpart.
        EXPECT_NE(Is<zot::CharacterState_BLOCK_ENEMY_PREATTACKBACK>(foe), nullptr);
        EXPECT_EQ(zot::QUAB_BLOCK_PREATTACKBACK_RULE::currentTarget.Get(), foe);
        // The next check forgets the target.
        rule.CheckConditions();
        EXPECT_EQ(zot::QUAB_BLOCK_PREATTACKBACK_RULE::currentTarget.Get(), nullptr);
        Release();
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        eng::DestroyImmediate(foe->gameObject());
        Step(1);
    }
}

// The three counters from the block share their conditions, but each class keeps its own target: a
// check clears that of its class and leaves the other two alone.
TEST_F(QuabRules, EachCounterFromTheBlockClearsOnlyItsOwnTarget) {
    Character* foe = Foe({1.2f, 0, 0});
    ASSERT_NE(foe, nullptr);
    // Each row pairs a factory for the rule with the address of that class's static target, so the
    // same checks can run over three unrelated types.
    struct Case {
        const char* rule;
        std::function<std::unique_ptr<zot::DirectorRule>()> make;
        eng::Ref<Character>* target;
    };
    const Case cases[] = {
        {"counter", [] { return std::make_unique<zot::QUAB_BLOCK_PREATTACKBACK_RULE>(); },
         &zot::QUAB_BLOCK_PREATTACKBACK_RULE::currentTarget},
        {"auto fist", [] { return std::make_unique<zot::QUAB_AUTOFIST_RULE>(); },
         &zot::QUAB_AUTOFIST_RULE::currentTarget},
        {"disarm", [] { return std::make_unique<zot::QUAB_DISARM_RULE>(); }, &zot::QUAB_DISARM_RULE::currentTarget},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rule);
        // All three targets are filled again for each row, so a target cleared by the previous row
        // cannot hide a mistake in this one.
        for (const Case& other : cases) *other.target = foe;
        // The hero is not blocking and the enemy not attacking, so no counter can start; the
        // target must be cleared even so.
        k.make()->CheckConditions();
        // Both loops go over the same array by reference, so comparing addresses tells whether
        // this is the row under test. For "disarm" only the third target must be null and the
        // first two still the enemy.
        for (const Case& other : cases)
            EXPECT_EQ(other.target->Get(), &other == &k ? nullptr : foe) << "the target of the " << other.rule;
    }
    // The targets are static and would otherwise go on naming this test's enemy after it ends.
    for (const Case& k : cases) *k.target = nullptr;
}

TEST_F(QuabRules, NoCounterAgainstAnEnemyWithoutTheTagOrFacingAway) {
    // The kind used here is one that does get countered in the test above, so each row removes a
    // single condition from a set-up known to work.
    struct Case {
        const char* what;
        bool tagged;
        bool facesHim;
    } cases[] = {{"untagged", false, true}, {"facing away", true, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Character* foe = Foe({1.2f, 0, 0}, "Characters/TEST_Blocker");
        if (!k.tagged) foe->stats->tags &= ~static_cast<std::uint32_t>(zot::CharacterStats::TAGS::CAN_RECEIVE_AUTOFIST);
        // The enemy stands at x = 1.2, so looking toward +x turns its back on him.
        if (!k.facesHim) foe->SetDirection({1, 0, 0});
        keys->block = BS::PRESSING;
        quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>();
        foe->attacks->SetAttack("Punch");
        foe->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
        zot::QUAB_BLOCK_PREATTACKBACK_RULE rule;
        // Stops after 30 frames or as soon as the enemy's attack ends, since without an attack
        // there is nothing to counter.
        for (int i = 0; i < 30 && Is<zot::CharacterState_ATTACK0>(foe); ++i) {
            EXPECT_FALSE(rule.CheckConditions());
            keys->block = BS::PRESSING;
            Step(1);
            // He must still be blocking, or the refusals would prove nothing about the tag or the
            // facing.
            ASSERT_NE(Is<zot::CharacterState_BLOCK_QUAB>(quab), nullptr);
        }
        EXPECT_EQ(Is<zot::CharacterState_BLOCK_QUAB_PREATTACKBACK>(quab), nullptr);
        Release();
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        eng::DestroyImmediate(foe->gameObject());
        Step(1);
    }
}

// ---- the back jab ----

TEST_F(QuabRules, AttackWithAnEnemyBehindIsTheBackJab) {
    // The third row is the first one again with only the scrum added, so the scrum alone must stop
    // the jab.
    struct Case {
        const char* what;
        float x;
        bool scrumming;
        bool jab;
    } cases[] = {
        {"enemy behind", -1.2f, false, true},
        {"enemy in front", 1.2f, false, false},
        {"behind, but in a scrum", -1.2f, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Character* foe = Foe({k.x, 0, 0});
        // The flag is static and set by hand here; no scrum is really started. It is cleared again
        // before the next row.
        zot::CharacterState_BLOCK_QUAB::ScrumBlockV2::isRunning = k.scrumming;
        keys->attack0 = BS::DOWN;
        zot::QUAB_BACK_RULE rule;
        rule.CheckConditions();
        EXPECT_EQ(QuabAttack() == "BackJab", k.jab);
        // The rule is done after one check, whether it started the jab or not.
        EXPECT_NE(rule.state(), zot::DirectorRule::STATE::RUNNING) << "it ends in every case";
        zot::CharacterState_BLOCK_QUAB::ScrumBlockV2::isRunning = false;
        Release();
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        eng::DestroyImmediate(foe->gameObject());
        Step(1);
    }
}

// ---- the scrum ----

TEST_F(QuabRules, HitWhileSurroundedHeScrumsOnceThenWaitsOutTheCoolDown) {
    // Four enemies at 1.5 on the four sides and a fifth on the diagonal, at about 1.41 from him,
    // to make him count as surrounded.
    const eng::Vec3 around[] = {{1.5f, 0, 0}, {-1.5f, 0, 0}, {0, 0, 1.5f}, {0, 0, -1.5f}, {1.0f, 0, 1.0f}};
    std::vector<Character*> foes;
    for (const eng::Vec3& at : around) foes.push_back(Foe(at));
    zot::QUAB_SCRUM_RULE rule;
    // Enters a new hit state each time, since the rule answers to his being hit. An ASSERT in here
    // only leaves the lambda, not the test.
    auto hit = [&] {
        auto* s = quab->stateMachine->ChangeState<zot::CharacterState_HITTED>();
        ASSERT_NE(s, nullptr);
    };
    hit();
    ASSERT_TRUE(rule.CheckConditions());
    auto* block = Is<zot::CharacterState_BLOCK_QUAB>(quab);
    ASSERT_NE(block, nullptr);
    // This tells the scrum from his ordinary block, as both are the same state class.
    EXPECT_FALSE(block->CanAttack()) << "the scrum";
    EXPECT_FLOAT_EQ(zot::QUAB_SCRUM_RULE::cooldown, 15.0f);
    // The clock runs on every check, also when the conditions fail.
    quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    // Idle, so the rule refuses, but the check still takes one frame's time off the 15 seconds.
    EXPECT_FALSE(rule.CheckConditions());
    EXPECT_NEAR(zot::QUAB_SCRUM_RULE::cooldown, 15.0f - eng::Time::Delta(), 1e-4f);
    // Hit again within the cool-down: the rule runs but leaves him in his hit state.
    hit();
    // True here does not mean a scrum: the cool-down is only looked at once the conditions have
    // passed, so his state is what tells the two apart.
    EXPECT_TRUE(rule.CheckConditions());
    EXPECT_NE(Is<zot::CharacterState_HITTED>(quab), nullptr);
    // Spent: the next hit scrums again.
    zot::QUAB_SCRUM_RULE::cooldown = eng::Time::Delta() * 0.5f;
    EXPECT_TRUE(rule.CheckConditions());
    EXPECT_NE(Is<zot::CharacterState_BLOCK_QUAB>(quab), nullptr);
    // Ends the scrum before the fixture is torn down.
    quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
}

}  // namespace
