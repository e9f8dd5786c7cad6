// The captain's henchman Jospar: he throws at the captain rather than at a hero, works the crate crane
// from its lever where only an item batted back at him can hurt him (one such hit finishes him), and dies
// thrown onto the truck, where he lies until the fight is over.
#pragma once

#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/enemies/base/CharacterState_DEAD_ENEMY.h"

namespace zot {

class CharacterState_THROW_JOSPAR : public CharacterState_THROW {
public:
    static constexpr float AIM_ABOVE_CAPTAIN = 3.0f;
    void ThrowFirstItem() override;
};

class CharacterState_INTERACT_JOSPAR : public CharacterState_INTERACT {
public:
    void Begin() override;
    void Update() override;
    void ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;
};

class CharacterState_DEAD_JOSPAR : public CharacterState_DEAD_ENEMY {
public:
    static constexpr const char* TRUCK_TARGET = "JosparDeadTargetOnTruck";
    void Begin() override;
    static eng::Routine HitSfxCR(eng::Vec3 position);
};

}  // namespace zot
