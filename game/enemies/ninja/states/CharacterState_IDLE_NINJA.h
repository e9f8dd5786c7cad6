// The ninja standing. After a kick it lands with a back jump: it turns about and travels a little further
// along its old facing, making no decision until it has landed; after its other moves it keeps a fighting
// stance. Standing again also gives the ninja its AI back after a blocked kick.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/characters/states/CharacterState_IDLE.h"

namespace zot {

class CharacterState_IDLE_NINJA : public CharacterState_IDLE {
public:
    static constexpr float BACKJUMP_SPEED = 13.0f;
    static constexpr float BACKJUMP_MOVE_TIME = 0.4f;
    static constexpr float BACKJUMP_TIME = 0.75f;
    static constexpr float LISTEN_AFTER_ATTACK = 0.2f;

    bool _afterAttack = false;
    eng::Vec3 _landDirection{1, 0, 0};
    bool _backJump = false;

    void InitAnimations() override;
    void Update() override;
    void PlayIdleAnimation();
};

}  // namespace zot
