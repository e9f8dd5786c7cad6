// Physical set dressing: the rigid body adder and objects that fall and burst on reaching the ground.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/GameLevel.h"
#include "game/props/FallingObject.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/fx/animation/ShakableShaker.h"
#include "game/core/ZotCONSTS.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec3;
using namespace zot;

class Fragments : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        ASSERT_TRUE(level.Load());
    }
    eng::GameObject* Box(const char* name, Vec3 center, Vec3 size, int layer) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(center);
        go->SetLayer(layer);
        go->AddComponent<eng::BoxCollider>()->SetSize(size);
        return go;
    }
    test::GameLevel level;
};

TEST_F(Fragments, AddRigidBodyFreezesTiltOnlyWhenAsked) {
    for (bool freeze : {false, true}) {
        SCOPED_TRACE(freeze);
        eng::World::BeginActivationBatch();
        eng::GameObject* go = eng::GameObject::Create("prop");
        go->AddComponent<AddRigidBody>()->freeze3Drotation = freeze;
        eng::World::EndActivationBatch();
        Step(1);
        eng::RigidBody* body = go->GetComponent<eng::RigidBody>();
        ASSERT_NE(body, nullptr);
        const std::uint32_t tilt = eng::FreezeRotationX | eng::FreezeRotationY;
        EXPECT_EQ(body->constraints() & tilt, freeze ? tilt : 0u);
        EXPECT_EQ(body->constraints() & eng::FreezeRotationZ, 0u) << "spin about z stays free";
    }
}

TEST_F(Fragments, FallingObjectPassesWallsAndBurstsOnTheGround) {
    const ZotCONSTS::Tables& k = ZotCONSTS::Get();
    Box("ground", {0, -0.5f, 0}, {20, 1, 20}, k.LAYER_GROUND);
    Box("wall", {0, 3, 0}, {20, 0.2f, 20}, k.LAYER_DEFAULT);  // a ledge on the way down, not ground

    eng::World::BeginActivationBatch();
    eng::GameObject* crate = eng::GameObject::Create("crate");
    crate->transform()->SetPosition({0, 4, 0});
    eng::GameObject* bits = eng::GameObject::Create("bits", crate->transform());
    bits->SetActive(false);
    auto* fall = crate->AddComponent<FallingObject>();
    fall->ToActivateOnCollision = {bits};
    eng::World::EndActivationBatch();
    ASSERT_NE(fall->rigidBody(), nullptr);
    EXPECT_NE(crate->GetComponent<eng::SphereCollider>(), nullptr) << "a collider is added when missing";
    EXPECT_FLOAT_EQ(fall->rigidBody()->mass(), 0.1f);

    eng::Ref<eng::GameObject> c(crate), b(bits);
    Step(60, 0.02f);
    ASSERT_NE(c.Get(), nullptr) << "the ledge is not the ground: it stops the crate but does not burst it";
    EXPECT_FALSE(bits->activeSelf());

    // Moved past the ledge, it lands and releases its pieces under the level manager for 4 s.
    crate->transform()->SetPosition({0, 1.5f, 0});
    for (int i = 0; i < 150 && c.Get(); ++i) Step(1, 0.02f);
    EXPECT_EQ(c.Get(), nullptr);
    ASSERT_NE(b.Get(), nullptr);
    EXPECT_TRUE(bits->activeSelf());
    EXPECT_EQ(bits->transform()->parent(), LevelManager::instance()->transform());
    Step(210, 0.02f);
    EXPECT_EQ(b.Get(), nullptr);
}

TEST_F(Fragments, ShakableTogglerSwitchesOnlyOnTheFirstShake) {
    eng::GameObject* on = eng::GameObject::Create("on");
    eng::GameObject* off = eng::GameObject::Create("off");
    on->SetActive(false);
    auto* t = eng::GameObject::Create("toggler")->AddComponent<ShakableToggler>();
    t->objectsToToggle = {{on, true}, {off, false}, {nullptr, true}};
    IShakableItem* item = t;
    item->Shake({1, 0, 0}, false);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    on->SetActive(false);
    item->Shake({-1, 0, 0}, true);
    EXPECT_FALSE(on->activeSelf()) << "later shakes do nothing";
}

TEST_F(Fragments, ShakableShakerMovesAndSettlesBackEvenWhenShakenAgainMidShake) {
    eng::GameObject* go = eng::GameObject::Create("lamp");
    go->transform()->SetPosition({2, 1, 0});
    auto* s = go->AddComponent<ShakableShaker>();
    s->Shake({}, false);
    Step(5, 0.02f);
    const Vec3 mid = go->transform()->position();
    EXPECT_GT(std::abs(mid.x - 2.0f) + std::abs(mid.z), 0.0f) << "it moves";
    EXPECT_FLOAT_EQ(mid.y, 1.0f) << "no vertical strength";
    s->Shake({}, false);  // a second hit mid-shake takes over from the rest position
    Step(30, 0.02f);
    EXPECT_FALSE(s->tween().IsActive());
    const Vec3 end = go->transform()->position();
    EXPECT_NEAR(end.x, 2.0f, 1e-4f);
    EXPECT_NEAR(end.y, 1.0f, 1e-4f);
    EXPECT_NEAR(end.z, 0.0f, 1e-4f);
}

}  // namespace
