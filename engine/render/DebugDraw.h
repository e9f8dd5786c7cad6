// World-space debug drawing: lines, rays, boxes, circles and spheres that the
// game's code throws in while we chase a bug, drawn over the game view through
// the game camera's own matrices (custom projections and views included). Each
// shape lives for a number of seconds of unscaled time, or for the one frame it
// was asked in when that is 0, so a pause menu does not freeze them on screen.
// Shapes are drawn by the render phase right after the game camera, so they
// land in its picture (render texture or display) before the screen camera
// shows it; a headless display gets them too, which is what lets the tests read
// them back as pixels.
#pragma once

#include <cstddef>

#include "engine/core/math/Color.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Vector.h"

namespace eng {

class Camera;

class DebugDraw {
public:
    // On in development builds, off in the shipped game. While off, calls are
    // ignored and nothing is drawn; turning it off drops what was queued.
    static bool enabled();
    static void SetEnabled(bool on);

    static void Line(const Vec3& a, const Vec3& b, const Color& colour = Color::white(), float seconds = 0.0f);
    // From `origin` to `origin + direction`: the direction's length is the
    // length drawn.
    static void Ray(const Vec3& origin, const Vec3& direction, const Color& colour = Color::white(),
                    float seconds = 0.0f);
    // The twelve edges of a box of full size `size` around `center`, turned by
    // `rotation`.
    static void Box(const Vec3& center, const Vec3& size, const Color& colour = Color::white(), float seconds = 0.0f,
                    const Quat& rotation = Quat::identity());
    // A circle in the plane through `center` with the given normal (the default
    // faces the camera of a side view).
    static void Circle(const Vec3& center, float radius, const Color& colour = Color::white(), float seconds = 0.0f,
                       const Vec3& normal = Vec3(0, 0, 1));
    // Three great circles, one per axis plane.
    static void Sphere(const Vec3& center, float radius, const Color& colour = Color::white(), float seconds = 0.0f);

    // Drops every queued shape.
    static void Clear();
    // Segments waiting to be drawn (a box is twelve).
    static std::size_t pendingSegments();

    // The camera the shapes are drawn through. Unset (null), it is the enabled
    // camera tagged "GameCamera", else the main camera, else the first camera
    // drawn.
    static void SetCamera(Camera* camera);
    static Camera* camera();

    // Draws every live shape through `camera` into its target now (the render
    // phase does this; tools that render a camera by hand may too).
    static void DrawInto(Camera& camera);
};

}  // namespace eng
