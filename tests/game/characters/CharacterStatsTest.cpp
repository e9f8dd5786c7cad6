// A character's numbers on characters of a running level: tags, difficulty scaling, the damage formula
// with armour and invulnerability, the aching timeline, death, blocking and the per-frame adrenaline and
// special-charge refill.
#include <gtest/gtest.h>

#include <memory>

#include "CharacterFixture.h"
#include "engine/core/Registry.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/core/GameStats.h"
#include "game/save/Options.h"

namespace {

using zot::CharacterStats;
using TAGS = zot::CharacterStats::TAGS;
using RESULT = zot::CharacterStats::APPLYDAMAGE_RESULTS;

// Armour as the armour part will wear it: something that takes the hits by name.
class TEST_Armor : public eng::Component {
public:
    void ApplyDamage(float damage) { taken += damage; }
    float taken = 0.0f;
};
// The registered method name is how the stats reach the armour, so the string has to stay the same
// as the one they ask for.
const auto kRegArmor =
    eng::Register<TEST_Armor, eng::Component>("TEST_Armor").Method("ApplyDamage", &TEST_Armor::ApplyDamage);

// An attack that is not the block, used to show that attacking alone does not count as blocking.
class TEST_OtherAttack : public zot::CharacterAttack {};
const auto kRegOther = eng::Register<TEST_OtherAttack, zot::CharacterAttack>("TEST_OtherAttack");
// Until the attack system brings its block attack, a stand-in under the same class name.
class TEST_BlockAttack : public zot::CharacterAttack {};

class Stats : public test::CharacterLevel {
protected:
    void SetUp() override {
        CharacterLevel::SetUp();
        hero = Hero();
        ASSERT_NE(hero, nullptr);
        // The character's parts start in the frame after the spawn, so the stats are read after
        // one step.
        Step(1);
        stats = hero->stats.Get();
        ASSERT_NE(stats, nullptr);
        // Medium is pinned for every test, because the options object is reached through a shared
        // instance and its level selects the multipliers.
        SetDifficulty(1);
    }
    static void SetDifficulty(int d) {
        zot::Options* o = zot::Options::instance();
        if (!o->difficultyLevel)
            o->difficultyLevel = std::make_unique<zot::OptionsEnum_DIFFICULTYLEVEL>("EASY,MEDIUM,HARD", d);
        // Set even when the option was just made, so an existing option and a new one end at the
        // same level.
        o->difficultyLevel->valueInt = d;
    }
    // A group "TEST" in the tuning table with the given multipliers (easy, medium, hard).
    static void AddGroup(std::vector<float> speed, std::vector<float> def, std::vector<float> dmg) {
        zot::GameStats_CharacterStatsOverrideGroup g;
        g.ID = "TEST";
        // Each list is indexed by difficulty, 0 to 2, so three values are expected in each.
        g.stats = {{"SpeedMultiplier", std::move(speed)},
                   {"DefMultiplier", std::move(def)},
                   {"DmgMultiplier", std::move(dmg)}};
        // The group goes into the shared tuning table; a character uses it once its gameStatsID is
        // "TEST".
        zot::GameStats::instance()->characterStatsOverrides.push_back(std::move(g));
    }
    zot::Character* hero = nullptr;
    CharacterStats* stats = nullptr;
};

TEST_F(Stats, StartFullAndTagsNeedEveryBit) {
    EXPECT_FLOAT_EQ(stats->health, stats->maxHealth);
    EXPECT_NE(stats->powerupsIfAny(), nullptr) << "the holder is made when the stats start";
    stats->tags = static_cast<std::uint32_t>(TAGS::CAN_CLIMB) | static_cast<std::uint32_t>(TAGS::ISFAT);
    EXPECT_TRUE(stats->HasTag(TAGS::CAN_CLIMB));
    EXPECT_FALSE(stats->HasTag(TAGS::CAN_CLIMB | TAGS::CAN_BLOCK));
    // An empty mask is contained in any set of tags, so asking for no tag answers true.
    EXPECT_TRUE(stats->HasTag(static_cast<TAGS>(0)));
    stats->tags |= static_cast<std::uint32_t>(TAGS::CAN_BLOCK);
    EXPECT_TRUE(stats->HasTag(TAGS::CAN_CLIMB | TAGS::CAN_BLOCK));
}

TEST_F(Stats, GroupScalesSpeedsDamageAndDefenceByDifficulty) {
    stats->walkSpeed = 6;
    stats->runSpeed = 10;
    stats->strength = 5;
    EXPECT_FLOAT_EQ(stats->walkSpeedValue(), 6.0f) << "no group: plain values";
    EXPECT_FLOAT_EQ(stats->invDefValue(), 1.0f);

    stats->gameStatsID = "TEST";
    // The ID is set before its group exists, so this lookup fails first. The next one must search
    // again and not remember the null.
    EXPECT_EQ(stats->gameStat(), nullptr);
    AddGroup({1, 1.5f, 2}, {1, 4, 0}, {0.5f, 1, 3});
    ASSERT_NE(stats->gameStat(), nullptr) << "a failed lookup is tried again";
    struct Case {
        int difficulty;
        float walk, run, damage, invDef;
    };
    // At difficulty 1 the speeds are 6 x 1.5 = 9 and 10 x 1.5 = 15, the damage is 5 x 1 and the
    // inverse defence is 1 / 4 = 0.25. At difficulty 2 a defence of 0 gives 1, which avoids a
    // division by zero.
    const Case cases[] = {{0, 6, 10, 2.5f, 1}, {1, 9, 15, 5, 0.25f}, {2, 12, 20, 15, 1 /* defence 0: ignored */}};
    for (const Case& c : cases) {
        SetDifficulty(c.difficulty);
        EXPECT_FLOAT_EQ(stats->walkSpeedValue(), c.walk) << c.difficulty;
        EXPECT_FLOAT_EQ(stats->runSpeedValue(), c.run) << c.difficulty;
        EXPECT_FLOAT_EQ(stats->currentDamageValue(), c.damage) << c.difficulty;
        EXPECT_FLOAT_EQ(stats->invDefValue(), c.invDef) << c.difficulty;
    }
}

TEST_F(Stats, DamageFormulaArmourAndInvulnerability) {
    // Equal columns keep the difficulty out of the sums: defence is 2 and damage dealt is
    // unscaled.
    AddGroup({1, 1, 1}, {2, 2, 2}, {1, 1, 1});
    stats->gameStatsID = "TEST";
    stats->damageMultiplier = 2;
    stats->temporaryInvDef = 0.5f;
    stats->health = 100;
    EXPECT_EQ(stats->ApplyDamage(10, nullptr), RESULT::SUCCESS);
    EXPECT_FLOAT_EQ(stats->health, 95.0f) << "2 x 10 x 1/2 x 0.5";

    stats->SetInvulnerable(true);
    EXPECT_EQ(stats->ApplyDamage(10, nullptr), RESULT::INVULNERABLE);
    EXPECT_FLOAT_EQ(stats->health, 95.0f);

    auto* armor = eng::GameObject::Create("Armor")->AddComponent<TEST_Armor>();
    stats->AddArmor(armor);
    // Armour is consulted before invulnerability. In the opposite order this hit would return
    // INVULNERABLE and the armour would take nothing.
    EXPECT_EQ(stats->ApplyDamage(10, nullptr), RESULT::ARMOR) << "worn armour takes the hit even when invulnerable";
    EXPECT_FLOAT_EQ(armor->taken, 10.0f) << "the plain damage, unscaled";
    EXPECT_FLOAT_EQ(stats->health, 95.0f);
    stats->RemoveArmor();
    stats->SetInvulnerable(false);

    // Scaled by 2 x 1/2 x 0.5 this is still 500 against 95 health, so the result is clamped at 0.
    EXPECT_EQ(stats->ApplyDamage(1000, nullptr), RESULT::SUCCESS);
    EXPECT_FLOAT_EQ(stats->health, 0.0f) << "never below 0";
    stats->health = 95;
    // Healing goes through the same formula: -20 x 0.5 is -10, so 95 becomes 105. The clamp works
    // at the bottom alone.
    stats->ApplyDamage(-20, nullptr);
    EXPECT_FLOAT_EQ(stats->health, 105.0f) << "negative damage heals past the maximum, as authored content expects";
}

TEST_F(Stats, AchingStartsOnceBelowHalfAndForcedAchingLastsEightSeconds) {
    const float dt = 0.1f;
    stats->health = 60;
    // Starting at 60 makes this the hit that crosses the half mark, which is what sets the aching
    // off.
    stats->ApplyDamage(20, nullptr);  // 40 of 100
    EXPECT_TRUE(stats->isAching());
    Step(40, dt);
    EXPECT_TRUE(stats->isAching()) << "4 s after the hit";
    Step(20, dt);
    EXPECT_FALSE(stats->isAching()) << "6 s after the hit";
    // This hit leaves 10 health, well below half, yet comes after the aching has run out, so it
    // does not start again. A hit during the aching does prolong it, as the next test shows.
    stats->ApplyDamage(30, nullptr);
    EXPECT_FALSE(stats->isAching()) << "it aches once";

    stats->ForceAching();
    // 79 and then 2 more steps of 0.1 s bracket the 8 s end without landing on it, where summed
    // floating-point steps could fall on either side.
    Step(79, dt);
    EXPECT_TRUE(stats->isAching()) << "7.9 s after forcing";
    Step(2, dt);
    EXPECT_FALSE(stats->isAching()) << "8.1 s after forcing";
}

TEST_F(Stats, EachHitBelowHalfRenewsTheAching) {
    // Health is already below half before the first hit, so the aching depends on where a hit
    // leaves the health, not on crossing the mark.
    stats->health = 45;
    stats->ApplyDamage(1, nullptr);
    Step(40, 0.1f);
    stats->ApplyDamage(1, nullptr);  // renews at 4 s
    // These 4 s would outlast the first hit's aching, which the test above shows to be over by 6
    // s; still aching here means the second hit restarted the time.
    Step(40, 0.1f);
    EXPECT_TRUE(stats->isAching()) << "8 s after the first hit, 4 s after the last";
    Step(20, 0.1f);
    EXPECT_FALSE(stats->isAching());
}

TEST_F(Stats, DeathAndBlockingFollowTheCurrentState) {
    // The block attack comes with the attack system; until then a stand-in under its class name.
    if (!eng::Registry::Find("CharacterAttack_BLOCK"))
        (void)eng::Register<TEST_BlockAttack, zot::CharacterAttack>("CharacterAttack_BLOCK");
    // The attacks are added to the object that holds the hero's attack manager, as parts of this
    // character.
    eng::GameObject* attacks = hero->attacks->gameObject();
    auto* block = static_cast<zot::CharacterAttack*>(
        attacks->AddComponent(eng::Registry::Create<eng::Component>("CharacterAttack_BLOCK")));
    auto* punch = attacks->AddComponent<TEST_OtherAttack>();
    ASSERT_NE(block, nullptr);

    struct Case {
        const char* state;
        zot::CharacterAttack* attack;
        bool dead, blocking;
    };
    const Case cases[] = {
        {"CharacterState_IDLE", nullptr, false, false},  {"CharacterState_DEAD", nullptr, true, false},
        {"CharacterState_BLOCK", nullptr, false, true},  {"CharacterState_ATTACK0", block, false, true},
        {"CharacterState_ATTACK0", punch, false, false}, {"CharacterState_ATTACK0", nullptr, false, false},
    };
    for (const Case& c : cases) {
        hero->attacks->currentAttack = c.attack;
        ASSERT_NE(hero->stateMachine->ChangeState(c.state), nullptr) << c.state;
        // The attack is set before the change so that the state is entered with it, and again
        // afterwards so that the checks do not depend on what entering the state did to it.
        hero->attacks->currentAttack = c.attack;
        EXPECT_EQ(stats->IsDead(), c.dead) << c.state;
        EXPECT_EQ(stats->IsBlocking(), c.blocking) << c.state;
    }

    // An inactive character at 1 health or less counts as dead whatever its state.
    hero->stateMachine->ChangeState("CharacterState_IDLE");
    // The health rule applies while the object is inactive: 1.5 is alive and 1 is dead. Once
    // active again, the idle state decides and the same 1 health counts as alive.
    hero->gameObject()->SetActive(false);
    stats->health = 1.5f;
    EXPECT_FALSE(stats->IsDead());
    stats->health = 1;
    EXPECT_TRUE(stats->IsDead());
    hero->gameObject()->SetActive(true);
    EXPECT_FALSE(stats->IsDead());

    // Both queries must cope with stats that have no character, and they answer false.
    CharacterStats loose;  // no character
    EXPECT_FALSE(loose.IsDead());
    EXPECT_FALSE(loose.IsBlocking());
}

TEST_F(Stats, ChargeRefillsOvershootingForOneFrameAndAdrenalineFades) {
    zot::GameStats::instance()->specialAttackChargeRate = {"specialAttackChargeRate", {5, 5, 5}};
    stats->specialAttackCharge = 99.9f;
    Step(1, 0.1f);
    // The refill is 5 x 0.1 = 0.5 a step, so 99.9 becomes 100.4 and is cut to 100 in the next
    // frame. Code comparing the charge must allow for values slightly above 100.
    EXPECT_NEAR(stats->specialAttackCharge, 100.4f, 1e-4f) << "the crossing step is kept for a frame";
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(stats->specialAttackCharge, 100.0f);

    // AddSpecialCharge, unlike the refill, clamps at once and at both ends: 100 - 150 gives 0, and
    // 0 + 250 gives 100.
    stats->AddSpecialCharge(-150);
    EXPECT_FLOAT_EQ(stats->specialAttackCharge, 0.0f);
    stats->AddSpecialCharge(250);
    EXPECT_FLOAT_EQ(stats->specialAttackCharge, 100.0f);

    stats->adrenaline = 1;
    stats->adrenalineToZeroSpeed = 2;
    Step(1, 0.1f);
    // One step takes off 2 x 0.1 = 0.2. Four more would use up the remaining 0.8, so the ten steps
    // that follow check that the fading stops near 0 and does not go negative.
    EXPECT_NEAR(stats->adrenaline, 0.8f, 1e-5f);
    Step(10, 0.1f);
    EXPECT_LT(stats->adrenaline, 0.1f);
    EXPECT_GE(stats->adrenaline, 0.0f);
}

}  // namespace
