#include "engine/render/SoftTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/Display.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

struct Fixed {
    long long x, y;
};

long long Cross(const Fixed& a, const Fixed& b, long long cx, long long cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

long long FloorDiv(long long n, long long q) { return n >= 0 ? n / q : -((-n + q - 1) / q); }

// Corners this far out (in pixels) would overflow SDL's own sums.
constexpr float kFar = 4096.0f;
// How far out an upright glyph's corners may lie (a caption blown up well past the screen): its sums are
// taken in 64 bits, exact, where SDL's overflow; within 2^20 pixels none of them reaches 2^60.
constexpr float kFarGlyph = 1048576.0f;

// One triangle as SDL's software rasteriser sets it up: corners in half pixels, each edge's weight
// turned to be positive inside, the top-left rule's bias, and the bounding box in whole pixels.
struct Triangle {
    Fixed d[3];
    long long area = 0;  // twice the triangle's area in half pixels, positive
    long long sign = 1;
    long long bias[3] = {0, 0, 0};
    long long bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;  // [bx0, bx1) × [by0, by1)

    // False for corners `far` or further out; a flat triangle has area 0 and draws nothing.
    bool Set(const std::array<SDL_FPoint, 3>& p, long long offX, long long offY, float far = kFar) {
        for (int i = 0; i < 3; ++i) {
            const SDL_FPoint& q = p[std::size_t(i)];
            if (!(std::fabs(q.x) < far && std::fabs(q.y) < far)) return false;
            // SDL cuts each corner to a whole pixel (toward zero), then counts in half pixels.
            d[i] = {(static_cast<long long>(static_cast<int>(q.x)) + offX) * 2,
                    (static_cast<long long>(static_cast<int>(q.y)) + offY) * 2};
        }
        const long long signedArea = Cross(d[0], d[1], d[2].x, d[2].y);
        const bool clockwise = signedArea > 0;
        sign = clockwise ? 1 : -1;
        area = signedArea < 0 ? -signedArea : signedArea;
        auto topLeft = [clockwise](const Fixed& a, const Fixed& b) {
            if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
            return (a.y == b.y && b.x < a.x) || a.y < b.y;
        };
        for (int i = 0; i < 3; ++i) bias[i] = topLeft(A(i), B(i)) ? 0 : -1;
        const long long minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
        const long long minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
        bx0 = minX >> 1;
        by0 = minY >> 1;
        bx1 = bx0 + ((maxX - minX) >> 1);
        by1 = by0 + ((maxY - minY) >> 1);
        return true;
    }

    // Weight i belongs to corner i and is measured along the opposite edge, from corner i+1 to i+2.
    const Fixed& A(int i) const { return d[(i + 1) % 3]; }
    const Fixed& B(int i) const { return d[(i + 2) % 3]; }
    long long Weight(int i, long long x, long long y) const { return sign * Cross(A(i), B(i), 2 * x + 1, 2 * y + 1); }
    // How the weight grows a pixel to the right and a pixel down.
    long long StepX(int i) const { return -sign * (B(i).y - A(i).y) * 2; }
    long long StepY(int i) const { return sign * (B(i).x - A(i).x) * 2; }

    // The pixels of row y in [x0, x1) that the triangle takes, as [lo, hi]; lo > hi when none.
    void Row(long long y, long long x0, long long x1, long long& lo, long long& hi) const {
        lo = x0;
        hi = x1 - 1;
        for (int i = 0; i < 3; ++i) {
            const long long base = Weight(i, 0, y) + bias[i];
            const long long step = StepX(i);
            if (step == 0) {
                if (base < 0) lo = hi + 1;
            } else if (step > 0) {
                lo = std::max(lo, -FloorDiv(base, step));
            } else {
                hi = std::min(hi, FloorDiv(base, -step));
            }
        }
    }
};

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
    return out;
}

}  // namespace

bool SoftTriangleRows(const std::array<SDL_FPoint, 3>& p, int w, int h, std::vector<SDL_Rect>& rows) {
    Triangle t;
    if (!t.Set(p, 0, 0)) return false;
    if (t.area == 0) return true;
    const long long x0 = std::max(t.bx0, 0LL), x1 = std::min(t.bx1, static_cast<long long>(w));
    const long long y0 = std::max(t.by0, 0LL), y1 = std::min(t.by1, static_cast<long long>(h));
    for (long long y = y0; y < y1; ++y) {
        long long lo = 0, hi = -1;
        t.Row(y, x0, x1, lo, hi);
        if (lo <= hi) rows.push_back({int(lo), int(y), int(hi - lo + 1), 1});
    }
    return true;
}

namespace {

// A copy SDL's software renderer turns (SDL_RenderCopyExF onto `d`, viewport pixels, by `degrees` about
// its centre): the rectangle cut to whole pixels, the picture scaled onto a scratch surface of that size,
// and each pixel of the turned box taking the scaled texel its centre turns back onto, in 16.16 steps.
struct TurnedBox {
    int x0 = 0, y0 = 0, w = 0, h = 0;        // the rectangle as SDL queues it
    int minx = 0, miny = 0, bw = 0, bh = 0;  // the turned box, from the rectangle's corner
    bool quarter = false;                    // turned by whole quarters: SDL turns it another way
    int isin = 0, icos = 0, cx = 0, cy = 0;

    // False for sizes out of reach or an empty rectangle.
    bool Set(const SDL_FRect& d, double degrees) {
        if (!(std::fabs(d.x) < kFar && std::fabs(d.y) < kFar && d.w < kFar && d.h < kFar)) return false;
        // As SDL queues the copy: the rectangle cut to whole pixels, the centre half its size as given.
        x0 = static_cast<int>(d.x);
        y0 = static_cast<int>(d.y);
        w = static_cast<int>(d.w);
        h = static_cast<int>(d.h);
        if (w <= 0 || h <= 0) return false;
        const double cxf = static_cast<double>(d.w / 2.0f), cyf = static_cast<double>(d.h / 2.0f);
        // The turned box, at the centres of the corner pixels.
        constexpr double kPi = 3.14159265358979323846264338327950288;
        const double rad = degrees * (kPi / 180.0);
        const double sn = std::sin(rad), cs = std::cos(rad);
        double xs[4], ys[4];
        const double corners[4][2] = {{0.5, 0.5}, {w - 0.5, 0.5}, {0.5, h - 0.5}, {w - 0.5, h - 0.5}};
        for (int i = 0; i < 4; ++i) {
            const double sx = corners[i][0] - cxf, sy = corners[i][1] - cyf;
            xs[i] = cs * sx - sn * sy + cxf;
            ys[i] = sn * sx + cs * sy + cyf;
        }
        minx = static_cast<int>(std::floor(std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]))));
        const int maxx = static_cast<int>(std::ceil(std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]))));
        miny = static_cast<int>(std::floor(std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]))));
        const int maxy = static_cast<int>(std::ceil(std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]))));
        bw = maxx - minx;
        bh = maxy - miny;
        quarter = static_cast<int>(degrees / 90) == degrees / 90;
        if (quarter) {
            int turns = static_cast<int>(degrees / 90) % 4;
            if (turns < 0) turns += 4;
            bw = (turns & 1) ? h : w;
            bh = (turns & 1) ? w : h;
        }
        isin = static_cast<int>(-sn * 65536.0);
        icos = static_cast<int>(cs * 65536.0);
        cx = static_cast<int>(cxf * 65536.0);
        cy = static_cast<int>(cyf * 65536.0);
        cxf_ = cxf;
        cyf_ = cyf;
        return true;
    }
    // The 16.16 texel position of the first pixel of the box's row `y`; it grows by (icos, isin) a pixel.
    void RowStart(int y, int& sdx, int& sdy) const {
        constexpr int kHalf = 1 << 15;
        // SDL's own sums, in its order.
        const double sx = minx + 0 + 0.5 - cxf_, sy = miny + y + 0.5 - cyf_;
        sdx = static_cast<int>((icos * sx - isin * sy) + cx - kHalf);
        sdy = static_cast<int>((isin * sx + icos * sy) + cy - kHalf);
    }
    // The pixels [lo, hi] of the box's row `y` whose texel lies inside the scaled picture (none: lo > hi).
    // Along a row the texel position grows by whole steps, so they make one run, found from the first and
    // last steps that land inside [0, size) texels.
    void Run(int y, long long& lo, long long& hi) const {
        int sdx = 0, sdy = 0;
        RowStart(y, sdx, sdy);
        lo = 0;
        hi = bw - 1;
        Inside(sdx, icos, w, lo, hi);
        Inside(sdy, isin, h, lo, hi);
    }

