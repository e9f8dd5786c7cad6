// Decoration animation players, easing, colour effects and the small render helpers, run in frames in the
// test level.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterFixture.h"
#include "game/fx/animation/MeshTextOutline.h"
#include "game/fx/animation/PlayEasing.h"
#include "game/fx/animation/RandomAnimationsPlayer.h"
#include "game/fx/animation/RendererBoundsModifier.h"
#include "game/fx/animation/SetSortingLayer.h"
#include "game/fx/animation/SpriteColorTweener.h"

namespace {

using eng::Color;
using eng::Vec3;

// The name and wrap go into the library JSON unescaped, so they must not contain quotes or
// backslashes.
struct ClipSpec {
    std::string name;
    const char* wrap;  // "Loop" or "Once"
    float fps = 8.0f;  // four frames each
};

// Builds the library through the same JSON reader that content uses. Each clip shows the sprites
// enemy_idle_00 to enemy_idle_03, so at the default 8 frames a second it lasts 0.5 s, the length
// that the step counts in the tests rely on.
eng::LibraryPtr Library(const std::vector<ClipSpec>& clips, const std::string& defaultClip = {}) {
    std::string json = R"({"name": "deco_test", )";
    // The key is left out altogether when no default clip is given, and is not written as an empty
    // name.
    if (!defaultClip.empty()) json += R"("defaultClip": ")" + defaultClip + R"(", )";
    json += R"("clips": [)";
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (i) json += ",";
        // The rate is cut to a whole number here, so a fractional fps in a ClipSpec would change
        // the clip's length.
        json += R"({"name": ")" + clips[i].name + R"(", "fps": )" + std::to_string(int(clips[i].fps)) +
                R"(, "wrap": ")" + clips[i].wrap + R"(", "frames": [)";
        for (int f = 0; f < 4; ++f)
            json += std::string(f ? "," : "") + R"({"collection": "enemy_base", "sprite": "enemy_idle_0)" +
                    std::to_string(f) + R"("})";
        json += "]}";
    }
    json += "]}";
    return eng::AnimationLibrary::FromJson(json, "deco_test");
}

class Decorations : public test::CharacterLevel {
protected:
    // A decoration object with a sprite and an animator over `lib`, started with the next frame.
    eng::SpriteAnimator* Animated(const eng::LibraryPtr& lib, const std::string& name = "Deco") {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->AddComponent<eng::ToolkitSprite>();
        auto* a = go->AddComponent<eng::SpriteAnimator>();
        a->SetLibrary(lib);
        return a;
    }
    // Gives the empty string both when no clip was ever set and when the current one has stopped,
    // so comparing with "" asks whether nothing is playing.
    static std::string Clip(const eng::SpriteAnimator* a) {
        return a->currentClip() && a->isPlaying() ? a->currentClip()->name : std::string();
    }
};

// ---- players ----

