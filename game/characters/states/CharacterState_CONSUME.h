// Eating what was just picked up: the eating clip, the item's effect, no damage meanwhile, then idle.
#pragma once

#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"

namespace zot {

class ConsumableItem;

class CharacterState_CONSUME : public CharacterState {
public:
    void Update() override;
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }
    float FilterHitDamage(IDamagerItem*, DamagerHitType) override { return 0.0f; }
    void SetItem(ConsumableItem* item, CharacterInteractions::HANDS hand);

protected:
    eng::Ref<ConsumableItem> _item;
    CharacterInteractions::HANDS _hand = CharacterInteractions::HANDS::RIGHT;
    int _fxType = 0;
    float _fxDuration = 0.0f;
};

}  // namespace zot
