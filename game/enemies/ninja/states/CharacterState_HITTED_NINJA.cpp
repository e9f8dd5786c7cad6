/*
 * Plays a ninja's reaction to being hit through an interchangeable HitType object. HitFlip pushes
 * the ninja sideways until its animation stops, while HitBlockedFist holds a pose until the hero's
 * counter is over. SelectAnimation and Initialize choose the hit and pass it to StartHit, and both
 * hits leave for IDLE by themselves. The AI's control of facing is locked during a flip and must
 * be released on every way out.
 */
#include "game/enemies/ninja/states/CharacterState_HITTED_NINJA.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/heroes/shared/CharacterAttack_BLOCKED_FIST.h"

namespace zot {

using Self = CharacterState_HITTED_NINJA;
constexpr auto HITTED = CharacterAnimation::HITTED;

void Self::HitFlip::Begin(Self* p) {
    HitType::Begin(p);
    if (Character* c = p->character()) c->SetCanAIforceDirection(false);
    p->PlayAnimationByName(HITTED, "hittedFlip", 16.0f);
}

void Self::HitFlip::Update() {
    Character* c = _parentState->character();
    if (!c) return;
    const float dt = eng::Time::Delta();
    // Only the sign of the push matters here; a push without any x part goes to the right.
    const float side = _parentState->pushVector().x < 0.0f ? -1.0f : 1.0f;
    c->transform()->SetPosition(c->GetPosition() + eng::Vec3::right() * (side * dt * pushSpeed));
    // The speed fades in proportion to itself: at 0.02 seconds a frame it loses 4 percent, so 10
    // becomes 9.6. The clamp keeps a frame longer than half a second from turning it negative.
    pushSpeed -= pushSpeed * std::clamp(2.0f * dt, 0.0f, 1.0f);
    CharacterDrawer* d = c->drawer.Get();
    // A missing drawer also ends the flip, since there would be no animation to wait for.
    if (!d || !d->IsAnimationPlaying(HITTED)) {
        c->SetCanAIforceDirection(true);
        _parentState->ChangeState<CharacterState_IDLE>();
    }
}

Self::HitBlockedFist::HitBlockedFist(CharacterAttack_BLOCKED_FIST* attack) : _attack(attack) {}

void Self::HitBlockedFist::Begin(Self* p) {
    HitType::Begin(p);
    // The pose stands still for as long as the hero holds the ninja.
    p->PlayAnimationByName(CharacterAnimation::CUSTOM, "kickL_blocked", 0.00001f);
}

void Self::HitBlockedFist::Update() {
    // A counter that no longer exists releases the ninja just like one that has ended.
    CharacterAttack_BLOCKED_FIST* a = _attack.Get();
    if (!a || a->IsEnded()) _parentState->ChangeState<CharacterState_IDLE>();
}

void Self::StartHit(std::unique_ptr<HitType> hit) {
    _hitTime = 0.0f;
    // Stored before Begin is called, so the hit is already the current one while it sets itself
    // up.
    _currentHit = std::move(hit);
    _currentHit->Begin(this);
    if (Character* c = character()) AudioManager::PlayOneShot(GRUNT, c->gameObject());
}

void Self::SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea*) {
    _attack = attack;
    Character* c = character();
    Character* attacker = attack ? attack->character() : nullptr;
    if (c && attacker) {
        const eng::Vec3 to = attacker->GetPosition() - c->GetPosition();
        // Turns the ninja toward its attacker. When both stand on the same spot there is no
        // direction to normalize, so zero is passed.
        c->SetDirection(to.Length() < 1e-5f ? eng::Vec3{} : to.Normalized());
    }
    if (auto* fist = dynamic_cast<CharacterAttack_BLOCKED_FIST*>(attack)) {
        // EnemyNinjaNunchako reads this through isBlocked to decide whether the ninja can still
        // catch its weapon.
        _isBlocked = true;
        StartHit(std::make_unique<HitBlockedFist>(fist));
    } else {
        StartHit(std::make_unique<HitFlip>());
    }
}

void Self::Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) {
    CharacterState_HITTED::Initialize(damager, pushVector, hitType);
    // The push points away from the damager, so its reverse makes the ninja face where the hit
    // came from.
    if (Character* c = character()) c->SetDirection(pushVector * -1.0f);
    StartHit(std::make_unique<HitFlip>());
}

bool Self::LeaveHit() {
    if (!HealthSpent()) return false;
    // Copied before the change of state, so the same push can be handed on to the stunned state.
    const eng::Vec3 push = _pushVector;
    if (auto* stunned = ChangeState<CharacterState_STUNNED>()) {
        stunned->GoingToDie();
        stunned->AddPushForce(push, -1.0f);
    }
    // Spent health answers true even if the change to the stunned state gave back nothing.
    return true;
}

void Self::End() {
    CharacterState_HITTED::End();
    if (_currentHit) _currentHit->End();
    // A hit cut short by another state must not leave the AI unable to turn the ninja.
    if (Character* c = character()) c->SetCanAIforceDirection(true);
}

// While held, further attacks are dropped. Otherwise the call goes straight to CharacterState's
// handler, bypassing any in CharacterState_HITTED; ProcessHit follows the same rule.
void Self::ProcessAttacked(CharacterAttack* attack) {
    if (!Held()) CharacterState::ProcessAttacked(attack);
}

void Self::ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) {
    if (!Held()) CharacterState::ProcessHit(damager, pushVector, hitType);
}

static const auto kReg = eng::Register<Self, CharacterState_HITTED>("CharacterState_HITTED_NINJA");

}  // namespace zot
