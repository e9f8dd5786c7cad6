// The walk of computer-driven enemies: no running while walking backwards, and a hurt ("aching") enemy
// limps instead of walking. The throwers, Tellumo and Fornaxi walk the same way (their own states, beside
// them); the two named summoners never limp.
#pragma once

#include "game/characters/states/movement/CharacterState_WALK.h"

namespace zot {

class CharacterState_WALK_ENEMY : public CharacterState_WALK {
public:
    // The limp moves at this pace whatever the stats say, and pauses from this frame of its clip on.
    static constexpr float ACHING_SPEED = 3.0f;
    static constexpr int ACHING_LAST_MOVING_FRAME = 44;

    // `canAching` false: a walk that never limps, whatever the stats say.
    explicit CharacterState_WALK_ENEMY(bool canAching = true) : _canAching(canAching) {}

    void Begin() override;
    bool UpdateWalk() override;

    bool canAching() const { return _canAching; }

protected:
    bool UpdateAching();

    bool _canAching = true;
};

}  // namespace zot
