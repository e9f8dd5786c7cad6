// Matrix conventions: column vectors, m(row, col), TRS order, inverses and our clip space.
#include <gtest/gtest.h>

#include "engine/core/math/Mat4.h"

namespace {

using eng::Mat4;
using eng::Quat;
using eng::Vec3;
using eng::Vec4;

TEST(Mat4, ElementAccessIsRowColumnWithTranslationInTheLastColumn) {
    Mat4 t = Mat4::Translate(Vec3{1, 2, 3});
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t(1, 3), 2.0f);
    EXPECT_EQ(t(2, 3), 3.0f);
    EXPECT_EQ(t(3, 0), 0.0f);
    EXPECT_TRUE(t.GetColumn(3) == Vec4(1, 2, 3, 1));
    EXPECT_TRUE(t.Transposed().GetRow(3) == Vec4(1, 2, 3, 1));
    Mat4 literal(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    EXPECT_EQ(literal(1, 2), 7.0f);
    EXPECT_EQ(literal.m(3, 0), 13.0f);
}

TEST(Mat4, TrsScalesThenRotatesThenTranslates) {
    Mat4 m = Mat4::TRS(Vec3{10, 0, 0}, Quat::AngleAxis(90, Vec3::up()), Vec3{2, 1, 1});
    // forward (0,0,1): scale leaves it, rotation takes it to +x, then +10.
    EXPECT_TRUE(m.MultiplyPoint3x4(Vec3{0, 0, 1}) == Vec3(11, 0, 0));
    // +x is doubled first, then rotated to -z.
    EXPECT_TRUE(m.MultiplyPoint3x4(Vec3{1, 0, 0}) == Vec3(10, 0, -2));
    EXPECT_TRUE(m.MultiplyVector(Vec3{1, 0, 0}) == Vec3(0, 0, -2));
    EXPECT_TRUE(m.MultiplyPoint(Vec3{1, 0, 0}) == Vec3(10, 0, -2));
    EXPECT_TRUE(m == Mat4::Translate(Vec3{10, 0, 0}) * Mat4::Rotate(Quat::AngleAxis(90, Vec3::up())) *
                         Mat4::Scale(Vec3{2, 1, 1}));
    EXPECT_TRUE(m.GetPosition() == Vec3(10, 0, 0));
    EXPECT_TRUE(m.GetScale() == Vec3(2, 1, 1));
    EXPECT_TRUE(m.GetRotation() == Quat::AngleAxis(90, Vec3::up()));
}

TEST(Mat4, InverseTimesMatrixIsIdentity) {
    const Mat4 cases[] = {
        Mat4::TRS(Vec3{1, -2, 3}, Quat::Euler(20, 40, 60), Vec3{0.5f, 2, 3}),
        Mat4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
        Mat4::Ortho(-8, 8, -4.5f, 4.5f, 0.1f, 100),
        Mat4(2, 0, 0, 1, 0, 0, 3, 0, 0, 1, 0, 0, 1, 0, 0, 1),
    };
    for (const Mat4& m : cases) {
        bool ok = false;
        Mat4 inv = Mat4::Inverse(m, &ok);
        EXPECT_TRUE(ok);
        EXPECT_TRUE((inv * m).Approx(Mat4::identity(), 1e-4f));
        EXPECT_TRUE((m * inv).Approx(Mat4::identity(), 1e-4f));
    }
    bool ok = true;
    EXPECT_TRUE(Mat4::Inverse(Mat4::Scale(Vec3{1, 0, 1}), &ok) == Mat4::zero());
    EXPECT_FALSE(ok);
    EXPECT_NEAR(Mat4::Scale(Vec3{2, 3, 4}).Determinant(), 24.0f, 1e-5f);
}

TEST(Mat4, PerspectiveMapsNearToMinusOneAndFarToPlusOne) {
    Mat4 p = Mat4::Perspective(90, 2.0f, 1, 100);
    EXPECT_NEAR(p.MultiplyPoint(Vec3{0, 0, 1}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint(Vec3{0, 0, 100}).z, 1.0f, 1e-5f);
    // 90 degrees vertical: the top edge at depth d is y = d; aspect 2: the right edge is x = 2d.
    Vec3 corner = p.MultiplyPoint(Vec3{20, 10, 10});
    EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
    // w carries the view depth.
    EXPECT_NEAR((p * Vec4(3, 4, 7, 1)).w, 7.0f, 1e-5f);

    Mat4 o = Mat4::Ortho(0, 640, 0, 360, 0, 10);
    EXPECT_TRUE(o.MultiplyPoint(Vec3{640, 360, 10}) == Vec3(1, 1, 1));
    EXPECT_TRUE(o.MultiplyPoint(Vec3{0, 0, 0}) == Vec3(-1, -1, -1));
}

TEST(Mat4, LookAtPutsTheTargetStraightAhead) {
    Vec3 eye{5, 3, -10}, target{0, 0, 0};
    Mat4 view = Mat4::LookAt(eye, target);
    EXPECT_TRUE(view.MultiplyPoint3x4(eye) == Vec3::zero());
    Vec3 t = view.MultiplyPoint3x4(target);
    EXPECT_NEAR(t.x, 0.0f, 1e-4f);
    EXPECT_NEAR(t.y, 0.0f, 1e-4f);
    EXPECT_NEAR(t.z, (target - eye).Length(), 1e-4f);
    // World up stays up on screen: a point above the target is above the view axis.
    EXPECT_GT(view.MultiplyPoint3x4(Vec3{0, 1, 0}).y, 0.0f);
    // The camera looking down +z from the origin is the identity view.
    EXPECT_TRUE(Mat4::LookAt(Vec3::zero(), Vec3::forward()).Approx(Mat4::identity()));
}

}  // namespace
