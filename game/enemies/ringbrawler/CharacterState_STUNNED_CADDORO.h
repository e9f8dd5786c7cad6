// The ring brawler floored: the stun drops his items and, unless he may not die, ends in his death at
// once (the clip by the push); his death hops him backwards three times with smoke and camera shakes.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/enemies/base/CharacterState_DEAD_ENEMY.h"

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

// The fat body's three hops, with a longer wait before the flash.
class CharacterState_DEAD_CADDORO : public CharacterState_DEAD_ENEMYFAT {
public:
    void Begin() override;
};

}  // namespace zot
