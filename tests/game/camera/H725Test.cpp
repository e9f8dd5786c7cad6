// The pause screen's tape recorder over test textures: recording round the ring, rewinding to the oldest
// frame, playing forward to just before the newest, the fast run back to the present, the pause menu
// driving it, and a shipped level's pause screen showing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLevel.h"
#include "game/camera/H725.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_PAUSE.h"
#include "support/DisplayFixture.h"
#include "support/EngineFixture.h"

namespace {

using zot::H725;
using PS = H725::PLAY_STATE;

class Recorder : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::GameObject* go = eng::GameObject::Create("CRT");
        crt = go->AddComponent<H725>();
        crt->autoRecord = true;  // stays active; the test steps it by hand
        quad = eng::GameObject::Create("Quad")->AddComponent<eng::MeshRenderer>();
        own = eng::Texture::Solid(2, 2, eng::Color32(1, 2, 3, 255), "tv");
        quad->material()->SetMainTexture(own);
    }
    void Ring(int n) {
        crt->framesQty = n;
        for (int i = 0; i < n; ++i) crt->frames.push_back(eng::RenderTexture::Create(4, 4, 0, "f" + std::to_string(i)));
        crt->targetTexture = eng::RenderTexture::Create(4, 4, 0, "game");
    }
    void Record(int steps) {
        crt->state = PS::REC;
        for (int i = 0; i < steps; ++i) crt->Step();
    }
    // Which ring entry the quad shows: -1 for its own picture, -2 for anything else.
    int Shown() const {
        const eng::TexturePtr t = quad->material()->mainTexture();
        if (t == own) return -1;
        for (std::size_t i = 0; i < crt->frames.size(); ++i)
            if (t == crt->frames[i]) return int(i);
        return -2;
    }
    H725* crt = nullptr;
    eng::MeshRenderer* quad = nullptr;
    eng::TexturePtr own;
};

TEST_F(Recorder, StartsStoppedThenRecordsRoundTheRing) {
    EXPECT_EQ(crt->state, PS::STOP);
    EXPECT_FLOAT_EQ(crt->ms, 1.0f / 60.0f);
    EXPECT_EQ(crt->frameInc, 1);
    Ring(3);
    Step(70);  // the routine waits a second before it records
    EXPECT_EQ(crt->state, PS::REC);
    Record(0);
    const int before = crt->currentFrame;
    crt->Step();
    EXPECT_EQ(crt->currentFrame, (before + 1) % 3);
    EXPECT_EQ(crt->playBackFrame, crt->currentFrame);
}

TEST_F(Recorder, PlaybackRewindsToTheOldestPlaysForwardAndSwaps) {
    Ring(3);
    Record(5);  // slots 0,1,2,0,1 written: the next is 2, the newest 1
    ASSERT_EQ(crt->currentFrame, 2);
    crt->SetScreenQuadRenderer(quad);
    EXPECT_EQ(crt->defaultScreenQuadTexture(), own);
    crt->state = PS::PLAYBACK;

    // Step by step: the state after it and what the quad shows.
    struct Row {
        PS state;
        int shown;
    } rows[] = {
        {PS::PLAYBACK, 1},   // the newest frame first
        {PS::PLAYBACK, 0},   //
        {PS::PLAYFWD, 0},    // the oldest is reached: turn round, show it a frame later
        {PS::PLAYFWD, 2},    //
        {PS::PLAYBACK, -1},  // forward to two before the newest: the quad's own picture for a step
        {PS::PLAYFWD, -1},   // and back again, straight to the oldest
        {PS::PLAYFWD, 2},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        crt->Step();
        EXPECT_EQ(crt->state, rows[i].state);
        EXPECT_EQ(Shown(), rows[i].shown);
    }
    EXPECT_EQ(CountLogged("SWAP"), 1);
    EXPECT_EQ(crt->currentFrame, 2) << "the ring only moves while recording";
}

