#include "game/enemies/base/CharacterState_WALK_ENEMY.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {

void CharacterState_WALK_ENEMY::Begin() {
    CharacterState_WALK::Begin();
    PlayAnimationByName(CharacterAnimation::WALK, "walk", 0.0f);
}

bool CharacterState_WALK_ENEMY::UpdateWalk() {
    Character* c = character();
    CharacterStats* stats = c ? c->stats.Get() : nullptr;
    if (_canAching && stats && stats->isAching()) return UpdateAching();
    // Enemies back off at a walk: a run held while stepping away from the facing is dropped.
    if (_inputState.lookVector.x * _inputState.moveVector.x < 0.0f) _inputState.run = InputState::ButtonState::OFF;
    return CharacterState_WALK::UpdateWalk();
}

bool CharacterState_WALK_ENEMY::UpdateAching() {
    Character* c = character();
    PlayAnimationByName(CharacterAnimation::WALK, "walk_aching", 0.0f);
    const eng::Vec3 move = _inputState.moveVector;
    if (move.Length() <= 0.001f) return true;
    ForceDirection(move);
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    // The clip is scrubbed by the state's own time, so the limp's step and pause follow the walk, not the
    // animator.
    const int frame = d ? d->SetAnimationFrame(CharacterAnimation::WALK, _stateTime, true) : 0;
    if (frame > ACHING_LAST_MOVING_FRAME || !c) return false;
    c->PlaceOnNavMesh(c->GetPosition() + move * (eng::Time::Delta() * ACHING_SPEED));
    return false;
}

static const auto kRegEnemy =
    eng::Register<CharacterState_WALK_ENEMY, CharacterState_WALK>("CharacterState_WALK_ENEMY");

}  // namespace zot
