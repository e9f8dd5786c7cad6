// Every story level carries the curtain its camera manager fades, where the screen camera draws it over
// the whole picture: the level begins black, and its fade-in has cleared the screen three seconds in.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/CameraManager.h"
#include "game/core/Main.h"
#include "support/EngineFixture.h"

namespace {

class LevelFadeCurtain : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        zot::Main::StartDirect();
    }
};

TEST_F(LevelFadeCurtain, EveryStoryLevelBeginsBlackAndFadesInUnderTheScreenCamerasCurtain) {
    for (const char* scene :
         {"LVL01_VILLAGE", "LVL02_MARKET", "LVL03_ESTATE", "LVL04_CIA", "LVL05_CHINATOWN", "LVL06_SPORTCENTER",
          "LVL07_BOWLING", "LVL08_THEATER", "LVL09_MILITARYBASE", "LVL10_CUBA"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow(scene));
        Step(5);
        zot::CameraManager* cm = zot::CameraManager::existing();
        ASSERT_NE(cm, nullptr);
        eng::Camera* screen = cm->screenCamera.Get();
        ASSERT_NE(screen, nullptr);
        eng::SpriteRendererBase* curtain = cm->fadeImage();
        ASSERT_NE(curtain, nullptr) << "without it every fade of the level shows nothing";
        EXPECT_TRUE(curtain->gameObject()->activeInHierarchy());
        EXPECT_NE(screen->cullingMask() & (1u << curtain->gameObject()->layer()), 0u) << "the screen camera draws it";
        // Over the picture at 16:9 (1280 by 720) and at 4:3 (the camera's height grows to 960).
        const eng::Bounds b = curtain->bounds();
        const eng::Vec3 at = screen->transform()->position();
        EXPECT_LE(b.min().x, at.x - 640);
        EXPECT_GE(b.max().x, at.x + 640);
        EXPECT_LE(b.min().y, at.y - 480);
        EXPECT_GE(b.max().y, at.y + 480);
        EXPECT_GT(b.center.z, at.z) << "in front of the camera";
        ASSERT_NE(cm->screenQuad.Get(), nullptr);
        EXPECT_LT(b.center.z, cm->screenQuad->bounds().center.z) << "in front of the game picture";
        EXPECT_GT(curtain->sortingOrder(), cm->screenQuad->sortingOrder());

        EXPECT_EQ(curtain->color(), eng::Color::black()) << "the level begins black";
        Step(85);  // 1.5 s: halfway through the fade-in, which waits a second and lasts one
        EXPECT_GT(curtain->color().a, 0.2f);
        EXPECT_LT(curtain->color().a, 0.8f);
        Step(90);  // 3 s: past the village's opening too, which fades in over the sea for 1.8 s
        EXPECT_LT(curtain->color().a, 0.01f) << "clear by the end of the fade";
    }
}

}  // namespace
