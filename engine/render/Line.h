// Line renderers: a polyline of straight segments of one width and colour, its points in the object's
// space or in world space. Ropes and cables that must join two moving things are drawn with them.
#pragma once

#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = false;  // false: the points move with the object
    float width = 0.05f;
    Color color = Color::white();

    int positionCount() const { return static_cast<int>(positions.size()); }
    // A point index outside the line reads as the origin and is never written.
    Vec3 GetPosition(int index) const;
    void SetPosition(int index, const Vec3& p);
    Vec3 WorldPoint(int index) const;

    void Draw(DrawContext& ctx) override;

protected:
    Bounds ComputeLocalBounds() const override;
};

}  // namespace eng
