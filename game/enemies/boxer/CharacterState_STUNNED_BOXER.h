// The boxer floored, dying and standing: a two-second stun with its own intro and outro, a death that
// keeps the body out of the crowd's way, and the clips he stands, walks and throws with (a big item in
// his hands changes them).
#pragma once

#include <cstdint>

#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_STUNNED.h"

namespace zot {

class CharacterState_STUNNED_BOXER : public CharacterState_STUNNED {
public:
    enum class STATE : std::int32_t { INTRO = 0, OUTRO = 1 };
    static constexpr float STUN_TIME = 2.0f;
    STATE _state = STATE::INTRO;

    void Begin() override;
    void Update() override;
    // Others may ignore him only at the start of the stun.
    bool ignorableState() const override { return stateTime() < 0.666f; }
    void AddPushForce(const eng::Vec3& pushVector, float speed) override {
        CharacterState_STUNNED::AddPushForce(pushVector * 0.2f, speed);
    }
};

class CharacterState_DEAD_BOXER : public CharacterState_DEAD {
public:
    void Begin() override;
    void PlayAnimation() override;
};

class CharacterState_IDLE_BOXER : public CharacterState_IDLE {
public:
    void InitAnimations() override;
};

class CharacterState_WALK_BOXER : public CharacterState_WALK {
public:
    void Begin() override;
};

class CharacterState_THROW_BOXER : public CharacterState_THROW {
public:
    void Begin() override;
};

}  // namespace zot
