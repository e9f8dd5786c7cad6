// The lion's walk, trot and run.
#pragma once

#include <cstdint>
#include <string>

#include "game/characters/states/movement/CharacterState_WALK.h"

namespace zot {

// _moveState remembers the gait between updates, and UpdateWalk shifts it by one place at a time,
// so WALK_FAST lies on the way both up to RUN and down from it.
class CharacterState_WALK_LION : public CharacterState_WALK {
public:
    enum class MOVE_STATE : std::int32_t { WALK = 0, WALK_FAST = 1, RUN = 2 };
    static constexpr int ROAR_CHANCE = 20;

    MOVE_STATE _moveState = MOVE_STATE::WALK;
    void Begin() override;
    bool UpdateWalk() override;

private:
    void PlayWalkClip(const std::string& clip);
};

}  // namespace zot
