/*
 * Switches a state on and off through its game object and adds up the frame time of its updates.
 */
#include "game/core/states/GameState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/ui/prompts/MobileInputManager.h"

namespace zot {

void GameState::Begin() {
    gameObject()->SetActive(true);
    Game* game = Game::instance();
    // The cast also matches classes derived from the pause, such as GameState_GAMEOVER, so they
    // hide the pad too.
    if (game && !game->controllerConnected && dynamic_cast<GameState_PAUSE*>(this)) {
        if (MobileInputManager* mobile = MobileInputManager::instance()) mobile->HideVirtualPad();
    }
}

void GameState::End() { gameObject()->SetActive(false); }

void GameState::Update() { time += eng::Time::Delta(); }

static const auto kReg = eng::Register<GameState, eng::Component>("GameState");

}  // namespace zot
