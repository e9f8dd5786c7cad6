// The heavy hero's pick-up: the item goes into his hand on the clip's "PICK" frame, a falling item is
// refused (he stands idle, and the item stays out of reach while it falls), and nothing hurts him meanwhile.
#pragma once

#include <string>

#include "game/characters/states/CharacterState_GRAB.h"

namespace zot {

class CharacterState_GRAB_QUAB : public CharacterState_GRAB {
public:
    void SetItem(IPickableItem* item) override;
    void SelectAnimation() override;
    void Begin() override;
    void Update() override;
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }
    float FilterHitDamage(IDamagerItem*, DamagerHitType) override { return 0.0f; }
    void GrabItem() override;

    std::string animName = "pick_down";
};

}  // namespace zot
