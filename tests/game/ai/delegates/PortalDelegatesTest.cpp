// The door delegates: a door portal is walked to and opened with grab; the portal follower notes the door
// each hero takes (and opens portals to computer players), stays put while the other hero can be reached
// on foot, and otherwise follows him through his door.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/DelegateLevel.h"
#include "game/ai/delegates/PortalDelegates.h"
#include "game/items/base/IPortalDevice.h"
#include "game/levels/runtime/PlayerManager.h"

namespace {

using eng::Vec3;
using BS = zot::InputState::ButtonState;

class Portal : public zot::InteractiveItem, public zot::IPortalDevice {
public:
    int forced = 0;
    void SetForceCanInteractByCPUPlayers() override { ++forced; }
};

// Two floors with a gap between them: x -20..0 and 6..20.
class PortalDelegates : public test::DelegateLevel {
protected:
    void BuildFloor() override {
        Floor({-10, -0.25f, 0}, {20, 0.5f, 12});
        Floor({13, -0.25f, 0}, {14, 0.5f, 12});
    }
};

TEST_F(PortalDelegates, ADoorIsWalkedToAndOpenedWithGrab) {
    using S = zot::AIScriptDelegate_PortalDoor::STATE_DOOR;
    zot::InteractiveItem* door = Device({-6, 0, -5}, {{-6, 0, -4}});
    struct Case {
        const char* what;
        Vec3 at;
        S state;
        bool grab, walks;
    } cases[] = {
        {"walking to the door", {-12, 0, 0}, S::MOVETO_DOOR, false, true},
        {"at the door: grabs", {-6, 0, -4}, S::MOVETO_DOOR, true, false},
        {"past opening: nothing", {-12, 0, 0}, S::OPEN, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto* d = Make<zot::AIScriptDelegate_PortalDoor>();
        d->portalDoorItem = door;
        d->_state = k.state;
        Place(orvanel, k.at);
        zot::AIContext& ctx = Ctx(orvanel);
        EXPECT_TRUE(d->ProcessAI(ctx));
        EXPECT_EQ(ctx.inputState.grab == BS::DOWN, k.grab);
        EXPECT_EQ(ctx.inputState.moveVector.Length() > 0.5f, k.walks);
    }
}

TEST_F(PortalDelegates, ThePartnerFollowsTheOtherHeroThroughHisDoorOnlyWhenHeCannotBeReachedOnFoot) {
    Portal* left = Device<Portal>({-15, 0, -5}, {{-15, 0, -4}});
    Portal* right = Device<Portal>({-4, 0, -5}, {{-4, 0, -4}});
    auto* d = Make<zot::AIScriptDelegate_PortalItem>();
    d->doors = {left, right};
    Place(orvanel, {-10, 0, 0});
    Place(quab, {-8, 0, 0});

    zot::AIContext* ctx = &Ctx(orvanel);
    EXPECT_FALSE(d->ProcessAI(*ctx)) << "the other hero has used no door yet";

    // He goes through the right-hand door; every frame while he is in it, it opens to computer players.
    right->BeginCharacterInteraction(quab);
    Step(2);
    EXPECT_EQ(right->forced, 2);
    EXPECT_EQ(left->forced, 0);
    ctx = &Ctx(orvanel);
    EXPECT_TRUE(d->ProcessAI(*ctx)) << "on foot he can still be reached";
    EXPECT_EQ(ctx->inputState.moveVector.Length(), 0.0f);
    EXPECT_EQ(ctx->inputState.grab, BS::OFF);

    // He came out across the gap: the partner walks to that door and grabs there.
    right->EndCharacterInteraction();
    Place(quab, {12, 0, 0});
    ctx = &Ctx(orvanel);
    EXPECT_TRUE(d->ProcessAI(*ctx));
    EXPECT_GT(ctx->inputState.moveVector.x, 0.5f);
    Place(orvanel, {-4, 0, -4});
    ctx = &Ctx(orvanel);
    EXPECT_TRUE(d->ProcessAI(*ctx));
    EXPECT_EQ(ctx->inputState.grab, BS::DOWN);
    EXPECT_EQ(d->_targetDoor.Get(), right);
}

// Counts who comes into its trigger.
class EnterSpy : public eng::Component {
public:
    int enters = 0;
    void OnTriggerEnter(eng::Collider*) override { ++enters; }
};

// The delegate sits on a child of the area: the area's own collider is switched off and on, so that the
// hero standing in it comes in again; a destroyed delegate listens no more.
TEST_F(PortalDelegates, PlayersChangingReportWhoeverStandsInTheAreaAsEnteringAgain) {
    eng::BoxCollider* box = TriggerArea("Area", quab->GetPosition(), {3, 4, 3});
    eng::GameObject* area = box->gameObject();
    auto* spy = area->AddComponent<EnterSpy>();
    auto* d = eng::GameObject::Create("Delegate", area->transform())->AddComponent<zot::AIScriptDelegate_PortalItem>();
    Step(3);
    const int before = spy->enters;
    ASSERT_GT(before, 0);
    zot::PlayerManager::OnChange().Raise();
    Step(3);
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(spy->enters, 2 * before);
    eng::Destroy(d->gameObject());
    Step(1);
    zot::PlayerManager::OnChange().Raise();
    Step(3);
    EXPECT_EQ(spy->enters, 2 * before);
}

}  // namespace
