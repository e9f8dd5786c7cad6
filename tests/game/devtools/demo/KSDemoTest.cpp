// The showcase demo: the throwing toy's path, preview and aim, the following camera's zoom steps and limits,
// the dressing keys and the flight script, and the demo itself played from its menu through a cutscene
// that throws to the brawl, where the keyboard throws again.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/devtools/demo/KSBullet.h"
#include "game/devtools/demo/KSCamera.h"
#include "game/devtools/demo/KSChangeScene.h"
#include "game/devtools/demo/KSGame.h"
#include "game/devtools/demo/KSMenu.h"
#include "game/devtools/demo/KSScripts.h"
#include "support/EngineFixture.h"
#include "support/HeldKey.h"

namespace {

using zot::KSBullet;

class KSDemo : public test::EngineFixture {
protected:
    KSBullet* Bullet(float v, float alpha, float beta, eng::Vec3 at) {
        eng::GameObject* go = eng::GameObject::Create("KSBullet");
        go->transform()->SetPosition(at);
        auto* b = go->AddComponent<KSBullet>();
        b->startVelocity = v;
        b->alpha = alpha;
        b->beta = beta;
        return b;
    }
    static int Shown(const KSBullet& b) {
        int n = 0;
        for (const auto& p : b.points) n += p != nullptr && p->activeSelf() ? 1 : 0;
        return n;
    }
    static int LastShown(const KSBullet& b) {
        int last = -1;
        for (std::size_t i = 0; i < b.points.size(); ++i)
            if (b.points[i] != nullptr && b.points[i]->activeSelf()) last = static_cast<int>(i);
        return last;
    }
};

TEST_F(KSDemo, TheBallisticPathAndItsLandingPoint) {
    KSBullet* b = Bullet(10.0f, 45.0f, 30.0f, eng::Vec3(1, 2, 3));
    Step(1);  // Start: the launch point is the projectile's position
    const eng::Vec3 p = b->ApplyProjectileMotion(0.5f);
    const float c = std::cos(KSBullet::ConvertToRadians(45.0f)), s30 = 0.5f;
    test::ExpectVec3(p, eng::Vec3(1 + 0.5f * 10 * c, 2 + 0.5f * 10 * c - 4.905f * 0.25f, 3 + 0.5f * 10 * s30));
    EXPECT_FLOAT_EQ(b->x, p.x);
    // The landing time is where the height comes back to 0.
    const eng::Vec3 g = b->GetGroundTarget();
    EXPECT_NEAR(g.y, 0.0f, 1e-6f);
    const float T = (g.x - 1.0f) / (10 * c);
    EXPECT_NEAR(b->ApplyProjectileMotion(T).y, 0.0f, 1e-3f);
    // Straight up from the ground: it comes down where it left, moved only by the sideways term.
    KSBullet* up = Bullet(10.0f, 90.0f, 20.0f, eng::Vec3(4, 0, -2));
    Step(1);
    const eng::Vec3 landing = up->GetGroundTarget();
    const float flight = 2.0f * 10.0f / 9.81f;
    EXPECT_NEAR(landing.x, 4.0f, 1e-4f);
    EXPECT_NEAR(landing.z, -2.0f + 10.0f * std::sin(KSBullet::ConvertToRadians(20.0f)) * flight, 1e-3f);
}

TEST_F(KSDemo, FasterThrowsPreviewMoreDots) {
    // The preview hides dots past v - 5 and those that sat low in the last preview, so the second drawing
    // is the one that shows (the dots start at the origin).
    struct Case {
        float v;
        int lastShown;
    };
    for (const Case c : {Case{13.0f, 8}, Case{5.0f, 0}}) {
        KSBullet* b = Bullet(c.v, 60.0f, 0.0f, eng::Vec3(0, 3, 0));
        Step(1);
        b->UpdateTrajectory();
        EXPECT_EQ(static_cast<int>(b->points.size()), 20);
        EXPECT_EQ(LastShown(*b), c.lastShown) << "v " << c.v;
        EXPECT_EQ(Shown(*b), c.lastShown + 1) << "v " << c.v;
    }
}

TEST_F(KSDemo, AimingStopsAtItsLimitsAndOnlyAnIdleProjectileIsLaunched) {
    KSBullet* b = Bullet(5.0f, 45.0f, 0.0f, eng::Vec3(0, 1, 0));
    Step(1);
    test::HoldKey(true, SDL_SCANCODE_UP);
    test::HoldKey(true, SDL_SCANCODE_LEFT);
    Step(600);  // ten seconds
    test::HoldKey(false, SDL_SCANCODE_UP);
    test::HoldKey(false, SDL_SCANCODE_LEFT);
    EXPECT_FLOAT_EQ(b->alpha, 90.0f);
    EXPECT_FLOAT_EQ(b->beta, 50.0f);
    // Space charges while held and throws on release; a second release in flight throws nothing more.
    test::HoldKey(true, SDL_SCANCODE_SPACE);
    Step(60);
    test::HoldKey(false, SDL_SCANCODE_SPACE);
    Step(1);
    EXPECT_NEAR(b->startVelocity, 5.0f + 3.0f, 0.1f);
    EXPECT_EQ(b->state, KSBullet::BULLET_STATE::MOVING);
    test::HoldKey(true, SDL_SCANCODE_SPACE);
    Step(1);
    test::HoldKey(false, SDL_SCANCODE_SPACE);
    Step(1);
    EXPECT_EQ(CountLogged("LANCIO!!!!!"), 1);
    EXPECT_EQ(Shown(*b), 0);  // the preview goes with the throw
}

TEST_F(KSDemo, ABounceKeepsOrCutsTheSpeedAndRestartsFromWhereItIs) {
    for (const float bounciness : {1.0f, 0.5f}) {
        KSBullet* b = Bullet(12.0f, 45.0f, 0.0f, eng::Vec3(0, 1, 0));
        Step(1);
        b->t = 0.7f;
        b->transform()->SetPosition(eng::Vec3(3, 0, 1));
        b->Bounce(bounciness);
        b->Bounce(bounciness);
        EXPECT_FLOAT_EQ(b->startVelocity, 12.0f * bounciness * bounciness);
        EXPECT_FLOAT_EQ(b->t, 0.0f);
        test::ExpectVec3(b->ApplyProjectileMotion(0.0f), eng::Vec3(3, 0, 1));
    }
}

TEST_F(KSDemo, TheCameraZoomsInStepsWithAMarginAndOnlyNonZeroLimitsHold) {
    eng::GameObject* rig = eng::GameObject::Create("Rig");
    auto* cam = rig->AddComponent<zot::KSCamerafollow>();
    // From the far step, a distance between dmid - margin and dmax - margin goes to the middle, not near.
    struct Case {
        int from;
        float d;
        int to;
        float size;
    };
    for (const Case c :
         {Case{2, 14.0f, 1, 14.0f}, Case{2, 12.0f, 0, 9.0f}, Case{2, 19.0f, 2, 18.0f}, Case{1, 21.0f, 2, 18.0f},
          Case{1, 9.0f, 1, 14.0f}, Case{1, 7.0f, 0, 9.0f}, Case{0, 16.0f, 1, 14.0f}, Case{0, 15.0f, 0, 9.0f}}) {
        cam->stateOrtho = c.from;
        EXPECT_FLOAT_EQ(cam->NextOrthoSize(c.d), c.size) << c.from << " at " << c.d;
        EXPECT_EQ(cam->stateOrtho, c.to) << c.from << " at " << c.d;
    }
    eng::GameObject* q = eng::GameObject::Create("Q");
    eng::GameObject* o = eng::GameObject::Create("O");
    q->transform()->SetPosition(eng::Vec3(-500, 0, 0));
    o->transform()->SetPosition(eng::Vec3(-500, 0, 0));
    cam->quab = q->transform();
    cam->orvanel = o->transform();
    cam->delay = 60.0f;  // all the way in one frame
    cam->LimitRight = 10.0f;
    Step(2);
    EXPECT_NEAR(rig->transform()->position().x, -500.0f, 1e-3f);  // no left limit at 0
    q->transform()->SetPosition(eng::Vec3(500, 0, 0));
    o->transform()->SetPosition(eng::Vec3(500, 0, 0));
    Step(2);
    EXPECT_FLOAT_EQ(rig->transform()->position().x, 10.0f);
}

TEST_F(KSDemo, ColourKeysStepThroughTheirListsAndWrap) {
    eng::GameObject* hero = eng::GameObject::Create("Hero");
    auto* r = hero->AddComponent<eng::MeshRenderer>();
    auto* dressing = eng::GameObject::Create("Dressing")->AddComponent<zot::KSChangeScene>();
    dressing->QuabRenderer = r;
    dressing->shirtsQuab = {eng::Color(1, 0, 0, 1), eng::Color(0, 1, 0, 1)};
    const auto press = [&] {
        test::HoldKey(true, SDL_SCANCODE_1);
        Step(1);
        test::HoldKey(false, SDL_SCANCODE_1);
        Step(1);
    };
    for (const int expected : {0, 1, 0}) {
        press();
        EXPECT_EQ(dressing->_colorShirtQuab, expected);
    }
    ASSERT_NE(r->material(), nullptr);
    EXPECT_EQ(r->material()->GetColor("_ShirtColor"), eng::Color(1, 0, 0, 1));
}

TEST_F(KSDemo, TheFlightReachesItsEndInItsTimeAndStaysThere) {
    eng::GameObject* a = eng::GameObject::Create("A");
    eng::GameObject* e = eng::GameObject::Create("E");
    e->transform()->SetPosition(eng::Vec3(6, 2, 0));
    eng::GameObject* flyer = eng::GameObject::Create("Flyer");
    flyer->SetActive(false);
    auto* palla = flyer->AddComponent<zot::KSUomoPalla>();
    palla->start = a->transform();
    palla->end = e->transform();
    palla->time = 0.5f;
    flyer->SetActive(true);
    Step(15);  // a quarter of a second: half way, at the top of the sideways arc
    EXPECT_NEAR(flyer->transform()->position().x, 3.0f + 3.0f, 0.15f);
    Step(16);
    test::ExpectVec3(flyer->transform()->position(), eng::Vec3(6, 2, 0), 1e-3f);
    Step(30);
    test::ExpectVec3(flyer->transform()->position(), eng::Vec3(6, 2, 0), 1e-3f);
}

// The demo from its menu: the throwing cutscene hands the charged projectile to the ground, the ground
// arms the game again, J restarts the cutscene and Escape gives the screen back to the menu; the menu's
// brawl button loads "KS_scene2", where the keyboard aims, charges and throws.
TEST_F(KSDemo, TheDemoPlaysFromItsMenuThroughAThrowToTheBrawl) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("KS_scene1"));
    Step(2);
    auto* menu = eng::World::FindFirst<zot::KSUI>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Kscenes.size(), 3u);
    for (const auto& k : menu->Kscenes) EXPECT_FALSE(k->gameObject()->activeSelf());

    menu->Play(1);
    zot::KSStartTimeline* throwing = menu->Kscenes[1].Get();
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    ASSERT_TRUE(throwing->gameObject()->activeSelf());
    Step(60);
    ASSERT_NE(throwing->director, nullptr);
    EXPECT_TRUE(throwing->director->isPlaying());
    // The game charges the projectile in the hero's hand until the cutscene switches it off and it flies.
    KSBullet* first = eng::World::FindFirst<KSBullet>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->state, KSBullet::BULLET_STATE::IDLE);
    eng::Ref<KSBullet> thrown(first);
    Step(120);
    EXPECT_EQ(CountLogged("LANCIO!!!!!"), 1);
    // It comes down: gone, an explosion where it landed, and a new projectile armed.
    for (int i = 0; i < 300 && thrown != nullptr; ++i) Step(1);
    ASSERT_EQ(thrown, nullptr);
    Step(1);
    EXPECT_NE(eng::World::FindByName("RadialExplosion(Clone)"), nullptr);
    KSBullet* again = eng::World::FindFirst<KSBullet>(true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->state, KSBullet::BULLET_STATE::IDLE);

    test::HoldKey(true, SDL_SCANCODE_J);
    Step(1);
    test::HoldKey(false, SDL_SCANCODE_J);
    Step(1);
    EXPECT_LT(throwing->director->time(), 0.1);
    test::HoldKey(true, SDL_SCANCODE_ESCAPE);
    Step(1);
    test::HoldKey(false, SDL_SCANCODE_ESCAPE);
    Step(1);
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_FALSE(throwing->gameObject()->activeSelf());

    // Leaving the cutscene switches its game off, and that throws what it held, as a cutscene's end does.
    const int thrownBefore = CountLogged("LANCIO!!!!!");
    menu->LoadBrawl();
    Step(3);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "KS_scene2");
    KSBullet* toy = eng::World::FindFirst<KSBullet>();
    ASSERT_NE(toy, nullptr);
    eng::Ref<KSBullet> toyRef(toy);
    test::HoldKey(true, SDL_SCANCODE_SPACE);
    Step(60);
    test::HoldKey(false, SDL_SCANCODE_SPACE);
    Step(300);
    EXPECT_EQ(CountLogged("LANCIO!!!!!"), thrownBefore + 1);
    EXPECT_EQ(toyRef, nullptr);
    KSBullet* rearmed = eng::World::FindFirst<KSBullet>(true);
    ASSERT_NE(rearmed, nullptr);
    EXPECT_EQ(rearmed->state, KSBullet::BULLET_STATE::IDLE);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
