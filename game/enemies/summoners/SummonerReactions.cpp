/*
 * Carries out the summoners' knock-down and hit rules. The two stunned states switch the AI's
 * forced turning off in Begin and on again in End, around the enemy state's own work.
 * StunnedSummonerBoss wraps either of them, adding the long stun, the ledge check, the capsule
 * switch and the refusal to die with health left. The hit states adjust the animation and the stun
 * decision after the shared rules have run.
 */
#include "game/enemies/summoners/SummonerReactions.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/GameStats.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/RayCastManager.h"

namespace zot {
namespace {

void AllowAITurning(CharacterState* state, bool on) {
    if (Character* c = state->character()) c->SetCanAIforceDirection(on);
}

// Does nothing without a character or a capsule, so callers need not check.
void ToggleCapsule(Character* c, bool on) {
    if (auto* capsule = c ? c->gameObject()->GetComponent<eng::CapsuleCollider>() : nullptr) capsule->SetEnabled(on);
}

}  // namespace

void CharacterState_STUNNED_TELLUMO::Begin() {
    // Locked before the base Begin, so the AI cannot force a direction while the fall is being set
    // up.
    AllowAITurning(this, false);
    CharacterState_STUNNED_ENEMY::Begin();
}

void CharacterState_STUNNED_TELLUMO::End() {
    AllowAITurning(this, true);
    CharacterState_STUNNED_ENEMY::End();
}

std::string CharacterState_STUNNED_TELLUMO::SelectAnimation(const eng::Vec3& pushVector) {
    // Tellumo has no clips for a downward push: he always lands on his back and gets up the plain way.
    _standUpAnimName = "standUp";
    // The turning variant gets the same clip, so either way of getting up plays "standUp".
    _standUpTurnAnimName = "standUp";
    // A push with y 0.6 gives UP_LEFT and "backFlip", 0.3 gives UP_LEFT and "angelFall"; at 0.2 or
    // less _type keeps its value and "pigeonFall" plays.
    if (pushVector.y > 0.2f) _type = TYPE::UP_LEFT;
    if (pushVector.y > 0.5f) return "backFlip";
    if (pushVector.y > 0.2f) return "angelFall";
    return "pigeonFall";
}

void CharacterState_STUNNED_FORNAXI::Begin() {
    AllowAITurning(this, false);
    CharacterState_STUNNED_ENEMY::Begin();
}

void CharacterState_STUNNED_FORNAXI::End() {
    AllowAITurning(this, true);
    CharacterState_STUNNED_ENEMY::End();
}

template <class Base>
void StunnedSummonerBoss<Base>::Begin() {
    Base::Begin();
    // Set after the base Begin, so this value has the last word over any time chosen there.
    this->SetStunnedTime(BOSS_STUNNED_TIME);
}

template <class Base>
void StunnedSummonerBoss<Base>::Update() {
    Base::Update();
    _time += eng::Time::Delta();
    // The first second is left to the fall itself, when being high above the ground is normal.
    if (_time <= 1.0f) return;
    Character* c = this->character();
    if (!c || !LevelManager::exists()) return;
    // A boss left hanging on a ledge gets his agent back so he is put on the mesh again.
    const eng::Vec3 p = c->GetPosition();
    const eng::Vec3 ground = LevelManager::instance()->rayCastManager()->GetGroundPointFromPosition(p);
    // With the boss at height 3 and the ground at 1.5 the gap is 1.5, so the agent comes on; a gap
    // of exactly 1 does not count. The test repeats every update while he is down.
    if (p.y - ground.y > 1.0f) c->ToggleNavMeshAgent(true);
}

// The base version is not called, so whatever it sets up for lifting never comes into being.
template <class Base>
void StunnedSummonerBoss<Base>::CreatePickCollider() {
    // No lifting a boss: the body only stops blocking the heroes while it lies.
    ToggleCapsule(this->character(), false);
}

template <class Base>
void StunnedSummonerBoss<Base>::End() {
    // Undoes CreatePickCollider; without it the boss would leave the stun with his capsule still
    // off.
    ToggleCapsule(this->character(), true);
    Base::End();
}

// Returning this state keeps the boss lying where he is; the base decides about death only once
// health has reached zero.
template <class Base>
CharacterState_STUNNED* StunnedSummonerBoss<Base>::GoingToDie() {
    Character* c = this->character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    if (s && s->health <= 0.0f) return Base::GoingToDie();
    return this;
}

void CharacterState_HITTED_FORNAXI::SelectAnimationByAttack(CharacterAttack* attack) {
    CharacterState_HITTED_ENEMY::SelectAnimationByAttack(attack);
    if (attack && attack->animationClipName_attack == "doubleSlap") SetHit(std::make_unique<HitDoublePants>());
}

void HittedSummonerBoss::CheckStun() {
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    CharacterAttack* attack = _enemyAttack.Get();
    // Written from scratch without calling the base class's CheckStun; the checks below can only
    // turn the result to false.
    _goingToStunned = GameStats::CheckStun(c, attack);
    if (s && !s->ignoreStunningRules) {
        if (s->stunnedCount > 0) _goingToStunned = false;
        if (dynamic_cast<HitStepOn*>(_currentHit.get()) && !dynamic_cast<HitHand*>(_currentHit.get()))
            _goingToStunned = false;
    }
    if (IsA(attack, "CharacterAttack_BLOCKED_FIST")) _goingToStunned = false;
}

// The template bodies live in this source file, so the two variants the boss classes derive from
// are instantiated here for other files to link against.
template class StunnedSummonerBoss<CharacterState_STUNNED_TELLUMO>;
template class StunnedSummonerBoss<CharacterState_STUNNED_FORNAXI>;

static const auto kRegTellumo =
    eng::Register<CharacterState_STUNNED_TELLUMO, CharacterState_STUNNED_ENEMY>("CharacterState_STUNNED_TELLUMO");
static const auto kRegFornaxi =
    eng::Register<CharacterState_STUNNED_FORNAXI, CharacterState_STUNNED_ENEMY>("CharacterState_STUNNED_FORNAXI");
// The boss states name the plain stunned states as their registered base, since the template
// between them is not registered.
static const auto kRegTellumoBoss = eng::Register<CharacterState_STUNNED_TELLUMO_BOSS, CharacterState_STUNNED_TELLUMO>(
    "CharacterState_STUNNED_TELLUMO_BOSS");
static const auto kRegFornaxiBoss = eng::Register<CharacterState_STUNNED_FORNAXI_BOSS, CharacterState_STUNNED_FORNAXI>(
    "CharacterState_STUNNED_FORNAXI_BOSS");

static const auto kRegHitFornaxi =
    eng::Register<CharacterState_HITTED_FORNAXI, CharacterState_HITTED_ENEMY>("CharacterState_HITTED_FORNAXI");
static const auto kRegHitTellumoBoss = eng::Register<CharacterState_HITTED_TELLUMO_BOSS, CharacterState_HITTED_ENEMY>(
    "CharacterState_HITTED_TELLUMO_BOSS");
static const auto kRegHitFornaxiBoss = eng::Register<CharacterState_HITTED_FORNAXI_BOSS, CharacterState_HITTED_ENEMY>(
    "CharacterState_HITTED_FORNAXI_BOSS");

}  // namespace zot
