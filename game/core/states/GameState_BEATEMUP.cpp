/*
 * Runs normal play, offering touch controls at the start if no controller is connected and the HUD
 * is not hidden.
 */
#include "game/core/states/GameState_BEATEMUP.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/core/Game.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/prompts/MobileInputManager.h"

namespace zot {

void GameState_BEATEMUP::Begin() {
    GameState::Begin();
    Game* game = Game::instance();
    if (!game || game->controllerConnected) return;
    HUDManager* hud = HUDManager::instance();
    if (hud && !hud->visible()) return;
    if (MobileInputManager* mobile = MobileInputManager::instance()) {
        mobile->ShowVirtualPad();
        mobile->ShowMultiTouchButtons();
    }
}

void GameState_BEATEMUP::Update() {
    // Adds to time itself instead of calling the base Update; doing both would count each frame
    // twice.
    const float dt = eng::Time::Delta();
    time += dt;
    if (Game* game = Game::instance()) game->playTime += dt;
}

static const auto kReg = eng::Register<GameState_BEATEMUP, GameState>("GameState_BEATEMUP");

}  // namespace zot
