// Who one hit pass reaches: the near pass from the attacker, the sphere pass, the height cut, the target
// lists and forced targets; and the area damage of charged and evil pole-kick blows.
#include <gtest/gtest.h>

#include <vector>

#include "CombatFixture.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_STUNNED.h"

namespace {

using test::CombatLevel;
using zot::Character;
using zot::CharacterAttack;

// Each test drives the hero's Punch1 by hand and reads the result from the health of those around
// him. Begin opens the attack, and each PerformAttack call is one hit pass, so several passes can
// be compared without playing the animation. Targets are placed by offsets from the hero, who
// faces +x, so a positive x lies in front of him. The last two tests skip the pass: one hands the
// attack straight to the victim's commander, the other asks an attack area for its damage.
class HitPass : public CombatLevel {
protected:
    void SetUp() override {
        CombatLevel::SetUp();
        Build();
        punch = AttackNamed(quab, "Punch1");  // sphere at +1.2, radius 1; bodies have radius 0.9
        // A fatal failure in SetUp keeps the test body from running, so the tests can use punch
        // without a check.
        ASSERT_NE(punch, nullptr);
        quab->SetDirection({1, 0, 0});
    }
    // The hero's own attack, not a copy: a test that changes its target or its flags changes it
    // for its later passes too.
    CharacterAttack* punch = nullptr;
};

TEST_F(HitPass, AreasAndTargetsAsATable) {
    struct Case {
        const char* what;
        std::vector<eng::Vec3> enemies;  // offsets from the attacker
        CharacterAttack::TARGET target;
        bool partnerInFront;    // the agile hero stands at +0.5
        // With no enemies in a case, the first entry is the partner's.
        std::vector<bool> hit;  // per enemy, then the partner when placed
    };
    using T = CharacterAttack::TARGET;
    // An enemy is within the sphere up to 1.9 from its centre, radius 1 plus body 0.9. At 2.6 he
    // is 1.4 away and hit; at -1.0 he is 2.2 away and missed. The one at 2.8 is 1.6 away, in
    // reach, and is spared because the near pass already hit somebody.
    const Case cases[] = {
        {"between attacker and centre: the near pass", {{0.5f, 0, 0}}, T::OPPOSITE, false, {true}},
        {"beyond the near reach, inside the sphere", {{2.6f, 0, 0}}, T::OPPOSITE, false, {true}},
        {"behind the attacker", {{-1.0f, 0, 0}}, T::OPPOSITE, false, {false}},
        {"more than 3 above", {{0.5f, 3.5f, 0}}, T::OPPOSITE, false, {false}},
        {"a near hit skips the sphere pass", {{0.5f, 0, 0}, {2.8f, 0, 0}}, T::OPPOSITE, false, {true, false}},
        {"the partner is no target of an opposite attack", {}, T::OPPOSITE, true, {false}},
        {"but of an attack on all", {}, T::ALL, true, {true}},
        {"only good: enemies are spared", {{0.5f, 0, 0}}, T::ONLY_GOOD, true, {false, true}},
    };
    const eng::Vec3 origin = quab->GetPosition();
    const eng::Vec3 partnerHome = orvanel->GetPosition();
    for (const Case& c : cases) {
        std::vector<Character*> enemies;
        for (const eng::Vec3& off : c.enemies) enemies.push_back(Spawn("Characters/ENEMY_BASE", origin + off));
        // The 0.3 to the side keeps the partner off the spot of an enemy at the same x.
        orvanel->transform()->SetPosition(c.partnerInFront ? origin + eng::Vec3{0.5f, 0, 0.3f} : partnerHome);
        // The partner lives through all cases, so damage from an earlier one must not count as a
        // hit in this one. The enemies are new each time.
        orvanel->stats->health = 100.0f;
        Step(1);
        punch->target = c.target;
        punch->Begin(false);
        punch->PerformAttack(true, nullptr);
        std::size_t k = 0;
        // After this loop k is the index of the partner's entry, which the check below relies on.
        for (Character* e : enemies) EXPECT_EQ(e->stats->health < 100.0f, c.hit[k++]) << c.what << " #" << k;
        if (c.partnerInFront) {
            EXPECT_EQ(orvanel->stats->health < 100.0f, c.hit[k]) << c.what << ": partner";
        }
        punch->End();
        for (Character* e : enemies) eng::Destroy(e->gameObject());
        // A hit can leave a character in another state, so both heroes go back to idle and a frame
        // runs before the next case.
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Step(1);
    }
}

TEST_F(HitPass, ForcedTargetsAreHitWhereverTheyStandAndOnlyOnce) {
    // At 8 he is far beyond the sphere, which reaches enemies up to about 3.1.
    Character* far = Enemy(quab->GetPosition() + eng::Vec3{8, 0, 0});
    Character* near = Enemy(quab->GetPosition() + eng::Vec3{0.5f, 0, 0});
    int actions = 0;
    punch->Begin(false);
    punch->OnAction.Add([&] { ++actions; });
    punch->ForceTargets({far});
    punch->PerformAttack(true, nullptr);
    EXPECT_LT(far->stats->health, 100.0f);
    EXPECT_FLOAT_EQ(near->stats->health, 100.0f) << "only the forced list is used";
    EXPECT_EQ(actions, 0) << "a forced pass raises no action";
    // The pass uses the list up. If it stayed, the next pass would hit the far enemy again and not
    // the near one.
    EXPECT_TRUE(punch->_forceTargets.empty());
    punch->PerformAttack(true, nullptr);
    EXPECT_LT(near->stats->health, 100.0f) << "the next pass is a normal one";
    EXPECT_EQ(actions, 1);
}

TEST_F(HitPass, EachTargetOnceWhenMultipleHitsAreOff) {
    Character* e = Enemy(quab->GetPosition() + eng::Vec3{0.5f, 0, 0});
    punch->allowMultipleHitsOnSameTarget = false;
    punch->Begin(false);
    punch->PerformAttack(true, nullptr);
    // Health after the first pass; the second pass, within the same Begin, must leave it there.
    const float once = e->stats->health;
    punch->PerformAttack(true, nullptr);
    EXPECT_FLOAT_EQ(e->stats->health, once);
    // Without this the test would also pass if neither blow landed.
    EXPECT_LT(once, 100.0f);
}

// A hero whose mind the alien has taken over strikes at a tenth, with a weapon in his hand as well.
TEST_F(HitPass, AMindTakenOverStrikesAtATenthWithAWeaponToo) {
    Character* weapon = Enemy(quab->GetPosition() + eng::Vec3{1, 0, 0});
    weapon->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
    ASSERT_TRUE(quab->interactions->PutInHand(weapon));
    // With a weapon that adds no damage the test would say nothing about armed blows.
    ASSERT_GT(quab->interactions->GetItemsInHandsDamage(), 0.0f);
    Character* victim = Enemy(quab->GetPosition() + eng::Vec3{3, 0, 0});
    // Indexed by the bool of the loop: 0 for the free hero, 1 for the controlled one.
    float loss[2] = {};
    for (bool controlled : {false, true}) {
        quab->interactions->psychicControlled = controlled;
        // Both rounds start from the same state and health, so the control alone can change the
        // loss.
        victim->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        victim->stats->health = 500.0f;
        victim->commander->ProcessAttacked(punch);
        loss[controlled] = 500.0f - victim->stats->health;
    }
    quab->interactions->psychicControlled = false;
    // A loss of zero would satisfy the ratio below without proving it.
    ASSERT_GT(loss[0], 0.0f);
    EXPECT_NEAR(loss[1], loss[0] * zot::CharacterStats::PSYCHIC_DAMAGE_MUL, 1e-3f);
}

TEST_F(HitPass, ChargedAndEvilPoleKickDamage) {
    Character* thug = Enemy(quab->GetPosition() + eng::Vec3{4, 0, 0});
    eng::GameObject* holder = eng::GameObject::Create("Extra", thug->attacks->transform());
    auto* charged = holder->AddComponent<zot::CharacterAttack_CHARGED>();
    auto* pole = holder->AddComponent<zot::CharacterAttack_POLEKICK>();
    charged->Initialize(thug->attacks.Get());
    pole->Initialize(thug->attacks.Get());
    CharacterAttack::AttackArea area;
    area.damage = 10;
    struct Case {
        float full, chargeTime;
        float expected;
    };
    // Charging moves the damage from 10 towards the full value: 2.5 gives 15, halfway to 20, while
    // 9 is capped at 20 and 0 stays at 10. A full value of 0 means no charge damage, so the result
    // is 10 and not 5.
    for (const Case& c : {Case{20, 2.5f, 15}, Case{0, 2.5f, 10}, Case{20, 9, 20}, Case{20, 0, 10}}) {
        area.damageFullCharge = c.full;
        charged->_chargingTime = c.chargeTime;
        EXPECT_FLOAT_EQ(area.GetDamage(charged), c.expected) << c.full << " " << c.chargeTime;
    }
    pole->currentHitQTY = 0;
    EXPECT_FLOAT_EQ(area.GetDamage(pole), 10);
    pole->currentHitQTY = 1;
    EXPECT_FLOAT_EQ(area.GetDamage(pole), 1) << "a tenth after the first damaging hit";
    // Without an attack the plain damage of the area applies.
    EXPECT_FLOAT_EQ(area.GetDamage(nullptr), 10);
}

}  // namespace
