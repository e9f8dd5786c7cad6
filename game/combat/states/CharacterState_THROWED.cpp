/*
 * Flies a thrown character through the air as a physics body and settles how it lands.
 * AddPushForce supplies the rigid body and launches it, Update hits whatever is in the way and
 * tests for landing, and Land passes the character to the stunned state and, if its health is
 * gone, on to death. End removes the rigid body and gives movement back to the navigation agent.
 * The pass that hurts others is a method of the base state, defined at the end.
 */
#include "game/combat/states/CharacterState_THROWED.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/combat/states/ReactionSteps.h"
#include "game/core/Utils.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/hud/HUDTextBalloon.h"

namespace zot {

eng::RigidBody* CharacterState_THROWED::rigidBody() const { return _rigidBody.Get(); }

void CharacterState_THROWED::AddPushForce(const eng::Vec3& push) {
    pushForce = push;
    Character* c = character();
    if (!c) return;
    eng::RigidBody* body = c->GetComponent<eng::RigidBody>();
    // An existing rigid body is reused, otherwise one is added. Either way it is kept in
    // _rigidBody, and End destroys it.
    if (!body) body = c->gameObject()->AddComponent<eng::RigidBody>();
    _rigidBody = body;
    body->SetConstraints(eng::FreezeRotation);
    body->AddForce(push);
    // Cleared so that the slow first moments of a throw are not taken for a landing; Update sets
    // it once the body has exceeded LANDING_SPEED.
    _flying = false;
    // Moves the body clear of its starting point by a fixed distance. The push is normalised, so a
    // stronger throw does not start further away.
    c->transform()->SetPosition(c->GetPosition() + push.Normalized() * LAUNCH_OFFSET);
}

void CharacterState_THROWED::Begin() {
    CharacterState::Begin();
    Character* c = character();
    if (!c) return;
    reaction::ReleaseSlot(c);
    if (CharacterInteractions* i = c->interactions.Get()) i->ThrowFirstItem(1.0f, eng::Vec3{});
    // The flying clip is played in the DEAD slot, but the character is not dead at this point.
    PlayAnimationByName(CharacterAnimation::DEAD, "picked_flying", 0.0f);
    _originalPosition = Utils::GetNavMeshPoint(c->GetPosition(), 10.0f);
    if (auto* capsule = c->GetComponent<eng::CapsuleCollider>()) {
        _capsuleCollider = capsule;
        // The capsule is raised for the flight, and End sets the centre to a fixed height of 0.5
        // rather than to a remembered value.
        capsule->SetCenter({0, 3, 0});
    }
    // The height here is what Land measures the fall from.
    _startPosition = c->GetPosition();
}

void CharacterState_THROWED::Update() {
    CharacterState::Update();
    Character* c = character();
    eng::RigidBody* body = _rigidBody.Get();
    if (!c) return;
    _flyTime += eng::Time::Delta();
    const eng::Vec3 velocity = body ? body->velocity() : eng::Vec3{};
    // The count rises by one per pass that hit something, however many were hit: three characters
    // struck in one frame add 1.
    if (ProcessHitsCausedByMe(_hittedCharacters, velocity.Normalized(), body))
        if (CharacterStats* s = c->stats.Get()) s->throwhits += 1;
    // The pass also hits the thrown character itself, which may change its state. Going on would
    // then land a flight that is already over.
    if (character() != c || c->currentState() != this) return;  // the hit pass ended the flight
    const eng::Vec3 position = c->GetPosition();
    // Without a level the ground is taken to be at the body's own height, so the distance is 0 and
    // the body lands as soon as it has been flying.
    float ground = position.y;
    if (LevelManager::exists())
        ground = LevelManager::instance()->rayCastManager()->GetGroundPointFromPosition(position).y;

    const float speed = velocity.Length();
    // A landing is a sleeping body, a body that has flown and is now slow or within 0.1 of the
    // ground, or a flight that has lasted too long. Without a rigid body the velocity is zero and
    // _flying stays false, so only the time limit ends the flight.
    const bool landed = (body && body->IsSleeping()) ||
                        (_flying && (speed <= LANDING_SPEED || std::fabs(ground - position.y) < 0.1f)) ||
                        _flyTime > MAX_FLY_TIME;
    if (landed) {
        Land();
        return;
    }
    // Set after the test, so the first fast frame cannot also be the landing.
    if (speed > LANDING_SPEED) _flying = true;
}

void CharacterState_THROWED::Land() {
    Character* c = character();
    if (!c) return;
    PlayAnimationByName(CharacterAnimation::DEAD, "picked_falling", 0.0f);
    // Positive when the body lands lower than it started: from 9 down to 2 is a fall of 7. It is
    // worked out before the change of state, and the lines after that change use only local
    // values.
    const float fall = _startPosition.y - c->GetPosition().y;
    // The stun comes first even for a deadly landing. Death is then requested from the state
    // machine, because this state is no longer the current one.
    ChangeState<CharacterState_STUNNED>();
    AudioManager::PlayEvent("event:/ENEMIES/GENERAL GUYS/HIT GROUND/HitGround", c->GetPosition());
    CharacterStats* s = c->stats.Get();
    // A character the level keeps alive (a boss between his phases) lands hurt, never dead.
    const bool cantDie = s && s->cantDie;
    if (fall > DEADLY_FALL && s && !cantDie) {
        eng::Log::Error("********** " + std::string(55, 'A') + " LA MIA GAMBA ****");
        s->health = 0.0f;
    }
    // Also catches health that ran out during the flight, not just a deadly fall.
    if (s && s->health <= 0.0f && !cantDie)
        if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_DEAD>();
}

void CharacterState_THROWED::End() {
    CharacterState::End();
    if (eng::CapsuleCollider* capsule = _capsuleCollider.Get()) capsule->SetCenter({0, 0.5f, 0});
    Character* c = character();
    if (c) c->ToggleNavMeshAgent(true);
    // Destroyed at once, so that no rigid body from this flight is left on the character when End
    // returns.
    if (eng::RigidBody* body = _rigidBody.Get()) eng::DestroyImmediate(body);
    _rigidBody.Reset();
}

// A body in the air is hurt once, by the first thing that hits it; the rest only count.
void CharacterState_THROWED::ProcessHit(IDamagerItem* damager, const eng::Vec3&, DamagerHitType) {
    Character* c = character();
    if (!c || !damager) return;
    // The counter rises for each real damager but only the first gets past. A first hit worth 0
    // uses up that one chance, and a null damager is not counted.
    if (hitCount++ > 0) return;
    const float d = damager->GetDamageValue();
    if (CharacterStats* s = c->stats.Get(); s && d > 0.0f) s->ApplyDamage(d, nullptr);
}

// Strikes characters and breakables around the body and reports whether there were any. It needs a
// level manager, since both searches go through it.
bool CharacterState::ProcessHitsCausedByMe(std::vector<eng::Ref<Character>>&, const eng::Vec3& direction,
                                           eng::RigidBody*) {
    Character* self = character();
    if (!self || !LevelManager::exists()) return false;
    LevelManager* lm = LevelManager::instance();
    const eng::Vec3 position = self->GetPosition();
    bool result = false;
    const auto candidates = lm->GetCharactersInArea(lm->GetCommandersByFaction(self->faction), position, 1.5f, 10,
                                                    nullptr, false, false, 1.0f);
    CharacterAttackManager* attacks = self->attacks.Get();
    // This attack is used only for its effects; without one the hits still land silently.
    CharacterAttack* fxAttack =
        attacks ? attacks->currentSet()->GetFirstByGroup(CharacterAttack::GROUP::ATTACK0) : nullptr;
    bool balloonRolled = false;
    for (const eng::Ref<Character>& ref : candidates) {
        Character* other = ref.Get();
        CharacterStats* os = other ? other->stats.Get() : nullptr;
        // Passes over the body itself, characters that cannot die and bosses. A character without
        // stats is still hit.
        if (!other || other == self || (os && (os->cantDie || os->HasTag(CharacterStats::TAGS::BOSS)))) continue;
        if (CharacterCommander* commander = other->commander.Get())
            commander->ProcessHit(self, direction * 2.0f, DamagerHitType::STANDARD);
        // One grunt of complaint at most per pass, from the first of them still standing.
        if (!balloonRolled && other->faction == self->faction && !other->IsIgnorable()) {
            // Set before the roll, so a failed roll also uses up the pass. The balloon appears
            // about one time in five.
            balloonRolled = true;
            if (eng::Random::Int(0, 100) < 20)
                HUDTextBalloon::ShowMessage("GENERIC_01", self, eng::Vec3::up() * 4.666f,
                                            "event:/Characters/Enemies/EnemieBase/Grunts/GENERIC_01", false);
        }
        if (fxAttack) PlayAttackFXs(self, fxAttack);
        result = true;
    }
    std::vector<eng::Collider*> touched;
    eng::Physics::OverlapSphere(touched, position, 1.5f);
    for (eng::Collider* collider : touched) {
        BreakableItem* breakable =
            collider ? lm->breakablesManager()->GetBreakableFromObject(collider->gameObject()) : nullptr;
        if (!breakable) continue;
        // A breakable that takes no damage still counts as something hit.
        if (auto* damageable = dynamic_cast<IDamageableItem*>(breakable))
            damageable->ApplyDamage(10.0f, self->direction(), self);
        result = true;
    }
    // Done last, because this hit may move the character to another state; Update checks for that
    // when the pass returns.
    if (CharacterCommander* own = self->commander.Get())
        own->ProcessHit(self, direction * 2.0f, DamagerHitType::STANDARD);
    return result;
}

static const auto kReg = eng::Register<CharacterState_THROWED, CharacterState>("CharacterState_THROWED");

}  // namespace zot
