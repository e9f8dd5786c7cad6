/*
 * Drives a lunging kick as a small state machine: ATTACK tests for hits until the clip ends, HIT
 * and MISS wait for the clip, and then the body is snapped to the clip's end and the attack
 * closes. Each frame NinjaLunge slides the body under its detached drawing. ShowHint runs last in
 * Exec and may mark a hero as blocking, so the mark is acted on in the next frame's ATTACK step.
 * BlockedBy then starts the hero's counter, and from there Exec only watches whether that counter
 * is still going.
 */
#include "game/enemies/ninja/CharacterAttack_NINJA_KICK.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/core/Utils.h"
#include "game/enemies/ninja/NinjaLunge.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"
#include "game/heroes/shared/CharacterAttack_BLOCKED_FIST.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using Self = CharacterAttack_NINJA_KICK;

float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

template <class S>
bool In(Character* c) {
    // A character without a current state is fine here, since dynamic_cast of a null pointer gives
    // null.
    return c && dynamic_cast<S*>(c->currentState()) != nullptr;
}

// Compares the current block by address with the shared scrum block, so a hero in another kind of
// Quab block does not count.
bool ScrumBlocking(Character* hero) {
    auto* block = hero ? dynamic_cast<CharacterState_BLOCK_QUAB*>(hero->currentState()) : nullptr;
    return block && block->currentBlock() == &CharacterState_BLOCK_QUAB::scrum();
}

}  // namespace

void Self::Begin(bool dontAddCharge) {
    Character* c = character();
    // The side is read once at the start, so the lunge keeps its direction even if the facing
    // changes later.
    _side = ninjalunge::SideOf(c);
    CharacterAttack::Begin(dontAddCharge);
    _wasBlocked = _goingToBlock = false;
    _goingToBlockCharacter = nullptr;
    if (c) ninjalunge::Start(c, _startPosition);
}

void Self::Exec() {
    Character* c = character();
    if (!c) return;
    _time += eng::Time::Delta();
    ninjalunge::Step(c, _side, LUNGE_SPEED);
    if (_wasBlocked) {
        // Held for the hero's counter; should the counter never come (the hero was knocked out of it),
        // the kick ends here rather than leaving the ninja drifting with its AI off.
        Character* hero = _goingToBlockCharacter.Get();
        // BlockedBy switched the ninja's input off, so this way out has to switch it on again.
        if (!hero || !In<CharacterState_ATTACK0>(hero)) {
            _state = STATE::END;
            CharacterCommander_CPU::ToggleInput(c, true);
        }
        return;
    }
    switch (_state) {
        case STATE::ATTACK:
            PerformAttack(false, nullptr);
            // A block noted by ShowHint on an earlier frame is settled before the clip-end check.
            // The early return also skips the hints for this frame, so the hero is not offered the
            // same block again.
            if (Character* hero = _goingToBlock ? _goingToBlockCharacter.Get() : nullptr) {
                BlockedBy(hero);
                PerformMissed(true);
                _state = STATE::MISS;
                return;
            }
            if (!IsStateAnimationEnded()) break;
            if (_hitted) {
                eng::Log::Info("-HITTED A-");
                // The comma expression runs the forced attempt for its effect on _hitted and then
                // reads that flag. It happens only if nothing was performed during the clip, so
                // one kick does not get a second attempt.
                _state = STATE::HIT;
            } else if (!_performed && (PerformAttack(true, nullptr), _hitted)) {
                eng::Log::Info("-HITTED B-");
                _state = STATE::HIT;
            } else {
                PerformMissed(true);
                _state = STATE::MISS;
            }
            break;
        case STATE::MISS:
            if (IsStateAnimationEnded()) {
                eng::Log::Info("KICK -MISS-");
                ApplyEndAnimationOffset();
                End();
            }
            break;
        case STATE::HIT:
            if (IsStateAnimationEnded()) {
                ApplyEndAnimationOffset();
                End();
            }
            break;
        case STATE::END: break;
    }
    if (LevelManager::exists()) {
        ShowHint(LevelManager::instance()->quab.Get());
        ShowHint(LevelManager::instance()->orvanel.Get());
    }
}

// PlaceAtEnd mirrors the offset by the drawn side: from x = 10, a ninja drawn facing left aims for
// 10 - 3.45 = 6.55 before the point is fitted to the navigation mesh.
void Self::ApplyEndAnimationOffset() {
    ninjalunge::PlaceAtEnd(character(), _startPosition, eng::Vec3::right() * END_OFFSET);
}

// Gives the drawing and the facing back whichever way the kick finished, and clears the blocked
// flag.
void Self::End() {
    CharacterAttack::End();
    ninjalunge::Attach(character());
    _wasBlocked = false;
}

void Self::ShowHint(Character* hero) {
    Character* me = character();
    if (!isBlockable || _time > HINT_TIME || !me || !hero || hero->IsIgnorable() || !IsHuman(hero)) return;
    if (In<CharacterState_ATTACK0>(hero) || In<CharacterState_INTERACT>(hero) || In<CharacterState_BLOCKED>(hero) ||
        ScrumBlocking(hero))
        return;
    // Sign gives only -1 or +1, so the product is -1 just when the two face opposite ways along x.
    // A hero facing right (+1) and a ninja facing right (+1) give 1 and no hint; an x of zero
    // counts as right.
    if (Sign(hero->direction().x) * Sign(me->direction().x) >= 0.0f) return;
    if ((hero->GetPosition() - me->GetPosition()).Length() >= HINT_DISTANCE) return;
    if (CharacterInteractions* i = hero->interactions.Get()) {
        i->showHintBlock = true;
        i->showHintBlockOnTarget = me;
    }
    CharacterState* s = hero->currentState();
    // The hint above appears whether or not block is held. Only a pressed button marks the hero
    // for the next ATTACK step.
    if (s && s->inputState().block == InputState::ButtonState::PRESSING) {
        _goingToBlock = true;
        _goingToBlockCharacter = hero;
    }
}

void Self::BlockedBy(Character* hero) {
    CharacterAttack::BlockedBy(hero);
    // End clears _wasBlocked, so the flag has to be raised after it; otherwise Exec would not
    // enter its blocked branch.
    End();
    _wasBlocked = true;
    eng::Log::Warning("***************** BLOCKED KICK");
    Character* me = character();
    if (auto* attackState = me ? dynamic_cast<CharacterState_ATTACK0*>(me->currentState()) : nullptr)
        attackState->backState = nullptr;
    if (!hero) return;
    if (CharacterAttackManager* m = hero->attacks.Get()) {
        // The fist is selected and given its target before the hero enters ATTACK0 below, so the
        // state starts with both in place.
        m->SetAttack("BlockFist");
        if (auto* fist = dynamic_cast<CharacterAttack_BLOCKED_FIST*>(m->GetByName("BlockFist")))
            fist->SetTargetCharacter(me);
    }
    if (hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_ATTACK0>();
    // Stays off until Exec finds that the hero is gone or has left ATTACK0.
    CharacterCommander_CPU::ToggleInput(me, false);
}

static const auto kReg = eng::Register<Self, CharacterAttack>("CharacterAttack_NINJA_KICK");

}  // namespace zot
