// The default drawer's looks on a placeholder hero, played frame by frame: fades and their timing on the
// game clock, the pause, the white flash and its early stop, hiding, the material-keep switch, and the
// power-up and psychic ramps on the body's material.
#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/CameraTestRig.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"

namespace {

using zot::CharacterDrawer_DEFAULT;

class DrawerLooks : public test::CharacterLevel {
protected:
    // The placeholder hero, inert, its body drawn with the character shader, plus a hat layer whose
    // plain material knows none of the effects. Its renderers: body, shadow, hat.
    CharacterDrawer_DEFAULT* Make() {
        hero = Spawn("Characters/DRAWER_QUAB");
        if (!hero) return nullptr;
        hero->stateMachine->entryState = "CharacterState_EMPTY";
        auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(hero->drawer.Get());
        if (!d) return nullptr;
        d->GetComponentInChildren<eng::ToolkitSprite>()->SetSharedMaterial(
            eng::Material::Create("Zot/CharacterBase_LIT"));
        hat = eng::GameObject::Create("Hat", d->transform())->AddComponent<eng::ToolkitSprite>();
        hat->SetSharedMaterial(eng::Material::Create("Sprite/Default"));
        Step(1);
        if (d->renderers().size() != 3) return nullptr;
        body = d->renderers()[0].Get();
        shadow = d->shadows()[0]->GetComponent<eng::Renderer>();
        return d;
    }
    static float Get(eng::Renderer* r, const char* p) { return r->activeMaterial()->GetFloat(p); }
    static bool IsSet(eng::Renderer* r, const char* p) { return r->activeMaterial()->IsSet(p); }
    // Seconds of game time one frame of the fixture adds.
    static float GameFrame() { return 1.0f / 60.0f * zot::Game::timeMul; }

    zot::Character* hero = nullptr;
    eng::Renderer* body = nullptr;
    eng::Renderer* shadow = nullptr;
    eng::ToolkitSprite* hat = nullptr;
};

TEST_F(DrawerLooks, SetFadeClampsAndReachesOnlyRenderersThatKnowTheValue) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    const std::pair<float, float> cases[] = {{1.7f, 1.0f}, {-2.0f, 0.0f}, {0.3f, 0.3f}};
    for (const auto& [in, out] : cases) {
        d->SetFade(in);
        EXPECT_FLOAT_EQ(d->fadeValue(), out) << in;
        EXPECT_FLOAT_EQ(Get(body, "_FadeOut"), out);
        EXPECT_FLOAT_EQ(Get(shadow, "_FadeOut"), out) << "the shadow fades with its owner";
    }
    EXPECT_FALSE(IsSet(hat, "_FadeOut")) << "a material without the value is left as it is";
}

TEST_F(DrawerLooks, FadesTakeTheirTimeOnTheGameClockFromWhereverTheyStand) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    // Steps taken (the first runs inside the call) until the value reaches `goal`.
    auto stepsUntil = [&](float goal) {
        int steps = 1;
        while (d->fadeValue() != goal && steps < 200) {
            Step(1);
            ++steps;
        }
        return steps;
    };
    struct Case {
        float from;
        bool out;
        float seconds;  // game time to the end
    };
    const Case cases[] = {{0.0f, true, 0.5f}, {0.5f, true, 0.25f}, {1.0f, false, 0.25f}, {0.5f, false, 0.125f}};
    for (const Case& c : cases) {
        d->SetFade(c.from);
        c.out ? d->FadeOut() : d->FadeIn();
        const float summed = float(stepsUntil(c.out ? 1.0f : 0.0f)) * GameFrame();
        EXPECT_GE(summed, c.seconds - 1e-4f) << c.from;
        EXPECT_LT(summed, c.seconds + GameFrame()) << c.from;
        Step(1);
        EXPECT_FALSE((c.out ? d->fadeOut : d->fadeIn).IsRunning()) << "ended at the step after";
    }

    // A fade-in from fully visible ends at once and writes nothing.
    auto* fresh = Make();
    ASSERT_NE(fresh, nullptr);
    fresh->FadeIn();
    EXPECT_FALSE(fresh->fadeIn.IsRunning());
    EXPECT_FALSE(IsSet(fresh->renderers()[0].Get(), "_FadeOut"));

    // A fade-in started halfway through a fade-out turns it round from there.
    d->SetFade(0.0f);
    d->FadeOut();
    Step(5);
    const float midway = d->fadeValue();
    ASSERT_GT(midway, 0.0f);
    d->FadeIn();
    EXPECT_FALSE(d->fadeOut.IsRunning()) << "only one fade runs";
    EXPECT_NEAR(d->fadeValue(), midway - 4.0f * GameFrame(), 1e-5f);
}

