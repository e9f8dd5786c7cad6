// The aimed throw's guide in a small world seen by a camera: the landing point comes from the camera's ray,
// the dotted path has as many dots as the distance asks (two at the least), a wall between the hand and
// the landing point turns the dots past it and the circle red, an enemy behind that wall is no block, and
// a computer-driven thrower's aim does not follow the stick.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterState.h"
#include "game/core/ZotCONSTS.h"
#include "game/ui/hud/aim/HUDThrowAim.h"
#include "support/ScriptedPad.h"

namespace {

using zot::HUDThrowAim;

class ThrowAim : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        eng::GameObject* cam = eng::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 2, -30});
        cam->AddComponent<eng::Camera>();
        Box("BackWall", {16, 2, 12}, {40, 8, 1});
    }
    eng::GameObject* Box(const char* name, const eng::Vec3& at, const eng::Vec3& size) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetLayer(zot::ZotCONSTS::Get().LAYER_GROUND);
        go->transform()->SetPosition(at);
        go->AddComponent<eng::BoxCollider>()->SetSize(size);
        return go;
    }
    HUDThrowAim* Guide(const eng::Vec3& aimAt) {
        eng::GameObject* go = eng::Instantiate(eng::Resources::Load<eng::Template>(HUDThrowAim::TEMPLATE));
        HUDThrowAim* g = go ? go->GetComponent<HUDThrowAim>() : nullptr;
        if (!g) return nullptr;
        g->SetCharacter(orvanel);
        g->SetStartPositionOnBegin(aimAt);
        Step(2);
        return g;
    }
    static int RedDots(HUDThrowAim* g) {
        int n = 0;
        for (const auto& s : g->dotsSprites)
            if (s && s->gameObject()->activeSelf() && s->color() == HUDThrowAim::BLOCKED_COLOR) ++n;
        return n;
    }
};

TEST_F(ThrowAim, TheLandingPointTheDotsAndAWallInTheWay) {
    HUDThrowAim* g = Guide({12, 2, 0});
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->dots.size(), std::size_t(HUDThrowAim::DOTS));
    EXPECT_NEAR(g->worldTarget.z, 11.5f, 0.05f) << "the camera's ray through the aim lands on the wall behind";
    EXPECT_NEAR(g->worldVector.Length(), 1.0f, 1e-4f);
    EXPECT_GT(g->activeDots(), 10) << "a long way: many dots";
    EXPECT_FALSE(g->blocked());
    EXPECT_EQ(RedDots(g), 0);
    EXPECT_EQ(g->circleSprite->color(), g->originalCircleColor);

    eng::GameObject* wall = Box("Wall", {8, 2, 5}, {1, 8, 20});
    Step(1);
    EXPECT_TRUE(g->blocked());
    EXPECT_EQ(g->circleSprite->color(), HUDThrowAim::BLOCKED_COLOR);
    EXPECT_TRUE(g->obstacleCross->gameObject()->activeSelf());
    const int red = RedDots(g);
    EXPECT_GT(red, 0);
    EXPECT_LT(red, g->activeDots()) << "only the dots past the wall";

    eng::Destroy(wall);
    Step(2);
    EXPECT_FALSE(g->blocked());

    g->SetStartPositionOnBegin(orvanel->GetPosition() + eng::Vec3{0.3f, 2, 0});
    g->enableRaycastFromCameraToGrounds = false;
    Step(1);
    EXPECT_EQ(g->activeDots(), 2) << "a landing point at the hand still shows two dots";
}

// A trigger volume on the ground layer in the camera's line (a sound or logic zone) is no ground to land on.
TEST_F(ThrowAim, TheLandingPointIsLookedForThroughATriggerVolume) {
    eng::GameObject* zone = Box("Zone", {10, 2, 5}, {40, 8, 2});
    zone->GetComponent<eng::BoxCollider>()->SetTrigger(true);
    HUDThrowAim* g = Guide({12, 2, 0});
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->worldTarget.z, 11.5f, 0.05f) << "on the wall behind the zone";
    EXPECT_FALSE(g->blocked());
}

