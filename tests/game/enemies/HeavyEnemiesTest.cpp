// The fat and muscled enemies: flinches that never floor them, knock-downs that give health back until
// the third, the muscled one's stand-up step kept on the floor and in the picture, the fat body's
// bounces, and the fat enemy's flight when two muscled ones throw it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "EnemyFixture.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/Resources.h"
#include "game/camera/CameraManager.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/enemies/base/CharacterState_DEAD_ENEMY.h"
#include "game/enemies/fat/CharacterAttack_ENEMYFAT_RUNCHARGE.h"
#include "game/enemies/fat/CharacterState_HITTED_FAT.h"
#include "game/enemies/fat/CharacterState_STUNNED_FAT.h"
#include "game/enemies/fat/CharacterState_THROWED_FAT.h"
#include "game/enemies/muscled/CharacterState_THROW_MUSCLED.h"
#include "support/LevelTestHelpers.h"

namespace {

using zot::Character;
using zot::CharacterAttack;
using HH = zot::HeavyEnemyHitted;

class HeavyEnemies : public test::EnemyLevel {
protected:
    void SetUp() override {
        EnemyLevel::SetUp();
        attacker = EnemyOf("ENEMY_BASE", {-6, 0, 0});
        ASSERT_NE(attacker, nullptr);
        punch = attacker->attacks->GetByName("Punch");
        ASSERT_NE(punch, nullptr);
    }
    HH* HitBy(Character* victim, CharacterAttack* attack, const eng::Vec3& areaEuler) {
        auto* hit = dynamic_cast<HH*>(victim->stateMachine->ChangeState<zot::CharacterState_HITTED>());
        CharacterAttack::AttackArea area = attack->targetAreas[0];
        area.direction = areaEuler;
        if (hit) hit->Initialize(attack, &area);
        return hit;
    }
    std::string HitClip(Character* c) {
        const eng::SpriteClip* clip = c->drawer->GetClipByCharacterAnimationName("HITTED");
        return clip ? clip->name : "";
    }
    template <class T>
    static T* As(Character* c) {
        return dynamic_cast<T*>(c->currentState());
    }

