// Portals: a door portal's passage (the freeze, the walk in and out, the way back a bidirectional portal
// builds for itself), the door portal that lets several characters through at once and keeps its doors
// open while anybody is still in them, and the pipe only the agile hero fits into.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/IInput.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/items/ItemsLevel.h"
#include "game/items/devices/AnimatedDoor.h"
#include "game/items/devices/portals/PortalItem.h"
#include "game/items/devices/portals/PortalPipeItem.h"

namespace {

using zot::AnimatedDoor;
using zot::PortalDoorItem;
using zot::PortalItem;

// Sends heroes through portals frame by frame and checks where they come out, who may enter
// meanwhile and what is left behind. The helpers place destinations, portals and doors; a test
// then starts a passage by calling BeginCharacterInteraction directly, without any button press,
// and steps the level until the hero is free. Devices get a Step between being built and being
// used. Doors made by the helper write to one shared log, so the order of openings and closings
// across two doors can be compared as a single string.
class Portals : public test::ItemsLevel {
protected:
    void SetUp() override {
        test::ItemsLevel::SetUp();
        BuildFloor();
        Build();
    }
    eng::Transform* Mark(const char* name, const eng::Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    PortalItem* Portal(const eng::Vec3& at, eng::Transform* to, eng::Transform* toOrvanel, bool bidirectional) {
        eng::GameObject* go = eng::GameObject::Create("Portal");
        // The object stays inactive until both targets and the direction flag are set, so the
        // portal does not go live half configured.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        go->AddComponent<eng::BoxCollider>()->SetSize({1, 2, 1});
        auto* p = go->AddComponent<PortalItem>();
        p->targetQuab = to;
        p->targetOrvanel = toOrvanel;
        p->Bidirectional = bidirectional;
        go->SetActive(true);
        return p;
    }
    AnimatedDoor* Door(const char* name, const eng::Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<eng::BoxCollider>()->SetSize({1, 2, 1});
        auto* d = go->AddComponent<AnimatedDoor>();
        // The handlers keep the name pointer, not a copy of its text, so a caller must pass a
        // string that outlives the door, such as the literals used here. One opening and closing
        // of "In" adds "In+In-".
        d->OnOpen.Add([this, name] { log += std::string(name) + "+"; });
        d->OnClose.Add([this, name] { log += std::string(name) + "-"; });
        return d;
    }
    // Runs until neither hero is in a passage any more (input back on), at most `frames`.
    int UntilThrough(zot::Character* c, int frames = 600) {
        // A hero whose passage has not taken hold could still look free and end the loop at once.
        // The result includes these three frames, and it equals `frames` when the character passed
        // in, the one watched here, is still not free at the limit.
        Step(3);  // the passage takes hold
        int n = 3;
        for (; n < frames && !Free(c); ++n) Step();
        return n;
    }
    static bool Free(zot::Character* c) {
        // A character without a commander or an input counts as not free. Active input is not
        // enough either: he must also be back in idle, so a wait does not end while he is still
        // finishing a move.
        zot::IInput* in = c->commander ? c->commander->input() : nullptr;
        return in && in->active() && dynamic_cast<zot::CharacterState_IDLE*>(c->currentState());
    }
    std::string log;
};

TEST_F(Portals, APassageCarriesTheCharacterToItsDestinationAndGivesItBack) {
    eng::Transform* to = Mark("To", {20, 0, 3});
    PortalItem* p = Portal({0, 0, 0}, to, nullptr, false);
    Step();
    p->BeginCharacterInteraction(quab);
    Step(3);
    EXPECT_FALSE(quab->commander->input()->active()) << "frozen for the passage";
    EXPECT_TRUE(p->IsInteracting());
    EXPECT_FALSE(p->CanInteract(orvanel)) << "one at a time";
    // The passage is still running and nothing has been stepped since the refusal above, so the
    // new answer comes from this call.
    p->SetForceCanInteractByCPUPlayers();
    EXPECT_TRUE(p->CanInteract(orvanel)) << "the partner may follow while the hero is inside";
    // At 60 steps a second two walks take about 120 frames. The bound of 100 leaves some slack,
    // yet still catches a hero who is simply put down at the destination.
    EXPECT_GT(UntilThrough(quab), 100) << "two walks of a second and the door's waits";
    EXPECT_NEAR(quab->GetPosition().x, 20.0f, 0.05f);
    // The destination lies at z 3, so 3 - 0.5 = 2.5.
    EXPECT_NEAR(quab->GetPosition().z, 2.5f, 0.05f) << "half a unit in front of the destination";
    EXPECT_FALSE(p->IsInteracting());
}

TEST_F(Portals, APortalSwitchedOffMidPassageStillGivesTheCharacterBack) {
    eng::Transform* to = Mark("To", {20, 0, 3});
    PortalItem* p = Portal({0, 0, 0}, to, nullptr, false);
    Step();
    p->BeginCharacterInteraction(quab);
    Step(45);  // frozen, the door open, walking in
    // Makes sure the switch-off below falls inside the passage; with the hero already free, the
    // test would pass without covering anything.
    ASSERT_FALSE(quab->commander->input()->active());
    p->gameObject()->SetActive(false);
    // UntilThrough returns 600 when it runs out of frames, so a smaller number is the proof that
    // he was freed. The position then shows that he was still taken to the destination, not
    // dropped where the portal went off.
    EXPECT_LT(UntilThrough(quab), 600) << "given back";
    EXPECT_NEAR(quab->GetPosition().x, 20.0f, 0.05f);
}

TEST_F(Portals, OnlyAThrowIsPutBackToStandingBeforeAPassage) {
    struct Case {
        const char* what;
        bool throwing;
    };
    for (const Case& c : {Case{"in a throw", true}, Case{"walking", false}}) {
        SCOPED_TRACE(c.what);
        if (c.throwing) quab->stateMachine->ChangeState<zot::CharacterState_THROW>();
        else quab->stateMachine->ChangeState<zot::CharacterState_WALK>();
        PortalItem::FallbackCharacterStateToIdle(quab);
        // Being idle must match the row's flag: the throw ends in idle, the walk does not. The
        // second row catches a fallback that resets whatever state it finds.
        EXPECT_EQ(dynamic_cast<zot::CharacterState_IDLE*>(quab->currentState()) != nullptr, c.throwing);
    }
}

TEST_F(Portals, ABidirectionalPortalBuildsItsWayBackAndTheCopiesKeepTheAgileHerosDestination) {
    eng::Transform* to = Mark("To", {20, 0, 0});
    eng::Transform* toOrvanel = Mark("ToOrvanel", {30, 0, 0});
    PortalItem* p = Portal({0, 0, 0}, to, toOrvanel, true);
    Step();
    int exits = 0;
    PortalItem* back = nullptr;
    for (PortalItem* q : eng::World::FindAll<PortalItem>())
        if (q->gameObject()->name() == std::string("Portal") + PortalItem::EXIT_SUFFIX) {
            ++exits;
            // Both copies carry the same name, so position tells them apart: this picks the one
            // standing at the first destination, x 20.
            if (q->transform()->position().x > 19.0f && q->transform()->position().x < 21.0f) back = q;
        }
    EXPECT_EQ(exits, 2);
    ASSERT_NE(back, nullptr);
    // A copy with this flag set would ask for ways back of its own.
    EXPECT_FALSE(back->Bidirectional);
    EXPECT_EQ(back->targetOrvanel.Get(), toOrvanel);

    quab->transform()->SetPosition({20, 0, 0});
    back->BeginCharacterInteraction(quab);
    UntilThrough(quab);
    EXPECT_NEAR(quab->GetPosition().x, 0.0f, 0.05f);
    EXPECT_NEAR(quab->GetPosition().z, -0.5f, 0.05f) << "back at the first portal";
    orvanel->transform()->SetPosition({20, 0, 0});
    // Both heroes use the same copy at x 20, yet quab went to x 0 and orvanel goes to x 30,
    // because targetOrvanel was carried over to the copy.
    back->BeginCharacterInteraction(orvanel);
    UntilThrough(orvanel);
    EXPECT_NEAR(orvanel->GetPosition().x, 30.0f, 0.05f) << "the copy sends the agile hero on to his own place";
    (void)p;
}

TEST_F(Portals, TwoHeroesThroughOneSharedExitKeepBothDoorsOpenUntilTheLastIsThrough) {
    AnimatedDoor* in = Door("In", {0, 0, 0});
    AnimatedDoor* out = Door("Out", {20, 0, 0});
    eng::GameObject* go = eng::GameObject::Create("PortalDoor");
    auto* p = go->AddComponent<PortalDoorItem>();
    p->enterDoor = in;
    // A link with no character serves both heroes here; the next test names one hero in the link
    // instead.
    p->exitDoors.push_back({nullptr, out});
    Step();
    EXPECT_EQ(in->transform()->parent(), go->transform());

    p->BeginCharacterInteraction(quab);
    // Checked with no step after the begin: the entrance is locked as an exit from the start, so
    // nobody is sent out through the door this hero is going in by.
    EXPECT_TRUE(in->LockedExit());
    Step(18);  // 0.3 s apart
    EXPECT_TRUE(p->CanInteract(orvanel)) << "several may pass at once";
    p->BeginCharacterInteraction(orvanel);
    for (int i = 0; i < 600 && !(Free(quab) && Free(orvanel)); ++i) {
        Step();
        // A count of one means somebody still needs the entrance, so it is looked at in every
        // frame and not just at the end.
        if (p->_enterUsers == 1 && !in->IsOpen()) ADD_FAILURE() << "the entrance closed on the second hero";
    }
    // A door that shut between the two heroes would leave an extra "In-In+" or "Out-Out+" in the
    // log.
    EXPECT_EQ(log, "In+Out+In-Out-") << "each door opens once, and closes once the last user is through it";
    EXPECT_EQ(p->_enterUsers, 0);
    EXPECT_EQ(p->_exitUsers, 0);
    EXPECT_FALSE(in->LockedExit());
    EXPECT_NEAR(quab->GetPosition().x, 20.0f, 0.5f);
    EXPECT_NEAR(orvanel->GetPosition().x, 20.0f, 0.5f);
}

TEST_F(Portals, ADoorPortalOffersNothingWithoutALinkOrThroughALockedExit) {
    AnimatedDoor* in = Door("In", {0, 0, 0});
    AnimatedDoor* own = Door("Own", {20, 0, 0});
    auto* p = eng::GameObject::Create("PortalDoor")->AddComponent<PortalDoorItem>();
    p->enterDoor = in;
    p->exitDoors.push_back({eng::Ref<zot::Character>(quab), own});
    Step();
    // With true, GetDoor answers with the exit linked to that character, or null when the links
    // hold none for him.
    EXPECT_EQ(p->GetDoor(quab, true), own);
    EXPECT_EQ(p->GetDoor(orvanel, true), nullptr);
    EXPECT_FALSE(p->CanInteract(orvanel)) << "no link for him";
    own->SetLockedExit(true);
    EXPECT_FALSE(p->CanInteract(quab)) << "another passage comes in through that door";
    // Begun although CanInteract has just refused, so the begin has to check the exit itself. It
    // must also leave no lock behind on the entrance, or that door would stay barred for later
    // passages.
    p->BeginCharacterInteraction(quab);
    EXPECT_FALSE(p->IsInteracting()) << "a begin through a locked exit ends at once";
    EXPECT_FALSE(in->LockedExit());
}

TEST_F(Portals, OnlyTheAgileHeroFitsThePipeAndTheYellowPipeBulgesPartAfterPart) {
    eng::GameObject* go = eng::GameObject::Create("Pipe");
    auto* pipe = go->AddComponent<zot::PortalPipeItem_YellowPipe>();
    pipe->enterPoint = Mark("PipeIn", {1, 0, 0});
    pipe->exitPoint = Mark("PipeOut", {-4, 0, 0});  // in the fixture camera's view, which the hero is held in
    eng::Transform* parts[4];
    for (int i = 0; i < 4; ++i) {
        // The parts stand at x 1, 3, 5 and 7, so the first one is shaking when its x is off 1.
        parts[i] = Mark("Part", {1.0f + 2.0f * static_cast<float>(i), 3, 0});
        pipe->pipeParts.emplace_back(parts[i]->gameObject());
    }
    Step();
    EXPECT_FALSE(pipe->CanInteract(quab));
    EXPECT_TRUE(pipe->CanInteract(orvanel));
    pipe->BeginCharacterInteraction(orvanel);
    EXPECT_FLOAT_EQ(pipe->_duration, 0.3f);
    Step(48);  // 0.8 s: the bulge starts
    Step(3);
    EXPECT_EQ(pipe->_counter, 0);
    EXPECT_NE(parts[0]->position().x, 1.0f) << "the first part shakes";
    // 18 frames are 0.3 s, the _duration checked above, which is one part's turn.
    Step(18);
    EXPECT_EQ(pipe->_counter, 1) << "then the next";
    // The turns start near frames 48, 66, 84 and 102, and the last is over near 120. This step
    // reaches frame 129, where a counter that ran on would have passed 3, the index of the last of
    // four parts.
    Step(60);
    EXPECT_EQ(pipe->_counter, 3) << "and the last, where it stops";
    // The exit point is at x -4, and five units on is x 1. The frame limit keeps a stuck hero from
    // hanging the test.
    for (int i = 0; i < 600 && orvanel->GetPosition().x < 0.5f; ++i) Step();
    EXPECT_NEAR(orvanel->GetPosition().x, 1.0f, 0.05f) << "out of the pipe and five units on";
    EXPECT_TRUE(orvanel->drawer->gameObject()->activeSelf());
    EXPECT_NE(dynamic_cast<zot::CharacterState_IDLE*>(orvanel->currentState()), nullptr);
}

}  // namespace
