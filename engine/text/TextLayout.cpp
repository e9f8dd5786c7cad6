// Line breaking, placement, and the glyph batches texts draw with.
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/SoftTriangles.h"

namespace eng {

namespace {

// Turns parsed text into placed quads and draws them. Build measures each element, breaks the
// items into lines, aligns those lines about the anchor and records one quad per visible glyph or
// sprite, in font pixels with y up. PixelMap carries font pixels to target pixels, either by an
// affine map or by a perspective divide, and DrawTextLayout uses it to batch the glyph quads, with
// outlines beneath them and overlays above. Glyph rects belong to one atlas generation, so a
// layout has to be built again once the atlas generation has moved on.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

// Scripts written without spaces: a line may break between any two of their
// characters.
bool BreaksAnywhere(char32_t c) {
    // U+3000 lies in the first range and also counts for IsSpace, so a line may break after it,
    // yet it does not force a wrap itself.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// One per text element, line breaks included, so an index into the items is also an index into the
// elements. The element pointer borrows from the ParsedText and holds only while Build runs.
struct Item {
    const TextElement* e;
    GlyphInfo glyph;
    float advance = 0.0f;
    const Sprite* sprite = nullptr;
    Vec2 spriteSize;  // font pixels
};

// Sprites asked for by number get a key such as "#3", so index 3 and a sprite named "3" are warned
// about separately.
[[gnu::noinline]] void WarnMissingSprite(const SpriteRef& ref) {
    static std::set<std::string> warned;
    std::string key = ref.name.empty() ? std::to_string(ref.index) : ref.name;
    if (ref.name.empty()) key.insert(key.begin(), '#');
    // The size is tested before the insert, so after 256 distinct keys nothing more is stored or
    // logged, which bounds both the set and the log when texts keep naming new sprites.
    if (warned.size() < 256 && warned.insert(key).second) {
        std::string line = "Text: no sprite \"";
        line += key;
        line += "\" in the sprite asset";
        Log::Warning(line);
    }
}

}  // namespace

// Fetching glyphs can make the atlas start over, which leaves the rects fetched earlier pointing
// at old places. The generation is compared at the end, and a change causes a second full pass. If
// that pass is interrupted too, the layout keeps the older generation number, and the owners'
// check before their next draw lays the text out again.
void TextLayout::Build(const ParsedText& text, FontAtlas& atlas, const LayoutSettings& st) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::uint32_t gen = atlas.generation();
        quads.clear();
        sprites.clear();
        lineWidths.clear();
        lineCount = 0;
        generation = gen;
        const float ascent = atlas.ascent(), descent = atlas.descent();
        const float contentH = ascent + descent;

        // The buffer keeps its capacity between calls, one per thread. Its contents are valid only
        // within the current attempt, since the next clear discards them.
        static thread_local std::vector<Item> items;
        items.clear();
        items.reserve(text.elements.size());
        for (const TextElement& e : text.elements) {
            Item it{&e, {}, 0.0f, nullptr, {}};
            if (e.kind == TextElement::Kind::Glyph) {
                it.glyph = atlas.Glyph(e.ch);
                it.advance = it.glyph.advance;
            } else if (e.kind == TextElement::Kind::Sprite) {
                const SpriteRef& ref = text.sprites[std::size_t(e.sprite)];
                const Sprite* s = nullptr;
                if (st.sprites) s = ref.name.empty() ? st.sprites->At(ref.index) : st.sprites->Find(ref.name);
                // The height test guards the division below. A sprite is scaled to the font's
                // ascent plus descent with its proportions kept: a 64×32 frame in a font with a
                // content height of 40 becomes 80×40. A missing sprite keeps a zero advance and a
                // null pointer, so it takes no room and yields no quad.
                if (s && s->frame() && s->frame()->sourceSize.y > 0) {
                    const SpriteFrame& f = *s->frame();
                    it.sprite = s;
                    it.spriteSize = Vec2(contentH * f.sourceSize.x / f.sourceSize.y, contentH);
                    it.advance = it.spriteSize.x;
                } else {
                    WarnMissingSprite(ref);
                }
            }
            items.push_back(it);
        }

