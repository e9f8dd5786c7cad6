// The bus of children: a child's random look, the group's moods and their timed follow-ups, and the enemy
// made inert for a cutscene.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/levels/setpieces/village/LVL01BusChildren.h"
#include "game/levels/setpieces/village/LVL01Child.h"
#include "game/levels/setpieces/village/LVL01DisableEnemyBaseForCS.h"
#include "tests/game/HeroesLevel.h"
#include "tests/game/RandomPin.h"
#include "tests/support/EngineFixture.h"

namespace {

using zot::LVL01BusChildren;
using zot::LVL01Child;

// Children are built switched off, so a test can set gender, colours and direction before
// activation brings them to life. A bus then holds a list of them and moves them all between
// sitting inside, leaning out and cheering. Moods show at once as active or inactive figures,
// while their follow-ups need stepped time, which the tests count in frames at sixty to the
// second. The last fixture uses a full hero instead, because the cutscene guard works on a
// character's commander, state machine and nav agent.
class Bus : public test::EngineFixture {
protected:
    // A child with both figures, the three pose shirts and an animator that knows every clip.
    LVL01Child* MakeChild(bool cutscene = false) {
        eng::GameObject* root = eng::GameObject::Create("Kid");
        // Inactive until the test is ready: the look is settled when the child wakes, so every
        // field has to be filled in before that.
        root->SetActive(false);
        auto* kid = root->AddComponent<LVL01Child>();
        kid->IsCutscene = cutscene;
        kid->inside = eng::GameObject::Create("Inside", root->transform());
        kid->outside = eng::GameObject::Create("Outside", root->transform());
        kid->maleObjs = eng::GameObject::Create("Boy", root->transform());
        kid->femaleObjs = eng::GameObject::Create("Girl", root->transform());
        kid->shirt = Sprite("Shirt", kid->inside->transform());
        kid->shorts = Sprite("Shorts", kid->inside->transform());
        kid->inShirtLookOut = Sprite("LookOut", kid->outside->transform());
        kid->inShirtExult1 = Sprite("Exult1", kid->outside->transform());
        kid->inShirtExult2 = Sprite("Exult2", kid->outside->transform());
        eng::GameObject* body = eng::GameObject::Create("Body", kid->outside->transform());
        body->AddComponent<eng::ToolkitSprite>();
        auto* anim = body->AddComponent<eng::SpriteAnimator>();
        auto lib = std::make_shared<eng::AnimationLibrary>("kids");
        // The clips need names and some frames but no pictures, as the tests only ask which clip
        // is current.
        for (const char* name : {"kid_busSitting", "kid_lookOut", "kid_exult1", "kid_exult2", "kid_idle", "cs_wave"}) {
            eng::SpriteClip clip;
            clip.name = name;
            clip.fps = 12.0f;
            clip.frames.resize(4);
            lib->AddClip(clip);
        }
        anim->SetLibrary(lib);
        // Kept in order of creation, so animators[0] belongs to the first child made in a test and
        // animators[1] to the second.
        animators.push_back(anim);
        return kid;
    }
    eng::SpriteRendererBase* Sprite(const char* name, eng::Transform* parent) {
        return eng::GameObject::Create(name, parent)->AddComponent<eng::ToolkitSprite>();
    }
    // Both figures are checked, so a child showing both at once, or neither, counts as neither Out
    // nor In.
    static bool Out(LVL01Child* k) { return k->outside->activeSelf() && !k->inside->activeSelf(); }
    static bool In(LVL01Child* k) { return !k->outside->activeSelf() && k->inside->activeSelf(); }
    // The two cheer shirts are compared with != so that exactly one must show: both on or both off
    // is no cheer. The looking-out shirt has to be hidden as well, which tells a cheer from plain
    // leaning out.
    static bool Cheering(LVL01Child* k) {
        return Out(k) && !k->inShirtLookOut->gameObject()->activeSelf() &&
               (k->inShirtExult1->gameObject()->activeSelf() != k->inShirtExult2->gameObject()->activeSelf());
    }
    std::vector<eng::SpriteAnimator*> animators;
};

TEST_F(Bus, ALookIsDrawnOnceAndEmptyColourListsLeaveSpritesAlone) {
    LVL01Child* girl = MakeChild();
    girl->gender = LVL01Child::GENDER::Female;
    // With a single colour in the list the random pick can have only one result, so the blue of
    // 0.6 can be expected on the shirts inside and outside alike.
    girl->shirtColors = {eng::Color{0.2f, 0.4f, 0.6f, 1.0f}};
    girl->startDirection = -1.0f;
    girl->shorts->SetColor(eng::Color{0.9f, 0.1f, 0.1f, 1.0f});
    girl->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(girl->maleObjs->activeSelf());
    EXPECT_TRUE(girl->femaleObjs->activeSelf());
    for (eng::SpriteRendererBase* s : {girl->shirt.Get(), girl->inShirtLookOut.Get(), girl->inShirtExult2.Get()})
        EXPECT_FLOAT_EQ(s->color().b, 0.6f);
    EXPECT_FLOAT_EQ(girl->shorts->color().r, 0.9f);  // no short colours: left as drawn
    EXPECT_FLOAT_EQ(girl->inShirtExult1->transform()->localScale().x, -1.0f);

    LVL01Child* boy = MakeChild();
    boy->RandomGender = true;
    // Pinned right before the boy wakes, after the girl has made her own draws, so that the pinned
    // value goes to his gender. A draw above 0.5 makes a boy.
    test::PinNextWhere([](eng::Rng& r) { return r.Float(0.0f, 1.0f) > 0.5f; });
    boy->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(boy->gender, LVL01Child::GENDER::Male);
    EXPECT_FALSE(boy->femaleObjs->activeSelf());
}

TEST_F(Bus, MoodsSwitchEveryChildIncludingCutsceneDrivenOnes) {
    LVL01Child* a = MakeChild();
    LVL01Child* cs = MakeChild(true);
    auto* bus = eng::GameObject::Create("Bus")->AddComponent<LVL01BusChildren>();
    bus->children = {a, cs};
    // Set before the first step, so the bus applies this mood when it starts, without a call to
    // AllOut.
    bus->status = LVL01BusChildren::STATUS::ALLOUT;
    a->gameObject()->SetActive(true);
    cs->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(Out(a));
    EXPECT_TRUE(Out(cs));
    EXPECT_EQ(animators[0]->currentClip()->name, "kid_lookOut");
    bus->AllIn();
    // No step lies between the call and this check: the mood has to reach both children within
    // AllIn itself.
    EXPECT_TRUE(In(a) && In(cs));
    EXPECT_EQ(animators[1]->currentClip()->name, "kid_busSitting");
    cs->PlayAnimation("cs_wave");
    cs->PlayAnimation("");  // an empty clip name changes nothing
    EXPECT_EQ(animators[1]->currentClip()->name, "cs_wave");
}

// The end of a cheer is a timed follow-up that a later mood does not cancel. Exult starts at frame
// 0, AllIn comes at frame 30, and at frame 65, just past one second, the follow-up still puts the
// child outside and sets the status to ALLOUT.
TEST_F(Bus, AnExultEndsLeaningOutEvenAfterALaterMood) {
    LVL01Child* a = MakeChild();
    a->gameObject()->SetActive(true);
    auto* bus = eng::GameObject::Create("Bus")->AddComponent<LVL01BusChildren>();
    bus->children = {a};
    Step();
    EXPECT_TRUE(In(a));
    bus->Exult();
    EXPECT_TRUE(Cheering(a));
    Step(30);
    bus->AllIn();
    EXPECT_TRUE(In(a));
    Step(35);  // the cheer's second is over
    EXPECT_TRUE(Out(a));
    EXPECT_TRUE(a->inShirtLookOut->gameObject()->activeSelf());
    EXPECT_EQ(bus->status, LVL01BusChildren::STATUS::ALLOUT);
}

// Unlike the end of a single cheer, the repeats of ExultLoop and Waiting look at the current mood
// before they act. The test leaves each of them for another mood and steps past the time at which
// the repeat would have come.
TEST_F(Bus, ALaterMoodCancelsTheRepeatOfWaitingAndOfTheCheerLoop) {
    LVL01Child* a = MakeChild();
    a->gameObject()->SetActive(true);
    auto* bus = eng::GameObject::Create("Bus")->AddComponent<LVL01BusChildren>();
    bus->children = {a};
    Step();
    bus->ExultLoop();
    Step(60 * 5);  // a few cheers come and go
    EXPECT_TRUE(Cheering(a));
    bus->Waiting();
    // Five seconds is long enough for a leftover cheer to show, yet shorter than the ten seconds
    // after which waiting draws again.
    Step(60 * 5);
    EXPECT_EQ(bus->status, LVL01BusChildren::STATUS::WAITING);
    EXPECT_FALSE(Cheering(a));  // no stray cheer from the loop
    // The waiting mood draws again after ten seconds: pin that draw to "inside".
    bus->AllOut();
    test::PinNextDraw(0.0f, 1.0f, 0.4f);
    bus->Waiting();
    EXPECT_TRUE(In(a));
    bus->AllOut();
    // Eleven seconds carries the test past the ten-second repeat of the Waiting call just above.
    Step(60 * 11);
    EXPECT_TRUE(Out(a));  // the pending repeat saw another mood and did nothing
}

}  // namespace

