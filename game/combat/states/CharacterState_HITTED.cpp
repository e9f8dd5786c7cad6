/*
 * Plays the flinch that follows a blow and decides where the character goes from it. One of the
 * two Initialize overloads supplies the push and its decay speed; Update then checks health first,
 * eases the push and returns to idle when time or push runs out. States with hit types of their
 * own can drive UpdateWithHitType instead, which shares the push but leaves through LeaveHit.
 * Health spent leads to the stunned or dead state, and the remaining push is passed along.
 */
#include "game/combat/states/CharacterState_HITTED.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterArmor.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/combat/states/ReactionSteps.h"
#include "game/core/Game.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

void CharacterState_HITTED::Initialize(CharacterAttack* attack, CharacterAttack::AttackArea* area) {
    _attack = attack;
    if (area) _attackArea = *area;
    // The push is set before the clip is chosen, so an override of SelectAnimation can already
    // read it. A null area leaves both the push and the stored copy of the area as they were.
    SetPushVector(attack, area);
    SelectAnimation(attack, area);
    _speed = eng::Random::Float(5.0f, 20.0f);
}

void CharacterState_HITTED::SelectAnimation(CharacterAttack*, CharacterAttack::AttackArea*) {
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->PlayAnimation(CharacterAnimation::HITTED, 0.0f, 0.0f);
}

void CharacterState_HITTED::SpawnItemOnDeath(Character* character) {
    // Only characters that carry a drop table drop anything.
    auto* spawner = character ? character->GetComponent<PickableItemsSpawner>() : nullptr;
    if (!spawner) return;
    // Only the length of this vector is used, as the strength of the toss. With a level facing of
    // length 1 it is 100 times the root of 2, about 141.
    const eng::Vec3 force = (eng::Vec3{0, 1, 0} + character->direction()) * 100.0f;
    spawner->Spawn(character->GetPosition() + eng::Vec3{0, 6, 0}, force.Length());
}

void CharacterState_HITTED::Initialize(IDamagerItem*, const eng::Vec3& pushVector, DamagerHitType) {
    _speed = eng::Random::Float(5.0f, 20.0f);
    // Depth is dropped, so a hit from an item pushes along x and y only.
    _pushVector = {pushVector.x, pushVector.y, 0.0f};
}

void CharacterState_HITTED::SetPushVector(CharacterAttack* attack, CharacterAttack::AttackArea* area) {
    if (!attack || !area) return;
    const eng::Vec3 f = attack->characterDirection();
    // The area's angles turn the forward axis into a direction relative to the attacker, and
    // LookRotation then turns that to where the attacker faces. An attacker with practically no
    // direction cannot give a rotation, so the unturned vector is used.
    eng::Vec3 v = eng::Quat::Euler(area->direction.x, area->direction.y, area->direction.z) * eng::Vec3{0, 0, 1};
    v = v.Normalized();
    const eng::Vec3 d = f.Length() < 1e-5f ? v : eng::Quat::LookRotation(f, eng::Vec3{0, 1, 0}) * v;
    if (auto* charged = dynamic_cast<CharacterAttack_CHARGED*>(attack)) {
        const float maxT = charged->maxChargeTimeToPerformAttack;
        // The push grows with the charge. With a range of 2 to 6 and 0.5 s charged out of 2 s, k
        // is 0.25 and the push is 3. A maximum of zero counts as fully charged, which avoids
        // dividing by it. An uncharged attack picks a random value in the range and halves it,
        // here 1 to 3.
        const float k = maxT > 0.0f ? std::clamp(charged->_chargingTime / maxT, 0.0f, 1.0f) : 1.0f;
        _pushVector = d * (area->pushRange.x + (area->pushRange.y - area->pushRange.x) * k);
        _fromChargedAttack = true;
    } else {
        _pushVector = d * eng::Random::Float(area->pushRange.x, area->pushRange.y) * 0.5f;
    }
    _pushVector.z = 0.0f;
}