TEST_F(Recorder, FastForwardMarksTheEndAndThePresentThenRecordingOverwritesTheOldest) {
    Ring(3);
    Record(5);
    crt->SetScreenQuadRenderer(quad);
    crt->playBackFrame = 2;
    crt->state = PS::PLAYFWD;
    crt->frameInc = 2;
    crt->ms = 0.0001f;
    EXPECT_FLOAT_EQ(crt->Step(), 0.0001f);
    EXPECT_EQ(crt->playBackFrame, 0);
    EXPECT_EQ(crt->checkState, H725::CHECKSTATE::END_REACHED);
    crt->Step();
    EXPECT_EQ(crt->playBackFrame, 2);
    EXPECT_EQ(crt->checkState, H725::CHECKSTATE::CURRENT_REACHED);
    EXPECT_EQ(CountLogged("REACHED END"), 1);
    EXPECT_EQ(CountLogged("SWAP"), 0) << "no swap while running fast";

    Record(1);
    EXPECT_EQ(crt->checkState, H725::CHECKSTATE::NONE);
    EXPECT_EQ(crt->currentFrame, 0) << "slot 2, the oldest, was written";
}

TEST_F(Recorder, ARingOfOneNeverSwaps) {
    Ring(1);
    Record(2);
    crt->SetScreenQuadRenderer(quad);
    crt->state = PS::PLAYBACK;
    crt->Step();  // turns round at once: the only frame is the oldest too
    for (int i = 0; i < 10; ++i) {
        crt->Step();
        EXPECT_EQ(Shown(), 0);
    }
    EXPECT_EQ(crt->state, PS::PLAYFWD);
    EXPECT_EQ(CountLogged("SWAP"), 0);
}

TEST_F(Recorder, WithoutAutoRecordTheObjectSwitchesItselfOff) {
    auto* idle = eng::GameObject::Create("Idle")->AddComponent<H725>();
    Step(1);
    EXPECT_FALSE(idle->gameObject()->activeSelf());
}

class PauseRecorder : public test::EngineFixture {
protected:
    test::GameLevel level;
};

TEST_F(PauseRecorder, ThePauseMenuPlaysBackAndTheResumeRunsFastToThePresent) {
    ASSERT_TRUE(level.Load());
    auto* crt = eng::World::FindFirst<H725>(true);
    ASSERT_NE(crt, nullptr);
    auto* quad = eng::GameObject::Create("TV")->AddComponent<eng::MeshRenderer>();
    level.pause->quadRenderer = quad;
    crt->framesQty = 2;
    crt->frames = {eng::RenderTexture::Create(4, 4), eng::RenderTexture::Create(4, 4)};
    crt->state = PS::REC;
    crt->Step();  // next slot 1, newest 0

    level.game->Pause();
    EXPECT_EQ(crt->screenQuadRenderer(), quad);
    EXPECT_EQ(crt->state, PS::PLAYBACK);
    crt->Step();
    EXPECT_EQ(quad->material()->mainTexture(), crt->frames[0]) << "the newest frame shows first";

    level.pause->BeginResume();
    Step(2);
    EXPECT_EQ(crt->state, PS::PLAYFWD);
    EXPECT_FLOAT_EQ(crt->ms, 0.0001f);
    EXPECT_EQ(crt->frameInc, 2);
    Step(40);
    EXPECT_FALSE(level.game->IsState<zot::GameState_PAUSE>());
    EXPECT_EQ(crt->state, PS::REC);
    EXPECT_FLOAT_EQ(crt->ms, 1.0f / 60.0f);
    EXPECT_EQ(crt->frameInc, 1);
}

}  // namespace

// A shipped level, drawn: the recorder takes the game's picture while the level plays, the pause screen's
// television rewinds it over the level, and the resume runs it to the present and hides the television so
// that the live picture shows again.
class LevelRecorder : public test::DisplayFixture<320, 180> {
protected:
    static eng::Color32 Average(eng::RenderTexture& t) {
        std::vector<eng::Color32> px;
        EXPECT_TRUE(t.ReadPixels(px));
        long sum[3] = {0, 0, 0};
        for (const eng::Color32& c : px) {
            sum[0] += c.r;
            sum[1] += c.g;
            sum[2] += c.b;
        }
        const long n = px.empty() ? 1 : long(px.size());
        return eng::Color32(uint8_t(sum[0] / n), uint8_t(sum[1] / n), uint8_t(sum[2] / n), 255);
    }
    static std::size_t DrawnAt(const std::vector<eng::Renderer*>& order, const eng::Renderer* r) {
        return std::size_t(std::find(order.begin(), order.end(), r) - order.begin());
    }
};

