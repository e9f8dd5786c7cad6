// A muscled enemy's half of the two-man throw of a fat enemy: pinned to its place, deaf to its AI and
// out of reach of blows, until its clip ends or the fat one is in the air.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"

namespace zot {

class Character;
class CharacterState_THROWED_FAT;

class CharacterState_THROW_MUSCLED : public CharacterState {
public:
    void BeginFront(CharacterState_THROWED_FAT* fatThrowedstate, const eng::Vec3& direction);
    void BeginBack(CharacterState_THROWED_FAT* fatThrowedstate, const eng::Vec3& direction);

    void Begin() override;
    void Update() override;
    void ProcessInput(InputState&) override {}
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}

protected:
    void BeginThrow(CharacterState_THROWED_FAT* fat, const eng::Vec3& direction, const char* clip);

    eng::Vec3 _originalPosition{0, 0, 0};
    // The thrown state is owned by the fat enemy's machine: keep its character and look the state up.
    eng::Ref<Character> _fatThrowed;
};

}  // namespace zot
