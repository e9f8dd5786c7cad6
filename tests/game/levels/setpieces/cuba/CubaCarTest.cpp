// The street's cars: their endless diagonal passes with a fresh look each time, what they knock aside,
// the partner running beside the road when one comes near, and the banana the heavy hero is handed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "game/DelegateLevel.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/setpieces/cuba/LVL10_CUBA_CubaCar.h"
#include "game/levels/setpieces/cuba/LVL10_CUBA_QuabPickBanana.h"
#include "tests/game/RandomPin.h"

namespace {

using zot::AIScriptDelegate_LVL10_AvoidCars;
using zot::LVL10_CUBA_CubaCar;
using BS = zot::InputState::ButtonState;

// Builds a drivable car. The object is inactive while its parts are attached and wakes only once
// every field is set, so its start-up finds the roof, the flicker, the body sprite and both
// colours in place. Colour 0 is red and colour 1 blue.
LVL10_CUBA_CubaCar* Car(const eng::Vec3& at, float distance, float initialDelay) {
    eng::GameObject* go = eng::GameObject::Create("Car");
    go->SetActive(false);
    go->transform()->SetPosition(at);
    auto* car = go->AddComponent<LVL10_CUBA_CubaCar>();
    car->distance = distance;
    car->initialDelay = initialDelay;
    car->topBody = eng::GameObject::Create("Roof", go->transform());
    car->moveAnimation = eng::GameObject::Create("Flicker", go->transform());
    car->bodyToColor.emplace_back(eng::GameObject::Create("Body", go->transform())->AddComponent<eng::ToolkitSprite>());
    car->carColors = {eng::Color{1, 0, 0, 1}, eng::Color{0, 0, 1, 1}};
    go->SetActive(true);
    return car;
}

class CubaCars : public test::CharacterLevel {};

TEST_F(CubaCars, APassCrossesTheStreetDiagonallyAndTheNextStartsASecondAfterItIsHidden) {
    // The distance is covered on each axis, not along the diagonal: 10 takes the car from (2, 0,
    // 3) towards (12, 0, -7). The pass lasts about five seconds, so it moves some 2 units a second
    // in x and in -z.
    LVL10_CUBA_CubaCar* car = Car({2, 0, 3}, 10.0f, 1.0f);
    Step(1);
    EXPECT_FALSE(car->gameObject()->activeSelf()) << "hidden until its first pass";
    Step(60);
    ASSERT_TRUE(car->gameObject()->activeSelf());
    // Reading the state first and comparing it one frame later keeps the check independent of
    // which phase the flicker is in.
    const bool flicker = car->moveAnimation->activeSelf();
    Step(1);
    EXPECT_NE(car->moveAnimation->activeSelf(), flicker) << "the drive flickers every frame";
    // 150 frames are 2.5 s, half the pass: 5 of the 10 units on each axis, hence (7, 0, -2). The
    // tolerance covers the few frames by which launch and count may differ.
    Step(60 * 5 / 2);
    test::ExpectVec3(car->transform()->position(), {7, 0, -2}, 0.3f);
    Step(60 * 5 / 2);
    EXPECT_FALSE(car->gameObject()->activeSelf()) << "past the street: gone";
    // The pause is bracketed: still hidden after 50 frames, back after 70, so the restart falls
    // around frame 60.
    Step(50);
    EXPECT_FALSE(car->gameObject()->activeSelf());
    Step(20);
    ASSERT_TRUE(car->gameObject()->activeSelf()) << "a second later the next pass";
    // The new pass begins from the original place, not from where the last one ended. The wider
    // tolerance allows for the frames already driven.
    test::ExpectVec3(car->transform()->position(), {2, 0, 3}, 0.5f);
}

TEST_F(CubaCars, EachPassDrawsItsRoofAndItsColour) {
    // A delay of 100 s keeps the car from starting a pass by itself, so the explicit set-ups below
    // are the ones that use the pinned draws.
    LVL10_CUBA_CubaCar* car = Car({0, 0, 0}, 10.0f, 100.0f);
    Step(1);
    auto* body = car->bodyToColor[0].Get();
    struct Case {
        bool roof;  // the roof's draw came out above one half
        int colour;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}, Case{false, 1}}) {
        // The condition repeats the draws in the order CarSetUp makes them, roof first and colour
        // second; changing that order there means changing it here. Int leaves out its upper
        // bound, so the colour is 0 or 1.
        test::PinNextWhere([&](eng::Rng& r) { return (r.Unit() > 0.5f) == c.roof && r.Int(0, 2) == c.colour; });
        car->CarSetUp();
        EXPECT_EQ(car->topBody->activeSelf(), c.roof);
        EXPECT_EQ(body->color(), car->carColors[static_cast<std::size_t>(c.colour)]);
    }
}

