// placeholder_art: draws readable stand-in art for sprite collections and clips
// until real art exists. Characters are coloured brawlers whose pose tells the
// clip (guard, stride, punch, reach, jump, fall) and whose nose, eye, leading
// fist and toes tell the facing; they carry no text, since the drawer mirrors
// whole frames and draws shadows from their silhouettes. Other shapes carry
// a mark of their own picked by their name (never the name itself), or the
// words a list gives them (never a frame number: a clip's mark steps
// instead). A collection may also ask for a small name plate, a frame of its
// own ("NAME_tag"), for a label drawn apart from the mirrored body. Frames are trimmed to their visible pixels and
// packed into one atlas per collection, frames of one picture in one place; the
// tool writes the atlas (PNG), its frame table and its animation library in the
// formats the engine's sprite toolkit loads.
//
//   placeholder_art LIST.json OUTPUT_FOLDER
//
// LIST.json: {"collections": [{"name": "...", "frameSize": [w, h], "pivot": [x, y], "color": "#RRGGBB",
//   "shape": "character" | "box" | "round" | "panel" | "glyphs", "pixelsPerUnit": 20, "tag": "NAME",
//   "borders": [l, b, r, t], "anchors": [{"library": "hand", "point": [x, y], "angle": 0, "behind": false}],
//   "labels": true (default: false for nine-slice collections), "mask": true,
//   "sprites": ["name" | {"name": "...", "label": "shown text, empty for none",
//                "shape": "hand" | "arrow_down" | "arrow_sides", "color": "#RRGGBB"}, ...],
//   "clips": [{"name": "...", "label": "shown text", "color": "#RRGGBB", "frames": n, "fps": 12, "wrap": "Loop",
//              "loopStart": 0, "events": [{"frame": i, "text": "...", "int": 0, "float": 0}],
//              "frameDigits": 2 | 3, "anchors": [...], "pose": "fall" | "down" | "standup"}]}]}
// A clip's own "anchors" replace the collection's on its frames (a carried body is held elsewhere).
// "mask": a character collection also gets its recolouring mask, NAME_mask (a sheet laid out like NAME's,
// whose red channel numbers each pixel's part: skin 25, hair 50, shirt 75, trousers 100, shoes 125, waist
// 150), so that the colours picked for a hero's clothes show on the placeholder.
//
// The list is outside text like any other: a collection name must be a plain file name (no folders, no
// ".."), and a collection that nests deeper, or asks for more frames, pixels, anchors or text than
// placeholder art ever needs, is refused with a message while the others are still drawn.
// "glyphs" collections are button glyphs for texts: their "sprites" are {"name": "Left Shift", "label":
// "Shift", "style": "key" | "disc", "color": "#RRGGBB"}, each frame as wide as its label needs and as high
// as the collection's frame height.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "Font5x7.h"
#include "PlaceholderArt.h"
#include "engine/core/math/Color.h"

namespace {

using json = nlohmann::json;
using eng::Color32;

// Far above the largest collection the game has (a few hundred 256 x 256 frames), far below what would
// take the machine's memory or an afternoon: each is a refusal, not a silent clamp.
constexpr int kMaxFrameSide = 2048;
constexpr std::size_t kMaxFrames = 4096;
constexpr long long kMaxDrawnPixels = 1LL << 28;  // every frame's canvas together
constexpr long long kMaxAtlasPixels = 1LL << 26;  // the trimmed frames, kept for the atlas
constexpr std::size_t kMaxNesting = 16;           // the format itself nests five deep
constexpr std::size_t kMaxAnchors = 64;
constexpr std::size_t kMaxText = 64;  // a tag or a label
constexpr std::size_t kMaxNameLength = 128;

// Copying or writing a value recurses through it, so the depth is measured first, without recursion.
std::size_t Nesting(const json& j) {
    std::size_t deepest = 0;
    std::vector<std::pair<const json*, std::size_t>> stack{{&j, 1}};
    while (!stack.empty()) {
        auto [v, d] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, d);
        if (d > kMaxNesting) break;
        if (v->is_structured())
            for (const json& child : *v) stack.push_back({&child, d + 1});
    }
    return deepest;
}

// The name becomes three file names in the output folder, and must not reach outside it.
bool PlainFileName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength || name == "." || name.find("..") != std::string::npos)
        return false;
    return name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

// A number from the list as an int within [lo, hi]; any other value (or none) gives `fallback`.
int IntWithin(const json& j, int lo, int hi, int fallback) {
    if (!j.is_number()) return fallback;
    const double v = j.get<double>();
    if (!std::isfinite(v)) return fallback;
    return int(std::clamp(v, double(lo), double(hi)));
}
float FloatWithin(const json& j, double limit, float fallback) {
    if (!j.is_number()) return fallback;
    const double v = j.get<double>();
    return std::isfinite(v) ? float(std::clamp(v, -limit, limit)) : fallback;
}

// The parts of a figure its mask numbers, as the characters' recolouring shader reads them.
enum class Part : std::uint8_t { None = 0, Skin, Hair, Shirt, Trousers, Shoes, Waist };

