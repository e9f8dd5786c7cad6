// How the wall-ball court's sprites stand over its 3D points: a follower maps a court point through the
// perspective court camera and back through the orthographic sprite camera (checked against the
// projection worked out by hand), goes out with its target when asked to, the ball's shadow sits under the
// ball on the ground and hides with it, the bounce arrows fade once per change and follow the first
// bounce, and the light's flicker keeps its colour.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/minigames/wallball/MGPelota_Ball.h"
#include "game/minigames/wallball/MGPelota_BouncePos.h"
#include "game/minigames/wallball/MGPelota_Presentation.h"
#include "support/EngineFixture.h"

namespace {

// The court camera: perspective, 60 degrees high, at (0, 5, -20) looking along +z. The sprite camera:
// orthographic, 5 units half-high, at (10, 0, -10).
constexpr float kFov = 60.0f, kOrthoSize = 5.0f;
const eng::Vec3 kCourtEye(0, 5, -20), kSpriteEye(10, 0, -10);

class WallBallPresentation : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        court = eng::GameObject::Create("CourtCamera")->AddComponent<eng::Camera>();
        court->SetOrthographic(false);
        court->SetFieldOfView(kFov);
        court->transform()->SetPosition(kCourtEye);
        sprites = eng::GameObject::Create("SpriteCamera")->AddComponent<eng::Camera>();
        sprites->SetOrthographic(true);
        sprites->SetOrthographicSize(kOrthoSize);
        sprites->transform()->SetPosition(kSpriteEye);
    }
    // Where the sprite camera puts a court point, worked out from the two projections: the court
    // camera's slope to the point, scaled by the sprite camera's half-height, at the point's depth in front
    // of the sprite camera.
    static eng::Vec3 Expected(const eng::Vec3& world) {
        const eng::Vec3 rel = world - kCourtEye;
        const float slope = std::tan(kFov * 0.5f * 3.14159265f / 180.0f);
        return {kSpriteEye.x + kOrthoSize * rel.x / (rel.z * slope),
                kSpriteEye.y + kOrthoSize * rel.y / (rel.z * slope), kSpriteEye.z + rel.z};
    }
    zot::Follow_PerspectiveToOrthographic* Follower(eng::Transform* target, eng::Vec3 offset = {}) {
        auto* f = eng::GameObject::Create("Follower")->AddComponent<zot::Follow_PerspectiveToOrthographic>();
        f->worldPosCamera = court;
        f->myCamera = sprites;
        f->follow = target;
        f->offset = offset;
        return f;
    }
    eng::Camera* court = nullptr;
    eng::Camera* sprites = nullptr;
};

TEST_F(WallBallPresentation, AFollowerStandsWhereTheCourtCameraSeesItsTargetPlusTheOffset) {
    auto* target = eng::GameObject::Create("Player");
    const eng::Vec3 offset(0, 0.5f, 0);
    auto* follower = Follower(target->transform(), offset);
    for (const eng::Vec3 p : {eng::Vec3(2, 1, 4), eng::Vec3(-7, 0, 10), eng::Vec3(12, 3, -2), eng::Vec3(0, 5, 0)}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
        target->transform()->SetPosition(p);
        Step();
        test::ExpectVec3(follower->transform()->position(), Expected(p + offset), 1e-3f);
        // The screen point in the display's pixels (1280 x 720 with no window), the depth in units.
        const eng::Vec3 rel = p + offset - kCourtEye;
        const float slope = std::tan(kFov * 0.5f * 3.14159265f / 180.0f);
        test::ExpectVec3(follower->_screenPos,
                         {640 + 360 * rel.x / (rel.z * slope), 360 + 360 * rel.y / (rel.z * slope), rel.z}, 1e-2f);
    }
    // A point synchronised by hand takes the same mapping, the offset included, until the next frame
    // follows the target again.
    follower->follow = nullptr;
    follower->ManualSyncPosition({3, 0, 6});
    test::ExpectVec3(follower->transform()->position(), Expected(eng::Vec3(3, 0, 6) + offset), 1e-3f);
}

