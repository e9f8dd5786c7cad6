/*
 * Chooses a HitType object for each blow and lets it run the reaction until it sends the brawler
 * back to idle. Attacks come in through SelectAnimation, and other damagers through Initialize,
 * which either flinches or goes straight to death or the stun. Spent health is caught by LeaveHit,
 * which turns the end of a reaction into a stun. The push vector set up by the base class is
 * handed on to that stun.
 */
#include "game/enemies/ringbrawler/CharacterState_HITTED_CADDORO.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/enemies/ringbrawler/CharacterAttack_CADDORO_RUNCHARGE.h"

namespace zot {
namespace {

using Self = CharacterState_HITTED_CADDORO;
constexpr auto HITTED = CharacterAnimation::HITTED;

void Idle(Self* p) { p->ChangeState<CharacterState_IDLE>(); }

}  // namespace

void Self::HitSimple::Begin(Self* p) {
    HitType::Begin(p);
    p->PlayAnimationByName(HITTED, "hitHigh", 12.0f);
}
void Self::HitSimple::Update() {
    if (ClipStopped()) Idle(_parentState);
}
void Self::HitSimpleDown::Begin(Self* p) {
    HitType::Begin(p);
    p->PlayAnimationByName(HITTED, "hitLow", 12.0f);
}

void Self::HitRunStunned::Begin(Self* p) {
    HitType::Begin(p);
    _time = 0.0f;
    p->PlayAnimationByName(HITTED, "idle_stunned", 12.0f);
}
// Timed by the clock, not by the clip: the daze ends after one second even if "idle_stunned" is
// still playing.
void Self::HitRunStunned::Update() {
    _time += eng::Time::Delta();
    if (_time > 1.0f) Idle(_parentState);
}

void Self::HitPungiball::Begin(Self* p) {
    HitType::Begin(p);
    p->PlayAnimationByName(HITTED, "idle_stunned", SlapRate(_attack.Get()));
}
void Self::HitPungiball::Update() {
    // SelectAnimation makes a new object for each slap, so this time starts at zero again and the
    // six seconds count from the latest one.
    _hitTime += eng::Time::Delta();
    if (ClipStopped()) {
        Character* c = _parentState->character();
        if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->StopAnimation();
        // The same clip is restarted whenever it runs out, at a rate worked out from how much of
        // the six seconds has passed.
        _parentState->PlayAnimationByName(HITTED, "idle_stunned",
                                          CharacterState_HITTED_ENEMY::HitPungiball::ReplayFps(_hitTime, _hitTimeMax));
    }
    if (_hitTime >= _hitTimeMax) Idle(_parentState);
}

void Self::SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea* area) {
    _attackHit = attack;
    _hitTime = 0.0f;
    // The order decides: slaps and the charge are known by their type, and only other attacks are
    // sorted by the heading of the area. A heading with y of -0.5 gives the low flinch; -0.05, or
    // no area, gives the high one.
    if (CharacterState_HITTED_ENEMY::IsA(attack, "CharacterAttack_SLAPS"))
        _currentHit = std::make_unique<HitPungiball>(attack);
    else if (dynamic_cast<CharacterAttack_CADDORO_RUNCHARGE*>(attack)) _currentHit = std::make_unique<HitRunStunned>();
    else if (area && area->Heading().y < -0.1f) _currentHit = std::make_unique<HitSimpleDown>();
    else _currentHit = std::make_unique<HitSimple>();
    Character* c = character();
    Character* attacker = attack ? attack->character() : nullptr;
    if (c && attacker) {
        const eng::Vec3 to = attacker->GetPosition() - c->GetPosition();
        // He turns to face the attacker. When both stand on the same spot there is no direction to
        // normalize, so a zero vector is passed.
        c->SetDirection(to.Length() < 1e-5f ? eng::Vec3{} : to.Normalized());
    }
    _currentHit->Begin(this);
    if (c) AudioManager::PlayOneShot(GRUNT, c->gameObject());
}

void Self::Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) {
    CharacterState_HITTED::Initialize(damager, pushVector, hitType);
    _hitTime = 0.0f;
    Character* c = character();
    // Damagers that are not characters cause a plain flinch, facing against the push, unless the
    // hit is a slide.
    if (!dynamic_cast<Character*>(damager) && hitType != DamagerHitType::SLIDE) {
        _currentHit = std::make_unique<HitSimple>();
        _currentHit->Begin(this);
        if (c) {
            c->SetDirection(_pushVector * -1.0f);
            AudioManager::PlayOneShot(GRUNT, c->gameObject());
        }
        return;
    }
    // A thrown body or a slide: at no health he dies, even when he may not.
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    if (s && s->health <= 0.0f) {
        Die();
        return;
    }
    Stun();
    if (s) s->stunnedCount += 1;
}

void Self::Stun() {
    // Copied before the state change, because ChangeState leaves this state and the push is still
    // needed for the next one.
    const eng::Vec3 push = _pushVector;
    if (auto* stunned = ChangeState<CharacterState_STUNNED>()) stunned->AddPushForce(push, -1.0f);
}

// Returns true only after the change to the stun has been made.
bool Self::LeaveHit() {
    if (!HealthSpent()) return false;
    Stun();
    return true;
}

static const auto kReg =
    eng::Register<CharacterState_HITTED_CADDORO, CharacterState_HITTED>("CharacterState_HITTED_CADDORO");

}  // namespace zot
