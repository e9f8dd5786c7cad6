/*
 * Gives the captain his own walking, hit, stunned and batting behaviour on top of the enemy
 * states, and registers each class under its name with the base it stands in for. A blow is
 * answered by kind of attack and health left, and running out of health leads to the stunned
 * state, which puts his capsule back when it ends. A block makes a fresh bat swing in Begin,
 * drives it from Update and closes it in End. The swing changes the global time scale, so its End
 * has to run to restore normal speed. The hero to bat at is a static reference that must be set
 * before the swing begins.
 */
#include "game/bosses/captain/CharacterState_CAPTAIN.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack_CHARGED.h"
#include "game/core/Game.h"
#include "game/core/ZotVARS.h"
#include "game/heroes/orvanel/CharacterState_BLOCK_ORVANEL.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/RayCastManager.h"
#include "game/ui/hud/aim/HUDThrowAim.h"

namespace zot {
namespace {

// A null character or one without a capsule collider is passed over, so callers need no check of
// their own.
void ToggleCapsule(Character* c, bool on) {
    if (auto* capsule = c ? c->gameObject()->GetComponent<eng::CapsuleCollider>() : nullptr) capsule->SetEnabled(on);
}

std::string Text(const eng::Vec3& v) {
    return std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z);
}

}  // namespace

// ---- walk ----

void CharacterState_WALK_CAPTAIN::Begin() {
    // The captain never limps: his aching walk would read as the fight being won.
    _canAching = false;
    CharacterState_WALK_ENEMY::Begin();
}

// ---- hit ----

void CharacterState_HITTED_CAPTAIN::ProcessAttacked(CharacterAttack* attack) {
    // Knocked down and getting up: nothing lands until he stands again.
    if (dynamic_cast<HitFallAndStandup*>(_currentHit.get())) return;
    CharacterState_HITTED_ENEMY::ProcessAttacked(attack);
}

// The base check is not called, so health alone decides: 0 or less sets the flag, and a missing
// character or missing stats clears it.
void CharacterState_HITTED_CAPTAIN::CheckStun() {
    Character* c = character();
    _goingToStunned = c && c->stats && c->stats->health <= 0.0f;
}

void CharacterState_HITTED_CAPTAIN::SelectAnimationByAttack(CharacterAttack* attack) {
    const bool charged = dynamic_cast<CharacterAttack_CHARGED*>(attack) != nullptr;
    eng::Log::Info(std::string("********************HITTED CAPTAIN ") + (charged ? "True" : "False"));
    // The base runs first so that the SetHit calls below have the last word on the reaction. A
    // null attack casts to null and therefore counts as a parry.
    CharacterState_HITTED_ENEMY::SelectAnimationByAttack(attack);
    if (!charged) {
        SetHit(std::make_unique<HitParry>());
        return;
    }
    Character* c = character();
    // Missing stats read as 0 percent and so give the push. The comparison is strict: at 80
    // percent he falls and gets up, at exactly 75 he is pushed.
    const float hp = c && c->stats ? c->stats->currentHPPercentage() : 0.0f;
    if (hp > FALL_AND_STANDUP_ABOVE_HP) SetHit(std::make_unique<HitFallAndStandup>());
    else SetHit(std::make_unique<HitPush>(1.0f));
}

void CharacterState_HITTED_CAPTAIN::Die() {
    // Copied before the state change, so the push does not depend on what leaving this state does
    // to the field.
    const eng::Vec3 push = _pushVector;
    // The state machine's overrides turn this into the captain's own knock-down.
    if (auto* stunned = ChangeState<CharacterState_STUNNED>()) stunned->AddPushForce(push, -1.0f);
}

// ---- knock-down ----

void CharacterState_STUNNED_CAPTAIN::Begin() {
    CharacterState_STUNNED_ENEMY::Begin();
    // Set after the base Begin, so a length chosen there cannot replace the captain's own.
    SetStunnedTime(CAPTAIN_STUNNED_TIME);
    _time = 0.0f;
    ToggleCapsule(character(), false);
}

void CharacterState_STUNNED_CAPTAIN::Update() {
    CharacterState_STUNNED_ENEMY::Update();
    _time += eng::Time::Delta();
    // The ledge test waits out the first second of the stun. _time restarts in Begin, so each
    // knock-down gets the same delay.
    if (_time <= 1.0f) return;
    Character* c = character();
    if (!c || !LevelManager::exists()) return;
    // Left hanging on a ledge, he gets his agent back so that he is put on the mesh again.
    const eng::Vec3 p = c->GetPosition();
    const eng::Vec3 ground = LevelManager::instance()->rayCastManager()->GetGroundPointFromPosition(p);
    // With his feet at 3.0 and the ground below at 1.5 the gap is 1.5, more than 1.0, so the agent
    // goes on. A gap of exactly 1.0 leaves him alone. The test repeats each frame until the stun
    // ends.
    if (p.y - ground.y > 1.0f) c->ToggleNavMeshAgent(true);
}