private:
    static void Inside(long long v0, long long step, long long size, long long& lo, long long& hi) {
        const long long last = (size << 16) - 1;  // the largest 16.16 position of the last texel
        if (step == 0) {
            if (v0 < 0 || v0 > last) lo = hi + 1;
        } else if (step > 0) {
            lo = std::max(lo, -FloorDiv(v0, step));
            hi = std::min(hi, FloorDiv(last - v0, step));
        } else {
            lo = std::max(lo, -FloorDiv(-(v0 - last), -step));
            hi = std::min(hi, FloorDiv(v0, -step));
        }
    }
    double cxf_ = 0, cyf_ = 0;
};

}  // namespace

bool SoftTurnedRows(const SDL_FRect& d, double degrees, bool mirrored, std::vector<SDL_Rect>& rows) {
    if (!mirrored && static_cast<int>(degrees / 360) == degrees / 360) return false;  // SDL copies it unturned
    TurnedBox box;
    if (!box.Set(d, degrees)) return false;
    if (box.bw <= 0 || box.bh <= 0) return true;
    const int ox = box.x0 + box.minx, oy = box.y0 + box.miny;
    if (box.quarter) {
        // Turned by quarters, every pixel of the box shows a texel.
        for (int y = 0; y < box.bh; ++y) rows.push_back({ox, oy + y, box.bw, 1});
        return true;
    }
    for (int y = 0; y < box.bh; ++y) {
        long long lo = 0, hi = 0;
        box.Run(y, lo, hi);
        if (lo <= hi) rows.push_back({ox + int(lo), oy + y, int(hi - lo + 1), 1});
    }
    return true;
}

namespace {

// A textured triangle of SDL_RenderGeometry as SDL's software renderer takes it: the texel corners cut to
// whole texels and the largest ones pulled in by one (SDL interpolates up to them, included), and the
// texel column and row of each pixel, which for texels along the screen's axes depend on the pixel's
// column and row alone.
struct TexturedTriangle {
    Triangle t;
    Fixed s[3];
    SDL_Color colour{};
    long long nx0 = 0, nxStep = 0, ny0 = 0, nyStep = 0;  // texel numerators at pixel 0 and per pixel
    long long nxDown = 0, nyAlong = 0;  // for texels slanted across the screen: the column down, the row along
    bool rectangle = false;             // this triangle and its mirror across the long side: a whole upright quad
    // Corners of other colours: SDL modulates each pixel by Σ wᵢ·cᵢ / area, channel by channel (b, g, r, a),
    // here the numerators at pixel 0 and per pixel.
    bool uniform = true;
    long long cn0[4] = {0, 0, 0, 0}, cnX[4] = {0, 0, 0, 0}, cnY[4] = {0, 0, 0, 0};

    // `upright`: only texels along the screen's axes (false for any other, as SDL sums them). `exact`:
    // corners out to kFarGlyph, and where SDL's int sums would overflow, the sums they stand for, exact.
    bool Set(const SDL_Vertex* v[3], int texW, int texH, long long offX, long long offY, bool upright = true,
             bool exact = false) {
        std::array<SDL_FPoint, 3> p{};
        for (int i = 0; i < 3; ++i) {
            p[std::size_t(i)] = v[i]->position;
            // As SDL casts them: the texel of each corner, cut toward zero.
            s[i] = {static_cast<int>(v[i]->tex_coord.x * float(texW)),
                    static_cast<int>(v[i]->tex_coord.y * float(texH))};
        }
        const SDL_Color& c0 = v[0]->color;
        uniform = true;
        for (int i = 1; i < 3; ++i) {
            const SDL_Color& c = v[i]->color;
            if (c.r != c0.r || c.g != c0.g || c.b != c0.b || c.a != c0.a) uniform = false;
        }
        colour = c0;
        if (!t.Set(p, offX, offY, exact ? kFarGlyph : kFar)) return false;
        if (t.area == 0) return true;
        if (!uniform) {
            // Kept well inside an int, whichever width SDL's colour sums take.
            if (!exact && t.area * 255 * 3 >= (1LL << 31)) return false;
            for (int ch = 0; ch < 4; ++ch) {
                cn0[ch] = cnX[ch] = cnY[ch] = 0;
                for (int i = 0; i < 3; ++i) {
                    const long long c = Channel(v[i]->color, ch);
                    cn0[ch] += t.Weight(i, 0, 0) * c;
                    cnX[ch] += t.StepX(i) * c;
                    cnY[ch] += t.StepY(i) * c;
                }
            }
        }
        const long long maxX = std::max({s[0].x, s[1].x, s[2].x}), minX = std::min({s[0].x, s[1].x, s[2].x});
        const long long maxY = std::max({s[0].y, s[1].y, s[2].y}), minY = std::min({s[0].y, s[1].y, s[2].y});
        for (Fixed& q : s) {
            if (maxX > minX && q.x == maxX) --q.x;
            if (maxY > minY && q.y == maxY) --q.y;
        }
        for (const Fixed& q : s)
            if (q.x < 0 || q.y < 0 || q.x >= texW || q.y >= texH) return false;
        // SDL keeps texel·area in an int.
        if (!exact && t.area * std::max<long long>(texW, texH) >= (1LL << 31)) return false;
        const long long ax = s[0].x - s[2].x, bx = s[1].x - s[2].x, ay = s[0].y - s[2].y, by = s[1].y - s[2].y;
        // Texel numerators: w0·(s0 − s2) + w1·(s1 − s2) + s2·area, over the area.
        nxDown = t.StepY(0) * ax + t.StepY(1) * bx;
        nyAlong = t.StepX(0) * ay + t.StepX(1) * by;
        if (upright && nxDown != 0) return false;   // the column would change down a column
        if (upright && nyAlong != 0) return false;  // the row would change along a row
        nx0 = t.Weight(0, 0, 0) * ax + t.Weight(1, 0, 0) * bx + s[2].x * t.area;
        nxStep = t.StepX(0) * ax + t.StepX(1) * bx;
        ny0 = t.Weight(0, 0, 0) * ay + t.Weight(1, 0, 0) * by + s[2].y * t.area;
        nyStep = t.StepY(0) * ay + t.StepY(1) * by;
        return true;
    }
    // C's division, toward zero, as SDL's.
    int Line(long long y) const { return int((ny0 + nyStep * y) / t.area); }

    static long long Channel(const SDL_Color& c, int ch) { return ch == 0 ? c.b : ch == 1 ? c.g : ch == 2 ? c.r : c.a; }
    // Whether the colour is the same all along each row.
    bool RowsOfOneColour() const { return uniform || (cnX[0] == 0 && cnX[1] == 0 && cnX[2] == 0 && cnX[3] == 0); }
    // SDL's colour at pixel (x, y) inside the triangle, where the weights are at or above zero.
    SDL_Color ColourAt(long long x, long long y) const {
        if (uniform) return colour;
        Uint8 c[4];
        for (int ch = 0; ch < 4; ++ch) c[ch] = Uint8((cn0[ch] + cnX[ch] * x + cnY[ch] * y) / t.area);
        return SDL_Color{c[2], c[1], c[0], c[3]};
    }
    // Whether `o` gives every pixel the colour this one gives it.
    bool SameColours(const TexturedTriangle& o) const {
        if (uniform && o.uniform)
            return colour.r == o.colour.r && colour.g == o.colour.g && colour.b == o.colour.b && colour.a == o.colour.a;
        if (uniform != o.uniform || t.area != o.t.area) return false;
        for (int ch = 0; ch < 4; ++ch)
            if (cn0[ch] != o.cn0[ch] || cnX[ch] != o.cnX[ch] || cnY[ch] != o.cnY[ch]) return false;
        return true;
    }
};

// C's division of a numerator growing by `step` a pixel, taken a pixel at a time without dividing: the
// quotient and remainder of a numerator that stays at or above zero.
struct Stepped {
    long long q = 0, r = 0, dq = 0, dr = 0, d = 1;
    Stepped(long long n, long long step, long long divisor) : d(divisor) {
        q = n / d;
        r = n % d;
        dq = FloorDiv(step, d);
        dr = step - dq * d;
    }
    void Next() {
        r += dr;
        const long long carry = r >= d;  // without a branch: the carry comes and goes along a run
        q += dq + carry;
        r -= carry * d;
    }
};

// (n + step·k) / d for k in [0, count), as C divides (toward zero), into `out`.
void Quotients(long long n, long long step, long long d, int count, int* out) {
    if (count <= 0) return;
    if (n >= 0 && n + step * (count - 1) >= 0) {
        Stepped q(n, step, d);
        for (int k = 0; k < count; ++k, q.Next()) out[k] = int(q.q);
        return;
    }
    for (int k = 0; k < count; ++k) out[k] = int((n + step * k) / d);
}

// Whether the quad `q` (the triangles q0 q1 q2 and q0 q2 q3) is upright as SDL takes it: its corners cut
// to whole pixels make a rectangle and its texel corners cut to whole texels run along the same sides. Both triangles then take the same texel at each pixel (the same corners pulled in,
// the same area, the same sums), and between them every pixel of the rectangle once (the top-left rule
// gives the shared diagonal to one of them): the quad is drawn as the rectangle's rows, where both give each
// pixel the same colour too.
bool UprightQuad(const SDL_Vertex* q[4], int texW, int texH) {
    int x[4], y[4], sx[4], sy[4];
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& v = *q[i];
        if (!(std::fabs(v.position.x) < kFarGlyph && std::fabs(v.position.y) < kFarGlyph)) return false;
        x[i] = static_cast<int>(v.position.x);
        y[i] = static_cast<int>(v.position.y);
        sx[i] = static_cast<int>(v.tex_coord.x * float(texW));
        sy[i] = static_cast<int>(v.tex_coord.y * float(texH));
    }
    // Side 0-1 along the rows (0-3 down a column), or down a column (0-3 along the rows).
    auto sides = [&](const int* a, const int* b) {
        return a[0] == a[1] && b[1] == b[2] && a[2] == a[3] && b[3] == b[0];
    };
    return (sides(y, x) && sides(sy, sx)) || (sides(x, y) && sides(sx, sy));
}