TEST_F(DrawerLooks, AFadeHoldsWhileTheGameIsPausedAndGoesOnWithTheCharacterSwitchedOff) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    d->FadeOut();
    Step(2);
    level.game->Pause();
    ASSERT_TRUE(zot::Game::isPaused());
    Step(1);  // the step already on its way
    const float held = d->fadeValue();
    Step(20);
    EXPECT_FLOAT_EQ(d->fadeValue(), held);
    level.game->Resume();
    Step(2);  // the pause wait lets go, then the next frame's step
    EXPECT_GT(d->fadeValue(), held);

    hero->gameObject()->SetActive(false);
    const float before = d->fadeValue();
    Step(2);
    EXPECT_GT(d->fadeValue(), before) << "the fade runs on the game controller";
}

TEST_F(DrawerLooks, WhiteFlashesEachEndWithTheirOwnResetAndAnEarlyStopSticks) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    // 0.1 s of game time is 0.1 / 1.3 s of engine time: the reset comes on the fifth frame.
    d->WhiteFlash();
    EXPECT_FLOAT_EQ(Get(body, "_WhiteFlash"), 1.0f);
    EXPECT_FALSE(IsSet(shadow, "_WhiteFlash")) << "the shadow shader has no flash";
    Step(4);
    EXPECT_FLOAT_EQ(Get(body, "_WhiteFlash"), 1.0f);
    Step(1);
    EXPECT_FLOAT_EQ(Get(body, "_WhiteFlash"), 0.0f);

    // Overlapping flashes: the first one's reset ends the look though the second still runs.
    d->WhiteFlash();
    Step(2);
    d->WhiteFlash();
    Step(3);
    EXPECT_FLOAT_EQ(Get(body, "_WhiteFlash"), 0.0f);

    // Stopped early: unflashed for the rest of the flash, and after it.
    Step(5);
    d->WhiteFlash();
    Step(1);
    d->StopWhiteFlash();
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(Get(body, "_WhiteFlash"), 0.0f) << i;
        Step(1);
    }
}

TEST_F(DrawerLooks, ToggleHidesEveryRendererAndTheMaterialSwitchIsTheOppositeOfItsArgument) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    d->Toggle(false);
    for (const auto& r : d->renderers()) EXPECT_FALSE(r->enabled());
    EXPECT_TRUE(hero->enabled()) << "the character stays in play";
    eng::DestroyImmediate(hat->gameObject());
    d->Toggle(true);  // a renderer gone since it was collected is skipped
    EXPECT_TRUE(body->enabled());
    EXPECT_TRUE(shadow->enabled());

    eng::ToolkitSprite* main = d->GetMainSprite();
    EXPECT_EQ(d->ToggleChangeMaterialByAnimator(true), main);
    EXPECT_FALSE(main->ignoreMaterialChange);
    d->ToggleChangeMaterialByAnimator(false);
    EXPECT_TRUE(main->ignoreMaterialChange);
}

