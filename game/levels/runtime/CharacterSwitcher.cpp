#include "game/levels/runtime/CharacterSwitcher.h"

#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_BEATEMUP.h"
#include "game/levels/runtime/PlayerManager.h"

namespace zot {

void CharacterSwitcher::Update() {
    // Only in play: a menu over the level owns the buttons. A hero-switch card keeps the level in play
    // (it only slows time down), so the swap it asks for is read under it too.
    Game* game = Game::existing();
    if (!game || !game->IsState<GameState_BEATEMUP>() || !PlayerManager::CanSwitch()) return;
    for (eng::InputPlayer* p : eng::Input::Players())
        if (p && p->GetButtonDown("Switch")) {
            PlayerManager::Switch();
            return;
        }
}

namespace {
const auto kReg = eng::Register<CharacterSwitcher, eng::Component>("CharacterSwitcher");
}  // namespace

}  // namespace zot
