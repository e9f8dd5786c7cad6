// The camera in the draft camera level: two heroes walk right, the camera follows them and stops at the
// camera area's edge. Two headless screenshots show it (written to $ZOT_SHOT_DIR, else the test's
// temporary folder): the start, and the heroes walking on past the middle of a camera that has stopped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/CameraArea.h"
#include "game/camera/CameraManager.h"
#include "support/EngineFixture.h"

namespace {

using eng::Color32;
using eng::Vec3;
using zot::CameraManager;

// Solid blocks in one atlas at 20 pixels per unit, pivot at each block's centre.
eng::CollectionPtr Blocks(const std::vector<std::pair<eng::Vec2, Color32>>& blocks) {
    int aw = 0, ah = 0;
    for (const auto& [size, c] : blocks) {
        aw += static_cast<int>(size.x) + 1;
        ah = std::max(ah, static_cast<int>(size.y));
    }
    std::vector<Color32> px(static_cast<std::size_t>(aw * ah), Color32{0, 0, 0, 0});
    auto atlasFrames = std::vector<eng::SpriteFrame>();
    int x0 = 0;
    for (const auto& [size, c] : blocks) {
        const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(y * aw + x0 + x)] = c;
        eng::SpriteFrame f;
        f.name = "block" + std::to_string(atlasFrames.size());
        f.rect = eng::Rect(float(x0), 0.0f, float(w), float(h));
        f.sourceSize = {float(w), float(h)};
        f.pivot = {w * 0.5f, h * 0.5f};
        atlasFrames.push_back(f);
        x0 += w + 1;
    }
    auto c = std::make_shared<eng::SpriteCollection>(
        "camera_blocks", eng::Texture::FromPixels(aw, ah, px.data(), "camera_blocks"), 20.0f);
    for (auto& f : atlasFrames) c->AddFrame(f);
    return c;
}

class CameraLevel : public test::EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        eng::Display::Close();
    }

    eng::Transform* Find(const char* name) {
        eng::GameObject* go = eng::World::FindByName(name);
        return go ? go->transform() : nullptr;
    }

    // What the level's art would bring: the game picture in a 640 x 360 target shown on the screen quad,
    // street posts every two units, a white post where the view ends at the area's edge, and the heroes'
    // bodies.
    void Dress() {
        picture = eng::RenderTexture::Create(640, 360, 16, "GamePicture");
        eng::Camera* game = manager->gameCamera.Get();
        game->SetTargetTexture(picture);
        game->SetCullingMask(~(1u << 6));
        game->SetBackgroundColor({0.10f, 0.12f, 0.20f, 1});
        eng::Camera* screen = manager->screenCamera.Get();
        screen->SetCullingMask(1u << 6);
        screen->SetDepth(1);
        screen->SetBackgroundColor({0, 0, 0, 1});
        auto* quad = static_cast<eng::MeshRenderer*>(manager->screenQuad.Get());
        quad->mesh = eng::Mesh::Quad(1280, 720);
        auto mat = eng::Material::Create("Zot/ScreenQuad");
        mat->SetMainTexture(picture);
        quad->SetSharedMaterial(mat);

        auto art = Blocks({{{10, 60}, {90, 90, 110, 255}},
                           {{10, 60}, {150, 150, 170, 255}},
                           {{16, 160}, {255, 255, 255, 255}},
                           {{24, 48}, {230, 40, 40, 255}},
                           {{24, 48}, {40, 200, 60, 255}}});
        for (int x = -24; x <= 64; x += 2) Prop(art, (x / 2) & 1, {float(x), 1.5f, 1.0f});
        Prop(art, 2, {40.0f, 4.0f, 1.0f});
        Body(art, 3, quab);
        Body(art, 4, orvanel);
    }
    void Prop(const eng::CollectionPtr& art, int id, Vec3 at) {
        eng::GameObject* go = eng::GameObject::Create("Post");
        go->transform()->SetPosition(at);
        go->AddComponent<eng::ToolkitSprite>()->SetSprite(art, id);
    }
    void Body(const eng::CollectionPtr& art, int id, eng::Transform* hero) {
        eng::GameObject* go = eng::GameObject::Create("Body", hero);
        go->transform()->SetLocalPosition({0, 1.2f, 0});
        go->AddComponent<eng::ToolkitSprite>()->SetSprite(art, id);
    }

    // Draws one frame and writes it to a PNG.
    void Shot(const std::string& file) {
        eng::DisplayOptions o;
        o.headless = true;
        ASSERT_TRUE(eng::Display::Open(o));
        Step();
        const char* dir = std::getenv("ZOT_SHOT_DIR");
        const std::string path = std::string(dir && *dir ? dir : ::testing::TempDir().c_str()) + "/" + file;
        EXPECT_TRUE(eng::Display::SaveScreenshot(path)) << path;
    }

    // Screen pixel (origin bottom-left) of a world point in the last frame: the 640 x 360 picture at twice
    // its size, around the handler's point.
    static Color32 PixelAt(Vec3 world, Vec3 handler) {
        const float dx = (world.x - handler.x) * 20.0f;
        const float dy = ((world.y - handler.y) + (world.z - handler.z)) * 20.0f;  // height and depth alike
        return eng::Display::LastFramePixel(static_cast<int>(640 + 2 * dx), static_cast<int>(360 + 2 * dy));
    }
    static bool Reddish(Color32 c) { return c.r > 200 && c.g < 80 && c.b < 80; }

    CameraManager* manager = nullptr;
    eng::Transform* quab = nullptr;
    eng::Transform* orvanel = nullptr;
    std::shared_ptr<eng::RenderTexture> picture;
};