// The texels of `texture` (ARGB8888), read once for as long as it stays the same (a glyph atlas changes
// when a glyph is added), for the few pictures drawn this way.
const std::vector<Uint32>* Texels(const Texture& texture, int w, int h) {
    struct Read {
        std::uint64_t serial = 0;
        std::vector<Uint32> texels;
    };
    constexpr std::size_t kKept = 16;
    static std::unordered_map<const Texture*, Read> kept;
    auto it = kept.find(&texture);
    if (it != kept.end() && it->second.serial == texture.serial() && it->second.texels.size() == std::size_t(w) * h)
        return &it->second.texels;
    Texture::View view(texture);
    if (!view.valid()) return nullptr;
    if (it == kept.end()) {
        if (kept.size() >= kKept) kept.clear();
        it = kept.emplace(&texture, Read{}).first;
    }
    Read& r = it->second;
    r.serial = texture.serial();
    r.texels.resize(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 t = view.at(x, y);
            r.texels[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                (Uint32(t.a) << 24) | (Uint32(t.r) << 16) | (Uint32(t.g) << 8) | Uint32(t.b);
        }
    return &r.texels;
}

// A texel (ARGB8888) modulated by `c` blended or added onto `px` with SDL's software sums (a scaled copy's
// and a triangle's alike); a clear texel leaves the pixel untouched.
inline void BlendTexel(Uint32& px, Uint32 texel, const SDL_Color& c, bool modColour, bool modAlpha, bool add) {
    Uint32 sr = (texel >> 16) & 0xFF, sg = (texel >> 8) & 0xFF, sb = texel & 0xFF, sa = texel >> 24;
    if (modColour) {
        sr = sr * c.r / 255;
        sg = sg * c.g / 255;
        sb = sb * c.b / 255;
    }
    if (modAlpha) sa = sa * c.a / 255;
    if (sa == 0) return;  // blended or added, a clear texel leaves the pixel as it was
    if (sa < 255) {
        sr = sr * sa / 255;
        sg = sg * sa / 255;
        sb = sb * sa / 255;
    }
    Uint32 da = px >> 24, dr = (px >> 16) & 0xFF, dg = (px >> 8) & 0xFF, db = px & 0xFF;
    if (add) {
        dr = std::min<Uint32>(sr + dr, 255);
        dg = std::min<Uint32>(sg + dg, 255);
        db = std::min<Uint32>(sb + db, 255);
    } else {
        dr = sr + ((255 - sa) * dr) / 255;
        dg = sg + ((255 - sa) * dg) / 255;
        db = sb + ((255 - sa) * db) / 255;
        da = sa + ((255 - sa) * da) / 255;
    }
    px = (da << 24) | (dr << 16) | (dg << 8) | db;
}

// Texels (ARGB8888) modulated by one colour, blended or added onto a row of pixels with BlendTexel's sums.
class LineBlend {
public:
    LineBlend(const SDL_Color& c, SDL_BlendMode blend)
        : c_(c), modColour_(c.r != 255 || c.g != 255 || c.b != 255), modAlpha_(c.a != 255),
          add_(blend == SDL_BLENDMODE_ADD), plain_(!modColour_ && !modAlpha_ && !add_) {}

    void operator()(Uint32* row, const Uint32* line, int n) const {
        int i = 0;
#if defined(__SSE2__)
        // Two pixels at a time (four where they can) with the same sums, each channel in 16 bits: for x up to 255 * 255, x / 255 is
        // (x + 1 + (x >> 8)) >> 8. A sum SDL leaves out (no tint, an opaque texel's premultiplying, a clear
        // texel) changes nothing when taken: x * 255 / 255 is x, and a clear texel adds nothing.
        const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), full = _mm_set1_epi16(255);
        const __m128i mod = _mm_setr_epi16(c_.b, c_.g, c_.r, c_.a, c_.b, c_.g, c_.r, c_.a);
        const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
        auto div255 = [&](__m128i v) {
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
        };
        const bool plain = plain_, add = add_;  // kept out of memory the rows are written to
        // Two texels and the two pixels under them, unpacked to 16 bits a channel: the pixels they leave.
        auto sums = [&](__m128i t, __m128i p) {
            t = div255(_mm_mullo_epi16(t, mod));
            const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, 0xFF), 0xFF);
            t = _mm_or_si128(_mm_andnot_si128(alphaLanes, div255(_mm_mullo_epi16(t, a))), _mm_and_si128(alphaLanes, t));
            return add ? _mm_or_si128(_mm_andnot_si128(alphaLanes, _mm_add_epi16(t, p)), _mm_and_si128(alphaLanes, p))
                       : _mm_add_epi16(t, div255(_mm_mullo_epi16(_mm_sub_epi16(full, a), p)));
        };
        // Four at a time where a glyph's or a picture's row is long enough.
        const __m128i opaque = _mm_set1_epi32(255);
        for (; i + 4 <= n; i += 4) {
            const __m128i tv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i));
            const __m128i alpha = _mm_srli_epi32(tv, 24);
            // Four clear texels leave the pixels as they were.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
            // Unmodulated and blended, opaque texels leave the pixels the texels themselves.
            if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), tv);
                continue;
            }
            const __m128i pv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            const __m128i lo = sums(_mm_unpacklo_epi8(tv, zero), _mm_unpacklo_epi8(pv, zero));
            const __m128i hi = sums(_mm_unpackhi_epi8(tv, zero), _mm_unpackhi_epi8(pv, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(lo, hi));
        }
        for (; i + 2 <= n; i += 2) {
            const Uint32 t0 = line[i], t1 = line[i + 1];
            if (plain && (t0 & t1) >= 0xFF000000u) {
                row[i] = t0;
                row[i + 1] = t1;
                continue;
            }
            if ((t0 | t1) < 0x01000000u) continue;
            const __m128i out =
                sums(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(line + i)), zero),
                     _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + i)), zero));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(out, out));
        }
#endif
        for (; i < n; ++i) BlendTexel(row[i], line[i], c_, modColour_, modAlpha_, add_);
    }

private:
    SDL_Color c_;
    bool modColour_, modAlpha_, add_, plain_;
};

// The headless screen, when SDL's software renderer draws straight onto it at its own scale, with the
// pixels SDL's viewport and clip leave it (`vp` the viewport, `bounds` what may change); null elsewhere.
SDL_Surface* ScreenDrawnOn(SDL_Renderer* sdl, SDL_Rect& vp, SDL_Rect& bounds) {
    SDL_Surface* screen = Display::headlessSurface();
    if (!sdl || !screen || SDL_GetRenderTarget(sdl) != nullptr || screen->format->format != SDL_PIXELFORMAT_ARGB8888)
        return nullptr;
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(sdl, &scaleX, &scaleY);
    if (scaleX != 1.0f || scaleY != 1.0f) return nullptr;
    SDL_Rect clip{};
    SDL_RenderGetViewport(sdl, &vp);
    bounds = vp;
    if (SDL_RenderIsClipEnabled(sdl)) {
        SDL_RenderGetClipRect(sdl, &clip);
        bounds = Intersect(vp, SDL_Rect{clip.x + vp.x, clip.y + vp.y, clip.w, clip.h});
    }
    bounds = Intersect(bounds, SDL_Rect{0, 0, screen->w, screen->h});
    return screen;
}

