/*
 * Compares two stored weights and, after a delay, sends two elevators in opposite directions. Each
 * weight setter ends in CheckWeight, which books one of the two delayed moves; when it comes due,
 * Swing compares the weights again before ordering anything. SetUpPulley has to run first, because
 * CheckWeight does nothing until _init is set.
 */
#include "game/levels/setpieces/theater/LVL08_THEATER_Pulley.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/items/devices/ElevatorItem.h"
#include "game/items/devices/JumpableElement.h"

namespace zot {
namespace {

// The heavier side, when heavy enough, goes down and hauls the other up.
void Swing(float down, float up, float needed, ElevatorItem* goingDown, ElevatorItem* goingUp) {
    // The weights may have changed during the delay, so both conditions are tested again here.
    // With 1 needed, 2 against 1 swings; 1 against 1 does not, and neither does 0.5 against 0.
    if (down < needed || down <= up) return;
    goingDown->MoveDown(true);
    goingUp->MoveUp(true);
}

}  // namespace

void LVL08_THEATER_Pulley::SetCurrentAWeight(float w) {
    _currentAWeight = w;
    CheckWeight();
}

void LVL08_THEATER_Pulley::SetCurrentBWeight(float w) {
    _currentBWeight = w;
    CheckWeight();
}

void LVL08_THEATER_Pulley::SetUpPulley() {
    ElevatorItem* a = platformA.Get();
    ElevatorItem* b = platformB.Get();
    if (!a || !b) return;
    // Reached only with both platforms present. Weights set earlier are kept but move nothing
    // until CheckWeight runs again.
    _init = true;
    // The flags are written directly, so this declares where the platforms already stand and
    // orders no ride.
    a->isUp_ = true;
    a->SetIdle();
    b->isUp_ = false;
    b->SetIdle();
    if (ClimbableElement* c = linkedClimbable.Get()) c->ToggleColliders(false);
}

void LVL08_THEATER_Pulley::EnableAccessToPulley() {
    if (ClimbableElement* c = linkedClimbable.Get()) c->ToggleColliders(true);
}

void LVL08_THEATER_Pulley::CheckWeight() {
    if (!platformA || !platformB || !_init) return;
    // The strict comparison means at most one of the two blocks runs. On a tie neither does, and a
    // move already pending stays booked until Swing turns it down.
    if (_currentAWeight >= WeightNeeded && _currentAWeight > _currentBWeight) {
        // Both pending moves are dropped first, so only the latest decision is waiting and each
        // new weight report that passes restarts the full delay.
        CancelInvoke("DelayedMoveADown");
        CancelInvoke("DelayedMoveBDown");
        Invoke("DelayedMoveADown", _moveDelay);
    }
    if (_currentBWeight >= WeightNeeded && _currentBWeight > _currentAWeight) {
        CancelInvoke("DelayedMoveADown");
        CancelInvoke("DelayedMoveBDown");
        Invoke("DelayedMoveBDown", _moveDelay);
    }
}

void LVL08_THEATER_Pulley::DelayedMoveADown() {
    if (ElevatorItem* a = platformA.Get(), *b = platformB.Get(); a && b)
        Swing(_currentAWeight, _currentBWeight, WeightNeeded, a, b);
}

// The mirror of DelayedMoveADown: weights and platforms are both swapped, since Swing takes the
// descending side first.
void LVL08_THEATER_Pulley::DelayedMoveBDown() {
    if (ElevatorItem* a = platformA.Get(), *b = platformB.Get(); a && b)
        Swing(_currentBWeight, _currentAWeight, WeightNeeded, b, a);
}

// The two delayed moves are registered under the same names that CheckWeight passes to Invoke and
// CancelInvoke.
static const auto kReg = eng::Register<LVL08_THEATER_Pulley, eng::Component>("LVL08_THEATER_Pulley")
                             .Field("platformA", &LVL08_THEATER_Pulley::platformA)
                             .Field("platformB", &LVL08_THEATER_Pulley::platformB)
                             .Field("linkedClimbable", &LVL08_THEATER_Pulley::linkedClimbable)
                             .Field("WeightNeeded", &LVL08_THEATER_Pulley::WeightNeeded)
                             .Field("_moveDelay", &LVL08_THEATER_Pulley::_moveDelay)
                             .Method("SetUpPulley", &LVL08_THEATER_Pulley::SetUpPulley)
                             .Method("EnableAccessToPulley", &LVL08_THEATER_Pulley::EnableAccessToPulley)
                             .Method("CheckWeight", &LVL08_THEATER_Pulley::CheckWeight)
                             .Method("DelayedMoveADown", &LVL08_THEATER_Pulley::DelayedMoveADown)
                             .Method("DelayedMoveBDown", &LVL08_THEATER_Pulley::DelayedMoveBDown)
                             .Method("SetCurrentAWeight", &LVL08_THEATER_Pulley::SetCurrentAWeight)
                             .Method("SetCurrentBWeight", &LVL08_THEATER_Pulley::SetCurrentBWeight);

}  // namespace zot