TEST_F(Decorations, RandomPlayerPlaysOnePickOnEveryAnimatorAndPicksAgainWhenTheFirstStops) {
    auto lib = Library({{"a", "Once"}, {"b", "Once"}, {"c", "Once"}});
    eng::SpriteAnimator* first = Animated(lib);
    eng::SpriteAnimator* second = Animated(lib);
    auto* player = eng::GameObject::Create("Player")->AddComponent<zot::RandomAnimationsPlayer>();
    player->animators = {first, second};
    player->animationsNames = {"a", "b", "c"};
    player->overrideFPS = 16.0f;  // a clip lasts 0.25 s
    Step(1, 0.05f);
    ASSERT_FALSE(Clip(first).empty());
    // Both animators must show the same name: the pick is made once for the whole list and not for
    // each animator.
    EXPECT_EQ(Clip(first), Clip(second));
    EXPECT_FLOAT_EQ(first->fps(), 16.0f);

    // A clip completes in the animator pass; the next frame's update brings a new pick, so the animator
    // is never idle two frames running. Over a few seconds every name comes up.
    std::set<std::string> seen;
    bool wasIdle = false;
    // 100 frames of 0.05 s make 5 s, enough for well over ten picks of a 0.25 s clip.
    for (int f = 0; f < 100; ++f) {
        Step(1, 0.05f);
        const bool idle = !first->isPlaying();
        EXPECT_FALSE(idle && wasIdle) << "frame " << f;
        wasIdle = idle;
        if (!idle) seen.insert(Clip(first));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(Decorations, RandomPlayerTimersRestartLoopingClips) {
    auto lib = Library({{"loop", "Loop"}});
    eng::SpriteAnimator* a = Animated(lib);
    auto* player = eng::GameObject::Create("Player")->AddComponent<zot::RandomAnimationsPlayer>();
    player->animators = {a};
    player->animationsNames = {"loop"};
    player->useTimers = true;
    // Equal ends make the drawn wait exactly 1 s, so the frame counts below are certain.
    player->timersRange = {1.0f, 1.0f};
    Step(1, 0.1f);
    Step(8, 0.1f);
    const float before = a->clipTime();
    // The clip is only 0.5 s long, so clipTime counts on through the loops and does not wrap. That
    // is why a later, smaller value can only mean a restart.
    EXPECT_GT(before, 0.5f);
    // Nine frames have run, 0.9 s in all. These two carry the timer past 1 s.
    Step(2, 0.1f);
    EXPECT_LT(a->clipTime(), before) << "the timer's pick starts the clip over";
}

TEST_F(Decorations, DelayedAnimatorHoldsItsAutomaticPlayUntilTheDrawnDelay) {
    // The default is the second clip in the list, so playing simply the first one would fail the
    // last check.
    auto lib = Library({{"idle", "Loop"}, {"wave", "Loop"}}, "wave");
    eng::SpriteAnimator* a = Animated(lib);
    a->playAutomatically = true;
    auto* delay = a->gameObject()->AddComponent<zot::RandomDelayAnimator>();
    delay->DelayMinMax = {1.0f, 1.0f};
    // The delay is exactly 1 s: after 0.9 s nothing may play yet, and the two frames that follow
    // reach 1.1 s.
    Step(9, 0.1f);
    EXPECT_EQ(Clip(a), "");
    Step(2, 0.1f);
    EXPECT_EQ(Clip(a), "wave") << "the default clip";
}

// The near clip comes once per change of side; coming back to the side whose clip completed last waits
// for the running clip to complete.
TEST_F(Decorations, DistanceClipsSwitchOncePerSideAndWaitForTheRunningClip) {
    auto lib = Library({{"near", "Once"}, {"far", "Once"}});  // 0.5 s each
    eng::SpriteAnimator* a = Animated(lib, "Door");
    auto* onDistance = a->gameObject()->AddComponent<zot::AnimateOnDistance>();
    onDistance->animNear = "near";
    onDistance->animFar = "far";
    zot::Character* walker = Spawn("Characters/DRAWER_ENEMY", {20, 0, 0});
    // The walker is listed by hand because, without listed characters, the component would look to
    // the heroes of the level.
    onDistance->extraCharacters = {walker};
    auto place = [&](float x) { walker->transform()->SetPosition({x, 0, 0}); };

    Step(1, 0.1f);
    EXPECT_EQ(Clip(a), "far");
    // Seven frames have now run, 0.7 s, so the 0.5 s clip is complete. lastAnimation takes the
    // name of a completed clip, not of one that has just started.
    Step(6, 0.1f);
    EXPECT_EQ(onDistance->lastAnimation, "far");
    EXPECT_EQ(Clip(a), "") << "a completed clip is not played again on the same side";
    place(3);
    Step(1, 0.1f);
    EXPECT_EQ(Clip(a), "near");
    Step(6, 0.1f);
    EXPECT_EQ(onDistance->lastAnimation, "near");
    place(20);
    Step(1, 0.1f);
    EXPECT_EQ(Clip(a), "far");
    place(3);  // back while the far clip still plays
    // The far clip is 0.3 s into its 0.5 s here. Near was the last clip to complete, so it has to
    // wait.
    Step(2, 0.1f);
    EXPECT_EQ(Clip(a), "far");
    // That makes 0.7 s since the far clip started. It has completed in between, and the near clip
    // follows without another change of side.
    Step(4, 0.1f);
    EXPECT_EQ(Clip(a), "near") << "once the far clip completed";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Decorations, TriggerClipStartsOnlyForCharacters) {
    auto lib = Library({{"idle", "Loop"}, {"open", "Once"}}, "idle");
    eng::SpriteAnimator* a = Animated(lib, "Gate");
    // Automatic play is asked for on purpose: the trigger component has to switch it off, or
    // "idle" would be running before anyone enters.
    a->playAutomatically = true;
    auto* trigger = a->gameObject()->AddComponent<zot::PlayAnimationOnTrigger>();
    trigger->animName = "open";
    zot::Character* enemy = Spawn("Characters/DRAWER_ENEMY", {0, 0, 0});
    eng::GameObject* crate = eng::GameObject::Create("Crate");
    auto* crateCollider = crate->AddComponent<eng::BoxCollider>();
    // This collider sits on the object that carries the Character, while the crate has a collider
    // and no Character. That is the only difference the trigger may act on.
    auto* enemyCollider = enemy->gameObject()->AddComponent<eng::SphereCollider>();
    Step(2, 0.1f);
    EXPECT_EQ(Clip(a), "") << "automatic play is off";
    // The callback is called directly, so the test does not depend on the physics pass finding an
    // overlap.
    trigger->OnTriggerEnter(crateCollider);
    EXPECT_EQ(Clip(a), "");
    trigger->OnTriggerEnter(enemyCollider);
    EXPECT_EQ(Clip(a), "open");
}

// ---- easing and curves ----

TEST_F(Decorations, EasingLocalMoveReturnsToTheRecordedStartButAZeroStartIsRecordedAgain) {
    // secondPlayFrom is the local position expected right after a second Play, before another
    // frame runs.
    struct Case {
        const char* name;
        Vec3 start;
        Vec3 secondPlayFrom;
    };
    // A recorded start of zero counts as not recorded. The first case therefore goes back to (1,
    // 0, 0), while the second records the place it has reached, (4, 0, 0), and starts from there.
    const Case cases[] = {
        {"starts off the origin", {1, 0, 0}, {1, 0, 0}},
        {"starts at the parent's origin", {0, 0, 0}, {4, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        eng::GameObject* parent = eng::GameObject::Create("Parent");
        // The parent stands off the origin, so mixing up local and world positions would show as
        // an error of 10.
        parent->transform()->SetPosition({10, 0, 0});
        eng::GameObject* go = eng::GameObject::Create("Eased", parent->transform());
        go->transform()->SetLocalPosition(k.start);
        // Kept inactive while the component is added and filled in. Otherwise the play on enable
        // would begin before the target and duration are set.
        go->SetActive(false);
        auto* easing = go->AddComponent<zot::PlayEasing>();
        easing->moveTarget = {4, 0, 0};
        easing->duration = 1.0f;
        go->SetActive(true);  // ON_ENABLE plays
        Step(5, 0.1f);
        // Five frames of 0.1 s are half of the 1 s duration: 2.5 when starting from 1, and 2 when
        // starting from 0.
        const float halfway = (k.start.x + 4.0f) * 0.5f;
        EXPECT_NEAR(go->transform()->localPosition().x, halfway, 1e-3f) << "linear by default";
        Step(6, 0.1f);
        EXPECT_NEAR(go->transform()->localPosition().x, 4.0f, 1e-4f);
        easing->Play();
        EXPECT_EQ(go->transform()->localPosition(), k.secondPlayFrom);
        // Destroying the parent takes the eased child with it, and the frame that follows lets
        // this take effect before the next case.
        eng::World::Destroy(parent);
        Step(1);
    }
}

TEST_F(Decorations, EasingRotateRecordsAnglesInTheFullTurnAndMoveIsNotReset) {
    eng::GameObject* go = eng::GameObject::Create("Turned");
    go->transform()->SetLocalEulerAngles({0, 0, -90});
    auto* turn = go->AddComponent<zot::PlayEasing>();
    turn->activation = zot::PlayEasing::ACTIVATION::ON_START;
    turn->mode = zot::PlayEasing::MODE::LOCALROTATE;
    turn->moveTarget = {0, 0, 0};
    turn->duration = 1.0f;
    // A frame of zero length runs the start, and with it the recording of the angle, without
    // moving the easing on.
    Step(1, 0.0f);
    // The -90 set above is recorded as 270, the same direction within the range of a full turn.
    EXPECT_NEAR(turn->originalPosition.z, 270.0f, 1e-3f);
    Step(5, 0.1f);
    // The short way from 270 to 0 goes up through 315.
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 315.0f, 0.5f);

    eng::GameObject* mover = eng::GameObject::Create("Mover");
    mover->transform()->SetPosition({2, 0, 0});
    // Inactive for the same reason as above: the play on enable must find the mode, target and
    // easing already set.
    mover->SetActive(false);
    auto* move = mover->AddComponent<zot::PlayEasing>();
    move->mode = zot::PlayEasing::MODE::MOVE;
    move->moveTarget = {6, 0, 0};
    move->easingFunction = eng::Ease::InQuad;
    mover->SetActive(true);
    Step(5, 0.1f);
    // At half time InQuad gives 0.25, so x is 2 + 4 * 0.25 = 3, where a linear move would be at 4.
    EXPECT_NEAR(mover->transform()->position().x, 2.0f + 4.0f * eng::Evaluate(eng::Ease::InQuad, 0.5f), 1e-3f);
    Step(6, 0.1f);
    move->Play();
    EXPECT_NEAR(mover->transform()->position().x, 6.0f, 1e-4f) << "a world move starts where it is";
}

TEST_F(Decorations, ScaleFollowsTheCurveInEngineTimeAndResetsOnEnable) {
    eng::GameObject* go = eng::GameObject::Create("Pulse");
    auto* scale = go->AddComponent<zot::ScaleAnimationCurve>();
    // The curve rises from 1 at time 0 to 3 at time 2. At time 1 it gives 2, and mul doubles that
    // to the 4 expected below.
    scale->animCurve = eng::Curve::Linear(0, 1, 2, 3);
    scale->mul = 2.0f;
    scale->resetOnEnable = true;
    // A frame applies the scale before it advances the time, so reaching 1.0 takes eleven frames
    // of 0.1 s and not ten.
    Step(11, 0.1f);  // the eleventh frame applies time 1.0
    EXPECT_NEAR(go->transform()->localScale().x, 4.0f, 1e-4f);
    EXPECT_NEAR(go->transform()->localScale().z, 4.0f, 1e-4f);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(scale->time, 0.0f);
    // No frame has run since the object was switched on again, so enabling itself must apply the
    // curve's first value: 1 * 2.
    EXPECT_NEAR(go->transform()->localScale().y, 2.0f, 1e-4f) << "applied at once";
}

// ---- colours ----

TEST_F(Decorations, TrembleBlendsByTheNoiseAndFadesOutOverItsDuration) {
    eng::GameObject* go = eng::GameObject::Create("Neon");
    auto* sprite = go->AddComponent<eng::PlainSprite>();
    auto* tremble = go->AddComponent<zot::SpriteColorTremble>();
    tremble->sprite = sprite;
    // With the first two parts both 2, trembleSpeed is exactly 2. Half a second then gives a
    // tremble time of 1.0, which the third part, 0.5, scales to position 0.5 on the noise curve.
    tremble->speed = {2, 2, 0.5f};
    tremble->trembleNoise = eng::Curve::Linear(0, 0, 1, 1);
    tremble->fadeOutCurve = eng::Curve::Linear(0, 0, 1, 2);  // clamped: fully faded from progress 0.5
    tremble->colorA = {1, 0, 0, 1};
    tremble->colorB = {0, 0, 1, 1};
    tremble->duration = 10.0f;
    Step(5, 0.1f);  // tremble time 1.0 -> noise(0.5); progress 0.05 -> fade 0.1
    EXPECT_FLOAT_EQ(tremble->trembleSpeed(), 2.0f);
    // Noise 0.5 blends red and blue to (0.5, 0, 0.5, 1). A fade of 0.1 then takes a tenth off
    // every channel, alpha included.
    const Color c = sprite->color();
    EXPECT_NEAR(c.r, 0.5f * 0.9f, 1e-4f);
    EXPECT_NEAR(c.b, 0.5f * 0.9f, 1e-4f);
    EXPECT_NEAR(c.a, 0.9f, 1e-4f);
    // 5.5 s of 10 have passed, progress 0.55. The fade curve has been above 1 since 0.5, and the
    // clamp makes the result exactly clear.
    Step(50, 0.1f);
    EXPECT_EQ(sprite->color(), Color::clear());
}

TEST_F(Decorations, ColourTweenRunsOnBothSpritesAndReverses) {
    eng::GameObject* go = eng::GameObject::Create("Sign");
    auto* plain = go->AddComponent<eng::PlainSprite>();
    auto* toolkit = eng::GameObject::Create("SignTk", go->transform())->AddComponent<eng::ToolkitSprite>();
    auto* tweener = go->AddComponent<zot::SpriteColorTweener>();
    tweener->sprite = plain;
    tweener->toolkitSprite = toolkit;
    tweener->startColor = {1, 1, 1, 1};
    tweener->targetColor = {1, 0, 0, 0};
    tweener->duration = 1.0f;
    Step(1);
    tweener->TweenColor();
    EXPECT_EQ(plain->color(), tweener->startColor) << "set to the source colour at once";
    Step(5, 0.1f);
    EXPECT_NEAR(plain->color().g, 0.5f, 1e-3f);
    EXPECT_NEAR(toolkit->color().g, 0.5f, 1e-3f);
    // 1.1 s in all, past the 1 s duration. The last step must set the target itself, since the
    // checks below compare exactly.
    Step(6, 0.1f);
    EXPECT_EQ(plain->color(), tweener->targetColor);
    EXPECT_EQ(toolkit->color(), tweener->targetColor);
    tweener->ReverseTweenColor();
    // Only 0.2 s of the reverse tween run before the second call, so it is still under way when
    // the new one replaces it.
    Step(2, 0.1f);
    tweener->ReverseTweenColor();  // a new call takes over from the running one
    Step(11, 0.1f);
    EXPECT_EQ(plain->color(), tweener->startColor);
    EXPECT_EQ(toolkit->color(), tweener->startColor);
}

TEST_F(Decorations, LightsFlickerAroundTheirStartValuesAndSkipMissingEntries) {
    eng::GameObject* go = eng::GameObject::Create("Lamp");
    auto* light = go->AddComponent<eng::Light>();
    // The values that the range and intensity hold before the first frame are the base to which
    // the flicker is added.
    light->range = 2.0f;
    light->intensity = 1.5f;
    auto* glow = eng::GameObject::Create("Glow", go->transform())->AddComponent<eng::ToolkitSprite>();
    glow->SetColor({1, 1, 0, 0.5f});
    auto* fx = go->AddComponent<zot::LightsFx>();
    // The empty entry comes last in this list and first in the next, so a loop that stopped at a
    // missing entry would leave the glow untouched.
    fx->lights = {light, nullptr};
    fx->lightsSprites = {nullptr, glow};
    // The curve value is added to each start value: range 2 - 3 = -1, intensity 1.5 - 3 = -1.5.
    // The sprite's alpha, 0.5 - 3, stops at 0.
    fx->flickeringCurve = eng::Curve::Constant(0, 1, -3.0f);
    fx->useColorGradient = true;
    // Runs from green to blue. The constant 0.5 of the curve below picks the middle, hence 0.5 in
    // both channels of the light.
    fx->colorGradient = eng::Gradient({{{0, 1, 0, 1}, 0.0f}, {{0, 0, 1, 1}, 1.0f}}, {});
    fx->colorGradientCurve = eng::Curve::Constant(0, 1, 0.5f);
    Step(2, 0.1f);
    EXPECT_FLOAT_EQ(light->range, -1.0f) << "the range goes negative as the curve says";
    EXPECT_FLOAT_EQ(light->intensity, -1.5f);
    EXPECT_NEAR(light->color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(light->color.b, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(glow->color().a, 0.0f) << "alpha is clamped";
    EXPECT_FLOAT_EQ(glow->color().g, 1.0f) << "colour kept";

    fx->flickeringCurve = eng::Curve::Constant(0, 1, 0.25f);
    // 0.25 * 2 adds 0.5: range 2 + 0.5 = 2.5 and alpha 0.5 + 0.5 = 1. Adding to the last frame's
    // range of -1 would give -0.5 instead.
    fx->intensity = 2.0f;
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(light->range, 2.5f) << "always from the recorded start";
    EXPECT_FLOAT_EQ(glow->color().a, 1.0f);
}

// ---- render helpers ----

TEST_F(Decorations, SortingOrderStartsAtTheStartOrderThenFollowsTheTruncatedValue) {
    eng::GameObject* go = eng::GameObject::Create("Layered");
    // Inactive until both orders are set, so that the component reads startOrder with its final
    // value when the object is switched on.
    go->SetActive(false);
    auto* sprite = go->AddComponent<eng::ToolkitSprite>();
    auto* sorting = go->AddComponent<zot::SetSortingLayer>();
    sorting->startOrder = 7;
    sorting->sortingOrder = 2.9f;
    go->SetActive(true);
    EXPECT_EQ(sprite->sortingOrder(), 7) << "set when created";
    Step(1);
    EXPECT_EQ(sprite->sortingOrder(), 2);
    // Truncation goes toward zero, so -1.5 becomes -1. Rounding down would give -2.
    sorting->sortingOrder = -1.5f;
    Step(1);
    EXPECT_EQ(sprite->sortingOrder(), -1);
}

TEST_F(Decorations, BoundsGrowByTheExtraHalfExtents) {
    eng::GameObject* go = eng::GameObject::Create("Big");
    auto* r = go->AddComponent<eng::Light>();
    // The second argument is the full size, so the half extents start at (1, 1, 1). Adding
    // extraBounds gives the (2, 1.5, 1) checked below, and the centre stays in place.
    r->SetLocalBounds(eng::Bounds({1, 2, 3}, {2, 2, 2}));
    auto* mod = go->AddComponent<zot::RendererBoundsModifier>();
    mod->extraBounds = {1, 0.5f, 0};
    Step(1);
    EXPECT_EQ(r->localBounds().extents, (Vec3{2, 1.5f, 1}));
    EXPECT_EQ(r->localBounds().center, (Vec3{1, 2, 3}));
}

// The outline measures its offsets in screen pixels, so these tests need an open display of known
// size and a main camera on top of the decoration level.
class Outline : public Decorations {
protected:
    void SetUp() override {
        Decorations::SetUp();
        eng::DisplayOptions o;
        o.headless = true;
        o.width = 1920;
        o.height = 1080;
        // A fatal failure in SetUp makes gtest skip the test body, so the test does not go on
        // without a display.
        ASSERT_TRUE(eng::Display::Open(o));
        // A camera that the level already provides is kept; a second one tagged as main would
        // leave it unclear which one measures the text.
        if (!eng::Camera::main()) {
            eng::GameObject* cam = eng::GameObject::Create("Main Camera");
            cam->SetTag("MainCamera");
            cam->transform()->SetPosition({0, 0, -10});
            auto* c = cam->AddComponent<eng::Camera>();
            c->SetOrthographic(true);
            c->SetOrthographicSize(9.0f);
        }
    }
    void TearDown() override {
        // The level is torn down first, while the display is still open, in the reverse order of
        // SetUp.
        Decorations::TearDown();
        eng::Display::Close();
    }
};

TEST_F(Outline, EightCopiesFollowTheTextOneStepAwayOnScreen) {
    eng::GameObject* go = eng::GameObject::Create("Title");
    go->transform()->SetPosition({1, 2, 0});
    auto* text = go->AddComponent<eng::TextMesh>();
    text->SetText("READY");
    // Half transparent, so the squared alpha of the copies, 0.25, can be told apart from a plain
    // copy of 0.5.
    text->SetColor({1, 1, 1, 0.5f});
    text->SetSortingLayerName("Default");
    auto* outline = go->AddComponent<zot::MeshTextOutline>();
    outline->pixelSize = 1.5f;
    outline->resolutionDependant = true;
    Step(1);
    ASSERT_EQ(outline->outlines().size(), 8u);
    // The resolution lies above the doubling limit, so pixelSize 1.5 is doubled. With
    // resolutionDependant off it is used as it stands.
    EXPECT_FLOAT_EQ(outline->PixelStep(), 3.0f) << "1920 x 1080 is above 480";
    outline->resolutionDependant = false;
    EXPECT_FLOAT_EQ(outline->PixelStep(), 1.5f);
    outline->resolutionDependant = true;
    // PixelStep was read with the doubling off in between. This frame places the copies with the
    // step of 3 that the offsets below are checked against.
    Step(1);

    eng::Camera* cam = eng::Camera::main();
    const Vec3 p = cam->WorldToScreenPoint(go->transform()->position());
    const int screenLayer = eng::Physics::LayerIndex("Screen");
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        eng::TextMesh* o = outline->outlines()[std::size_t(i)].Get();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->gameObject()->name(), "outline");
        EXPECT_EQ(o->transform()->parent(), go->transform());
        // The layer is compared only when the project defines one named "Screen".
        if (screenLayer >= 0) {
            EXPECT_EQ(o->gameObject()->layer(), screenLayer);
        }
        EXPECT_EQ(o->text(), "READY");
        EXPECT_EQ(o->color(), (Color{0, 0, 0, 0.25f})) << "alpha squared";
        // Both points are taken to the screen, since the rule is a distance in pixels: each copy
        // must lie its kOffsets entry times 3 away from the text.
        const Vec3 s = cam->WorldToScreenPoint(o->transform()->position());
        EXPECT_NEAR(s.x - p.x, zot::MeshTextOutline::kOffsets[i].x * 3.0f, 1e-2f);
        EXPECT_NEAR(s.y - p.y, zot::MeshTextOutline::kOffsets[i].y * 3.0f, 1e-2f);
    }
    text->SetText("GO");
    Step(1);
    EXPECT_EQ(outline->outlines()[0]->text(), "GO");
}

}  // namespace

namespace {

// Level content names these classes, their fields and enum values (eases by their curve names); the scene
// checker finds no problem.
TEST_F(Decorations, ContentNamesTheClassesAndFields) {
    // Uses the different ways content may write a value: vectors as lists, enum values and eases
    // by name, colours as text with or without alpha or as four numbers. Renaming a class or field
    // in the code makes this fail before a level does.
    const auto doc = eng::Json::parse(R"({"objects": [
      {"name": "Deco", "components": [
        {"class": "RandomAnimationsPlayer", "fields": {"animationsNames": ["a", "b"], "useTimers": true,
           "timersRange": [1, 2], "overrideFPS": 10}},
        {"class": "RandomDelayAnimator", "fields": {"DelayMinMax": [0.5, 1]}},
        {"class": "AnimateOnDistance", "fields": {"animNear": "open", "animFar": "close", "switchDistance": 4,
           "soundOn": "event:/door/open", "soundOff": "", "lastAnimation": ""}},
        {"class": "PlayAnimationOnTrigger", "fields": {"animName": "open"}},
        {"class": "PlayEasing", "fields": {"activation": "ON_START", "mode": "LOCALROTATE", "duration": 2,
           "easingFunction": "OutQuad", "moveTarget": [0, 0, 90], "startFromOriginalPosition": false}},
        {"class": "ScaleAnimationCurve", "fields": {"mul": 2, "resetOnEnable": true}},
        {"class": "SpriteColorTremble", "fields": {"speed": [1, 2, 3], "colorA": "#FF0000", "colorB": [0, 0, 1, 1],
           "duration": 5}},
        {"class": "SpriteColorTweener", "fields": {"startColor": "#FFFFFF", "targetColor": "#00000000",
           "duration": 0.5, "easing": "InOutSine"}},
        {"class": "LightsFx", "fields": {"speed": 2, "intensity": 0.5, "startDelayRange": [0, 3],
           "useColorGradient": true}},
        {"class": "SetSortingLayer", "fields": {"startOrder": 4, "sortingOrder": 1.5}},
        {"class": "MeshTextOutline", "fields": {"pixelSize": 2, "outlineColor": "#000000",
           "resolutionDependant": true, "doubleResolution": 720}},
        {"class": "RendererBoundsModifier", "fields": {"extraBounds": [2, 2, 2]}}
      ]}
    ]})");
    EXPECT_EQ(eng::SceneLoader::Check(doc, "decorations-test", false), 0);
    EXPECT_TRUE(errors.empty());
}

}  // namespace

