// Line breaking and placement of parsed text, and the drawing of a laid-out
// text through a draw context. Layout works in font pixels with x right and y
// up; the anchor point of the block is the origin. Text components scale the
// result into their own space.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Mat4.h"
#include "engine/core/math/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace eng {

// Where the block's origin sits on it.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };

struct LayoutSettings {
    float wrapWidth = 0.0f;    // font pixels; 0 or less: no wrapping
    float boxWidth = 0.0f;     // lines align inside this width; 0: the widest line
    float lineSpacing = 1.0f;  // multiplier of the font's line height
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    Color color = Color::white();
    Color bottomColor = Color::white();
    bool gradient = false;
    const SpriteAsset* sprites = nullptr;
};

struct LaidQuad {
    Rect box;  // font pixels, bottom-left corner and size, y up
    Rect src;  // texels (glyph atlas or the sprite's texture)
    Color top, bottom;
    int sprite = -1;  // into TextLayout::sprites; -1 for a glyph of the atlas
    int line = 0;
};

struct TextLayout {
    std::vector<LaidQuad> quads;
    std::vector<Sprite> sprites;
    std::vector<float> lineWidths;
    int lineCount = 0;
    Rect bounds;                   // the block, font pixels
    std::uint32_t generation = 0;  // of the atlas the glyph rects came from

    // Lays `text` out with `atlas` (cleared first). Sprites missing from the
    // asset are skipped with one warning per name.
    void Build(const ParsedText& text, FontAtlas& atlas, const LayoutSettings& settings);
};

// How font pixels reach target pixels: an affine map (orthographic cameras, the
// UI) or, when the projection has perspective, a full matrix per vertex.
struct PixelMap {
    bool affine = true;
    Vec2 origin, ex, ey;  // pixel = origin + x·ex + y·ey
    Mat4 toClip;          // font pixels → clip space (perspective only)
    Rect viewport;
    Vec2 Map(float x, float y) const;
    // From a local-to-world matrix (already scaled to font pixels) through a
    // camera's draw context.
    static PixelMap FromWorld(const DrawContext& ctx, const Mat4& localToWorld);
};

// Draws a laid-out text: glyphs in one batch (plus outline and flash passes the
// material asks for), inline sprites through their own textures.
void DrawTextLayout(DrawContext& ctx, const TextLayout& layout, FontAtlas& atlas, const PixelMap& map,
                    const Color& tint, const Material* material, float reveal = 1.0f);

}  // namespace eng
