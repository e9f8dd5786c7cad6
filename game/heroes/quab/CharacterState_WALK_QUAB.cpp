/*
 * Picks one of two movement modes per update, by whether a two-handed item is in hand, then lets
 * throw, attack, grab and block input leave the state, and last of all lets a stop lead to idle.
 * Both modes report the stop through the idle flag and work on the same HeroWalk helper, which
 * holds phase, speed and direction between frames.
 */
#include "game/heroes/quab/CharacterState_WALK_QUAB.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

// The two-handed item wins over walking backwards. With lookAlwaysRightMode on and empty hands,
// dir.x = -1 gives "walkback", while 0 or 1 gives "walk".
std::string CharacterState_WALK_QUAB::GetDefaultWalkAnimName(Character* c, const eng::Vec3& dir) {
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    if (i && i->IsItemInHand_TWO_HANDS()) return "big_item_walk";
    if (i && i->lookAlwaysRightMode && dir.x < 0.0f) return "walkback";
    return "walk";
}

void CharacterState_WALK_QUAB::Begin() {
    // The generic walk entry is not wanted: the phases pick their own clips.
    CharacterState::Begin();
    _walk.Begin(*this, &GetDefaultWalkAnimName);
    lastRunTime = 0.0f;
}

void CharacterState_WALK_QUAB::Update() {
    bool idle = false;
    Character* c = character();
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    if (i && i->IsItemInHand_TWO_HANDS()) UpdateBigItemMode(idle);
    else UpdateStandardMode(idle);
    // A listener that reports true ends the update here, so the idle change below cannot replace
    // the state it has just entered.
    if (ListenThrowInputs() || ListenAttackInputs() || ListenGrabInputs() || ListenBlockInput()) return;
    const float dt = eng::Time::Delta();
    if (_walk._isAI && _walk._moveTime < 0.25f) {
        // A computer hero walks a moment before a stop takes effect, so his steps do not stutter.
        _walk._moveTime += dt;
        return;
    }
    _walk._moveTime += dt;
    if (idle) ChangeState<CharacterState_IDLE>();
}

void CharacterState_WALK_QUAB::UpdateBigItemMode(bool& idle) {
    const eng::Vec3 move = CameraServices::ShearMovement(_inputState.moveVector);
    SyncDirection();
    Character* c = character();
    CharacterStats* stats = c ? c->stats.Get() : nullptr;
    _walk._speed = stats ? stats->walkSpeedValue() : 0.0f;
    _walk._walkDirection = move;
    // The return skips Move, so no separation from orvanel happens on a frame where he stands with
    // the big item.
    if (move.Length() < 0.001f) {
        idle = true;
        return;
    }
    Move(move, idle);
}

void CharacterState_WALK_QUAB::UpdateStandardMode(bool& idle) {
    const eng::Vec3 move = CameraServices::ShearMovement(_inputState.moveVector);
    idle = _walk.StepPhases(*this, move, &GetDefaultWalkAnimName, false, _dontRunThisTime, &lastRunTime);
    // Called even when idle: Move then leaves out the step but still keeps him apart from orvanel.
    Move(move, idle);
    if (_walk._isAI && _walk._state != STATE::RUN_FLIP) _walk.AimComputerLook(*this);
}

void CharacterState_WALK_QUAB::Move(const eng::Vec3& inputMoveVector, bool idle) {
    if (!idle && _walk._state != STATE::RUN_FLIP) {
        HeroWalk::ProbeGround(character());
        _walk.MoveStep(*this, inputMoveVector, _walk._isAI);
    }
    if (LevelManager::exists())
        HeroWalk::SeparateFrom(character(), LevelManager::instance()->orvanel.Get(), 2.0f, 1.5f);
}

static const auto kReg = eng::Register<CharacterState_WALK_QUAB, CharacterState_WALK>("CharacterState_WALK_QUAB");

}  // namespace zot
