// A one-off short stun put in place of the knock-out: the hero is up again on his second update, and his
// next stun is the ordinary knock-out.
#pragma once

#include <string>

#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"

namespace zot {

class CharacterState_NARCOTIZED_PLAYER : public CharacterState_STUNNED {
public:
    enum class STATE : std::int32_t { FALLING = 0, WAIT = 1, DYING = 2, DEAD = 3, STANDUP = 4 };

    void Begin() override;
    void Update() override;
    void End() override;
    void ProcessInput(InputState& source) override { _inputState.CopyFrom(source, true); }
    void ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;
    // The push always decays at speed 5, whatever the blow asked for.
    void AddPushForce(const eng::Vec3& pushVector, float speed) override;

    float wait_time = 0.0f;
    std::string suffixDirection = "Front";

protected:
    STATE _state = STATE::WAIT;
};

}  // namespace zot
