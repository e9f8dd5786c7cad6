// Axis-aligned 2D rectangles (x, y is the minimum corner): screen areas, viewports, sprite frames.
#pragma once

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector.h"

namespace eng {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr Rect(Vec2 position, Vec2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    static constexpr Rect zero() { return {}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 position() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Moving one edge keeps the opposite edge where it is.
    constexpr void SetXMin(float v) {
        width += x - v;
        x = v;
    }
    constexpr void SetYMin(float v) {
        height += y - v;
        y = v;
    }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }
    constexpr void SetCenter(Vec2 c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }

    // Min edges inclusive, max edges exclusive, so tiled rects never both claim a point. With
    // allowInverse a rect of negative width or height is treated as its normalised self.
    constexpr bool Contains(Vec2 p, bool allowInverse = false) const {
        float x0 = x, x1 = x + width, y0 = y, y1 = y + height;
        if (allowInverse) {
            if (x1 < x0) {
                float t = x0;
                x0 = x1;
                x1 = t;
            }
            if (y1 < y0) {
                float t = y0;
                y0 = y1;
                y1 = t;
            }
        }
        return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1;
    }
    // Strict: rects that only share an edge do not overlap.
    constexpr bool Overlaps(const Rect& o, bool allowInverse = false) const {
        Rect a = allowInverse ? Normalized() : *this;
        Rect b = allowInverse ? o.Normalized() : o;
        return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
    }
    constexpr Rect Normalized() const {
        return MinMaxRect(Mathf::Min(xMin(), xMax()), Mathf::Min(yMin(), yMax()), Mathf::Max(xMin(), xMax()),
                          Mathf::Max(yMin(), yMax()));
    }
    // Point inside the rect to 0..1 coordinates and back (viewport maths).
    constexpr Vec2 PointToNormalized(Vec2 p) const {
        return {Mathf::InverseLerp(x, xMax(), p.x), Mathf::InverseLerp(y, yMax(), p.y)};
    }
    constexpr Vec2 NormalizedToPoint(Vec2 n) const {
        return {Mathf::Lerp(x, xMax(), n.x), Mathf::Lerp(y, yMax(), n.y)};
    }

    constexpr bool operator==(const Rect& o) const = default;
};

}  // namespace eng
