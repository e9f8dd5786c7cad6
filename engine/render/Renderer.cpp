// The render phase: per camera, PreCull, cull, sort (no depth buffer) and draw
// back to front, then the camera's image effects; the effect programs that turn
// material values into passes; sorting layers, groups and lighting.
#include "engine/render/Renderer.h"
#include "engine/platform/Json.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <tuple>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/ContentPath.h"
#include "engine/core/FileRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/CopyClip.h"
#include "engine/render/Display.h"
#include "engine/render/Effects.h"
#include "engine/render/RenderFields.h"
#include "engine/render/SoftTriangles.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

struct PipelineState {
    std::vector<std::string> layers{"Default"};
    bool layersKnown = false;  // set by SetNames or once the content list has been read
    int screenLayer = 6;
    std::vector<Renderer*> all;
    std::uint64_t nextSeq = 1;
    std::int64_t frame = 0;
    bool installed = false;
    // Off in runs nobody looks at (headless, no screenshot): the frame still culls, so what reads
    // visibility sees the same answers, but no pixel is drawn.
    bool drawing = true;
    int drawInterval = 1;  // with drawing on, every this many frames is drawn; the others only cull
    bool drawNow = true;   // whether the frame being rendered draws
    Event<> beforePresent;
    Event<Camera*> cameraRendered;
    std::vector<Renderer*> lastOrder;
    Color ambient{1, 1, 1, 1};
    std::vector<std::shared_ptr<RenderTexture>> pool;  // scratch targets for image effects
};

PipelineState& P() {
    static PipelineState s;
    static bool registered = [] {
        Statics::Register([] {
            P().layers = {"Default"};
            P().layersKnown = false;
            P().screenLayer = 6;
            P().ambient = Color(1, 1, 1, 1);
            P().lastOrder.clear();
            P().drawing = true;
            P().drawInterval = 1;
            P().drawNow = true;
        });
        return true;
    }();
    (void)registered;
    return s;
}

Uint8 U8(float v) { return Uint8(Mathf::Clamp01(v) * 255.0f + 0.5f); }

SDL_Color ToSdl(const Color& c) { return {U8(c.r), U8(c.g), U8(c.b), U8(c.a)}; }

// The whole texels a copy of `r` takes, rounded as the copy rounds them.
SDL_Rect WholeTexels(const Rect& r) {
    return {int(std::lround(r.x)), int(std::lround(r.y)), int(std::lround(r.width)), int(std::lround(r.height))};
}

// The texels of `texels` that an upright quad `q` reaching past `viewport` can show in it, with a texel
// to spare on every side (SDL samples the nearest); `mirrored` when the texels run right to left. False
// for a quad that is not upright or lies wholly inside, whose visible texels are all of `texels`.
bool VisibleTexels(const SDL_Rect& texels, const std::array<Vec2, 4>& q, const Rect& viewport, bool mirrored,
                   SDL_Rect& out) {
    constexpr float eps = 0.01f;
    const Vec2 u = q[1] - q[0], v = q[3] - q[0];
    if ((q[2] - (q[0] + u + v)).SqrLength() >= eps * eps || std::fabs(u.y) >= eps || std::fabs(v.x) >= eps ||
        std::fabs(u.x) < 1.0f || std::fabs(v.y) < 1.0f || texels.w <= 0 || texels.h <= 0)
        return false;
    const float qx0 = std::min(q[0].x, q[1].x), qx1 = std::max(q[0].x, q[1].x);
    const float qy0 = std::min(q[0].y, q[3].y), qy1 = std::max(q[0].y, q[3].y);
    const float vx0 = std::max(qx0, viewport.x), vx1 = std::min(qx1, viewport.x + viewport.width);
    const float vy0 = std::max(qy0, viewport.y), vy1 = std::min(qy1, viewport.y + viewport.height);
    if (vx0 >= vx1 || vy0 >= vy1) return false;
    if (vx0 <= qx0 && vx1 >= qx1 && vy0 <= qy0 && vy1 >= qy1) return false;
    float fx0 = (vx0 - qx0) / (qx1 - qx0), fx1 = (vx1 - qx0) / (qx1 - qx0);
    float fy0 = (vy0 - qy0) / (qy1 - qy0), fy1 = (vy1 - qy0) / (qy1 - qy0);
    if ((u.x < 0.0f) != mirrored) std::tie(fx0, fx1) = std::pair(1.0f - fx1, 1.0f - fx0);
    if (v.y > 0.0f) std::tie(fy0, fy1) = std::pair(1.0f - fy1, 1.0f - fy0);
    const int x0 = std::max(texels.x, int(std::floor(float(texels.x) + fx0 * float(texels.w))) - 1);
    const int x1 = std::min(texels.x + texels.w, int(std::ceil(float(texels.x) + fx1 * float(texels.w))) + 1);
    const int y0 = std::max(texels.y, int(std::floor(float(texels.y) + fy0 * float(texels.h))) - 1);
    const int y1 = std::min(texels.y + texels.h, int(std::ceil(float(texels.y) + fy1 * float(texels.h))) + 1);
    if (x0 >= x1 || y0 >= y1) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// A render target copied unmodulated at twice its size onto the headless screen (the game picture): SDL's
// software stretch works each pixel's source out apart, where rows of doubled pixels written straight
// into the screen's surface give the same pixels for a fraction of the cost. Blended (the level-complete
// screen's backdrop), texels all opaque go the same way, as SDL's scaled blend leaves each pixel the texel
// itself; others take SDL's scaled sums (BlendScaledOntoScreen). False, with nothing drawn, where that
// does not apply.
bool CopyDoubled(SDL_Renderer* sdl, SDL_Texture* tex, const SDL_Rect& s, int x, int y, SDL_BlendMode blend) {
    SDL_Surface* screen = Display::headlessSurface();
    if (!screen || SDL_GetRenderTarget(sdl) != nullptr || screen->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_QueryTexture(tex, &format, &access, &tw, &th) != 0 || access != SDL_TEXTUREACCESS_TARGET ||
        format != SDL_PIXELFORMAT_ARGB8888 || s.x < 0 || s.y < 0 || s.w <= 0 || s.h <= 0 || s.x + s.w > tw ||
        s.y + s.h > th)
        return false;
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(sdl, &scaleX, &scaleY);
    SDL_Rect vp{}, clip{};
    SDL_RenderGetViewport(sdl, &vp);
    SDL_RenderGetClipRect(sdl, &clip);
    const SDL_Rect dst{vp.x + x, vp.y + y, s.w * 2, s.h * 2};
    if (scaleX != 1.0f || scaleY != 1.0f || dst.x < 0 || dst.y < 0 || dst.x + dst.w > screen->w ||
        dst.y + dst.h > screen->h || x < 0 || y < 0 || x + dst.w > vp.w || y + dst.h > vp.h)
        return false;
    if (SDL_RenderIsClipEnabled(sdl) &&
        (x < clip.x || y < clip.y || x + dst.w > clip.x + clip.w || y + dst.h > clip.y + clip.h))
        return false;
    static std::vector<Uint32> picture;
    picture.resize(std::size_t(s.w) * std::size_t(s.h));
    // Reading the target back draws what is queued for it; switching back gives the screen its viewport
    // and clip again.
    SDL_SetRenderTarget(sdl, tex);
    const bool read = SDL_RenderReadPixels(sdl, &s, SDL_PIXELFORMAT_ARGB8888, picture.data(), s.w * 4) == 0;
    SDL_SetRenderTarget(sdl, nullptr);
    if (!read) return false;
    if (blend != SDL_BLENDMODE_NONE) {
        Uint32 all = 0xFFFFFFFFu;
        for (const Uint32 t : picture) all &= t;
        // See-through texels blend with SDL's scaled sums.
        if ((all >> 24) != 0xFFu)
            return BlendScaledOntoScreen(sdl, picture.data(), s.w, s.h, SDL_Rect{x, y, dst.w, dst.h},
                                         SDL_Color{255, 255, 255, 255}, blend);
    }
    SDL_RenderFlush(sdl);  // what is queued for the screen goes under the picture
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
    auto* base = static_cast<std::uint8_t*>(screen->pixels);
    for (int j = 0; j < s.h; ++j) {
        const Uint32* from = &picture[std::size_t(j) * std::size_t(s.w)];
        auto* row = reinterpret_cast<Uint32*>(base + std::size_t(dst.y + 2 * j) * std::size_t(screen->pitch)) + dst.x;
        auto* next =
            reinterpret_cast<Uint32*>(base + std::size_t(dst.y + 2 * j + 1) * std::size_t(screen->pitch)) + dst.x;
        int i = 0;
#if defined(__SSE2__)
        // Four texels at a time, each doubled, into both rows at once: the rows are written, never read back.
        for (; i + 4 <= s.w; i += 4) {
            const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
            const __m128i lo = _mm_unpacklo_epi32(t, t), hi = _mm_unpackhi_epi32(t, t);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 2 * i), lo);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 2 * i + 4), hi);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(next + 2 * i), lo);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(next + 2 * i + 4), hi);
        }
#endif
        for (; i < s.w; ++i) row[2 * i] = row[2 * i + 1] = next[2 * i] = next[2 * i + 1] = from[i];
    }
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    return true;
}

