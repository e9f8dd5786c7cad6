// The funfair's rides: a carousel horse's view, pole and bob on its ellipse, the stop that puts the horses
// back and brakes the ride to rest, the girl whose fellow animations slow with it, the lever only heroes
// pull and only once, and the Ferris wheel whose cabins stay upright.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/levels/setpieces/lunapark/LVL_LUNAPARK_Carousel.h"
#include "game/levels/setpieces/lunapark/LVL_LUNAPARK_FerrisWheel.h"
#include "tests/support/SpriteClips.h"

namespace {

using zot::LVL_LUNAPARK_Carousel;
using zot::LVL_LUNAPARK_CarouselHorse;

// A drawer whose CUSTOM clip plays until the test lets it end.
class PullDrawer : public zot::CharacterDrawer {
public:
    // The clip name of the last CUSTOM request. It stays empty until one comes, so a test can tell
    // whether the pull was asked for at all.
    std::string custom;
    bool playing = false;
    // Only a CUSTOM request is recorded: the comma keeps both the name and the flag under the one
    // condition. Any request is answered with true, so the caller never sees a refusal.
    bool PlayAnimation(AnimationId a, float, float) override {
        if (a == zot::CharacterAnimation::CUSTOM) custom = GetAnimationClipName(a, ""), playing = true;
        return true;
    }
    // Any other animation counts as not playing, and CUSTOM counts as playing until the test
    // clears the flag by hand.
    bool IsAnimationPlaying(AnimationId a) override { return a == zot::CharacterAnimation::CUSTOM && playing; }
};

class FunParkRides : public test::CharacterLevel {
protected:
    // A carousel with its axis at (10, 0, 5) and one horse of radius 2 at `offset` degrees.
    LVL_LUNAPARK_CarouselHorse* Horse(float offset, float speed = 100.0f) {
        eng::GameObject* axis = eng::GameObject::Create("Carousel");
        axis->transform()->SetPosition({10, 0, 5});
        carousel = axis->AddComponent<LVL_LUNAPARK_Carousel>();
        carousel->speed = speed;
        // The pole is no child of the axis. The horse knows the axis only through its center, so
        // its place on the ellipse has to come from its own movement, not from a turning parent.
        eng::GameObject* pole = eng::GameObject::Create("Pole");
        pole->AddComponent<eng::ToolkitSprite>();
        auto* h = pole->AddComponent<LVL_LUNAPARK_CarouselHorse>();
        h->center = axis->transform();
        h->offset = offset;
        eng::GameObject* body = eng::GameObject::Create("Horse", pole->transform());
        // Sixteen frames, one for each view of 22.5 degrees. The highest view the tests expect,
        // 15, is the clip's last frame.
        h->horseAnimator = test::AnimatorWithClips(body, {{LVL_LUNAPARK_CarouselHorse::kViewsClip, 16}});
        eng::GameObject* shadow = eng::GameObject::Create("Shadow", pole->transform());
        h->horseShadow = shadow->AddComponent<eng::ToolkitSprite>();
        // The horse must be in the carousel's list: the later tests change only the carousel's
        // speed and expect the horse to follow.
        carousel->horses.emplace_back(h);
        return h;
    }
    LVL_LUNAPARK_Carousel* carousel = nullptr;
};

TEST_F(FunParkRides, AHorsesViewMirrorsAboutTheFront) {
    // The expected views fit the distance from 90 degrees divided by 22.5 and cut down to a whole
    // number. 112.5 and 67.5 both lie 22.5 away and give 1; 100 lies 10 away and gives 0. The
    // angle is not wrapped first: 449 lies 359 away, which is 15.96 steps and gives 15, although
    // the same direction as 89 degrees would give 0.
    const struct {
        float angle;
        int view;
    } cases[] = {{90, 0}, {112.5f, 1}, {67.5f, 1}, {100, 0}, {80, 0}, {270, 8}, {-90, 8}, {449, 15}, {45, 2}};
    for (const auto& c : cases) EXPECT_EQ(LVL_LUNAPARK_CarouselHorse::ViewAt(c.angle), c.view) << c.angle;
}

TEST_F(FunParkRides, AHorseInFrontOfTheAxisStandsOnTheEllipsesNearSideInFullLight) {
    // With speed 0 the angle stays at the offset, so the expected numbers below hold however many
    // steps have run.
    LVL_LUNAPARK_CarouselHorse* h = Horse(90.0f, 0.0f);
    Step(2);
    EXPECT_EQ(h->frame, 0);
    EXPECT_EQ(h->horseAnimator->currentFrame(), 0);
    // The radius of 2 is halved on both axes, which puts the pole at (9, 0, 6).
    test::ExpectVec3(h->transform()->position(), {10 - 2 * 0.5f, 0, 5 + 2 * 0.5f});
    const eng::Color pole = h->_stickRenderer->color();
    EXPECT_NEAR(pole.r, 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(pole.a, 1.0f);
    // Bob: e = cos(0 + 0 + 180 rad); the horse hangs at updownMag * e - 1.5 under the axis, in front of its pole.
    const float e = std::cos(180.0f);
    test::ExpectVec3(h->horseAnimator->transform()->position(), {9, 2.0f * e - 1.5f, 5.85f});
    // With e near -0.6 the unclamped value is about 2.2, so this pose checks the upper limit of
    // 0.5.
    EXPECT_NEAR(h->horseShadow->color().a, std::clamp(1.0f - 2.0f * e, 0.0f, 0.5f), 1e-5f);
}

TEST_F(FunParkRides, TheCarouselDrivesItsHorsesAndTheStopPutsThemBackAndBrakesToRestInFiveSeconds) {
    LVL_LUNAPARK_CarouselHorse* h = Horse(30.0f);
    Step(60);
    EXPECT_FLOAT_EQ(h->speed, 100.0f);
    // Sixty steps are one second, so the horse goes from 30 to about 130 degrees. One step is
    // about 1.7 degrees, and the tolerance of 2 leaves room for a step more or less.
    EXPECT_NEAR(h->angle(), 30.0f + 100.0f, 2.0f);
    auto* stop = eng::GameObject::Create("Stop")->AddComponent<zot::LVL_LUNAPARK_StopCarousel>();
    Step(2);  // its start, then the next physics step
    EXPECT_EQ(stop->carousel.Get(), carousel) << "found in the scene";
    EXPECT_FALSE(stop->stop);
    EXPECT_LT(h->_time, 4.0f) << "back at its starting place";
    // Read after the two steps above, because braking may already have taken a little off the 100.
    // The next check measures the loss from here.
    const float s1 = carousel->speed;
    Step(150);  // 2.5 s
    EXPECT_NEAR(carousel->speed, s1 - 50.0f, 1.0f) << "20 degrees a second less every second";
    // 150 and 160 steps make about 5.2 seconds, just more than the 5 that 100 degrees a second
    // need at 20 less each second. The speed must then be exactly 0, so braking may not run on
    // below it into a backward turn.
    Step(160);
    EXPECT_FLOAT_EQ(carousel->speed, 0.0f);
    const float rest = h->angle();
    Step(30);
    EXPECT_FLOAT_EQ(h->angle(), rest) << "at rest";
}

TEST_F(FunParkRides, TheGirlsFellowAnimationsRunFourFramesAViewAndSlowWithTheRide) {
    LVL_LUNAPARK_CarouselHorse* h = Horse(90.0f, 90.0f);  // a view every 0.25 s: 16 frames a second
    eng::GameObject* g = eng::GameObject::Create("Girl");
    auto* girl = g->AddComponent<zot::LVL_LUNAPARK_Dougther>();
    girl->horse = h;
    girl->animator = test::AnimatorWithClips(g, {{zot::LVL_LUNAPARK_Dougther::kRideClip, 16}});
    eng::GameObject* balloon = eng::GameObject::Create("Balloon");
    eng::SpriteAnimator* fellow = test::AnimatorWithClips(balloon, {{"float", 8, eng::ClipWrapMode::Loop}});
    fellow->Play("float");
    girl->animatorsToStop.emplace_back(fellow);
    Step(120);
    EXPECT_EQ(girl->animator->currentFrame(), h->frame) << "the girl shows the horse's view";
    EXPECT_NEAR(fellow->fps(), 16.0f, 1.0f);
    // At 45 degrees a second a view of 22.5 degrees lasts 0.5 s, and four frames in that time make
    // 8 a second. Only the carousel is changed, so the new rate has to pass through the horse to
    // the girl and on to her fellows.
    carousel->speed = 45.0f;
    Step(120);
    EXPECT_NEAR(fellow->fps(), 8.0f, 1.0f) << "half the ride's speed, half the rate";
    // Disabling the component is enough to stop the fellows; no step runs before the check.
    girl->SetEnabled(false);
    EXPECT_FALSE(fellow->isPlaying()) << "stopped with the girl";
}

TEST_F(FunParkRides, OnlyAHeroPullsTheLeverAndOnlyOnce) {
    zot::Character* hero = Hero({0, 0, 0});
    zot::Character* thug = Thug({2, 0, 0});
    Step(1);
    // This drawer takes the place of the hero's own, so the length of the pull is in the test's
    // hands and does not depend on any real clip.
    auto* d = eng::GameObject::Create("PullDrawer", hero->transform())->AddComponent<PullDrawer>();
    hero->drawer = d;
    auto* lever = eng::GameObject::Create("Lever")->AddComponent<zot::LVL_LUNAPARK_CarouselSwitch>();
    Step(1);
    EXPECT_FALSE(lever->CanInteract(thug));
    ASSERT_TRUE(lever->CanInteract(hero));
    lever->BeginCharacterInteraction(hero);
    EXPECT_EQ(d->custom, "action");
    EXPECT_FALSE(lever->CanInteract(hero)) << "in use";
    // The flag is still set, so the lever has to stay busy for as long as the clip plays, not for
    // a fixed time.
    Step(5);
    EXPECT_TRUE(lever->IsInteracting()) << "while the pull plays";
    // Clearing the flag is the only sign that the pull is over. The lever must notice it in its
    // next step, end the interaction and disable itself.
    d->playing = false;
    Step(1);
    EXPECT_FALSE(lever->IsInteracting());
    EXPECT_FALSE(lever->enabled());
    EXPECT_FALSE(lever->CanInteract(hero)) << "used once";
}

TEST_F(FunParkRides, TheWheelTurnsItsPartsAndItsCabinsStayUpright) {
    eng::GameObject* w = eng::GameObject::Create("Wheel");
    auto* wheel = w->AddComponent<zot::LVL_LUNAPARK_FerrisWheel>();
    eng::GameObject* parts[4];
    for (auto*& p : parts) p = eng::GameObject::Create("Part", w->transform());
    // Only the cab starts turned. All four parts must read about 40 after one second, so the
    // others take over the cab's angle instead of adding 10 degrees to their own 0.
    parts[0]->transform()->SetEulerAngles({0, 0, 30});
    wheel->cab = parts[0]->transform();
    wheel->vertical_front = parts[1]->transform();
    wheel->vertical_back = parts[2]->transform();
    wheel->horizontal = parts[3]->transform();
    eng::GameObject* cabin = eng::GameObject::Create("Cabin", parts[0]->transform());
    cabin->transform()->SetLocalPosition({0, 5, 0});
    // The cabin is a child of the cab and would tilt with it. The lock has to cancel that turn.
    cabin->AddComponent<zot::LVL_LUNAPARK_LockRotation>();
    Step(60);
    for (auto* p : parts) EXPECT_NEAR(p->transform()->eulerAngles().z, 40.0f, 0.3f) << "from the cab's 30, 10 a second";
    Step(60 * 33);  // past a whole turn
    // 40 + 330 is 370, while the part may read 10. DeltaAngle takes both as the same direction,
    // where a plain subtraction would be off by a whole turn.
    EXPECT_NEAR(eng::Mathf::DeltaAngle(parts[1]->transform()->eulerAngles().z, 40.0f + 330.0f), 0.0f, 0.5f);
    // DeltaAngle is needed here too: an upright cabin may read just under 360 instead of 0.
    EXPECT_NEAR(eng::Mathf::DeltaAngle(cabin->transform()->eulerAngles().z, 0.0f), 0.0f, 1e-2f) << "upright";
}

}  // namespace
