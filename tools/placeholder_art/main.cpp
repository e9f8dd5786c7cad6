// placeholder_art: draws readable stand-in art for sprite collections and clips
// until real art exists. Each frame is a coloured silhouette labelled with its
// clip name and frame number, so a glance at the running game tells which clip
// and frame is up. Frames are trimmed to their visible pixels and packed into
// one atlas per collection; the tool writes the atlas (PNG), its frame table
// and its animation library in the formats the engine's sprite toolkit loads.
//
//   placeholder_art LIST.json OUTPUT_FOLDER
//
// LIST.json: {"collections": [{"name": "...", "frameSize": [w, h], "pivot": [x,
// y], "color": "#RRGGBB",
//   "shape": "character" | "box" | "round" | "panel", "pixelsPerUnit": 20,
//   "borders": [l, b, r, t], "anchors": [{"library": "hand", "point": [x, y],
//   "angle": 0, "behind": false}], "sprites": ["name", ...], "clips": [{"name":
//   "...", "frames": n, "fps": 12, "wrap": "Loop", "loopStart": 0,
//              "events": [{"frame": i, "text": "...", "int": 0, "float":
//              0}]}]}]}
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
#include <vector>

#include "Font5x7.h"
#include "engine/core/math/Color.h"

namespace {

using json = nlohmann::json;
using eng::Color32;

struct Canvas {
    int w = 0, h = 0;
    std::vector<Color32> px;
    Canvas(int w_, int h_) : w(w_), h(h_), px(std::size_t(w_) * h_, Color32(0, 0, 0, 0)) {}
    void Set(int x, int y, Color32 c) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[std::size_t(y) * w + x] = c;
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
    void Text(const std::string& s, int x, int y, int scale, Color32 c, Color32 shadow) {
        // A dark plate behind the label keeps it readable over any part of the
        // silhouette.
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

void DrawFrame(Canvas& cv, const std::string& shape, Color32 color, float pivotX, float pivotY, int index, int count,
               const std::string& label, int number) {
    const float w = float(cv.w), h = float(cv.h);
    const float phase = count > 0 ? 6.2831853f * index / count : 0.0f;
    const Color32 dark = Shade(color, 0.55f);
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
    } else if (shape == "round") {
        cv.Disc(w * 0.5f, h * 0.5f, std::min(w, h) * (0.38f + 0.04f * std::sin(phase)), color);
    } else {
        // A standing figure whose feet are on the pivot; legs and arms swing with
        // the frame.
        float H = std::max(8.0f, pivotY * 0.82f);
        float bob = std::sin(phase * 2) * H * 0.015f;
        float top = pivotY - H + bob;
        float r = H * 0.05f;
        float swing = std::sin(phase) * H * 0.12f;
        cv.Limb(pivotX, pivotY - H * 0.42f + bob, pivotX - swing, pivotY - r, r * 1.1f, dark);
        cv.Limb(pivotX, pivotY - H * 0.42f + bob, pivotX + swing, pivotY - r, r * 1.1f, color);
        cv.Rect(pivotX - H * 0.14f, top + H * 0.2f, pivotX + H * 0.14f, pivotY - H * 0.38f + bob, color);
        cv.Disc(pivotX, top + H * 0.1f, H * 0.1f, color);
        cv.Limb(pivotX, top + H * 0.26f, pivotX + H * 0.28f, top + H * 0.4f + swing * 0.8f, r, dark);
        cv.Disc(pivotX + H * 0.05f, top + H * 0.08f, H * 0.025f,
                Color32(20, 20, 20));  // the eye says which way is front
    }
    cv.Outline(Color32(25, 25, 30, 255), std::max(1, int(h / 128)));
    int scale = std::max(1, int(std::min(w, h) / 64));
    std::string text = Upper(label);
    // Long names shrink until they fit the frame.
    while (scale > 1 && int(text.size()) * 6 * scale > cv.w) --scale;
    int tw = int(text.size()) * 6 * scale;
    int ty =
        shape == "character" ? int(std::max(0.0f, pivotY - std::max(8.0f, pivotY * 0.82f) * 0.62f)) : int(h * 0.3f);
    cv.Text(text, std::max(0, (cv.w - tw) / 2), ty, scale, Color32(255, 255, 255), Color32(0, 0, 0));
    if (number >= 0) {
        std::string n = std::to_string(number);
        int ns = scale * 2;
        int nw = int(n.size()) * 6 * ns;
        cv.Text(n, std::max(0, (cv.w - nw) / 2), ty + 9 * scale, ns, Color32(255, 255, 120), Color32(0, 0, 0));
    }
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

// Shelf packing, tallest first, one pixel of air between frames so nearest
// sampling never bleeds.
void Pack(std::vector<Frame>& frames, int& aw, int& ah) {
    long long area = 0;
    int widest = 1;
    for (const Frame& f : frames) {
        area += (long long)(f.trimW + 1) * (f.trimH + 1);
        widest = std::max(widest, f.trimW + 1);
    }
    aw = 64;
    while ((long long)aw * aw < area * 5 / 4 && aw < 4096) aw *= 2;
    aw = std::max(aw, widest);
    std::vector<Frame*> order;
    for (Frame& f : frames) order.push_back(&f);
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

int Collection(const json& c, const std::filesystem::path& out) {
    if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) {
        std::fprintf(stderr, "placeholder_art: a collection without a name was skipped\n");
        return 1;
    }
    const std::string name = c["name"].get<std::string>();
    int fw = 256, fh = 256;
    if (c.contains("frameSize") && c["frameSize"].is_array() && c["frameSize"].size() == 2) {
        fw = std::clamp(c["frameSize"][0].get<int>(), 1, 2048);
        fh = std::clamp(c["frameSize"][1].get<int>(), 1, 2048);
    }
    float px = fw * 0.5f, py = fh * 200.0f / 256.0f;
    if (c.contains("pivot") && c["pivot"].is_array() && c["pivot"].size() == 2) {
        px = c["pivot"][0].get<float>();
        py = c["pivot"][1].get<float>();
    }
    const std::string shape = c.value("shape", std::string("character"));
    const Color32 color = ParseColor(c.value("color", json()), name);
    const bool keepWhole = shape == "panel" || c.contains("borders");
    std::vector<Frame> frames;
    json clipsOut = json::array();
    auto addFrame = [&](const std::string& frameName, const std::string& label, int index, int count) {
        Frame f{frameName, Canvas(fw, fh)};
        DrawFrame(f.canvas, shape, color, px, py, index, count, label, count > 0 ? index : -1);
        Trim(f, keepWhole);
        frames.push_back(std::move(f));
    };
    for (const json& s : c.value("sprites", json::array()))
        if (s.is_string()) addFrame(s.get<std::string>(), s.get<std::string>(), 0, 0);
    for (const json& clip : c.value("clips", json::array())) {
        if (!clip.is_object() || !clip.contains("name")) continue;
        const std::string cn = clip["name"].get<std::string>();
        const int n = std::clamp(clip.value("frames", 1), 1, 256);
        json cf = json::array();
        for (int i = 0; i < n; ++i) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "_%02d", i);
            std::string frameName = cn + buf;
            addFrame(frameName, cn, i, n);
            json fr = {{"collection", name}, {"sprite", frameName}};
            for (const json& e : clip.value("events", json::array()))
                if (e.is_object() && e.value("frame", -1) == i)
                    fr["event"] = {{"text", e.value("text", std::string())},
                                   {"int", e.value("int", 0)},
                                   {"float", e.value("float", 0.0)}};
            cf.push_back(fr);
        }
        json co = {{"name", cn},
                   {"fps", clip.value("fps", 12.0)},
                   {"wrap", clip.value("wrap", std::string("Loop"))},
                   {"frames", cf}};
        if (clip.contains("loopStart")) co["loopStart"] = clip["loopStart"];
        clipsOut.push_back(co);
    }
    if (frames.empty()) addFrame(name, name, 0, 0);

