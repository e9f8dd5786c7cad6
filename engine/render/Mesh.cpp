// Mesh renderers: quads go through the sprite effect programs; other meshes are
// sorted per triangle.
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFields.h"

namespace eng {

namespace {
// Draws a mesh by one of two routes. A mesh that passes isQuad() and isn't shadows-only goes
// through QuadPicture, which turns it into a texture, a texel rectangle and four projected
// corners; Draw passes these to DrawWrapped, and CoversViewport tests the same values for
// coverage. Other meshes are moved to world space, sorted by triangle depth and drawn as one
// vertex list. Both routes read the texture, its offset and its scale from the active material.
const auto regMesh = Register<MeshRenderer, Renderer>("MeshRenderer").Field("mesh", &MeshRenderer::mesh);
}

std::shared_ptr<Mesh> Mesh::Quad(float w, float h) {
    auto m = std::make_shared<Mesh>();
    float x = w * 0.5f, y = h * 0.5f;
    m->vertices = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
    m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m->triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

// The box starts as a point at the first vertex, so the origin is not pulled in when the mesh lies
// away from it. An empty mesh gives a zero box at the origin.
Bounds Mesh::bounds() const {
    if (vertices.empty()) return Bounds({0, 0, 0}, {0, 0, 0});
    Bounds b(vertices[0], {0, 0, 0});
    for (const Vec3& v : vertices) b.Encapsulate(v);
    return b;
}

// Compares counts and index order but not positions, so a skewed four-corner mesh passes too.
// Vertex colours rule a mesh out because the quad route draws with a single white colour.
bool Mesh::isQuad() const {
    return vertices.size() == 4 && triangles == std::vector<int>{0, 1, 2, 0, 2, 3} && uv.size() == 4 && colors.empty();
}

bool MeshRenderer::QuadPicture(const DrawContext& ctx, Texture*& tex, Rect& src, std::array<Vec2, 4>& px) const {
    if (!mesh || !mesh->isQuad() || shadowCastingMode() == ShadowCasting::ShadowsOnly) return false;
    const Material* m = activeMaterial();
    TexturePtr texPtr = m ? m->mainTexture() : nullptr;
    tex = texPtr ? texPtr.get() : Texture::White();
    const Mat4 world = transform()->localToWorldMatrix();
    const Vec2 offset = m ? m->GetTextureOffset("_MainTex") : Vec2{};
    const Vec2 scale = m ? m->GetTextureScale("_MainTex") : Vec2{1, 1};
    // The quad's uv rectangle, scaled and offset, wraps around the whole
    // texture: content scrolls textures by whole turns and picks atlas cells
    // by offset (negative ones included).
    const auto& uv = mesh->uv;
    // Corners 0 and 2 are diagonal, so they alone give the range. With scale 2 and offset -0.5, u
    // from 0..1 becomes -0.5..1.5. A negative scale leaves u0 above u1, hence the min and fabs
    // below.
    float u0 = std::min(uv[0].x, uv[2].x) * scale.x + offset.x, u1 = std::max(uv[0].x, uv[2].x) * scale.x + offset.x;
    float v0 = std::min(uv[0].y, uv[2].y) * scale.y + offset.y, v1 = std::max(uv[0].y, uv[2].y) * scale.y + offset.y;
    const float tw = float(tex->width()), th = float(tex->height());
    // v runs up while texel rows run down, so the top edge is 1 - max v. On a 256×128 texture, u
    // 0.25..0.5 and v 0.5..1 give x 64, y 0, width 64, height 64.
    src = Rect(std::min(u0, u1) * tw, (1.0f - std::max(v0, v1)) * th, std::fabs(u1 - u0) * tw, std::fabs(v1 - v0) * th);
    std::array<Vec3, 4> corners{world.MultiplyPoint3x4(mesh->vertices[0]), world.MultiplyPoint3x4(mesh->vertices[1]),
                                world.MultiplyPoint3x4(mesh->vertices[2]), world.MultiplyPoint3x4(mesh->vertices[3])};
    return ctx.ProjectQuad(corners, px);
}

bool MeshRenderer::CoversViewport(const DrawContext& ctx) const {
    Texture* tex = nullptr;
    Rect src;
    std::array<Vec2, 4> px;
    if (!QuadPicture(ctx, tex, src, px)) return false;
    const float tw = float(tex->width()), th = float(tex->height());
    // Pieces of a picture wrapped around its texture are drawn apart: only one whole copy counts.
    if (src.x < 0 || src.y < 0 || src.x + src.width > tw || src.y + src.height > th) return false;
    return ctx.PictureCovers(*tex, src, px, Color::white(), activeMaterial());
}

void MeshRenderer::Draw(DrawContext& ctx) {
    if (!mesh || mesh->vertices.empty()) return;
    const Material* m = activeMaterial();
    const bool shadowOnly = shadowCastingMode() == ShadowCasting::ShadowsOnly;

    if (mesh->isQuad() && !shadowOnly) {
        Texture* tex = nullptr;
        Rect src;
        std::array<Vec2, 4> px;
        if (QuadPicture(ctx, tex, src, px))
            ctx.DrawWrapped(tex, src, Rect(0, 0, float(tex->width()), float(tex->height())), px, Color::white(), m);
        // A quad that can't be projected draws nothing; it does not fall through to the triangle
        // route.
        return;
    }
    TexturePtr texPtr = m ? m->mainTexture() : nullptr;
    Texture* tex = texPtr ? texPtr.get() : Texture::White();
    const Mat4 world = transform()->localToWorldMatrix();
    const Vec2 offset = m ? m->GetTextureOffset("_MainTex") : Vec2{};
    const Vec2 scale = m ? m->GetTextureScale("_MainTex") : Vec2{1, 1};

    // Per-triangle painter's order: far triangles first.
    struct Tri {
        float depth;
        // Position in mesh->triangles of the triangle's first index, not a vertex number.
        int i0;
    };
    std::vector<Vec3> wv(mesh->vertices.size());
    for (std::size_t i = 0; i < wv.size(); ++i) {
        wv[i] = world.MultiplyPoint3x4(mesh->vertices[i]);
        // "Shadows only": the model flattened onto the ground under it.
        if (shadowOnly) wv[i].y = 0.0f;
    }
    std::vector<Tri> tris;
    const auto& idx = mesh->triangles;
    // One or two leftover indices are ignored: with 7, t takes 0 and 3 and stops.
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        int a = idx[t], b = idx[t + 1], c = idx[t + 2];
        // Skipping bad triangles here lets the vertex loop below index wv without checks.
        if (a < 0 || b < 0 || c < 0 || a >= int(wv.size()) || b >= int(wv.size()) || c >= int(wv.size())) continue;
        Vec3 centre = (wv[std::size_t(a)] + wv[std::size_t(b)] + wv[std::size_t(c)]) / 3.0f;
        tris.push_back({ctx.DepthOf(centre), int(t)});
    }
    // Stable, so triangles of equal depth keep their mesh order and don't swap between frames.
    std::stable_sort(tris.begin(), tris.end(), [](const Tri& x, const Tri& y) { return x.depth > y.depth; });
    Color tint = shadowOnly ? Color(0, 0, 0, 0.5f) : (m ? m->color() : Color::white());
    // Light scales the colour channels and leaves alpha alone.
    if (!shadowOnly && m && m->shader()->lit())
        tint = Color(tint.r * ctx.light.r, tint.g * ctx.light.g, tint.b * ctx.light.b, tint.a);
    std::vector<SDL_Vertex> verts;
    verts.reserve(tris.size() * 3);
    for (const Tri& t : tris)
        for (int k = 0; k < 3; ++k) {
            int i = idx[std::size_t(t.i0 + k)];
            Vec3 p = ctx.ToPixels(wv[std::size_t(i)]);
            Color col = tint;
            if (!shadowOnly && std::size_t(i) < mesh->colors.size()) col = col * mesh->colors[std::size_t(i)];
            Vec2 uv =
                std::size_t(i) < mesh->uv.size() ? Vec2::Scale(mesh->uv[std::size_t(i)], scale) + offset : Vec2{0, 0};
            // Channels truncate, so 0.5 becomes 127. v is flipped because SDL's texture
            // coordinates run down.
            verts.push_back({{p.x, p.y},
                             {Uint8(Mathf::Clamp01(col.r) * 255), Uint8(Mathf::Clamp01(col.g) * 255),
                              Uint8(Mathf::Clamp01(col.b) * 255), Uint8(Mathf::Clamp01(col.a) * 255)},
                             {uv.x, 1.0f - uv.y}});
        }
    if (verts.empty()) return;
    // Without a material texture, or for a shadow, the vertex colours are drawn untextured.
    SDL_Texture* st = shadowOnly || !texPtr ? nullptr : tex->sdl();
    if (st) {
        // Mods stay on the SDL texture between draws, so earlier values are cleared; the vertices
        // already carry the tint.
        SDL_SetTextureColorMod(st, 255, 255, 255);
        SDL_SetTextureAlphaMod(st, 255);
        SDL_SetTextureBlendMode(st, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(ctx.sdl, st, verts.data(), int(verts.size()), nullptr, 0);
    } else {
        ctx.Triangles(verts);
    }
}

}  // namespace eng
