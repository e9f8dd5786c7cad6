// The lion eating a steak for at least five seconds.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class PickableItem;

class CharacterState_EATING_LION : public CharacterState {
public:
    static constexpr float MIN_MEAL = 5.0f;

    float _time = 0.0f;
    bool _stopping = false;
    void Begin() override;
    void Update() override;
    void Stop();
    void SetSteak(PickableItem* item);
};

}  // namespace zot
