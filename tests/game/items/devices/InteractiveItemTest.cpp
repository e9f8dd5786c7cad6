// The interactive device base: what a new device allows, which of its points a user walks to and whether
// the user there faces the device, and the trigger area that makes a device near.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/CharacterInteractions.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/devices/InteractiveItem.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec3;
using zot::InteractiveItem;

class InteractiveDevice : public test::EngineFixture {
protected:
    InteractiveItem* Device() { return eng::GameObject::Create("Device")->AddComponent<InteractiveItem>(); }
    eng::Transform* Point(InteractiveItem* d, Vec3 at, bool active = true) {
        eng::GameObject* go = eng::GameObject::Create("Point", d->transform());
        go->transform()->SetPosition(at);
        go->SetActive(active);
        d->interactionPoints.emplace_back(go->transform());
        return go->transform();
    }
};

TEST_F(InteractiveDevice, ANewDeviceShowsGrabTakesEitherButtonAndWalksItsUserOffTheMesh) {
    InteractiveItem* d = Device();
    EXPECT_EQ(d->interactionType, InteractiveItem::InteractionType::GRAB);
    EXPECT_TRUE(d->canInteractByGrabButton);
    EXPECT_TRUE(d->canInteractByAttackButton);
    EXPECT_TRUE(d->disableNavMeshAgent);
}

