// Shared set-up of the text tests: a small headless display, an orthographic
// camera with one world unit per pixel, and a one-frame atlas of a flat block
// to use as an inline sprite.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"
#include "support/DisplayFixture.h"

namespace test {

class TextFixture : public DisplayFixture<320, 120> {
protected:
    // World (x, y) lands on screen pixel (x + W/2, y + H/2).
    eng::Camera* MakeCamera() {
        eng::GameObject* go = eng::GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<eng::Camera>();
        cam->SetOrthographicSize(H / 2.0f);
        cam->SetBackgroundColor(eng::Color(0, 0, 0, 1));
        return cam;
    }
    template <class T = eng::TextMesh>
    T* MakeText(std::string_view text, eng::Vec3 pos = {0, 0, 0}) {
        eng::GameObject* go = eng::GameObject::Create("Text");
        go->transform()->SetPosition(pos);
        auto* t = go->AddComponent<T>();
        t->SetText(text);
        return t;
    }
    static eng::CollectionPtr BlockAtlas(int w, int h, eng::Color32 c, const std::string& frameName) {
        std::vector<eng::Color32> px(std::size_t(w) * h, c);
        auto col = std::make_shared<eng::SpriteCollection>("blocks", eng::Texture::FromPixels(w, h, px.data()), 1.0f);
        eng::SpriteFrame f;
        f.name = frameName;
        f.rect = eng::Rect(0, 0, float(w), float(h));
        f.sourceSize = {float(w), float(h)};
        f.pivot = {w * 0.5f, h * 0.5f};
        col->AddFrame(f);
        return col;
    }
    // Screen pixel of the last frame at a world point of the test camera.
    static eng::Color32 At(float wx, float wy) {
        return eng::Display::LastFramePixel(int(std::floor(wx + W / 2.0f)), int(std::floor(wy + H / 2.0f)));
    }
};

inline bool Close(eng::Color32 a, eng::Color32 b, int tol = 40) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

}  // namespace test