TEST_F(CubaCars, ACarKnocksAsideWhomeverItMeetsButIgnorableCharacters) {
    // The car never drives here. Contact is made by calling the trigger directly, so where the
    // characters stand does not matter.
    LVL10_CUBA_CubaCar* car = Car({0, 0, 0}, 10.0f, 100.0f);
    zot::Character* hero = Hero({3, 0, 0});
    zot::Character* ghost = Hero({-3, 0, 4});
    Step(2);
    ghost->ToggleIgnorable(true);
    struct Case {
        zot::Character* who;
        bool hit;
    };
    for (const Case c : {Case{hero, true}, Case{ghost, false}}) {
        const float hp = c.who->stats->health;
        car->OnTriggerEnter(c.who->GetComponent<eng::Collider>());
        Step(1);
        // Checked both ways: the hero must lose health, and the ignorable one must not.
        EXPECT_EQ(c.who->stats->health < hp, c.hit) << c.who->gameObject()->name();
    }
}

class AvoidCars : public test::DelegateLevel {
protected:
    // A car that is switched off before it gets its component, so it stays exactly where it is
    // put. The delegate still counts it as a near car, as the test below relies on.
    static LVL10_CUBA_CubaCar* Parked(const eng::Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create("Car");
        go->transform()->SetPosition(at);
        go->SetActive(false);
        return go->AddComponent<LVL10_CUBA_CubaCar>();
    }
};

TEST_F(AvoidCars, ANearCarSendsThePartnerRunningToTheSafePointOnItsSideOfTheRoad) {
    // Car at the origin: A = (3, 0, 0), B = (6, 0, -3); the road's line runs through B along (1, 0, -1).
    EXPECT_EQ(AIScriptDelegate_LVL10_AvoidCars::SafePoint({0, 0, 0}, {8, 0, 0}), (eng::Vec3{15, 0, -4.2f}));
    // Here x + z is -1, below the line's 3, so this is the left side. The expected offset from B
    // equals 6 units along the road, (4.2426, 0, -4.2426), plus 9 to the left: 4.2426 - 9 =
    // -4.7574.
    const eng::Vec3 left = AIScriptDelegate_LVL10_AvoidCars::SafePoint({0, 0, 0}, {-1, 0, 0});
    test::ExpectVec3(left, {6 - 4.7574f, 0, -3 - 4.2426f}, 1e-3f);

    LVL10_CUBA_CubaCar* first = Parked({0, 0, 0});
    LVL10_CUBA_CubaCar* second = Parked({-2, 0, 2});
    auto* d = Make<AIScriptDelegate_LVL10_AvoidCars>();
    d->cars = {eng::Ref<LVL10_CUBA_CubaCar>(first), eng::Ref<LVL10_CUBA_CubaCar>(second)};
    Place(orvanel, {8, 0, 0});  // 5 from A, right of the line
    Step();
    zot::AIContext& ctx = Ctx(orvanel);
    EXPECT_TRUE(d->ProcessAI(ctx));
    EXPECT_EQ(d->_safePoint, (eng::Vec3{15, 0, -4.2f})) << "the first car of the list sets it";
    EXPECT_GT(d->_avoidTime, 1.1f);
    // From (8, 0, 0) the safe point lies 7 along x and 4.2 along -z, about 8.2 away, so the unit
    // direction has x near 0.86.
    EXPECT_GT(ctx.inputState.moveVector.x, 0.8f);
    EXPECT_EQ(ctx.inputState.run, BS::PRESSING) << "more than 4 away: running";

    // Close to the safe point the partner walks the last bit onto it.
    Place(orvanel, {14.5f, 0, -4.2f});
    Step();
    zot::AIContext& near = Ctx(orvanel);
    d->ProcessAI(near);
    // Half a unit short already counts as arrived for the input: no run, and a move vector of
    // exactly zero.
    EXPECT_EQ(near.inputState.run, BS::OFF);
    EXPECT_EQ(near.inputState.moveVector, (eng::Vec3{0, 0, 0}));

    // No car near and the avoidance over: back to following the partner.
    d->_avoidTime = 0.0f;
    // He stands 18 from A, too far for the car to renew the avoidance, and 20 to the left of quab,
    // so following shows as a positive x.
    Place(orvanel, {-15, 0, 0});
    Place(quab, {5, 0, 0});
    Step();
    zot::AIContext& follow = Ctx(orvanel);
    d->ProcessAI(follow);
    EXPECT_GT(follow.inputState.moveVector.x, 0.5f) << "towards the partner";
}

class QuabBanana : public test::DelegateLevel {};

TEST_F(QuabBanana, TheHeavyHeroTakesTheBananaInHisRightHandAndThrowsIt) {
    auto t = eng::Resources::Load<eng::Template>("Items/Banana");
    ASSERT_TRUE(t);
    // On the stand, out of his reach: it is handed to him.
    eng::GameObject* go = eng::Instantiate(t, quab->GetPosition() + eng::Vec3{6, 0, 3}, eng::Quat{});
    auto* banana = go->GetComponent<zot::PickableItem>();
    ASSERT_NE(banana, nullptr);
    Step(1);
    auto* hand = Make<zot::LVL10_CUBA_QuabPickBanana>();
    hand->banana = banana;
    hand->PickBanana();
    // Hand 0 is the right hand. The cast compares both sides as the interface pointer that the
    // hand stores.
    EXPECT_EQ(quab->interactions->GetItemInHand(0), static_cast<zot::IPickableItem*>(banana));
    hand->DropBanana();
    Step(1);
    EXPECT_TRUE(quab->interactions->AreAllHandsFree()) << "thrown";
}

}  // namespace