        // Line breaking: greedy, at spaces, between characters of scripts
        // without spaces, and inside a word only when the word alone is too wide.
        struct Line {
            std::size_t begin, end;
        };
        static thread_local std::vector<Line> lines;
        lines.clear();
        // Kerning belongs to a pair on the same line, so the first item of a line gets none. The
        // result therefore depends on where the line begins, and has to be asked for again
        // whenever a wrap moves that start. Sprites, line breaks and characters above U+FFFF take
        // no kerning either.
        auto kern = [&](std::size_t i, std::size_t lineBegin) {
            if (i == lineBegin || i == 0) return 0.0f;
            const Item& a = items[i - 1];
            const Item& b = items[i];
            if (a.e->kind != TextElement::Kind::Glyph || b.e->kind != TextElement::Kind::Glyph) return 0.0f;
            if (a.e->ch > 0xFFFF || b.e->ch > 0xFFFF) return 0.0f;
            return atlas.Kerning(a.e->ch, b.e->ch);
        };
        const bool wrap = st.wrapWidth > 0.0f;
        std::size_t begin = 0;
        std::size_t lastBreak = 0;  // a line may start here; 0 = none yet on this line
        float x = 0.0f;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item& it = items[i];
            // The break element itself belongs to neither line. A text of one letter and a break
            // gives the ranges [0,1) and [2,2), so a trailing break counts as an empty last line.
            if (it.e->kind == TextElement::Kind::LineBreak) {
                lines.push_back({begin, i});
                begin = i + 1;
                lastBreak = 0;
                x = 0.0f;
                continue;
            }
            const bool space = it.e->kind == TextElement::Kind::Glyph && IsSpace(it.e->ch);
            const bool cjk = it.e->kind == TextElement::Kind::Glyph && BreaksAnywhere(it.e->ch);
            // Set before the width test, so that a character of these scripts which does not fit
            // can itself start the next line.
            if (cjk && !it.e->noBreak && i > begin) lastBreak = i;
            float step = kern(i, begin) + it.advance;
            // Spaces never trigger a wrap; they hang past the edge and are trimmed from the width
            // later. Requiring i > begin puts at least one item on each wrapped line, so a wrap
            // width narrower than a glyph still moves forward.
            if (wrap && !space && i > begin && x + step > st.wrapWidth) {
                // The last break opportunity is preferred, then a cut right before this item. When
                // this item and the one before it are both marked noBreak, at stays 0 and the line
                // is left to run over the width.
                std::size_t at = 0;
                if (lastBreak > begin) at = lastBreak;
                else if (!(it.e->noBreak && items[i - 1].e->noBreak)) at = i;
                if (at > begin) {
                    lines.push_back({begin, at});
                    begin = at;
                    lastBreak = 0;
                    x = 0.0f;
                    // Items between the break and i move to the new line, so their width is summed
                    // afresh. With a width of 100, letters 15 wide and a space of 10, "aaaa bbbb"
                    // reaches 100 after the second b; the third breaks after the space, x restarts
                    // at 30 and becomes 45.
                    for (std::size_t k = begin; k < i; ++k) x += kern(k, begin) + items[k].advance;
                    step = kern(i, begin) + it.advance;
                }
            }
            x += step;
            // Recorded after the width test, because this position lets the next item start a
            // line, not the current one.
            if ((space || cjk) && !it.e->noBreak) lastBreak = i + 1;
        }
        // The last line has no break element to close it. Text without elements yields no line at
        // all, hence a zero height.
        if (!items.empty() || !text.elements.empty()) lines.push_back({begin, items.size()});

