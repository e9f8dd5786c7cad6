// Components that let one level scene serve every platform and player setup: platform toggles, the
// group shown while a hero is computer-driven, the hero-switch area, the AI plug, aspect-ratio scaling,
// and the inspector-bound event types.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneLoader.h"
#include "game/CameraTestRig.h"
#include "game/HeroesLevel.h"
#include "game/characters/input/Input_CPU.h"
#include "game/core/SceneEventTypes.h"
#include "game/levels/runtime/AICharacterGroupToggle.h"
#include "game/levels/runtime/AIFCPlugger.h"
#include "game/levels/runtime/CharacterSwitcherArea.h"
#include "game/props/GroundFWDModifier.h"
#include "game/props/NavMeshObstacleScaler.h"
#include "game/props/PlatformToggle.h"
#include "game/props/scroll/ScaleByRatio.h"
#include "support/EngineFixture.h"

namespace {

using eng::RuntimePlatform;
using zot::PlatformToggle;
using zot::Player;
using zot::PlayerManager;

// Builds props with components that adapt a scene, sets the condition they react to, such as the
// platform, screen size, player roster or a trigger volume, and checks what ends up switched on.
// Toggles works on the engine alone, while HeroToggles adds a level with both heroes and reads the
// results from its manager, lm. Platform and screen size must be set before the objects wake, and
// an activation batch delays waking until the fields are filled in. What happens at start needs a
// Step before it can be checked.
class Toggles : public test::EngineFixture {};

TEST_F(Toggles, PlatformToggleAppliesTheRunningPlatformsFlagOnce) {
    // Makes the components behave as on Android whatever machine runs the test.
    PlatformToggle::SetPlatformOverride(RuntimePlatform::ANDROID);
    struct Case {
        const char* name;
        PlatformToggle::MODE mode;
        PlatformToggle::CALL_ON callOn;
        bool android;
        // Whether the object still exists after a frame and, if it does, whether it is active
        // itself.
        bool alive, active;
    } cases[] = {
        {"destroy", PlatformToggle::MODE::DESTROY, PlatformToggle::CALL_ON::AWAKE, false, false, false},
        {"keep", PlatformToggle::MODE::DESTROY, PlatformToggle::CALL_ON::AWAKE, true, true, true},
        {"disable", PlatformToggle::MODE::DISABLE, PlatformToggle::CALL_ON::AWAKE, false, true, false},
        {"disable at start", PlatformToggle::MODE::DISABLE, PlatformToggle::CALL_ON::START, false, true, false},
        {"enable", PlatformToggle::MODE::DISABLE, PlatformToggle::CALL_ON::START, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the batch an AWAKE toggle would act inside AddComponent, before its mode and
        // flags are set.
        eng::World::BeginActivationBatch();
        eng::GameObject* go = eng::GameObject::Create(c.name);
        auto* t = go->AddComponent<PlatformToggle>();
        t->mode = c.mode;
        t->callOn = c.callOn;
        t->ANDROID = c.android;
        // The other flags get the opposite value, so a toggle that read the wrong one would give
        // the opposite result.
        t->PC = t->LINUX = !c.android;  // other platforms' flags never count
        eng::World::EndActivationBatch();
        // AWAKE acts inside creation, START only once the frame starts it.
        if (c.callOn == PlatformToggle::CALL_ON::START) {
            EXPECT_TRUE(go->activeSelf());
        }
        // A handle and not the raw pointer, because in the destroy case the object no longer
        // exists when the results are read.
        eng::Ref<eng::GameObject> ref(go);
        Step(1);
        EXPECT_EQ(ref != nullptr, c.alive);
        if (ref) {
            EXPECT_EQ(ref->activeSelf(), c.active);
        }
    }
}

TEST_F(Toggles, ComponentToggleAndDesktopToggleFollowThePlatform) {
    // Builds a renderer with a component toggle and, apart from it, an object whose desktop toggle
    // asks to be off. Both wake together when the batch ends, under the platform override in force
    // at that moment, so the override has to be set before each call.
    auto make = [&](bool pc, bool android, bool withComponent) {
        eng::World::BeginActivationBatch();
        eng::GameObject* go = eng::GameObject::Create("Prop");
        auto* r = go->AddComponent<eng::MeshRenderer>();
        auto* t = go->AddComponent<zot::PlatformComponentToggle>();
        // Left unset, the toggle has no target, and the renderer beside it must not be picked up
        // in its place.
        if (withComponent) t->component = r;
        t->PC = pc;
        t->ANDROID = android;
        auto* s = eng::GameObject::Create("Standalone")->AddComponent<zot::PlatformToggle_STANDALONE>();
        s->toggle = false;
        eng::World::EndActivationBatch();
        return std::pair{r, s->gameObject()};
    };
    // Linux has no flag of its own on a component toggle: the desktop flag counts.
    PlatformToggle::SetPlatformOverride(RuntimePlatform::LINUX);
    // With PC off and ANDROID on, a disabled renderer on Linux can only come from the PC flag; the
    // same flags on Android then leave it enabled.
    auto [r1, s1] = make(false, true, true);
    EXPECT_FALSE(r1->enabled());
    EXPECT_FALSE(s1->activeSelf());  // desktop: active exactly when `toggle`
    PlatformToggle::SetPlatformOverride(RuntimePlatform::ANDROID);
    auto [r2, s2] = make(false, true, true);
    EXPECT_TRUE(r2->enabled());
    EXPECT_TRUE(s2->activeSelf());  // no effect off the desktop
    // Both flags are off, so the renderer would be disabled if the toggle had a target.
    auto [r3, s3] = make(false, false, false);
    EXPECT_TRUE(r3->enabled());  // nothing to switch
    (void)s3;
    // Scene events may apply a value directly.
    auto* t = r2->GetComponent<zot::PlatformComponentToggle>();
    t->Toggle(false);
    EXPECT_FALSE(r2->enabled());
    // This object was made with its ANDROID flag on, and the override is still Android, so the
    // renderer comes back after the direct switch-off.
    t->ToggleAll();
    EXPECT_TRUE(r2->enabled());
}

TEST_F(Toggles, TogglesComeFromContent) {
    PlatformToggle::SetPlatformOverride(RuntimePlatform::LINUX);
    // Components point to other objects by name: the root's toggle to a renderer on Sign, and the
    // group toggle on Area to its sibling Sign. MobileOnly leaves callOn out, so it also tests the
    // default moment.
    const eng::Json doc = eng::Json::parse(R"({
      "name": "Props",
      "components": [{"class": "PlatformComponentToggle", "fields": {"component": {"path": "Sign", "component": "MeshRenderer"},
                                                                    "callOn": "START", "PC": false}}],
      "children": [
        {"name": "MobileOnly", "components": [{"class": "PlatformToggle", "fields": {"mode": "DISABLE", "PC": false,
                                                                                    "MAC": false, "LINUX": false}}]},
        {"name": "Sign", "components": [{"class": "MeshRenderer"}]},
        {"name": "Area", "components": [{"class": "CharacterSwitcherArea", "fields": {"showSplash": false, "delay": 1.5}},
                                        {"class": "ScaleByAspectRatio", "fields": {"lowerOrEqualThan": 1.0,
                                                                                   "localScale": [2, 2, 2]}},
                                        {"class": "GroundFWDModifier", "fields": {"fwdMultiplier": 1.8}},
                                        {"class": "AICharacterGroupToggle", "fields": {"character": "ORVANEL",
                                                                                       "groupContainer": "Sign"}},
                                        {"class": "AIFCPlugger", "fields": {"aiTemplateName": "Escort/Follow",
                                                                            "canJoinOrSwitch": true}}]}]})");
    eng::GameObject* go = eng::Instantiate(eng::Template("test/Props", doc));
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(errors.empty() && warnings.empty());
    // Checked before any Step: with callOn left out the toggle has already acted on waking.
    EXPECT_FALSE(go->transform()->Find("MobileOnly")->gameObject()->activeSelf());
    auto* sign = go->transform()->Find("Sign")->gameObject()->GetComponent<eng::MeshRenderer>();
    EXPECT_TRUE(sign->enabled());  // at start, not at creation
    Step(1);
    EXPECT_FALSE(sign->enabled());
    eng::GameObject* area = go->transform()->Find("Area")->gameObject();
    auto* sw = area->GetComponent<zot::CharacterSwitcherArea>();
    EXPECT_FALSE(sw->showSplash);
    EXPECT_FLOAT_EQ(sw->delay, 1.5f);
    EXPECT_FLOAT_EQ(area->GetComponent<zot::GroundFWDModifier>()->fwdMultiplier, 1.8f);
    // The content asks for a scale of 2 up to a ratio of 1.0, so an unchanged scale shows that the
    // bound was read and respected.
    EXPECT_FLOAT_EQ(area->transform()->localScale().x, 1.0f);  // a 16:9 screen is wider than 1.0
    auto* group = area->GetComponent<zot::AICharacterGroupToggle>();
    EXPECT_EQ(group->character, zot::AICharacterGroupToggle::CHARACTER::ORVANEL);
    EXPECT_EQ(group->groupContainer.Get(), sign->gameObject());
    EXPECT_TRUE(area->GetComponent<zot::AIFCPlugger>()->canJoinOrSwitch);
}

TEST_F(Toggles, AspectRatioScalesAndDisablesOnlyWithinItsBounds) {
    // The component's own default bounds are in play, since the test sets none: 1024/768 is about
    // 1.33 and falls inside, 1280/720 is about 1.78 and falls outside, and 1600/1000 sits exactly
    // on the upper bound of 1.6.
    struct Case {
        int w, h;
        bool applies;
        const char* logged;
    } cases[] = {
        {1024, 768, true, " ASPECT RATIO = 1.3333334"},
        {1280, 720, false, " ASPECT RATIO = 1.7777778"},
        {1600, 1000, true, " ASPECT RATIO = 1.6"},  // the upper bound counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        // Must come before the object is built, because the ratio is applied when the batch ends
        // and no frame is played afterwards.
        eng::Application::SetScreenSize(c.w, c.h);
        eng::World::BeginActivationBatch();
        eng::GameObject* go = eng::GameObject::Create("Logo");
        auto* r = go->AddComponent<eng::MeshRenderer>();
        auto* s = go->AddComponent<zot::ScaleByAspectRatio>();
        s->localScale = {0.8f, 0.8f, 1};
        s->componentsToDisable = {r};
        eng::World::EndActivationBatch();
        // The ratio differs in each case, so a count of one belongs to this screen size alone.
        EXPECT_EQ(CountLogged(c.logged), 1);
        EXPECT_EQ(r->enabled(), !c.applies);
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, c.applies ? 0.8f : 1.0f);
    }
}

