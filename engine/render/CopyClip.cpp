// Cutting copies to the target along each axis on texel edges.
#include "engine/render/CopyClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {

// A stretch of one axis: texels [src, src + srcLen) over pixels [dst, dst + dstLen).
struct Span {
    int src, srcLen, dst, dstLen;
};

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// One axis of ClipCopy: texels [s0, s0 + sw) over pixels [d0, d0 + dw), the
// visible pixels [b0, b1). Works in whole numbers so that the texel a pixel shows
// and the pixel a texel starts at always agree.
int ClipSpan(int s0, int sw, int d0, int dw, bool flip, int b0, int b1, Span* out) {
    if (sw <= 0 || dw <= 0) return 0;
    const int v0 = std::max(d0, b0), v1 = std::min(d0 + dw, b1);
    if (v1 <= v0) return 0;
    if (v0 == d0 && v1 == d0 + dw) {
        out[0] = {s0, sw, d0, dw};
        return 1;
    }
    // Nearest sampling shows at pixel p of the copy the texel under its centre,
    // floor((p + 1/2) · sw / dw), counted in screen order (from the far end of
    // the source when mirrored).
    auto texelAt = [&](int p) { return int(FloorDiv((2 * std::int64_t(p - d0) + 1) * sw, 2 * std::int64_t(dw))); };
    // The first pixel showing texel j.
    auto edge = [&](int j) { return d0 + int(CeilDiv(2 * std::int64_t(j) * dw - sw, 2 * std::int64_t(sw))); };
    int n = 0;
    auto add = [&](int a, int b, int x0, int x1) {  // texels [a, b) in screen order over pixels [x0, x1)
        if (b <= a || x1 <= x0) return;
        out[n++] = {flip ? s0 + sw - b : s0 + a, b - a, x0, x1 - x0};
    };
    const int first = texelAt(v0), last = texelAt(v1 - 1);
    if (first == last) {
        add(first, first + 1, v0, v1);
        return n;
    }
    const bool cutLead = edge(first) < v0;
    const bool cutTrail = edge(last + 1) > v1;
    const int a = cutLead ? first + 1 : first, b = cutTrail ? last : last + 1;
    if (cutLead) add(first, first + 1, v0, edge(first + 1));
    add(a, b, edge(a), edge(b));
    if (cutTrail) add(last, last + 1, edge(last), v1);
    return n;
}

}  // namespace

int ClipCopy(const SDL_Rect& src, const SDL_Rect& dst, bool flipX, bool flipY, const SDL_Rect& bounds,
             CopyPieces& out) {
    Span xs[3], ys[3];
    const int nx = ClipSpan(src.x, src.w, dst.x, dst.w, flipX, bounds.x, bounds.x + bounds.w, xs);
    const int ny = nx > 0 ? ClipSpan(src.y, src.h, dst.y, dst.h, flipY, bounds.y, bounds.y + bounds.h, ys) : 0;
    int n = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            out[std::size_t(n++)] = {{xs[i].src, ys[j].src, xs[i].srcLen, ys[j].srcLen},
                                     {xs[i].dst, ys[j].dst, xs[i].dstLen, ys[j].dstLen}};
    return n;
}

bool ClipTurnedCopy(const SDL_Rect& src, const std::array<Vec2, 4>& c, const Rect& bounds, SDL_Rect& srcOut,
                    std::array<Vec2, 4>& cornersOut) {
    if (src.w <= 0 || src.h <= 0) return false;
    // The picture's point (s, t), both 0..1 from its top-left corner, lies at
    // tl + s·across + t·down.
    const Vec2 tl = c[3], across = c[2] - c[3], down = c[0] - c[3];
    const float det = Vec2::Cross(across, down);
    if (std::fabs(det) < 1e-6f) return false;
    float s0 = 1.0f, s1 = 0.0f, t0 = 1.0f, t1 = 0.0f;
    for (Vec2 p : {bounds.min(), Vec2(bounds.xMax(), bounds.y), bounds.max(), Vec2(bounds.x, bounds.yMax())}) {
        const Vec2 d = p - tl;
        const float s = Vec2::Cross(d, down) / det, t = Vec2::Cross(across, d) / det;
        s0 = std::min(s0, s);
        s1 = std::max(s1, s);
        t0 = std::min(t0, t);
        t1 = std::max(t1, t);
    }
    // Whole texels, so that the ones kept land where they did.
    const int i0 = std::clamp(int(std::floor(s0 * float(src.w))), 0, src.w);
    const int i1 = std::clamp(int(std::ceil(s1 * float(src.w))), 0, src.w);
    const int j0 = std::clamp(int(std::floor(t0 * float(src.h))), 0, src.h);
    const int j1 = std::clamp(int(std::ceil(t1 * float(src.h))), 0, src.h);
    if (i1 <= i0 || j1 <= j0) return false;
    srcOut = {src.x + i0, src.y + j0, i1 - i0, j1 - j0};
    auto at = [&](int i, int j) { return tl + across * (float(i) / float(src.w)) + down * (float(j) / float(src.h)); };
    cornersOut = {at(i0, j1), at(i1, j1), at(i1, j0), at(i0, j0)};
    return true;
}

}  // namespace eng
