// Tellumo and Fornaxi, as wave enemies and as bosses: Tellumo's own falls, the AI kept from turning them
// while they lie, the boss stun that lasts until the fight ends it and only kills with no health left,
// charged blows that floor a boss only by the rules, and Fornaxi's trousers at a double slap.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack_CHARGED.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/summoners/CharacterStats_SUMMONER.h"
#include "game/enemies/summoners/SummonerReactions.h"

namespace {

using zot::Character;
using zot::CharacterAttack;
using HE = zot::CharacterState_HITTED_ENEMY;
using SE = zot::CharacterState_STUNNED_ENEMY;

// Spawns one enemy at a time from a named template, puts it into its stunned or hit state by hand,
// and checks what that state decided. Tests get their subject from Fresh, which replaces the one
// before it, then pass it to KnockDown for a fall or HitBy for a blow; both go through the state
// machine, so each template answers with its own state class. The attacker made in SetUp lends its
// Punch and takes no other part. Results are read back from the state, the stats and the clip then
// set for DEAD.
class TellumoFornaxi : public test::EnemyLevel {
protected:
    void SetUp() override {
        EnemyLevel::SetUp();
        attacker = EnemyOf("ENEMY_BASE", {-6, 0, 0});
        ASSERT_NE(attacker, nullptr);
        punch = attacker->attacks->GetByName("Punch");
        ASSERT_NE(punch, nullptr);
    }
    // Asks for the general STUNNED state and casts what the machine returns, since the template
    // decides the concrete class. The push goes in after the state is entered, and the fall clip
    // is read after that. Null means the state was refused or is not an enemy stun, so callers
    // assert on it.
    SE* KnockDown(Character* c, const eng::Vec3& push) {
        auto* s = dynamic_cast<SE*>(c->stateMachine->ChangeState<zot::CharacterState_STUNNED>());
        if (s) s->AddPushForce(push, -1.0f);
        return s;
    }
    // The state change alone carries no attack: Initialize hands it over together with its first
    // target area. The attack must therefore own at least one area before it is passed in.
    HE* HitBy(Character* victim, CharacterAttack* attack) {
        auto* hit = dynamic_cast<HE*>(victim->stateMachine->ChangeState<zot::CharacterState_HITTED>());
        if (hit) hit->Initialize(attack, &attack->targetAreas[0]);
        return hit;
    }
    // The stun state swaps the clip behind the name DEAD as it goes through its phases, so this
    // tells which fall or rise is chosen at the moment of the call. It gives an empty name when no
    // clip is set.
    static std::string DeadClip(Character* c) {
        const eng::SpriteClip* clip = c->drawer->GetClipByCharacterAnimationName("DEAD");
        return clip ? clip->name : "";
    }
    // The step between destroying and spawning gives the old enemy a frame to go, so two subjects
    // never share the origin. Pointers to the former enemy or its states must not be used after
    // this call.
    Character* Fresh(const char* templ) {
        if (current) eng::Destroy(current->gameObject());
        Step(1);
        current = EnemyOf(templ, {0, 0, 0});
        return current;
    }

