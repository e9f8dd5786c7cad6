// The enemy's hit reaction (which hit type a blow gives, whether it knocks down), the knock-down with its
// fall clips, count of fallen enemies and lifting, and the enemy deaths.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/base/CharacterState_DEAD_ENEMY.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"
#include "game/levels/logic/LBossFight.h"
#include "game/levels/logic/LEnemyGroup.h"
#include "game/levels/logic/LMinigame.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"

namespace {

using test::EnemyLevel;
using zot::Character;
using zot::CharacterAttack;
using HE = zot::CharacterState_HITTED_ENEMY;
using SE = zot::CharacterState_STUNNED_ENEMY;

// Fixture with two enemies 1.5 units apart, the attacker on the victim's left. The helpers put the
// victim straight into a reaction, without an attack being played. `punch` is the attacker's own
// attack, and the tests rewrite its fields, so a test that needs a certain value sets it first.
class EnemyReactions : public EnemyLevel {
protected:
    void SetUp() override {
        EnemyLevel::SetUp();
        attacker = EnemyOf("ENEMY_BASE", {-4, 0, 0});
        victim = EnemyOf("ENEMY_BASE", {-2.5f, 0, 0});
        ASSERT_TRUE(attacker && victim);
        punch = attacker->attacks->GetByName("Punch");
        ASSERT_NE(punch, nullptr);
    }
    // Lands `attack` on the victim the way a hit pass does, without the damage.
    HE* HitBy(CharacterAttack* attack) {
        // The base hit state is asked for and the enemy's variant is expected back. Initialize has
        // to come after the change, since it works on the state object that the change returns.
        // The attack needs at least one target area, as the first is passed on.
        auto* hit = victim->stateMachine->ChangeState<zot::CharacterState_HITTED>();
        auto* enemyHit = dynamic_cast<HE*>(hit);
        if (enemyHit) enemyHit->Initialize(attack, &attack->targetAreas[0]);
        return enemyHit;
    }
    // The same entry for things that are not attacks: the hit is described by who or what caused
    // it, the push and the damager type. The damager may be null, in which case the type alone
    // tells the reaction.
    HE* HitByDamager(zot::IDamagerItem* damager, const eng::Vec3& push, zot::DamagerHitType type) {
        auto* hit = dynamic_cast<HE*>(victim->stateMachine->ChangeState<zot::CharacterState_HITTED>());
        if (hit) hit->Initialize(damager, push, type);
        return hit;
    }
    // Asks for the base knock-down and expects the enemy's variant. The push is added after the
    // change and, as the fall clips below show, its direction decides how the body falls and on
    // which side it lies.
    SE* KnockDown(Character* c, const eng::Vec3& push) {
        auto* s = dynamic_cast<SE*>(c->stateMachine->ChangeState<zot::CharacterState_STUNNED>());
        if (s) s->AddPushForce(push, -1.0f);
        return s;
    }