    int aw = 0, ah = 0;
    Pack(frames, aw, ah);
    std::vector<Color32> atlas(std::size_t(aw) * ah, Color32(0, 0, 0, 0));
    for (const Frame& f : frames)
        for (int y = 0; y < f.trimH; ++y)
            for (int x = 0; x < f.trimW; ++x)
                atlas[std::size_t(f.atlasY + y) * aw + f.atlasX + x] = f.canvas.Get(f.trimX + x, f.trimY + y);

    json table = {{"name", name}, {"atlas", name + ".png"}, {"pixelsPerUnit", c.value("pixelsPerUnit", 20.0)}};
    json tf = json::array();
    int id = 0;
    for (const Frame& f : frames) {
        json fr = {{"id", id++},
                   {"name", f.name},
                   {"rect", {f.atlasX, f.atlasY, f.trimW, f.trimH}},
                   {"offset", {f.trimX, f.trimY}},
                   {"size", {fw, fh}},
                   {"pivot", {px, py}}};
        if (c.contains("borders")) fr["borders"] = c["borders"];
        if (c.contains("anchors")) fr["anchors"] = c["anchors"];
        tf.push_back(fr);
    }
    table["frames"] = tf;

    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    bool ok = WritePng((out / (name + ".png")).string(), aw, ah, atlas);
    ok = WriteText((out / (name + ".json")).string(), table.dump(1) + "\n") && ok;
    if (!clipsOut.empty()) {
        json lib = {{"name", name}, {"defaultClip", clipsOut[0]["name"]}, {"clips", clipsOut}};
        ok = WriteText((out / (name + ".anim.json")).string(), lib.dump(1) + "\n") && ok;
    }
    std::printf("placeholder_art: %s: %zu frames, atlas %dx%d\n", name.c_str(), frames.size(), aw, ah);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) == "--help") {
        std::printf("usage: placeholder_art LIST.json OUTPUT_FOLDER\n");
        return argc == 2 ? 0 : 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "placeholder_art: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    json list = json::parse(ss.str(), nullptr, false);
    if (!list.is_object() || !list.contains("collections") || !list["collections"].is_array()) {
        std::fprintf(stderr, "placeholder_art: %s has no \"collections\" list\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (const json& c : list["collections"]) {
        try {
            failures += Collection(c, argv[2]);
        } catch (const json::exception& e) {
            // A wrongly typed value in one entry spoils only that collection.
            std::fprintf(stderr, "placeholder_art: bad entry skipped: %s\n", e.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
