// Moving by the stick: walking, walking backwards (against the facing, at half speed) and running while
// the run button is held; back to standing when the stick is let go. A point the character must not walk
// past can be set (scripted and computer-driven walks).
#pragma once

#include <cstdint>

#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_WALK : public CharacterState {
public:
    enum class STATE : std::int32_t { WALK = 0, RUN = 1 };

    void Begin() override;
    void Update() override;
    // One step by the stick; true when the stick is released.
    virtual bool UpdateWalk();
    // Picks the forward or backward clip when the direction changed (or when forced).
    virtual void ChangeWalkAnimationDirection(float direction, bool force);

    void SetEndPoint(const eng::Vec3& point) { _endPoint = point; }
    // The end point instead of `dest` when `dest` lies beyond it.
    eng::Vec3 ApplyEndPoint(const eng::Vec3& dest);

    STATE walkState() const { return _state; }
    float lastDirection() const { return _lastDirection; }

    // Written directly by the movement utilities for computer-driven walks; zero means none.
    eng::Vec3 _endPoint;

protected:
    void PlayAnimation(std::int32_t animation);

    float _lastDirection = 0.0f;
    STATE _state = STATE::WALK;
};

}  // namespace zot
