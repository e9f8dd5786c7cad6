// How the ring brawler walks: his walk eases its speed, runs only forwards and lasts at least half a
// second once started.
#pragma once

#include "game/characters/states/movement/CharacterState_WALK.h"

namespace zot {

class CharacterState_WALK_CADDORO : public CharacterState_WALK {
public:
    static constexpr float MIN_RUN_TIME = 0.5f;

    float _runTime = 0.0f;
    float _speed = 0.0f;

    void Begin() override;
    void Update() override;
    bool UpdateWalk() override;

protected:
    float _minWalkTime = 0.5f;  // a walk shorter than this never stands

private:
    float _walkTime = 0.0f;  // engine time in the state
};

}  // namespace zot
