/*
 * Moves a damager along its direction each frame until it touches a character, is hit, or leaves
 * the course. Awake and Start make sure that it has a trigger box and a body without gravity, so
 * Update alone decides its path while the physics reports the contacts. Branches steer it by
 * writing `direction`, and Update picks the matching picture on its next run. `exploded` is the
 * final state: once set, movement, contacts and further hits are ignored.
 */
#include "game/minigames/level/filmset/MG_DKdamager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/movement/CharacterState_LADDER.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/ClassName.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {

void MG_DKdamager::Awake() {
    rigidbody = GetComponent<eng::RigidBody>();
    if (!rigidbody) rigidbody = gameObject()->AddComponent<eng::RigidBody>();
    collider = GetComponent<eng::BoxCollider>();
    if (!collider) collider = gameObject()->AddComponent<eng::BoxCollider>();
}

void MG_DKdamager::Start() {
    // As a trigger it reports overlaps without pushing the heroes or being stopped by them;
    // gravity is off because falling is just another heading.
    if (collider) collider->SetTrigger(true);
    if (eng::RigidBody* body = rigidbody.Get()) {
        body->SetMass(0.1f);
        body->SetDrag(1.0f);
        body->SetAngularDrag(0.01f);
        body->SetUseGravity(false);
        body->SetKinematic(false);
    }
    _origin = transform()->position();
}

// Acts only when the heading has changed since the last call. A slanting heading such as (0.6,
// -0.8, 0) counts as rolling; only straight down is falling. The local scale is overwritten with 1
// or -1, so a size set on this object's own transform is lost.
void MG_DKdamager::ChoosePictures() {
    if ((direction - _lastDir).SqrLength() < 1e-10f) return;
    if (direction == eng::Vec3{0, -1, 0}) {
        transform()->SetLocalScale({1, 1, 1});
        SetActive(rotate, false);
        SetActive(falling, true);
    } else {
        transform()->SetLocalScale({direction.x < 0.0f ? 1.0f : -1.0f, 1, 1});
        SetActive(rotate, true);
        SetActive(falling, false);
    }
    _lastDir = direction;
}

void MG_DKdamager::Update() {
    // Stopping here after the burst also keeps ChoosePictures from turning the rolling picture
    // back on if a branch changes the direction.
    if (Game::isPaused() || exploded) return;
    ChoosePictures();
    const float step = speed * eng::Time::UnscaledDelta();
    const eng::Vec3 next = transform()->position() + direction * step;
    transform()->SetPosition(next);
    if (eng::RigidBody* body = rigidbody.Get()) body->SetPosition(next);  // or the body's own pose wins
    // This adds up the path, turns included: 60 units right and then 50 back left count as 110. At
    // the default speed of 1 and a unit heading, the limit of 200 is reached after 200 s.
    _travelled += std::abs(step) * direction.Length();
    // Nobody will meet it any more: off the bottom of the course, or rolled on for good.
    if (transform()->position().y < lowestY || _travelled > maxTravel) Destroy();
}

// Does not check `exploded` itself; both callers do, so the sound plays once.
void MG_DKdamager::Explode() {
    if (!hitSound.empty()) AudioManager::PlayOneShot(hitSound, gameObject());
    exploded = true;
    SetActive(rotate, false);
    SetActive(falling, false);
    SetActive(exploding, true);
}

// The amount, the push and the character are ignored: one hit of any strength bursts it.
void MG_DKdamager::ApplyDamage(float, const eng::Vec3&, Character*) {
    if (!exploded) Explode();
}

eng::Vec3 MG_DKdamager::GetPosition() { return transform()->position(); }

void MG_DKdamager::OnTriggerEnter(eng::Collider* other) {
    if (exploded || !other) return;
    // Any object with a Character counts, not just the two heroes.
    Character* c = other->gameObject()->GetComponent<Character>();
    if (!c) return;
    CharacterState* state = c->stateMachine ? c->stateMachine->currentState() : nullptr;
    // The null test matters: typeid on a dereferenced null pointer to a polymorphic type throws
    // std::bad_typeid.
    eng::Log::Info(std::string("MG_DKdamager hits ") + c->gameObject()->name() + " in " +
                   (state ? SimpleClassName(typeid(*state)) : std::string("no state")));
    // With no current state the cast gives null, and the ordinary hit below is used.
    if (dynamic_cast<CharacterState_LADDER*>(state)) {
        // No hit reaction on a ladder; the health never goes below nothing, nor up by a hit.
        if (c->stats) c->stats->health = std::max(0.0f, c->stats->health - damage);
    } else if (c->commander) {
        // The push follows the body's velocity, not `direction`; a body at rest passes a zero
        // vector.
        const eng::Vec3 v = rigidbody ? rigidbody->velocity() : eng::Vec3{};
        c->commander->ProcessHit(this, v.Length() > 0.00001f ? v.Normalized() : eng::Vec3{}, DamagerHitType::STANDARD);
    }
    Explode();
}

void MG_DKdamager::Destroy() { eng::Destroy(gameObject()); }

static const auto kReg = eng::Register<MG_DKdamager, eng::Component>("MG_DKdamager")
                             .Field("damage", &MG_DKdamager::damage)
                             .Field("direction", &MG_DKdamager::direction)
                             .Field("speed", &MG_DKdamager::speed)
                             .Field("rotate", &MG_DKdamager::rotate)
                             .Field("falling", &MG_DKdamager::falling)
                             .Field("exploding", &MG_DKdamager::exploding)
                             .Field("hitSound", &MG_DKdamager::hitSound)
                             .Field("lowestY", &MG_DKdamager::lowestY)
                             .Field("maxTravel", &MG_DKdamager::maxTravel)
                             .Method("Destroy", &MG_DKdamager::Destroy);

}  // namespace zot