    Character* attacker = nullptr;
    Character* victim = nullptr;
    CharacterAttack* punch = nullptr;
};

// True if the running hit is of kind T; a null state counts as no match. Being a plain function
// per type, it can stand in a case table as a pointer.
template <class T>
bool Is(HE* s) {
    return s && dynamic_cast<T*>(s->currentHit()) != nullptr;
}

TEST_F(EnemyReactions, TheAttacksTypeAndClipPickTheHitType) {
    struct Case {
        const char* what;
        const char* name;
        CharacterAttack::TYPE type;
        const char* clip;
        bool (*expect)(HE*);
    };
    // The rows pin down an order of precedence. The attack's name goes first: DoubleFist wins
    // although its type is DOWN and its clip is "push". Then comes the type, where DOWN reels even
    // with the push clip, and the clip decides only for the UP blows.
    const Case cases[] = {
        {"a plain blow", "Punch", CharacterAttack::TYPE::UP, "enemy_attack", &Is<HE::HitSimple>},
        {"a low blow reels", "Punch", CharacterAttack::TYPE::DOWN, "enemy_attack", &Is<HE::Hit90>},
        {"the type wins over the push clip", "Punch", CharacterAttack::TYPE::DOWN, "push", &Is<HE::Hit90>},
        {"double slap", "Punch", CharacterAttack::TYPE::UP, "doubleSlap", &Is<HE::HitDouble>},
        {"push", "Punch", CharacterAttack::TYPE::UP, "push", &Is<HE::HitPush>},
        {"step on", "Punch", CharacterAttack::TYPE::UP, "stepOn", &Is<HE::HitStepOn>},
        {"stick down", "Punch", CharacterAttack::TYPE::UP, "fist_stick_down", &Is<HE::HitHand>},
        {"the double fist by its name", "DoubleFist", CharacterAttack::TYPE::DOWN, "push", &Is<HE::HitDoubleFist>},
    };
    for (const Case& k : cases) {
        punch->gameObject()->SetName(k.name);
        punch->type = k.type;
        punch->animationClipName_attack = k.clip;
        HE* hit = HitBy(punch);
        ASSERT_NE(hit, nullptr) << k.what;
        EXPECT_TRUE(k.expect(hit)) << k.what;
    }
    // Name and type go back to a plain punch, but the clip is still "push" from the last row,
    // which is why the next blow gives a HitPush.
    punch->gameObject()->SetName("Punch");
    punch->type = CharacterAttack::TYPE::UP;
    auto* push = dynamic_cast<HE::HitPush*>(HitBy(punch)->currentHit());
    ASSERT_NE(push, nullptr);
    EXPECT_FLOAT_EQ(push->pushSpeed, 20.666f);
    // The enemy turns to whoever hit it.
    EXPECT_LT(victim->direction().x, -0.99f);
}

// A low blow reels the enemy for a whole number of seconds from 2 to 5: both ends are drawn (the
// generator is moved to a state that draws each), and the reel's loop lasts that long.
TEST_F(EnemyReactions, ALowBlowReelsForTwoToFiveSeconds) {
    punch->type = CharacterAttack::TYPE::DOWN;
    // Gives the reel if the hit is one and null otherwise, also for a null hit, so the loop below
    // can ask it about whatever state the victim is in.
    auto reel = [&](HE* hit) { return hit ? dynamic_cast<HE::Hit90*>(hit->currentHit()) : nullptr; };
    for (int seconds : {2, 5}) {
        SCOPED_TRACE(seconds);
        eng::Rng probe(11);
        HE* hit = nullptr;
        for (int i = 0; i < 200; ++i) {
            // Each try sets the game's generator to the probe's state and then moves the probe on
            // by one draw. Successive tries thus start one number later in a fixed sequence, and
            // the search finds the same blow on every run.
            eng::Random::SetState(probe.state());
            probe.NextU32();
            hit = HitBy(punch);
            ASSERT_NE(reel(hit), nullptr);
            const float drawn = reel(hit)->loopTime();
            ASSERT_TRUE(drawn >= 2.0f && drawn <= 5.0f) << drawn;
            if (drawn == static_cast<float>(seconds)) break;
        }
        // Catches a search that used up its 200 tries, where the last blow has some other length.
        ASSERT_EQ(reel(hit)->loopTime(), static_cast<float>(seconds)) << "never drawn";
        float looped = 0.0f;
        // Seven seconds cover the longest loop of 5 s plus the parts before and after it. The
        // state is looked up anew each frame, because the victim leaves the hit when the reel
        // ends.
        for (int f = 0; f < 60 * 7 && reel(dynamic_cast<HE*>(victim->currentState())); ++f) {
            // Only frames in the LOOP phase are added up, each worth 1/60 s: a reel of 2 s should
            // give about 120 of them, and the tolerance of 0.05 s allows three more or fewer.
            if (reel(dynamic_cast<HE*>(victim->currentState()))->state() == HE::HitType3Times::STATE::LOOP)
                looped += 1.0f / 60.0f;
            Step(1);
        }
        EXPECT_NEAR(looped, static_cast<float>(seconds), 0.05f);
        EXPECT_NE(As<zot::CharacterState_IDLE>(victim), nullptr) << "stands again after the reel";
    }
}

TEST_F(EnemyReactions, TheStunMarkFollowsTheRollTheCountAndTheAttackKind) {
    eng::GameObject* chargedGo = eng::GameObject::Create("Charged");
    auto* charged = chargedGo->AddComponent<zot::CharacterAttack_CHARGED>();
    // A new attack component gets one target area here, because HitBy hands over targetAreas[0].
    charged->targetAreas.emplace_back();
    charged->stunPercentage = 0.0f;
    struct Case {
        const char* what;
        CharacterAttack* attack;
        float stun;
        int stunnedBefore;
        bool ignoreRules;
        const char* clip;
        bool marked;
    };
    // A stun of 100 or 0 takes the chance out of the roll. The charged row has a stun of 0 and an
    // earlier knock-down count of 2, so it would fail on both, and only the kind of attack can
    // mark it. The step-on row is the reverse: a sure roll and a count of 0, refused because of
    // its clip.
    const Case cases[] = {
        {"a sure stun marks", punch, 100, 0, false, "enemy_attack", true},
        {"a failed roll does not", punch, 0, 0, false, "enemy_attack", false},
        {"knocked down once: no more", punch, 100, 1, false, "enemy_attack", false},
        {"unless the stats ignore the rules", punch, 100, 3, true, "enemy_attack", true},
        {"a step-on never marks", punch, 100, 0, false, "stepOn", false},
        {"a charged blow always marks", charged, 0, 2, false, "enemy_attack", true},
    };
    for (const Case& k : cases) {
        // All the inputs of the rule are written for each row, since the victim and the punch
        // carry over from one row to the next.
        k.attack->stunPercentage = k.stun;
        k.attack->animationClipName_attack = k.clip;
        victim->stats->stunnedCount = k.stunnedBefore;
        victim->stats->ignoreStunningRules = k.ignoreRules;
        victim->stats->health = 10.0f;  // below the health threshold of the roll
        HE* hit = HitBy(k.attack);
        ASSERT_NE(hit, nullptr) << k.what;
        EXPECT_EQ(hit->goingToStunned(), k.marked) << k.what;
    }
    // A marked enemy is knocked down on the next frame and counts it.
    victim->stats->stunnedCount = 0;
    victim->stats->ignoreStunningRules = false;
    punch->stunPercentage = 100;
    punch->animationClipName_attack = "enemy_attack";
    // The mark alone does not change the state: the victim is still in its hit here, and the step
    // that follows turns the mark into the knock-down and raises the count from 0 to 1.
    ASSERT_TRUE(HitBy(punch)->goingToStunned());
    Step(1);
    EXPECT_NE(As<SE>(victim), nullptr);
    EXPECT_EQ(victim->stats->stunnedCount, 1);
}

TEST_F(EnemyReactions, DamagersPickTheirOwnReaction) {
    const eng::Vec3 push{2, 0, 0};
    // The victim is its own damager here. That gives a push at 0.4 of the usual speed, 20.666 x
    // 0.4 = 8.27, and no fall.
    HE* self = HitByDamager(victim, push, zot::DamagerHitType::STANDARD);
    EXPECT_TRUE(Is<HE::HitPush>(self));
    EXPECT_FALSE(self->goingToStunned()) << "its own released momentum never knocks it down";
    EXPECT_FLOAT_EQ(dynamic_cast<HE::HitPush*>(self->currentHit())->pushSpeed, 20.666f * 0.4f);

    // The same push and type as before, but from another character: who the damager is decides
    // between a shove and a knock-down.
    HE* thrown = HitByDamager(attacker, push, zot::DamagerHitType::STANDARD);
    EXPECT_TRUE(Is<HE::HitSimple>(thrown));
    EXPECT_TRUE(thrown->goingToStunned()) << "a character flung at it knocks it down";

    // No damager at all, so the SLIDE type by itself has to bring the knock-down.
    HE* slide = HitByDamager(nullptr, push, zot::DamagerHitType::SLIDE);
    EXPECT_TRUE(slide->goingToStunned());

    // The level's ground damager is recognised as such: it gives the hand hit and, unlike the null
    // damagers with SLIDE or ENVIRONMENTAL, leaves the enemy standing.
    HE* wall = HitByDamager(lm->genericGroundDamager(), push, zot::DamagerHitType::STANDARD);
    EXPECT_TRUE(Is<HE::HitHand>(wall));
    EXPECT_FALSE(wall->goingToStunned());

    HE* env = HitByDamager(nullptr, push, zot::DamagerHitType::ENVIRONMENTAL);
    EXPECT_TRUE(env->goingToStunned());
    EXPECT_TRUE(env->isFromEnviroment());
    // The push came in with y 0, so the height of 1.5 is added by the reaction itself; x stays
    // positive, and the enemy looks the other way.
    EXPECT_FLOAT_EQ(env->pushVector().y, 1.5f);
    EXPECT_LT(victim->direction().x, 0.0f) << "faces against the push";
}

TEST_F(EnemyReactions, APlainHitEndsInIdleAndNoHealthMeansDeath) {
    // With a stun of 0 the roll cannot knock the victim down, which leaves idle as the end of the
    // hit.
    punch->stunPercentage = 0;
    ASSERT_NE(HitBy(punch), nullptr);
    EXPECT_TRUE(StepUntil([&] { return Idle(victim); }, 120));

    // The helper deals no damage, so the health is emptied by hand. The blow still starts an
    // ordinary hit, and the next frame turns it into the death.
    victim->stats->health = 0.0f;
    ASSERT_NE(HitBy(punch), nullptr);
    Step(1);
    EXPECT_NE(As<zot::CharacterState_DEAD_ENEMY>(victim), nullptr);
}

// Both clip choices are static functions of the push, so they are checked without a level or an
// enemy.
TEST(EnemyFallClips, KnockDownAndDeathReadThePushDifferently) {
    struct Case {
        eng::Vec3 push;
        const char* knockDown;
        SE::TYPE lies;
        const char* death;
    };
    // The two part ways for a downward push to the left. With {-1, -1} and {-0.1, -0.1} the
    // knock-down plays pigeonFall for either, while the death goes by the height alone and plays
    // doubleFlipFall for -1 and flipFall for -0.1. To the right, {1, -1} gives pigeonFall in both.
    const Case cases[] = {
        {{0, 0.6f, 0}, "backFlip", SE::TYPE::UP_LEFT, "backFlip"},
        {{0, 0.3f, 0}, "angelFall", SE::TYPE::UP_LEFT, "angelFall"},
        {{1, 0.1f, 0}, "pigeonFall", SE::TYPE::UP_LEFT, "pigeonFall"},
        {{0, -1, 0}, "doubleFlipFall", SE::TYPE::DOWN_RIGHT, "doubleFlipFall"},
        {{0, -0.3f, 0}, "flipFall", SE::TYPE::UP_LEFT, "flipFall"},
        {{-1, -1, 0}, "pigeonFall", SE::TYPE::DOWN_RIGHT, "doubleFlipFall"},
        {{-0.1f, -0.1f, 0}, "pigeonFall", SE::TYPE::DOWN_RIGHT, "flipFall"},
        {{1, -1, 0}, "pigeonFall", SE::TYPE::DOWN_RIGHT, "pigeonFall"},
    };
    for (const Case& k : cases) {
        // FallClip returns the clip and reports the side the body lies on through this variable.
        // It starts as UP_LEFT, so the rows that expect DOWN_RIGHT show that the function writes
        // it.
        SE::TYPE lies = SE::TYPE::UP_LEFT;
        EXPECT_STREQ(SE::FallClip(k.push, lies), k.knockDown) << k.push.x << "," << k.push.y;
        EXPECT_EQ(lies, k.lies) << k.push.x << "," << k.push.y;
        EXPECT_STREQ(zot::CharacterState_DEAD_ENEMY::FallClip(k.push), k.death) << k.push.x << "," << k.push.y;
    }
}

// The rule behind lifting, on plain values. While logic runs, one enemy in the element is too few
// and two are enough; the pickable flag or a boss fight lifts the limit.
TEST(EnemyLifting, TheLastEnemyOfALogicElementIsNotLiftable) {
    // levelManager, enemies in element, logic running, always pickable, boss fight or minigame
    EXPECT_TRUE(SE::IsLiftable(true, 0, false, false, false)) << "outside level logic";
    EXPECT_TRUE(SE::IsLiftable(true, 2, true, false, false));
    EXPECT_FALSE(SE::IsLiftable(true, 1, true, false, false));
    EXPECT_TRUE(SE::IsLiftable(true, 1, true, true, false));
    EXPECT_TRUE(SE::IsLiftable(true, 1, true, false, true));
    // Without a level manager the answer is no, even with five enemies left, where the count alone
    // would allow it.
    EXPECT_FALSE(SE::IsLiftable(false, 5, true, false, false));
}

// In a running fight the last enemy left is not lifted (the fight needs him to end), one of two is; in a
// boss fight any fallen enemy may be lifted.
TEST_F(EnemyReactions, TheLastEnemyOfTheRunningFightIsLiftedOnlyInABossFight) {
    struct Case {
        const char* what;
        bool partner;    // a second enemy in the fight
        bool bossFight;  // the running logic item
        bool liftable;
    };
    const Case cases[] = {
        {"the last of the fight", false, false, false},
        {"one of two", true, false, true},
        {"in a boss fight", false, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Character* fallen = EnemyOf("ENEMY_BASE", {6, 0, 0});
        Character* partner = k.partner ? EnemyOf("ENEMY_BASE", {9, 0, 0}) : nullptr;
        eng::GameObject* item = eng::GameObject::Create("FIGHT");
        if (k.bossFight) {
            item->AddComponent<zot::LBossFight>()->GoOnPassX = false;
        } else {
            // The item stays inactive until its enemies are children and the group component is on
            // it, so the group first becomes active with its enemies already in place.
            item->SetActive(false);
            for (Character* e : {fallen, partner})
                if (e) e->transform()->SetParent(item->transform());
            item->AddComponent<zot::LEnemyGroup>();
            item->SetActive(true);
        }
        // The checkpoint is static and names the item to run, so it is set before the logic is
        // created; the two steps then give the logic time to start that item.
        zot::LevelLogic::currentCheckpoint = "FIGHT";
        eng::GameObject* logic = eng::GameObject::Create("_LOGIC");
        logic->AddComponent<zot::LevelLogic>();
        Step(2);
        SE* s = KnockDown(fallen, {0, 0.3f, 0});
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(StepUntil([&] { return s->phase() == SE::STATE::ON_FLOOR; }));
        // The enemy's public answer and the state's pick collider have to agree: one tells a hero
        // whether he may lift, the other is what he finds.
        EXPECT_EQ(fallen->IsPickable(), k.liftable);
        EXPECT_EQ(s->hasPickCollider(), k.liftable);
        // Each row builds an item of the same name, so logic and item are removed at once; left in
        // place, the next row would have two called "FIGHT".
        for (eng::GameObject* go : {logic, item}) eng::DestroyImmediate(go);
        Step(1);
    }
}

TEST_F(EnemyReactions, TheFallenCountIsRestoredOnEveryRoadOut) {
    // The count is a static shared by all enemies, so the test compares with the value it found
    // and does not assume zero.
    const int before = SE::currentStunnedEnemies;
    // Stands up by itself, face down first.
    SE* s = KnockDown(victim, {-1, -0.1f, 0});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SE::currentStunnedEnemies, before + 1);
    SE* other = KnockDown(attacker, {0, 0.3f, 0});
    ASSERT_NE(other, nullptr);
    // The stand-up times are drawn at random: keep the second one down until it is taken out.
    other->SetStunnedTime(s->stunnedTime() + 10.0f);
    EXPECT_EQ(SE::currentStunnedEnemies, before + 2);
    EXPECT_TRUE(StepUntil([&] { return s->phase() == SE::STATE::ON_FLOOR; }));
    EXPECT_TRUE(s->hasPickCollider()) << "no level logic: every fallen enemy may be lifted";
    EXPECT_TRUE(victim->IsPickable());
    // An enemy lying face down turns over before he stands, so this phase has to appear between
    // lying and idle.
    EXPECT_TRUE(StepUntil([&] { return s->phase() == SE::STATE::TURNING; }, 240));
    EXPECT_TRUE(StepUntil([&] { return Idle(victim); }, 240));
    // The first has left the count by standing up; the one still held down keeps it one above the
    // start.
    EXPECT_EQ(SE::currentStunnedEnemies, before + 1);
    // Taken out of it by someone else (a lift, a rule).
    attacker->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    // This exit skips the stand-up altogether, so the count has to be given back when the state is
    // left and not at the end of its last phase.
    EXPECT_EQ(SE::currentStunnedEnemies, before);
    // Killed on landing.
    s = KnockDown(victim, {0, 0.3f, 0});
    // Only marks the fallen enemy for death: he still falls first, and the change to the dead
    // state must give the count back like the other exits.
    s->GoingToDie();
    EXPECT_TRUE(StepUntil([&] { return As<zot::CharacterState_DEAD>(victim) != nullptr; }));
    EXPECT_EQ(SE::currentStunnedEnemies, before);
}

// One whose stats keep him down for good (the bowling door's henchmen, made to be thrown into the pins)
// lies unhurt by blows until a hero lifts him: left lying he is beaten in the end, or his fight would wait
// for him to the end; one who cannot die stays down.
TEST_F(EnemyReactions, OneWhoNeverStandsUpLeftLyingIsBeatenUnlessHeCannotDie) {
    for (const bool cantDie : {false, true}) {
        SCOPED_TRACE(cantDie ? "cannot die" : "may die");
        Character* e = EnemyOf("ENEMY_BASE", {6, 0, 0});
        // Both flags are set before the knock-down, so the state finds them from its first frame.
        e->stats->dontStandUpAfterStun = true;
        e->stats->cantDie = cantDie;
        SE* s = KnockDown(e, {0, 0.3f, 0});
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(StepUntil([&] { return s->phase() == SE::STATE::ON_FLOOR; }));
        // Waits from the landing to one second before the limit, where he must still lie, and the
        // two seconds after that carry him one second past it. Either check on its own would miss
        // a limit that comes too early or too late.
        Step(static_cast<int>((SE::LEFT_LYING_SECONDS - 1.0f) * 60.0f));
        // Compares with the very state object from the knock-down, so leaving the state and
        // falling again would not pass as lying still.
        ASSERT_EQ(As<SE>(e), s) << "down long past any stand-up";
        EXPECT_EQ(s->phase(), SE::STATE::ON_FLOOR);
        Step(2 * 60);
        EXPECT_EQ(As<zot::CharacterState_DEAD>(e) != nullptr, !cantDie);
        EXPECT_EQ(As<SE>(e) != nullptr, cantDie);
        // The enemy is removed and a frame is run before the next round, which puts its own enemy
        // on the same spot.
        eng::Destroy(e->gameObject());
        Step(1);
    }
}

TEST_F(EnemyReactions, ALongFallKills) {
    struct Case {
        float height;
        bool dies;
    };
    // The two heights lie on either side of the deadly fall: from 6.5 he dies, from 5.9 he lands
    // alive and can be lifted.
    for (const Case k : {Case{6.5f, true}, Case{5.9f, false}}) {
        Character* e = EnemyOf("ENEMY_BASE", {3, k.height, 0});
        SE* s = KnockDown(e, {0, -3, 0});
        ASSERT_NE(s, nullptr);
        // A deadly fall ends by leaving the state, a harmless one by leaving the FLYING phase. The
        // state is asked first, so the phase is read only while he is still in the knock-down.
        EXPECT_TRUE(StepUntil([&] { return As<SE>(e) == nullptr || s->phase() != SE::STATE::FLYING; })) << k.height;
        EXPECT_EQ(As<zot::CharacterState_DEAD>(e) != nullptr, k.dies) << k.height;
        EXPECT_NEAR(e->GetPosition().y, 0.0f, 0.05f) << "on the floor";
        if (!k.dies) {
            EXPECT_TRUE(s->hasPickCollider());
        }
        eng::Destroy(e->gameObject());
        Step(1);
    }
}

// A blow at the floor's edge would carry the body out over nothing, where it fell for good and its fight
// never ended: it comes down at the edge instead.
TEST_F(EnemyReactions, AKnockDownOverTheFloorsEdgeComesDownOnTheFloor) {
    Ground(-40, 40);
    // The push is far stronger than needed to cover the distance to the edge at z 10, so only the
    // edge can stop the body.
    SE* s = KnockDown(victim, {0, 0.3f, 30});
    ASSERT_NE(s, nullptr);
    // A hundred seconds keep him lying through the four seconds of the test; standing up would
    // change the phase checked at the end.
    s->SetStunnedTime(100.0f);
    Step(240);
    const eng::Vec3 p = victim->GetPosition();
    EXPECT_NEAR(p.y, 0.0f, 0.05f) << "on the floor, not under it";
    EXPECT_LE(p.z, 10.0f);
    EXPECT_GT(p.z, 8.0f) << "pushed to the edge";
    EXPECT_EQ(s->phase(), SE::STATE::ON_FLOOR);
}

// A blow that drives the body towards a building or a wall stops it at the wall's face: carried on
// inside, it lay where no path and no blow reached it, and its wave never ended.
TEST_F(EnemyReactions, AKnockBackTowardsABlockStopsAtItsFace) {
    // The block's near face is at x 0, and the victim starts 1.5 units in front of it, with each
    // push aimed at it.
    SolidBlock(0, 10, -5, 5, 4);
    Ground(-40, 40);
    struct Case {
        const char* what;
        bool knockDown;
        eng::Vec3 push;
    };
    for (const Case& k : {Case{"a knock-down", true, {3, 0.3f, 0}}, Case{"a slanting knock-down", true, {3, 0.3f, 2}},
                          Case{"a shove", false, {3, 0, 0}}}) {
        SCOPED_TRACE(k.what);
        Place(victim, {-1.5f, 0, 0});
        if (k.knockDown) {
            SE* s = KnockDown(victim, k.push);
            ASSERT_NE(s, nullptr);
            // Keeps him down for the 180 frames, so what is measured is the fall and the slide and
            // not a walk after standing up.
            s->SetStunnedTime(100.0f);
        } else {
            // A character's own push (a shove through his partner) slides him along without a fall.
            HE* h = HitByDamager(victim, k.push, zot::DamagerHitType::STANDARD);
            ASSERT_TRUE(Is<HE::HitPush>(h));
        }
        // The greatest x is taken over all frames, so a body that went into the block and was set
        // back outside would still fail.
        float farthest = -100.0f;
        for (int frame = 0; frame < 180; ++frame) {
            Step(1);
            farthest = std::max(farthest, victim->GetPosition().x);
        }
        EXPECT_LT(farthest, 0.0f) << "never inside the block";
        // From -1.5 to beyond -0.8 is at least 0.7 units of travel, which rules out a push that
        // was simply dropped because something stood in its way.
        EXPECT_GT(victim->GetPosition().x, -0.8f) << "carried up to its face";
        EXPECT_NEAR(victim->GetPosition().y, 0.0f, 0.05f) << "on the floor in front of it";
        // Ends the reaction before the next row puts the same victim back at its start.
        victim->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Step(1);
    }
}

TEST_F(EnemyReactions, AFakeDeadEnemyGetsUpWithFullHealthOnceItHasAny) {
    // The override is set on this one victim's state machine: a request for the ordinary death now
    // gives the fake one, which is why the call below still names CharacterState_DEAD.
    victim->stateMachine->SetOverride("CharacterState_DEAD", "CharacterState_FAKEDEAD_ENEMY");
    victim->stats->health = 0.0f;
    auto* fake = dynamic_cast<zot::CharacterState_FAKEDEAD_ENEMY*>(
        victim->stateMachine->ChangeState<zot::CharacterState_DEAD>());
    ASSERT_NE(fake, nullptr);
    fake->AddPushForce({1, 0.3f, 0});
    // Two seconds are time enough to land, and without health he must not have begun to get up.
    Step(120);
    EXPECT_EQ(fake->phase(), zot::CharacterState_FAKEDEAD_ENEMY::STATE::ON_FLOOR) << "no health: lies for ever";
    EXPECT_TRUE(victim->enabled());
    // A single point of health is enough to wake him, and the refill to 100 comes from getting up,
    // not from what was given here.
    victim->stats->health = 1.0f;
    EXPECT_TRUE(StepUntil([&] { return Idle(victim); }));
    EXPECT_FLOAT_EQ(victim->stats->health, 100.0f);
}

TEST_F(EnemyReactions, AKnockDownThatKillsDiesOnItsFirstFrame) {
    // The override turns an ordinary knock-down into one that kills. The change itself still
    // succeeds and returns a state; death follows with the first frame, before any fall has played
    // out.
    victim->stateMachine->SetOverride("CharacterState_STUNNED", "CharacterState_STUNNED_DEAD");
    ASSERT_NE(victim->stateMachine->ChangeState<zot::CharacterState_STUNNED>(), nullptr);
    Step(1);
    EXPECT_NE(As<zot::CharacterState_DEAD>(victim), nullptr);
}

}  // namespace
