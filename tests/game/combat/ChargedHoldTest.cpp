// Charged blows and holds: how long the button is held decides between the charged blow and its two
// fallbacks (an evil charger never gets the exceeded one), a charger takes hits without leaving the
// charge, and a hold seizes only a character that may be held.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "engine/core/GameObject.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack_BLOCK.h"
#include "game/combat/CharacterAttack_CHARGED.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/levels/runtime/PlayerManager.h"

namespace {

using BS = zot::InputState::ButtonState;
using zot::Character;
using zot::CharacterAttack;
using G = CharacterAttack::GROUP;

// Gives a human-driven hero a default set of three attacks: a plain punch, a charged blow and the
// blow for an overlong hold. The two added ones borrow the punch's clip, so HoldFor tells the
// blows apart by object name.
class Charge : public test::CombatLevel {
protected:
    void SetUp() override {
        CombatLevel::SetUp();
        // The join comes before Build, and the assertion after Build confirms a human commander;
        // HoldFor depends on that, since it works the charge through the hero's input source.
        zot::PlayerManager::Join(0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
        // The charge is the attack state's business, so the fighter draws from one plain set.
        UseChainHero();
        Build();
        ASSERT_TRUE(quab->commander->isHuman());
        punch = AttackNamed(quab, "Punch1");
        ASSERT_NE(punch, nullptr);
        eng::Transform* under = punch->transform()->parent();
        charged = Add<zot::CharacterAttack_CHARGED>(under, "Charged");
        exceeded = Add<CharacterAttack>(under, "Exceeded");
        charged->fallbackAttackOnChargeTimeExceeded = exceeded;
        // The hero's set again, now with the charged blow in it.
        zot::CharacterAttackSet& set = quab->attacks->defaultSet();
        // `set` is a reference, so this empties the manager's own default set in place. Refilling
        // it and calling Initialize makes the three blows the whole choice.
        set = zot::CharacterAttackSet{};
        set.attacks = {punch, charged, exceeded};
        set.Initialize(quab->attacks.Get());
    }
    // Needs `punch` to be set already, because the new attack copies its clip name; SetUp asserts
    // it before the first call.
    template <class T>
    T* Add(eng::Transform* parent, const char* name) {
        T* a = eng::GameObject::Create(name, parent)->template AddComponent<T>();
        a->group = G::ATTACK0;
        a->animationClipName_attack = punch->animationClipName_attack;
        return a;
    }
    zot::CharacterState_ATTACK0* Attacking() {
        return dynamic_cast<zot::CharacterState_ATTACK0*>(quab->currentState());
    }

    // Holds the button until the charge has lasted `seconds` (or ends by itself), then lets go; the name
    // of the attack that runs afterwards.
    std::string HoldFor(float seconds) {
        quab->attacks->SetAttack(punch);
        Source(quab).attack0 = BS::DOWN;
        quab->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
        // Each pass looks at the state first, then sets the button for the coming frame. The cap
        // of 1000 frames turns a charge that does not end into a plain mismatch in the caller's
        // comparison.
        for (int f = 0; f < 1000; ++f) {
            zot::CharacterState_ATTACK0* s = Attacking();
            if (!s) return "left the attack";
            const bool charging = s->attackState() == zot::CharacterState_ATTACK0::STATE::CHARGING;
            // Checked before the release below, which covers a charge that ended by itself while
            // the button was still down.
            if (s->attackState() == zot::CharacterState_ATTACK0::STATE::STARTED)
                return s->currentAttack() ? s->currentAttack()->gameObject()->name() : "none";
            // Measured on the attack's own timer, not in frames. With `seconds` at 0.4 the button
            // stays PRESSING while the timer reads less and goes OFF on the first charging pass
            // that finds 0.4 or more.
            const bool release = charging && charged->_chargingTime >= seconds;
            Source(quab).attack0 = release ? BS::OFF : BS::PRESSING;
            Step(1);
        }
        return "still charging";
    }

    CharacterAttack* punch = nullptr;
    zot::CharacterAttack_CHARGED* charged = nullptr;
    CharacterAttack* exceeded = nullptr;
};

TEST_F(Charge, HoldTimeChoosesTheChargedBlowOrAFallback) {
    struct Case {
        const char* what;
        float hold;
        bool evil, withExceeded;
        const char* runs;
    };
    // The three 6-second rows differ only in faction and in whether the exceeded blow is set, so a
    // wrong answer points at that choice.
    const Case cases[] = {
        {"released before the minimum", 0.4f, false, true, "Punch1"},
        {"released within the limits", 2.0f, false, true, "Charged"},
        {"held past the maximum", 6.0f, false, true, "Exceeded"},
        {"held past the maximum, nothing for it", 6.0f, false, false, "Punch1"},
        {"an evil charger past the maximum", 6.0f, true, true, "Punch1"},
    };
    for (const Case& k : cases) {
        quab->faction = k.evil ? Character::Faction::EVIL : Character::Faction::GOOD;
        charged->fallbackAttackOnChargeTimeExceeded = k.withExceeded ? exceeded : nullptr;
        EXPECT_EQ(HoldFor(k.hold), k.runs) << k.what;
        // For a hold shorter than the maximum the first half is already true. Otherwise the timer
        // must have passed 5 seconds, which shows that the blow followed a charge that really ran
        // long.
        EXPECT_TRUE(k.hold < charged->maxChargeTimeToPerformAttack || charged->_chargingTime > 5.0f) << k.what;
        ASSERT_TRUE(StepUntil([&] { return Idle(quab); }, 300)) << k.what;
    }
    quab->faction = Character::Faction::GOOD;
}

TEST_F(Charge, AChargerHitByAnEnemyLosesHealthButKeepsCharging) {
    Character* e = Enemy(quab->GetPosition() + eng::Vec3{1.5f, 0, 0});
    CharacterAttack* blow = AttackNamed(e, "Punch");
    ASSERT_NE(blow, nullptr);
    quab->attacks->SetAttack(punch);
    quab->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
    // StepUntil calls the condition before each step, so writing the button there keeps it pressed
    // on every frame until the charge begins.
    ASSERT_TRUE(StepUntil(
        [&] {
            Source(quab).attack0 = BS::PRESSING;
            return Attacking() && Attacking()->attackState() == zot::CharacterState_ATTACK0::STATE::CHARGING;
        },
        60));
    const float before = quab->stats->health;
    blow->targetAreas[0].damage = 10.0f;
    blow->_state = CharacterAttack::STATE::HIT;  // the area the victim reads is the open one
    // Called directly, so the result does not hang on the enemy's reach or on the frames of its
    // clip.
    quab->commander->ProcessAttacked(blow);
    EXPECT_LT(quab->stats->health, before);
    ASSERT_NE(Attacking(), nullptr) << "no flinch";
    EXPECT_EQ(Attacking()->attackState(), zot::CharacterState_ATTACK0::STATE::CHARGING);
}

// Drives a hold by hand, Begin and then Exec, with no frame run in between. The holder waits at x
// = 20, out of reach until a test moves it.
class Hold : public test::CombatLevel {
protected:
    void SetUp() override {
        CombatLevel::SetUp();
        zot::PlayerManager::Leave(0);
        zot::PlayerManager::Leave(1);
        Build();
        holder = Enemy({20, 0, 0});
        eng::Transform* under = AttackNamed(holder, "Punch")->transform()->parent();
        hold = eng::GameObject::Create("Hold", under)->AddComponent<zot::CharacterAttack_BLOCK>();
        hold->autoSelectTarget = true;
    }
    // Starts the hold beside `victim` and runs its first step; true when the victim was seized.
    bool Seizes(Character* victim) {
        holder->transform()->SetPosition(victim->GetPosition() + eng::Vec3{1.5f, 0, 0});
        hold->Begin();
        hold->Exec();
        // Read before End, so the answer does not depend on what End does with the target. Ending
        // a running hold frees the same object for the next call.
        const bool seized = hold->target() == victim;
        if (hold->isRunning()) hold->End();
        return seized;
    }
    Character* holder = nullptr;
    zot::CharacterAttack_BLOCK* hold = nullptr;
};

TEST_F(Hold, SeizesOnlyACharacterThatMayBeHeld) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        bool onlyHeroes;
        bool seized;
    };
    const Case cases[] = {
        {"a standing hero", [] {}, false, true},
        {"a hero already held", [&] { quab->stateMachine->ChangeState<zot::CharacterState_BLOCKED>(); }, false, false},
        {"a hero in a flinch that forbids holds",
         [&] { quab->stateMachine->ChangeState<zot::CharacterState_HITTED>()->cantBeBlockedWhileHitted = true; }, false,
         false},
        {"a hero, heroes only", [] {}, true, true},
    };
    for (const Case& k : cases) {
        // Clears what the case before left behind: a seized hero is in BLOCKED, and that alone
        // gets the next hold refused, as the second case shows.
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        k.prepare();
        hold->targetOnlyQuabOrOrvanel = k.onlyHeroes;
        EXPECT_EQ(Seizes(quab), k.seized) << k.what;
        // Not checked for a refused hold, since the second case puts the hero in BLOCKED itself
        // and the state would prove nothing there.
        if (k.seized) {
            EXPECT_NE(dynamic_cast<zot::CharacterState_BLOCKED*>(quab->currentState()), nullptr) << k.what;
        }
    }
    // An ally of the heroes next to them is no target for a heroes-only holder.
    Character* ally = Spawn("Characters/ENEMY_BASE", {-20, 0, 0});
    Step(2);
    ally->faction = Character::Faction::GOOD;
    quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    hold->targetOnlyQuabOrOrvanel = true;
    EXPECT_TRUE(hold->CanSeize(quab));
    EXPECT_FALSE(hold->CanSeize(ally));
    // The same ally passes once the flag is off, so the refusal above came from the flag.
    hold->targetOnlyQuabOrOrvanel = false;
    EXPECT_TRUE(hold->CanSeize(ally));
}

TEST_F(Hold, EndsWhenTheTargetBreaksFreeOrIsMissing) {
    hold->Begin();
    hold->Exec();  // nobody within reach
    EXPECT_FALSE(hold->isRunning()) << "a hold without a target ends on its first step";
    ASSERT_TRUE(Seizes(quab));
    holder->transform()->SetPosition(quab->GetPosition() + eng::Vec3{1.5f, 0, 0});
    hold->SetTarget(quab);
    hold->Begin();
    hold->Exec();
    EXPECT_TRUE(hold->isRunning());
    EXPECT_FLOAT_EQ(hold->FilterAttackDamage(nullptr, nullptr, 25.0f), 0.0f) << "blows on the holder do nothing";
    // Walking takes the hero out of BLOCKED; the Exec that follows gives the hold its chance to
    // notice.
    quab->stateMachine->ChangeState<zot::CharacterState_WALK>();
    hold->Exec();
    EXPECT_FALSE(hold->isRunning()) << "the target walked off";
    errors.clear();  // the hold's own error-level trace line
}

}  // namespace