TEST_F(InteractiveDevice, AUserFacesTheDeviceOnlyFromItsNearestActivePointLookingAtIt) {
    InteractiveItem* d = Device();
    InteractiveItem* bare = Device();  // no points: the user counts as standing at its own place
    bare->transform()->SetPosition({10, 0, 0});
    Point(d, {-2, 0, 0});
    Point(d, {2, 0, 0}, false);  // switched off: never chosen
    struct Case {
        const char* what;
        InteractiveItem* device;
        Vec3 at, looking;
        Vec3 point;
        bool faces;
    };
    const Case cases[] = {
        {"left of it, looking right", d, {-3, 0, 0}, {1, 0, 0}, {-2, 0, 0}, true},
        {"left of it, looking away", d, {-3, 0, 0}, {-1, 0, 0}, {-2, 0, 0}, false},
        {"right of it: the only point is still on the left", d, {3, 0, 0}, {-1, 0, 0}, {-2, 0, 0}, false},
        {"no points, in front and looking at it", bare, {8, 0, 0}, {1, 0, 0}, {8, 0, 0}, true},
        {"no points, behind it", bare, {12, 0, 0}, {1, 0, 0}, {12, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ExpectVec3(c.device->GetNearestInteractionPoint(c.at), c.point);
        EXPECT_EQ(c.device->IsInteractionDirectionMatching(c.at, c.looking), c.faces);
    }
}

TEST_F(InteractiveDevice, TheHintRowShowsTheButtonOfItsTypeWhileTheDeviceTakesTheCharacter) {
    using IT = InteractiveItem::InteractionType;
    const std::pair<IT, const char*> buttons[] = {{IT::GRAB, "Grab"},       {IT::ALL, "Grab"},
                                                  {IT::ATTACK0, "Attack0"}, {IT::ATTACKS, "Attack0"},
                                                  {IT::ATTACK1, "Attack1"}, {IT::NOTHING, ""}};
    InteractiveItem* d = Device();
    for (const auto& [type, button] : buttons) {
        d->interactionType = type;
        EXPECT_EQ(d->HintButton(), button) << int(type);
    }
    EXPECT_TRUE(d->ShowsHintTo(nullptr));
    d->BeginCharacterInteraction(nullptr);
    EXPECT_FALSE(d->ShowsHintTo(nullptr)) << "in use: nobody else is offered it";
    d->ForceEndInteraction();
    d->showHint = false;
    EXPECT_FALSE(d->ShowsHintTo(nullptr));
}

// Devices found by standing in their trigger, built in the test level.
class AreaDevices : public test::CharacterLevel {
protected:
    // An area device 4 wide at x, with a counter of the characters it was told came in.
    InteractiveItem* Area(float x, bool switchOn = true) {
        eng::GameObject* go = eng::GameObject::Create("Area");
        go->SetActive(false);
        go->transform()->SetPosition({x, 0, 0});
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->SetSize({4, 4, 4});
        box->SetCenter({0, 2, 0});
        box->SetTrigger(true);
        auto* d = go->AddComponent<InteractiveItem>();
        d->colliderMeaning = InteractiveItem::COLLIDER_MEANING::AREA;
        go->SetActive(switchOn);
        return d;
    }
    static InteractiveItem* Near(zot::Character* c) {
        InteractiveItem* item = nullptr;
        c->interactions->HaveISomeInteractiveItemAround(item);
        return item;
    }
};

TEST_F(AreaDevices, StandingInTheAreaMakesTheDeviceNearAndLeavingAnyAreaForgetsIt) {
    InteractiveItem* a = Area(0);
    InteractiveItem* b = Area(3);  // overlapping a from x 1 to 2
    zot::Character* hero = Hero({-10, 0, 0});
    Step(2);
    ASSERT_EQ(Near(hero), nullptr);
    hero->transform()->SetPosition({-1, 0, 0});
    Step(2);
    EXPECT_EQ(Near(hero), a);
    EXPECT_EQ(a->charactersInArea().size(), 1u);
    hero->transform()->SetPosition({1.5f, 0, 0});
    Step(2);
    EXPECT_EQ(Near(hero), b) << "the area entered last";
    hero->transform()->SetPosition({3.5f, 0, 0});
    Step(2);
    EXPECT_EQ(Near(hero), nullptr) << "leaving a forgets b too";
    EXPECT_TRUE(a->charactersInArea().empty());
    EXPECT_EQ(b->charactersInArea().size(), 1u);

    // In the area of a device in use nobody is near; a device switched off forgets those in its area.
    a->BeginCharacterInteraction(nullptr);
    hero->transform()->SetPosition({-1, 0, 0});
    Step(2);
    EXPECT_EQ(Near(hero), nullptr);
    hero->transform()->SetPosition({3, 0, 0});
    Step(2);
    ASSERT_EQ(Near(hero), b);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Near(hero), nullptr);
}

// A lever is found by the ray along the hero's facing; a trigger volume on the devices' layer between
// them (another device's area reaching out, a sound zone) does not hide it.
TEST_F(AreaDevices, ATriggerVolumeBeforeADeviceFoundByTheRayDoesNotHideIt) {
    const int layer = zot::ZotCONSTS::Get().LAYER_INTERACTIVEITEM;
    zot::Character* hero = Hero({0, 0, 0});
    eng::GameObject* go = eng::GameObject::Create("Lever");
    go->SetLayer(layer);
    go->transform()->SetPosition({1.5f, 0, 0});
    auto* solid = go->AddComponent<eng::BoxCollider>();
    solid->SetSize({0.4f, 4, 2});
    auto* lever = go->AddComponent<InteractiveItem>();
    eng::GameObject* point = eng::GameObject::Create("Point", go->transform());
    point->transform()->SetPosition({1.0f, 0, 0});
    lever->interactionPoints.emplace_back(point->transform());
    Step(2);
    hero->SetDirection({1, 0, 0});
    ASSERT_EQ(Near(hero), lever);
    eng::GameObject* zone = eng::GameObject::Create("Zone");
    zone->SetLayer(layer);
    zone->transform()->SetPosition({0.9f, 0, 0});
    auto* box = zone->AddComponent<eng::BoxCollider>();
    box->SetSize({0.2f, 4, 4});
    box->SetTrigger(true);
    Step(2);
    hero->SetDirection({1, 0, 0});
    EXPECT_EQ(Near(hero), lever);
}

TEST_F(AreaDevices, ADeviceSwitchedOnAroundAHeroStandingStillIsNearAtOnce) {
    // A ladder let down where the hero already stands: he is offered it without stepping out and in.
    zot::Character* hero = Hero({0, 0, 0});
    InteractiveItem* a = Area(0, false);
    Step(60);
    ASSERT_EQ(Near(hero), nullptr);
    a->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(Near(hero), a);
    EXPECT_EQ(a->charactersInArea().size(), 1u);
}

// Records what the base tells a device about its use.
class TracedDevice : public InteractiveItem {
public:
    void Begin() override {
        InteractiveItem::Begin();
        trace += "B";
    }
    void End() override { trace += "E"; }
    std::string trace;
};

TEST_F(AreaDevices, EndingAUseRunsEndThenOnEndPutsTheDeviceDownAndKeepsItsLastUser) {
    zot::Character* hero = Hero({-10, 0, 0});
    Step(2);
    auto* d = eng::GameObject::Create("Traced")->AddComponent<TracedDevice>();
    d->OnEnd.Add([d](InteractiveItem* sender) { d->trace += sender == d ? "O" : "?"; });

    d->ForceEndInteraction();
    EXPECT_EQ(d->trace, "EO") << "also on an idle device";
    hero->interactions->SetNearInteractiveItem(d);
    d->BeginCharacterInteraction(hero);
    EXPECT_TRUE(d->IsInteracting());
    d->EndCharacterInteraction();
    EXPECT_EQ(d->trace, "EOBEO");
    EXPECT_FALSE(d->IsInteracting());
    EXPECT_EQ(d->interactingCharacter(), hero);
    EXPECT_EQ(Near(hero), nullptr);
}

}  // namespace