void CharacterState_STUNNED_CAPTAIN::End() {
    ToggleCapsule(character(), true);
    CharacterState_STUNNED_ENEMY::End();
}

// Clearing the flag and handing back this same state refuses the death: he stays stunned instead
// of moving to a dying state.
CharacterState_STUNNED* CharacterState_STUNNED_CAPTAIN::GoingToDie() {
    _goingToDie = false;
    return this;
}

void CharacterState_STUNNED_CAPTAIN::CreatePickCollider() {
    // No lifting the captain: his body only stops blocking the heroes while he lies.
    ToggleCapsule(character(), false);
}

// ---- the bat ----

void CharacterState_BLOCK_CAPTAIN::BaseBall::Begin(CharacterState_BLOCK_CAPTAIN* parentState) {
    // Stores the parent, which Update and EndBlock use to reach the captain and to leave the
    // state.
    BlockType::Begin(parentState);
    _state = STATE::INTRO;
    Character* c = parentState ? parentState->character() : nullptr;
    if (parentState) parentState->PlayAnimationByName(CharacterAnimation::BLOCK, "baseBall", 12.0f);
    PickableItem* item = pickableToBounceBack.Get();
    eng::RigidBody* body = item ? item->rigidBody() : nullptr;
    _pickableRigidBody = body;
    // Read before the swing takes hold of the body, because Update zeroes the velocity while the
    // item is held. End needs this value to let the item fly on, and the hit uses it when there is
    // no aim guide.
    _pickableOriginalVelocity = body ? body->velocity() : eng::Vec3{};
    if (body) body->SetKinematic(true);
    eng::Log::Info("ORIGINAL VELOCITY = " + Text(_pickableOriginalVelocity));
    _timeScaleTarget = BAT_TIME_SCALE;
    if (eng::GameObject* go = eng::Instantiate(eng::Resources::Load<eng::Template>(HUDThrowAim::TEMPLATE))) {
        if (Game* game = Game::existing()) game->AddToBeatEmUp(go->transform());
        _hud = go->GetComponent<HUDThrowAim>();
        if (HUDThrowAim* guide = _hud.Get(); guide && c) {
            guide->SetCharacter(c);
            guide->enableRaycastFromCameraToGrounds = false;
            const eng::GameObject* t = target.Get();
            // The guide starts one unit above the chosen hero, or above the captain himself when
            // no target is set.
            guide->SetStartPositionOnBegin((t ? t->transform()->position() : c->GetPosition()) + eng::Vec3::up());
            // 2.0 / 0.8 gives 2.5, raising the guide's speed by the same factor by which time is
            // slowed.
            guide->SetSpeed(2.0f / BAT_TIME_SCALE);
        }
    }
}

