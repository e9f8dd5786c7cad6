// The test level for game tests: "_GAME" with the game controller and its five state children, as
// every level scene has it.
#pragma once

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_BEATEMUP.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/core/states/GameState_MINIGAME.h"
#include "game/core/states/GameState_PAUSE.h"

namespace test {

struct GameLevel {
    zot::Game* game = nullptr;
    zot::GameState_BEATEMUP* beatEmUp = nullptr;
    zot::GameState_MINIGAME* minigame = nullptr;
    zot::GameState_PAUSE* pause = nullptr;
    zot::GameState_GAMEOVER* gameOver = nullptr;
    zot::GameState_LEVELCOMPLETE* levelComplete = nullptr;

    // The level scene every game-core test plays in, loaded the way the game loads it.
    bool Load() {
        if (!eng::SceneManager::LoadSceneNow("LVL_TESTBED")) return false;
        game = zot::Game::instance();
        if (!game) return false;
        beatEmUp = game->beatEmUpState.Get();
        minigame = game->minigameState.Get();
        pause = game->pauseState.Get();
        gameOver = game->gameOverState.Get();
        levelComplete = game->levelCompleteState.Get();
        return beatEmUp && minigame && pause && gameOver && levelComplete;
    }
};

}  // namespace test