namespace {

// Without listed characters the heroes of the level decide; either hero counts.
class DistanceToHeroes : public test::HeroesLevel {};

TEST_F(DistanceToHeroes, EitherHeroNearPlaysTheNearClip) {
    Build();
    eng::GameObject* go = eng::GameObject::Create("Shutter");
    go->transform()->SetPosition({30, 0, 0});
    go->AddComponent<eng::ToolkitSprite>();
    auto* a = go->AddComponent<eng::SpriteAnimator>();
    // Looping clips never complete, so neither side ever waits for a running clip and each switch
    // shows within a single frame.
    a->SetLibrary(Library({{"up", "Loop"}, {"down", "Loop"}}));
    auto* onDistance = go->AddComponent<zot::AnimateOnDistance>();
    onDistance->animNear = "up";
    onDistance->animFar = "down";
    Step(1);
    EXPECT_FALSE(onDistance->IsNear());
    EXPECT_TRUE(a->IsPlaying("down"));
    // 3 units from the shutter, while the other hero stays where Build put him: one near hero is
    // enough.
    orvanel->transform()->SetPosition({27, 0, 0});
    Step(1);
    EXPECT_TRUE(onDistance->IsNear());
    EXPECT_TRUE(a->IsPlaying("up"));
    orvanel->transform()->SetPosition({2, 0, 0});
    // This hero differs from the shutter only in depth. Without z the distance would be 0, and the
    // move to 5.0 below would not count as leaving.
    quab->transform()->SetPosition({30, 0, 4.9f});
    Step(1);
    EXPECT_TRUE(a->IsPlaying("up")) << "3D distance under the switch distance";
    // The comparison is strict: 4.9 is still near, and exactly 5.0 is already far.
    quab->transform()->SetPosition({30, 0, 5.0f});
    Step(1);
    EXPECT_TRUE(a->IsPlaying("down")) << "at the switch distance the hero is far";
}

}  // namespace
