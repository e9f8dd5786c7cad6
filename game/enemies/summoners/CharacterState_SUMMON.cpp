/*
 * Plays the summon clip and returns the character to CharacterState_IDLE when the clip stops or
 * the clock passes its limit. EnemiesList::Spawn is what puts a summoner into this state.
 */
#include "game/enemies/summoners/CharacterState_SUMMON.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"

namespace zot {

void CharacterState_SUMMON::Begin() {
    CharacterState::Begin();
    _time = 0;
    if (Character* c = character(); c && c->drawer != nullptr)
        c->drawer->PlayAnimation(CharacterAnimation::SUMMON, 0, 0);
}

void CharacterState_SUMMON::Update() {
    _time += eng::Time::Delta();
    Character* c = character();
    // Without a drawer this is false, so the state ends on its first update instead of waiting for
    // the clock.
    const bool playing = c && c->drawer != nullptr && c->drawer->IsAnimationPlaying(CharacterAnimation::SUMMON);
    if ((_time > 2.0f || !playing) && c && c->stateMachine != nullptr)
        c->stateMachine->ChangeState<CharacterState_IDLE>();
    CharacterState::Update();
}

// Hits still hurt, but never break the summoning off.
float CharacterState_SUMMON::FilterAttackDamage(CharacterAttack* attack, float damage) {
    // Cleared before the base filter is called, so the flag is already off while the base works
    // out the damage.
    _autoChangeToHitted = false;
    return CharacterState::FilterAttackDamage(attack, damage);
}

float CharacterState_SUMMON::FilterHitDamage(IDamagerItem* damager, DamagerHitType hitType) {
    _autoChangeToHitted = false;
    return CharacterState::FilterHitDamage(damager, hitType);
}

static const auto kRegState = eng::Register<CharacterState_SUMMON, CharacterState>("CharacterState_SUMMON");

}  // namespace zot
