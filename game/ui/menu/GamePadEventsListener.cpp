/*
 * Keeps one pair of event subscriptions whose tokens are stored by Add and handed back by Remove,
 * with added_ making repeated calls to either harmless.
 */
#include "game/ui/menu/GamePadEventsListener.h"

#include <utility>

#include "game/core/Main.h"
#include "game/ui/menu/GUIManager.h"

namespace zot {

void GamePadEventsListener::Add(std::function<void()> onDisconnection) {
    if (added_) return;
    added_ = true;
    GUIManager::EnableMenuInputs();
    connection_ = Main::OnGamePadConnection().Add([] { GUIManager::EnableMenuInputs(); });
    if (onDisconnection) disconnection_ = Main::OnGamePadDisconnection().Add(std::move(onDisconnection));
}

void GamePadEventsListener::Remove() {
    if (!added_) return;
    added_ = false;
    Main::OnGamePadConnection().Remove(connection_);
    // The token is still 0 when Add got an empty callback.
    if (disconnection_) Main::OnGamePadDisconnection().Remove(disconnection_);
    connection_ = disconnection_ = 0;
}

}  // namespace zot
