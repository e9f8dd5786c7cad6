/*
 * Moves the brawler by the input's move vector and switches between walking and running. Update
 * moves him first through UpdateWalk, then offers the input to the throw, attack, grab and block
 * listeners, and goes idle only if none of them took it.
 */
#include "game/enemies/ringbrawler/CharacterState_WALK_CADDORO.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {
namespace {

// Closes a share of the gap per frame: at 0.1 seconds a speed of 0 heading for 4 becomes 2. The
// clamp stops a frame longer than 0.2 seconds from overshooting.
float Ease(float from, float to) { return from + (to - from) * std::clamp(5.0f * eng::Time::Delta(), 0.0f, 1.0f); }
float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

}  // namespace

void CharacterState_WALK_CADDORO::Begin() {
    CharacterState_WALK::Begin();
    PlayAnimationByName(CharacterAnimation::WALK, "walk", 0.0f);
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    _speed = s ? s->walkSpeedValue() : 0.0f;
    _runTime = 0.0f;
    _walkTime = 0.0f;
    _state = STATE::WALK;
}

void CharacterState_WALK_CADDORO::Update() {
    _walkTime += eng::Time::Delta();
    const bool released = UpdateWalk();
    // A listener that reports true ends the step, so the change to idle below cannot override what
    // it started.
    if (ListenThrowInputs() || ListenAttackInputs() || ListenGrabInputs()) return;
    if (ListenBlockInput()) return;
    // Letting go after 0.3 seconds keeps him in this state until more than 0.5 have passed.
    if (released && _walkTime > _minWalkTime) ChangeState<CharacterState_IDLE>();
}

bool CharacterState_WALK_CADDORO::UpdateWalk() {
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    if (!s) return true;
    _speed = Ease(_speed, s->walkSpeedValue());
    const eng::Vec3 move = _inputState.moveVector;
    if (move.Length() <= 0.001f) return true;
    SyncDirection();
    // Compares only the sides: moving left while facing right gives -1, which plays the walk
    // backwards and bars the run. A zero x counts as right.
    const float direction = Sign(move.x) == Sign(c->direction().x) ? 1.0f : -1.0f;
    if (_state == STATE::WALK) {
        ChangeWalkAnimationDirection(direction, false);
        if (_inputState.run == InputState::ButtonState::PRESSING && direction > 0.0f && s->runSpeed > s->walkSpeed)
            _state = STATE::RUN;
    }
    if (_state == STATE::RUN) {
        PlayAnimation(CharacterAnimation::RUN);
        _speed = Ease(_speed, s->runSpeedValue());
        _runTime += eng::Time::Delta();
        // Once begun, a run goes on for over half a second even if the button is released at once.
        if (_runTime > MIN_RUN_TIME && _inputState.run != InputState::ButtonState::PRESSING) {
            _runTime = 0.0f;
            ChangeWalkAnimationDirection(direction, true);
            _state = STATE::WALK;
        }
    }
    const float dt = Game::exists() ? Game::deltaTime() : eng::Time::Delta();
    c->transform()->SetPosition(Utils::GetNavMeshPoint(c->GetPosition() + move * (dt * _speed), 10.0f));
    return false;
}

static const auto kReg = eng::Register<CharacterState_WALK_CADDORO, CharacterState_WALK>("CharacterState_WALK_CADDORO");

}  // namespace zot
