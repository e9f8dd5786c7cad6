// The stealth detectors: a cone's rays, how long each is drawn and what it reports (characters, props
// only while they move, walls of other layers seen through), and the visibility sensor's tint.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/items/devices/sensors/Movable.h"
#include "game/items/devices/sensors/SensorCone.h"
#include "tests/game/characters/CharacterFixture.h"

namespace {

using zot::SensorCone;

// Each test builds its cone and targets by hand and reads the results only after a Step. The cone
// sits at the origin and Block places things on the z axis, so a block's z is also its distance
// along the ray, and the nearest block is the one with the smallest z.
class Sensors : public test::CharacterLevel {
protected:
    // A cone of one ray at the origin looking along +z.
    SensorCone* Cone() {
        eng::GameObject* go = eng::GameObject::Create("Cone");
        auto* cone = go->AddComponent<SensorCone>();
        // The list is set directly and holds one ray, so RayScale can read index 0 without a
        // check.
        cone->segments = {eng::GameObject::Create("Ray", go->transform())};
        return cone;
    }
    eng::GameObject* Block(const char* name, float z, int layer) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition({0, 0, z});
        // The plate is 0.02 thick, so its near face lies 0.01 before z. At z 10 the ray is met at
        // 9.99, well within the 0.01 tolerance on the scale.
        go->AddComponent<eng::BoxCollider>()->SetSize({2, 2, 0.02f});
        return go;
    }
    static eng::Vec3 RayScale(SensorCone* c) { return c->segments[0]->transform()->localScale(); }
};

TEST_F(Sensors, ARayIsDrawnAsFarAsItReachesAndReportsTheCharacterItMeets) {
    struct Case {
        float z;
        float drawn;  // the ray's y and z scale
    };
    // A scale of 1 stands for 20 units: a hit at 10 gives 10 / 20 = 0.5 and one at 20 gives 1. At
    // 25 the hero is still reported but the scale stays at 1, so the ray detects farther than it
    // is drawn.
    for (const Case c : {Case{10, 0.5f}, Case{20, 1.0f}, Case{25, 1.0f}}) {
        SensorCone* cone = Cone();
        eng::GameObject* hero = Block("Hero", c.z, eng::Layers::CharacterGood);
        Step(1);
        EXPECT_TRUE(cone->targetFound) << c.z;
        EXPECT_EQ(cone->target.Get(), hero);
        EXPECT_NEAR(RayScale(cone).y, c.drawn, 0.01f) << c.z;
        EXPECT_NEAR(RayScale(cone).z, c.drawn, 0.01f);
        // Both must go before the next case: a hero left at 10 would stop the next ray short of
        // the one at 20.
        eng::Destroy(cone->gameObject());
        eng::Destroy(hero);
        Step(1);
    }
    SensorCone* cone = Cone();
    Step(1);
    EXPECT_FALSE(cone->targetFound) << "nothing in reach";
    test::ExpectVec3(RayScale(cone), {1, 1, 1});
}

TEST_F(Sensors, WallsOfOtherLayersAreSeenThrough) {
    SensorCone* cone = Cone();
    // The wall at 5 is nearer than the enemy at 12, so the enemy is reported only if the ray
    // passes the Ground layer.
    Block("Wall", 5, eng::Layers::Ground);
    eng::GameObject* enemy = Block("Enemy", 12, eng::Layers::CharacterEvil);
    Step(1);
    EXPECT_TRUE(cone->targetFound);
    EXPECT_EQ(cone->target.Get(), enemy);
}

TEST_F(Sensors, APropHidesWhatIsBehindItUnlessItMoves) {
    SensorCone* cone = Cone();
    eng::GameObject* crate = Block("Crate", 6, eng::Layers::SpecialCollider);
    auto* m = crate->AddComponent<zot::Movable>();
    m->movingThreshold = 0.05f;
    Block("Hero", 12, eng::Layers::CharacterGood);
    Step(2);
    // The test never sets this tag; it comes with the Movable component.
    EXPECT_EQ(crate->tag(), "Movable");
    EXPECT_FALSE(cone->targetFound) << "a still prop hides the hero";
    // A shift of 0.2 within one step is above the threshold of 0.05. In the following step the
    // crate does not move, so it falls below the threshold and stops being a target.
    crate->transform()->SetPosition({0, 0, 6.2f});
    Step(1);
    EXPECT_TRUE(cone->targetFound) << "a moving one is seen";
    EXPECT_EQ(cone->target.Get(), crate);
    Step(1);
    EXPECT_FALSE(cone->targetFound) << "still again";
    // A hidden prop no longer shortens the ray. The crate at 6.2 would have given a scale of 0.31
    // and the hero at 12 one of 0.6, yet it is drawn at full length.
    m->hidden = true;
    Step(1);
    test::ExpectVec3(RayScale(cone), {1, 1, 1});
}

TEST_F(Sensors, AVisibilitySensorTintsItsCharacterAndWhitensHimWhenSwitchedOff) {
    // At x 5 he stands beside the ray, which runs along x 0.
    zot::Character* hero = Spawn("Characters/HERO_QUAB", {5, 0, 12});
    ASSERT_NE(hero, nullptr);
    Step(2);
    eng::ToolkitSprite* sprite = hero->drawer->GetMainSprite();
    ASSERT_NE(sprite, nullptr);
    eng::GameObject* go = eng::GameObject::Create("Sensor");
    auto* v = go->AddComponent<zot::VisibilitySensor>();
    v->type = zot::VisibilitySensor::SENSOR_TYPE::SENSOR_CONE;
    v->character = hero;
    Step(30);
    EXPECT_FLOAT_EQ(sprite->color().r, 1.0f) << "no cones: the colour stays";

    SensorCone* cone = Cone();
    v->sensors = {cone};
    Step(90);
    EXPECT_LT(sprite->color().r, 0.55f) << "unseen: half grey";
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
    hero->transform()->SetPosition({0, 0, 12});  // in the ray
    Step(90);
    EXPECT_GT(sprite->color().r, 0.95f) << "seen: full colour again";
    hero->transform()->SetPosition({5, 0, 12});
    Step(30);
    // The tint moves gradually, so this makes sure he is visibly grey again; otherwise the white
    // checked below would prove nothing.
    ASSERT_LT(sprite->color().r, 0.9f);
    // No Step follows, so switching off has to restore the colour within the call itself.
    v->SetEnabled(false);
    EXPECT_FLOAT_EQ(sprite->color().r, 1.0f) << "switched off: white at once";
}

}  // namespace