    Character* attacker = nullptr;
    Character* current = nullptr;
    CharacterAttack* punch = nullptr;
};

TEST_F(TellumoFornaxi, EachTemplateCarriesItsOwnStatsAndStates) {
    struct Case {
        const char* templ;
        bool tellumo;
        const char* stunned;
        const char* hitted;
    };
    const Case cases[] = {
        {"ENEMY_TELLUMO", true, "CharacterState_STUNNED_TELLUMO", "CharacterState_HITTED_ENEMY"},
        {"ENEMY_FORNAXI", false, "CharacterState_STUNNED_FORNAXI", "CharacterState_HITTED_FORNAXI"},
        {"BOSS_TELLUMO", true, "CharacterState_STUNNED_TELLUMO_BOSS", "CharacterState_HITTED_TELLUMO_BOSS"},
        {"BOSS_FORNAXI", false, "CharacterState_STUNNED_FORNAXI_BOSS", "CharacterState_HITTED_FORNAXI_BOSS"},
    };
    for (const Case& k : cases) {
        Character* e = Fresh(k.templ);
        ASSERT_NE(e, nullptr) << k.templ;
        // The two stats checks are opposites, so a template that carried both classes or neither
        // would fail one of them.
        EXPECT_EQ(dynamic_cast<zot::CharacterStats_TELLUMO*>(e->stats.Get()) != nullptr, k.tellumo) << k.templ;
        EXPECT_EQ(dynamic_cast<zot::CharacterStats_FORNAXI*>(e->stats.Get()) != nullptr, !k.tellumo) << k.templ;
        const eng::Reflected* stunned = e->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
        // The state is compared by its class name, which tells a boss variant from the wave
        // variant where a cast to a shared base would accept both.
        EXPECT_TRUE(HE::IsA(stunned, k.stunned)) << k.templ;
        EXPECT_FALSE(e->canAIforceDirection()) << k.templ << ": not turned while down";
        const eng::Reflected* hitted = e->stateMachine->ChangeState<zot::CharacterState_HITTED>();
        EXPECT_TRUE(HE::IsA(hitted, k.hitted)) << k.templ;
        EXPECT_TRUE(e->canAIforceDirection()) << k.templ << ": turnable again once up";
    }
}

TEST_F(TellumoFornaxi, TellumoFallsByThePushUpAndAlwaysGetsUpPlainly) {
    struct Case {
        eng::Vec3 push;
        const char* fall;
    };
    // The upward part of the push picks the clip: 0.6 gives the back flip, 0.3 the angel fall and
    // 0.1 the pigeon fall. The limits thus lie somewhere between 0.3 and 0.6 and between 0.1 and
    // 0.3.
    const Case cases[] = {
        {{1, 0.6f, 0}, "backFlip"},    {{1, 0.3f, 0}, "angelFall"},
        {{1, 0.1f, 0}, "pigeonFall"},  {{-1, -1, 0}, "pigeonFall"},  // no clips of his own for a downward push
        {{0, -0.1f, 0}, "pigeonFall"},
    };
    for (const Case& k : cases) {
        Character* e = Fresh("ENEMY_TELLUMO");
        ASSERT_NE(e, nullptr);
        SE* s = KnockDown(e, k.push);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(DeadClip(e), k.fall) << k.push.x << "," << k.push.y;
        EXPECT_EQ(s->type(), SE::TYPE::UP_LEFT) << "never face down";
    }
    // The last one lies on its back and gets up with the plain clip.
    SE* s = dynamic_cast<SE*>(current->currentState());
    ASSERT_NE(s, nullptr);
    // The rising phase puts another clip behind DEAD, so the name is read once that phase has
    // begun; 400 steps bound the wait.
    ASSERT_TRUE(StepUntil([&] { return s->phase() == SE::STATE::STANDUP; }, 400));
    EXPECT_EQ(DeadClip(current), "standUp");

    // Fornaxi falls like any enemy.
    Character* f = Fresh("ENEMY_FORNAXI");
    // The same kind of downward push that leaves Tellumo on his back turns Fornaxi face down, with
    // a clip for it.
    SE* fs = KnockDown(f, {0, -1, 0});
    ASSERT_NE(fs, nullptr);
    EXPECT_EQ(DeadClip(f), "doubleFlipFall");
    EXPECT_EQ(fs->type(), SE::TYPE::DOWN_RIGHT);
}

TEST_F(TellumoFornaxi, ABossStaysDownWithoutAPickUpAndSurvivesTheStunWhileHealthIsLeft) {
    for (const char* templ : {"BOSS_TELLUMO", "BOSS_FORNAXI"}) {
        Character* boss = Fresh(templ);
        ASSERT_NE(boss, nullptr) << templ;
        auto* capsule = boss->gameObject()->GetComponent<eng::CapsuleCollider>();
        ASSERT_NE(capsule, nullptr) << templ;
        SE* s = KnockDown(boss, {1, 0.3f, 0});
        ASSERT_NE(s, nullptr) << templ;
        // The stun has a time so long that it does not run out within a fight; something outside
        // the state has to end it.
        EXPECT_GT(s->stunnedTime(), 10000.0f) << templ;
        ASSERT_TRUE(StepUntil([&] { return s->phase() == SE::STATE::ON_FLOOR; })) << templ;
        EXPECT_FALSE(s->hasPickCollider()) << templ << ": a boss is never lifted";
        EXPECT_FALSE(capsule->enabled()) << templ;
        Step(600);
        EXPECT_EQ(boss->currentState(), s) << templ << ": still down after ten seconds";

        // GoingToDie is a request that the boss stun weighs against health: with 5 left it is
        // turned down, with 0 it is taken. The order matters, as the refusal must be seen before
        // the mark is set.
        boss->stats->health = 5.0f;
        s->GoingToDie();
        EXPECT_FALSE(s->goingToDie()) << templ;
        boss->stats->health = 0.0f;
        s->GoingToDie();
        EXPECT_TRUE(s->goingToDie()) << templ;

        // The fight lifts him by a state change: the body blocks again.
        boss->stats->health = 50.0f;
        // The capsule went off when the boss reached the floor, and leaving the stun has to bring
        // it back, or he would stand up without a body to hit.
        boss->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        EXPECT_TRUE(capsule->enabled()) << templ;
    }
}

TEST_F(TellumoFornaxi, AChargedBlowFloorsABossOnlyByTheRules) {
    eng::GameObject* chargedGo = eng::GameObject::Create("Charged");
    auto* charged = chargedGo->AddComponent<zot::CharacterAttack_CHARGED>();
    // HitBy reads the first target area, and this attack is built by hand instead of coming from a
    // template.
    charged->targetAreas.emplace_back();
    struct Case {
        const char* templ;
        float stun;
        int stunnedBefore;
        bool ignoreRules;
        bool marked;
    };
    // Chances of 0 and 100 take the luck out of the roll. With 100, a boss not yet stunned is
    // marked, one stunned once already is not, and ignoreStunningRules lifts that limit again.
    const Case cases[] = {
        {"ENEMY_TELLUMO", 0, 2, false, true},  // the wave enemy: a charged blow always floors
        {"BOSS_TELLUMO", 0, 0, false, false},   {"BOSS_TELLUMO", 100, 0, false, true},
        {"BOSS_TELLUMO", 100, 1, false, false}, {"BOSS_FORNAXI", 100, 1, true, true},
        {"BOSS_FORNAXI", 0, 0, false, false},
    };
    for (const Case& k : cases) {
        Character* e = Fresh(k.templ);
        ASSERT_NE(e, nullptr) << k.templ;
        charged->stunPercentage = k.stun;
        // The count, the flag and the health are inputs of the decision, so they have to be in
        // place before the blow lands.
        e->stats->stunnedCount = k.stunnedBefore;
        e->stats->ignoreStunningRules = k.ignoreRules;
        e->stats->health = 10.0f;  // below the health threshold of the roll
        HE* hit = HitBy(e, charged);
        ASSERT_NE(hit, nullptr) << k.templ;
        EXPECT_EQ(hit->goingToStunned(), k.marked) << k.templ << " " << k.stun << " " << k.stunnedBefore;
    }
}

TEST_F(TellumoFornaxi, OnlyFornaxiDropsHisTrousersAtADoubleSlap) {
    punch->animationClipName_attack = "doubleSlap";
    struct Case {
        const char* templ;
        bool pants;
    };
    for (const Case k : {Case{"ENEMY_FORNAXI", true}, Case{"ENEMY_TELLUMO", false}}) {
        Character* e = Fresh(k.templ);
        HE* hit = HitBy(e, punch);
        ASSERT_NE(hit, nullptr) << k.templ;
        // Fornaxi passes both casts because the trousers hit is a kind of double hit; Tellumo
        // passes the second alone.
        EXPECT_EQ(dynamic_cast<HE::HitDoublePants*>(hit->currentHit()) != nullptr, k.pants) << k.templ;
        EXPECT_NE(dynamic_cast<HE::HitDouble*>(hit->currentHit()), nullptr) << k.templ;
    }
    // With an ordinary clip name the same punch gives Fornaxi the simple hit, so the clip name is
    // what selects the reaction.
    punch->animationClipName_attack = "enemy_attack";
    HE* plain = HitBy(Fresh("ENEMY_FORNAXI"), punch);
    EXPECT_NE(dynamic_cast<HE::HitSimple*>(plain->currentHit()), nullptr);
}

}  // namespace