TEST_F(WallBallPresentation, AFollowerThatGoesOutWithItsTargetStopsUntilSwitchedBackOn) {
    auto* target = eng::GameObject::Create("Mark");
    target->transform()->SetPosition({1, 0, 2});
    auto* staying = Follower(target->transform());
    auto* leaving = Follower(target->transform());
    leaving->syncDisable = true;
    Step();
    ASSERT_TRUE(leaving->gameObject()->activeSelf());
    // A hand synchronisation never switches a follower off, whatever its target.
    target->SetActive(false);
    leaving->ManualSyncPosition({1, 0, 2});
    EXPECT_TRUE(leaving->gameObject()->activeSelf());
    Step();
    EXPECT_FALSE(leaving->gameObject()->activeSelf());
    EXPECT_TRUE(staying->gameObject()->activeSelf());
    // Out, it no longer follows.
    const eng::Vec3 left = leaving->transform()->position();
    target->transform()->SetPosition({-6, 2, 8});
    Step(3);
    test::ExpectVec3(leaving->transform()->position(), left);
    test::ExpectVec3(staying->transform()->position(), Expected({-6, 2, 8}), 1e-3f);
    // Both back on: it follows again from the next frame.
    target->SetActive(true);
    leaving->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(leaving->gameObject()->activeSelf());
    test::ExpectVec3(leaving->transform()->position(), Expected({-6, 2, 8}), 1e-3f);
}

TEST_F(WallBallPresentation, TheShadowSitsUnderTheBallOnTheGroundAndHidesWithIt) {
    auto* ball = eng::GameObject::Create("Ball");
    auto* shadowGo = eng::GameObject::Create("Shadow");
    auto* sprite = shadowGo->AddComponent<eng::ToolkitSprite>();
    auto* shadow = shadowGo->AddComponent<zot::MGPelota_BallShadow>();
    shadow->myBall = ball;
    shadow->mySpriteRenderer = sprite;
    shadow->worldPosCamera = court;
    shadow->myCamera = sprites;
    shadow->offset = {0, 0.1f, 0};
    // The ball's height never moves the shadow: it stands on the ground below the ball.
    for (const float height : {0.4f, 6.0f, 14.0f}) {
        ball->transform()->SetPosition({3, height, -2});
        Step();
        EXPECT_TRUE(sprite->enabled());
        test::ExpectVec3(shadow->followVector, {3, 0, -2});
        test::ExpectVec3(shadowGo->transform()->position(), Expected({3, 0.1f, -2}), 1e-3f);
    }
    ball->SetActive(false);
    ball->transform()->SetPosition({-5, 2, 4});
    Step(2);
    EXPECT_FALSE(sprite->enabled());
    test::ExpectVec3(shadowGo->transform()->position(), Expected({3, 0.1f, -2}), 1e-3f);
    // Drawn again, under the ball's new place, from the first frame the ball is back.
    ball->SetActive(true);
    Step();
    EXPECT_TRUE(sprite->enabled());
    test::ExpectVec3(shadowGo->transform()->position(), Expected({-5, 0.1f, 4}), 1e-3f);
}