void CharacterState_HITTED::Begin() {
    CharacterState::Begin();
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) {
        // A character without a hit clip keeps standing.
        if (!d->PlayAnimation(CharacterAnimation::HITTED, 0.0f, 0.0f))
            d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
    }
    MakeNavMeshAgentPushableByPlayers(true);
}

void CharacterState_HITTED::End() {
    MakeNavMeshAgentPushableByPlayers(false);
    reaction::BackOntoTheFloor(character());
}

void CharacterState_HITTED::UpdatePushVector() {
    const float dt = Game::deltaTime();
    // The share of the push lost this frame: speed 10 at 0.02 s gives 0.6, so 40 percent remains.
    // The clamp at 1 keeps a long frame from overshooting zero and turning the push around.
    const float k = std::clamp(_speed * dt * 3.0f, 0.0f, 1.0f);
    _pushVector = _pushVector + (eng::Vec3{} - _pushVector) * k;
    // The step uses at most 0.05 s, so a frame of 0.2 s cannot throw the body four times as far.
    if (Character* c = character()) reaction::PushMove(c, _pushVector * std::clamp(dt, 0.0f, 0.05f) * 3.0f);
}

bool CharacterState_HITTED::ListenStun() {
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    if (!s || s->health > 0.0f) return false;
    // Stunning is tried before death, so a stunnable character with no health left goes down
    // rather than dying here.
    if (s->isStunnable) {
        if (auto* stunned = ChangeState<CharacterState_STUNNED>()) stunned->AddPushForce(_pushVector, -1.0f);
    } else if (!s->cantDie) {
        if (auto* dead = ChangeState<CharacterState_DEAD>()) dead->PlayAnimation();
    }
    return true;
}

void CharacterState_HITTED::Update() {
    CharacterState::Update();
    // Checked before anything else, so a character whose health is spent is not sent back to idle
    // by the timer below.
    if (ListenStun()) return;
    UpdatePushVector();
    _time += Game::deltaTime();
    // Whichever comes first ends the flinch. With frames of 0.06 s the sum reaches 0.24 on the
    // fourth and passes HIT_TIME there.
    if (_pushVector.Length() <= 0.01f || _time > HIT_TIME) ChangeState<CharacterState_IDLE>();
}

void CharacterState_HITTED::UpdateWithHitType() {
    // This clock runs on engine time and is separate from _time, which Update advances with the
    // game's own delta.
    _hitTime += eng::Time::Delta();
    if (LeaveHit()) return;
    UpdatePushVector();
    UpdateHitType();
}

bool CharacterState_HITTED::HealthSpent() const {
    Character* c = character();
    const CharacterStats* s = c ? c->stats.Get() : nullptr;
    return s && s->health <= 0.0f;
}

bool CharacterState_HITTED::MayDieNow() const {
    Character* c = character();
    // HealthSpent is true only when the character and its stats exist, so the order of the two
    // tests is what makes the second one valid.
    return HealthSpent() && !c->stats->cantDie;
}

bool CharacterState_HITTED::HitClipStopped() const {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    // Without a drawer the clip counts as ended, so a state waiting for it is not left waiting
    // forever.
    return !d || !d->IsAnimationPlaying(CharacterAnimation::HITTED);
}

void CharacterState_HITTED::Die() {
    // The push is copied while this state is still the current one. AddPushForce also starts the
    // death clip, so PlayAnimation need not be called as well.
    const eng::Vec3 push = _pushVector;
    if (auto* dead = ChangeState<CharacterState_DEAD>()) dead->AddPushForce(push);
    SpawnItemOnDeath(character());
}

float CharacterState_HITTED::SlapRate(CharacterAttack* attack) {
    eng::FieldView f = attack ? eng::FieldOf(*attack, "animSpeed") : eng::FieldView{};
    // No attack, no such field and a value that cannot be read as a float all give 0.
    return f ? f.Get<float>().value_or(0.0f) : 0.0f;
}

static const auto kReg = eng::Register<CharacterState_HITTED, CharacterState>("CharacterState_HITTED");

}  // namespace zot