    Character* attacker = nullptr;
    CharacterAttack* punch = nullptr;
};

TEST_F(HeavyEnemies, BlowsOnlyMakeThemFlinchWithTheirOwnLowClip) {
    struct Case {
        const char* templ;
        eng::Vec3 area;  // Euler angles of the blow's push
        const char* clip;
    };
    const Case cases[] = {
        {"ENEMY_FAT", {0, 90, 0}, "hit_high"},       {"ENEMY_FAT", {30, 90, 0}, "hit_low"},
        {"ENEMY_MUSCLED", {0, 90, 0}, "hit_high"},   {"ENEMY_MUSCLED", {30, 90, 0}, "hit"},
        {"ENEMY_MUSCLED", {-30, 90, 0}, "hit_high"},
    };
    for (const Case& k : cases) {
        Character* e = EnemyOf(k.templ, {0, 0, 0});
        ASSERT_NE(e, nullptr) << k.templ;
        HH* hit = HitBy(e, punch, k.area);
        ASSERT_NE(hit, nullptr) << k.templ;
        EXPECT_EQ(HitClip(e), k.clip) << k.templ << " " << k.area.x;
        EXPECT_LT(e->direction().x, 0.0f) << "faces the attacker";
        EXPECT_TRUE(StepUntil([&] { return Idle(e); })) << k.templ;
        EXPECT_EQ(e->stats->stunnedCount, 0) << "a blow never floors a heavy enemy";
        eng::Destroy(e->gameObject());
        Step(1);
    }
}

TEST_F(HeavyEnemies, EachKnockDownRefillsHealthUntilTheThirdKills) {
    for (const char* templ : {"ENEMY_FAT", "ENEMY_MUSCLED"}) {
        Character* e = EnemyOf(templ, {0, 0, 0});
        ASSERT_NE(e, nullptr) << templ;
        const float maxHealth = e->stats->maxHealth;
        for (int down = 1; down <= 2; ++down) {
            ASSERT_NE(HitBy(e, punch, {0, 90, 0}), nullptr);
            e->stats->health = 0.0f;
            Step(1);
            ASSERT_NE(As<zot::CharacterState_STUNNED_FAT>(e), nullptr) << templ << " knock-down " << down;
            EXPECT_EQ(e->stats->stunnedCount, down);
            EXPECT_FLOAT_EQ(e->stats->health, maxHealth / down) << templ;
            EXPECT_TRUE(StepUntil([&] { return Idle(e); })) << templ << " gets up";
        }
        ASSERT_NE(HitBy(e, punch, {0, 90, 0}), nullptr);
        e->stats->health = 0.0f;
        Step(2);
        EXPECT_NE(As<zot::CharacterState_DEAD>(e), nullptr) << templ << ": the third knock-down kills";
        eng::Destroy(e->gameObject());
        Step(1);
    }
}

// Getting up, a muscled enemy takes its step back, but not off the floor the fight is on.
TEST_F(HeavyEnemies, AMuscledEnemyStandingUpStepsBackButNeverOffTheFloor) {
    Ground(-10, 10);
    for (float x : {0.0f, 8.5f}) {
        SCOPED_TRACE(x);
        Character* e = EnemyOf("ENEMY_MUSCLED", {x, 0, 0});
        ASSERT_NE(e, nullptr);
        e->SetDirection({-1, 0, 0});  // facing left: the step back is to the right
        e->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
        ASSERT_NE(As<zot::CharacterState_STUNNED_FAT>(e), nullptr);
        float step = 0.0f;
        for (int frame = 0; frame < 600 && !Idle(e); ++frame) {
            const float before = e->GetPosition().x;
            Step(1);
            if (std::fabs(e->GetPosition().x - before) > 0.3f)
                step = e->GetPosition().x - before;  // no walk is that fast
        }
        ASSERT_TRUE(Idle(e)) << "it gets up";
        EXPECT_GT(step, 0.5f) << "a step back";
        EXPECT_LE(e->GetPosition().x, 10.05f) << "on the floor";
        if (x == 0.0f) {
            EXPECT_NEAR(step, 3.0f, 0.01f) << "the whole step in the middle of the floor";
        }
        eng::DestroyImmediate(e->gameObject());
        Step(1);
    }
}

// Knocked down with a wall behind him, a muscled enemy getting up steps back only to its face: the step
// ended inside it, where no path and no blow reached him and his wave never ended.
TEST_F(HeavyEnemies, AMuscledEnemyStandingUpStepsBackOnlyToTheWallBehindHim) {
    SolidBlock(2, 12, -5, 5, 4, false);
    Ground(-10, 20);
    Character* e = EnemyOf("ENEMY_MUSCLED", {0.5f, 0, 0});
    ASSERT_NE(e, nullptr);
    e->SetDirection({-1, 0, 0});  // facing left: the step back is to the right
    e->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
    ASSERT_NE(As<zot::CharacterState_STUNNED_FAT>(e), nullptr);
    float farthest = -100.0f;
    for (int frame = 0; frame < 600 && !Idle(e); ++frame) {
        Step(1);
        farthest = std::max(farthest, e->GetPosition().x);
    }
    ASSERT_TRUE(Idle(e)) << "it gets up";
    EXPECT_LT(farthest, 2.0f) << "never inside the block";
    EXPECT_GT(e->GetPosition().x, 1.0f) << "a step back up to its face";
    EXPECT_NEAR(e->GetPosition().y, 0.0f, 0.05f) << "on the floor, not on the roof";
}

// Seen through a level's camera: lying by the picture's edge, a muscled enemy gets up inside the picture,
// where the heroes (held inside it) can still reach him.
class HeavyEnemyInView : public test::HeroesLevelFixture {};

TEST_F(HeavyEnemyInView, AMuscledEnemyGettingUpByThePicturesEdgeStepsNoFurtherThanItsMargin) {
    LoadLevel("LVL_TWO_HEROES");
    Step(30);
    zot::CameraManager* cm = zot::CameraManager::existing();
    eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
    ASSERT_NE(cam, nullptr);
    const eng::Vec3 vp = cam->WorldToViewportPoint({0, 0, 0});
    const float left = cam->ViewportToWorldPoint({0, vp.y, vp.z}).x;
    const float right = cam->ViewportToWorldPoint({1, vp.y, vp.z}).x;
    struct Case {
        const char* name;
        float x;       // where he lies
        float facing;  // the step back goes the other way
        float lo, hi;  // where he may stand up
    };
    const Case cases[] = {
        {"by the right edge, facing left", right - 2.0f, -1.0f, right - 2.0f, right - 1.4f},
        {"by the left edge, facing right", left + 2.0f, 1.0f, left + 1.4f, left + 2.0f},
        {"well inside: the whole step", 0.0f, 1.0f, -3.01f, -2.99f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = eng::Resources::Load<eng::Template>("Characters/ENEMY_MUSCLED");
        ASSERT_NE(t, nullptr);
        eng::GameObject* go = eng::Instantiate(t, {c.x, 0, 0}, eng::Quat{});
        Character* e = go ? go->GetComponent<Character>() : nullptr;
        ASSERT_NE(e, nullptr);
        e->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        Step(1);
        e->SetDirection({c.facing, 0, 0});
        e->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
        for (int frame = 0; frame < 600 && !dynamic_cast<zot::CharacterState_IDLE*>(e->currentState()); ++frame)
            Step(1);
        ASSERT_NE(dynamic_cast<zot::CharacterState_IDLE*>(e->currentState()), nullptr) << "he gets up";
        EXPECT_GE(e->GetPosition().x, c.lo);
        EXPECT_LE(e->GetPosition().x, c.hi);
        eng::DestroyImmediate(go);
        Step(1);
    }
}

TEST_F(HeavyEnemies, AThrownCharacterFloorsThemAndCountsTwice) {
    Character* fat = EnemyOf("ENEMY_FAT", {0, 0, 0});
    auto* hit = dynamic_cast<HH*>(fat->stateMachine->ChangeState<zot::CharacterState_HITTED>());
    ASSERT_NE(hit, nullptr);
    hit->Initialize(attacker, {1, 0, 0}, zot::DamagerHitType::STANDARD);
    ASSERT_NE(As<zot::CharacterState_STUNNED_FAT>(fat), nullptr);
    EXPECT_EQ(fat->stats->stunnedCount, 2);
    EXPECT_FLOAT_EQ(fat->stats->health, fat->stats->maxHealth) << "refilled by the stun's own count";

    // Lying down it can still be hit, and the next knock-down kills.
    fat->stats->health = 1.0f;
    zot::CharacterState* down = fat->currentState();
    down->ProcessAttacked(punch);
    EXPECT_NE(As<HH>(fat), nullptr) << "a knocked-down fat enemy is open to blows";
    fat->stats->health = 0.0f;
    EXPECT_TRUE(StepUntil([&] { return As<zot::CharacterState_DEAD>(fat) != nullptr; }, 4));
}

TEST_F(HeavyEnemies, TheFatBodyBouncesThreeTimes) {
    Character* fat = EnemyOf("ENEMY_FAT", {0, 0, 0});
    fat->stats->health = 0.0f;
    auto* dead =
        dynamic_cast<zot::CharacterState_DEAD_ENEMYFAT*>(fat->stateMachine->ChangeState<zot::CharacterState_DEAD>());
    ASSERT_NE(dead, nullptr);
    dead->AddPushForce({0, 0.1f, 0});
    EXPECT_TRUE(StepUntil([&] { return dead->smokes() >= zot::CharacterState_DEAD_ENEMYFAT::BOUNCES; }, 600));
    const eng::Vec3 rest = fat->GetPosition();
    Step(60);
    EXPECT_EQ(dead->smokes(), 3) << "no fourth bounce";
    EXPECT_NEAR(fat->GetPosition().y, rest.y, 1e-3f) << "lies still once the bounces are spent";
}

TEST_F(HeavyEnemies, AThrownFatEnemyFliesUntouchableAndLandsWithinTheTimeLimit) {
    Character* fat = EnemyOf("ENEMY_FAT", {-5, 3, 0});
    // The wind-up steps it 6 forward; the agile hero stands where the flight starts.
    const float heroHealth = orvanel->stats->health;
    auto* thrown = fat->stateMachine->ChangeState<zot::CharacterState_THROWED_FAT>();
    ASSERT_NE(thrown, nullptr);
    thrown->BeginThrow({1, 0, 0});
    EXPECT_GT(fat->direction().x, 0.0f);
    EXPECT_TRUE(StepUntil([&] { return thrown->IsFlying(); }));
    const float startX = fat->GetPosition().x;

    thrown->ProcessAttacked(punch);
    thrown->ProcessHit(attacker, {-1, 0, 0}, zot::DamagerHitType::HEAVY);
    EXPECT_EQ(fat->currentState(), thrown) << "nothing hits it in the air";

    int frames = 0;
    while (thrown->IsFlying() && frames < 200) {
        Step(1);
        ++frames;
    }
    EXPECT_EQ(thrown->state(), zot::CharacterState_THROWED_FAT::STATE::END);
    EXPECT_LE(thrown->flyTime(), zot::CharacterState_THROWED_FAT::MAX_FLY_TIME + 0.05f);
    EXPECT_GT(fat->GetPosition().x, startX) << "flew along the throw";
    EXPECT_LT(orvanel->stats->health, heroHealth) << "struck by the charge on the way";
    EXPECT_TRUE(StepUntil([&] { return Idle(fat); })) << "back on its feet";
}

// The charge: a second's wind-up on the spot facing the heroes, then a run that strikes each hero in the
// way once and goes on until its time is out, or stops where the walkable ground ends; then the fat
// enemy stands again.
TEST_F(HeavyEnemies, TheFatChargeRunsThroughTheHeroesOnceEachAndEnds) {
    using Charge = zot::CharacterAttack_ENEMYFAT_RUNCHARGE;
    struct Case {
        const char* what;
        bool groundEndsAtZero;  // a navigation mesh from x 0 to 20
        float endsBelowX, endsAboveX;
        int quabHits, orvanelHits;  // they stand at x -2 and 2
    };
    const Case cases[] = {
        {"on open ground", false, -8.0f, -40.0f, 1, 1},
        {"where the ground ends", true, 1.5f, -0.5f, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.groundEndsAtZero) {
            eng::GameObject* ground = eng::GameObject::Create("Ground");
            ground->transform()->SetPosition({10, -0.5f, 0});
            ground->AddComponent<eng::NavMeshSource>()->size = {20, 1, 20};
            eng::Nav::InvalidateAll();
            ASSERT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));
        }
        Character* fat = EnemyOf("ENEMY_FAT", {8, 0, 0});
        auto* charge = dynamic_cast<Charge*>(fat->attacks->GetByName("Charge"));
        ASSERT_NE(charge, nullptr);
        const int hits[2] = {quab->stats->hitsQTY, orvanel->stats->hitsQTY};
        StartAttack(fat, charge);
        Step(50);
        EXPECT_EQ(charge->chargeState(), Charge::CHARGE_STATE::PRE_CARGE);
        EXPECT_NEAR(fat->GetPosition().x, 8.0f, 1e-4f) << "winds up on the spot";
        EXPECT_LT(fat->direction().x, 0.0f) << "facing the heroes";
        ASSERT_TRUE(StepUntil([&] { return charge->chargeState() == Charge::CHARGE_STATE::CHARGE; }, 20));
        ASSERT_TRUE(StepUntil([&] { return Idle(fat); }, 60 * 6)) << "the charge ends";
        EXPECT_LT(fat->GetPosition().x, k.endsBelowX);
        EXPECT_GT(fat->GetPosition().x, k.endsAboveX);
        EXPECT_EQ(quab->stats->hitsQTY - hits[0], k.quabHits);
        EXPECT_EQ(orvanel->stats->hitsQTY - hits[1], k.orvanelHits);
        EXPECT_FLOAT_EQ(charge->targetAreas[0].radius, 0.5f);
        eng::DestroyImmediate(fat->gameObject());
        for (Character* h : {quab, orvanel}) h->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Step(1);
    }
}

