/*
 * Compares whether a minigame outside story mode is still waiting on its visible card with the key
 * state last sent, and scripts X down or up when they differ.
 */
#include "tests/support/playthrough/MinigameCard.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/minigames/base/Minigame.h"

namespace playthrough {

void MinigameCard::Step() {
    const zot::Minigame* game = zot::Minigame::currentMinigame.Get();
    const eng::GameObject* card = game ? game->tutorialGo.Get() : nullptr;
    const bool waiting = game && !game->IsStoryMode() && !game->isStarted && card && card->activeInHierarchy();
    // A minigame that has vanished counts as not waiting, so a held key is still released.
    if (waiting == holding_) return;
    eng::Input::LoadScriptText(waiting ? "0 key X down\n" : "0 key X up\n", "playthrough");
    holding_ = waiting;
}

}  // namespace playthrough
