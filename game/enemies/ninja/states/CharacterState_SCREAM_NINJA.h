// The ninja's war cry before a kick into the air: it stands on the ground and screams (heard only when it
// is on screen and no cutscene plays); after the cry it may break off into a move, and it walks on when
// the cry is over.
#pragma once

#include "game/characters/states/CharacterState_IDLE.h"

namespace zot {

class CharacterState_SCREAM_NINJA : public CharacterState_IDLE {
public:
    static constexpr const char* SCREAM = "event:/Characters/Enemies/EnemieBase/Screams/NinjaScream_Short";
    static constexpr float TAIL = 0.3333f;  // after the cry, before walking on

    float duration = 1.666f;

    void InitAnimations() override;
    void Update() override;
    void PlayIdleAnimation();
    void SnapOnGround();
};

}  // namespace zot