// SDL's software renderer at its own scale drawing on the headless screen (`target` null) or on a render
// target (the pixels drawn on are then the target's, read back and written again), both ARGB8888, with the
// viewport `vp` and what may change, `bounds` (viewport and clip).
bool SoftTargetDrawnOn(SDL_Renderer* sdl, SDL_Texture*& target, SDL_Surface*& screen, SDL_Rect& vp, SDL_Rect& bounds) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return false;
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(sdl, &scaleX, &scaleY);
    if (scaleX != 1.0f || scaleY != 1.0f) return false;
    target = SDL_GetRenderTarget(sdl);
    screen = Display::headlessSurface();
    int targetW = 0, targetH = 0;
    if (target) {
        Uint32 targetFormat = 0;
        if (SDL_QueryTexture(target, &targetFormat, nullptr, &targetW, &targetH) != 0 ||
            targetFormat != SDL_PIXELFORMAT_ARGB8888)
            return false;
    } else {
        if (!screen || screen->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
        targetW = screen->w;
        targetH = screen->h;
    }
    SDL_RenderGetViewport(sdl, &vp);
    bounds = Intersect(vp, SDL_Rect{0, 0, targetW, targetH});
    if (SDL_RenderIsClipEnabled(sdl)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(sdl, &clip);
        bounds = Intersect(bounds, SDL_Rect{clip.x + vp.x, clip.y + vp.y, clip.w, clip.h});
    }
    return true;
}

// `fromW`×`fromH` texels (ARGB8888, `pitch` to a row) scaled onto `d` of `screen`, modulated by `c`, blended
// or added with the pixels SDL's scaled copy gives.
bool BlendScaledOnto(SDL_Surface* screen, const Uint32* texels, int pitch, int fromW, int fromH, const SDL_Rect& d,
                     const SDL_Color& c, SDL_BlendMode blend);

}  // namespace

namespace {

// The pixels `d` that SDL_RenderFillRectF of `rect` (viewport pixels) takes in viewport `vp` with what may
// change `bounds`, with what is queued drawn first, to go under the fill. False for a rectangle too far
// out for SDL's sums.
bool Filled(SDL_Renderer* sdl, const SDL_FRect& rect, const SDL_Rect& vp, const SDL_Rect& bounds, SDL_Rect& d) {
    // As SDL cuts the rectangle to whole pixels (toward zero, at least one pixel each way) and moves it
    // by the viewport.
    if (!(std::fabs(rect.x) < 1e6f && std::fabs(rect.y) < 1e6f && rect.w < 1e6f && rect.h < 1e6f)) return false;
    const SDL_Rect r{int(rect.x) + vp.x, int(rect.y) + vp.y, std::max(int(rect.w), 1), std::max(int(rect.h), 1)};
    SDL_RenderFlush(sdl);
    d = Intersect(r, bounds);
    return true;
}

}  // namespace

bool FillSoft(SDL_Renderer* sdl, const SDL_FRect& rect, const SDL_Color& colour) {
    SDL_Texture* target = nullptr;
    SDL_Surface* screen = nullptr;
    SDL_Rect vp{}, bounds{}, d{};
    if (!SoftTargetDrawnOn(sdl, target, screen, vp, bounds) || !Filled(sdl, rect, vp, bounds, d)) return false;
    if (d.w <= 0 || d.h <= 0) return true;
    const Uint32 pixel = (Uint32(colour.a) << 24) | (Uint32(colour.r) << 16) | (Uint32(colour.g) << 8) | colour.b;
    if (target) {
        // A render target's rows written one at a time from a row of the colour.
        static std::vector<Uint32> line;
        line.assign(std::size_t(d.w), pixel);
        for (int y = d.y; y < d.y + d.h; ++y) {
            const SDL_Rect row{d.x, y, d.w, 1};
            // Part of it written already, SDL's fill of the same colour gives the same pixels.
            if (SDL_UpdateTexture(target, &row, line.data(), d.w * 4) != 0) return false;
        }
        return true;
    }
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
    auto* base = static_cast<std::uint8_t*>(screen->pixels);
    for (int y = d.y; y < d.y + d.h; ++y)
        std::fill_n(reinterpret_cast<Uint32*>(base + std::size_t(y) * std::size_t(screen->pitch)) + d.x, d.w, pixel);
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    return true;
}

bool BlendFillSoft(SDL_Renderer* sdl, const SDL_FRect& rect, const SDL_Color& colour) {
    SDL_Texture* target = nullptr;
    SDL_Surface* screen = nullptr;
    SDL_Rect vp{}, bounds{}, d{};
    if (colour.a == 0 || colour.a == 255 || !SoftTargetDrawnOn(sdl, target, screen, vp, bounds) ||
        !Filled(sdl, rect, vp, bounds, d))
        return false;
    if (d.w <= 0 || d.h <= 0) return true;
    // SDL's sums: the colour premultiplied by its alpha, each channel of the pixel scaled by 255 - alpha
    // (C's division), then added.
    const unsigned a = colour.a, inva = 255u - a;
    const unsigned add[4] = {colour.b * a / 255u, colour.g * a / 255u, colour.r * a / 255u, a};
    // The pixels blended: the screen's own, or a render target's read back and written again.
    static std::vector<Uint32> under;
    std::uint8_t* base = nullptr;
    std::size_t pitch = 0;
    int ox = 0, oy = 0;
    if (target) {
        under.resize(std::size_t(d.w) * std::size_t(d.h));
        if (SDL_RenderReadPixels(sdl, &d, SDL_PIXELFORMAT_ARGB8888, under.data(), d.w * 4) != 0) return false;
        base = reinterpret_cast<std::uint8_t*>(under.data());
        pitch = std::size_t(d.w) * 4u;
        ox = d.x;
        oy = d.y;
    } else {
        if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
        base = static_cast<std::uint8_t*>(screen->pixels);
        pitch = std::size_t(screen->pitch);
    }
#if defined(__SSE2__)
    // Four pixels at a time with the same sums: for x up to 255 · 255, x / 255 is (x + 1 + (x >> 8)) >> 8.
    const __m128i scale = _mm_set1_epi16(short(inva)), one = _mm_set1_epi16(1), zero = _mm_setzero_si128();
    const __m128i plus = _mm_setr_epi16(short(add[0]), short(add[1]), short(add[2]), short(add[3]), short(add[0]),
                                        short(add[1]), short(add[2]), short(add[3]));
    auto sums = [&](__m128i v) {
        v = _mm_mullo_epi16(v, scale);
        v = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
        return _mm_add_epi16(v, plus);
    };
#endif
    for (int y = d.y; y < d.y + d.h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(base + std::size_t(y - oy) * pitch) + (d.x - ox);
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= d.w; x += 4) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i lo = sums(_mm_unpacklo_epi8(p, zero)), hi = sums(_mm_unpackhi_epi8(p, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < d.w; ++x) {
            Uint32 out = 0;
            for (unsigned c = 0; c < 4; ++c) out |= (inva * ((row[x] >> (8u * c)) & 0xFFu) / 255u + add[c]) << (8u * c);
            row[x] = out;
        }
    }
    if (target) return SDL_UpdateTexture(target, &d, under.data(), d.w * 4) == 0;
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    return true;
}