struct Canvas {
    int w = 0, h = 0;
    std::vector<Color32> px;
    std::vector<Color32> mask;  // empty unless the frame is drawn with its mask; laid out like px
    Part pen = Part::None;      // the part the next strokes belong to
    Canvas(int w_, int h_) : w(w_), h(h_), px(std::size_t(w_) * h_, Color32(0, 0, 0, 0)) {}
    void KeepMask() { mask.assign(px.size(), Color32(0, 0, 0, 0)); }
    void Set(int x, int y, Color32 c) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const std::size_t i = std::size_t(y) * w + x;
        px[i] = c;
        if (!mask.empty())
            mask[i] = pen == Part::None ? Color32(0, 0, 0, 0) : Color32(std::uint8_t(int(pen) * 25), 0, 0, 255);
    }
    Color32 MaskAt(int x, int y) const {
        return (!mask.empty() && x >= 0 && y >= 0 && x < w && y < h) ? mask[std::size_t(y) * w + x]
                                                                     : Color32(0, 0, 0, 0);
    }
    Color32 Get(int x, int y) const {
        return (x >= 0 && y >= 0 && x < w && y < h) ? px[std::size_t(y) * w + x] : Color32(0, 0, 0, 0);
    }
    void Rect(float x0, float y0, float x1, float y1, Color32 c) {
        for (int y = int(std::floor(std::min(y0, y1))); y < int(std::ceil(std::max(y0, y1))); ++y)
            for (int x = int(std::floor(std::min(x0, x1))); x < int(std::ceil(std::max(x0, x1))); ++x) Set(x, y, c);
    }
    void Disc(float cx, float cy, float r, Color32 c) {
        for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
            for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x)
                if ((x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy) <= r * r) Set(x, y, c);
    }
    // A thick segment: discs along the way keep the ends round.
    void Limb(float x0, float y0, float x1, float y1, float r, Color32 c) {
        float len = std::hypot(x1 - x0, y1 - y0);
        int steps = std::max(1, int(len / std::max(1.0f, r * 0.5f)));
        for (int i = 0; i <= steps; ++i) {
            float t = float(i) / steps;
            Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, c);
        }
    }
    // Dark rim around every filled area: silhouettes read against any background.
    void Outline(Color32 c, int width) {
        for (int pass = 0; pass < width; ++pass) {
            std::vector<Color32> next = px;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if (Get(x, y).a) continue;
                    if (Get(x - 1, y).a || Get(x + 1, y).a || Get(x, y - 1).a || Get(x, y + 1).a)
                        next[std::size_t(y) * w + x] = c;
                }
            px.swap(next);
        }
    }
    void Text(const std::string& s, int x, int y, int scale, Color32 c, Color32 shadow, bool plate = true) {
        // A dark plate behind the label keeps it readable over any part of the
        // silhouette.
        if (plate)
            Rect(float(x - scale), float(y - scale), float(x + int(s.size()) * 6 * scale + scale),
                 float(y + 8 * scale + scale), Color32(20, 20, 28, 230));
        for (int pass = 0; pass < 2; ++pass) {
            int off = pass == 0 ? scale : 0;
            Color32 col = pass == 0 ? shadow : c;
            int cx = x;
            for (char ch : s) {
                const std::uint8_t* g = placeholder::Glyph(ch);
                for (int row = 0; row < 7; ++row)
                    for (int bit = 0; bit < 5; ++bit)
                        if (g[row] & (0x10 >> bit))
                            Rect(float(cx + bit * scale + off), float(y + row * scale + off),
                                 float(cx + (bit + 1) * scale + off), float(y + (row + 1) * scale + off), col);
                cx += 6 * scale;
            }
        }
    }
};

struct Frame {
    std::string name;
    Canvas canvas;
    int trimX = 0, trimY = 0, trimW = 0, trimH = 0;
    int atlasX = 0, atlasY = 0;
    bool tag = false;       // a name plate: its own size, pivot at the bottom middle, no anchors
    bool glyph = false;     // a button glyph for texts: its own size, pivot in the middle, no anchors
    bool pointer = false;   // a pointer among panels: trimmed, never sliced
    json anchors = json();  // the clip's own anchors, when it has them
};

Color32 ParseColor(const json& j, const std::string& name) {
    if (j.is_string()) {
        eng::Color c;
        if (eng::Color::TryParseHex(j.get<std::string>(), c)) return Color32(c);
    }
    // A colour of its own per collection name, bright enough to see.
    std::uint32_t h = 2166136261u;
    for (char ch : name) h = (h ^ std::uint8_t(ch)) * 16777619u;
    return Color32(Color32(eng::Color::HSVToRGB((h % 360) / 360.0f, 0.55f, 0.9f)));
}

Color32 Shade(Color32 c, float k) {
    return Color32(std::uint8_t(std::min(255.0f, c.r * k)), std::uint8_t(std::min(255.0f, c.g * k)),
                   std::uint8_t(std::min(255.0f, c.b * k)), c.a);
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

Color32 Mix(Color32 a, Color32 b, float k) {
    auto m = [k](std::uint8_t x, std::uint8_t y) { return std::uint8_t(std::lround(x + (y - x) * k)); };
    return Color32(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255);
}

std::uint32_t NameHash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (char ch : s) h = (h ^ std::uint8_t(ch)) * 16777619u;
    return h;
}

// What a clip does, read off its name: the figure takes a pose of its own per
// kind, so a glance tells the clip without any text on the frame.
// A clip may also name its pose ("pose": "fall", "down" or "standup"), where its name tells the wrong one: a
// knocked-out hero falls, lies and gets up again through his "stunned" and "res" clips, while an enemy's
// "stunned" is a stagger on his feet.
enum class Pose { Stand, Walk, WalkBack, Run, Attack, Grab, Jump, Dead, Carried, StandUp };

Pose PoseOf(const std::string& clip) {
    auto has = [&](const char* w) { return clip.find(w) != std::string::npos; };
    if (has("dead") || has("die")) return Pose::Dead;
    if (has("picked")) return Pose::Carried;   // lifted, thrown and landing: lying flat all along
    if (has("flyingKick")) return Pose::Jump;  // airborne all along, the kick is in the leap
    if (has("attack") || has("punch") || has("hit")) return Pose::Attack;
    if (has("grab") || has("pick")) return Pose::Grab;
    if (has("jump")) return Pose::Jump;
    if (has("run")) return Pose::Run;
    if (has("walkback") || has("back")) return Pose::WalkBack;
    if (has("walk")) return Pose::Walk;
    return Pose::Stand;
}

Pose PoseOfClip(const json& clip, const std::string& label) {
    const json& p = clip.contains("pose") ? clip["pose"] : json();
    if (p.is_string()) {
        if (p.get<std::string>() == "fall") return Pose::Dead;
        if (p.get<std::string>() == "down") return Pose::Carried;
        if (p.get<std::string>() == "standup") return Pose::StandUp;
    }
    return PoseOf(label);
}