TEST_F(Toggles, ObstacleShaperHidesItsMarkerInPlayAndShapesOnRequest) {
    eng::Transform* parent = eng::GameObject::Create("Obstacle")->transform();
    eng::GameObject* go = eng::GameObject::Create("Shape", parent);
    // An offset on every axis makes the later reset to zero visible.
    go->transform()->SetLocalPosition({1, 2, 3});
    auto* r = go->AddComponent<eng::MeshRenderer>();
    auto* s = go->AddComponent<zot::NavMeshObstacleScaler>();
    Step(1);
    EXPECT_FALSE(r->enabled());
    // Called on the child, it changes the parent's scale and rotation and moves the child back to
    // its parent's origin.
    s->ShapeForEditing();
    test::ExpectVec3(parent->localScale(), {1, 1, 0.375f});
    test::ExpectVec3(go->transform()->localPosition(), {0, 0, 0});
    // Compares what the rotations do to a vector and not their components, since a quaternion and
    // its negative describe the same rotation.
    test::ExpectVec3(parent->localRotation() * eng::Vec3{1, 0, 0},
                     zot::NavMeshObstacleScaler::parentRotation() * eng::Vec3{1, 0, 0});
}

TEST_F(Toggles, SceneEventTypesRunTheirListenersWithTheirArguments) {
    zot::EventStr str;
    zot::EventInt num;
    zot::EventBeatVec2 beatVec;
    EXPECT_EQ(str.listenerCount(), 0u);
    std::string got;
    int sum = 0;
    zot::MGChorusPlayerControl::MGBeat beat;
    beat.ForceMove = true;
    bool forced = false;
    str.Add([&](std::string s) { got = s; });
    num.Add([&](int v) { sum += v; });
    // Turns true only if both arguments arrive: the beat with its flag set and the vector with x
    // equal to 2.
    beatVec.Add([&](zot::MGChorusPlayerControl::MGBeat* b, eng::Vec2 v) { forced = b->ForceMove && v.x == 2; });
    // Listeners run during Raise, so the results can be read without playing a frame. The sum of 7
    // shows that both integer calls, 4 and 3, got through.
    str.Raise("hello");
    num.Raise(4);
    num.Raise(3);
    beatVec.Raise(&beat, {2, 0});
    EXPECT_EQ(got, "hello");
    EXPECT_EQ(sum, 7);
    EXPECT_TRUE(forced);
}