namespace {

// Texels onto a row of pixels as SDL's unscaled, unmodulated blend of one picture onto another in its
// format leaves them: a clear texel leaves its pixel, an opaque one takes its place, and any other adds
// its channels times its alpha to the pixel's times 255 - alpha, each product cut to its high byte (the
// alpha channel's own taken as 255).
void BlendPixelAlphaRow(Uint32* row, const Uint32* t, int n) {
    auto one = [&](int x) {
        const Uint32 texel = t[x], a = texel >> 24;
        if (a == 0) return;
        if (a == 255) {
            row[x] = texel;
            return;
        }
        const Uint32 px = row[x], inva = 255 - a;
        Uint32 out = (((255 * a) >> 8) + (((px >> 24) * inva) >> 8)) << 24;
        for (unsigned c = 0; c < 24; c += 8)
            out |= ((((texel >> c) & 0xFF) * a >> 8) + (((px >> c) & 0xFF) * inva >> 8)) << c;
        row[x] = out;
    };
    int x = 0;
#if defined(__SSE2__)
    // Four texels at a time: the sums of see-through ones in 16 bits a channel, then each pixel taken from
    // them, from the texel (opaque) or left (clear).
    const __m128i opaque = _mm_set1_epi32(255), zero = _mm_setzero_si128();
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255), full = _mm_set1_epi16(255);
    // Two texels and the two pixels under them, unpacked: texel · a >> 8 plus pixel · (255 - a) >> 8, a
    // channel at a time, the texel's alpha times 255.
    auto sums = [&](__m128i t16, __m128i p16) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t16, 0xFF), 0xFF);
        const __m128i src = _mm_srli_epi16(_mm_mullo_epi16(t16, _mm_or_si128(a, alphaLanes)), 8);
        return _mm_add_epi16(src, _mm_srli_epi16(_mm_mullo_epi16(p16, _mm_xor_si128(a, full)), 8));
    };
    for (; x + 4 <= n; x += 4) {
        const __m128i tv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + x));
        const __m128i a = _mm_srli_epi32(tv, 24);
        const __m128i keep = _mm_cmpeq_epi32(a, opaque), clear = _mm_cmpeq_epi32(a, zero);
        const int which = _mm_movemask_epi8(_mm_or_si128(keep, clear));
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        const __m128i pv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        __m128i out = _mm_or_si128(_mm_and_si128(keep, tv), _mm_andnot_si128(keep, pv));
        if (which != 0xFFFF) {
            const __m128i blended = _mm_packus_epi16(sums(_mm_unpacklo_epi8(tv, zero), _mm_unpacklo_epi8(pv, zero)),
                                                     sums(_mm_unpackhi_epi8(tv, zero), _mm_unpackhi_epi8(pv, zero)));
            const __m128i seeThrough = _mm_andnot_si128(_mm_or_si128(keep, clear), _mm_set1_epi32(-1));
            out = _mm_or_si128(_mm_and_si128(seeThrough, blended), _mm_andnot_si128(seeThrough, out));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), out);
    }
#endif
    for (; x < n; ++x) one(x);
}

}  // namespace

// The pixels from which a scaled copy pays for being written straight into the screen.
constexpr int kCopiedStraightFrom = 1024;

bool CopyScaledSoft(SDL_Renderer* sdl, SDL_Texture* tex, const Texture& texture, const SDL_Rect& from,
                    const SDL_Rect& to, SDL_BlendMode blend) {
    SDL_Rect vp{}, bounds{};
    SDL_Surface* screen = ScreenDrawnOn(sdl, vp, bounds);
    if (!screen || (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD)) return false;
    // Unscaled, SDL blends with other sums.
    if ((from.w == to.w && from.h == to.h) || from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0 || from.w >= 32768 ||
        from.h >= 32768)
        return false;
    // A small copy (a bar's corner) costs more to set up this way than SDL takes over its few pixels.
    if (to.w * to.h < kCopiedStraightFrom) return false;
    int texW = 0, texH = 0;
    Uint32 format = 0;
    SDL_ScaleMode scaling = SDL_ScaleModeLinear;
    if (!tex || texture.isRenderTarget() || SDL_QueryTexture(tex, &format, nullptr, &texW, &texH) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || texW != texture.width() || texH != texture.height() ||
        SDL_GetTextureScaleMode(tex, &scaling) != 0 || scaling != SDL_ScaleModeNearest || from.x < 0 || from.y < 0 ||
        from.x + from.w > texW || from.y + from.h > texH)
        return false;
    // Wholly inside the viewport and clip, SDL scales the copy unclipped.
    const SDL_Rect d{to.x + vp.x, to.y + vp.y, to.w, to.h};
    if (d.x < bounds.x || d.y < bounds.y || d.x + d.w > bounds.x + bounds.w || d.y + d.h > bounds.y + bounds.h)
        return false;
    SDL_Color c{255, 255, 255, 255};
    if (SDL_GetTextureColorMod(tex, &c.r, &c.g, &c.b) != 0 || SDL_GetTextureAlphaMod(tex, &c.a) != 0) return false;
    // What is queued for the screen goes under the copy.
    SDL_RenderFlush(sdl);
    // The texels copied, as the screen's pixels hold colours: a picture's display copy holds them so, and
    // locking it hands them over where they are.
    if (int access = 0;
        SDL_QueryTexture(tex, nullptr, &access, nullptr, nullptr) == 0 && access == SDL_TEXTUREACCESS_STREAMING) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(tex, &from, &pixels, &pitch) == 0) {
            const bool drawn =
                BlendScaledOnto(screen, static_cast<const Uint32*>(pixels), pitch / 4, from.w, from.h, d, c, blend);
            SDL_UnlockTexture(tex);
            return drawn;
        }
    }
    Texture::View view(texture);
    if (!view.valid()) return false;
    static std::vector<Uint32> texels;
    texels.resize(std::size_t(from.w) * std::size_t(from.h));
    for (int y = 0; y < from.h; ++y)
        for (int x = 0; x < from.w; ++x) {
            const Color32 t = view.at(from.x + x, from.y + y);
            texels[std::size_t(y) * std::size_t(from.w) + std::size_t(x)] =
                (Uint32(t.a) << 24) | (Uint32(t.r) << 16) | (Uint32(t.g) << 8) | Uint32(t.b);
        }
    return BlendScaledOnto(screen, texels.data(), from.w, from.w, from.h, d, c, blend);
}

bool CopyClearOrOpaqueSoft(SDL_Renderer* sdl, SDL_Texture* tex, const Texture& texture, const SDL_Rect& from,
                           const SDL_Rect& to) {
    SDL_Rect vp{}, bounds{};
    SDL_Surface* screen = ScreenDrawnOn(sdl, vp, bounds);
    if (!screen || !tex || texture.isRenderTarget() || from.w != to.w || from.h != to.h || from.w <= 0 || from.h <= 0 ||
        to.w * to.h < kCopiedStraightFrom)
        return false;
    Uint32 format = 0;
    int access = 0, texW = 0, texH = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color c{};
    if (SDL_QueryTexture(tex, &format, &access, &texW, &texH) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING || texW != texture.width() || texH != texture.height() || from.x < 0 ||
        from.y < 0 || from.x + from.w > texW || from.y + from.h > texH || SDL_GetTextureBlendMode(tex, &blend) != 0 ||
        blend != SDL_BLENDMODE_BLEND || SDL_GetTextureColorMod(tex, &c.r, &c.g, &c.b) != 0 ||
        SDL_GetTextureAlphaMod(tex, &c.a) != 0 || c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255)
        return false;
    const SDL_Rect d{to.x + vp.x, to.y + vp.y, to.w, to.h};
    if (d.x < bounds.x || d.y < bounds.y || d.x + d.w > bounds.x + bounds.w || d.y + d.h > bounds.y + bounds.h)
        return false;
    // Locking the display copy draws what is queued with it; what else is queued for the screen goes
    // under the copy too.
    SDL_RenderFlush(sdl);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, &from, &pixels, &pitch) != 0) return false;
    auto texelRow = [&](int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(pixels) +
                                               std::size_t(y) * std::size_t(pitch));
    };
    // Pictures stay as they are while their serial does: the answer for a rectangle is read once.
    struct Key {
        std::uint64_t serial;
        int x, y, w, h;
        bool operator==(const Key& o) const {
            return serial == o.serial && x == o.x && y == o.y && w == o.w && h == o.h;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            std::uint64_t v = k.serial * 0x9E3779B97F4A7C15ull;
            for (int part : {k.x, k.y, k.w, k.h}) v = (v ^ std::uint64_t(std::uint32_t(part))) * 0x100000001B3ull;
            return std::size_t(v);
        }
    };
    static std::unordered_map<Key, bool, KeyHash> hard;
    const Key key{texture.serial(), from.x, from.y, from.w, from.h};
    auto known = hard.find(key);
    if (known == hard.end()) {
        bool all = true;
        for (int y = 0; y < from.h && all; ++y) {
            const Uint32* t = texelRow(y);
            for (int x = 0; x < from.w; ++x) {
                const Uint32 a = t[x] >> 24;
                if (a != 0 && a != 255) {
                    all = false;
                    break;
                }
            }
        }
        if (hard.size() >= 1024) hard.clear();
        known = hard.emplace(key, all).first;
    }
    if (!known->second) {
        SDL_UnlockTexture(tex);
        return false;
    }
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) {
        SDL_UnlockTexture(tex);
        return false;
    }
    auto* base = static_cast<std::uint8_t*>(screen->pixels);
    for (int y = 0; y < d.h; ++y) {
        const Uint32* t = texelRow(y);
        Uint32* row = reinterpret_cast<Uint32*>(base + std::size_t(d.y + y) * std::size_t(screen->pitch)) + d.x;
        int x = 0;
#if defined(__SSE2__)
        // Four at a time: an opaque texel's pixel takes the texel, a clear one's stays.
        const __m128i opaque = _mm_set1_epi32(255);
        for (; x + 4 <= d.w; x += 4) {
            const __m128i tv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + x));
            const __m128i pv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i keep = _mm_cmpeq_epi32(_mm_srli_epi32(tv, 24), opaque);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                             _mm_or_si128(_mm_and_si128(keep, tv), _mm_andnot_si128(keep, pv)));
        }