// A brawler facing +x with its feet on the pivot. Every frame is mirrored as a
// whole when the character turns, and the ground shadow is the frame's
// silhouette, so nothing written may go on it: facing reads from the nose, the
// eye, the leading fist and the toes, the clip from the pose.
void DrawCharacter(Canvas& cv, const std::string& collection, Color32 color, float px, float py, Pose pose, int index,
                   int count) {
    const float H = std::max(8.0f, py * 0.82f);
    const float t = count > 1 ? float(index) / float(count - 1) : 0.0f;  // 0..1 through the clip
    const float phase = count > 0 ? 6.2831853f * index / count : 0.0f;   // one cycle per loop
    const Color32 skin(236, 194, 156), shoe(38, 36, 44), white(250, 250, 250), ink(20, 20, 26);
    const Color32 shirt = color, shirtBack = Shade(color, 0.62f);
    const Color32 pants = Mix(color, Color32(46, 48, 70), 0.7f), pantsBack = Shade(pants, 0.7f);
    static const Color32 kHair[] = {Color32(60, 36, 22), Color32(230, 196, 90), Color32(30, 30, 34),
                                    Color32(170, 70, 30), Color32(200, 200, 210)};
    const std::uint32_t h = NameHash(collection);
    const Color32 hair = kHair[h % 5];
    const Color32 belt = Color32(Color32(eng::Color::HSVToRGB(((h / 5) % 360) / 360.0f, 0.35f, 1.0f)));

    // Body-space points: x forward, y up from the feet, in units of H. Dead
    // frames turn the whole figure over onto its back.
    float lean = 0.0f, lift = 0.0f, fall = 0.0f;
    switch (pose) {
        case Pose::Run: lean = 0.1f; break;
        case Pose::WalkBack: lean = -0.05f; break;
        case Pose::Jump: lift = 0.22f * std::sin(3.14159f * t); break;
        case Pose::Dead: fall = std::min(1.0f, t * 1.35f); break;
        case Pose::Carried: fall = 1.0f; break;
        case Pose::StandUp: fall = std::max(0.0f, 1.0f - t * 1.35f); break;
        default: break;
    }
    const float angle = fall * 1.5707963f;  // falls backwards: head to the rear, face up
    const float ca = std::cos(angle), sa = std::sin(angle);
    // Rotated about the hips, then laid down so the lowest part of the body
    // touches the ground line.
    const float hipY = 0.5f;
    auto P = [&](float bx, float by, float& ox, float& oy) {
        by += lift;
        float rx = bx, ry = by - hipY;
        float x = rx * ca - ry * sa, y = rx * sa + ry * ca + hipY - fall * (hipY - 0.14f);
        ox = px + x * H;
        oy = py - y * H;
    };
    auto limb = [&](float ax, float ay, float bx, float by, float r, Color32 c) {
        float x0, y0, x1, y1;
        P(ax, ay, x0, y0);
        P(bx, by, x1, y1);
        cv.Limb(x0, y0, x1, y1, r * H, c);
    };
    auto disc = [&](float bx, float by, float r, Color32 c) {
        float x, y;
        P(bx, by, x, y);
        cv.Disc(x, y, r * H, c);
    };

    const float breathe = pose == Pose::Stand ? 0.008f * std::sin(phase) : 0.0f;
    float bob = 0.0f, stride = 0.0f, swing = 0.0f;
    switch (pose) {
        case Pose::Walk:
        case Pose::WalkBack:
            stride = 0.16f * std::sin(phase);
            bob = 0.015f * std::fabs(std::cos(phase));
            swing = -0.1f * std::sin(phase);
            break;
        case Pose::Run:
            stride = 0.26f * std::sin(phase);
            bob = 0.03f * std::fabs(std::cos(phase));
            swing = -0.16f * std::sin(phase);
            break;
        default: break;
    }
    const float hip = hipY + bob + breathe, shoulder = 0.75f + bob + breathe;
    const float headY = 0.88f + bob + breathe;
    const float hx = lean * 0.3f, sx = lean;  // hips and shoulders shift with the lean
    const float legR = 0.052f, armR = 0.042f;

    // Feet: where they are planted this frame.
    float backFootX = -0.09f - stride, frontFootX = 0.1f + stride;
    float backFootY = 0.0f, frontFootY = 0.0f;
    if (pose == Pose::Walk || pose == Pose::WalkBack || pose == Pose::Run) {
        // The foot going forward is lifted off the ground.
        frontFootY = std::max(0.0f, std::cos(phase)) * (pose == Pose::Run ? 0.09f : 0.05f);
        backFootY = std::max(0.0f, -std::cos(phase)) * (pose == Pose::Run ? 0.09f : 0.05f);
    }
    if (pose == Pose::Jump) {
        // Knees tucked while in the air.
        float tuck = std::sin(3.14159f * t);
        backFootX = -0.08f + 0.02f * tuck;
        frontFootX = 0.08f + 0.06f * tuck;
        backFootY = frontFootY = 0.16f * tuck;
    }
    auto leg = [&](float footX, float footY, float side, Color32 trousers) {
        float kneeX = (hx + side * 0.05f + footX) * 0.5f + 0.05f, kneeY = (hip + footY) * 0.5f + 0.01f;
        if (pose == Pose::Jump) kneeX += 0.1f * std::sin(3.14159f * t);
        cv.pen = Part::Trousers;
        limb(hx + side * 0.05f, hip, kneeX, kneeY, legR, trousers);
        limb(kneeX, kneeY, footX, footY + legR, legR * 0.95f, trousers);
        // The shoe's toe points forward.
        cv.pen = Part::Shoes;
        limb(footX - 0.02f, footY + 0.03f, footX + 0.07f, footY + 0.025f, 0.032f, shoe);
    };

    // Arms: the back arm hangs or reaches behind, the front one leads.
    float backHandX = -0.17f + swing, backHandY = 0.5f + bob;
    float frontHandX = 0.2f - swing * 0.5f, frontHandY = 0.5f + bob;  // guard at chest height
    float frontElbowX = 0.06f, frontElbowY = 0.52f + bob;
    switch (pose) {
        case Pose::Stand:
            frontHandX = 0.2f;
            frontHandY = 0.49f + breathe;
            frontElbowX = 0.1f;
            frontElbowY = 0.46f + breathe;
            backHandX = 0.11f;
            backHandY = 0.56f + breathe;  // second fist up by the chin
            break;
        case Pose::Attack: {
            // The punch goes out and comes back over the clip, at full reach in the middle.
            float reach = std::sin(3.14159f * t);
            frontHandX = 0.16f + 0.34f * reach;
            frontHandY = 0.6f + 0.04f * reach;
            frontElbowX = 0.07f + 0.16f * reach;
            frontElbowY = 0.55f + 0.05f * reach;
            backHandX = 0.07f - 0.08f * reach;
            backHandY = 0.58f;
            break;
        }
        case Pose::Grab: {
            float reach = 0.5f + 0.5f * std::sin(3.14159f * t);
            frontHandX = 0.22f + 0.16f * reach;
            frontHandY = 0.62f;
            frontElbowX = 0.12f + 0.08f * reach;
            frontElbowY = 0.62f;
            backHandX = 0.18f + 0.14f * reach;
            backHandY = 0.54f;
            break;
        }
        case Pose::Jump:
            frontHandX = 0.22f;
            frontHandY = 1.0f;
            frontElbowX = 0.16f;
            frontElbowY = 0.84f;
            backHandX = -0.14f;
            backHandY = 0.98f;
            break;
        case Pose::Dead:
        case Pose::Carried:
        case Pose::StandUp:
            frontHandX = 0.2f;
            frontHandY = 0.35f;
            frontElbowX = 0.14f;
            frontElbowY = 0.5f;
            backHandX = -0.12f;
            backHandY = 0.4f;
            break;
        default: break;
    }
    const float backElbowX = (sx - 0.05f + backHandX) * 0.5f - 0.03f,
                backElbowY = (shoulder + backHandY) * 0.5f - 0.04f;

    // Back to front: back arm, back leg, body, front leg, head, front arm.
    cv.pen = Part::Shirt;
    limb(sx - 0.05f, shoulder, backElbowX, backElbowY, armR, shirtBack);
    cv.pen = Part::Skin;
    limb(backElbowX, backElbowY, backHandX, backHandY, armR * 0.9f, Shade(skin, 0.8f));
    disc(backHandX, backHandY, armR * 1.35f, Shade(skin, 0.8f));
    leg(backFootX, backFootY, -1.0f, pantsBack);
    // Torso: broad shoulders narrowing to the belt.
    cv.pen = Part::Shirt;
    for (int i = 0; i <= 8; ++i) {
        float k = i / 8.0f;
        float y = hip + (shoulder - hip) * k, x = hx + (sx - hx) * k;
        float w = 0.085f + 0.03f * k;
        limb(x - w * 0.5f, y, x + w * 0.5f, y, 0.06f, shirt);
    }
    cv.pen = Part::Waist;
    limb(hx - 0.1f, hip + 0.02f, hx + 0.1f, hip + 0.02f, 0.03f, belt);  // the belt marks the waist
    cv.pen = Part::Trousers;
    limb(hx - 0.08f, hip - 0.03f, hx + 0.08f, hip - 0.03f, 0.045f, pants);
    leg(frontFootX, frontFootY, 1.0f, pants);
    // Head: hair at the back, nose and eye at the front.
    const float headX = sx + 0.02f, headR = 0.095f;
    cv.pen = Part::Skin;
    disc(headX, headY, headR, skin);
    cv.pen = Part::Hair;
    disc(headX - 0.025f, headY + 0.045f, headR * 0.72f, hair);
    disc(headX - 0.06f, headY + 0.005f, headR * 0.55f, hair);
    cv.pen = Part::Skin;
    disc(headX + headR * 0.95f, headY - 0.01f, 0.026f, Shade(skin, 0.92f));  // nose
    cv.pen = Part::None;  // the eye keeps its own colours whatever the skin
    if ((pose == Pose::Dead || pose == Pose::Carried || pose == Pose::StandUp) && fall >= 1.0f) {
        // Eyes shut: a dark stroke.
        limb(headX + 0.025f, headY + 0.015f, headX + 0.06f, headY + 0.015f, 0.008f, ink);
    } else {
        disc(headX + 0.045f, headY + 0.012f, 0.026f, white);
        disc(headX + 0.057f, headY + 0.012f, 0.014f, ink);
    }
    cv.pen = Part::Shirt;
    limb(sx + 0.03f, shoulder, frontElbowX + sx * 0.5f, frontElbowY, armR * 1.05f, shirt);
    cv.pen = Part::Skin;
    limb(frontElbowX + sx * 0.5f, frontElbowY, frontHandX + sx, frontHandY, armR * 0.95f, skin);
    disc(frontHandX + sx, frontHandY, armR * 1.5f, skin);  // the leading fist
    cv.pen = Part::None;
}