// ---- in a level with both heroes ----

class HeroToggles : public test::HeroesLevel {
protected:
    // A kinematic body so the level's trigger volumes see the hero.
    static void GiveBody(zot::Character* c) {
        c->gameObject()->AddComponent<eng::RigidBody>()->SetKinematic(true);
        c->gameObject()->AddComponent<eng::SphereCollider>()->SetRadius(0.5f);
    }
    zot::CharacterSwitcherArea* Area(const char* name, eng::Vec3 at) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<eng::BoxCollider>();
        // Four units wide around its position, so areas at 20 and 40 cover 18 to 22 and 38 to 42.
        // They do not overlap, and a body of radius 0.5 at 0 or -20 touches neither.
        box->SetSize({4, 4, 4});
        box->SetTrigger(true);
        return go->AddComponent<zot::CharacterSwitcherArea>();
    }
    void MoveTo(zot::Character* c, eng::Vec3 p) {
        c->transform()->SetPosition(p);
        // Setting a position does not report a trigger contact by itself; frames as long as the
        // physics step let entering and leaving be noticed before the caller checks.
        Step(2, eng::Time::FixedStep());
    }
};

TEST_F(HeroToggles, GroupShowsWhileItsHeroIsComputerDriven) {
    // Both heroes are given to people before the level is built, so neither group has a reason to
    // show at first.
    PlayerManager::Join(0, Player::CONTROLLER::HUMAN, Player::CHARACTER::QUAB);
    PlayerManager::Join(1, Player::CONTROLLER::HUMAN, Player::CHARACTER::ORVANEL);
    Build();
    auto group = [&](zot::AICharacterGroupToggle::CHARACTER hero) {
        // The container is a separate object from the one carrying the toggle, so hiding it does
        // not switch off the component that has to show it again.
        eng::GameObject* container = eng::GameObject::Create("Group");
        auto* t = eng::GameObject::Create("Toggle")->AddComponent<zot::AICharacterGroupToggle>();
        t->character = hero;
        t->groupContainer = container;
        return container;
    };
    eng::GameObject* forQuab = group(zot::AICharacterGroupToggle::CHARACTER::QUAB);
    eng::GameObject* forOrvanel = group(zot::AICharacterGroupToggle::CHARACTER::ORVANEL);
    Step(1);
    EXPECT_FALSE(forQuab->activeSelf());
    EXPECT_FALSE(forOrvanel->activeSelf());

    PlayerManager::Leave(1);  // the computer takes the agile hero
    Step(1);
    // Only the second hero changed hands, so the first hero's group must stay hidden.
    EXPECT_FALSE(forQuab->activeSelf());
    EXPECT_TRUE(forOrvanel->activeSelf());

    // Taking the hero back hides the group again, which shows that the toggle keeps following the
    // roster and does not decide just once.
    PlayerManager::Join(1, Player::CONTROLLER::HUMAN, Player::CHARACTER::ORVANEL);
    Step(1);
    EXPECT_FALSE(forOrvanel->activeSelf());
}