#endif
        for (; x < d.w; ++x)
            if ((t[x] >> 24) == 255) row[x] = t[x];
    }
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    SDL_UnlockTexture(tex);
    return true;
}

bool BlendScaledOntoScreen(SDL_Renderer* sdl, const Uint32* texels, int w, int h, const SDL_Rect& to, SDL_Color c,
                           SDL_BlendMode blend) {
    SDL_Rect vp{}, bounds{};
    SDL_Surface* screen = ScreenDrawnOn(sdl, vp, bounds);
    if (!screen || (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) || w <= 0 || h <= 0 || w >= 32768 ||
        h >= 32768 || to.w <= 0 || to.h <= 0 || (w == to.w && h == to.h))
        return false;
    const SDL_Rect d{to.x + vp.x, to.y + vp.y, to.w, to.h};
    if (d.x < bounds.x || d.y < bounds.y || d.x + d.w > bounds.x + bounds.w || d.y + d.h > bounds.y + bounds.h)
        return false;
    SDL_RenderFlush(sdl);
    return BlendScaledOnto(screen, texels, w, w, h, d, c, blend);
}

namespace {

// The unscaled, unmodulated blend of texels `from` of `tex` onto `d` (whole pixels, inside what may change) of
// the headless screen or of `target`, read back and written again, with the sums of SDL's own: the texels
// read where the display copy holds them.
bool BlendUnscaledSoft(SDL_Renderer* sdl, SDL_Texture* tex, const SDL_Rect& from, const SDL_Rect& d,
                       SDL_Texture* target, SDL_Surface* screen) {
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, &from, &locked, &pitch) != 0) return false;
    const auto* texels = static_cast<const std::uint8_t*>(locked);
    auto texelRow = [&](int y) {
        return reinterpret_cast<const Uint32*>(texels + std::size_t(y) * std::size_t(pitch));
    };
    bool drawn = false;
    if (!target) {
        SDL_RenderFlush(sdl);  // what is queued for the screen goes under the copy
        if (!SDL_MUSTLOCK(screen) || SDL_LockSurface(screen) == 0) {
            auto* base = static_cast<std::uint8_t*>(screen->pixels);
            for (int y = 0; y < d.h; ++y)
                BlendPixelAlphaRow(
                    reinterpret_cast<Uint32*>(base + std::size_t(d.y + y) * std::size_t(screen->pitch)) + d.x,
                    texelRow(y), d.w);
            if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
            drawn = true;
        }
    } else {
        // Grown only, so that a smaller copy does not clear it again.
        static std::vector<Uint32> under;
        const std::size_t size = std::size_t(d.w) * std::size_t(d.h);
        if (under.size() < size) under.resize(size);
        if (SDL_RenderReadPixels(sdl, &d, SDL_PIXELFORMAT_ARGB8888, under.data(), d.w * 4) == 0) {
            for (int y = 0; y < d.h; ++y)
                BlendPixelAlphaRow(&under[std::size_t(y) * std::size_t(d.w)], texelRow(y), d.w);
            drawn = SDL_UpdateTexture(target, &d, under.data(), d.w * 4) == 0;
        }
    }
    SDL_UnlockTexture(tex);
    return drawn;
}

}  // namespace

bool BlendCopySoft(SDL_Renderer* sdl, SDL_Texture* tex, const SDL_Rect& from, const SDL_Rect& to, SDL_BlendMode blend) {
    if (!sdl || !tex || (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) || from.w <= 0 || from.h <= 0 ||
        to.w <= 0 || to.h <= 0 || from.w >= 32768 || from.h >= 32768 || to.w * to.h < kCopiedStraightFrom)
        return false;
    SDL_Color c{255, 255, 255, 255};
    if (SDL_GetTextureColorMod(tex, &c.r, &c.g, &c.b) != 0 || SDL_GetTextureAlphaMod(tex, &c.a) != 0) return false;
    const bool scaled = from.w != to.w || from.h != to.h;
    // Unscaled and unmodulated, SDL blends with other sums (and adds with others still, left to it).
    const bool plain = !scaled && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    if (plain && blend != SDL_BLENDMODE_BLEND) return false;
    Uint32 format = 0;
    int access = 0, texW = 0, texH = 0;
    SDL_ScaleMode scaling = SDL_ScaleModeLinear;
    if (SDL_QueryTexture(tex, &format, &access, &texW, &texH) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        format != SDL_PIXELFORMAT_ARGB8888 || SDL_GetTextureScaleMode(tex, &scaling) != 0 ||
        (scaled && scaling != SDL_ScaleModeNearest) || from.x < 0 || from.y < 0 || from.x + from.w > texW ||
        from.y + from.h > texH)
        return false;
    SDL_Texture* target = nullptr;
    SDL_Surface* screen = nullptr;
    SDL_Rect vp{}, bounds{};
    if (!SoftTargetDrawnOn(sdl, target, screen, vp, bounds)) return false;
    // Wholly inside the viewport and clip, SDL copies it uncut.
    const SDL_Rect d{to.x + vp.x, to.y + vp.y, to.w, to.h};
    if (d.x < bounds.x || d.y < bounds.y || d.x + d.w > bounds.x + bounds.w || d.y + d.h > bounds.y + bounds.h)
        return false;
    if (plain) return BlendUnscaledSoft(sdl, tex, from, d, target, screen);
    // The texels copied: a picture's display copy holds them, and locking it hands them over as they are.
    static std::vector<Uint32> texels;
    texels.resize(std::size_t(from.w) * std::size_t(from.h));
    {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(tex, &from, &pixels, &pitch) != 0) return false;
        for (int y = 0; y < from.h; ++y)
            std::memcpy(&texels[std::size_t(y) * std::size_t(from.w)],
                        static_cast<const std::uint8_t*>(pixels) + std::size_t(y) * std::size_t(pitch),
                        std::size_t(from.w) * 4u);
        SDL_UnlockTexture(tex);
    }
    if (!target) {
        SDL_RenderFlush(sdl);  // what is queued for the screen goes under the copy
        return BlendScaledOnto(screen, texels.data(), from.w, from.w, from.h, d, c, blend);
    }
    static std::vector<Uint32> under;
    under.resize(std::size_t(d.w) * std::size_t(d.h));
    if (SDL_RenderReadPixels(sdl, &d, SDL_PIXELFORMAT_ARGB8888, under.data(), d.w * 4) != 0) return false;
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormatFrom(under.data(), d.w, d.h, 32, d.w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!pixels) return false;
    const bool drawn =
        BlendScaledOnto(pixels, texels.data(), from.w, from.w, from.h, SDL_Rect{0, 0, d.w, d.h}, c, blend);
    SDL_FreeSurface(pixels);
    return drawn && SDL_UpdateTexture(target, &d, under.data(), d.w * 4) == 0;
}

namespace {

bool BlendScaledOnto(SDL_Surface* screen, const Uint32* texels, int pitch, int fromW, int fromH, const SDL_Rect& d,
                     const SDL_Color& c, SDL_BlendMode blend) {
    const SDL_Rect from{0, 0, fromW, fromH}, to{d.x, d.y, d.w, d.h};
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
    // SDL's nearest sampling: each pixel's texel at its centre, in 16.16 steps.
    const Uint32 stepX = (Uint32(from.w) << 16) / Uint32(to.w), stepY = (Uint32(from.h) << 16) / Uint32(to.h);
    static std::vector<int> columns;
    static std::vector<Uint32> line;
    columns.resize(std::size_t(to.w));
    line.resize(std::size_t(to.w));
    for (int i = 0; i < to.w; ++i) columns[std::size_t(i)] = int((stepX / 2 + Uint32(i) * stepX) >> 16);
    const LineBlend blendLine(c, blend);
    auto* base = static_cast<std::uint8_t*>(screen->pixels);
    for (int j = 0; j < to.h; ++j) {
        const Uint32* src = &texels[std::size_t((stepY / 2 + Uint32(j) * stepY) >> 16) * std::size_t(pitch)];
        for (int i = 0; i < to.w; ++i) line[std::size_t(i)] = src[columns[std::size_t(i)]];
        Uint32* row = reinterpret_cast<Uint32*>(base + std::size_t(d.y + j) * std::size_t(screen->pitch)) + d.x;
        blendLine(row, line.data(), to.w);
    }
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    return true;
}

}  // namespace

