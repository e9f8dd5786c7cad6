// Small pieces the heroes' director rules build their conditions and moves from: a state test as a
// condition, the current state and attack of a character, and starting an attack by name.
#pragma once

#include <memory>
#include <string>

#include "game/combat/rules/DirectorConditions.h"

namespace zot {

class CharacterAttack;
class CharacterState_ATTACK0;
class InputState;

namespace ruleutil {

template <class T>
using In = CharacterIsOnState<T>;

// The condition "the character under `alias` is not in state T".
template <class T>
std::unique_ptr<In<T>> Not(const char* alias) {
    auto c = std::make_unique<In<T>>(alias);
    c->Not();
    return c;
}

template <class T>
bool IsIn(Character* c) {
    return c && dynamic_cast<T*>(c->currentState()) != nullptr;
}

// Selects the attack `name` and moves the character into its attack state; none when it has no attack
// set or state machine, or the machine refused the change.
CharacterState_ATTACK0* Attack(Character* c, const std::string& name);
// The attack's object name; empty for none.
std::string AttackName(CharacterAttack* a);
// The input state the character's commander reads from its input; none without a commander or input.
InputState* RawInput(Character* c);

}  // namespace ruleutil
}  // namespace zot