TEST_F(DrawerLooks, TimedPowerupRampsItsShareAndClearsAtItsEndOrWhenStopped) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    d->StopTimedPowerupFX();
    EXPECT_FALSE(IsSet(body, "_FXType")) << "nothing to stop before the first one";

    // Speed look over 5 s of game time: no health flash, the share climbs towards 1.
    d->TimedPowerupFX(2, 5.0f);
    EXPECT_FLOAT_EQ(Get(body, "_FXType"), 2.0f);
    float last = -1.0f;
    int frames = 0;
    while (Get(body, "_FXType") == 2.0f && frames < 400) {
        Step(1);
        ++frames;
        const float share = Get(body, "_TimedFX");
        if (share != 0.0f) {
            EXPECT_GT(share, last);
            last = share;
        }
    }
    EXPECT_GT(last, 0.99f);
    EXPECT_LT(last, 1.0f);
    EXPECT_NEAR(float(frames) * GameFrame(), 5.0f, 0.15f);
    EXPECT_FLOAT_EQ(Get(body, "_TimedFX"), 0.0f);
    EXPECT_FALSE(IsSet(body, "_HpFlash"));
    EXPECT_FALSE(IsSet(shadow, "_FXType")) << "the body's material only";

    // The health look also ramps the flash; stopping clears all three at once.
    d->TimedPowerupFX(0, 3.0f);
    Step(30);
    EXPECT_GT(Get(body, "_HpFlash"), 0.5f);
    d->StopTimedPowerupFX();
    EXPECT_FALSE(d->_timedPowerupFX.IsRunning());
    for (const char* p : {"_FXType", "_TimedFX", "_HpFlash"}) EXPECT_FLOAT_EQ(Get(body, p), 0.0f) << p;

    // A new one does not stop the earlier: that one still clears the look at its own end.
    d->TimedPowerupFX(2, 1.0f);
    Step(20);
    d->TimedPowerupFX(1, 3.0f);
    Step(30);
    EXPECT_FLOAT_EQ(Get(body, "_FXType"), 0.0f);
    EXPECT_TRUE(d->_timedPowerupFX.IsRunning());
}

TEST_F(DrawerLooks, PowerupFlashRampsForOneSecondFromTheCharactersViewportPoint) {
    test::CameraRig rig;
    rig.Build();
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    hero->transform()->SetPosition({1, 0, 2});
    d->PowerupFX(1);
    EXPECT_FLOAT_EQ(Get(body, "_FXType"), 1.0f);
    Step(4);  // past the 0.05 s wait
    const eng::Vec3 vp = rig.gameCam->WorldToViewportPoint({1, 0, 2});
    const eng::Vec4 at = body->activeMaterial()->GetVector("_VSpos");
    EXPECT_NEAR(at.x, vp.x, 1e-4f);
    EXPECT_NEAR(at.y, vp.y, 1e-4f);
    EXPECT_NEAR(at.z, vp.z, 1e-3f);
    EXPECT_FLOAT_EQ(at.w, 0.0f);
    float peak = 0.0f;
    int frames = 0;
    do {
        peak = std::max(peak, Get(body, "_HpFlash"));
        Step(1);
        ++frames;
    } while (Get(body, "_HpFlash") != 0.0f && frames < 200);
    EXPECT_GT(peak, 0.95f);
    EXPECT_LT(peak, 1.0f);
    EXPECT_NEAR(float(frames) * GameFrame(), 1.0f, 0.1f);
    EXPECT_FLOAT_EQ(Get(body, "_FXType"), 1.0f) << "the look's kind stays";
}

TEST_F(DrawerLooks, PsychicLookRampsOnAndOffEvenWithoutHavingBeenOn) {
    auto* d = Make();
    ASSERT_NE(d, nullptr);
    d->TogglePsychicFX(false);
    Step(3);  // past the 0.05 s wait: the first step
    EXPECT_FLOAT_EQ(Get(body, "_PsychicFX"), 1.0f) << "switching off starts from full";
    Step(20);
    const float mid = Get(body, "_PsychicFX");
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    Step(40);
    EXPECT_FLOAT_EQ(Get(body, "_PsychicFX"), 0.0f);

    d->TogglePsychicFX(true);
    Step(64);
    EXPECT_FLOAT_EQ(Get(body, "_PsychicFX"), 1.0f);
    EXPECT_FALSE(IsSet(shadow, "_PsychicFX"));
}

}  // namespace
