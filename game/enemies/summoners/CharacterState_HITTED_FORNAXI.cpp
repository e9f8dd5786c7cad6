/*
 * Settles how the two summoners react to a hit, in each case starting from a shared rule and then
 * overriding its result: the enemy state's animation choice for Fornaxi, GameStats::CheckStun for
 * the bosses. The three named states are registered at static initialisation, while
 * HittedSummonerBoss stays an unregistered common base.
 */
#include "game/enemies/summoners/CharacterState_HITTED_FORNAXI.h"

#include <memory>

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/GameStats.h"

namespace zot {

void CharacterState_HITTED_FORNAXI::SelectAnimationByAttack(CharacterAttack* attack) {
    CharacterState_HITTED_ENEMY::SelectAnimationByAttack(attack);
    if (attack && attack->animationClipName_attack == "doubleSlap") SetHit(std::make_unique<HitDoublePants>());
}

void HittedSummonerBoss::CheckStun() {
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    CharacterAttack* attack = _enemyAttack.Get();
    _goingToStunned = GameStats::CheckStun(c, attack);
    // ignoreStunningRules lifts both limits inside this block, but not the blocked-fist rule after
    // it.
    if (s && !s->ignoreStunningRules) {
        if (s->stunnedCount > 0) _goingToStunned = false;
        // A hit that is a HitStepOn but also a HitHand keeps the decision made so far.
        if (dynamic_cast<HitStepOn*>(_currentHit.get()) && !dynamic_cast<HitHand*>(_currentHit.get()))
            _goingToStunned = false;
    }
    if (IsA(attack, "CharacterAttack_BLOCKED_FIST")) _goingToStunned = false;
}

static const auto kRegFornaxi =
    eng::Register<CharacterState_HITTED_FORNAXI, CharacterState_HITTED_ENEMY>("CharacterState_HITTED_FORNAXI");
static const auto kRegTellumoBoss = eng::Register<CharacterState_HITTED_TELLUMO_BOSS, CharacterState_HITTED_ENEMY>(
    "CharacterState_HITTED_TELLUMO_BOSS");
static const auto kRegFornaxiBoss = eng::Register<CharacterState_HITTED_FORNAXI_BOSS, CharacterState_HITTED_ENEMY>(
    "CharacterState_HITTED_FORNAXI_BOSS");

}  // namespace zot