// The menus' pointers, drawn on the frame's own grid (x right, y down) in the middle of the frame's height.
// "hand": a gloved hand whose index finger points right, its tip 56 px right of the pivot, so that a menu
// hand standing its element's half width off to the side never reaches the element. "arrow_down": an arrow
// pointing down onto what lies under it. "arrow_sides": a bar with a head at each end, a choice either way.
// They are light, so that a sprite's tint gives each its player's colour.
bool DrawPointer(Canvas& cv, const std::string& shape, Color32 color, float pivotX, float pivotY) {
    const float w = float(cv.w), h = float(cv.h);
    const Color32 dark = Shade(color, 0.72f);
    auto triangle = [&](float ax, float ay, float bx, float by, float cx, float cy, Color32 c) {
        const int x0 = int(std::floor(std::min({ax, bx, cx}))), x1 = int(std::ceil(std::max({ax, bx, cx})));
        const int y0 = int(std::floor(std::min({ay, by, cy}))), y1 = int(std::ceil(std::max({ay, by, cy})));
        auto side = [](float px, float py, float qx, float qy, float x, float y) {
            return (qx - px) * (y - py) - (qy - py) * (x - px);
        };
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const float fx = x + 0.5f, fy = y + 0.5f;
                const float d1 = side(ax, ay, bx, by, fx, fy), d2 = side(bx, by, cx, cy, fx, fy),
                            d3 = side(cx, cy, ax, ay, fx, fy);
                if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) cv.Set(x, y, c);
            }
    };
    if (shape == "hand") {
        // Around the height of the element's middle, which the menu holds a little above the pivot.
        const float cy = std::round(pivotY - h * 0.2f), tip = std::round(pivotX + 56.0f), s = h / 128.0f;
        cv.Rect(tip - 100 * s, cy - 16 * s, tip - 82 * s, cy + 18 * s, dark);        // the cuff
        cv.Limb(tip - 72 * s, cy - 4 * s, tip - 62 * s, cy + 6 * s, 20 * s, color);  // the back of the hand
        cv.Rect(tip - 58 * s, cy - 13 * s, tip - 7 * s, cy + 1 * s, color);          // the index finger
        cv.Disc(tip - 7 * s, cy - 6 * s, 7 * s, color);
        for (int k = 0; k < 3; ++k)  // the folded fingers
            cv.Disc(tip - 46 * s - 2 * k * s, cy + (6 + 9 * k) * s, 7 * s, k % 2 ? dark : color);
        cv.Limb(tip - 76 * s, cy - 16 * s, tip - 56 * s, cy - 20 * s, 5 * s, dark);  // the thumb along the top
    } else if (shape == "arrow_down") {
        const float cx = w * 0.5f;
        cv.Rect(cx - w * 0.07f, h * 0.06f, cx + w * 0.07f, h * 0.45f, color);
        triangle(cx - w * 0.22f, h * 0.4f, cx + w * 0.22f, h * 0.4f, cx, h * 0.94f, color);
    } else if (shape == "arrow_sides") {
        cv.Rect(w * 0.2f, h * 0.4f, w * 0.8f, h * 0.6f, color);
        triangle(w * 0.03f, h * 0.5f, w * 0.27f, h * 0.12f, w * 0.27f, h * 0.88f, color);
        triangle(w * 0.97f, h * 0.5f, w * 0.73f, h * 0.12f, w * 0.73f, h * 0.88f, color);
    } else {
        return false;
    }
    cv.Outline(Color32(25, 25, 30, 255), std::max(1, int(h / 64)));
    return true;
}

