/*
 * Plays a stepping attack in which the body advances at moveSpeed under a drawing detached by
 * NinjaLunge. Exec tests for hits through the ATTACK clip, settles on HIT or MISS when it ends,
 * then waits for the animation once more before snapping the body and closing. End takes the
 * drawing back, so each Begin needs its End.
 */
#include "game/enemies/ninja/CharacterAttack_NINJA_STEPS.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/enemies/ninja/NinjaLunge.h"

namespace zot {

using Self = CharacterAttack_NINJA_STEPS;

void Self::Begin(bool dontAddCharge) {
    Character* c = character();
    _side = ninjalunge::SideOf(c);
    CharacterAttack::Begin(dontAddCharge);
    if (c) ninjalunge::Start(c, _startPosition);
}

void Self::Exec() {
    Character* c = character();
    if (!c) return;
    _time += eng::Time::Delta();
    ninjalunge::Step(c, _side, moveSpeed);
    switch (_state) {
        case STATE::ATTACK:
            PerformAttack(false, nullptr);
            if (!IsStateAnimationEnded()) break;
            // A last forced attempt, made only when the clip ended without a hit and without an
            // attempt having been performed.
            if (!_hitted && !_performed) PerformAttack(true, nullptr);
            if (_hitted) {
                _state = STATE::HIT;
            } else {
                PerformMissed(true);
                _state = STATE::MISS;
            }
            break;
        case STATE::MISS:
        case STATE::HIT:
            if (IsStateAnimationEnded()) {
                // The snap comes before End, so the drawing is reattached to a body already
                // standing at its final place.
                ApplyEndAnimationOffset();
                End();
            }
            break;
        case STATE::END: break;
    }
}

// The whole offset is multiplied by the drawn side: with the default (2, 0, 0) and a start at x =
// 4, a ninja drawn facing left aims for x = 2.
void Self::ApplyEndAnimationOffset() { ninjalunge::PlaceAtEnd(character(), _startPosition, endAnimationOffset); }

void Self::End() {
    CharacterAttack::End();
    ninjalunge::Attach(character());
}

static const auto kReg = eng::Register<Self, CharacterAttack>("CharacterAttack_NINJA_STEPS")
                             .Field("moveSpeed", &Self::moveSpeed)
                             .Field("endAnimationOffset", &Self::endAnimationOffset);

}  // namespace zot
