// A character's event hub: death, hits given and taken, attacker changes, psychic control, power-ups and
// summons. One per character, owned by it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace zot {

class Character;
class CharacterAttack;
class IDamagerItem;

class CharacterEvents {
public:
    using VOID_EVENT = eng::Event<>;
    using CHARACTER_EVENT = eng::Event<Character*>;
    using ATTACKEVENT = eng::Event<CharacterAttack*, Character*>;
    using DAMAGERHITEVENT = eng::Event<IDamagerItem*, Character*, Character*>;

    VOID_EVENT OnNotEnoughSpecialCharge;
    VOID_EVENT OnAskFriendHelp;
    VOID_EVENT OnDeath;
    ATTACKEVENT OnAttackHit;
    DAMAGERHITEVENT OnDamagerHit;
    VOID_EVENT OnAttackerChanged;
    eng::Ref<Character> _lastAttacker;
    VOID_EVENT OnPsychicChange;
    VOID_EVENT OnPowerupChange;
    CHARACTER_EVENT OnSummon;

    void CallNotEnoughSpecialCharge() { OnNotEnoughSpecialCharge.Raise(); }
    void CallAskFriendHelp() { OnAskFriendHelp.Raise(); }
    void CallDeath() { OnDeath.Raise(); }
    void CallOnPsychicChange() { OnPsychicChange.Raise(); }
    void CallOnPowerupChange() { OnPowerupChange.Raise(); }
    void CallOnSummon(Character* target) { OnSummon.Raise(target); }
    // Raises OnAttackerChanged only for a different attacker; remembers the attacker in every case.
    void CallAttackerChanged(Character* attacker);
    // The target learns who hit it first, then the subscribers hear of the hit.
    void CallAttackHit(CharacterAttack* attack, Character* target);
    void CallDamagerHit(IDamagerItem* damager, Character* source, Character* target);

    Character* lastAttacker() const { return _lastAttacker.Get(); }
};

}  // namespace zot
