// The banana: eaten like any food, and the peel it leaves on the ground trips walking enemies, then
// blinks and goes.
#pragma once

#include "game/items/consumables/ConsumableItem.h"

namespace zot {

class ConsumableItem_BANANA : public ConsumableItem {
public:
    float durationTimeAfterConsume = 5.0f;
    float _delay = 0.0f;
    float _destroyTime = 0.0f;
    bool _willDestroy = false;

    bool IsPickableBy(Character* character) override;
    void UpdatePicked() override;
    void UpdateDefault() override;
    void UpdatePickable() override;
    void SetDefault() override;
    void OnCollisionWithCharacter(Character* character) override;
};

}  // namespace zot
