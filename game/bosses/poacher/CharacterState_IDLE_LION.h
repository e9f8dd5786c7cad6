// The lion standing free, now and then roaring.
#pragma once

#include "game/characters/states/CharacterState_IDLE.h"

namespace zot {

class CharacterState_IDLE_LION : public CharacterState_IDLE {
public:
    static constexpr int ROAR_CHANCE = 20;  // in 100, at each pick once the state may roar

    float _idleTime = 0.0f;
    float _animDuration = 2.0f;
    bool _canRoar = false;  // never on the first pick: a roar does not follow a roar
    void Begin() override;
    void Update() override;
    void End() override;
    void InitAnimations() override;
    void ListenChangeState() override;
};

}  // namespace zot