TEST_F(HeroToggles, SwitchAreaFollowsGoodCharactersAndShowsItsSplashOnlyOnce) {
    Build();
    GiveBody(quab);
    zot::Character* thug = Thug({-20, 0, 0});
    ASSERT_NE(thug, nullptr);
    GiveBody(thug);
    zot::CharacterSwitcherArea* area = Area("SwitchArea", {20, 0, 0});
    zot::CharacterSwitcherArea* other = Area("OtherArea", {40, 0, 0});
    // Makes this area the contrast to the first one, which keeps the default and loses its splash
    // after one visit.
    other->showOnlyOnce = false;
    Step(2, eng::Time::FixedStep());
    EXPECT_EQ(lm->switcherArea, nullptr);

    // The enemy goes in alone first; with the hero already inside, an area that wrongly reacted to
    // enemies would look no different.
    MoveTo(thug, {20, 0, 0});
    EXPECT_EQ(lm->switcherArea, nullptr);  // enemies do not count
    MoveTo(quab, {20, 0, 0});
    EXPECT_EQ(lm->switcherArea, area);
    EXPECT_TRUE(area->showSplash);
    // The enemy leaves while the hero is still inside, and his exit must not clear the area.
    MoveTo(thug, {-20, 0, 0});
    EXPECT_EQ(lm->switcherArea, area);

    MoveTo(quab, {0, 0, 0});
    EXPECT_EQ(lm->switcherArea, nullptr);
    // Leaving uses up the splash: the flag goes off here and stays off on the next visit, though
    // the area itself registers again.
    EXPECT_FALSE(area->showSplash);
    MoveTo(quab, {20, 0, 0});
    EXPECT_EQ(lm->switcherArea, area);  // the icon again, without the splash
    EXPECT_FALSE(area->showSplash);

    // The hero is still standing inside, so the area is cleared by the call itself, without a move
    // or a frame.
    area->ForceClose();
    EXPECT_EQ(lm->switcherArea, nullptr);

    // Walking straight from one area into the next: leaving the first keeps the second.
    MoveTo(quab, {0, 0, 0});
    MoveTo(quab, {40, 0, 0});
    EXPECT_EQ(lm->switcherArea, other);
    MoveTo(quab, {0, 0, 0});
    EXPECT_EQ(lm->switcherArea, nullptr);
    EXPECT_TRUE(other->showSplash);  // shown on every visit
}

