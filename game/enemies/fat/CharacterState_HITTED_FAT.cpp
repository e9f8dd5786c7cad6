/*
 * Gives a heavy enemy a flinch object for a blow or a plain damager, and a knock-down for a thrown
 * character or a slide. SelectAnimation and Initialize are the two ways in; both store the flinch
 * in _currentHit and begin it, and its updates run until it returns to idle. LeaveHit cuts this
 * short when health is spent, through the same KnockDown that Initialize uses.
 */
#include "game/enemies/fat/CharacterState_HITTED_FAT.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"

namespace zot {
namespace {

using Self = HeavyEnemyHitted;
constexpr auto HITTED = CharacterAnimation::HITTED;

}  // namespace

void Self::HitType::Play(const std::string& clip, float fps) {
    if (_parentState) _parentState->PlayAnimationByName(HITTED, clip, fps);
}

void Self::HitType::BackToIdle() {
    if (_parentState) _parentState->ChangeState<CharacterState_IDLE>();
}

void Self::HitSimple::Begin(Self* p) {
    HitType::Begin(p);
    Play("hit_high", 8.0f);
}
void Self::HitSimple::Update() {
    if (ClipStopped()) BackToIdle();
}
// Calls HitType::Begin and not HitSimple::Begin, which would start the high clip first. The
// inherited Update still ends the flinch.
void Self::HitSimpleDown::Begin(Self* p) {
    HitType::Begin(p);
    Play(p->lowHitClip(), 8.0f);
}

void Self::HitPungiball::Begin(Self* p) {
    HitType::Begin(p);
    Play("stunned", SlapRate(_attack.Get()));
}
// The sway restarts whenever its clip ends, at a rate worked out from the time passed, and gives
// way to idle once _hitTimeMax is reached.
void Self::HitPungiball::Update() {
    _hitTime += eng::Time::Delta();
    if (ClipStopped()) Play("stunned", CharacterState_HITTED_ENEMY::HitPungiball::ReplayFps(_hitTime, _hitTimeMax));
    if (_hitTime >= _hitTimeMax) BackToIdle();
}

// Slaps are tested first, whatever their direction. Otherwise a heading with y below -0.1 gives
// the low flinch, and a flatter or rising one, or no area, the high one.
void Self::SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea* area) {
    _attackHit = attack;
    // No stun roll here: blows alone never knock a heavy enemy down.
    if (CharacterState_HITTED_ENEMY::IsA(attack, "CharacterAttack_SLAPS"))
        _currentHit = std::make_unique<HitPungiball>(attack);
    else if (area && area->Heading().y < -0.1f) _currentHit = std::make_unique<HitSimpleDown>();
    else _currentHit = std::make_unique<HitSimple>();
    Character* c = character();
    Character* attacker = attack ? attack->character() : nullptr;
    if (c && attacker) c->SetDirection((attacker->GetPosition() - c->GetPosition()).Normalized());
    _currentHit->Begin(this);
    if (c) AudioManager::PlayOneShot(GRUNT, c->gameObject());
}

void Self::Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) {
    CharacterState_HITTED::Initialize(damager, pushVector, hitType);
    Character* c = character();
    if (hitType != DamagerHitType::SLIDE && !dynamic_cast<Character*>(damager)) {
        _currentHit = std::make_unique<HitSimple>();
        _currentHit->Begin(this);
        if (c) {
            // Reversing the push turns the enemy towards where it came from.
            c->SetDirection(_pushVector * -1.0f);
            AudioManager::PlayOneShot(GRUNT, c->gameObject());
        }
        return;
    }
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    // Health already spent means death here, with no knock-down to give any back.
    if (s && s->health <= 0.0f) Die();
    else KnockDown(true);
}

void Self::KnockDown(bool extraCount) {
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    // Taken before the state change, since this state is left by the time the push is handed over.
    const eng::Vec3 push = _pushVector;
    if (auto* stunned = ChangeState<CharacterState_STUNNED>()) {
        stunned->AddPushForce(push, -1.0f);
        // CharacterState_STUNNED_FAT::Begin counts one by itself, so with this extra one a count
        // of 0 becomes 2, and the next knock-down, at 3, kills.
        if (extraCount && s) s->stunnedCount += 1;
    }
}

// Spent health leads to a knock-down, not straight to death: the stun state then restores some
// health or kills, depending on its count. Returns true once the knock-down has been asked for.
bool Self::LeaveHit() {
    if (!HealthSpent()) return false;
    KnockDown(false);
    return true;
}

void Self::UpdatePushVector() { CharacterState_HITTED::UpdatePushVector(); }

static const auto kRegFat =
    eng::Register<CharacterState_HITTED_FAT, CharacterState_HITTED>("CharacterState_HITTED_FAT");

}  // namespace zot