TEST_F(CameraLevel, FollowsTwoWalkingHeroesAndStopsAtTheAreaEdge) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_CAMERA_draft"));
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    manager = CameraManager::instance();
    ASSERT_NE(manager, nullptr);
    quab = Find("Quab");
    orvanel = Find("Orvanel");
    eng::Transform* handler = manager->gameCameraHandler();
    ASSERT_TRUE(quab && orvanel && handler);
    auto* area = eng::World::FindByName("AREA_STREET")->GetComponent<zot::CameraArea>();
    ASSERT_NE(area, nullptr);
    Dress();

    Step();
    // The level's start makes the street the current area, as its scene event would.
    ASSERT_TRUE(eng::Registry::Call(*area, "Execute"));
    EXPECT_EQ(manager->GetArea(), area);
    Step(150);
    EXPECT_EQ(manager->status, CameraManager::CameraStatus::FOLLOWING);
    // Mid-points (-1, 1.5, 0) and (1, 1.5, 0.5): y clamped to the area's floor, then the offset.
    EXPECT_NEAR(handler->position().x, 0.0f, 0.051f);
    EXPECT_FLOAT_EQ(handler->position().y, 4.0f);
    EXPECT_NEAR(handler->position().z, 0.25f, 0.051f);
    Shot("camera_follow_1_start.png");
    EXPECT_TRUE(Reddish(PixelAt(quab->position() + Vec3{0, 1.2f, 0}, handler->position())));
    eng::Display::Close();

    // Both walk right at 6 units a second for 6 s: the camera follows, then holds at the edge (x 24).
    float previous = handler->position().x;
    bool following = true;
    int frameReachedEdge = -1;
    for (int i = 0; i < 360; ++i) {
        for (eng::Transform* h : {quab, orvanel}) h->SetPosition(h->position() + Vec3{0.1f, 0, 0});
        Step();
        const float x = handler->position().x;
        following = following && x >= previous;
        previous = x;
        if (frameReachedEdge < 0 && x >= 24.0f) frameReachedEdge = i;
        EXPECT_LE(x, 24.0f);
    }
    EXPECT_TRUE(following) << "the handler never steps back";
    EXPECT_GT(frameReachedEdge, 200) << "it reaches the edge when the heroes' mid-point does, a little after";
    EXPECT_FLOAT_EQ(handler->position().x, 24.0f);
    EXPECT_FLOAT_EQ(handler->position().y, 4.0f);
    EXPECT_TRUE(manager->IsInViewPort(quab->position()));
    EXPECT_TRUE(manager->IsInViewPort(orvanel->position()));
    EXPECT_FALSE(manager->IsInViewPort(orvanel->position() + Vec3{5, 0, 0})) << "past the view's edge at x 40";
    Shot("camera_follow_2_edge.png");
    EXPECT_TRUE(Reddish(PixelAt(quab->position() + Vec3{0, 1.2f, 0}, handler->position())))
        << "Quab drawn right of the middle of a camera that stopped";
}

}  // namespace
