// The boxer's drawer: an extra sprite layer shows the chain he picked up, playing every clip with him.
// A dead boxer never drops the chain: the layer goes and the chain item is destroyed.
#pragma once

#include "engine/core/Object.h"
#include "engine/render/SpriteAnimator.h"
#include "game/enemies/base/CharacterDrawer_ENEMYBASE.h"

namespace zot {

class EnemyBoxerChain;

class CharacterDrawer_BOXER : public CharacterDrawer_ENEMYBASE {
public:
    eng::Ref<eng::SpriteAnimator> chainLayer;
    eng::Ref<EnemyBoxerChain> _chainItem;

    void Exec() override;
    void ToggleChainLayer(bool toggle, EnemyBoxerChain* chainItem);
};

}  // namespace zot