// A copy of texels that are all `texel`, modulated by `color` and blended, as
// the fill that gives the same pixels: SDL modulates each channel as
// texel·mod/255 and blends a fill with the same sums as a copy.
void FillUniform(SDL_Renderer* sdl, const Color32& texel, const SDL_FRect& to, const Color& color,
                 SDL_BlendMode blend) {
    auto mod = [](std::uint8_t t, float m) { return Uint8(unsigned(t) * U8(m) / 255u); };
    const Uint8 a = mod(texel.a, color.a);
    if (blend == SDL_BLENDMODE_BLEND && a == 255) blend = SDL_BLENDMODE_NONE;
    if (blend != SDL_BLENDMODE_NONE && a == 0) return;
    if (blend == SDL_BLENDMODE_BLEND &&
        BlendFillSoft(sdl, to, SDL_Color{mod(texel.r, color.r), mod(texel.g, color.g), mod(texel.b, color.b), a}))
        return;
    if (blend == SDL_BLENDMODE_NONE &&
        FillSoft(sdl, to, SDL_Color{mod(texel.r, color.r), mod(texel.g, color.g), mod(texel.b, color.b), a}))
        return;
    SDL_BlendMode old = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(sdl, &old);
    SDL_SetRenderDrawBlendMode(sdl, blend);
    SDL_SetRenderDrawColor(sdl, mod(texel.r, color.r), mod(texel.g, color.g), mod(texel.b, color.b), a);
    SDL_RenderFillRectF(sdl, &to);
    SDL_SetRenderDrawBlendMode(sdl, old);
}

// The texels from which a blended copy of opaque ones goes unblended.
constexpr int kCopiedUnblendedFrom = 4096;

// SDL's software renderer at its own scale, whose pixels the rows below take.
bool SoftwareUnscaled(SDL_Renderer* sdl) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return false;
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(sdl, &sx, &sy);
    return sx == 1.0f && sy == 1.0f;
}

// Whether every texel of `s` of `picture` is fully opaque (an atlas as a whole seldom is: its spare room is
// clear). A picture's texels stay as they were read, and serials are never reused, so answers are kept
// per picture and rectangle, as its uniform colours are.
bool OpaqueIn(const Texture& picture, const SDL_Rect& s) {
    if (picture.isRenderTarget() || s.x < 0 || s.y < 0 || s.w <= 0 || s.h <= 0 || s.x + s.w > picture.width() ||
        s.y + s.h > picture.height())
        return false;
    if (picture.opaque()) return true;
    static std::map<std::tuple<std::uint64_t, int, int, int, int>, bool> answers;
    const auto key = std::make_tuple(picture.serial(), s.x, s.y, s.w, s.h);
    if (auto it = answers.find(key); it != answers.end()) return it->second;
    bool all = false;
    {
        Texture::View view(picture);
        if (view.valid()) {
            all = true;
            for (int y = s.y; y < s.y + s.h && all; ++y)
                for (int x = s.x; x < s.x + s.w && all; ++x) all = view.at(x, y).a == 255;
        }
    }
    if (answers.size() >= 1024) answers.clear();
    answers[key] = all;
    return all;
}

// Rows of pixels filled with one colour, unblended, the draw state put back after.
void FillRows(SDL_Renderer* sdl, const std::vector<SDL_Rect>& rows, const SDL_Color& fill) {
    if (rows.empty()) return;
    SDL_BlendMode oldBlend = SDL_BLENDMODE_BLEND;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawBlendMode(sdl, &oldBlend);
    SDL_GetRenderDrawColor(sdl, &r, &g, &b, &a);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, fill.r, fill.g, fill.b, fill.a);
    SDL_RenderFillRects(sdl, rows.data(), int(rows.size()));
    SDL_SetRenderDrawBlendMode(sdl, oldBlend);
    SDL_SetRenderDrawColor(sdl, r, g, b, a);
}

// A quad of one opaque colour through SDL's software triangles (a floor or a road seen from a slanted
// camera) filled as the rows of pixels those triangles take: SDL tests each pixel of the triangles'
// bounding boxes, where a long slanted quad covers a fraction of them. False, with nothing drawn, on
// another renderer or where the rows are not certain to be SDL's.
bool FillQuadRows(SDL_Renderer* sdl, const std::array<Vec2, 4>& c, const SDL_Color& fill, const Rect& viewport) {
    if (!SoftwareUnscaled(sdl)) return false;
    static std::vector<SDL_Rect> rows;
    rows.clear();
    const int w = int(std::lround(viewport.x + viewport.width)), h = int(std::lround(viewport.y + viewport.height));
    auto at = [&](int i) { return SDL_FPoint{c[std::size_t(i)].x, c[std::size_t(i)].y}; };
    // As SDL_RenderGeometry takes the quad's indices 0 1 2 and 0 2 3.
    if (!SoftTriangleRows({at(0), at(1), at(2)}, w, h, rows) || !SoftTriangleRows({at(0), at(2), at(3)}, w, h, rows))
        return false;
    FillRows(sdl, rows, fill);
    return true;
}

// A turned copy of texels of one opaque colour (a bench seen from the race's camera) filled as the rows
// of pixels SDL's turned copy covers: SDL scales the texels onto a scratch surface as large as the copy,
// turns it onto another and blends that back. False, with nothing drawn, where that does not apply.
bool FillTurnedRows(SDL_Renderer* sdl, const SDL_FRect& d, double degrees, bool mirrored, const SDL_Color& fill) {
    if (!SoftwareUnscaled(sdl)) return false;
    static std::vector<SDL_Rect> rows;
    rows.clear();
    if (!SoftTurnedRows(d, degrees, mirrored, rows)) return false;
    FillRows(sdl, rows, fill);
    return true;
}

// An unscaled, blended copy turned upside down, as its texel rows copied one by one from the bottom up:
// SDL's software renderer flips a copy through scratch surfaces as large as the copy and then blits the
// flipped texels unscaled with the very sums of an unflipped copy. False, with nothing drawn, where that
// does not apply.
bool CopyUpsideDown(SDL_Renderer* sdl, SDL_Texture* tex, const SDL_Rect& from, const SDL_FRect& to,
                    SDL_BlendMode blend) {
    if ((blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) || !SoftwareUnscaled(sdl)) return false;
    Uint32 format = 0;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, &format, nullptr, &tw, &th) != 0 || format != SDL_PIXELFORMAT_ARGB8888) return false;
    const SDL_Rect d{int(to.x), int(to.y), int(to.w), int(to.h)};
    if (float(d.x) != to.x || float(d.y) != to.y || d.w != from.w || d.h != from.h || from.w <= 0 || from.h <= 0 ||
        from.x < 0 || from.y < 0 || from.x + from.w > tw || from.y + from.h > th)
        return false;
    for (int j = 0; j < from.h; ++j) {
        const SDL_Rect row{from.x, from.y + from.h - 1 - j, from.w, 1}, at{d.x, d.y + j, d.w, 1};
        SDL_RenderCopy(sdl, tex, &row, &at);
    }
    return true;
}

// Runs of target pixels that show one texel along an axis of a copy of `texels` texels scaled onto
// `pixels` pixels, as SDL's nearest sampling picks them, at each pixel's centre: pixel i shows texel
// (step/2 + i·step) >> 16, step being texels per pixel in 16.16. Pixels [p0, p1) show texel t of the
// copy. The number of runs, or -1 past `max`.
struct TexelRun {
    int p0, p1, t;
};
int TexelRuns(int texels, int pixels, TexelRun* out, int max) {
    const Uint32 step = (Uint32(texels) << 16) / Uint32(pixels);
    int n = 0;
    for (int i = 0; i < pixels; ++i) {
        const int t = int((step / 2 + Uint32(i) * step) >> 16);
        if (n > 0 && out[n - 1].t == t) {
            out[n - 1].p1 = i + 1;
            continue;
        }
        if (n == max) return -1;
        out[n++] = {i, i + 1, t};
    }
    return n;
}

// Whether every texel of `s` is either clear or opaque: there SDL's unscaled blend, whose sums round
// differently from its scaled one's on see-through texels, gives the same pixels. A picture's texels are
// read from its memory or display copy; a render target's (the race's car atlas, drawn anew every frame)
// are read back, the target, viewport and clip being put back after.
bool ClearOrOpaque(SDL_Renderer* sdl, SDL_Texture* tex, const Texture* picture, const SDL_Rect& s) {
    auto hard = [](Uint8 a) { return a == 0 || a == 255; };
    if (picture && !picture->isRenderTarget()) {
        if (s.x < 0 || s.y < 0 || s.x + s.w > picture->width() || s.y + s.h > picture->height()) return false;
        Texture::View view(*picture);
        if (!view.valid()) return false;
        for (int y = s.y; y < s.y + s.h; ++y)
            for (int x = s.x; x < s.x + s.w; ++x)
                if (!hard(view.at(x, y).a)) return false;
        return true;
    }
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_QueryTexture(tex, &format, &access, &tw, &th) != 0 || access != SDL_TEXTUREACCESS_TARGET || s.x < 0 ||
        s.y < 0 || s.w <= 0 || s.h <= 0 || s.x + s.w > tw || s.y + s.h > th)
        return false;
    static std::vector<Uint32> texels;
    texels.resize(std::size_t(s.w) * std::size_t(s.h));
    SDL_Texture* target = SDL_GetRenderTarget(sdl);
    SDL_Rect vp{}, clip{};
    SDL_RenderGetViewport(sdl, &vp);
    const bool clipped = SDL_RenderIsClipEnabled(sdl);
    if (clipped) SDL_RenderGetClipRect(sdl, &clip);
    SDL_SetRenderTarget(sdl, tex);
    const bool read = SDL_RenderReadPixels(sdl, &s, SDL_PIXELFORMAT_ARGB8888, texels.data(), s.w * 4) == 0;
    SDL_SetRenderTarget(sdl, target);
    SDL_RenderSetViewport(sdl, &vp);
    SDL_RenderSetClipRect(sdl, clipped ? &clip : nullptr);
    return read && std::all_of(texels.begin(), texels.end(), [&](Uint32 t) { return hard(Uint8(t >> 24)); });
}

