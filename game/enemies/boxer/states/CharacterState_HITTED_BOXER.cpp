/*
 * Turns what struck the boxer into a reaction object, _currentHit, which drives the state until it
 * changes to idle. Blows arrive through SelectAnimation, which picks the reaction from the attack
 * and its area; other damagers arrive through Initialize, which may go straight to a stun or to
 * death. UpdateHitType passes updates on to the reaction, and LeaveHit can end the state by death.
 */
#include "game/enemies/boxer/states/CharacterState_HITTED_BOXER.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"

namespace zot {
namespace {

using Self = CharacterState_HITTED_BOXER;
constexpr auto HITTED = CharacterAnimation::HITTED;

// Goes by the object's name in any letter case, so "BigHammer" matches. The lambda takes unsigned
// char because std::tolower is undefined for negative values.
bool NamedHammer(const CharacterAttack* attack) {
    if (!attack) return false;
    std::string name = attack->gameObject()->name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return name.find("hammer") != std::string::npos;
}

}  // namespace

void Self::HitType::Update() {
    if (_parentState->HitClipStopped()) _parentState->ChangeState<CharacterState_IDLE>();
}

void Self::HitClip::Begin(Self* p) {
    HitType::Begin(p);
    p->PlayAnimationByName(HITTED, _clip, 0.0f);
}

void Self::HitPungiball::Begin(Self* p) {
    HitType::Begin(p);
    p->PlayAnimationByName(HITTED, "hit_pungiball", SlapRate(_attack.Get()));
}

// Replays the clip each time it ends, until six seconds have passed. With 2.5 s gone the rate is
// floor(6 - 2.5 + 1) = 4; near the end it is still 1, so the clip keeps moving.
void Self::HitPungiball::Update() {
    _hitTime += eng::Time::Delta();
    if (_parentState->HitClipStopped()) {
        Character* c = _parentState->character();
        if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->StopAnimation();
        // The punching-bag sway slows down by a frame per second each second.
        _parentState->PlayAnimationByName(HITTED, "hit_pungiball", std::floor(_hitTimeMax - _hitTime + 1.0f));
    }
    if (_hitTime >= _hitTimeMax) _parentState->ChangeState<CharacterState_IDLE>();
}

// The order of the tests matters: slaps win over a hammer, and a hammer over the direction of the
// blow. A heading with y of -0.3 gives the low flinch; -0.05, or no area, gives the high one.
void Self::SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea* area) {
    _attack = attack;
    _hitTime = 0.0f;
    if (CharacterState_HITTED_ENEMY::IsA(attack, "CharacterAttack_SLAPS"))
        _currentHit = std::make_unique<HitPungiball>(attack);
    else if (NamedHammer(attack)) _currentHit = std::make_unique<HitHammer>();
    else if (area && area->Heading().y < -0.1f) _currentHit = std::make_unique<HitSimpleDown>();
    else _currentHit = std::make_unique<HitSimpleUp>();
    Character* c = character();
    Character* attacker = attack ? attack->character() : nullptr;
    if (c && attacker) {
        // Two characters on the same spot have no direction between them, so a zero vector is
        // passed instead of normalising one.
        const eng::Vec3 to = attacker->GetPosition() - c->GetPosition();
        c->SetDirection(to.Length() < 1e-5f ? eng::Vec3{} : to.Normalized());
    }
    _currentHit->Begin(this);
}

void Self::Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) {
    CharacterState_HITTED::Initialize(damager, pushVector, hitType);
    _hitTime = 0.0f;
    Character* c = character();
    if (dynamic_cast<Character*>(damager) || hitType == DamagerHitType::SLIDE) {
        if (MayDieNow()) {
            Die();
            return;
        }
        // Copied first, because the state change leaves this state while the push is still needed
        // for the next one.
        const eng::Vec3 push = _pushVector;
        if (auto* stunned = ChangeState<CharacterState_STUNNED>()) stunned->AddPushForce(push, -1.0f);
        if (CharacterStats* s = c ? c->stats.Get() : nullptr) s->stunnedCount += 1;
        return;
    }
    _currentHit = std::make_unique<HitSimpleDown>();
    _currentHit->Begin(this);
    // The push points away from the source, so its reverse turns the boxer towards it: a push
    // along +x makes him face -x.
    if (c) c->SetDirection(_pushVector * -1.0f);
}

bool Self::LeaveHit() {
    if (!MayDieNow()) return false;
    Die();
    return true;
}

static const auto kReg =
    eng::Register<CharacterState_HITTED_BOXER, CharacterState_HITTED>("CharacterState_HITTED_BOXER");

}  // namespace zot
