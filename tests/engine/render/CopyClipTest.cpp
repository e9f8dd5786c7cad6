// Cutting copies to the target: which pieces SDL is handed, that together they
// show the same texels the whole copy would, and what a turned copy keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/CopyClip.h"

namespace {

using eng::ClipCopy;
using eng::ClipTurnedCopy;
using eng::CopyPiece;
using eng::CopyPieces;

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

std::string Str(const SDL_Rect& r) {
    return "{" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," +
           std::to_string(r.h) + "}";
}

TEST(CopyClip, PiecesOfCopiesAgainstTheTarget) {
    const SDL_Rect screen{0, 0, 100, 50};
    struct Case {
        const char* name;
        SDL_Rect src, dst;
        const char* flip;  // "x", "y", "xy" or ""
        std::vector<CopyPiece> pieces;
    };
    const Case cases[] = {
        {"inside: untouched", {3, 4, 10, 10}, {10, 10, 20, 20}, "", {{{3, 4, 10, 10}, {10, 10, 20, 20}}}},
        {"filling the target", {0, 0, 50, 25}, {0, 0, 100, 50}, "", {{{0, 0, 50, 25}, {0, 0, 100, 50}}}},
        {"past the left, 1:1", {0, 0, 10, 10}, {-4, 5, 10, 10}, "", {{{4, 0, 6, 10}, {0, 5, 6, 10}}}},
        {"past the right on a texel edge, 2x", {0, 0, 10, 10}, {90, 0, 20, 20}, "", {{{0, 0, 5, 10}, {90, 0, 10, 20}}}},
        // Pixels -3 and -2 show texel row 0, -1 and 0 row 1: row 1 keeps its one
        // visible pixel instead of row 2 moving up.
        {"past the top inside a texel, 2x",
         {0, 0, 10, 10},
         {0, -3, 20, 20},
         "",
         {{{0, 1, 10, 1}, {0, 0, 20, 1}}, {{0, 2, 10, 8}, {0, 1, 20, 16}}}},
        {"past the bottom inside a texel, 3x",
         {0, 0, 10, 4},
         {10, 40, 30, 12},
         "",
         {{{0, 0, 10, 3}, {10, 40, 30, 9}}, {{0, 3, 10, 1}, {10, 49, 30, 1}}}},
        {"past two sides", {0, 0, 10, 10}, {-5, -5, 10, 10}, "", {{{5, 5, 5, 5}, {0, 0, 5, 5}}}},
        // Mirrored, what shows at the left of the target is the source's left part.
        {"mirrored past the left", {0, 0, 10, 10}, {-4, 0, 10, 10}, "x", {{{0, 0, 6, 10}, {0, 0, 6, 10}}}},
        {"mirrored past the top, 2x",
         {0, 0, 10, 10},
         {0, -3, 20, 20},
         "y",
         {{{0, 8, 10, 1}, {0, 0, 20, 1}}, {{0, 0, 10, 8}, {0, 1, 20, 16}}}},
        {"mirrored both ways past the right", {0, 0, 10, 10}, {95, 45, 10, 10}, "xy", {{{5, 5, 5, 5}, {95, 45, 5, 5}}}},
        {"one texel over everything",
         {0, 0, 1, 1},
         {-5000, -5000, 10000, 10000},
         "",
         {{{0, 0, 1, 1}, {0, 0, 100, 50}}}},
        {"outside to the right", {0, 0, 10, 10}, {100, 0, 10, 10}, "", {}},
        {"touching the left edge from outside", {0, 0, 10, 10}, {-10, 0, 10, 10}, "", {}},
        {"above", {0, 0, 10, 10}, {0, -40, 20, 20}, "", {}},
        {"empty", {0, 0, 10, 10}, {10, 10, 0, 20}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopyPieces out;
        const std::string flip = c.flip;
        const int n = ClipCopy(c.src, c.dst, flip.find('x') != std::string::npos, flip.find('y') != std::string::npos,
                               screen, out);
        ASSERT_EQ(n, int(c.pieces.size()));
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(Same(out[i].src, c.pieces[i].src)) << i << " src " << Str(out[i].src);
            EXPECT_TRUE(Same(out[i].dst, c.pieces[i].dst)) << i << " dst " << Str(out[i].dst);
        }
    }
}

// Nearest sampling as SDL stretches: pixel i of a span of w pixels over n
// texels shows the texel under its centre, counted from the far end when
// mirrored.
int TexelAt(int p, int d0, int w, int s0, int n, bool flip) {
    const int q = int((2LL * (p - d0) + 1) * n / (2LL * w));
    return flip ? s0 + n - 1 - q : s0 + q;
}

// The picture a pulse makes as it grows past the screen: each frame the pieces
// lie inside the target, cover what the copy covers of it once, and show there
// the texels the whole copy shows (to the pixel at fractional scales).
TEST(CopyClip, GrowingCopyShowsTheSameTexelsThroughItsPieces) {
    const SDL_Rect screen{0, 0, 1280, 720};
    const SDL_Rect src{7, 3, 256, 128};  // a picture inside a larger atlas
    // From 1x to 60x about a point left of the screen's centre: whole-number
    // scales and the steps of a tween between them.
    std::vector<double> scales{1, 2, 3, 7, 60};
    for (int step = 1; step < 40; ++step) scales.push_back(1.0 + 59.0 * step / 40.0);
    for (bool flip : {false, true})
        for (double scale : scales) {
            const int w = int(256 * scale), h = int(128 * scale);
            const SDL_Rect dst{500 - w / 2, 360 - h / 3, w, h};
            const bool whole = double(int(scale)) == scale;
            SCOPED_TRACE("scale " + std::to_string(scale) + (flip ? " mirrored" : ""));
            CopyPieces out;
            const int n = ClipCopy(src, dst, flip, flip, screen, out);
            ASSERT_GT(n, 0);
            // Rows and columns sampled on a coarse grid plus every edge of a piece.
            std::vector<int> xs, ys;
            for (int x = 0; x < 1280; x += 37) xs.push_back(x);
            for (int y = 0; y < 720; y += 29) ys.push_back(y);
            for (int i = 0; i < n; ++i) {
                const SDL_Rect& d = out[i].dst;
                EXPECT_TRUE(d.x >= 0 && d.y >= 0 && d.x + d.w <= 1280 && d.y + d.h <= 720) << Str(d);
                EXPECT_TRUE(d.w > 0 && d.h > 0 && out[i].src.w > 0 && out[i].src.h > 0) << Str(d);
                xs.insert(xs.end(), {d.x, d.x + d.w - 1});
                ys.insert(ys.end(), {d.y, d.y + d.h - 1});
            }
            for (int y : ys)
                for (int x : xs) {
                    const bool covered = x >= dst.x && x < dst.x + dst.w && y >= dst.y && y < dst.y + dst.h;
                    int hits = 0;
                    for (int i = 0; i < n; ++i) {
                        const SDL_Rect &d = out[i].dst, &s = out[i].src;
                        if (x < d.x || x >= d.x + d.w || y < d.y || y >= d.y + d.h) continue;
                        ++hits;
                        const int tx = TexelAt(x, d.x, d.w, s.x, s.w, flip), ty = TexelAt(y, d.y, d.h, s.y, s.h, flip);
                        const int wx = TexelAt(x, dst.x, dst.w, src.x, src.w, flip);
                        const int wy = TexelAt(y, dst.y, dst.h, src.y, src.h, flip);
                        if (whole) {
                            EXPECT_EQ(tx, wx) << x << "," << y;
                            EXPECT_EQ(ty, wy) << x << "," << y;
                        } else {
                            // A texel edge may sit one pixel over.
                            auto near = [&](int t, int p, int d0, int dw, int s0, int sw) {
                                return t == TexelAt(p, d0, dw, s0, sw, flip) ||
                                       (p > d0 && t == TexelAt(p - 1, d0, dw, s0, sw, flip)) ||
                                       (p + 1 < d0 + dw && t == TexelAt(p + 1, d0, dw, s0, sw, flip));
                            };
                            EXPECT_TRUE(near(tx, x, dst.x, dst.w, src.x, src.w)) << x << "," << y;
                            EXPECT_TRUE(near(ty, y, dst.y, dst.h, src.y, src.h)) << x << "," << y;
                        }
                    }
                    EXPECT_EQ(hits, covered ? 1 : 0) << x << "," << y;
                }
        }
}

// A picture of 10×10 texels drawn 200 px square and turned a quarter about the
// middle of a 100×50 target: its across axis runs down the target, its down
// axis to the left.
TEST(CopyClip, TurnedCopiesKeepTheTexelsThatCanShow) {
    const eng::Rect screen(0, 0, 100, 50);
    using Quad = std::array<eng::Vec2, 4>;  // bottom-left, bottom-right, top-right, top-left
    auto turned = [](eng::Vec2 centre) {
        return Quad{centre + eng::Vec2(-100, -100), centre + eng::Vec2(-100, 100), centre + eng::Vec2(100, 100),
                    centre + eng::Vec2(100, -100)};
    };
    struct Case {
        const char* name;
        Quad corners;
        bool shows;
        SDL_Rect src;
        Quad kept;
    };
    const Case cases[] = {
        // The target spans 0.375..0.625 across and 0.25..0.75 down: texels 3..6
        // across, 2..7 down, at the very points of the target they had.
        {"over the middle", turned({50, 25}), true, {3, 2, 4, 6}, Quad{{{-10, -15}, {-10, 65}, {110, 65}, {110, -15}}}},
        {"inside the target",
         Quad{{{10, 40}, {10, 10}, {90, 10}, {90, 40}}},
         true,
         {0, 0, 10, 10},
         Quad{{{10, 40}, {10, 10}, {90, 10}, {90, 40}}}},
        {"beside it", turned({1000, 25}), false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Rect src{};
        Quad kept{};
        ASSERT_EQ(ClipTurnedCopy({0, 0, 10, 10}, c.corners, screen, src, kept), c.shows);
        if (!c.shows) continue;
        EXPECT_TRUE(Same(src, c.src)) << Str(src);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(kept[i].x, c.kept[i].x, 1e-3f) << i;
            EXPECT_NEAR(kept[i].y, c.kept[i].y, 1e-3f) << i;
        }
    }
}

}  // namespace