namespace {

// Uses the heroes' level because the guard needs a built character that has its parts, not a bare
// object.
class InertForCutscene : public test::HeroesLevel {};

TEST_F(InertForCutscene, EveryEnableSwitchesTheCharacterPartsOff) {
    Build();
    eng::GameObject* host = eng::GameObject::Create("CSGuard");
    // The guard acts when it is enabled, so its host stays off until the character is assigned.
    host->SetActive(false);
    auto* guard = host->AddComponent<zot::LVL01DisableEnemyBaseForCS>();
    guard->character = orvanel;
    host->SetActive(true);
    ASSERT_TRUE(orvanel->commander && orvanel->stateMachine);
    EXPECT_FALSE(orvanel->commander->enabled());
    EXPECT_FALSE(orvanel->stateMachine->enabled());
    // A nav agent is optional here, while the commander and state machine are required by the
    // assertion above.
    if (eng::NavAgent* agent = orvanel->navMeshAgent()) {
        EXPECT_FALSE(agent->enabled());
    }
    orvanel->stateMachine->SetEnabled(true);  // the cutscene hands it back, then uses it again
    // Off and on again stands for a second cutscene. The state machine was enabled by hand in
    // between, so finding it off shows that the work is done at each enable and not just the
    // first.
    host->SetActive(false);
    host->SetActive(true);
    EXPECT_FALSE(orvanel->stateMachine->enabled());
    guard->character = nullptr;  // a guard without a character does nothing
    host->SetActive(false);
    host->SetActive(true);
}

}  // namespace
