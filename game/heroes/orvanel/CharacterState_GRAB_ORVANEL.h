// The agile hero's grab: the item goes into his hand on the clip's "PICK" frame, a stunned enemy is lifted
// instead, and items still flying are not caught this way. A stick, a pan or a big box is carried alone,
// and small boxes never with another kind of item.
#pragma once

#include <string>

#include "game/characters/states/CharacterState_GRAB.h"

namespace zot {

class CharacterState_GRAB_ORVANEL : public CharacterState_GRAB {
public:
    std::string animName = "pick_down";
    bool _isPickingCharacter = false;

    void Begin() override;
    void Update() override;
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }
    float FilterHitDamage(IDamagerItem*, DamagerHitType) override { return 0.0f; }
    void SetItem(IPickableItem* item) override;
    void SelectAnimation() override;
    void GrabItem() override;
};

}  // namespace zot
