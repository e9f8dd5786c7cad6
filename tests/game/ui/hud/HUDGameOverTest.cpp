// The game-over screen in a level with both heroes: made once under the screen camera when both heroes are out, it
// types its text, slows the game to half speed and then hands over to the game-over state at full speed.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/camera/CameraManager.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/hud/HUDGameOver.h"
#include "support/EngineFixture.h"

namespace {

class HUDGameOverTest : public test::EngineFixture {};

TEST_F(HUDGameOverTest, LosingTypesTheTextSlowsDownAndEndsInTheGameOverStateAtFullSpeed) {
    eng::Input::Initialize();
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_TWO_HEROES"));
    Step(2);
    zot::LevelManager* lm = zot::LevelManager::instance();
    ASSERT_TRUE(lm && lm->quab && lm->orvanel);
    lm->quab->stats->health = 0;
    lm->orvanel->stats->health = 0;  // two human players: the game ends when both are out
    Step(1);
    ASSERT_TRUE(lm->isGameOver());
    auto screens = eng::World::FindAll<zot::HUDGameOver>();
    ASSERT_EQ(screens.size(), 1u);
    zot::HUDGameOver* screen = screens[0];
    EXPECT_EQ(screen->transform()->parent(), zot::CameraManager::existing()->screenCamera->transform());
    ASSERT_EQ(screen->gameOverTexts.size(), 2u);

    // One letter every tenth of a (scaled) second while the game slows down; the state comes about one
    // real second after the time scale is down to 0.51, at normal speed again.
    int framesToHalf = -1, framesToState = -1;
    for (int frame = 1; frame <= 600 && framesToState < 0; ++frame) {
        Step(1, 1.0f / 60.0f);
        if (framesToHalf < 0 && eng::Time::Scale() <= 0.51f) framesToHalf = frame;
        if (zot::Game::instance()->IsState<zot::GameState_GAMEOVER>()) framesToState = frame;
        if (framesToState < 0 && frame > 1) {
            EXPECT_LT(eng::Time::Scale(), 1.0f) << "frame " << frame;
        }
    }
    ASSERT_GT(framesToHalf, 30) << "the slow-down eases in over about a second";
    ASSERT_GT(framesToState, framesToHalf);
    EXPECT_NEAR(framesToState - framesToHalf, 60, 3);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
    for (const auto& t : screen->gameOverTexts) EXPECT_EQ(t->text(), "GAME OVER");
    lm->GameOver();
    EXPECT_EQ(eng::World::FindAll<zot::HUDGameOver>().size(), 1u) << "shown once";
}

}  // namespace
