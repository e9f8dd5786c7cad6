// The puffin: eaten like any food, but whoever eats it gags on it for a moment.
#pragma once

#include "game/items/consumables/ConsumableItem.h"

namespace zot {

class ConsumableItem_PUFFIN : public ConsumableItem {
public:
    bool Consume(Character* character, int hand) override;
};

}  // namespace zot