// A blended copy scaled along one axis only, and by a few texels at most (a picture a hair shorter on the
// screen than in its atlas, as the race's cars are): with nearest sampling it shows bands of whole texel
// rows (or columns) in order, one dropped or doubled between them, and each band is an unscaled copy,
// which SDL blends several times faster than it scales. The bands are the pixels' texels as SDL picks them
// (TexelRuns); an unmodulated copy goes so only where its texels are clear or opaque (ClearOrOpaque).
// False, with nothing drawn, where that does not apply.
bool CopyInBands(SDL_Renderer* sdl, SDL_Texture* tex, const Texture* picture, bool modulated, const SDL_Rect& s,
                 const SDL_Rect& d) {
    constexpr int kMaxBands = 8;
    const bool alongY = s.w == d.w && s.h != d.h;
    if (!alongY && !(s.h == d.h && s.w != d.w)) return false;
    const int texels = alongY ? s.h : s.w, pixels = alongY ? d.h : d.w;
    if (texels <= 0 || pixels <= 0 || std::abs(texels - pixels) >= kMaxBands) return false;
    struct Band {
        int p0, t0, n;
    };
    Band bands[kMaxBands];
    int n = 0;
    const Uint32 step = (Uint32(texels) << 16) / Uint32(pixels);
    for (int i = 0; i < pixels; ++i) {
        const int t = int((step / 2 + Uint32(i) * step) >> 16);
        if (n > 0 && bands[n - 1].t0 + bands[n - 1].n == t && bands[n - 1].p0 + bands[n - 1].n == i) {
            ++bands[n - 1].n;
            continue;
        }
        if (n == kMaxBands) return false;
        bands[n++] = {i, t, 1};
    }
    // Modulated, both ways take the same sums.
    if (!modulated && !ClearOrOpaque(sdl, tex, picture, s)) return false;
    for (int k = 0; k < n; ++k) {
        const Band& b = bands[k];
        const SDL_Rect from = alongY ? SDL_Rect{s.x, s.y + b.t0, s.w, b.n} : SDL_Rect{s.x + b.t0, s.y, b.n, s.h};
        const SDL_Rect to = alongY ? SDL_Rect{d.x, d.y + b.p0, d.w, b.n} : SDL_Rect{d.x + b.p0, d.y, b.n, d.h};
        SDL_RenderCopy(sdl, tex, &from, &to);
    }
    return true;
}

// A blended copy of texels `from` of `picture` blown up onto target pixels `to` (at least twice the size
// one way), drawn as fills of its blocks of one colour: a pulse grown over the screen shows a few large
// blocks, and a panel's edge stretched along the screen a few long rows, which SDL fills several times
// faster than it scales a blended copy. The fills take the pixels
// the copy would (TexelRuns, FillUniform), sampled without smoothing. False, with nothing drawn, when the
// texels cannot be read or the blocks are too many for fills to pay (a detailed picture gives up within
// its first rows).
bool FillBlownUp(SDL_Renderer* sdl, SDL_Texture* tex, const Texture& picture, const SDL_Rect& from, const SDL_Rect& to,
                 const Color& color, SDL_BlendMode blend) {
    constexpr int kMaxRuns = 1024;
    constexpr std::size_t kMaxFills = 96;
    SDL_ScaleMode scaling = SDL_ScaleModeLinear;
    if ((blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) || from.w <= 0 || from.h <= 0 || to.w <= 0 ||
        to.h <= 0 || (to.w < 2 * from.w && to.h < 2 * from.h) || from.x < 0 || from.y < 0 ||
        from.x + from.w > picture.width() || from.y + from.h > picture.height() || picture.isRenderTarget() ||
        SDL_GetTextureScaleMode(tex, &scaling) != 0 || scaling != SDL_ScaleModeNearest)
        return false;
    static std::vector<TexelRun> xs(kMaxRuns), ys(kMaxRuns);
    const int nx = TexelRuns(from.w, to.w, xs.data(), kMaxRuns);
    const int ny = nx > 0 ? TexelRuns(from.h, to.h, ys.data(), kMaxRuns) : -1;
    if (nx <= 0 || ny <= 0) return false;
    struct Block {
        int x0, x1, y0, y1;
        Color32 c;
    };
    static std::vector<Block> blocks;
    blocks.clear();
    {
        Texture::View view(picture);
        if (!view.valid()) return false;
        std::size_t band = 0;  // first block of the texel row above
        for (int j = 0; j < ny; ++j) {
            const std::size_t row = blocks.size();
            for (int i = 0; i < nx; ++i) {
                const Color32 c = view.at(from.x + xs[std::size_t(i)].t, from.y + ys[std::size_t(j)].t);
                if (blocks.size() > row && blocks.back().c == c) blocks.back().x1 = xs[std::size_t(i)].p1;
                else
                    blocks.push_back({xs[std::size_t(i)].p0, xs[std::size_t(i)].p1, ys[std::size_t(j)].p0,
                                      ys[std::size_t(j)].p1, c});
                if (blocks.size() - row > kMaxFills) return false;
            }
            // A row of the same blocks as the one above lengthens those instead.
            const std::size_t n = blocks.size() - row;
            bool same = j > 0 && n == row - band;
            for (std::size_t k = 0; same && k < n; ++k) {
                const Block &a = blocks[band + k], &b = blocks[row + k];
                same = a.x0 == b.x0 && a.x1 == b.x1 && a.c == b.c;
            }
            if (same) {
                for (std::size_t k = 0; k < n; ++k) blocks[band + k].y1 = ys[std::size_t(j)].p1;
                blocks.resize(row);
            } else {
                band = row;
            }
            if (blocks.size() > kMaxFills) return false;
        }
    }
    for (const Block& b : blocks)
        FillUniform(sdl, b.c, SDL_FRect{float(to.x + b.x0), float(to.y + b.y0), float(b.x1 - b.x0), float(b.y1 - b.y0)},
                    color, blend);
    return true;
}

// The picture whose own texels the quad being drawn copies, while the sprite programs hand one to Quad:
// its blocks of one colour may be filled instead of copied (FillBlownUp).
const Texture* drawnPicture = nullptr;
struct PictureDrawn {
    const Texture* outer;
    explicit PictureDrawn(const Texture& t) : outer(drawnPicture) { drawnPicture = &t; }
    ~PictureDrawn() { drawnPicture = outer; }
    PictureDrawn(const PictureDrawn&) = delete;
    PictureDrawn& operator=(const PictureDrawn&) = delete;
};

const auto regImageEffect = Register<ImageEffect, Component>("ImageEffect");

RenderTexture* Scratch(int w, int h, int slot) {
    auto& pool = P().pool;
    int seen = 0;
    for (auto& t : pool)
        if (t->width() == w && t->height() == h && seen++ == slot) return t.get();
    pool.push_back(RenderTexture::Create(w, h));
    return pool.back().get();
}

}  // namespace

// ---- registration (in class scope: the fields are private) ----

const bool Renderer::registered_ = [] {
    RegisterEnum<ShadowCasting>(
        "ShadowCastingMode",
        {{"Off", ShadowCasting::Off}, {"On", ShadowCasting::On}, {"ShadowsOnly", ShadowCasting::ShadowsOnly}});
    Register<Renderer, Component>("Renderer")
        .Field("material", &Renderer::shared_)
        .Field("sortingLayerName", &Renderer::layerName_)
        .Field("sortingOrder", &Renderer::order_)
        .Field("shadowCastingMode", &Renderer::shadowCasting_)
        .Field("receiveShadows", &Renderer::receiveShadows_);
    return true;
}();

const bool SortGroup::registered_ = [] {
    Register<SortGroup, Component>("SortGroup")
        .Field("sortingLayerName", &SortGroup::layerName_)
        .Field("sortingOrder", &SortGroup::order_);
    return true;
}();

// ---- sorting layers ----

namespace {

// The content list "render/sorting_layers.json" ({"layers": [names, back to front]}) is read on first use,
// so every program and test that loads content sorts the same way. A missing file keeps "Default" alone.
std::vector<std::string>& Layers() {
    auto& s = P();
    if (s.layersKnown) return s.layers;
    s.layersKnown = true;
    const std::filesystem::path path = ContentPath::Root() / "render" / "sorting_layers.json";
    const FileRead<std::string> text = ReadTextFile(path);
    if (!text) {
        // No list at all is an ordinary set-up; one that is there but cannot be read is worth a line.
        if (text.error != FileReadError::Missing) Log::Warning("Sorting layers: " + text.message + "; using Default");
        return s.layers;
    }
    const Json doc = JsonParseOrDiscarded(*text);
    std::vector<std::string> names;
    if (doc.is_object() && doc.contains("layers") && doc["layers"].is_array())
        for (const Json& n : doc["layers"])
            if (n.is_string()) names.push_back(n.get<std::string>());
    if (names.empty()) {
        Log::Warning("Sorting layers: " + path.string() + " has no \"layers\" list of names; using Default");
        return s.layers;
    }
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    s.layers = std::move(names);
    return s.layers;
}

}  // namespace

void SortingLayers::SetNames(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    P().layers = std::move(names);
    P().layersKnown = true;
}
void SortingLayers::Reload() {
    P().layers = {"Default"};
    P().layersKnown = false;
}
const std::vector<std::string>& SortingLayers::Names() { return Layers(); }
int SortingLayers::IndexOf(std::string_view name) {
    const auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    return it == l.end() ? -1 : int(it - l.begin());
}
int SortingLayers::screenLayer() { return P().screenLayer; }
void SortingLayers::SetScreenLayer(int layer) { P().screenLayer = layer; }

// ---- renderer ----

Renderer::Renderer() {
    auto& s = P();
    seq_ = s.nextSeq++;
    allIndex_ = s.all.size();
    s.all.push_back(this);
}

Renderer::~Renderer() {
    auto& all = P().all;
    // Swap-remove keeps this O(1); the draw order never depends on this list's
    // order.
    if (allIndex_ < all.size() && all[allIndex_] == this) {
        all[allIndex_] = all.back();
        all[allIndex_]->allIndex_ = allIndex_;
        all.pop_back();
    } else {
        std::erase(all, this);
    }
}

