/*
 * Gives the boxer's swing a chance of a held-back blow and a way to break off into guard when hit.
 * Begin rolls _fakeChargedAttack, which AttackButtonReleased then uses up.
 */
#include "game/enemies/boxer/states/CharacterState_ATTACK0_BOXER.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/enemies/boxer/CharacterStats_BOXER.h"

namespace zot {

using TT = CharacterStats::TARGET_TYPE;

void CharacterState_ATTACK0_BOXER::Begin() {
    // Rolled before the base Begin, so that anything it asks through _canCPUuseChargeAttacks
    // already gets this swing's answer.
    _fakeChargedAttack = eng::Random::Int(0, 100) < 20;
    CharacterState_ATTACK0::Begin();
    if (CharacterStats* s = character() ? character()->stats.Get() : nullptr)
        s->targetTypeForOtherAIs = TT::TO_ATTACK_FROM_BACK;
}

void CharacterState_ATTACK0_BOXER::End() {
    CharacterState_ATTACK0::End();
    if (CharacterStats* s = character() ? character()->stats.Get() : nullptr) s->targetTypeForOtherAIs = TT::TO_ATTACK;
}

bool CharacterState_ATTACK0_BOXER::AttackButtonReleased() {
    if (!_fakeChargedAttack) return CharacterState_ATTACK0::AttackButtonReleased();
    // With _chargeTime at 0.6 the button still counts as held; at 1.1 it is released once, and
    // later calls follow the base rule.
    if (_chargeTime <= 1.0f) return false;
    _fakeChargedAttack = false;
    return true;
}

// A hit during a block attack costs nothing, one that passes the guard keeps its full damage, and
// any other is parried.
float CharacterState_ATTACK0_BOXER::FilterAttackDamage(CharacterAttack* attack, float damage) {
    if (dynamic_cast<CharacterAttack_BLOCK*>(_currentAttack.Get())) return 0.0f;
    CharacterStats_BOXER* stats = CharacterStats_BOXER::Get(character());
    if (!stats || stats->FilterAttackOnBlockExceptions(attack, damage)) return damage;
    stats->ParryEffect(attack);
    // What the interrupted swing lets through is decided before the guard replaces it.
    const float through = CharacterState_ATTACK0::FilterAttackDamage(attack, damage);
    ChangeState<CharacterState_BLOCK>();
    return through;
}

static const auto kReg =
    eng::Register<CharacterState_ATTACK0_BOXER, CharacterState_ATTACK0>("CharacterState_ATTACK0_BOXER");

}  // namespace zot
