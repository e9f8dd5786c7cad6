// The walk of computer-driven enemies: no running while walking backwards, and a hurt ("aching") enemy
// limps instead of walking. The throwers, Tellumo and Fornaxi walk the same way; the two named summoners
// never limp.
#pragma once

#include "game/characters/states/movement/CharacterState_WALK.h"

namespace zot {

class CharacterState_WALK_ENEMY : public CharacterState_WALK {
public:
    // The limp moves at this pace whatever the stats say, and pauses from this frame of its clip on.
    static constexpr float ACHING_SPEED = 3.0f;
    static constexpr int ACHING_LAST_MOVING_FRAME = 44;

    void Begin() override;
    bool UpdateWalk() override;

    bool canAching() const { return _canAching; }

protected:
    bool UpdateAching();

    bool _canAching = true;
};

class CharacterState_WALK_LAUNCHER : public CharacterState_WALK_ENEMY {};

class CharacterState_WALK_TELLUMO : public CharacterState_WALK_ENEMY {
public:
    void Begin() override;
};

class CharacterState_WALK_FORNAXI : public CharacterState_WALK_ENEMY {
public:
    void Begin() override;
};

}  // namespace zot
