// An enemy standing: a fighting stance when its blood is up, a pained one while it aches, and a look
// up, with its AI held, while something flies over its head.
#pragma once

#include <array>

#include "game/characters/states/CharacterState_IDLE.h"

namespace zot {

class CharacterState_IDLE_ENEMY : public CharacterState_IDLE {
public:
    static constexpr std::array<const char*, 3> _idleFigthAnimNames = {"idle_fight", "idle_fight2", "idle_fight3"};
    static constexpr float MAX_LOOK_IN_AIR_TIME = 4.0f;

    void Update() override;
    void End() override;
    void InitAnimations() override;
    void ListenChangeState() override;
    virtual void PlayIdleAnimation();

    bool lookInAir() const { return _lookInAir; }

protected:
    bool LookingUp() const;
    // One stance under the idle clip: "idle_fight" once the blood is up (adrenaline from a half), else
    // "idle"; for the bosses whose sheets have no other stances.
    void PlayStanceIdle();

    bool _lookInAir = false;  // the look-up flag as this state last acted on it
    bool _canLookInAir = true;
};

}  // namespace zot
