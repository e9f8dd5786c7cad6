/*
 * Extends the pause with a subscription to gamepad connections that lasts from Begin to End, so a
 * pad connected meanwhile can drive the menu.
 */
#include "game/core/states/GameState_GAMEOVER.h"

#include "engine/core/Registry.h"
#include "game/core/Main.h"
#include "game/ui/menu/GUIManager.h"

namespace zot {

void GameState_GAMEOVER::Begin() {
    caller = -1;
    GUIManager::EnableMenuInputs();
    connectToken_ = Main::OnGamePadConnection().Add([this] { EnableMenuInputsForAllPlayers(); });
    GameState_PAUSE::Begin();
}

void GameState_GAMEOVER::End() {
    if (connectToken_) {
        Main::OnGamePadConnection().Remove(connectToken_);
        connectToken_ = 0;
    }
    GameState_PAUSE::End();
}

void GameState_GAMEOVER::MyDestroy() {
    // Covers destruction without End, since the handler holds this; the zeroed token prevents a
    // second removal.
    if (connectToken_) {
        Main::OnGamePadConnection().Remove(connectToken_);
        connectToken_ = 0;
    }
}

static const auto kReg = eng::Register<GameState_GAMEOVER, GameState_PAUSE>("GameState_GAMEOVER");

}  // namespace zot
