// The agile hero's director rules in play: the vault over a reeling enemy, the held fist from the block,
// the double fist and the named attack on one target for a while.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/Director.h"
#include "game/combat/rules/OrvanelRules.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/heroes/orvanel/CharacterState_BLOCK_ORVANEL.h"
#include "game/heroes/orvanel/OrvanelFixture.h"
#include "game/items/pickables/PickableItem.h"

namespace {

using zot::Character;
using zot::Director;
using zot::SET_NEXT_ATTACK_FOR;
using BS = zot::InputState::ButtonState;
using HE = zot::CharacterState_HITTED_ENEMY;

// Both lookups walk the live rule list of the global director, so they see what is registered at
// that moment. Tests that rely on Step to run a rule first assert with Has that it is there;
// otherwise a case that expects nothing to happen would pass for the wrong reason.
class OrvanelRules : public test::OrvanelLevel {
protected:
    // Matches by dynamic_cast, so a rule derived from R counts as well.
    template <class R>
    bool Has() const {
        for (const auto& r : Director::instance()->rules())
            if (dynamic_cast<R*>(r.get())) return true;
        return false;
    }
    // Compares addresses, not classes, so another rule of the same class in the list does not
    // count as this one.
    bool Listed(const SET_NEXT_ATTACK_FOR* rule) const {
        for (const auto& r : Director::instance()->rules())
            if (r.get() == rule) return true;
        return false;
    }
    // The enemy is struck with its own Punch, whose type is overwritten for good on that enemy;
    // use it on one that is thrown away afterwards. The attack needs at least one target area. A
    // failed ASSERT here only leaves this helper, and the calling test goes on.
    void Reel(Character* e, zot::CharacterAttack::TYPE type) {
        zot::CharacterAttack* punch = e->attacks->GetByName("Punch");
        ASSERT_NE(punch, nullptr);
        punch->type = type;
        auto* hit = dynamic_cast<HE*>(e->stateMachine->ChangeState<zot::CharacterState_HITTED>());
        ASSERT_NE(hit, nullptr);
        hit->Initialize(punch, &punch->targetAreas[0]);
    }
    // Asks the attack manager and not the state machine, so a name alone does not prove he is
    // attacking. Tests that need both also check for the attack state. With no current attack the
    // empty string simply matches no name.
    std::string CurrentAttack() {
        zot::CharacterAttack* a = orvanel->attacks->GetCurrentAttack();
        return a ? a->gameObject()->name() : std::string();
    }
    // He stands at the origin facing right, so in these tests an enemy at positive x is in front
    // of him and one at negative x is behind. Going to idle also ends whatever the previous case
    // started.
    void Place() {
        orvanel->transform()->SetPosition({0, 0, 0});
        orvanel->SetDirection(eng::Vec3::right());
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    }
};

TEST_F(OrvanelRules, AReelingEnemyInFrontStartsTheVaultAtOnceForTheComputerAndOnGrabForAPerson) {
    ASSERT_TRUE(Director::exists());
    ASSERT_TRUE(Has<zot::ORVANEL_HORSE_RULE>());
    struct Case {
        const char* what;
        bool human;
        BS grab;
        zot::CharacterAttack::TYPE blow;
        bool vaults;
    };
    using T = zot::CharacterAttack::TYPE;
    // The second row differs from the first only in the blow: DOWN counts as reeling, UP does not.
    // The last two differ only in the button, so each pair isolates one condition.
    const Case cases[] = {
        {"computer, reeling", false, BS::OFF, T::DOWN, true},
        {"computer, a plain hit", false, BS::OFF, T::UP, false},
        {"person without grab", true, BS::OFF, T::DOWN, false},
        {"person holding grab", true, BS::PRESSING, T::DOWN, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Drive(k.human);
        Place();
        Character* e = Enemy({1.5f, 0, 0});
        Reel(e, k.blow);
        // Set after the enemy has been made to reel and right before the frames run, so the
        // director meets the reeling enemy and the button together.
        pad->state().grab = k.grab;
        Step(2);
        // The vault is recognised by his being in a block state; a row that should not vault must
        // leave him in some other state.
        EXPECT_EQ(dynamic_cast<zot::CharacterState_BLOCK*>(orvanel->currentState()) != nullptr, k.vaults);
        // A held grab would otherwise carry over into the next case.
        pad->state() = zot::InputState{};
        eng::Destroy(e->gameObject());
        Step(1);
    }
}

// Runs in two halves: with both buttons held the move must not come, then with one held and the
// other going up it must. The director runs the rule itself during Step.
TEST_F(OrvanelRules, LettingGoOfOneAttackButtonBetweenTwoEnemiesIsTheDoubleFist) {
    ASSERT_TRUE(Has<zot::ORVANEL_DOUBLEFIST_RULE>());
    Drive(true);
    Place();
    Character* front = Enemy({1.4f, 0, 0});
    Character* back = Enemy({-1.4f, 0, 0});
    ASSERT_TRUE(front && back);
    pad->state().attack0 = BS::PRESSING;
    pad->state().attack1 = BS::PRESSING;
    Step(1);
    EXPECT_NE(CurrentAttack(), "DoubleFist") << "both still held";
    // Whatever that press started, both enemies stand unhurt in their places again.
    orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    // The first half may have moved or hit the enemies, and the second half needs one on each side
    // at the same 1.4 as before.
    for (Character* e : {front, back}) e->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    front->transform()->SetPosition({1.4f, 0, 0});
    back->transform()->SetPosition({-1.4f, 0, 0});
    Place();
    pad->state().attack0 = BS::PRESSING;  // the attack press above used it up
    pad->state().attack1 = BS::UP;
    Step(1);
    // The name comes from the attack manager, so the state is checked too: he must really be
    // attacking, not just have the attack selected.
    EXPECT_NE(dynamic_cast<zot::CharacterState_ATTACK0*>(orvanel->currentState()), nullptr);
    EXPECT_EQ(CurrentAttack(), "DoubleFist");
}

// The double fist takes reeling enemies and turns blocking ones away (the heavy hero's bang the reverse).
TEST_F(OrvanelRules, TheDoubleFistTakesReelingEnemiesButNotBlockingOnes) {
    // Only the front enemy changes between the cases; the one behind him stands still in all
    // three.
    enum class Front { STANDING, REELING, BLOCKING };
    struct Case {
        const char* what;
        Front front;
        bool fires;
    } cases[] = {
        {"standing", Front::STANDING, true},
        {"reeling", Front::REELING, true},
        {"blocking", Front::BLOCKING, false},
    };
    Drive(true);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Place();
        Character* front = Enemy({1.4f, 0, 0});
        Character* back = Enemy({-1.4f, 0, 0});
        ASSERT_TRUE(front && back);
        if (k.front == Front::REELING) front->stateMachine->ChangeState<zot::CharacterState_HITTED>();
        if (k.front == Front::BLOCKING) front->stateMachine->ChangeState<zot::CharacterState_BLOCK>();
        pad->state().attack0 = BS::PRESSING;
        pad->state().attack1 = BS::UP;
        // A local rule checked by hand, with no frame between setting up the enemy and the check,
        // so the state just given to it is the one the rule sees.
        zot::ORVANEL_DOUBLEFIST_RULE rule;
        EXPECT_EQ(rule.CheckConditions(), k.fires);
        pad->state() = zot::InputState{};
        for (Character* e : {front, back}) eng::DestroyImmediate(e->gameObject());
        Step(1);
    }
}

// One enemy serves both cases, and only the price of the attack changes. He is driven by the
// computer here.
TEST_F(OrvanelRules, TheNamedAttackComesWhenAffordableFallsBackOtherwiseAndExpires) {
    Drive(false);
    Place();
    Character* e = Enemy({1.5f, 0, 0});
    zot::CharacterAttack* slap = AttackNamed(orvanel, "HeavySlap_IK");
    ASSERT_NE(slap, nullptr);
    struct Case {
        const char* what;
        float price;
        bool named;
    };
    // He has a charge of 20 in both cases: a price of 0 is within it, while 90 is not, and the
    // rule must then fall back to another attack.
    for (const Case& k : {Case{"affordable", 0.0f, true}, Case{"too dear", 90.0f, false}}) {
        SCOPED_TRACE(k.what);
        Place();
        slap->specialChargeNeeded = k.price;
        orvanel->stats->specialAttackCharge = 20.0f;
        // The last argument is the rule's lifetime in seconds, which the wait at the end of the
        // loop outlasts.
        auto rule = SET_NEXT_ATTACK_FOR::Set(orvanel, e, "HeavySlap_IK", 2.0f);
        ASSERT_NE(rule, nullptr);
        ASSERT_TRUE(Listed(rule.get()));
        // Its conditions want him attacking; the rule then swaps in the named attack or gives up.
        orvanel->attacks->SetAttack("Punch1");
        orvanel->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
        Step(1);
        // Compares two truth values, so the dear case accepts any attack but the named one; the
        // name is printed if that fails.
        EXPECT_EQ(CurrentAttack() == "HeavySlap_IK", k.named) << CurrentAttack();
        EXPECT_EQ(Listed(rule.get()), k.named) << "a fallback gives the rule up";
        if (k.named) {
            // 150 frames cover two seconds as long as a frame lasts more than 2/150 s, about 13.3
            // ms. A shorter test frame would need more steps.
            Step(150);  // past its two seconds
            EXPECT_FALSE(Listed(rule.get())) << "expired";
        }
    }
}

TEST_F(OrvanelRules, AnAttackPressFromTheBlockAtAnEnemyFacingHimIsTheHeldFist) {
    ASSERT_TRUE(Has<zot::ORVANEL_BLOCK_FIST>());
    struct Case {
        const char* what;
        bool disarmable;
        float enemyFacing;
        bool holds;
    };
    // The facing multiplies the right vector. The enemy stands at x = 1.3, so -1 makes it look
    // back at the hero at the origin and 1 makes it look away.
    const Case cases[] = {
        {"a disarmable enemy facing him", true, -1.0f, true},
        {"one that cannot be disarmed", false, -1.0f, false},
        {"one with its back to him", true, 1.0f, false},
    };
    using TAGS = zot::CharacterStats::TAGS;
    Drive(true);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Place();
        auto* box = eng::GameObject::Create("Box")->AddComponent<zot::PickableItem>();
        box->SetPickable();
        ASSERT_TRUE(orvanel->interactions->PutInHand(box));
        Character* e = Enemy({1.3f, 0, 0});
        e->SetDirection(eng::Vec3::right() * k.enemyFacing);
        // Set or cleared explicitly in each case, so the result does not hang on the tags the
        // enemy's template comes with.
        if (k.disarmable) e->stats->tags |= static_cast<std::uint32_t>(TAGS::CAN_RECEIVE_DISARM);
        else e->stats->tags &= ~static_cast<std::uint32_t>(TAGS::CAN_RECEIVE_DISARM);
        // He must already be blocking when the press arrives, since the rule starts from the
        // block.
        ASSERT_NE(orvanel->stateMachine->ChangeState<zot::CharacterState_BLOCK>(), nullptr);
        // The press lasts a single frame and is taken back before the checks.
        pad->state().attack0 = BS::DOWN;
        Step(1);
        pad->state().attack0 = BS::OFF;
        const bool holding = CurrentAttack() == "BlockFist" &&
                             dynamic_cast<zot::CharacterState_ATTACK0*>(orvanel->currentState()) != nullptr;
        EXPECT_EQ(holding, k.holds);
        // The move has two sides: he must be in the attack, and the enemy in a hit state whose
        // current hit is the held-fist one.
        if (k.holds) {
            auto* held = dynamic_cast<HE*>(e->currentState());
            ASSERT_NE(held, nullptr);
            EXPECT_NE(dynamic_cast<HE::HitBlockedFist*>(held->currentHit()), nullptr);
        }
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        // Each case puts a new box in his hand, so the old one has to leave it first.
        orvanel->interactions->DropAllItems(1.0f);
        eng::Destroy(e->gameObject());
        Step(1);
    }
}

}  // namespace