        // Widths without trailing spaces.
        float widest = 0.0f;
        // Trailing spaces are left out so that centred and right-aligned lines line up by their
        // visible end. A line of nothing but spaces gets width 0.
        for (const Line& l : lines) {
            std::size_t end = l.end;
            while (end > l.begin && items[end - 1].e->kind == TextElement::Kind::Glyph && IsSpace(items[end - 1].e->ch))
                --end;
            float w = 0.0f;
            for (std::size_t k = l.begin; k < end; ++k) w += kern(k, l.begin) + items[k].advance;
            lineWidths.push_back(w);
            widest = std::max(widest, w);
        }
        lineCount = int(lines.size());
        const float lh = atlas.lineHeight() * st.lineSpacing;
        // Line spacing stretches only the steps between lines. With a line height of 40, a spacing
        // of 1.5 and three lines, the height is 2 × 60 + 40 = 160.
        const float height = lineCount > 0 ? (lineCount - 1) * lh + atlas.lineHeight() : 0.0f;
        const float box = st.boxWidth > 0.0f ? st.boxWidth : widest;
        // dx and dy place the top left corner of the block relative to the anchor at the origin.
        // Upper anchors keep dy at 0 and the text hangs below it; lower ones raise the top by the
        // full height.
        float dx = 0.0f, dy = 0.0f;
        switch (st.anchor) {
            case TextAnchor::UpperCenter:
            case TextAnchor::MiddleCenter:
            case TextAnchor::LowerCenter: dx = -box * 0.5f; break;
            case TextAnchor::UpperRight:
            case TextAnchor::MiddleRight:
            case TextAnchor::LowerRight: dx = -box; break;
            default: break;
        }
        switch (st.anchor) {
            case TextAnchor::MiddleLeft:
            case TextAnchor::MiddleCenter:
            case TextAnchor::MiddleRight: dy = height * 0.5f; break;
            case TextAnchor::LowerLeft:
            case TextAnchor::LowerCenter:
            case TextAnchor::LowerRight: dy = height; break;
            default: break;
        }

        float xmin = 0.0f, xmax = 0.0f;
        bool any = false;
        // A tinted element keeps its own colour and takes only the alpha of the settings.
        // Otherwise the gradient is sampled by height within the line, 0 at the descent and 1 at
        // the ascent, so short and tall glyphs share one continuous ramp.
        auto shade = [&](const TextElement& e, float y, float baseline) {
            if (e.tinted) return Color(e.color.r, e.color.g, e.color.b, e.color.a * st.color.a);
            if (!st.gradient) return st.color;
            float t = Mathf::Clamp01((y - (baseline - descent)) / (contentH > 0 ? contentH : 1.0f));
            return Color::Lerp(st.bottomColor, st.color, t);
        };
        for (int li = 0; li < lineCount; ++li) {
            const Line& l = lines[std::size_t(li)];
            const float w = lineWidths[std::size_t(li)];
            float pen = dx;
            if (st.alignment == TextAlignment::Center) pen += (box - w) * 0.5f;
            if (st.alignment == TextAlignment::Right) pen += box - w;
            if (!any || pen < xmin) xmin = pen;
            if (!any || pen + w > xmax) xmax = pen + w;
            any = true;
            const float baseline = dy - ascent - li * lh;
            // Runs over the trailing spaces as well; having no ink, they only move the pen.
            for (std::size_t k = l.begin; k < l.end; ++k) {
                const Item& it = items[k];
                pen += kern(k, l.begin);
                if (it.e->kind == TextElement::Kind::Glyph && it.glyph.rect.width > 0) {
                    LaidQuad q;
                    // The glyph's y offset is the height of its top edge above the baseline, so
                    // subtracting the rect's height gives the bottom edge that the box starts
                    // from.
                    q.box = Rect(pen + it.glyph.offset.x, baseline + it.glyph.offset.y - it.glyph.rect.height,
                                 it.glyph.rect.width, it.glyph.rect.height);
                    q.src = it.glyph.rect;
                    q.top = shade(*it.e, q.box.yMax(), baseline);
                    q.bottom = shade(*it.e, q.box.y, baseline);
                    q.line = li;
                    quads.push_back(q);
                } else if (it.sprite) {
                    const SpriteFrame& f = *it.sprite->frame();
                    const SpriteRef& ref = text.sprites[std::size_t(it.e->sprite)];
                    const float sx = it.spriteSize.x / f.sourceSize.x, sy = it.spriteSize.y / f.sourceSize.y;
                    // The sprite's full source box stands on the descent line and reaches the
                    // ascent. The frame's rect may cover only part of that box, so its offset,
                    // counted from the top left, is scaled along with it.
                    const float top = baseline - descent + it.spriteSize.y;
                    LaidQuad q;
                    q.box = Rect(pen + f.offset.x * sx, top - (f.offset.y + f.rect.height) * sy, f.rect.width * sx,
                                 f.rect.height * sy);
                    q.src = f.rect;
                    Color c = ref.hasColor ? ref.color : Color::white();
                    c.a *= st.color.a;
                    q.top = q.bottom = c;
                    // The index must be taken before the push below, as it names the slot the
                    // copied sprite is about to fill.
                    q.sprite = int(sprites.size());
                    q.line = li;
                    sprites.push_back(*it.sprite);
                    quads.push_back(q);
                }
                pen += it.advance;
            }
        }
        if (any) bounds = Rect(xmin, dy - height, xmax - xmin, height);
        else bounds = Rect(dx, dy, 0, 0);
        if (atlas.generation() == gen) return;  // else the atlas started over midway: once more
    }
}