const std::vector<Renderer*>& Renderer::All() { return P().all; }

const Material* Renderer::activeMaterial() const { return instance_ ? instance_.get() : shared_.get(); }

void Renderer::SetSharedMaterial(MaterialPtr m) {
    shared_ = std::move(m);
    instance_.reset();
}

Material* Renderer::material() {
    if (!instance_) {
        instance_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
        std::string base = shared_ ? shared_->name() : std::string("Default");
        instance_->SetName(base + " (Instance)");
    }
    return instance_.get();
}

void Renderer::SetMaterial(MaterialPtr m) { instance_ = std::move(m); }

std::vector<MaterialPtr> Renderer::materials() const {
    std::vector<MaterialPtr> out;
    out.push_back(instance_ ? instance_ : shared_);
    out.insert(out.end(), extra_.begin(), extra_.end());
    return out;
}

void Renderer::SetMaterials(std::vector<MaterialPtr> list) {
    extra_.clear();
    if (list.empty()) {
        shared_.reset();
        instance_.reset();
        return;
    }
    SetSharedMaterial(list.front());
    extra_.assign(list.begin() + 1, list.end());
}

void Renderer::SetSortingLayerName(std::string name) {
    if (SortingLayers::IndexOf(name) < 0) {
        Log::Warning("Unknown sorting layer \"" + name + "\": using Default", this);
        name = "Default";
    }
    layerName_ = std::move(name);
}

int Renderer::sortingLayerIndex() const { return std::max(0, SortingLayers::IndexOf(layerName_)); }

Bounds Renderer::bounds() const {
    Bounds local = localBounds();
    Transform* t = transform();
    if (!t) return local;
    Mat4 m = t->localToWorldMatrix();
    Bounds out(m.MultiplyPoint3x4(local.center), {0, 0, 0});
    for (int i = 0; i < 8; ++i) {
        Vec3 c{local.center.x + ((i & 1) ? local.extents.x : -local.extents.x),
               local.center.y + ((i & 2) ? local.extents.y : -local.extents.y),
               local.center.z + ((i & 4) ? local.extents.z : -local.extents.z)};
        out.Encapsulate(m.MultiplyPoint3x4(c));
    }
    return out;
}

bool Renderer::WasVisible() const { return lastDrawnFrame_ == P().frame && P().frame > 0; }

Vec3 Renderer::SortPoint() const { return transform() ? transform()->position() : Vec3{}; }

void SortGroup::SetSortingLayerName(std::string name) {
    if (SortingLayers::IndexOf(name) < 0) {
        Log::Warning("Unknown sorting layer \"" + name + "\": using Default", this);
        name = "Default";
    }
    layerName_ = std::move(name);
}

int SortGroup::sortingLayerIndex() const { return std::max(0, SortingLayers::IndexOf(layerName_)); }

Color Lighting::ambient() { return P().ambient; }
void Lighting::SetAmbient(const Color& c) { P().ambient = c; }

// ---- draw context ----

Vec3 DrawContext::ToPixels(const Vec3& world) const {
    Vec4 clip = viewProjection * Vec4(world, 1.0f);
    float w = std::fabs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    float nx = clip.x / w, ny = clip.y / w;
    return {viewport.x + (nx + 1.0f) * 0.5f * viewport.width, viewport.y + (1.0f - ny) * 0.5f * viewport.height,
            DepthOf(world)};
}

float DrawContext::PixelsPerUnit(const Vec3& world) const {
    Vec3 right = camera && camera->transform() ? camera->transform()->right() : Vec3::right();
    Vec3 a = ToPixels(world), b = ToPixels(world + right);
    return Vec2::Distance(Vec2(a), Vec2(b));
}