TEST_F(HeavyEnemies, AMuscledThrowerLetsGoOnceTheFatOneFlies) {
    Character* fat = EnemyOf("ENEMY_FAT", {0, 0, 0});
    Character* muscled = EnemyOf("ENEMY_MUSCLED", {-1, 0, 0.5f});
    auto* thrown = fat->stateMachine->ChangeState<zot::CharacterState_THROWED_FAT>();
    auto* throwing = muscled->stateMachine->ChangeState<zot::CharacterState_THROW_MUSCLED>();
    ASSERT_TRUE(thrown && throwing);
    thrown->BeginThrow({1, 0, 0});
    throwing->BeginFront(thrown, {1, 0, 0});
    const eng::Vec3 place = muscled->GetPosition();
    muscled->Move({5, 0, 0});
    Step(1);
    EXPECT_NEAR(muscled->GetPosition().x, place.x, 1e-4f) << "pinned while it throws";
    EXPECT_TRUE(StepUntil([&] { return Idle(muscled); }));
    EXPECT_TRUE(thrown->IsFlying() || thrown->state() == zot::CharacterState_THROWED_FAT::STATE::END);
}

// The fat enemy's runs drain its special charge below what any attack needs; its next blow then takes the
// attacking state's stand-in for an attack that cannot be paid, which must be one of its own rather than
// a missing group reported as an error.
TEST_F(HeavyEnemies, AFatEnemyOutOfChargeStillStrikesWithAStandInOfItsOwn) {
    Character* fat = EnemyOf("ENEMY_FAT", {3, 0, 0});
    ASSERT_NE(fat, nullptr);
    fat->stats->specialAttackCharge = -10.0f;
    StartAttack(fat, fat->attacks->GetByName("Punch"));
    EXPECT_EQ(CountLogged("has no attacks of group"), 0);
    CharacterAttack* used = fat->attacks->GetCurrentAttack();
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->group, CharacterAttack::GROUP::ATTACK1_FALLBACK);
}

}  // namespace