bool BlitSoftTriangles(SDL_Renderer* sdl, SDL_Texture* tex, const Texture& texture,
                       const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, SDL_BlendMode blend) {
    // The viewport and clip as SDL's software renderer sets them on the screen.
    SDL_Rect vp{}, bounds{};
    SDL_Surface* screen = ScreenDrawnOn(sdl, vp, bounds);
    if (!screen) return false;
    if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) return false;
    if (indices.size() % 3 != 0 || vertices.size() < 3) return false;
    int texW = 0, texH = 0;
    Uint32 format = 0;
    if (!tex || SDL_QueryTexture(tex, &format, nullptr, &texW, &texH) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        texW != texture.width() || texH != texture.height() || texW <= 0 || texH <= 0)
        return false;
    // SDL draws nothing at all for a texel coordinate outside the texture: that stays SDL's.
    for (const SDL_Vertex& v : vertices) {
        const float u = v.tex_coord.x, w = v.tex_coord.y;
        if (!(u >= 0.0f && u <= 1.0f && w >= 0.0f && w <= 1.0f)) return false;
    }
    for (int i : indices)
        if (i < 0 || std::size_t(i) >= vertices.size()) return false;

    static std::vector<TexturedTriangle> triangles;
    triangles.clear();
    for (std::size_t k = 0; k < indices.size(); k += 3) {
        const SDL_Vertex* v[4] = {&vertices[std::size_t(indices[k])], &vertices[std::size_t(indices[k + 1])],
                                  &vertices[std::size_t(indices[k + 2])], nullptr};
        TexturedTriangle tt;
        if (!tt.Set(v, texW, texH, vp.x, vp.y, true, true)) return false;
        // A glyph's quad: its second triangle shares the first's diagonal.
        if (k + 6 <= indices.size() && indices[k + 3] == indices[k] && indices[k + 4] == indices[k + 2]) {
            v[3] = &vertices[std::size_t(indices[k + 5])];
            if (UprightQuad(v, texW, texH)) {
                const SDL_Color &c0 = v[0]->color, &c3 = v[3]->color;
                bool same = tt.uniform && c0.r == c3.r && c0.g == c3.g && c0.b == c3.b && c0.a == c3.a;
                if (!same && tt.RowsOfOneColour()) {
                    // A gradient: the second triangle must colour the rectangle's pixels as the first does.
                    const SDL_Vertex* w[3] = {v[0], v[2], v[3]};
                    TexturedTriangle other;
                    same = other.Set(w, texW, texH, vp.x, vp.y, true, true) && tt.SameColours(other);
                }
                if (same) {
                    tt.rectangle = true;
                    k += 3;
                }
            }
        }
        if (tt.t.area != 0) triangles.push_back(tt);
    }
    const std::vector<Uint32>* read = Texels(texture, texW, texH);
    if (!read) return false;
    const std::vector<Uint32>& texels = *read;
    // What is queued for the screen goes under the triangles.
    SDL_RenderFlush(sdl);
    if (bounds.w <= 0 || bounds.h <= 0) return true;
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
    auto* base = static_cast<std::uint8_t*>(screen->pixels);
    static std::vector<int> columns, lines;
    static std::vector<Uint32> sampled;
    for (const TexturedTriangle& tt : triangles) {
        const Triangle& t = tt.t;
        const long long x0 = std::max(t.bx0, (long long)bounds.x), x1 = std::min(t.bx1, (long long)bounds.x + bounds.w);
        const long long y0 = std::max(t.by0, (long long)bounds.y), y1 = std::min(t.by1, (long long)bounds.y + bounds.h);
        if (x0 >= x1 || y0 >= y1) continue;
        columns.resize(std::size_t(x1 - x0));
        Quotients(tt.nx0 + tt.nxStep * x0, tt.nxStep, t.area, int(x1 - x0), columns.data());
        sampled.resize(columns.size());
        const LineBlend blendLine(tt.colour, blend);
        const bool rowsOfOneColour = tt.RowsOfOneColour();
        if (tt.rectangle) {
            // Every pixel of the rectangle's rows; a glyph at its own size reads its texels in a run.
            const int n = int(x1 - x0);
            bool run = true;
            for (int k = 1; k < n && run; ++k) run = columns[std::size_t(k)] == columns[0] + k;
            lines.resize(std::size_t(y1 - y0));
            Quotients(tt.ny0 + tt.nyStep * y0, tt.nyStep, t.area, int(y1 - y0), lines.data());
            for (long long y = y0; y < y1; ++y) {
                const int l = lines[std::size_t(y - y0)];
                const Uint32* line = &texels[std::size_t(l) * std::size_t(texW)];
                auto* row = reinterpret_cast<Uint32*>(base + std::size_t(y) * std::size_t(screen->pitch));
                // A glyph blown up takes each texel row for many pixel rows: sampled once for them all.
                if (!run && (y == y0 || l != lines[std::size_t(y - y0 - 1)]))
                    for (int k = 0; k < n; ++k) sampled[std::size_t(k)] = line[columns[std::size_t(k)]];
                const Uint32* texelRow = run ? line + columns[0] : sampled.data();
                if (tt.uniform) blendLine(row + x0, texelRow, n);
                else LineBlend(tt.ColourAt(x0, y), blend)(row + x0, texelRow, n);
            }
            continue;
        }
        for (long long y = y0; y < y1; ++y) {
            long long lo = 0, hi = -1;
            t.Row(y, x0, x1, lo, hi);
            if (lo > hi) continue;
            const Uint32* line = &texels[std::size_t(tt.Line(y)) * std::size_t(texW)];
            auto* row = reinterpret_cast<Uint32*>(base + std::size_t(y) * std::size_t(screen->pitch));
            const int n = int(hi - lo + 1);
            const int* from = &columns[std::size_t(lo - x0)];
            for (int k = 0; k < n; ++k) sampled[std::size_t(k)] = line[from[k]];
            if (tt.uniform) {
                blendLine(row + lo, sampled.data(), n);
            } else if (rowsOfOneColour) {
                LineBlend(tt.ColourAt(lo, y), blend)(row + lo, sampled.data(), n);
            } else {
                for (int k = 0; k < n; ++k)
                    BlendTexel(row[lo + k], sampled[std::size_t(k)], tt.ColourAt(lo + k, y), true, true,
                               blend == SDL_BLENDMODE_ADD);
            }
        }
    }
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    return true;
}