void DrawContext::Quad(SDL_Texture* tex, int texW, int texH, const Rect& src, const std::array<Vec2, 4>& c,
                       const Color& color, SDL_BlendMode blend, const Color32* uniform) {
    const Texture* picture = drawnPicture;
    if (!sdl || !tex || color.a <= 0.0f) return;
    // Blended or added at no alpha, a copy leaves every pixel as it was (a pulse faded out): it costs
    // the copy's whole area all the same.
    if (U8(color.a) == 0 && (blend == SDL_BLENDMODE_BLEND || blend == SDL_BLENDMODE_ADD)) return;
    const Vec2 bl = c[0], br = c[1], tr = c[2], tl = c[3];
    // What the target shows of this draw: a quad wholly outside costs nothing,
    // and no copy handed to SDL reaches past it.
    const float bx0 = viewport.x, by0 = viewport.y, bx1 = viewport.x + viewport.width,
                by1 = viewport.y + viewport.height;
    const float qx0 = std::min({bl.x, br.x, tr.x, tl.x}), qx1 = std::max({bl.x, br.x, tr.x, tl.x});
    const float qy0 = std::min({bl.y, br.y, tr.y, tl.y}), qy1 = std::max({bl.y, br.y, tr.y, tl.y});
    if (qx1 <= bx0 || qx0 >= bx1 || qy1 <= by0 || qy0 >= by1) return;
    const bool inside = qx0 >= bx0 && qx1 <= bx1 && qy0 >= by0 && qy1 <= by1;
    constexpr float eps = 0.01f;
    SDL_SetTextureColorMod(tex, U8(color.r), U8(color.g), U8(color.b));
    SDL_SetTextureAlphaMod(tex, U8(color.a));
    SDL_SetTextureBlendMode(tex, blend);
    SDL_Rect s{int(std::lround(src.x)), int(std::lround(src.y)), int(std::lround(src.width)),
               int(std::lround(src.height))};
    Vec2 u = br - bl, v = tl - bl;
    bool parallelogram = (tr - (bl + u + v)).SqrLength() < eps * eps;
    if (parallelogram && std::fabs(u.y) < eps && std::fabs(v.x) < eps) {
        // Whole pixels: pixel art stays crisp, and a 1:1 copy keeps SDL on its
        // unscaled blit path.
        float x0 = std::round(std::min(bl.x, br.x)), x1 = std::round(std::max(bl.x, br.x));
        float y0 = std::round(std::min(tl.y, bl.y)), y1 = std::round(std::max(tl.y, bl.y));
        // SDL blends an unmodulated, unscaled copy of see-through texels with a
        // quicker sum that rounds differently: that one stays a copy.
        const bool modulated = U8(color.r) != 255 || U8(color.g) != 255 || U8(color.b) != 255 || U8(color.a) != 255;
        const bool scaled = s.w != int(x1 - x0) || s.h != int(y1 - y0);
        if (uniform && (modulated || scaled || uniform->a == 255 || blend == SDL_BLENDMODE_NONE)) {
            FillUniform(sdl, *uniform, SDL_FRect{x0, y0, x1 - x0, y1 - y0}, color, blend);
            return;
        }
        const bool flipX = u.x < 0;
        const bool flipY = v.y > 0;
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        // Opaque texels blended at their own size, unmodulated, leave each pixel the texel itself, which
        // SDL copies unblended several times faster (a table or a card from an atlas with clear room).
        const bool unblended = blend == SDL_BLENDMODE_BLEND && flip == 0 && !modulated && !scaled &&
                               s.w * s.h >= kCopiedUnblendedFrom && picture && OpaqueIn(*picture, s) &&
                               SoftwareUnscaled(sdl);
        if (unblended) {
            blend = SDL_BLENDMODE_NONE;
            SDL_SetTextureBlendMode(tex, blend);
        }
        // The picture blends again once the copy is queued (a queued copy keeps the mode it was given).
        struct BlendsAfter {
            SDL_Texture* tex;
            ~BlendsAfter() {
                if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            }
        } blendsAfter{unblended ? tex : nullptr};
        auto copy = [&](const SDL_Rect& from, const SDL_FRect& to) {
            if (flip == 0) SDL_RenderCopyF(sdl, tex, &from, &to);
            else if (flip != SDL_FLIP_VERTICAL || !CopyUpsideDown(sdl, tex, from, to, blend))
                SDL_RenderCopyExF(sdl, tex, &from, &to, 0.0, nullptr, SDL_RendererFlip(flip));
        };
        if (inside) {
            if (flip == 0 && !modulated && (blend == SDL_BLENDMODE_NONE || blend == SDL_BLENDMODE_BLEND) &&
                int(x1 - x0) == 2 * s.w && int(y1 - y0) == 2 * s.h && CopyDoubled(sdl, tex, s, int(x0), int(y0), blend))
                return;
            if (flip == 0 && picture && scaled &&
                FillBlownUp(sdl, tex, *picture, s, SDL_Rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)}, color,
                            blend))
                return;
            if (flip == 0 && picture && scaled &&
                CopyScaledSoft(sdl, tex, *picture, s, SDL_Rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)}, blend))
                return;
            if (flip == 0 && (scaled || modulated) &&
                BlendCopySoft(sdl, tex, s, SDL_Rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)}, blend))
                return;
            if (flip == 0 && scaled && blend == SDL_BLENDMODE_BLEND &&
                CopyInBands(sdl, tex, picture, modulated, s, SDL_Rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)}))
                return;
            if (flip == 0 && picture && !scaled && !modulated && blend == SDL_BLENDMODE_BLEND &&
                CopyClearOrOpaqueSoft(sdl, tex, *picture, s, SDL_Rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)}))
                return;
            if (flip == 0 && !scaled && !modulated && blend == SDL_BLENDMODE_BLEND &&
                BlendCopySoft(sdl, tex, s, SDL_Rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)}, blend))
                return;
            copy(s, SDL_FRect{x0, y0, x1 - x0, y1 - y0});
            return;
        }
        const SDL_Rect d{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
        const SDL_Rect bounds{int(std::lround(bx0)), int(std::lround(by0)), int(std::lround(viewport.width)),
                              int(std::lround(viewport.height))};
        CopyPieces pieces;
        const int n = ClipCopy(s, d, flipX, flipY, bounds, pieces);
        for (int i = 0; i < n; ++i) {
            const SDL_Rect& p = pieces[std::size_t(i)].dst;
            const SDL_Rect& from = pieces[std::size_t(i)].src;
            if (flip == 0 && picture && FillBlownUp(sdl, tex, *picture, from, p, color, blend)) continue;
            if (flip == 0 && (modulated || from.w != p.w || from.h != p.h || blend == SDL_BLENDMODE_BLEND) &&
                BlendCopySoft(sdl, tex, from, p, blend))
                continue;
            copy(pieces[std::size_t(i)].src, SDL_FRect{float(p.x), float(p.y), float(p.w), float(p.h)});
        }
        return;
    }
    float lu = u.Length(), lv = v.Length();
    if (parallelogram && lu > 0 && lv > 0 && std::fabs(Vec2::Dot(u, v)) < 1e-3f * lu * lv) {
        // A rotated rectangle: SDL's copy path rotates, which is cheaper than
        // rasterising triangles. SDL rotates on a scratch surface as large as the
        // whole copy, so one reaching past the target keeps only the texels that
        // can show.
        std::array<Vec2, 4> kept = c;
        if (!inside && !ClipTurnedCopy(SDL_Rect(s), c, viewport, s, kept)) return;
        u = kept[1] - kept[0];
        v = kept[3] - kept[0];
        lu = u.Length();
        lv = v.Length();
        bool mirrored = Vec2::Cross(u, v) > 0.0f;
        Vec2 axis = mirrored ? -u : u;
        double angle = std::atan2(axis.y, axis.x) * 180.0 / kPi;
        Vec2 centre = kept[0] + (u + v) * 0.5f;
        SDL_FRect d{centre.x - lu * 0.5f, centre.y - lv * 0.5f, lu, lv};
        // Unblended, SDL turns a see-through picture through a mask of its own, turned and copied apart (four
        // copies where a blend makes one). Texels all of full alpha, modulated at full alpha and turned
        // without smoothing, leave every pixel the blend touches at the copy's value and every other as it
        // was: the blend gives the same pixels.
        SDL_ScaleMode scaling = SDL_ScaleModeLinear;
        const bool nearest = SDL_GetTextureScaleMode(tex, &scaling) == 0 && scaling == SDL_ScaleModeNearest;
        if (uniform && nearest && (blend == SDL_BLENDMODE_NONE || blend == SDL_BLENDMODE_BLEND) &&
            Uint8(unsigned(uniform->a) * U8(color.a) / 255u) == 255 && s.x >= 0 && s.y >= 0 && s.w > 0 && s.h > 0 &&
            s.x + s.w <= texW && s.y + s.h <= texH) {
            // Opaque texels of one colour: the pixels the turned copy covers take that colour modulated.
            auto mod = [](std::uint8_t t, float m) { return Uint8(unsigned(t) * U8(m) / 255u); };
            const SDL_Color fill{mod(uniform->r, color.r), mod(uniform->g, color.g), mod(uniform->b, color.b), 255};
            if (FillTurnedRows(sdl, d, angle, mirrored, fill)) return;
        }
        if (blend == SDL_BLENDMODE_NONE && uniform && uniform->a == 255 && U8(color.a) == 255 && nearest)
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        // SDL makes two scratch surfaces the size of the copy for every turned copy (a tilted card).
        if (picture && CopyTurnedSoft(sdl, tex, *picture, s, d, angle, mirrored)) return;
        SDL_RenderCopyExF(sdl, tex, &s, &d, angle, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    // Anything else goes as triangles, which SDL rasterises only inside the clip
    // rectangle.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_Color col = ToSdl(color);
    float iw = texW > 0 ? 1.0f / texW : 1.0f, ih = texH > 0 ? 1.0f / texH : 1.0f;
    float u0 = src.x * iw, u1 = (src.x + src.width) * iw, v0 = src.y * ih, v1 = (src.y + src.height) * ih;
    auto mod = [](std::uint8_t t, Uint8 m) { return Uint8(unsigned(t) * m / 255u); };
    if (uniform && (blend == SDL_BLENDMODE_NONE || blend == SDL_BLENDMODE_BLEND)) {
        // Texels of one colour modulated to an opaque one, or copied unblended, leave that colour on every
        // pixel the triangles take (SDL draws nothing for texels outside the texture).
        const SDL_Color fill{mod(uniform->r, col.r), mod(uniform->g, col.g), mod(uniform->b, col.b),
                             mod(uniform->a, col.a)};
        auto in01 = [](float t) { return t >= 0.0f && t <= 1.0f; };
        const bool texelsIn = in01(u0) && in01(u1) && in01(v0) && in01(v1);
        if ((blend == SDL_BLENDMODE_NONE || (fill.a == 255 && texelsIn)) && FillQuadRows(sdl, c, fill, viewport))
            return;
    }
    if (uniform && blend == SDL_BLENDMODE_NONE) {
        // Texels of one colour (a floor, the sea seen in perspective): untextured triangles of the
        // modulated colour cover the same pixels with the same values, filled several times faster than
        // SDL samples a texture for each.
        const SDL_Color fill{mod(uniform->r, col.r), mod(uniform->g, col.g), mod(uniform->b, col.b),
                             mod(uniform->a, col.a)};
        const SDL_Vertex fx[4] = {
            {{bl.x, bl.y}, fill, {}}, {{br.x, br.y}, fill, {}}, {{tr.x, tr.y}, fill, {}}, {{tl.x, tl.y}, fill, {}}};
        const int fidx[6] = {0, 1, 2, 0, 2, 3};
        SDL_BlendMode old = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(sdl, &old);
        SDL_SetRenderDrawBlendMode(sdl, blend);
        SDL_RenderGeometry(sdl, nullptr, fx, 4, fidx, 6);
        SDL_SetRenderDrawBlendMode(sdl, old);
        return;
    }
    const std::array<SDL_Vertex, 4> vx{{{{bl.x, bl.y}, col, {u0, v1}},
                                        {{br.x, br.y}, col, {u1, v1}},
                                        {{tr.x, tr.y}, col, {u1, v0}},
                                        {{tl.x, tl.y}, col, {u0, v0}}}};
    // A sheared quad (a flattened shadow) takes SDL's triangles' pixels without SDL testing every pixel
    // of their boxes.
    if (BlitSoftQuad(sdl, tex, vx, blend)) return;
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl, tex, vx.data(), 4, idx, 6);
}

void DrawContext::Triangles(const std::vector<SDL_Vertex>& vertices, SDL_BlendMode blend) {
    if (!sdl || vertices.size() < 3) return;
    SDL_SetRenderDrawBlendMode(sdl, blend);
    SDL_RenderGeometry(sdl, nullptr, vertices.data(), int(vertices.size() / 3 * 3), nullptr, 0);
}

void DrawContext::Ring(const Vec4& viewportCentre, float progress, const Color& colour, const std::array<Vec2, 4>& c) {
    if (!sdl || colour.a <= 0.0f) return;
    const Vec2 centre{viewport.x + viewportCentre.x * viewport.width,
                      viewport.y + (1.0f - viewportCentre.y) * viewport.height};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y, reach = 0.0f;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
        reach = std::max(reach, Vec2::Distance(centre, p));
    }
    if (reach <= 0.0f) return;
    const float radius = progress * reach, half = std::max(1.0f, 0.06f * reach);
    const float inner = std::max(0.0f, radius - half), outer = radius + half;
    // Kept to the picture's own rectangle: the ring belongs to the character, not
    // to the scene around it.
    SDL_Rect old{};
    const bool clipped = SDL_RenderIsClipEnabled(sdl);
    if (clipped) SDL_RenderGetClipRect(sdl, &old);
    SDL_Rect box{int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1) - std::floor(x0)),
                 int(std::ceil(y1) - std::floor(y0))};
    SDL_Rect clip = box;
    if (clipped && !SDL_IntersectRect(&old, &box, &clip)) return;
    SDL_RenderSetClipRect(sdl, &clip);
    constexpr int kSegments = 48;
    const SDL_Color col = ToSdl(colour);
    std::vector<SDL_Vertex> v;
    v.reserve(kSegments * 6);
    for (int i = 0; i < kSegments; ++i) {
        float a0 = 2.0f * kPi * float(i) / kSegments, a1 = 2.0f * kPi * float(i + 1) / kSegments;
        Vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
        Vec2 p[4] = {centre + d0 * inner, centre + d0 * outer, centre + d1 * outer, centre + d1 * inner};
        for (int k : {0, 1, 2, 0, 2, 3}) v.push_back({{p[k].x, p[k].y}, col, {0, 0}});
    }
    Triangles(v, SDL_BLENDMODE_ADD);
    SDL_RenderSetClipRect(sdl, clipped ? &old : nullptr);
}

bool DrawContext::ProjectQuad(const std::array<Vec3, 4>& corners, std::array<Vec2, 4>& px) const {
    for (int i = 0; i < 4; ++i) {
        Vec3 p = ToPixels(corners[i]);
        if (camera && !camera->orthographic() && !camera->hasCustomProjection() && p.z <= 0.0f) return false;
        px[i] = {p.x, p.y};
    }
    return true;
}

void DrawContext::DrawSprite(Texture* texture, const Rect& src, const std::array<Vec3, 4>& corners, const Color& tint,
                             const Material* material) {
    std::array<Vec2, 4> px;
    if (ProjectQuad(corners, px)) DrawSpritePixels(texture, src, px, tint, material);
}