// A picture that has no words of its own carries a mark instead of its name: a pattern in a shade of its
// colour, the collection's `variant`-th, so that a coin, a crate and a switch in one collection still look
// apart and no player reads "CRATE_DAMAGED" in a level. The pattern steps along with a clip's frames.
void DrawMark(Canvas& cv, bool round, Color32 color, int variant, int index, int count) {
    const int kind = variant % 8;
    const float n = float(2 + (variant / 8) % 3);
    const int tone = (variant / 24) % 3;
    const float offset = 0.3f * float(variant / 72);
    const float lum = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    const Color32 dark = Shade(color, 0.45f), light = Mix(color, Color32(255, 255, 255), 0.6f);
    const Color32 ink = tone == 2                       ? Mix(color, Color32(30, 30, 120), 0.6f)
                        : (lum > 110.0f) == (tone == 0) ? dark
                                                        : light;
    const float w = float(cv.w), h = float(cv.h), cx = w * 0.5f, cy = h * 0.5f;
    const float rx = round ? std::min(w, h) * 0.28f : w * 0.32f, ry = round ? rx : h * 0.32f;
    const float shift = offset + (count > 0 ? float(index) / float(count) : 0.0f);
    const float turn = shift * 1.5707963f, cs = std::cos(turn), sn = std::sin(turn);
    auto frac = [](float v) { return v - std::floor(v); };
    for (int y = int(std::floor(cy - ry)); y < int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x < int(std::ceil(cx + rx)); ++x) {
            const float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
            if (std::abs(u) > 1.0f || std::abs(v) > 1.0f || (round && u * u + v * v > 1.0f)) continue;
            const float gu = (u + 1.0f) * 0.5f * n, gv = (v + 1.0f) * 0.5f * n;
            bool on = false;
            switch (kind) {
                case 0: on = frac(gv + shift) < 0.5f; break;                // bands across
                case 1: on = frac(gu + shift) < 0.5f; break;                // bands down
                case 2: on = frac((gu + gv) * 0.5f + shift) < 0.5f; break;  // stripes aslant
                case 3: {                                                   // a cross, turning
                    const float a = u * cs - v * sn, b = u * sn + v * cs;
                    on = std::abs(a) < 0.08f * n || std::abs(b) < 0.08f * n;
                    break;
                }
                case 4: on = frac(std::sqrt(u * u + v * v) * n * 0.7f - shift) < 0.5f; break;     // rings
                case 5: on = frac((std::abs(u) + std::abs(v)) * n * 0.6f - shift) < 0.5f; break;  // diamonds
                case 6: {                                                                         // dots
                    const float du = frac(gu + shift) - 0.5f, dv = frac(gv) - 0.5f;
                    on = du * du + dv * dv < 0.09f;
                    break;
                }
                default: on = (int(std::floor(gu + shift)) + int(std::floor(gv))) % 2 == 0; break;  // checks
            }
            if (on) cv.Set(x, y, ink);
        }
}

void DrawFrame(Canvas& cv, const std::string& shape, Color32 color, float pivotX, float pivotY, int index, int count,
               const std::string& label, const std::string& collection, Pose pose, int mark = -1) {
    const float w = float(cv.w), h = float(cv.h);
    const float phase = count > 0 ? 6.2831853f * index / count : 0.0f;
    const Color32 dark = Shade(color, 0.55f);
    if (DrawPointer(cv, shape, color, pivotX, pivotY)) return;
    // A character's pictures are told apart by their poses and carry no mark: a shade of their own per
    // clip would keep the sheet from sharing a pose between clips, and the sheets would grow by half.
    if (shape != "box" && shape != "panel" && shape != "round") {
        DrawCharacter(cv, collection, color, pivotX, pivotY, pose, index, count);
        cv.Outline(Color32(25, 25, 30, 255), std::max(1, int(h / 128)));
        return;
    }
    // Each marked picture also takes a shade of the colour of its own: pictures too small for their
    // pattern to show still differ.
    if (mark >= 0) color = Shade(color, 0.94f + 0.02f * float(mark % 7));
    if (shape == "box" || shape == "panel") {
        float m = shape == "panel" ? 0.0f : 0.1f;
        cv.Rect(w * m, h * m, w * (1 - m), h * (1 - m), color);
        if (shape == "panel") {
            float b = std::max(2.0f, std::min(w, h) * 0.15f);
            cv.Rect(0, 0, w, b, dark);
            cv.Rect(0, h - b, w, h, dark);
            cv.Rect(0, 0, b, h, dark);
            cv.Rect(w - b, 0, w, h, dark);
        }
    } else {
        cv.Disc(w * 0.5f, h * 0.5f, std::min(w, h) * (0.38f + 0.04f * std::sin(phase)), color);
    }
    if (label.empty() && mark >= 0) DrawMark(cv, shape == "round", color, mark, index, count);
    cv.Outline(Color32(25, 25, 30, 255), std::max(1, int(h / 128)));
    if (label.empty()) return;
    int scale = std::max(1, int(std::min(w, h) / 64));
    std::string text = Upper(label);
    // Long names shrink until they fit the frame.
    while (scale > 1 && int(text.size()) * 6 * scale > cv.w) --scale;
    int tw = int(text.size()) * 6 * scale;
    int ty = int(h * 0.3f);
    cv.Text(text, std::max(0, (cv.w - tw) / 2), ty, scale, Color32(255, 255, 255), Color32(0, 0, 0));
}

// A button glyph for texts: a key cap (light face on a darker rim, dark ink) or a round pad button
// (coloured, white ink), as wide as its label needs, so that "SHIFT" reads as well as "G".
struct GlyphLayout {
    int scale = 1, textW = 0, w = 0;
};

// The ink scale, label width and frame width of a glyph of that label, style and height.
GlyphLayout LayOutGlyph(std::size_t labelLength, const std::string& style, int height) {
    const long long chars = static_cast<long long>(labelLength);
    const bool disc = style == "disc";
    GlyphLayout g;
    g.scale = std::max(1, height / 16);
    // A round button is as wide as it is high: a longer label shrinks to fit inside.
    while (disc && g.scale > 1 && chars * 6 * g.scale - g.scale > height * 3 / 4) --g.scale;
    g.textW = static_cast<int>(std::clamp(chars * 6 * g.scale - g.scale, 0LL, 1LL << 30));
    const bool mark = style == "mark";  // a bare mark between glyphs ("+")
    g.w = disc ? height : std::max(mark ? 6 * g.scale : height, g.textW + 6 * g.scale);
    return g;
}

