/*
 * Drives the heavy hero's throw in two phases. Begin resets the force and picks a matching pair of
 * clips for what he holds; Update builds force during CHARGE until a button release or the CPU's
 * threshold, then plays the throw and lets the item go on a clip event. When that clip ends,
 * BackToIdle returns him to idle or chains straight into an attack.
 */
#include "game/heroes/quab/CharacterState_THROW_QUAB.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/heroes/quab/CharacterState_IDLE_QUAB.h"

namespace zot {

void CharacterState_THROW_QUAB::Begin() {
    CharacterState_THROW::Begin();
    _force = 0.5f;
    _state = STATE::CHARGE;
    animCharge = animRcharge;
    anim = animR;
    Character* c = character();
    if (CharacterInteractions* hands = c ? c->interactions.Get() : nullptr) {
        // Right-hand clips are the default; a character in hand 0 or an item in hand 1 alone
        // replaces them. The two-handed check comes last and overrides either choice.
        if (dynamic_cast<Character*>(hands->GetItemInHand(0))) {
            animCharge = animEnemyCharge;
            anim = animEnemy;
        } else if (hands->IsHandFree(0) && !hands->IsHandFree(1)) {
            animCharge = animLcharge;
            anim = animL;
        }
        if (CharacterState_IDLE_QUAB::HoldsTwoHandedItem(c)) {
            animCharge = "big_item_throw_charge";
            anim = "big_item_throw";
        }
    }
    PlayAnimationByName(CharacterAnimation::THROW, animCharge, 0.0f);
}

void CharacterState_THROW_QUAB::Update() {
    SyncDirection();
    Character* c = character();
    if (!c) return;
    CharacterDrawer* d = c->drawer.Get();
    using BS = InputState::ButtonState;
    if (_state == STATE::CHARGE) {
        // Grows by 3 a second from 0.5, so half a second of charging gives 0.5 + 1.5 = 2.0 before
        // the clamp. Holding on longer stops adding force at MAX_FORCE but does not throw by
        // itself for a player.
        _force = std::clamp(_force + 3.0f * eng::Time::Delta(), MIN_FORCE, MAX_FORCE);
        const bool cpu = dynamic_cast<CharacterCommander_CPU*>(c->commander.Get()) != nullptr;
        const bool released = _inputState.grab == BS::UP || _inputState.attack0 == BS::UP;
        if (released || (cpu && _force > CPU_RELEASE_FORCE)) {
            _state = STATE::THROW;
            PlayAnimationByName(CharacterAnimation::THROW, anim, 0.0f);
            AudioManager::PlayEvent("event:/Characters/Quab/Foley/Whooshes", c->GetPosition());
        }
    } else {
        // The item leaves on this event, not on release, with the force frozen since the charge
        // ended.
        if (d && d->HasEvent("HIT"))
            if (CharacterInteractions* hands = c->interactions.Get()) hands->ThrowFirstItem(_force, eng::Vec3{});
        if (!d || !d->IsAnimationPlaying(CharacterAnimation::THROW)) BackToIdle();
    }
    // Written after the phase code, so BackToIdle goes by the buttons held at the previous update.
    const bool a0 = _inputState.attack0 == BS::PRESSING;
    _attackInsteadOfBackToIdle = a0 || _inputState.attack1 == BS::PRESSING;
    _attackInsteadOfBackToIdleGroup = a0 ? CharacterAttack::GROUP::ATTACK0 : CharacterAttack::GROUP::ATTACK1;
}

void CharacterState_THROW_QUAB::BackToIdle() {
    Character* c = character();
    // Both choices are copied before the state change, so leaving this state cannot alter them.
    // Idle is entered first, then the attack set is chosen, then the attack state starts; that
    // state serves both groups.
    const bool attack = _attackInsteadOfBackToIdle;
    const CharacterAttack::GROUP group = _attackInsteadOfBackToIdleGroup;
    ChangeState<CharacterState_IDLE>();
    if (!attack || !c) return;
    if (CharacterAttackManager* attacks = c->attacks.Get()) attacks->ChooseSetAndAttack(group);
    if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_ATTACK0>();
}

static const auto kReg = eng::Register<CharacterState_THROW_QUAB, CharacterState_THROW>("CharacterState_THROW_QUAB");

}  // namespace zot
