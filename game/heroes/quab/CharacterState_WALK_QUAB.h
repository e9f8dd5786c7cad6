// The heavy hero's walk: walk, run with transition clips, a skidding turn, a slower walk with a
// two-handed item, and the run timer his shove turns into force.
#pragma once

#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/heroes/shared/HeroWalk.h"

namespace zot {

class CharacterState_WALK_QUAB : public CharacterState_WALK {
public:
    using STATE = HeroWalk::STATE;

    // Seconds spent running since the hero last started walking; the shove reads it.
    static inline float lastRunTime = 0.0f;

    void Begin() override;
    void Update() override;

    static std::string GetDefaultWalkAnimName(Character* c, const eng::Vec3& dir);
    void UpdateStandardMode(bool& idle);
    void UpdateBigItemMode(bool& idle);
    void Move(const eng::Vec3& inputMoveVector, bool idle);

    STATE phase() const { return _walk._state; }
    const eng::Vec3& walkDirection() const { return _walk._walkDirection; }
    float speed() const { return _walk._speed; }

    bool _dontRunThisTime = false;

protected:
    HeroWalk _walk;
};

}  // namespace zot