Frame GlyphFrame(const json& entry, int height, Color32 fallback) {
    const std::string name = entry.value("name", std::string());
    const std::string label = Upper(entry.value("label", name));
    const std::string style = entry.value("style", std::string("key"));
    const Color32 color = entry.contains("color") ? ParseColor(entry["color"], name) : fallback;
    const bool disc = style == "disc";
    const bool mark = style == "mark";
    const auto [scale, textW, w] = LayOutGlyph(label.size(), style, height);
    Frame f{name, Canvas(w, height)};
    Canvas& cv = f.canvas;
    if (mark) {
        cv.Text(label, (w - textW) / 2, (height - 7 * scale) / 2, scale, Color32(255, 255, 255), Color32(0, 0, 0),
                false);
        f.glyph = true;
        f.trimW = w;
        f.trimH = height;
        return f;
    }
    if (disc) {
        cv.Disc(w * 0.5f, height * 0.5f, height * 0.46f, Shade(color, 0.6f));
        cv.Disc(w * 0.5f, height * 0.5f - scale * 0.5f, height * 0.46f - scale, color);
    } else {
        cv.Rect(0, 0, float(w), float(height), Shade(color, 0.55f));
        cv.Rect(float(scale), float(scale), float(w - scale), float(height - 2 * scale), color);
    }
    cv.Outline(Color32(25, 25, 30, 255), 1);
    // Dark ink on a light face, white ink with a dark shadow on the others.
    const bool light = !disc && color.r * 299 + color.g * 587 + color.b * 114 > 150 * 1000;
    const Color32 ink = light ? Color32(32, 32, 40) : Color32(255, 255, 255);
    const Color32 shade = light ? color : Shade(color, 0.4f);
    cv.Text(label, (w - textW) / 2, (height - 7 * scale) / 2 - scale / 2, scale, ink, shade, false);
    f.glyph = true;
    f.trimW = w;
    f.trimH = height;
    return f;
}

void Trim(Frame& f, bool keep) {
    const Canvas& c = f.canvas;
    int x0 = c.w, y0 = c.h, x1 = -1, y1 = -1;
    if (!keep)
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (c.Get(x, y).a) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
    if (keep || x1 < 0) {
        // Kept whole (nine-slice pieces), or empty: one transparent pixel keeps the
        // frame valid.
        f.trimX = 0;
        f.trimY = 0;
        f.trimW = keep ? c.w : 1;
        f.trimH = keep ? c.h : 1;
        return;
    }
    f.trimX = x0;
    f.trimY = y0;
    f.trimW = x1 - x0 + 1;
    f.trimH = y1 - y0 + 1;
}

// Only the trimmed pixels are kept, so that a collection holds what its atlas will, not every canvas.
void Crop(Frame& f) {
    Canvas kept(f.trimW, f.trimH);
    for (int y = 0; y < f.trimH; ++y)
        for (int x = 0; x < f.trimW; ++x) kept.Set(x, y, f.canvas.Get(f.trimX + x, f.trimY + y));
    if (!f.canvas.mask.empty()) {
        kept.KeepMask();
        for (int y = 0; y < f.trimH; ++y)
            for (int x = 0; x < f.trimW; ++x)
                kept.mask[std::size_t(y) * f.trimW + x] = f.canvas.MaskAt(f.trimX + x, f.trimY + y);
    }
    f.canvas = std::move(kept);
}

// Shelf packing, tallest first, one pixel of air between frames so nearest
// sampling never bleeds. Frames whose trimmed pictures are the same (a pose
// held over several frames, a clip drawn like another) share one place: the
// sheets are held whole in memory while a level runs, and most of a brawler's
// frames repeat one of a few poses.
void Pack(std::vector<Frame>& frames, int& aw, int& ah) {
    std::vector<Frame*> unique;
    std::vector<std::pair<Frame*, Frame*>> copies;  // a frame and the one whose place it takes
    std::unordered_map<std::uint64_t, std::vector<Frame*>> byPicture;
    for (Frame& f : frames) {
        std::uint64_t h = 1469598103934665603ull ^ (std::uint64_t(f.trimW) << 32) ^ std::uint64_t(f.trimH);
        for (const Color32& c : f.canvas.px) h = (h ^ c.ToRGBA()) * 1099511628211ull;
        Frame* same = nullptr;
        for (Frame* seen : byPicture[h])
            if (seen->trimW == f.trimW && seen->trimH == f.trimH && seen->canvas.px == f.canvas.px &&
                seen->canvas.mask == f.canvas.mask)
                same = seen;
        if (same) {
            copies.emplace_back(&f, same);
            continue;
        }
        byPicture[h].push_back(&f);
        unique.push_back(&f);
    }
    long long area = 0;
    int widest = 1;
    for (const Frame* f : unique) {
        area += (long long)(f->trimW + 1) * (f->trimH + 1);
        widest = std::max(widest, f->trimW + 1);
    }
    aw = 64;
    while ((long long)aw * aw < area * 5 / 4 && aw < 4096) aw *= 2;
    aw = std::max(aw, widest);
    std::vector<Frame*> order = unique;
    std::stable_sort(order.begin(), order.end(), [](const Frame* a, const Frame* b) { return a->trimH > b->trimH; });
    int x = 0, y = 0, shelf = 0;
    for (Frame* f : order) {
        if (x + f->trimW > aw) {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        f->atlasX = x;
        f->atlasY = y;
        x += f->trimW + 1;
        shelf = std::max(shelf, f->trimH);
    }
    ah = std::max(1, y + shelf);
    for (auto& [copy, original] : copies) {
        copy->atlasX = original->atlasX;
        copy->atlasY = original->atlasY;
    }
}

bool WritePng(const std::string& path, int w, int h, std::vector<Color32>& px) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
    return bool(f);
}

