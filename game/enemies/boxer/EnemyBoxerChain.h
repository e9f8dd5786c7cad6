// A chain lying in the level that only a boxer can pick up, once: it vanishes as an item and shows on
// him instead, arming him with the chain blows.
#pragma once

#include "game/items/pickables/PickableItem.h"

namespace zot {

class EnemyBoxerChain : public PickableItem {
public:
    bool _alreadyPickedOneTime = false;

    bool IsPickableBy(Character* character) override;
    void SetPicked() override;
};

}  // namespace zot
