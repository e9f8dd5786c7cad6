// The ninja enters the level with a flying kick: take-off, flight and landing clips over the spawn walk,
// at the speed of a jump.
#pragma once

#include <cstdint>

#include "game/characters/states/CharacterState_SPAWN.h"

namespace zot {

class CharacterState_SPAWN_NINJA : public CharacterState_SPAWN {
public:
    enum class FlyingKickState : std::int32_t { WAIT = 0, INTRO = 1, LOOP = 2, OUTRO = 3 };

    static constexpr float SPEED = 20.0f;
    static constexpr float INTRO_TIME = 0.1666f;
    static constexpr float LANDING_DISTANCE = 1.9666f;

    FlyingKickState _state = FlyingKickState::WAIT;

    void UpdateSpawn() override;
    void MoveTo(const std::vector<eng::Transform*>& targets, SPAWN_CALLBACK endMoveCallback,
                const std::string& animName) override;
    void JumpTo(const std::vector<eng::Transform*>& targets, SPAWN_CALLBACK endMoveCallback,
                const std::string& animName) override;

private:
    void TakeOff();
    float _clipTime = 0.0f;  // time in the current flying clip
};

}  // namespace zot