Vec2 PixelMap::Map(float x, float y) const {
    if (affine) return origin + ex * x + ey * y;
    Vec4 c = toClip * Vec4(x, y, 0.0f, 1.0f);
    // Keeps the division finite for a point lying in the camera's own plane.
    float w = std::fabs(c.w) < 1e-12f ? 1e-12f : c.w;
    // Clip space has y up and the target y down, hence the 1 - y. In a 1280×720 viewport at the
    // origin, the clip centre maps to (640, 360) and the corner (1, 1) to (1280, 0).
    return {viewport.x + (c.x / w + 1.0f) * 0.5f * viewport.width,
            viewport.y + (1.0f - c.y / w) * 0.5f * viewport.height};
}

PixelMap PixelMap::FromWorld(const DrawContext& ctx, const Mat4& localToWorld) {
    PixelMap m;
    m.toClip = ctx.viewProjection * localToWorld;
    m.viewport = ctx.viewport;
    // These two entries say how the clip w changes with x and y. When both are near zero, w is
    // constant over the text plane and three sampled points describe the whole map.
    m.affine = std::fabs(m.toClip(3, 0)) < 1e-7f && std::fabs(m.toClip(3, 1)) < 1e-7f;
    if (m.affine) {
        // The flag is lowered while sampling so that Map goes through the matrix; origin, ex and
        // ey are not filled in yet.
        m.affine = false;
        Vec2 o = m.Map(0, 0), px = m.Map(1, 0), py = m.Map(0, 1);
        m.affine = true;
        m.origin = o;
        m.ex = px - o;
        m.ey = py - o;
    }
    return m;
}

namespace {

// Adding a half rounds to the nearest step, so 0.5 becomes 128. The clamp comes first because a
// value out of range would wrap in a byte.
Uint8 U8(float v) { return Uint8(Mathf::Clamp01(v) * 255.0f + 0.5f); }
SDL_Color ToSdl(const Color& c) { return {U8(c.r), U8(c.g), U8(c.b), U8(c.a)}; }

}  // namespace