// Why a collection is refused before anything is drawn; empty when it may be drawn.
std::string Refusal(const json& c, int fw, int fh) {
    if (Nesting(c) > kMaxNesting) return "nests deeper than " + std::to_string(kMaxNesting) + " levels";
    for (const char* key : {"sprites", "clips", "anchors"})
        if (c.contains(key) && !c[key].is_array()) return std::string("\"") + key + "\" is not a list";
    auto text = [](const json& j) { return j.is_string() ? j.get<std::string>().size() : 0; };
    if (text(c.value("tag", json())) > kMaxText) return "has a tag longer than " + std::to_string(kMaxText);
    if (c.contains("anchors") && c["anchors"].size() > kMaxAnchors)
        return "has more than " + std::to_string(kMaxAnchors) + " anchors";
    std::size_t frames = 2;     // the stand-in frame of an empty collection, the name plate
    long long glyphPixels = 0;  // glyphs are as wide as their labels, not one frame size
    const bool glyphs = c.value("shape", json()) == "glyphs";
    for (const json& sprite : c.value("sprites", json::array())) {
        frames += sprite.is_string() ? 1 : 0;
        if (!glyphs && sprite.is_object() && sprite.contains("name")) {
            ++frames;
            if (text(sprite["name"]) > kMaxNameLength || text(sprite.value("label", json())) > kMaxText)
                return "has a sprite name or label longer than placeholder art can show";
            continue;
        }
        if (!glyphs || !sprite.is_object() || !sprite.contains("name")) continue;
        ++frames;
        const json& name = sprite["name"];
        const json& label = sprite.contains("label") ? sprite["label"] : name;
        if (text(name) > kMaxNameLength || text(label) > kMaxText)
            return "has a glyph name or label longer than placeholder art can show";
        const json& style = sprite.value("style", json());
        glyphPixels += static_cast<long long>(
                           LayOutGlyph(text(label), style.is_string() ? style.get<std::string>() : "key", fh).w) *
                       fh;
        if (glyphPixels > kMaxDrawnPixels) break;
    }
    for (const json& clip : c.value("clips", json::array())) {
        if (!clip.is_object()) continue;
        frames += std::size_t(IntWithin(clip.value("frames", json()), 1, 256, 1));
        if (text(clip.value("label", json())) > kMaxText || text(clip.value("name", json())) > kMaxNameLength)
            return "has a clip name or label longer than placeholder art can show";
        if (clip.contains("anchors") && (!clip["anchors"].is_array() || clip["anchors"].size() > kMaxAnchors))
            return "has a clip whose \"anchors\" are not a list of at most " + std::to_string(kMaxAnchors);
        if (frames > kMaxFrames) break;
    }
    if (frames > kMaxFrames) return "asks for more than " + std::to_string(kMaxFrames) + " frames";
    if (static_cast<long long>(frames) * fw * fh + glyphPixels > kMaxDrawnPixels)
        return "asks for more than " + std::to_string(kMaxDrawnPixels) + " pixels of frames";
    return {};
}

