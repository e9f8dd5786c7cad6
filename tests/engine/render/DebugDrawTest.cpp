// Debug drawing read back as pixels: shapes land where the game camera maps
// them (display or its render texture), live for their unscaled seconds, and
// the switch turns them off.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/DebugDraw.h"
#include "support/RenderFixture.h"

namespace {

using eng::Color;
using eng::Color32;
using eng::DebugDraw;
using eng::Vec3;
using test::Describe;
using test::Near;

const Color32 kRed(255, 0, 0), kBlack(0, 0, 0), kBlue(0, 0, 255);

class DebugDrawTest : public test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        DebugDraw::SetEnabled(true);
    }
};

// World points sit on pixel centres: x + 0.5 and y + 0.5 in the test camera.
TEST_F(DebugDrawTest, LineLandsWhereTheCameraMapsItForOneFrame) {
    MakeCamera();
    DebugDraw::Line({-10.5f, 3.5f, 0}, {10.5f, 3.5f, 0}, Color::red());
    Step();
    for (float x : {-10.0f, -3.0f, 0.0f, 9.0f}) EXPECT_TRUE(Near(At(x, 3.5f), kRed)) << x << Describe(At(x, 3.5f));
    EXPECT_TRUE(Near(At(0, 2.5f), kBlack));
    EXPECT_TRUE(Near(At(0, 4.5f), kBlack));
    EXPECT_TRUE(Near(At(14, 3.5f), kBlack));

    // Zero seconds means the frame it was asked in.
    Step();
    EXPECT_TRUE(Near(At(0, 3.5f), kBlack)) << Describe(At(0, 3.5f));
    EXPECT_EQ(DebugDraw::pendingSegments(), 0u);
}

TEST_F(DebugDrawTest, ShapesOutlineWhereExpected) {
    MakeCamera();
    DebugDraw::Box({0.5f, 0.5f, 0}, {10, 10, 2}, Color::red());
    DebugDraw::Ray({15.5f, -10.5f, 0}, {0, 21, 0}, Color::red());
    DebugDraw::Circle({-15.5f, 10.5f, 0}, 5.0f, Color::red());
    Step();
    // Box edges at x = -4.5 and 5.5, y = -4.5 and 5.5; nothing inside.
    EXPECT_TRUE(Near(At(-4.5f, 0.5f), kRed)) << Describe(At(-4.5f, 0.5f));
    EXPECT_TRUE(Near(At(5.5f, 0.5f), kRed));
    EXPECT_TRUE(Near(At(0.5f, -4.5f), kRed));
    EXPECT_TRUE(Near(At(0.5f, 5.5f), kRed));
    EXPECT_TRUE(Near(At(0.5f, 0.5f), kBlack));
    // The ray runs its direction's length.
    EXPECT_TRUE(Near(At(15.5f, 0), kRed));
    EXPECT_TRUE(Near(At(15.5f, 9), kRed));
    EXPECT_TRUE(Near(At(15.5f, 12.5f), kBlack));
    // The circle faces the side camera: its rightmost point, not its centre.
    EXPECT_TRUE(Near(At(-10.5f, 10.5f), kRed)) << Describe(At(-10.5f, 10.5f));
    EXPECT_TRUE(Near(At(-15.5f, 10.5f), kBlack));
}

TEST_F(DebugDrawTest, LivesForItsUnscaledSecondsEvenWhenTimeIsStopped) {
    MakeCamera();
    eng::Time::SetScale(0.0f);  // a paused game must not freeze debug lines on screen
    DebugDraw::Line({-10.5f, 0.5f, 0}, {10.5f, 0.5f, 0}, Color::red(), 1.0f);
    std::vector<bool> seen;
    for (int i = 0; i < 6; ++i) {
        Step(1, 0.25f);
        seen.push_back(Near(At(0, 0.5f), kRed));
    }
    // Asked at t, drawn while the frame's unscaled time is below t + 1.
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(DebugDraw::pendingSegments(), 0u);
}

TEST_F(DebugDrawTest, SwitchedOffDrawsAndKeepsNothing) {
    MakeCamera();
    DebugDraw::Line({-10.5f, 0.5f, 0}, {10.5f, 0.5f, 0}, Color::red(), 5.0f);
    DebugDraw::SetEnabled(false);  // drops the queued line too
    DebugDraw::Line({-10.5f, 1.5f, 0}, {10.5f, 1.5f, 0}, Color::red(), 5.0f);
    EXPECT_EQ(DebugDraw::pendingSegments(), 0u);
    Step();
    EXPECT_TRUE(Near(At(0, 0.5f), kBlack));
    EXPECT_TRUE(Near(At(0, 1.5f), kBlack));
}

// The game camera renders into a texture another camera shows: the lines must
// be in that texture, drawn after the game camera's picture, and not on top of
// the later camera's output.
TEST_F(DebugDrawTest, DrawsIntoTheGameCamerasTarget) {
    eng::Camera* game = MakeCamera(Color(0, 0, 0, 1), "Game");
    game->gameObject()->SetTag("GameCamera");
    auto rt = eng::RenderTexture::Create(W, H, 0, "game");
    game->SetTargetTexture(rt);
    eng::Camera* screen = MakeCamera(Color(0, 0, 1, 1), "Screen");
    screen->SetDepth(1);
    EXPECT_EQ(DebugDraw::camera(), game);

    DebugDraw::Line({-10.5f, 3.5f, 0}, {10.5f, 3.5f, 0}, Color::red());
    Step();
    std::vector<Color32> px;
    ASSERT_TRUE(rt->ReadPixels(px));
    ASSERT_EQ(px.size(), std::size_t(W) * H);
    // World y 3.5 is bottom-up row 27, top-down row H - 1 - 27.
    const Color32 onLine = px[std::size_t(H - 1 - 27) * W + 32];
    const Color32 offLine = px[std::size_t(H - 1 - 30) * W + 32];
    EXPECT_TRUE(Near(onLine, kRed)) << Describe(onLine);
    EXPECT_TRUE(Near(offLine, kBlack)) << Describe(offLine);
    EXPECT_TRUE(Near(At(0, 3.5f), kBlue)) << Describe(At(0, 3.5f));
}

TEST_F(DebugDrawTest, PerspectiveLinesBehindTheCameraAreCut) {
    eng::Camera* cam = MakeCamera();
    cam->SetOrthographic(false);
    cam->SetFieldOfView(90.0f);
    // From 10 units in front of the camera, up and right of its axis, to 20
    // units behind it: the front part rises to the top right; a segment that
    // was not cut would also show its mirror image in the bottom half.
    DebugDraw::Line({0.5f, 0.5f, 0}, {0.5f, 0.5f, -30}, Color::red());
    DebugDraw::Line({-30, 0.5f, -20}, {30, 0.5f, -20}, Color::red());  // wholly behind
    Step();
    int top = 0, bottom = 0;
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y)
            if (Near(Px(x, y), kRed)) ++(y >= H / 2 ? top : bottom);
    EXPECT_GT(top, 5);
    EXPECT_EQ(bottom, 0);
}

}  // namespace
