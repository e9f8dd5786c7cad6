/*
 * Keeps the free lion standing: it shows the loose tail and, whenever the current pick runs out,
 * either roars or plays another of three standing clips. Update runs the clock in _idleTime and
 * calls InitAnimations once it passes _animDuration; InitAnimations then draws a new duration or
 * changes state. ListenChangeState reads the same clock to hold back walking, and End hides the
 * tail that Begin showed.
 */
#include "game/bosses/poacher/CharacterState_IDLE_LION.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/bosses/poacher/CharacterDrawer_LION.h"
#include "game/bosses/poacher/CharacterState_ROAR_LION.h"
#include "game/bosses/poacher/LionClips.h"
#include "game/characters/Character.h"
#include "game/characters/states/movement/CharacterState_WALK.h"

namespace zot {

void CharacterState_IDLE_LION::Begin() {
    CharacterState_IDLE::Begin();
    if (CharacterDrawer_LION* d = LionDrawer(character())) d->ToggleIdleTail(true);
    PlayIfInView(character(), "event:/Boss/Lions/Idle");
}

void CharacterState_IDLE_LION::InitAnimations() {
    const int r1 = eng::Random::Int(0, 100);
    const int r2 = eng::Random::Int(0, 100);
    const int r3 = eng::Random::Int(0, 100);
    if (r3 < ROAR_CHANCE && _canRoar) {
        ChangeState<CharacterState_ROAR_LION>();
        return;
    }
    _animDuration = LionIdlePick::Play(*this, r1, r2, "idle_left", "idle_center", "idle_right");
}

void CharacterState_IDLE_LION::Update() {
    CharacterState_IDLE::Update();
    _idleTime += eng::Time::Delta();
    // The first update only arms the roar and makes no pick of its own, so the earliest roll that
    // can lead to a roar comes on a later update.
    if (!_canRoar) {
        _canRoar = true;
        return;
    }
    if (_idleTime > _animDuration) {
        _idleTime = 0.0f;
        InitAnimations();
    }
}

void CharacterState_IDLE_LION::ListenChangeState() {
    if (ListenAttackInputs()) return;
    if (ListenGrabInputs()) return;
    if (ListenThrowInputs()) return;
    // A pick is seen through for at least a second before the lion sets off.
    if (_idleTime > 1.0f && _inputState.moveVector.Length() > 0.0f) {
        SyncDirection();
        ChangeState<CharacterState_WALK>();
    }
    ListenBlockInput();
}

void CharacterState_IDLE_LION::End() {
    CharacterState_IDLE::End();
    if (CharacterDrawer_LION* d = LionDrawer(character())) d->ToggleIdleTail(false);
}

static const auto kRegIdle = eng::Register<CharacterState_IDLE_LION, CharacterState_IDLE>("CharacterState_IDLE_LION");

}  // namespace zot
