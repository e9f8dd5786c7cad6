// The ring brawler floored: the stun drops his items and, unless he may not die, ends in his death at
// once (the clip by the push).
#pragma once

#include "engine/core/math/Vector.h"
#include "game/combat/states/CharacterState_STUNNED.h"

namespace zot {

class CharacterState_STUNNED_CADDORO : public CharacterState_STUNNED {
public:
    static constexpr float STAND_UP_TIME = 2.0f;  // for a brawler who may not die

    bool _changed = false;
    eng::Vec3 _hitDirection{0, -1, 0};
    float _stunnedTime = 0.0f;
    float _time = 0.0f;

    void Begin() override;
    void Update() override;
    void End() override { CharacterState_STUNNED::End(); }
    bool ignorableState() const override { return false; }
    // Only the direction is kept: the stunned brawler is not pushed.
    void AddPushForce(const eng::Vec3& pushVector, float) override { _hitDirection = pushVector; }
};

}  // namespace zot
