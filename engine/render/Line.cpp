/*
 * Registers the line's fields by name and draws its points as flat coloured bands. Draw takes each
 * pair of neighbouring points through WorldPoint, which reads them with GetPosition and applies
 * the object's matrix when they are local. It widens the pair into four corners, and the context
 * projects these to pixels before the quad is drawn.
 */
#include "engine/render/Line.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {
const auto regLine = Register<LineRenderer, Renderer>("LineRenderer")
                         .Field("positions", &LineRenderer::positions)
                         .Field("useWorldSpace", &LineRenderer::useWorldSpace)
                         .Field("width", &LineRenderer::width)
                         .Field("color", &LineRenderer::color);
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vec3{};
}

void LineRenderer::SetPosition(int index, const Vec3& p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::WorldPoint(int index) const {
    const Vec3 p = GetPosition(index);
    return useWorldSpace ? p : transform()->localToWorldMatrix().MultiplyPoint3x4(p);
}

Bounds LineRenderer::ComputeLocalBounds() const {
    if (positions.empty()) return Bounds({0, 0, 0}, {0, 0, 0});
    // Starts at the first point, not the origin, so a line far from the origin does not get a box
    // stretched back to it.
    Bounds b(positions[0], {0, 0, 0});
    for (const Vec3& p : positions) b.Encapsulate(p);
    return b;
}

void LineRenderer::Draw(DrawContext& ctx) {
    const Material* m = activeMaterial();
    Texture* white = Texture::White();
    const Rect src(0, 0, float(white->width()), float(white->height()));
    // n points give n - 1 bands, so a line of none or one draws nothing.
    for (int i = 0; i + 1 < positionCount(); ++i) {
        const Vec3 a = WorldPoint(i), b = WorldPoint(i + 1);
        // Each segment is a flat band facing the camera's plane, as wide as asked across its run.
        const Vec3 along = (b - a).Normalized();
        // The run turned a quarter turn in the XY plane, z dropped: a run along (1, 0, 0) gives
        // (0, 1, 0), and width 0.05 puts each edge 0.025 from the centre.
        const Vec3 side = Vec3{-along.y, along.x, 0.0f}.Normalized() * (width * 0.5f);
        const std::array<Vec3, 4> corners{a - side, b - side, b + side, a + side};
        std::array<Vec2, 4> px;
        if (ctx.ProjectQuad(corners, px)) ctx.DrawSpritePixels(white, src, px, color, m);
    }
}

}  // namespace eng
