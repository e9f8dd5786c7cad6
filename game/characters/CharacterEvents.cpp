#include "game/characters/CharacterEvents.h"

#include "game/characters/Character.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

void CharacterEvents::CallAttackerChanged(Character* attacker) {
    // A destroyed last attacker reads as none, so the next attacker counts as a change.
    if (_lastAttacker.Get() != attacker) OnAttackerChanged.Raise();
    _lastAttacker = attacker;
}

void CharacterEvents::CallAttackHit(CharacterAttack* attack, Character* target) {
    if (target) target->events.CallAttackerChanged(attack ? attack->character() : nullptr);
    OnAttackHit.Raise(attack, target);
}

void CharacterEvents::CallDamagerHit(IDamagerItem* damager, Character* source, Character* target) {
    if (target) target->events.CallAttackerChanged(source);
    OnDamagerHit.Raise(damager, source, target);
}

}  // namespace zot