namespace {

// One stretch of a wrapped picture along one axis: quad parameters s0..s1 show
// texels t0..t1.
struct Span {
    float s0, s1, t0, t1;
};

// Splits texels [start, start + length) wrapped into [lo, lo + size) into the
// stretches that need no wrap.
int WrapSpans(float start, float length, float lo, float size, Span* out, int max) {
    if (length <= 0.0f) return 0;
    if (size <= 1e-3f) {
        out[0] = {0, 1, start, start + length};
        return 1;
    }
    float t = lo + (start - lo) - std::floor((start - lo) / size) * size;
    float done = 0.0f;
    int n = 0;
    while (length - done > 1e-3f && n < max) {
        float take = std::min(length - done, lo + size - t);
        if (take <= 1e-4f) {
            t = lo;
            continue;
        }
        out[n++] = {done / length, (done + take) / length, t, t + take};
        done += take;
        t = lo;
    }
    if (n > 0) out[n - 1].s1 = 1.0f;
    return n;
}

}  // namespace

void DrawContext::DrawWrapped(Texture* texture, const Rect& src, const Rect& wrap, const std::array<Vec2, 4>& c,
                              const Color& tint, const Material* material) {
    constexpr int kMax = 16;  // pieces per axis: repeats beyond that are left out
    Span xs[kMax], ys[kMax];
    const int nx = WrapSpans(src.x, src.width, wrap.x, wrap.width, xs, kMax);
    const int ny = WrapSpans(src.y, src.height, wrap.y, wrap.height, ys, kMax);
    // Quad parameter s runs left to right, r top to bottom (texel rows run down).
    auto at = [&](float s, float r) {
        Vec2 top = c[3] + (c[2] - c[3]) * s, bottom = c[0] + (c[1] - c[0]) * s;
        return top + (bottom - top) * r;
    };
    const bool outer = wrapping;
    wrapping = true;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const Span& x = xs[i];
            const Span& y = ys[j];
            std::array<Vec2, 4> piece{at(x.s0, y.s1), at(x.s1, y.s1), at(x.s1, y.s0), at(x.s0, y.s0)};
            DrawSpritePixels(texture, Rect(x.t0, y.t0, x.t1 - x.t0, y.t1 - y.t0), piece, tint, material);
        }
    wrapping = outer;
}

bool DrawContext::PictureCovers(Texture& texture, const Rect& src, const std::array<Vec2, 4>& c, const Color& tint,
                                const Material* m) const {
    if (forceMaterial || !sdl || !texture.opaque()) return false;
    const Shader* sh = m ? m->shader() : Shader::Default();
    if (sh->mode() != ShaderMode::Sprite || !sh->outlines().empty() || !sh->recolour().mask.empty() || sh->look() ||
        !sh->overlays().empty())
        return false;
    for (const char* moves : {"_FadeOut", "_EnterAnimation"})
        if (sh->Declares(moves)) return false;
    if (m && m->mainTextureMoved()) return false;
    const Color base = tint * (m && sh->Declares("_Color") ? m->GetColor("_Color", Color::white()) : Color::white()) *
                       (m ? m->GetColor("_TintColor", Color::white()) : Color::white());
    if (base.a < 1.0f || src.width <= 0.0f || src.height <= 0.0f) return false;
    // Upright and unflipped, on whole pixels, as Quad copies it.
    const Vec2 bl = c[0], br = c[1], tr = c[2], tl = c[3];
    const Vec2 u = br - bl, v = tl - bl;
    constexpr float eps = 0.01f;
    if ((tr - (bl + u + v)).SqrLength() >= eps * eps || std::fabs(u.y) >= eps || std::fabs(v.x) >= eps) return false;
    if (u.x <= 0.0f || v.y >= 0.0f) return false;
    return std::round(bl.x) <= viewport.x && std::round(br.x) >= viewport.x + viewport.width &&
           std::round(tl.y) <= viewport.y && std::round(bl.y) >= viewport.y + viewport.height &&
           texture.sdl() != nullptr;
}

