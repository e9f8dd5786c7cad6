/*
 * Lays three flying clips over the base class's spawn movement. MoveTo and JumpTo let the base set
 * up the path and then call TakeOff, which restarts the sequence; UpdateSpawn moves through the
 * base first, then leaves INTRO by time and LOOP by distance().
 */
#include "game/enemies/ninja/states/CharacterState_SPAWN_NINJA.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/characters/drawer/CharacterDrawer.h"

namespace zot {

using Self = CharacterState_SPAWN_NINJA;
constexpr auto CUSTOM = CharacterAnimation::CUSTOM;

void Self::TakeOff() {
    _spawnMoveSpeed = SPEED;
    _state = FlyingKickState::INTRO;
    _clipTime = 0.0f;
    PlayAnimationByName(CUSTOM, "flyingKick_intro", 0.0f);
}

void Self::MoveTo(const std::vector<eng::Transform*>& targets, SPAWN_CALLBACK endMoveCallback,
                  const std::string& animName) {
    // The base goes first, so that TakeOff has the last word on speed and clip.
    CharacterState_SPAWN::MoveTo(targets, std::move(endMoveCallback), animName);
    TakeOff();
}

// The caller's clip name is ignored.
void Self::JumpTo(const std::vector<eng::Transform*>& targets, SPAWN_CALLBACK endMoveCallback, const std::string&) {
    CharacterState_SPAWN::JumpTo(targets, std::move(endMoveCallback), "flyingKick_intro");
    TakeOff();
}

void Self::UpdateSpawn() {
    CharacterState_SPAWN::UpdateSpawn();
    _clipTime += eng::Time::Delta();
    if (_state == FlyingKickState::INTRO && _clipTime >= INTRO_TIME) {
        PlayAnimationByName(CUSTOM, "flyingKick_loop", 0.0f);
        _state = FlyingKickState::LOOP;
        _clipTime = 0.0f;
    } else if (_state == FlyingKickState::LOOP && distance() <= LANDING_DISTANCE) {
        PlayAnimationByName(CUSTOM, "flyingKick_outro", 0.0f);
        _state = FlyingKickState::OUTRO;
        _clipTime = 0.0f;
    }
}

static const auto kReg = eng::Register<Self, CharacterState_SPAWN>("CharacterState_SPAWN_NINJA");

}  // namespace zot
