/*
 * Null-tolerant helpers that let rules start an attack, name one or read input without checking
 * each link themselves.
 */
#include "game/combat/rules/RuleHelpers.h"

#include "engine/core/GameObject.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/IInput.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"

namespace zot::ruleutil {

CharacterState_ATTACK0* Attack(Character* c, const std::string& name) {
    if (!c || !c->attacks || !c->stateMachine) return nullptr;
    // The attack is chosen before the state change, so the attack state starts with it already
    // selected.
    c->attacks->SetAttack(name);
    return c->stateMachine->ChangeState<CharacterState_ATTACK0>();
}

std::string AttackName(CharacterAttack* a) { return a ? a->gameObject()->name() : std::string(); }

InputState* RawInput(Character* c) {
    CharacterCommander* comm = c ? c->commander.Get() : nullptr;
    IInput* in = comm ? comm->input() : nullptr;
    // Points at the input's own state, not a copy, so it must not be kept beyond the input's life.
    return in ? &in->state() : nullptr;
}

}  // namespace zot::ruleutil
