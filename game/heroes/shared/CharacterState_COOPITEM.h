// A hero holding one end of a two-player item: he waits in place for the partner, lifts it with him, and
// then each one's stick pushes the item. A grab press lets go (for both). Blows still hurt him, but do
// not knock him into the flinch.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"

namespace zot {

class CoopItem;

class CharacterState_COOPITEM : public CharacterState {
public:
    enum class STATE : std::int32_t { GRAB_INTRO = 0, GRAB_OUTRO = 1, IDLE = 2, WALK = 3, DROP = 4 };

    void SetItem(CoopItem* coopItem);
    void Begin() override;
    void Update() override;
    void End() override;
    float FilterAttackDamage(CharacterAttack* attack, float damage) override;
    float FilterHitDamage(IDamagerItem* damager, DamagerHitType hitType) override;

    STATE phase() const { return _state; }

private:
    STATE _state = STATE::GRAB_INTRO;
    eng::Ref<CoopItem> _coopItem;
    eng::Vec3 _originalPosition;
};

}  // namespace zot
