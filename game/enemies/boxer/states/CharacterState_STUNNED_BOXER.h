// The boxer floored: a two-second stun with its own intro and outro.
#pragma once

#include <cstdint>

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

}  // namespace zot
