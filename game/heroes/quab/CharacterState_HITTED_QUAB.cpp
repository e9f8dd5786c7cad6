/*
 * Turns a blow on the heavy hero into a clip, a push and, for the worst ones, a stun. Initialize
 * records what kind of hit came from a damager and then calls SelectAnimation without an attack;
 * SelectAnimation picks the clip and asks ProcessGoingToStun whether to leave for the stunned
 * state. Update waits for the clip to finish, and End applies the knock-back if the hit was marked
 * heavy.
 */
#include "game/heroes/quab/CharacterState_HITTED_QUAB.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/ReactionSteps.h"
#include "game/core/Utils.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {
namespace {

float SideOf(Character* c) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return d ? d->side() : 1.0f;
}

}  // namespace

void CharacterState_HITTED_QUAB::Begin() {
    if (Character* c = character()) _originalPosition = c->GetPosition();
    CharacterState_HITTED::Begin();
}

void CharacterState_HITTED_QUAB::Initialize(IDamagerItem* damager, const eng::Vec3& pushVector,
                                            DamagerHitType hitType) {
    CharacterState_HITTED::Initialize(damager, pushVector, hitType);
    Character* c = character();
    _hitType = hitType;
    // Only the block's counter window hits him with himself as the damager, when he misses it.
    if (c && dynamic_cast<Character*>(damager) == c) _fromAutoFist = true;
    if (hitType == DamagerHitType::SPECIAL_NUNCHAKO) _animFPS = 8.0f;
    // The hit type, the counter flag and the clip speed must be set by now, because
    // SelectAnimation reads all three.
    SelectAnimation(nullptr, nullptr);
    // An item batted back at him is a heavy blow: he turns to whoever sent it. Not once it floored him.
    auto* item = dynamic_cast<PickableItem*>(damager);
    // SelectAnimation may have moved him to the stunned state, so the current state is checked
    // again before a clip is played over it.
    if (!c || !item || !item->isBouncedBack() || !stateMachine() || stateMachine()->currentState() != this) return;
    const eng::Vec3 v = item->BattedPushOn(c, SideOf(c));
    PlayAnimationByName(CharacterAnimation::HITTED, "heavy_hit", 12.0f);
    c->SetDirection(-v);
    _heavyHit = true;
}

void CharacterState_HITTED_QUAB::SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea* area) {
    Character* c = character();
    if (!c) return;
    // Positive when the push goes the way he faces, so the blow came from behind. Facing (1,0,0),
    // a push of (-3,0,0) gives -1 and "hit_low", while (-3,1,0) also lifts and gives "hit_high".
    const float d = eng::Vec3::Dot(_pushVector.Normalized(), c->direction().Normalized());
    const char* clip =
        d >= 0.0f ? (_pushVector.y > 0.0f ? "hit_low" : "hit_back") : (_pushVector.y > 0.0f ? "hit_high" : "hit_low");
    PlayAnimationByName(CharacterAnimation::HITTED, clip, _animFPS);
    // Dropped only after the clip is chosen, so a push of length 1.5 moves nobody but still
    // decides the clip.
    if (_pushVector.Length() < 2.0f) _pushVector = {};
    Character* attacker = attack ? attack->character() : nullptr;
    const float side = attacker ? reaction::StrikerSide(c, attacker) : SideOf(c);
    if ((attack && area && area->damage > 1.0f) || _fromAutoFist) {
        PlayAnimationByName(CharacterAnimation::HITTED, "heavy_hit", 12.0f);
        _pushVector = {};
        c->SetDirection(eng::Vec3{-side, 0, 0});
        _heavyHit = true;
    }
    if (ProcessGoingToStun(attack, area)) {
        const eng::Vec3 push = _pushVector.Normalized();
        if (auto* floored = dynamic_cast<CharacterState_STUNNED_PLAYER*>(ChangeState<CharacterState_STUNNED>())) {
            floored->AddPushForce(push, -1.0f);
            floored->goingToDie = false;
        }
    }
}

// With an attack, the attack, its area and its object's name decide and the hit type is ignored;
// without one, the hit type decides alone. Area damage of 2 is thus a heavy hit by itself, and 3
// also floors him. At zero health the answer is no.
bool CharacterState_HITTED_QUAB::ProcessGoingToStun(CharacterAttack* attack, CharacterAttack::AttackArea* area) {
    Character* c = character();
    CharacterStats* stats = c ? c->stats.Get() : nullptr;
    if (!stats || stats->health <= 0.0f) return false;
    if (attack) {
        return eng::Registry::IsA(*attack, "CharacterAttack_ENEMYFAT_RUNCHARGE") || (area && area->damage >= 3.0f) ||
               attack->gameObject()->name() == "CaptainStick" || attack->gameObject()->name() == "MadDamager";
    }
    return _hitType == DamagerHitType::HEAVY || _hitType == DamagerHitType::ENVIRONMENTAL;
}

// Ends with his clip rather than after the base's fixed flinch time.
void CharacterState_HITTED_QUAB::Update() {
    CharacterState::Update();
    if (ListenStun()) return;
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d || !d->IsAnimationPlaying(CharacterAnimation::HITTED)) ChangeState<CharacterState_IDLE>();
    UpdatePushVector();
    // The idle change above may already have ended this state, and attack input must not be
    // handled from a state he has left.
    if (stateMachine() && stateMachine()->currentState() == this) ListenAttackInputs();
}

void CharacterState_HITTED_QUAB::End() {
    Character* c = character();
    if (c && _heavyHit) {
        // Backwards from the side he faces: at x 5 with side 1 the target is x 3.85, which is then
        // looked up on the nav mesh.
        const eng::Vec3 to = c->GetPosition() + eng::Vec3{-SideOf(c) * HEAVY_KNOCK_BACK, 0, 0};
        c->transform()->SetPosition(Utils::GetNavMeshPoint(to, 10.0f));
    }
    CharacterState_HITTED::End();
}

static const auto kReg = eng::Register<CharacterState_HITTED_QUAB, CharacterState_HITTED>("CharacterState_HITTED_QUAB");

}  // namespace zot