SDL_BlendMode SdlBlend(Blend blend) { return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// The effect programs. Each reads only the properties its shader declares and
// emits its passes: outlines behind the picture, the picture, then the
// shader's overlays in front of it.
void DrawContext::DrawSpritePixels(Texture* texture, const Rect& srcIn, std::array<Vec2, 4> c, const Color& tint,
                                   const Material* m) {
    if (!texture) return;
    if (forceMaterial) m = forceMaterial;
    const Shader* sh = m ? m->shader() : Shader::Default();
    const ShaderMode mode = sh->mode();
    auto F = [&](const char* name, float fallback = 0.0f) {
        return m && sh->Declares(name) ? m->GetFloat(name, fallback) : fallback;
    };
    const PictureLook look = m && sh->look() ? sh->look()(*m, time) : PictureLook{};
    // Scrolled pictures. The main-texture offset and scale (whole-texture units)
    // move and repeat the picture inside its own frame, so an atlas neighbour
    // never shows; a look may scroll it vertically over the whole texture.
    if (!wrapping && m) {
        const float yo = look.scrollY;
        if (m->mainTextureMoved() || yo != 0.0f) {
            const float tw = float(texture->width()), th = float(texture->height());
            Rect src = srcIn, wrap = srcIn;
            if (m->mainTextureMoved()) {
                Vec2 off = m->GetTextureOffset("_MainTex"), sc = m->GetTextureScale("_MainTex");
                src.width = srcIn.width * std::fabs(sc.x);
                src.height = srcIn.height * std::fabs(sc.y);
                src.x = srcIn.x + off.x * tw;
                src.y = srcIn.y + srcIn.height - off.y * th - src.height;
            }
            if (yo != 0.0f) {
                src.y -= yo * th;
                wrap.y = 0.0f;
                wrap.height = th;
            }
            DrawWrapped(texture, src, wrap, c, tint, m);
            return;
        }
    }
    auto C = [&](const char* name, const Color& fallback) {
        return m && sh->Declares(name) ? m->GetColor(name, fallback) : fallback;
    };
    // Region recolouring: the cached recoloured copy replaces the picture.
    std::shared_ptr<Texture> recoloured;
    if (const Recolour& rc = sh->recolour(); m && !rc.mask.empty()) {
        if (TexturePtr mask = m->GetTexture(rc.mask)) {
            std::vector<Texture::Region> regions;
            for (std::size_t i = 0; i < rc.regions.size(); ++i) {
                const Recolour::Region& r = rc.regions[i];
                if (!m->IsSet(r.colour)) continue;
                const float strength = !r.strength.empty() && m->IsSet(r.strength) ? m->GetFloat(r.strength) : 1.0f;
                regions.push_back({int(i) + 1, m->GetColor(r.colour), strength});
            }
            if (!regions.empty()) recoloured = texture->Recoloured(*mask, regions);
            if (recoloured) texture = recoloured.get();
        }
    }
    SDL_Texture* tex = texture->sdl();
    if (!tex) return;
    const int tw = texture->width(), th = texture->height();
    // `src` stays in the texture's own texels; a left-right mirrored upright
    // quad is turned the right way round here and draws from mirrored copies of
    // its texels.
    Rect src = srcIn;
    bool mirror = false;
    {
        Vec2 u = c[1] - c[0], v = c[3] - c[0];
        if (u.x < 0 && std::fabs(u.y) < 0.01f && std::fabs(v.x) < 0.01f && texture->canMirror()) {
            mirror = true;
            std::swap(c[0], c[1]);
            std::swap(c[2], c[3]);
        }
    }
    // Texels `part` of the picture, or of its white silhouette, onto `q`: as a
    // plain copy of mirrored texels when mirrored, as a filled rectangle when
    // they are all of one colour (a bar, a panel, an untextured quad), which the
    // software renderer fills many times faster than it copies.
    auto draw = [&](bool white, const Rect& part, const std::array<Vec2, 4>& q, const Color& col, SDL_BlendMode blend) {
        const SDL_Rect texels = WholeTexels(part);
        Color32 one;
        bool uniform = texture->UniformColour(texels, one);
        // A picture blown up far past the target (a pulse) shows only a few of its texels: when those are
        // all of one colour it is a fill too, and a fill costs a fraction of a scaled copy.
        if (SDL_Rect seen; !uniform && VisibleTexels(texels, q, viewport, mirror, seen))
            uniform = texture->UniformColour(seen, one);
        if (white) one.r = one.g = one.b = 255;
        if (!white && !mirror) {
            const PictureDrawn drawing(*texture);
            Quad(tex, tw, th, part, q, col, blend, uniform ? &one : nullptr);
            return;
        }
        const Texture::Piece p = texture->Derived(texels, white, mirror);
        if (p.texture)
            Quad(p.texture, p.width, p.height, Rect(float(p.src.x), float(p.src.y), float(p.src.w), float(p.src.h)), q,
                 col, blend, uniform ? &one : nullptr);
    };

    if (look.hidden) return;

    Color base = tint * C("_Color", Color::white()) * (m ? m->GetColor("_TintColor", Color::white()) : Color::white());
    if (sh->lit()) base = Color(base.r * light.r, base.g * light.g, base.b * light.b, base.a);
    base.a *= 1.0f - Mathf::Clamp01(F("_FadeOut"));
    base = base * look.factor;

    // Title texts enter by revealing from the left over 0.3 s once "_EnterAnimation" turns on.
    if (m && sh->Declares("_EnterAnimation") && m->GetFloat("_EnterAnimation") >= 1.0f) {
        float k = Mathf::Clamp01(float((time - m->enterAnimationStart()) / 0.3));
        if (k < 1.0f) {
            if (k <= 0.0f) return;
            c[1] = c[0] + (c[1] - c[0]) * k;
            c[2] = c[3] + (c[2] - c[3]) * k;
            // Mirrored, the left of the screen shows the right of the texels.
            if (mirror) src.x += src.width * (1.0f - k);
            src.width *= k;
        }
    }
    // Italic slant of texts and GUI pieces: the top edge slides sideways.
    if (const float shear = look.shear; shear != 0.0f) {
        float h = Vec2::Distance(c[0], c[3]);
        c[2].x += shear * 0.1f * h;
        c[3].x += shear * 0.1f * h;
    }

    auto silhouette = [&](const Color& col, SDL_BlendMode blend, Vec2 offset = {}) {
        std::array<Vec2, 4> o = c;
        for (auto& p : o) p += offset;
        draw(true, src, o, col, blend);
    };
    auto outline = [&](const Color& col, float widthPx) {
        if (col.a <= 0.0f) return;
        for (float w = 1.0f; w <= widthPx; w += 1.0f) {
            silhouette(col, SDL_BLENDMODE_BLEND, {w, 0});
            silhouette(col, SDL_BLENDMODE_BLEND, {-w, 0});
            silhouette(col, SDL_BLENDMODE_BLEND, {0, w});
            silhouette(col, SDL_BLENDMODE_BLEND, {0, -w});
        }
    };
    auto flat = [&](const Color& col, SDL_BlendMode blend) {
        static const Color32 white(255, 255, 255, 255);
        Quad(Texture::White()->sdl(), 1, 1, Rect(0, 0, 1, 1), c, col, blend, &white);
    };

    switch (mode) {
        case ShaderMode::Shadow: {
            Color sc = m && m->IsSet("_Color") ? m->GetColor("_Color") : Color(0, 0, 0, 0.5f);
            sc.a *= tint.a * (1.0f - Mathf::Clamp01(F("_FadeOut")));
            silhouette(Color(sc.r, sc.g, sc.b, sc.a), SDL_BLENDMODE_BLEND);
            return;
        }
        case ShaderMode::ScreenFade: {
            draw(false, src, c, Color(base.r, base.g, base.b, tint.a), SDL_BLENDMODE_BLEND);
            float v = Mathf::Clamp01(m ? m->GetFloat("_FadeOut") : 0.0f);
            if (v > 0.0f) flat(Color(0, 0, 0, v), SDL_BLENDMODE_BLEND);
            return;
        }
        case ShaderMode::Additive: draw(false, src, c, base, SDL_BLENDMODE_ADD); return;
        case ShaderMode::EnvShadow:
            // Environment shadows: a dark copy of the picture, its details kept,
            // fading with the colour's alpha.
            draw(false, src, c, Color(base.r * 0.3f, base.g * 0.3f, base.b * 0.3f, base.a), SDL_BLENDMODE_BLEND);
            return;
        case ShaderMode::TintOnly: flat(look.factor, SDL_BLENDMODE_BLEND); return;
        case ShaderMode::Sky: draw(false, src, c, base, SDL_BLENDMODE_BLEND); return;
        default: break;
    }

    // Outlines, behind the picture.
    if (m)
        for (const OutlinePass& pass : sh->outlines()) {
            if (!pass.look) continue;
            const Outline o = pass.look(*m, time);
            outline(o.colour.WithAlpha(o.colour.a * base.a), float(o.width));
            if (o.tintAmount > 0.0f)
                base = Color::Lerp(base, Color(o.tint.r, o.tint.g, o.tint.b, base.a), o.tintAmount);
        }

    // The picture.
    draw(false, src, c, base, texture->opaque() && base.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (const float boost = look.brighten; boost > 0.0f)
        draw(false, src, c, Color(base.r * boost, base.g * boost, base.b * boost, base.a), SDL_BLENDMODE_ADD);

    // Overlays, in front.
    if (!m || sh->overlays().empty()) return;
    struct PictureCanvas final : OverlayCanvas {
        std::function<void(bool, const Rect&, const std::array<Vec2, 4>&, const Color&, SDL_BlendMode)> draw;
        DrawContext* ctx = nullptr;
        const std::array<Vec2, 4>* corners = nullptr;
        Rect src;
        bool mirror = false;
        void Silhouette(const Color& colour, Blend blend) override {
            draw(true, src, *corners, colour, SdlBlend(blend));
        }
        void Band(float a, float b, const Color& colour, Blend blend) override {
            if (b <= a) return;
            const auto& c = *corners;
            std::array<Vec2, 4> band{c[0] + (c[1] - c[0]) * a, c[0] + (c[1] - c[0]) * b, c[3] + (c[2] - c[3]) * b,
                                     c[3] + (c[2] - c[3]) * a};
            // Mirrored, the left of the screen shows the right of the texels.
            Rect bs(src.x + src.width * (mirror ? 1.0f - b : a), src.y, src.width * (b - a), src.height);
            draw(true, bs, band, colour, SdlBlend(blend));
        }
        void Ring(const Vec4& centre, float progress, const Color& colour) override {
            ctx->Ring(centre, progress, colour, *corners);
        }
    } canvas;
    canvas.picture = base;
    canvas.time = time;
    canvas.draw = draw;
    canvas.ctx = this;
    canvas.corners = &c;
    canvas.src = src;
    canvas.mirror = mirror;
    for (const OverlayPass& pass : sh->overlays())
        if (pass.draw && pass.over != OverlayPass::Over::Glyphs) pass.draw(*m, canvas);
}

// ---- image effects and blits ----

void ImageEffect::ProcessImage(RenderTexture& src, RenderTexture& dst) { Blit(&src, &dst); }

void Blit(Texture* src, RenderTexture* dst, const Material* material) {
    SDL_Renderer* r = Display::renderer();
    if (!r || !src || !src->sdl()) return;
    SDL_Texture* old = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, dst ? dst->sdl() : nullptr);
    SDL_RenderSetViewport(r, nullptr);
    int w = dst ? dst->width() : Display::width(), h = dst ? dst->height() : Display::height();
    DrawContext ctx;
    ctx.sdl = r;
    ctx.viewport = Rect(0, 0, float(w), float(h));
    ctx.time = float(Time::UnscaledNow());
    std::array<Vec2, 4> full{Vec2(0, float(h)), Vec2(float(w), float(h)), Vec2(float(w), 0), Vec2(0, 0)};
    Rect all(0, 0, float(src->width()), float(src->height()));
    const bool effect = material && material->shader()->mode() == ShaderMode::ImageEffect;
    if (!material || effect) {
        ctx.Quad(src->sdl(), src->width(), src->height(), all, full, Color::white(), SDL_BLENDMODE_NONE);
    } else {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderFillRect(r, nullptr);
        ctx.DrawSpritePixels(src, all, full, Color::white(), material);
    }
    if (effect && material->shader()->screen()) {
        struct Screen final : ScreenCanvas {
            DrawContext* ctx = nullptr;
            std::array<Vec2, 4> full;
            void Fill(const Color& colour, Blend blend) override { Quad(full, colour, blend); }
            void Quad(const std::array<Vec2, 4>& corners, const Color& colour, Blend blend) override {
                ctx->Quad(Texture::White()->sdl(), 1, 1, Rect(0, 0, 1, 1), corners, colour, SdlBlend(blend));
            }
            void Triangles(const std::vector<Vec2>& points, const Color& colour, Blend blend) override {
                const SDL_Color col = ToSdl(colour);
                std::vector<SDL_Vertex> v;
                v.reserve(points.size());
                for (const Vec2& p : points) v.push_back({{p.x, p.y}, col, {0, 0}});
                ctx->Triangles(v, SdlBlend(blend));
            }
        } screen;
        screen.width = float(w);
        screen.height = float(h);
        screen.time = ctx.time;
        screen.ctx = &ctx;
        screen.full = full;
        material->shader()->screen()(*material, screen);
    }
    SDL_SetRenderTarget(r, old);
}

// ---- the pipeline ----

namespace {

struct SortElem {
    int layer;
    float depth;
    int order;
    std::uint64_t seq;
    const void* unit;  // the group or renderer this element stands for
};

struct DrawItem {
    Renderer* r;
    SortElem chain[4];
    int n;
};

bool Before(const SortElem& a, const SortElem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.depth != b.depth) return a.depth > b.depth;  // far first
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
}

bool ItemBefore(const DrawItem& a, const DrawItem& b) {
    int n = std::min(a.n, b.n);
    for (int i = 0; i < n; ++i) {
        if (a.chain[i].unit == b.chain[i].unit) continue;
        return Before(a.chain[i], b.chain[i]);
    }
    return a.n < b.n;
}

void RunPostRender(Camera& cam, SDL_Renderer* sdl, SDL_Texture* target) {
    SDL_SetRenderTarget(sdl, target);
    SDL_RenderSetViewport(sdl, nullptr);
    cam.onPostRender.Raise(&cam);
    for (const auto& comp : cam.gameObject()->components())
        if (auto* cb = dynamic_cast<CameraCallbacks*>(comp.get()); cb && comp->isActiveAndEnabled())
            Guarded([&] { cb->OnPostRender(cam); });
    P().cameraRendered.Raise(&cam);
}

void RunPreCull(Camera& cam) {
    cam.onPreCull.Raise(&cam);
    for (const auto& comp : cam.gameObject()->components())
        if (auto* cb = dynamic_cast<CameraCallbacks*>(comp.get()); cb && comp->isActiveAndEnabled())
            Guarded([&] { cb->OnPreCull(cam); });
}

// -1 when the view matrix turns z backwards (a mirrored camera), +1 otherwise.
float DepthSign(const Mat4& v) {
    const float det = v(0, 0) * (v(1, 1) * v(2, 2) - v(1, 2) * v(2, 1)) -
                      v(0, 1) * (v(1, 0) * v(2, 2) - v(1, 2) * v(2, 0)) +
                      v(0, 2) * (v(1, 0) * v(2, 1) - v(1, 1) * v(2, 0));
    return det < 0.0f ? -1.0f : 1.0f;
}

// Whether the camera sees the renderer: alive and on, on a layer the camera draws, and its bounds inside
// the frustum's sides (and in front of a perspective camera).
bool InView(const Camera& cam, Renderer& r, const DrawContext& ctx, const FrustumPlanes& planes, bool perspective) {
    if (!r.IsAlive() || !r.isActiveAndEnabled()) return false;
    const int layer = r.gameObject()->layer();
    if (!(cam.cullingMask() & (1u << (layer & 31)))) return false;
    const Bounds b = r.bounds();
    if (b.extents.x > 0 || b.extents.y > 0) {
        for (int i = 0; i < 4; ++i) {
            const Plane& p = planes[i];
            const Vec3 v{b.center.x + (p.normal.x >= 0 ? b.extents.x : -b.extents.x),
                         b.center.y + (p.normal.y >= 0 ? b.extents.y : -b.extents.y),
                         b.center.z + (p.normal.z >= 0 ? b.extents.z : -b.extents.z)};
            if (p.GetDistanceToPoint(v) < -1e-4f) return false;
        }
        if (perspective && ctx.DepthOf(b.center) + b.extents.Length() <= 0.0f) return false;
    }
    return true;
}

void DrawScene(Camera& cam, SDL_Renderer* sdl, SDL_Texture* target, int targetW, int targetH) {
    auto& s = P();
    Rect pr = cam.pixelRect();
    SDL_Rect vp{int(std::lround(pr.x)), int(std::lround(targetH - (pr.y + pr.height))), int(std::lround(pr.width)),
                int(std::lround(pr.height))};
    (void)targetW;
    if (!s.drawNow) {
        // Cull only: each renderer in view is marked as drawn this frame, nothing is sorted or drawn.
        DrawContext ctx;
        ctx.camera = &cam;
        ctx.view = cam.worldToCameraMatrix();
        ctx.viewProjection = cam.projectionMatrix() * ctx.view;
        ctx.depthSign = DepthSign(ctx.view);
        ctx.viewport = Rect(0, 0, float(vp.w), float(vp.h));
        const FrustumPlanes planes = CalculateFrustumPlanes(ctx.viewProjection);
        const bool perspective = !cam.orthographic() || cam.hasCustomProjection();
        for (Renderer* r : s.all)
            if (InView(cam, *r, ctx, planes, perspective)) r->MarkDrawn(s.frame);
        return;
    }
    SDL_SetRenderTarget(sdl, target);
    SDL_RenderSetViewport(sdl, &vp);
    SDL_Rect clip{0, 0, vp.w, vp.h};
    SDL_RenderSetClipRect(sdl, &clip);
    if (RenderTexture* rt = cam.targetTexture().get(); rt && rt->sdl() == target) {
        // A full-size opaque clear leaves nothing see-through in the target.
        bool whole = vp.x <= 0 && vp.y <= 0 && vp.w >= rt->width() && vp.h >= rt->height();
        rt->SetOpaque(cam.clearFlags() == ClearFlags::SolidColor && cam.backgroundColor().a >= 1.0f && whole);
    }
    DrawContext ctx;
    ctx.camera = &cam;
    ctx.sdl = sdl;
    ctx.view = cam.worldToCameraMatrix();
    ctx.viewProjection = cam.projectionMatrix() * ctx.view;
    ctx.depthSign = DepthSign(ctx.view);
    ctx.viewport = Rect(0, 0, float(vp.w), float(vp.h));
    ctx.time = float(Time::UnscaledNow());

    FrustumPlanes planes = CalculateFrustumPlanes(ctx.viewProjection);
    const bool perspective = !cam.orthographic() || cam.hasCustomProjection();
    static std::vector<DrawItem> items;
    items.clear();
    const int screenLayer = s.screenLayer;
    for (Renderer* r : s.all) {
        if (!InView(cam, *r, ctx, planes, perspective)) continue;
        const int layer = r->gameObject()->layer();
        DrawItem it{r, {}, 0};
        const bool flatSort = layer == screenLayer;
        // Sorting groups above the renderer, outermost first.
        SortGroup* groups[3];
        int ng = 0;
        for (Transform* t = r->transform(); t && ng < 3; t = t->parent())
            if (SortGroup* g = t->gameObject()->GetComponent<SortGroup>(); g && g->isActiveAndEnabled())
                groups[ng++] = g;
        for (int i = ng - 1; i >= 0; --i) {
            SortGroup* g = groups[i];
            float d = flatSort ? 0.0f : ctx.DepthOf(g->transform()->position());
            it.chain[it.n++] = {g->sortingLayerIndex(), d, g->sortingOrder(), g->creationSeq(), g};
        }
        const Material* m = r->activeMaterial();
        float z = m ? m->GetFloat("_ZOffset", 0.0f) : 0.0f;
        float d = flatSort ? 0.0f : ctx.DepthOf(r->SortPoint()) - z;
        it.chain[it.n++] = {r->sortingLayerIndex(), d, r->sortingOrder(), r->sortSeq(), r};
        items.push_back(it);
    }
    std::stable_sort(items.begin(), items.end(), ItemBefore);
    // The clear goes under a first picture that overwrites the whole viewport anyway (the screen camera's
    // copy of the game picture): it is a full-screen fill for nothing.
    if (cam.clearFlags() == ClearFlags::SolidColor && (items.empty() || !items.front().r->CoversViewport(ctx))) {
        Color bg = cam.backgroundColor();
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, U8(bg.r), U8(bg.g), U8(bg.b), U8(bg.a));
        SDL_RenderFillRect(sdl, nullptr);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    }
    s.lastOrder.clear();
    for (DrawItem& it : items) {
        Renderer* r = it.r;
        const Material* m = r->activeMaterial();
        ctx.light = (m && m->shader()->lit()) ? LightAt(r->bounds().center) : Color(1, 1, 1, 1);
        // "Shadows only" copies draw as their dark flattened shape and nothing
        // else.
        static const Material shadowOnly(Shader::ByName("Hidden/ShadowsOnly"), "ShadowsOnly");
        ctx.forceMaterial = r->shadowCastingMode() == ShadowCasting::ShadowsOnly ? &shadowOnly : nullptr;
        Guarded([&] { r->Draw(ctx); });
        r->MarkDrawn(s.frame);
        s.lastOrder.push_back(r);
    }
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_RenderSetViewport(sdl, nullptr);
}

}  // namespace

