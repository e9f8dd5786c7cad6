#include "game/heroes/orvanel/CharacterState_HITTED_ORVANEL.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/combat/states/ReactionSteps.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {
namespace {

// The fat enemies' charge comes with the enemies; it is recognised by its class name so this state does
// not wait for it.
bool IsFatRunCharge(CharacterAttack* attack) {
    return eng::Registry::Find("CharacterAttack_ENEMYFAT_RUNCHARGE") &&
           eng::Registry::IsA(*attack, "CharacterAttack_ENEMYFAT_RUNCHARGE");
}

}  // namespace

void CharacterState_HITTED_ORVANEL::Initialize(IDamagerItem* damager, const eng::Vec3& pushVector,
                                               DamagerHitType hitType) {
    CharacterState_HITTED::Initialize(damager, pushVector, hitType);
    _hitType = hitType;
    if (hitType == DamagerHitType::SPECIAL_NUNCHAKO) _animFPS = 2.0f;
    SelectAnimation(nullptr, nullptr);
    // An item batted back at him is a heavy blow that pushes him away from whoever sent it. Not once it
    // floored him.
    auto* item = dynamic_cast<PickableItem*>(damager);
    Character* c = character();
    if (!c || !item || !item->isBouncedBack() || !stateMachine() || stateMachine()->currentState() != this) return;
    CharacterDrawer* d = c->drawer.Get();
    _pushVector = item->BattedPushOn(c, d ? d->side() : 1.0f);
    PlayAnimationByName(CharacterAnimation::HITTED, "heavy_hit", 12.0f);
}

void CharacterState_HITTED_ORVANEL::SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea* area) {
    Character* c = character();
    if (!c) return;
    const float d = eng::Vec3::Dot(_pushVector.Normalized(), c->direction().Normalized());
    const bool lifts = _pushVector.y > 0.0f;
    // Pushed the way he faces means the blow came from behind.
    const char* clip = d >= 0.0f ? (lifts ? "hit_low" : "hit_back") : (lifts ? "hit_high" : "hit_low");
    PlayAnimationByName(CharacterAnimation::HITTED, clip, _animFPS);
    if (_pushVector.Length() < 2.0f) _pushVector = {};
    if (attack && area && area->GetDamage(attack) > 1.0f) {
        PlayAnimationByName(CharacterAnimation::HITTED, "heavy_hit", 18.0f);
        _pushVector = eng::Vec3{1, 0, 0} * reaction::StrikerSide(c, attack->character());
    }
    if (ProcessGoingToStun(attack, area)) {
        const eng::Vec3 push = _pushVector;
        if (auto* stunned = ChangeState<CharacterState_STUNNED>()) {
            stunned->AddPushForce(push, -1.0f);
            if (auto* ko = dynamic_cast<CharacterState_STUNNED_PLAYER*>(stunned)) ko->goingToDie = false;
        }
    }
}

bool CharacterState_HITTED_ORVANEL::ProcessGoingToStun(CharacterAttack* attack, CharacterAttack::AttackArea* area) {
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    // Out of health, the base stun check takes over.
    if (!s || s->health <= 0.0f) return false;
    if (!attack) return _hitType == DamagerHitType::HEAVY || _hitType == DamagerHitType::ENVIRONMENTAL;
    if (IsFatRunCharge(attack)) return true;
    if (area && area->GetDamage(attack) >= 3.0f) return true;
    const std::string& name = attack->gameObject()->name();
    return name == "CaptainStick" || name == "MadDamager";
}

void CharacterState_HITTED_ORVANEL::Update() {
    CharacterState::Update();
    if (ListenStun()) return;
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d || !d->IsAnimationPlaying(CharacterAnimation::HITTED)) {
        // Changing state ends this one; the push and the attack buttons still get this frame.
        UpdatePushVector();
        ChangeState<CharacterState_IDLE>();
        return;
    }
    UpdatePushVector();
    ListenAttackInputs();
}

static const auto kReg =
    eng::Register<CharacterState_HITTED_ORVANEL, CharacterState_HITTED>("CharacterState_HITTED_ORVANEL");

}  // namespace zot