TEST_F(LevelRecorder, TheVillagesPauseScreenRewindsWhatWasPlayedAndTheResumeShowsTheLevelAgain) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL01_VILLAGE"));
    zot::Game* game = zot::Game::existing();
    ASSERT_NE(game, nullptr);
    auto* pause = static_cast<zot::GameState_PAUSE*>(game->pauseState.Get());
    auto* crt = eng::World::FindFirst<H725>(true);
    ASSERT_TRUE(pause && crt);
    eng::Renderer* tv = pause->quadRenderer.Get();
    eng::GameObject* screenCameraObject = eng::World::FindByName("ScreenCamera");
    ASSERT_TRUE(tv && screenCameraObject);
    eng::Transform* screenQuad = screenCameraObject->transform()->Find("ScreenQuad");
    ASSERT_NE(screenQuad, nullptr);
    auto* screen = screenQuad->gameObject()->GetComponent<eng::MeshRenderer>();
    const eng::TexturePtr live = screen->material()->mainTexture();
    ASSERT_TRUE(live && live->isRenderTarget());
    ASSERT_GE(int(crt->frames.size()), crt->framesQty);

    Step(90);  // a second's wait, then half a second of recording
    ASSERT_TRUE(crt->gameObject()->activeInHierarchy());
    ASSERT_EQ(crt->state, PS::REC);
    const int next = crt->currentFrame;
    ASSERT_GE(next, 10);
    const int newest = next - 1;
    // The recorded picture is the level's: a quarter of its size, the same colours on the whole.
    const eng::Color32 recorded = Average(*crt->frames[std::size_t(newest)]);
    const eng::Color32 level = Average(*std::static_pointer_cast<eng::RenderTexture>(live));
    EXPECT_GT(int(recorded.r) + recorded.g + recorded.b, 60) << "something was recorded";
    EXPECT_NEAR(recorded.r, level.r, 12);
    EXPECT_NEAR(recorded.g, level.g, 12);
    EXPECT_NEAR(recorded.b, level.b, 12);

    game->Pause();
    ASSERT_TRUE(game->IsState<zot::GameState_PAUSE>());
    EXPECT_EQ(crt->screenQuadRenderer(), tv);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        Step(1);
        const eng::TexturePtr t = tv->material()->mainTexture();
        const auto at = std::find(crt->frames.begin(), crt->frames.end(), t);
        shown.push_back(at == crt->frames.end() ? -1 : int(at - crt->frames.begin()));
    }
    EXPECT_EQ(shown, (std::vector<int>{newest, newest - 1, newest - 2, newest - 3})) << "the newest first, rewinding";
    EXPECT_EQ(crt->currentFrame, next) << "nothing is recorded while paused";
    EXPECT_EQ(screen->material()->mainTexture(), live) << "the level's own quad keeps the live picture";

    // On screen: the television over the level's picture, the pause menu's backdrop over the television.
    eng::Camera* screenCamera = screenCameraObject->GetComponent<eng::Camera>();
    ASSERT_NE(screenCamera, nullptr);
    eng::RenderPipeline::RenderCamera(*screenCamera);
    const std::vector<eng::Renderer*> order = eng::RenderPipeline::lastDrawOrder();
    eng::Transform* backdropAt = pause->transform()->Find("Backdrop");
    ASSERT_NE(backdropAt, nullptr);
    const eng::Renderer* backdrop = backdropAt->gameObject()->GetComponent<eng::Renderer>();
    EXPECT_LT(DrawnAt(order, screen), DrawnAt(order, tv));
    EXPECT_LT(DrawnAt(order, tv), DrawnAt(order, backdrop));
    EXPECT_LT(DrawnAt(order, backdrop), order.size());

    pause->BeginResume();
    Step(45);
    EXPECT_FALSE(game->IsState<zot::GameState_PAUSE>());
    EXPECT_FALSE(tv->gameObject()->activeInHierarchy()) << "the television goes with the pause screen";
    EXPECT_EQ(crt->state, PS::REC);
    Step(5);
    EXPECT_NE(crt->currentFrame, next) << "recording again";
    EXPECT_EQ(screen->material()->mainTexture(), live);
}