int Collection(const json& c, const std::filesystem::path& out) {
    if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) {
        std::fprintf(stderr, "placeholder_art: a collection without a name was skipped\n");
        return 1;
    }
    const std::string name = c["name"].get<std::string>();
    if (!PlainFileName(name)) {
        std::fprintf(stderr, "placeholder_art: collection \"%s\" skipped: its name must be a plain file name\n",
                     name.substr(0, kMaxNameLength).c_str());
        return 1;
    }
    int fw = 256, fh = 256;
    if (c.contains("frameSize") && c["frameSize"].is_array() && c["frameSize"].size() == 2) {
        fw = IntWithin(c["frameSize"][0], 1, kMaxFrameSide, fw);
        fh = IntWithin(c["frameSize"][1], 1, kMaxFrameSide, fh);
    }
    if (const std::string why = Refusal(c, fw, fh); !why.empty()) {
        std::fprintf(stderr, "placeholder_art: collection \"%s\" skipped: it %s\n", name.c_str(), why.c_str());
        return 1;
    }
    float px = fw * 0.5f, py = fh * 200.0f / 256.0f;
    if (c.contains("pivot") && c["pivot"].is_array() && c["pivot"].size() == 2) {
        px = FloatWithin(c["pivot"][0], 8.0 * kMaxFrameSide, px);
        py = FloatWithin(c["pivot"][1], 8.0 * kMaxFrameSide, py);
    }
    const std::string shape = c.value("shape", std::string("character"));
    const Color32 color = ParseColor(c.value("color", json()), name);
    const bool keepWhole = shape == "panel" || c.contains("borders");
    std::vector<Frame> frames;
    long long kept = 0;  // pixels of the trimmed frames
    json clipsOut = json::array();
    // A nine-slice frame is stretched through its middle, and a baked label would smear with it; such
    // collections (and any that ask) carry no label, so the widget's own text reads cleanly on top.
    const bool labels = c.value("labels", !c.contains("borders"));
    const json& maskFlag = c.contains("mask") ? c["mask"] : json();
    const bool withMask = shape == "character" && maskFlag.is_boolean() && maskFlag.get<bool>();
    // `named`: the label is the picture's own name, not words given to it. A name is never written on a
    // frame (a player would read it in the level); such a frame carries its mark instead.
    std::unordered_map<std::string, int> marks;  // each nameless picture's mark, in the order they come
    auto addFrame = [&](const std::string& frameName, const std::string& label, bool named, int index, int count,
                        const json& anchors = json(), const json& clip = json::object(),
                        const std::string& ownShape = std::string(), const json& ownColor = json()) {
        Frame f{frameName, Canvas(fw, fh)};
        if (withMask) f.canvas.KeepMask();
        f.anchors = anchors;
        const std::string given = labels ? label : std::string();
        const bool words = !named && !given.empty();
        DrawFrame(f.canvas, ownShape.empty() ? shape : ownShape,
                  ownColor.is_string() ? ParseColor(ownColor, frameName) : color, px, py, index, count,
                  words ? given : std::string(), name, PoseOfClip(clip, given),
                  labels && named ? marks.try_emplace(label, int(marks.size())).first->second : -1);
        // A pointer keeps only its own pixels, so that what it covers on screen is what it draws.
        f.pointer = !ownShape.empty();
        Trim(f, keepWhole && !f.pointer);
        Crop(f);
        kept += (long long)f.trimW * f.trimH;
        frames.push_back(std::move(f));
    };
    for (const json& s : c.value("sprites", json::array())) {
        if (s.is_string()) {
            addFrame(s.get<std::string>(), s.get<std::string>(), true, 0, 0);
        } else if (shape == "glyphs" && s.is_object() && s.contains("name")) {
            frames.push_back(GlyphFrame(s, fh, color));
        } else if (s.is_object() && s.contains("name") && s["name"].is_string()) {
            // A sprite of its own label: a panel the game writes its own text on asks for none. A sprite
            // may also be a pointer of its own shape and colour among the collection's panels.
            const json& label = s.value("label", s["name"]);
            const json& ownShape = s.value("shape", json());
            addFrame(s["name"].get<std::string>(), label.is_string() ? label.get<std::string>() : std::string(),
                     !s.contains("label"), 0, 0, json(), json::object(),
                     ownShape.is_string() ? ownShape.get<std::string>() : std::string(), s.value("color", json()));
        }
    }
    for (const json& clip : c.value("clips", json::array())) {
        if (!clip.is_object() || !clip.contains("name")) continue;
        const std::string cn = clip["name"].get<std::string>();
        const int n = IntWithin(clip.value("frames", json()), 1, 256, 1);
        // Some states count turns by a frame's name ("000" marks a roll's first frame): three digits then.
        const bool threeDigits = IntWithin(clip.value("frameDigits", json()), 2, 3, 2) == 3;
        json cf = json::array();
        for (int i = 0; i < n; ++i) {
            char buf[16];
            std::snprintf(buf, sizeof buf, threeDigits ? "_%03d" : "_%02d", i);
            std::string frameName = cn + buf;
            addFrame(frameName, clip.value("label", cn), !clip.contains("label"), i, n, clip.value("anchors", json()),
                     clip, std::string(), clip.value("color", json()));
            json fr = {{"collection", name}, {"sprite", frameName}};
            for (const json& e : clip.value("events", json::array()))
                if (e.is_object() && IntWithin(e.value("frame", json()), -1, 256, -1) == i)
                    fr["event"] = {{"text", e.value("text", std::string())},
                                   {"int", IntWithin(e.value("int", json()), -(1 << 30), 1 << 30, 0)},
                                   {"float", e.value("float", 0.0)}};
            cf.push_back(fr);
        }
        json co = {{"name", cn},
                   {"fps", clip.value("fps", 12.0)},
                   {"wrap", clip.value("wrap", std::string("Loop"))},
                   {"frames", cf}};
        if (clip.contains("loopStart")) co["loopStart"] = clip["loopStart"];
        clipsOut.push_back(co);
        if (kept > kMaxAtlasPixels) break;
    }
    if (frames.empty()) addFrame(name, name, true, 0, 0);
    if (kept > kMaxAtlasPixels) {
        std::fprintf(stderr, "placeholder_art: collection \"%s\" skipped: its frames would not fit one atlas\n",
                     name.c_str());
        return 1;
    }
    // The name plate is a frame of its own: a label baked into the body frames
    // would read backwards whenever the character is mirrored, and would show
    // in the shadow drawn from the body's silhouette.
    if (c.contains("tag") && c["tag"].is_string() && !c["tag"].get<std::string>().empty()) {
        const std::string text = Upper(c["tag"].get<std::string>());
        const int scale = 2;
        Frame f{name + "_tag", Canvas(int(text.size()) * 6 * scale + 3 * scale, 8 * scale + 3 * scale)};
        f.canvas.Rect(0, 0, float(f.canvas.w), float(f.canvas.h), Color32(20, 20, 28, 230));
        f.canvas.Text(text, scale * 2, scale * 2, scale, Color32(255, 255, 255), Shade(color, 0.5f));
        // A band of the character's colour under the text ties the plate to its wearer.
        f.canvas.Rect(0, float(f.canvas.h - scale), float(f.canvas.w), float(f.canvas.h), color);
        f.tag = true;
        Trim(f, true);
        frames.push_back(std::move(f));
    }

    int aw = 0, ah = 0;
    Pack(frames, aw, ah);
    std::vector<Color32> atlas(std::size_t(aw) * ah, Color32(0, 0, 0, 0));
    for (const Frame& f : frames)
        for (int y = 0; y < f.trimH; ++y)
            for (int x = 0; x < f.trimW; ++x) atlas[std::size_t(f.atlasY + y) * aw + f.atlasX + x] = f.canvas.Get(x, y);
    std::vector<Color32> maskSheet;
    if (withMask) {
        maskSheet.assign(atlas.size(), Color32(0, 0, 0, 0));
        for (const Frame& f : frames)
            for (int y = 0; y < f.trimH; ++y)
                for (int x = 0; x < f.trimW; ++x)
                    maskSheet[std::size_t(f.atlasY + y) * aw + f.atlasX + x] = f.canvas.MaskAt(x, y);
    }

    json table = {{"name", name}, {"atlas", name + ".png"}, {"pixelsPerUnit", c.value("pixelsPerUnit", 20.0)}};
    json tf = json::array();
    int id = 0;
    for (const Frame& f : frames) {
        json fr = {{"id", id++},
                   {"name", f.name},
                   {"rect", {f.atlasX, f.atlasY, f.trimW, f.trimH}},
                   {"offset", {f.trimX, f.trimY}},
                   {"size", {f.tag || f.glyph ? f.canvas.w : fw, f.tag || f.glyph ? f.canvas.h : fh}},
                   {"pivot",
                    {f.tag || f.glyph ? f.canvas.w * 0.5f : px, f.tag     ? float(f.canvas.h)
                                                                : f.glyph ? f.canvas.h * 0.5f
                                                                          : py}}};
        if (c.contains("borders") && !f.tag && !f.pointer) fr["borders"] = c["borders"];
        if (f.anchors.is_array() && !f.tag) {
            fr["anchors"] = f.anchors;
        } else if (c.contains("anchors") && !f.tag) {
            fr["anchors"] = c["anchors"];
        }
        tf.push_back(fr);
    }
    table["frames"] = tf;

    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    bool ok = WritePng((out / (name + ".png")).string(), aw, ah, atlas);
    ok = WriteText((out / (name + ".json")).string(), table.dump(1) + "\n") && ok;
    if (withMask) {
        // A sheet of its own that materials name as a collection; it needs no frames of its own, since the
        // shader reads it at the picture's own places.
        const json maskTable = {{"name", name + "_mask"}, {"atlas", name + "_mask.png"}, {"frames", json::array()}};
        ok = WritePng((out / (name + "_mask.png")).string(), aw, ah, maskSheet) && ok;
        ok = WriteText((out / (name + "_mask.json")).string(), maskTable.dump(1) + "\n") && ok;
    }
    if (!clipsOut.empty()) {
        json lib = {{"name", name}, {"defaultClip", clipsOut[0]["name"]}, {"clips", clipsOut}};
        ok = WriteText((out / (name + ".anim.json")).string(), lib.dump(1) + "\n") && ok;
    }
    std::printf("placeholder_art: %s: %zu frames, atlas %dx%d\n", name.c_str(), frames.size(), aw, ah);
    return ok ? 0 : 1;
}

}  // namespace

namespace placeholder {

int DrawList(std::string_view listText, const std::string& listName, const std::filesystem::path& out) {
    json list = json::parse(listText.begin(), listText.end(), nullptr, false);
    if (!list.is_object() || !list.contains("collections") || !list["collections"].is_array()) {
        std::fprintf(stderr, "placeholder_art: %s has no \"collections\" list\n", listName.c_str());
        return 1;
    }
    int failures = 0;
    for (const json& c : list["collections"]) {
        try {
            failures += Collection(c, out);
        } catch (const json::exception& e) {
            // A wrongly typed value in one entry spoils only that collection.
            std::fprintf(stderr, "placeholder_art: bad entry skipped: %s\n", e.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace placeholder