TEST_F(HeroToggles, AIPlugGivesComputerHeroesTheFlowchartAndSetsThePermissions) {
    Build();  // quab human, orvanel computer
    auto plug = [&](zot::Character* c) {
        auto* p = eng::GameObject::Create("Plug")->AddComponent<zot::AIFCPlugger>();
        // The fields are filled in after the component is added and outside a batch, so the plug
        // has to do its work in the Step that follows.
        p->character = c;
        p->aiTemplateName = "Escort/Follow";
        // Asks for both permissions to be withdrawn, so the flags on lm reveal whether the plug
        // acted at all.
        p->canJoinOrSwitch = false;
        return p;
    };
    // Remembered so that the check can tell the same commander from a new one put in its place.
    zot::CharacterCommander* humanCommander = quab->commander.Get();
    plug(quab);
    Step(1);
    EXPECT_EQ(quab->commander.Get(), humanCommander);
    EXPECT_TRUE(lm->canPlayerJoinOrLeave);  // a human's hero leaves everything as it was
    EXPECT_TRUE(lm->canSwitchCharacters);

    // The same settings on a computer-driven hero now take effect: his commander receives the
    // named flowchart and both permissions fall to false.
    plug(orvanel);
    Step(1);
    auto* cpu = CommanderOf<zot::CharacterCommander_CPU>(orvanel);
    ASSERT_NE(cpu, nullptr);
    EXPECT_EQ(cpu->currentAIFlowchartName(), "Escort/Follow");
    EXPECT_FALSE(lm->canPlayerJoinOrLeave);
    EXPECT_FALSE(lm->canSwitchCharacters);
}

}  // namespace