void CharacterState_BLOCK_CAPTAIN::BaseBall::Update() {
    const float scale = eng::Time::Scale();
    // Eases on unscaled time, so the pace does not depend on the scale being changed. At 60 frames
    // a second the step is 1/60 * 20 = 0.33, taking 1.0 to about 0.93 on the way to 0.8. The clamp
    // stops a frame longer than 0.05 seconds from overshooting.
    eng::Time::SetScale(scale +
                        (_timeScaleTarget - scale) * std::clamp(eng::Time::UnscaledDelta() * 20.0f, 0.0f, 1.0f));
    PickableItem* item = pickableToBounceBack.Get();
    Character* c = _parentState ? _parentState->character() : nullptr;
    // With no item to hit, or one about to be destroyed, the swing skips to its outro and waits
    // for the clip to finish.
    if (!item || item->IsDestroyPending() || !c) {
        _state = STATE::OUTRO;
    } else if (_state == STATE::INTRO) {
        if (eng::RigidBody* body = _pickableRigidBody.Get()) body->SetVelocity({0, 0, 0});
        const eng::Vec3 hold = c->GetPosition() + eng::Vec3::up() * HOLD_HEIGHT;
        const eng::Vec3 p = item->GetPosition();
        // Covers a share of the remaining distance each frame, so the item slows as it nears the
        // hold point. A delta of 1/60 gives about 0.11 of the way. Scaled time is used here, so
        // the lift slows with the world.
        item->transform()->SetPosition(p + (hold - p) * std::clamp(eng::Time::Delta() * 6.66f, 0.0f, 1.0f));
        HUDThrowAim* guide = _hud.Get();
        if (guide) _parentState->ForceDirection(guide->worldVector.Normalized());
        if (c->drawer && c->drawer->HasEvent("HIT")) {
            // v stands for the incoming direction, so the guide's vector is negated here and
            // turned back on the next line. A guide pointing along (1,0,0) gives v = (-1,0,0) and
            // a flight along (1,0,0). Without a guide the original velocity is reversed, sending
            // the item back the way it came.
            const eng::Vec3 v = guide ? guide->worldVector * -1.0f : _pickableOriginalVelocity;
            item->OverridePhysics(true, (v * -1.0f).Normalized());
            item->BounceBack(c, v, BAT_DAMAGE);
            item->health = 1.0f;
            if (guide) eng::Destroy(guide->gameObject());
            _hud = nullptr;
            AudioManager::PlayEvent("event:/Items/Hits/Metal/Pan_Hit", c->GetPosition());
            _timeScaleTarget = ZotVARS::timeScaleBase;
            // Marks the item as released, so End no longer restores its old velocity. The return
            // below leaves the clip check to the next frame.
            _state = STATE::OUTRO;
            AudioManager::PlayEvent("event:/Characters/Enemies/GenericSfx/Whooshes", c->GetPosition());
        }
        return;
    }
    // The block lasts until its clip stops, and ends at once if the character or drawer is gone.
    if (_state == STATE::OUTRO && !(c && c->drawer && c->drawer->IsAnimationPlaying(CharacterAnimation::BLOCK)))
        EndBlock();
}

void CharacterState_BLOCK_CAPTAIN::BaseBall::EndBlock() {
    if (_parentState) _parentState->ChangeState<CharacterState_IDLE>();
}

void CharacterState_BLOCK_CAPTAIN::BaseBall::End() {
    // Knocked out of his swing before the hit: the item he held up falls on as it came, or it would hang
    // in the air in flight for good and the fight would wait on it.
    if (_state == STATE::INTRO)
        if (eng::RigidBody* body = _pickableRigidBody.Get(); body && body->isKinematic()) {
            // Kinematic goes off first, since a kinematic body is moved by code and not by its
            // velocity.
            body->SetKinematic(false);
            body->SetVelocity(_pickableOriginalVelocity);
        }
    _pickableRigidBody = nullptr;
    _state = STATE::INTRO;
    _timeScaleTarget = ZotVARS::timeScaleBase;
    // Set outright instead of eased, because the easing runs in Update and this swing will get no
    // more of those.
    eng::Time::SetScale(ZotVARS::timeScaleBase);
    // A guide is left here only when the swing ended before its hit, which destroys the guide
    // itself.
    if (HUDThrowAim* guide = _hud.Get()) eng::Destroy(guide->gameObject());
    _hud = nullptr;
}

// ---- the block state ----

void CharacterState_BLOCK_CAPTAIN::Begin() {
    CharacterState::Begin();
    PickableItem* item = nullptr;
    CharacterState_BLOCK_ORVANEL::CheckBaseBallConditions(character(), item);
    auto bat = std::make_unique<BaseBall>();
    // Must be set before the bat's Begin, which takes hold of the body. If the check leaves item
    // null, the bat still begins and its first Update goes to the outro.
    bat->pickableToBounceBack = item;
    _currentBlock = std::move(bat);
    _currentBlock->Begin(this);
}

void CharacterState_BLOCK_CAPTAIN::Update() {
    CharacterState_BLOCK::Update();
    if (_currentBlock) _currentBlock->Update();
}

void CharacterState_BLOCK_CAPTAIN::End() {
    CharacterState_BLOCK::End();
    // The bat is closed but not freed, because EndBlock asks for the state change from inside the
    // bat's own Update. The next Begin replaces it.
    if (_currentBlock) _currentBlock->End();
}

static const auto kRegWalk =
    eng::Register<CharacterState_WALK_CAPTAIN, CharacterState_WALK_ENEMY>("CharacterState_WALK_CAPTAIN");
static const auto kRegHit =
    eng::Register<CharacterState_HITTED_CAPTAIN, CharacterState_HITTED_ENEMY>("CharacterState_HITTED_CAPTAIN");
static const auto kRegStun =
    eng::Register<CharacterState_STUNNED_CAPTAIN, CharacterState_STUNNED_ENEMY>("CharacterState_STUNNED_CAPTAIN");
static const auto kRegBlock =
    eng::Register<CharacterState_BLOCK_CAPTAIN, CharacterState_BLOCK>("CharacterState_BLOCK_CAPTAIN");

}  // namespace zot