TEST_F(WallBallPresentation, TheBounceArrowsFadeOncePerChangeAndFollowTheFirstBounce) {
    auto* arrowGo = eng::GameObject::Create("BounceArrow");
    auto* arrow = arrowGo->AddComponent<zot::MGPelota_BounceArrow>();
    eng::ToolkitSprite* sides[4];
    for (int i = 0; i < 4; ++i) {
        sides[i] = eng::GameObject::Create("Arrow" + std::to_string(i))->AddComponent<eng::ToolkitSprite>();
        sides[i]->SetColor(eng::Color::white().WithAlpha(0));
    }
    arrow->topArrow = sides[0];
    arrow->rightArrow = sides[1];
    arrow->downArrow = sides[2];
    arrow->leftArrow = sides[3];
    const float dt = 0.02f;
    auto alphas = [&](float a, const char* when) {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(sides[i]->color().a, a, 1e-3f) << when << " arrow " << i;
    };
    arrow->Show(true);
    EXPECT_TRUE(arrow->isEnabled);
    Step(15, dt);  // 0.3 s into the half-second fade in
    EXPECT_LT(sides[0]->color().a, 1.0f);
    EXPECT_GT(sides[0]->color().a, 0.0f);
    // Shown again while shown: the first fade goes on and ends at half a second, not later.
    arrow->Show(true);
    Step(11, dt);
    alphas(1, "half a second after showing");
    // Hidden: gone within a tenth of a second.
    arrow->Show(false);
    EXPECT_FALSE(arrow->isEnabled);
    Step(6, dt);
    alphas(0, "a tenth of a second after hiding");

    // Each frame, the arrows' follower is pointed at the ball's first-bounce marker when it has one.
    auto* ball = eng::GameObject::Create("Ball")->AddComponent<zot::MGPelota_Ball>();
    auto* follower = eng::GameObject::Create("ArrowFollow")->AddComponent<zot::Follow_PerspectiveToOrthographic>();
    auto* elsewhere = eng::GameObject::Create("Elsewhere");
    follower->follow = elsewhere->transform();
    arrow->myBall = ball;
    arrow->perspectiveToOrthographic = follower;
    Step();
    EXPECT_EQ(follower->follow.Get(), elsewhere->transform());  // no marker: left as it was
    auto* mark = eng::GameObject::Create("BouncePoint1")->AddComponent<zot::MGPelota_BouncePos>();
    ball->firstBounceOnGround = mark;
    Step();
    EXPECT_EQ(follower->follow.Get(), mark->transform());
}

TEST_F(WallBallPresentation, TheLightFlickersBetweenSixTenthsAndFullInItsOwnColour) {
    auto* go = eng::GameObject::Create("Light");
    auto* sprite = go->AddComponent<eng::ToolkitSprite>();
    const eng::Color amber(1, 0.6f, 0.2f, 0.8f);
    sprite->SetColor(amber);
    auto* glow = go->AddComponent<zot::MGPelota_LightGlow>();
    // No flicker speed: the first frame takes the sprite and its colour, and the alpha never moves.
    glow->lightFlickerSpeed = 0;
    Step(5);
    EXPECT_EQ(glow->spriteRenderer.Get(), sprite);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.8f);
    // A speed that covers a whole frame: each frame's alpha is the drawn target, within [0.6, 1], while
    // the colour stays the light's.
    glow->lightFlickerSpeed = 100;
    float low = 1, high = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        const eng::Color c = sprite->color();
        EXPECT_FLOAT_EQ(c.r, amber.r);
        EXPECT_FLOAT_EQ(c.g, amber.g);
        EXPECT_FLOAT_EQ(c.b, amber.b);
        low = std::min(low, c.a);
        high = std::max(high, c.a);
    }
    EXPECT_GE(low, 0.6f);
    EXPECT_LE(high, 1.0f);
    EXPECT_GT(high - low, 0.1f);  // it does flicker
}

TEST_F(WallBallPresentation, ASpriteCopiesWhetherItsSourceIsShownInTheScene) {
    auto* parent = eng::GameObject::Create("Player");
    auto* source = eng::GameObject::Create("Selector");
    source->transform()->SetParent(parent->transform());
    auto* copy = eng::GameObject::Create("Copy");
    auto* sprite = copy->AddComponent<eng::ToolkitSprite>();
    auto* mirror = copy->AddComponent<zot::SpriteCopyEnableAndActive>();
    mirror->goToCopy = source;
    mirror->mySprite = sprite;
    Step();
    EXPECT_TRUE(sprite->enabled());
    parent->SetActive(false);  // the source itself stays on, its parent is out
    Step();
    EXPECT_FALSE(sprite->enabled());
    parent->SetActive(true);
    Step();
    EXPECT_TRUE(sprite->enabled());
    source->SetActive(false);
    Step();
    EXPECT_FALSE(sprite->enabled());
}

}  // namespace