TEST_F(ThrowAim, AnEnemyBehindTheWallIsNoBlock) {
    zot::Character* enemy = Thug({14, 0, 0});
    ASSERT_NE(enemy, nullptr);
    Box("Wall", {8, 2, 0}, {1, 8, 6});
    // A solid body for the camera's ray, hung under the enemy like his own hit box.
    eng::GameObject* body = eng::GameObject::Create("Body", enemy->transform());
    body->SetLayer(zot::ZotCONSTS::Get().LAYER_CHARACTER_EVIL);
    body->transform()->SetLocalPosition({0, 1, 0});
    body->AddComponent<eng::BoxCollider>()->SetSize({1, 2, 1});
    ASSERT_NE(HUDThrowAim::GetEnemyDrawerFromCollider(body->GetComponent<eng::Collider>()), nullptr);
    HUDThrowAim* g = Guide(enemy->GetPosition() + eng::Vec3{0, 1, 0});
    ASSERT_NE(g, nullptr);
    EXPECT_LT(g->worldTarget.x, 14.0f) << "the camera's ray stops on the enemy";
    EXPECT_FALSE(g->blocked());
    EXPECT_EQ(RedDots(g), 0);
}

TEST_F(ThrowAim, TheComputersThrowerDoesNotSteerWithTheStick) {
    ASSERT_FALSE(orvanel->commander->isHuman());
    HUDThrowAim* g = Guide({12, 2, 0});
    ASSERT_NE(g, nullptr);
    const eng::Vec3 before = g->aimTarget;
    for (int i = 0; i < 30; ++i) {
        if (zot::CharacterState* s = orvanel->currentState()) s->inputState().moveVector = {1, 0, 1};
        Step(1);
    }
    EXPECT_LT((g->aimTarget - before).Length(), 1e-3f);
}

TEST_F(ThrowAim, APersonSteersSidewaysTwiceAsFastAndOnlyAFullPushLetsGoOfTheEnemy) {
    orvanel->SetCommander<zot::CharacterCommander_PLAYER>();
    test::PlugPad(orvanel);
    Step(1);
    HUDThrowAim* g = Guide({4, 2, 0});  // well inside the camera's view
    ASSERT_NE(g, nullptr);
    g->enableRaycastFromCameraToGrounds = false;
    // The stick as the thrower's state reads it, for the guide's next steps.
    auto steer = [&](const eng::Vec3& stick, int steps) {
        for (int i = 0; i < steps; ++i) {
            orvanel->currentState()->inputState().moveVector = stick;
            g->Step();
        }
    };

    const eng::Vec3 before = g->aimTarget;
    steer({0.5f, 0, 0.5f}, 10);
    const eng::Vec3 moved = g->aimTarget - before;
    EXPECT_GT(moved.x, 0.0f);
    EXPECT_NEAR(moved.x, 2.0f * moved.z, 1e-3f) << "sideways twice as fast as in depth";

    zot::Character* enemy = Thug({6, 0, 1});
    ASSERT_NE(enemy, nullptr);
    g->KeepTargetEnemy(enemy);
    steer({0.5f, 0, 0}, 2);
    EXPECT_EQ(g->targetEnemy.Get(), enemy) << "a partial push keeps the enemy";
    test::ExpectVec3(g->aimTarget, enemy->GetPosition() + eng::Vec3{0, 3, 0}, 1e-3f);
    steer({1, 0, 0}, 1);
    EXPECT_EQ(g->targetEnemy.Get(), nullptr) << "a full push lets go of it";
    const eng::Vec3 freed = g->aimTarget;
    steer({-1, 0, 0}, 3);
    EXPECT_LT(g->aimTarget.x, freed.x) << "and the aim moves with the stick again";
}

}  // namespace
