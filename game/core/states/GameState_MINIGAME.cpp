#include "game/core/states/GameState_MINIGAME.h"

#include "engine/core/Registry.h"
#include "game/core/Game.h"
#include "game/ui/prompts/MobileInputManager.h"

namespace zot {

void GameState_MINIGAME::Begin() {
    // Deliberately not the base Begin: the minigame decides when its own objects come on.
    Game* game = Game::instance();
    if (!game || game->controllerConnected) return;
    if (MobileInputManager* mobile = MobileInputManager::instance()) {
        mobile->ShowVirtualPad();
        mobile->ShowAnalogicPad();
    }
}

static const auto kReg = eng::Register<GameState_MINIGAME, GameState>("GameState_MINIGAME");

}  // namespace zot
