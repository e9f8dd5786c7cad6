// Getting up after a charge was cut short: down until the clip ends (or 0.666 s), then the stand-up
// clip, then idle. An ignorable character (a cutscene holds it) waits.
#pragma once

#include <cstdint>
#include <vector>

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_ABORTCHARGEDATTACK : public CharacterState {
public:
    enum class STATE : std::int32_t { DOWN = 0, UP = 1 };
    static constexpr float DOWN_TIME = 0.666f;

    void Begin() override;
    void Update() override;
    STATE state() const { return _state; }

protected:
    STATE _state = STATE::DOWN;
};

}  // namespace zot
