// Shared set-up of the render tests: a small headless display, an orthographic
// camera that maps one world unit to one pixel, and atlases made of flat colour
// blocks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "support/DisplayFixture.h"

namespace test {

// A frame of a test atlas: a block of w×h pixels filled by `paint(x, y)`
// (top-left origin).
struct Block {
    int w, h;
    std::function<eng::Color32(int, int)> paint;
};

class RenderFixture : public DisplayFixture<64, 48> {
protected:
    // Camera at z = -10 looking along +z; world (x, y) lands on screen pixel (x +
    // W/2, y + H/2).
    eng::Camera* MakeCamera(eng::Color bg = eng::Color(0, 0, 0, 1), const std::string& name = "Camera") {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<eng::Camera>();
        cam->SetOrthographicSize(H / 2.0f);
        cam->SetBackgroundColor(bg);
        return cam;
    }

public:
    // Blocks side by side in one atlas, pivot at each block's centre, one pixel
    // per unit.
    static eng::CollectionPtr MakeAtlas(const std::vector<Block>& blocks, const std::string& name = "test") {
        int aw = 0, ah = 0;
        for (const Block& b : blocks) {
            aw += b.w + 1;
            ah = std::max(ah, b.h);
        }
        std::vector<eng::Color32> px(std::size_t(aw) * ah, eng::Color32(0, 0, 0, 0));
        int x0 = 0;
        std::vector<eng::Rect> rects;
        for (const Block& b : blocks) {
            for (int y = 0; y < b.h; ++y)
                for (int x = 0; x < b.w; ++x) px[std::size_t(y) * aw + x0 + x] = b.paint(x, y);
            rects.emplace_back(float(x0), 0.0f, float(b.w), float(b.h));
            x0 += b.w + 1;
        }
        auto c = std::make_shared<eng::SpriteCollection>(name, eng::Texture::FromPixels(aw, ah, px.data(), name), 1.0f);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            eng::SpriteFrame f;
            f.name = name + std::to_string(i);
            f.rect = rects[i];
            f.sourceSize = rects[i].size();
            f.pivot = rects[i].size() * 0.5f;
            c->AddFrame(f);
        }
        return c;
    }

    static Block SolidBlock(int w, int h, eng::Color32 c) {
        return {w, h, [c](int, int) { return c; }};
    }

protected:
    eng::ToolkitSprite* MakeSprite(const eng::CollectionPtr& c, int id, eng::Vec3 pos, const std::string& name = "S") {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* s = go->AddComponent<eng::ToolkitSprite>();
        s->SetSprite(c, id);
        return s;
    }

    // Screen pixel, origin bottom-left, after one frame.
    static eng::Color32 Px(int x, int y) { return eng::Display::LastFramePixel(x, y); }
    // Pixel at a world point of the test camera.
    static eng::Color32 At(float wx, float wy) { return Px(int(wx + W / 2), int(wy + H / 2)); }
};

inline bool Near(eng::Color32 a, eng::Color32 b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

inline std::string Describe(eng::Color32 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

}  // namespace test