bool CopyTurnedSoft(SDL_Renderer* sdl, SDL_Texture* tex, const Texture& texture, const SDL_Rect& from,
                    const SDL_FRect& to, double degrees, bool mirrored) {
    SDL_Rect vp{}, bounds{};
    SDL_Surface* screen = ScreenDrawnOn(sdl, vp, bounds);
    // By whole quarters (or not at all) SDL turns a picture another way.
    if (!screen || !tex || texture.isRenderTarget() || static_cast<int>(degrees / 90) == degrees / 90 || from.w <= 0 ||
        from.h <= 0 || from.w > 0xFFFF || from.h > 0xFFFF)
        return false;
    Uint32 format = 0;
    int access = 0, texW = 0, texH = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scaling = SDL_ScaleModeLinear;
    SDL_Color c{};
    if (SDL_QueryTexture(tex, &format, &access, &texW, &texH) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING || texW != texture.width() || texH != texture.height() || from.x < 0 ||
        from.y < 0 || from.x + from.w > texW || from.y + from.h > texH || SDL_GetTextureBlendMode(tex, &blend) != 0 ||
        (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) || SDL_GetTextureScaleMode(tex, &scaling) != 0 ||
        scaling != SDL_ScaleModeNearest || SDL_GetTextureColorMod(tex, &c.r, &c.g, &c.b) != 0 ||
        SDL_GetTextureAlphaMod(tex, &c.a) != 0)
        return false;
    TurnedBox box;
    if (!box.Set(to, degrees) || box.bw <= 0 || box.bh <= 0 || box.w > 0xFFFF || box.h > 0xFFFF ||
        box.w * box.h < kCopiedStraightFrom)
        return false;
    // SDL blits the turned box at the viewport's offset: wholly inside what may change, it clips none of it.
    const int ox = vp.x + box.x0 + box.minx, oy = vp.y + box.y0 + box.miny;
    if (ox < bounds.x || oy < bounds.y || ox + box.bw > bounds.x + bounds.w || oy + box.bh > bounds.y + bounds.h)
        return false;
    const bool modColour = c.r != 255 || c.g != 255 || c.b != 255, modAlpha = c.a != 255;
    const bool add = blend == SDL_BLENDMODE_ADD;
    // Unmodulated and blended, SDL blends the turned texels onto the screen with other sums than BlendTexel's.
    const bool plain = !modColour && !modAlpha && !add;
    // Locking the display copy draws what is queued with it; what else is queued for the screen goes
    // under the copy too.
    SDL_RenderFlush(sdl);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, &from, &pixels, &pitch) != 0) return false;
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) {
        SDL_UnlockTexture(tex);
        return false;
    }
    // The scratch surface's texels: SDL's nearest stretch of `from` onto the rectangle's whole pixels, each
    // at its centre in 16.16 steps (at the same size, the texels themselves).
    static std::vector<int> columns, lines;
    columns.resize(std::size_t(box.w));
    lines.resize(std::size_t(box.h));
    const Uint32 stepX = (Uint32(from.w) << 16) / Uint32(box.w), stepY = (Uint32(from.h) << 16) / Uint32(box.h);
    for (int i = 0; i < box.w; ++i) {
        // Mirrored, SDL turns the scratch surface's column back from its other side.
        const int x = mirrored ? box.w - 1 - i : i;
        columns[std::size_t(i)] = from.w == box.w ? x : int((stepX / 2 + Uint32(x) * stepX) >> 16);
    }
    for (int j = 0; j < box.h; ++j)
        lines[std::size_t(j)] = from.h == box.h ? j : int((stepY / 2 + Uint32(j) * stepY) >> 16);
    static std::vector<Uint32> line;
    line.resize(std::size_t(box.bw));
    const LineBlend blendLine(c, blend);
    const auto* texels = static_cast<const std::uint8_t*>(pixels);
    auto* base = static_cast<std::uint8_t*>(screen->pixels);
    for (int y = 0; y < box.bh; ++y) {
        long long lo = 0, hi = 0;
        box.Run(y, lo, hi);
        if (lo > hi) continue;
        int sdx = 0, sdy = 0;
        box.RowStart(y, sdx, sdy);
        sdx += int(lo) * box.icos;
        sdy += int(lo) * box.isin;
        // The run's texels gathered, then blended as a row.
        const int n = int(hi - lo + 1);
        for (int i = 0; i < n; ++i, sdx += box.icos, sdy += box.isin)
            line[std::size_t(i)] =
                reinterpret_cast<const Uint32*>(texels + std::size_t(lines[std::size_t(sdy >> 16)]) *
                                                             std::size_t(pitch))[columns[std::size_t(sdx >> 16)]];
        Uint32* row = reinterpret_cast<Uint32*>(base + std::size_t(oy + y) * std::size_t(screen->pitch)) + ox + lo;
        if (plain) BlendPixelAlphaRow(row, line.data(), n);
        else blendLine(row, line.data(), n);
    }
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    SDL_UnlockTexture(tex);
    return true;
}

bool BlitSoftQuad(SDL_Renderer* sdl, SDL_Texture* tex, const std::array<SDL_Vertex, 4>& quad, SDL_BlendMode blend) {
    if (!sdl || !tex || (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD)) return false;
    Uint32 format = 0;
    int access = 0, texW = 0, texH = 0;
    SDL_Color mod{};
    if (SDL_QueryTexture(tex, &format, &access, &texW, &texH) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING || texW <= 0 || texH <= 0 ||
        SDL_GetTextureColorMod(tex, &mod.r, &mod.g, &mod.b) != 0 || SDL_GetTextureAlphaMod(tex, &mod.a) != 0 ||
        mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255)
        return false;
    // SDL draws nothing at all for a texel coordinate outside the texture: that stays SDL's.
    for (const SDL_Vertex& v : quad) {
        const float u = v.tex_coord.x, w = v.tex_coord.y;
        if (!(u >= 0.0f && u <= 1.0f && w >= 0.0f && w <= 1.0f)) return false;
    }
    SDL_Texture* target = nullptr;
    SDL_Surface* screen = nullptr;
    SDL_Rect vp{}, bounds{};
    if (!SoftTargetDrawnOn(sdl, target, screen, vp, bounds)) return false;
    TexturedTriangle tris[2];
    const SDL_Vertex* first[3] = {&quad[0], &quad[1], &quad[2]};
    const SDL_Vertex* second[3] = {&quad[0], &quad[2], &quad[3]};
    if (!tris[0].Set(first, texW, texH, vp.x, vp.y, false) || !tris[1].Set(second, texW, texH, vp.x, vp.y, false) ||
        !tris[0].uniform || !tris[1].uniform)
        return false;
    // What the two triangles can change.
    long long bx0 = bounds.x + bounds.w, by0 = bounds.y + bounds.h, bx1 = bounds.x, by1 = bounds.y;
    for (const TexturedTriangle& tt : tris)
        if (tt.t.area != 0) {
            bx0 = std::min(bx0, std::max(tt.t.bx0, (long long)bounds.x));
            by0 = std::min(by0, std::max(tt.t.by0, (long long)bounds.y));
            bx1 = std::max(bx1, std::min(tt.t.bx1, (long long)bounds.x + bounds.w));
            by1 = std::max(by1, std::min(tt.t.by1, (long long)bounds.y + bounds.h));
        }
    if (bx0 >= bx1 || by0 >= by1) {
        SDL_RenderFlush(sdl);
        return true;
    }
    const SDL_Rect box{int(bx0), int(by0), int(bx1 - bx0), int(by1 - by0)};
    // The pixels under the triangles: the screen's own, or the target's read back (which draws what is
    // queued for it first).
    static std::vector<Uint32> under;
    Uint32* pixels = nullptr;
    std::size_t pitch = 0;     // in pixels
    long long ox = 0, oy = 0;  // where the box's first pixel is
    if (target) {
        under.resize(std::size_t(box.w) * std::size_t(box.h));
        if (SDL_RenderReadPixels(sdl, &box, SDL_PIXELFORMAT_ARGB8888, under.data(), box.w * 4) != 0) return false;
        pixels = under.data();
        pitch = std::size_t(box.w);
        ox = box.x;
        oy = box.y;
    } else {
        SDL_RenderFlush(sdl);  // what is queued for the screen goes under the triangles
        if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
        pixels = static_cast<Uint32*>(screen->pixels);
        pitch = std::size_t(screen->pitch) / 4u;
    }
    // The texels, where SDL holds them.
    void* texPixels = nullptr;
    int texPitch = 0;
    if (SDL_LockTexture(tex, nullptr, &texPixels, &texPitch) != 0) {
        if (!target && SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
        return false;
    }
    const auto* texBase = static_cast<const std::uint8_t*>(texPixels);
    static std::vector<Uint32> sampled;
    sampled.resize(std::size_t(box.w));
    for (const TexturedTriangle& tt : tris) {
        const Triangle& t = tt.t;
        if (t.area == 0) continue;
        const long long x0 = std::max(t.bx0, bx0), x1 = std::min(t.bx1, bx1);
        const long long y0 = std::max(t.by0, by0), y1 = std::min(t.by1, by1);
        const LineBlend blendLine(tt.colour, blend);
        for (long long y = y0; y < y1; ++y) {
            long long lo = 0, hi = -1;
            t.Row(y, x0, x1, lo, hi);
            if (lo > hi) continue;
            const int n = int(hi - lo + 1);
            // The texel numerators at the run's two ends: at or above zero inside the triangle.
            const long long cx = tt.nx0 + tt.nxDown * y, cy = tt.ny0 + tt.nyStep * y;
            const long long c0 = cx + tt.nxStep * lo, r0 = cy + tt.nyAlong * lo;
            if (c0 < 0 || r0 < 0 || c0 + tt.nxStep * (n - 1) < 0 || r0 + tt.nyAlong * (n - 1) < 0) {
                for (int k = 0; k < n; ++k) {
                    const long long x = lo + k;
                    const int col = int((cx + tt.nxStep * x) / t.area), line = int((cy + tt.nyAlong * x) / t.area);
                    sampled[std::size_t(k)] =
                        reinterpret_cast<const Uint32*>(texBase + std::size_t(line) * std::size_t(texPitch))[col];
                }
            } else {
                Stepped col(c0, tt.nxStep, t.area), line(r0, tt.nyAlong, t.area);
                for (int k = 0; k < n; ++k, col.Next(), line.Next())
                    sampled[std::size_t(k)] =
                        reinterpret_cast<const Uint32*>(texBase + std::size_t(line.q) * std::size_t(texPitch))[col.q];
            }
            blendLine(pixels + std::size_t(y - oy) * pitch + std::size_t(lo - ox), sampled.data(), n);
        }
    }
    SDL_UnlockTexture(tex);
    if (!target) {
        if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
        return true;
    }
    return SDL_UpdateTexture(target, &box, under.data(), box.w * 4) == 0;
}

}  // namespace eng
