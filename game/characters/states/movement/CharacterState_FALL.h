// Dropping from a ledge to a given ground point: a step off the edge, a fall that speeds up, a stand-up.
// Callers change to this state, then give it the speed and the ground point.
#pragma once

#include <cstdint>

#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_FALL : public CharacterState {
public:
    enum class State : std::int32_t { INTRO = 0, LOOP = 1, OUTRO = 2 };

    void Begin() override;
    void Update() override;

    CharacterState_FALL* SetFallSpeed(float speed) {
        _fallSpeed = speed;
        return this;
    }
    void SetGround(const eng::Vec3& groundPoint);

    State phase() const { return _state; }
    const eng::Vec3& groundPoint() const { return _groundPoint; }

protected:
    State _state = State::INTRO;
    eng::Vec3 _groundPoint;
    eng::Vec3 _navMeshGroundPoint;
    float _fallTime = 0.0f;
    float _fallSpeed = 10.0f;
};

}  // namespace zot