void RenderPipeline::Install() {
    auto& s = P();
    if (s.installed) return;
    s.installed = true;
    World::AddHook(
        Phase::Render, [] { RenderFrame(); }, 0);
}

void RenderPipeline::SetDrawing(bool on) { P().drawing = P().drawNow = on; }
void RenderPipeline::SetDrawInterval(int frames) { P().drawInterval = std::max(1, frames); }
bool RenderPipeline::drawing() { return P().drawing; }

Event<>& RenderPipeline::onBeforePresent() { return P().beforePresent; }
Event<Camera*>& RenderPipeline::onCameraRendered() { return P().cameraRendered; }
std::int64_t RenderPipeline::frame() { return P().frame; }
const std::vector<Renderer*>& RenderPipeline::lastDrawOrder() { return P().lastOrder; }

void RenderPipeline::RenderCamera(Camera& cam) {
    SDL_Renderer* sdl = Display::renderer();
    if (!sdl) return;
    RunPreCull(cam);
    if (!cam.IsAlive() || !cam.isActiveAndEnabled()) return;
    if (!P().drawNow) {
        // No target, no image effects, no post-render listeners: they only draw.
        DrawScene(cam, sdl, nullptr, Display::width(), Display::height());
        return;
    }
    RenderTexture* rt = cam.targetTexture().get();
    SDL_Texture* final = rt ? rt->sdl() : nullptr;
    if (rt && !final) return;
    int tw = rt ? rt->width() : Display::width(), th = rt ? rt->height() : Display::height();

    std::vector<ImageEffect*> effects;
    for (ImageEffect* e : cam.gameObject()->GetComponents<ImageEffect>())
        if (e->isActiveAndEnabled()) effects.push_back(e);
    if (effects.empty()) {
        DrawScene(cam, sdl, final, tw, th);
        RunPostRender(cam, sdl, final);
        return;
    }
    RenderTexture* a = Scratch(tw, th, 0);
    RenderTexture* b = Scratch(tw, th, 1);
    if (!a || !b || !a->sdl() || !b->sdl()) {
        DrawScene(cam, sdl, final, tw, th);
        RunPostRender(cam, sdl, final);
        return;
    }
    DrawScene(cam, sdl, a->sdl(), tw, th);
    for (ImageEffect* e : effects) {
        Guarded([&] { e->ProcessImage(*a, *b); });
        std::swap(a, b);
    }
    // Only the camera's own viewport goes back to its target.
    SDL_SetRenderTarget(sdl, final);
    SDL_RenderSetViewport(sdl, nullptr);
    Rect pr = cam.pixelRect();
    SDL_Rect r{int(std::lround(pr.x)), int(std::lround(th - (pr.y + pr.height))), int(std::lround(pr.width)),
               int(std::lround(pr.height))};
    SDL_SetTextureBlendMode(a->sdl(), SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(a->sdl(), 255, 255, 255);
    SDL_SetTextureAlphaMod(a->sdl(), 255);
    SDL_RenderCopy(sdl, a->sdl(), &r, &r);
    SDL_SetTextureBlendMode(a->sdl(), SDL_BLENDMODE_BLEND);
    RunPostRender(cam, sdl, final);
}

void RenderPipeline::RenderFrame() {
    auto& s = P();
    if (!Display::isOpen()) return;
    ++s.frame;
    s.drawNow = s.drawing && s.frame % s.drawInterval == 0;
    SDL_Renderer* sdl = Display::renderer();
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderSetViewport(sdl, nullptr);
    for (Camera* cam : Camera::AllInDrawOrder()) RenderCamera(*cam);
    const bool drew = s.drawNow;
    s.drawNow = s.drawing;  // a camera rendered on its own, outside the frame, draws when drawing is on
    if (!drew) return;
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderSetViewport(sdl, nullptr);
    s.beforePresent.Raise();
    Display::Present();
}

}  // namespace eng
