// Simple meshes: quads (the screen picture, display panels) and small triangle
// models, drawn with per-triangle back-to-front sorting since we keep no depth
// buffer.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Renderer.h"

namespace eng {

struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;        // 0..1, v up; may be empty (untextured)
    std::vector<Color> colors;   // per vertex; may be empty (white)
    std::vector<int> triangles;  // three indices each

    // A w×h quad centred on the origin in the x–y plane: vertices bottom-left,
    // bottom-right, top-right, top-left; uv covering the whole texture.
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    Bounds bounds() const;
    // True for the four-vertex, two-triangle quads Quad() makes: those draw as
    // one sprite quad.
    bool isQuad() const;
};

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    void Draw(DrawContext& ctx) override;
    bool CoversViewport(const DrawContext& ctx) const override;

protected:
    Bounds ComputeLocalBounds() const override { return mesh ? mesh->bounds() : Bounds({0, 0, 0}, {0, 0, 0}); }

private:
    // A quad's picture: its texture, texels and target corners; false for other meshes, for a
    // shadows-only copy and when the quad is behind the camera.
    bool QuadPicture(const DrawContext& ctx, Texture*& tex, Rect& src, std::array<Vec2, 4>& px) const;
};

}  // namespace eng
