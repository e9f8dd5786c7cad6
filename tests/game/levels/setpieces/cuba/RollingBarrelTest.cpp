// The street's rolling barrels: the thrower's cycle (the slap, the roll along the path with its legs of
// six seconds over the leg's number, the pauses that hold it), what a barrel does to whoever it meets, the
// section's achievement, and the partner stepping away from the barrels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/DelegateLevel.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/platform/Achievements.h"
#include "game/devtools/PlayerView.h"
#include "game/enemies/base/CharacterDrawer_ENEMYBASE.h"
#include "game/levels/setpieces/cuba/LVL10_CUBA_RollingBarrel.h"
#include "tests/support/SpriteClips.h"

namespace {

using zot::LVL10_CUBA_BarrelsManager;
using zot::LVL10_CUBA_RollingBarrel;
using BS = zot::InputState::ButtonState;

struct Dented : eng::Component, zot::IDamageableItem {
    std::vector<eng::Vec3> pushes;
    void ApplyDamage(float damage, const eng::Vec3& push, zot::Character*) override { pushes.push_back(push * damage); }
};

// A thrower at the origin whose path runs along x with waypoint i at x 10 * i, so that a barrel's place
// tells its leg.
LVL10_CUBA_RollingBarrel* Thrower(int wayPoints, float startDelay, zot::CharacterDrawer_ENEMYBASE* drawer = nullptr) {
    eng::GameObject* go = eng::GameObject::Create("Thrower");
    go->SetActive(false);
    auto* t = go->AddComponent<LVL10_CUBA_RollingBarrel>();
    for (int i = 0; i < wayPoints; ++i) {
        eng::GameObject* w = eng::GameObject::Create("WayPoint", go->transform());
        w->transform()->SetPosition({10.0f * i, 0, 0});
        t->wayPoints.emplace_back(w->transform());
    }
    eng::GameObject* hidden = eng::GameObject::Create("Hidden", go->transform());
    hidden->transform()->SetPosition({-5, 0, 5});
    t->hiddenPoint = hidden->transform();
    zot::RollBarrels r;
    eng::GameObject* barrel = eng::GameObject::Create("Barrel", go->transform());
    r.barrel = barrel;
    r.barrelAnimator = test::AnimatorWithClips(barrel, {{"barrel_roll", 4, eng::ClipWrapMode::Loop}});
    r.barrelAnimator->playAutomatically = true;
    r.startDelay = startDelay;
    t->barrels.push_back(r);
    t->enemyDrawer = drawer;
    go->SetActive(true);
    return t;
}

class RollingBarrels : public test::CharacterLevel {
protected:
    static float X(const LVL10_CUBA_RollingBarrel* t) { return t->barrels[0].barrel->transform()->position().x; }
    static bool Shown(const LVL10_CUBA_RollingBarrel* t) { return t->barrels[0].barrel->activeSelf(); }
    static long Unlocks() {
        const auto& all = zot::Achievements::unlockRequests();
        return std::count(all.begin(), all.end(), "ACHIEVEMENT_14");
    }
};

TEST_F(RollingBarrels, ABarrelRollsItsPathInLegsOfSixSecondsOverTheLegAndStartsAgainUntilStopped) {
    LVL10_CUBA_RollingBarrel* t = Thrower(4, 0.0f);
    Step(1);
    EXPECT_FALSE(Shown(t)) << "hidden until its first cycle";
    EXPECT_EQ(t->barrels[0].startDelay, 0.1f) << "a zero delay is a tenth of a second";
    EXPECT_FALSE(t->barrels[0].barrelAnimator->playAutomatically);
    Step(12);  // the delay is over: launched at waypoint 0 towards waypoint 1 in 6 s
    ASSERT_TRUE(Shown(t));
    EXPECT_TRUE(t->barrels[0].IsBusy());
    EXPECT_TRUE(t->barrels[0].barrelAnimator->isPlaying());
    struct Leg {
        float seconds;
        float x;
    };
    // Halfway through each leg (6, 3, 2 s) the barrel is halfway between its waypoints: the roll is linear.
    float at = 0.0f;
    for (const Leg leg : {Leg{6, 5}, Leg{3, 15}, Leg{2, 25}}) {
        Step(static_cast<int>(leg.seconds * 30));
        EXPECT_NEAR(X(t), leg.x, 1.0f) << "leg ending after " << at + leg.seconds << " s";
        Step(static_cast<int>(leg.seconds * 30));
        at += leg.seconds;
    }
    Step(2);
    EXPECT_TRUE(Shown(t)) << "the next cycle starts at once";
    EXPECT_LT(X(t), 1.0f);
    t->Stop();
    Step(60 * 12);
    EXPECT_FALSE(Shown(t)) << "a stopped thrower lets the rolling barrel finish and starts no more";
    EXPECT_FALSE(t->barrels[0].IsBusy());
    EXPECT_FALSE(t->barrels[0].barrelAnimator->isPlaying());
}

// A rolling barrel shows in the player's view as what rolls at the heroes: along its leg, at the leg's
// length over its time, with its body's reach; a barrel waiting hidden does not show.
TEST_F(RollingBarrels, ARollingBarrelIsSeenAlongItsLegWithItsBody) {
    LVL10_CUBA_RollingBarrel* t = Thrower(4, 0.0f);
    auto* body = t->barrels[0].barrel->AddComponent<eng::SphereCollider>();
    body->SetRadius(1.1f);
    body->SetTrigger(true);
    Step(1);
    EXPECT_TRUE(zot::PlayerView::Read().hazards.empty()) << "hidden before its cycle";
    const auto seen = [] {
        const zot::PlayerView v = zot::PlayerView::Read();
        return v.hazards.size() == 1 ? v.hazards.front() : zot::PlayerView::Hazard{};
    };
    Step(12 + 180);  // halfway through the first leg: 10 units in 6 s
    EXPECT_EQ(seen().name, "Barrel");
    EXPECT_NEAR(seen().position.x, X(t), 1e-4f);
    EXPECT_NEAR(seen().way.x, 1.0f, 1e-4f);
    EXPECT_NEAR(seen().speed, 10.0f / 6.0f, 1e-3f);
    EXPECT_NEAR(seen().reach, 1.1f, 1e-3f);
    EXPECT_NEAR(seen().depth, 1.1f, 1e-3f);
    Step(180 + 90);  // halfway through the second: 10 units in 3 s
    EXPECT_NEAR(seen().speed, 10.0f / 3.0f, 1e-3f);
}

TEST_F(RollingBarrels, LegsPastTheSixthTakeNoTime) {
    std::vector<float> legs;
    for (std::size_t i = 1; i < 8; ++i) legs.push_back(LVL10_CUBA_RollingBarrel::LegTime(i));
    EXPECT_EQ(legs, (std::vector<float>{6, 3, 2, 1, 1, 1, 0}));
}

TEST_F(RollingBarrels, PausingTheGameHoldsTheStartDelayAndTheLegs) {
    LVL10_CUBA_RollingBarrel* t = Thrower(2, 1.0f);
    t->Stop();  // one cycle only: its end is then plain to see
    Step(30);
    level.game->Pause();
    Step(120);
    EXPECT_FALSE(Shown(t)) << "the start delay stands still";
    level.game->Resume();
    Step(90);
    ASSERT_TRUE(Shown(t));
    level.game->Pause();
    Step(60 * 8);
    EXPECT_TRUE(t->barrels[0].IsBusy()) << "the six-second leg stands still too";
    level.game->Resume();
    Step(60 * 4);
    EXPECT_TRUE(t->barrels[0].IsBusy());
    Step(60 * 2);
    EXPECT_FALSE(t->barrels[0].IsBusy()) << "and ends once its own time has gone by";
    EXPECT_FALSE(Shown(t));
}

// The thrower's slap: the barrel waits at the hidden point until the first "HIT", flies to the launch point,
// and rolls from the second "HIT" on.
TEST_F(RollingBarrels, TheThrowersSlapLaunchesTheBarrelOnItsHitFrames) {
    eng::GameObject* guy = eng::GameObject::Create("Guy");
    guy->SetActive(false);
    auto* drawer = guy->AddComponent<zot::CharacterDrawer_ENEMYBASE>();
    eng::GameObject* sprite = eng::GameObject::Create("Sprite", guy->transform());
    auto lib = std::make_shared<eng::AnimationLibrary>("slaps");
    for (const char* name : {"idle", "backSlap_R", "fist_R_F"}) {
        eng::SpriteClip clip;
        clip.name = name;
        clip.fps = 10.0f;
        clip.wrapMode = eng::ClipWrapMode::Once;
        clip.frames.resize(10);
        if (std::string(name) != "idle") {
            clip.frames[5].fires = true;
            clip.frames[5].eventText = "HIT";
        }
        lib->AddClip(std::move(clip));
    }
    sprite->AddComponent<eng::SpriteAnimator>()->SetLibrary(lib);
    zot::CharacterAnimation idle;
    idle.animation = zot::CharacterAnimation::IDLE;
    idle.clipName = "idle";
    drawer->animations = {idle};
    guy->SetActive(true);
    Step(1);
    LVL10_CUBA_RollingBarrel* t = Thrower(3, 0.1f, drawer);
    Step(8);
    EXPECT_FALSE(Shown(t)) << "still winding up";
    EXPECT_NEAR(t->barrels[0].barrel->transform()->position().z, 5.0f, 1e-3f) << "waiting out of sight";
    Step(30);
    EXPECT_TRUE(Shown(t)) << "the first hit knocks it out";
    EXPECT_FALSE(t->barrels[0].IsBusy()) << "the second hit has not come yet";
    Step(30);
    EXPECT_TRUE(t->barrels[0].IsBusy()) << "the fist sends it rolling";
    EXPECT_GT(X(t), 0.0f);
}

TEST_F(RollingBarrels, ABarrelStrikesWhomeverItMeetsAndAPersonsTouchCostsTheAchievement) {
    eng::GameObject* m = eng::GameObject::Create("Barrels");
    auto* manager = m->AddComponent<LVL10_CUBA_BarrelsManager>();
    LVL10_CUBA_RollingBarrel* t = Thrower(2, 5.0f);
    t->damage = 2.0f;
    zot::Character* partner = Hero({-3, 0, 0});
    zot::Character* thug = Thug({-3, 0, 4});
    zot::Character* person = Hero({3, 0, 8});
    Step(2);
    partner->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
    Step(1);
    EXPECT_EQ(LVL10_CUBA_BarrelsManager::instance(), manager);
    struct Case {
        zot::Character* who;
        bool achievementAfter;
    };
    for (const Case c : {Case{partner, true}, Case{thug, true}, Case{person, false}}) {
        const float hp = c.who->stats->health;
        t->OnTriggerEnter(c.who->GetComponent<eng::Collider>());
        Step(1);
        EXPECT_LT(c.who->stats->health, hp) << c.who->gameObject()->name();
        EXPECT_EQ(manager->_achievement, c.achievementAfter) << c.who->gameObject()->name();
    }
    // Props: a damageable one is pushed away from the barrel's side, anything else is left alone.
    eng::GameObject* prop = eng::GameObject::Create("Prop");
    prop->transform()->SetPosition({-2, 0, 0});
    auto* dented = prop->AddComponent<Dented>();
    t->OnTriggerEnter(prop->AddComponent<eng::SphereCollider>());
    eng::GameObject* wall = eng::GameObject::Create("Wall");
    t->OnTriggerEnter(wall->AddComponent<eng::SphereCollider>());
    ASSERT_EQ(dented->pushes.size(), 1u);
    EXPECT_EQ(dented->pushes[0].x, -2.0f);
}

TEST_F(RollingBarrels, TheAchievementIsGivenAtTheSectionsEndOnlyWhenNoPersonWasTouched) {
    for (const bool touched : {true, false}) {
        const long before = Unlocks();
        auto* manager = eng::GameObject::Create("Barrels")->AddComponent<LVL10_CUBA_BarrelsManager>();
        if (touched) manager->HitDelivered();
        manager->EndBarrelsSection();
        EXPECT_EQ(Unlocks() - before, touched ? 0 : 1);
        eng::Destroy(manager->gameObject());
        Step(1);
    }
    EXPECT_EQ(LVL10_CUBA_BarrelsManager::instance(), nullptr) << "no manager: a touch records nothing";
}

class AvoidBarrels : public test::DelegateLevel {};

TEST_F(AvoidBarrels, ThePartnerStepsAwayFromANearBarrelAndBlocksWhenItIsClose) {
    LVL10_CUBA_RollingBarrel* t = Thrower(2, 60.0f);
    Step(1);
    auto* d = Make<zot::AIScriptDelegate_LVL10_AvoidBarrels>();
    d->barrelsContainers.emplace_back(t);
    eng::GameObject* barrel = t->barrels[0].barrel.Get();
    struct Case {
        float distance;  // the barrel to the hero's right
        bool shown;
        bool away;
        bool block;
    };
    for (const Case c : {Case{3, true, true, false}, Case{1.5f, true, true, true}, Case{6, true, false, false},
                         Case{1.5f, false, false, false}}) {
        Place(orvanel, {0, 0, 0});
        barrel->SetActive(c.shown);
        barrel->transform()->SetPosition({c.distance, 1.0f, 0});
        Step();
        zot::AIContext& ctx = Ctx(orvanel);
        EXPECT_TRUE(d->ProcessAI(ctx));
        EXPECT_EQ(ctx.inputState.moveVector.x < -0.99f, c.away) << c.distance << " shown " << c.shown;
        EXPECT_EQ(ctx.inputState.block == BS::DOWN, c.block) << c.distance << " shown " << c.shown;
    }
}

}  // namespace