void DrawTextLayout(DrawContext& ctx, const TextLayout& layout, FontAtlas& atlas, const PixelMap& map,
                    const Color& tintIn, const Material* m, float reveal) {
    if (!ctx.sdl || layout.quads.empty()) return;
    if (!map.affine) {
        // Only the anchor point is tested, once for the whole text.
        Vec4 c = map.toClip * Vec4(0, 0, 0, 1);
        if (c.w <= 0.0f) return;  // behind a perspective camera
    }
    if (ctx.forceMaterial) m = ctx.forceMaterial;
    const Shader* sh = m ? m->shader() : Shader::Default();
    const ShaderMode mode = sh->mode();
    // A property counts only if the shader declares it, so values a material holds for some other
    // shader have no effect here.
    auto F = [&](const char* name, float fallback = 0.0f) {
        return m && sh->Declares(name) ? m->GetFloat(name, fallback) : fallback;
    };
    auto C = [&](const char* name, const Color& fallback) {
        return m && sh->Declares(name) ? m->GetColor(name, fallback) : fallback;
    };
    Color tint =
        tintIn * C("_Color", Color::white()) * (m ? m->GetColor("_TintColor", Color::white()) : Color::white());
    tint.a *= 1.0f - Mathf::Clamp01(F("_FadeOut"));
    // Shadows ignore the text's colour and take half its alpha: a text at 0.8 casts black at 0.4.
    if (mode == ShaderMode::Shadow) tint = Color(0, 0, 0, 0.5f * tint.a);
    if (tint.a <= 0.0f) return;
    const float shear = m && sh->look() ? sh->look()(*m, ctx.time).shear : 0.0f;
    // The cut is made on a quad's left edge, so glyphs appear whole. For a block from 0 to 200, a
    // reveal of 0.5 leaves out quads that start beyond 100.
    const float revealX = layout.bounds.x + layout.bounds.width * Mathf::Clamp01(reveal);

    Texture* tex = atlas.glyphTexture();
    SDL_Texture* sdlTex = tex->sdl();
    if (!atlas.bitmap()) atlas.texture()->Sync();
    // Flat passes need white glyphs: the atlas already is; a bitmap font's
    // picture has its silhouette.
    SDL_Texture* flatTex = atlas.bitmap() ? tex->silhouette() : sdlTex;
    const float iw = 1.0f / float(tex->width()), ih = 1.0f / float(tex->height());

    static thread_local std::vector<SDL_Vertex> verts;
    static thread_local std::vector<int> indices;
    static thread_local std::vector<SDL_Vertex> pass;
    verts.clear();
    indices.clear();
    // Upright text lands on whole pixels, so glyphs stay crisp with nearest
    // sampling wherever the anchor puts the block.
    const bool snap = map.affine && std::fabs(map.ex.y) < 1e-4f && std::fabs(map.ey.x) < 1e-4f;
    auto corners = [&](const LaidQuad& q, std::array<Vec2, 4>& c) {
        c[0] = map.Map(q.box.x, q.box.y);
        c[1] = map.Map(q.box.xMax(), q.box.y);
        c[2] = map.Map(q.box.xMax(), q.box.yMax());
        c[3] = map.Map(q.box.x, q.box.yMax());
        if (snap)
            for (Vec2& p : c) p = Vec2(std::round(p.x), std::round(p.y));
        // Only the top corners move, which slants the quad about its bottom edge. A shear of 2 on
        // a glyph 40 pixels high shifts them by 8. It follows the rounding, so the slant itself is
        // not snapped.
        if (shear != 0.0f) {
            float h = Vec2::Distance(c[0], c[3]);
            c[2].x += shear * 0.1f * h;
            c[3].x += shear * 0.1f * h;
        }
    };
    for (const LaidQuad& q : layout.quads) {
        if (q.box.x > revealX) continue;
        std::array<Vec2, 4> c;
        corners(q, c);
        // Inline sprites are drawn at once while glyphs are only collected, so sprites end up
        // beneath the outlines and glyphs of the same text.
        if (q.sprite >= 0) {
            const Sprite& s = layout.sprites[std::size_t(q.sprite)];
            if (!s.collection || !s.collection->texture()) continue;
            // Pixel art inside the line: keep whole pixels on upright quads.
            ctx.DrawSpritePixels(s.collection->texture().get(), q.src, c, q.top * tint, nullptr);
            continue;
        }
        if (!sdlTex) continue;
        const float u0 = q.src.x * iw, u1 = q.src.xMax() * iw, v0 = q.src.y * ih, v1 = q.src.yMax() * ih;
        SDL_Color top = ToSdl(q.top * tint), bottom = ToSdl(q.bottom * tint);
        int base = int(verts.size());
        // Corners run from the bottom left round to the top left. Texture rows count downwards, so
        // the bottom corners take v1.
        verts.push_back({{c[0].x, c[0].y}, bottom, {u0, v1}});
        verts.push_back({{c[1].x, c[1].y}, bottom, {u1, v1}});
        verts.push_back({{c[2].x, c[2].y}, top, {u1, v0}});
        verts.push_back({{c[3].x, c[3].y}, top, {u0, v0}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    if (verts.empty() || !sdlTex) return;
    // Colour and alpha mods stay set on a shared texture, so they are reset to leave the vertex
    // colours as the only tint.
    SDL_SetTextureColorMod(sdlTex, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTex, 255);
    // A pass is the same glyphs in one flat colour (the atlas is white, so this
    // is the silhouette), shifted by a few pixels for outlines.
    auto flatPass = [&](const Color& col, Vec2 offset, SDL_BlendMode blend) {
        if (col.a <= 0.0f) return;
        // Works on a copy, because the main pass and later flat passes still need the original
        // positions and colours.
        pass = verts;
        for (SDL_Vertex& v : pass) {
            // Multiplying by the vertex alpha lets a faded glyph have an equally faded outline.
            float a = v.color.a / 255.0f;
            v.color = ToSdl(Color(col.r, col.g, col.b, col.a * a));
            v.position.x += offset.x;
            v.position.y += offset.y;
        }
        if (!flatTex) return;
        SDL_SetTextureColorMod(flatTex, 255, 255, 255);
        SDL_SetTextureAlphaMod(flatTex, 255);
        SDL_SetTextureBlendMode(flatTex, blend);
        if (atlas.bitmap() || !BlitSoftTriangles(ctx.sdl, flatTex, *tex, pass, indices, blend))
            SDL_RenderGeometry(ctx.sdl, flatTex, pass.data(), int(pass.size()), indices.data(), int(indices.size()));
        // The flat texture can be the very one the glyphs are drawn with, so its blend mode is put
        // back after each pass.
        SDL_SetTextureBlendMode(flatTex, SDL_BLENDMODE_BLEND);
    };
    auto outline = [&](const Color& col, float width) {
        // One ring of four shifted copies per whole pixel: a width of 3 costs 12 passes, a width
        // below 1 none.
        for (float w = 1.0f; w <= width; w += 1.0f)
            for (Vec2 o : {Vec2(w, 0), Vec2(-w, 0), Vec2(0, w), Vec2(0, -w)}) flatPass(col, o, SDL_BLENDMODE_BLEND);
    };
    // The shader's outlines that reach texts; glyphs keep their own colours.
    if (m)
        for (const OutlinePass& p : sh->outlines())
            if (p.aroundText && p.look) {
                const Outline o = p.look(*m, ctx.time);
                outline(o.colour.WithAlpha(o.colour.a * tint.a), float(o.width));
            }
    SDL_SetTextureBlendMode(sdlTex, SDL_BLENDMODE_BLEND);
    // On the headless screen, upright glyphs go straight into its pixels, as SDL would draw them.
    if (atlas.bitmap() || !BlitSoftTriangles(ctx.sdl, sdlTex, *tex, verts, indices, SDL_BLENDMODE_BLEND))
        SDL_RenderGeometry(ctx.sdl, sdlTex, verts.data(), int(verts.size()), indices.data(), int(indices.size()));
    // The shader's overlays that reach texts, over the glyphs.
    if (m && !sh->overlays().empty()) {
        // On texts only silhouettes are drawn; bands and rings do nothing.
        struct GlyphCanvas final : OverlayCanvas {
            std::function<void(const Color&, Vec2, SDL_BlendMode)> flat;
            void Silhouette(const Color& colour, Blend blend) override { flat(colour, {}, SdlBlend(blend)); }
            void Band(float, float, const Color&, Blend) override {}
            void Ring(const Vec4&, float, const Color&) override {}
        } canvas;
        canvas.picture = tint;
        canvas.time = ctx.time;
        canvas.glyphs = true;
        canvas.flat = flatPass;
        for (const OverlayPass& pass : sh->overlays())
            if (pass.draw && pass.over != OverlayPass::Over::Pictures) pass.draw(*m, canvas);
    }
    SDL_SetTextureBlendMode(sdlTex, SDL_BLENDMODE_BLEND);
}

}  // namespace eng
