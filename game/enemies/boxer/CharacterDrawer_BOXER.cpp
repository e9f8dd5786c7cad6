/*
 * Shows or hides the chain sprite layer and keeps _animators in step with it. EnemyBoxerChain
 * turns the layer on and passes itself in; Exec later uses that reference to destroy the item when
 * the boxer is dead.
 */
#include "game/enemies/boxer/CharacterDrawer_BOXER.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/enemies/boxer/EnemyBoxerChain.h"

namespace zot {

void CharacterDrawer_BOXER::ToggleChainLayer(bool toggle, EnemyBoxerChain* chainItem) {
    // A null chainItem leaves the remembered one in place, so the layer can be switched without
    // losing it.
    if (chainItem) _chainItem = chainItem;
    eng::SpriteAnimator* layer = chainLayer.Get();
    if (!layer) return;
    layer->gameObject()->SetActive(toggle);
    Initialize();
    auto it = std::find_if(_animators.begin(), _animators.end(), [&](const auto& a) { return a.Get() == layer; });
    // Added only when absent and removed only when present, so repeated calls with the same toggle
    // never list the layer twice.
    if (toggle && it == _animators.end()) _animators.emplace_back(layer);
    if (!toggle && it != _animators.end()) _animators.erase(it);
}

void CharacterDrawer_BOXER::Exec() {
    CharacterDrawer_ENEMYBASE::Exec();
    eng::SpriteAnimator* layer = chainLayer.Get();
    Character* me = character();
    if (!layer || !me || !dynamic_cast<CharacterState_DEAD*>(me->currentState())) return;
    // Makes the clean-up below run once: it deactivates the layer, and later frames in the dead
    // state stop here.
    if (!layer->gameObject()->activeSelf()) return;
    layer->gameObject()->SetActive(false);
    if (EnemyBoxerChain* chain = _chainItem.Get()) chain->Destroy();
}

static const auto kReg = eng::Register<CharacterDrawer_BOXER, CharacterDrawer_ENEMYBASE>("CharacterDrawer_BOXER")
                             .Field("chainLayer", &CharacterDrawer_BOXER::chainLayer);

}  // namespace zot
