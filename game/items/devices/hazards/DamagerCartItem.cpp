/*
 * Turns hits into rolling and rolling into hits, with the physics body's velocity as the link
 * between them. ApplyDamage frees the body and pushes it; FixedUpdate then holds it between the
 * rail's ends, while Update measures its speed for the sound and the idle clip. OnTriggerEnter
 * judges an impact by that measured speed, not by the velocity it has just reduced. Methods that
 * strike or halt the cart set speed to 0, and Update then leaves the clip alone until the body
 * moves again.
 */
#include "game/items/devices/hazards/DamagerCartItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Effects.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/Game.h"
#include "game/items/devices/hazards/LightBody.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

void DamagerCartItem::Awake() {
    const LightBody parts = SetUpLightBody(this, drag);
    collider = parts.trigger;
    rigidbody = parts.body;
}

void DamagerCartItem::Start() {
    // The event starts silent and Update turns its volume up and down. Without a movingSound the
    // instance is never set, which is why Update asks IsValid first.
    if (!movingSound.empty()) _eventInstance = AudioManager::PlayEvent(movingSound, transform()->position(), 0.0f);
}

// The offset shortens the rail at both ends: ends at x 2 and 10 with an offset of 0.5 leave 2.5 to
// 9.5. Neither method tests its reference, so callers must do so first.
float DamagerCartItem::MinX() const { return minXposition->position().x + offsetFromXPos; }
float DamagerCartItem::MaxX() const { return maxXposition->position().x - offsetFromXPos; }

void DamagerCartItem::PlayClip(const std::string& clip) {
    if (eng::SpriteAnimator* a = animator.Get()) a->Play(clip);
}

void DamagerCartItem::ApplyDamage(float hitDamage, const eng::Vec3& pushVector, Character* character) {
    // Half the damage, held between 0.5 and 2: a hit of 0.4 gives 0.5, 3 gives 1.5 and 10 gives 2.
    // The length of the push plays no part, only its direction.
    const float f = std::clamp(hitDamage * 0.5f, 0.5f, 2.0f);
    eng::Vec3 push = pushVector;
    // The second seat of a shared pad pushes the other way.
    if (character && dynamic_cast<CharacterCommander_PLAYER_DOUBLE*>(character->commander.Get())) push = push * -1.0f;
    const eng::Vec3 d = push.Length() > 0.00001f ? push.Normalized() : eng::Vec3{};
    const eng::Vec3 impulse = d * (f * forceMultiplier);
    // If the push would carry the cart past an end, the check has already put it there, and the
    // impulse is left out.
    if (!CheckOutsideBounds(impulse))
        if (eng::RigidBody* body = rigidbody.Get()) {
            // ApplyConstraints and Stop leave the body kinematic, so it has to be freed before an
            // impulse can move it.
            body->SetKinematic(false);
            body->AddForce(impulse, eng::ForceMode::Impulse);
        }
    // At zero, Update does not replace the clip chosen below with the idle one before the cart has
    // picked up speed.
    speed = 0.0f;
    if (eng::SpriteAnimator* a = animator.Get()) {
        // Read after CheckOutsideBounds, which may have set x exactly on an end, hence the
        // inclusive comparisons. A push against the end the cart stands at shows the hit clip,
        // since it cannot roll that way.
        const float x = transform()->position().x;
        const bool atMin = minXposition && push.x < 0.0f && x <= MinX();
        const bool atMax = maxXposition && push.x > 0.0f && x >= MaxX();
        if (atMin || atMax) {
            a->Stop();
            a->Play(animHit);
        } else {
            a->Play(push.x > 0.0f ? animLeft : animRight);
        }
    }
    if (eng::ParticleSystem* p = particle.Get()) p->Play();
    OnMove.Raise();
}

bool DamagerCartItem::CheckOutsideBounds(const eng::Vec3& step) {
    if (!minXposition || !maxXposition) return false;
    const float dt = eng::Time::Delta();
    const eng::Vec3 p = transform()->position();
    // Looks one frame ahead: at x 9.4, a step of 10 and a frame of 0.02 s give 9.6, so with a
    // limit of 9.5 the cart is put at 9.5. Its y and z still take their share of the step.
    const float next = p.x + step.x * dt;
    float limit = 0.0f;
    if (step.x < 0.0f && next < MinX()) {
        limit = MinX();
    } else if (step.x > 0.0f && next > MaxX()) {
        limit = MaxX();
    } else {
        return false;
    }
    transform()->SetPosition({limit, p.y + step.y * dt, p.z + step.z * dt});
    return true;
}

// Uses the body's velocity at the moment of the call, not the speed field: damage 1 at velocity 2
// gives 30. Without a body the result is 0.
float DamagerCartItem::GetDamageValue() {
    const eng::RigidBody* body = rigidbody.Get();
    return damage * (body ? body->velocity().Length() : 0.0f) * 15.0f;
}

eng::Vec3 DamagerCartItem::GetPosition() { return transform()->position(); }

void DamagerCartItem::Stop() {
    if (eng::RigidBody* body = rigidbody.Get()) body->SetKinematic(true);
    speed = 0.0f;
    if (!hitSound.empty()) AudioManager::PlayOneShot(hitSound, gameObject());
    PlayClip(animHit);
}

void DamagerCartItem::StopAndBounce() {
    // Tells ApplyConstraints to treat the next end it meets differently: the cart is put back on
    // the rail but stays free, with no constraint sound. The flag is cleared there, so it lasts
    // for one end only.
    _isBouncing = true;
    eng::RigidBody* body = rigidbody.Get();
    if (body) {
        body->SetKinematic(false);
        const eng::Vec3 v = body->velocity();
        speed = 0.0f;
        body->Sleep();
        body->AddForce(v * -1.0f);
    }
    if (!hitSound.empty()) AudioManager::PlayOneShot(hitSound, gameObject());
    PlayClip(animHit);
}

eng::Vec3 DamagerCartItem::StruckBody() const {
    const eng::BoxCollider* body = collider.Get();
    return body ? body->bounds().center : transform()->position();
}

float DamagerCartItem::StruckFromSide() const {
    if (!minXposition || !maxXposition) return 0.0f;
    const float x = transform()->position().x;
    // On a rail from 0 to 10, a cart at 3 is nearer the low end and gives -1; one at 8 gives 1.
    // The exact middle counts as the low end.
    return x - MinX() <= MaxX() - x ? -1.0f : 1.0f;
}

void DamagerCartItem::FixedUpdate() { ApplyConstraints(); }

void DamagerCartItem::ApplyConstraints() {
    if (!minXposition || !maxXposition) return;
    eng::RigidBody* body = rigidbody.Get();
    const float vx = body ? body->velocity().x : 0.0f;
    eng::Vec3 p = transform()->position();
    float limit = 0.0f;
    // Being past an end is not enough: the cart must also be moving outwards, so one already on
    // its way back is left to roll.
    if (p.x < MinX() && vx < 0.0f) {
        limit = MinX();
    } else if (p.x > MaxX() && vx > 0.0f) {
        limit = MaxX();
    } else {
        return;
    }
    p.x = limit;
    transform()->SetPosition(p);
    if (body) body->SetPosition(p);
    speed = 0.0f;
    if (_isBouncing) {
        _isBouncing = false;
        eng::Log::Info("----------------- BOUNCING ");
        return;
    }
    if (body) body->SetKinematic(true);
    if (!constraintsSound.empty()) AudioManager::PlayOneShot(constraintsSound, gameObject());
    // A hit clip in progress is left to play instead of being cut short by the idle one.
    if (eng::SpriteAnimator* a = animator.Get(); a && !a->IsPlaying(animHit)) a->Play(animIdle);
}

void DamagerCartItem::Update() {
    if (Game::isPaused()) return;
    const eng::RigidBody* body = rigidbody.Get();
    const eng::Vec3 v = body ? body->velocity() : eng::Vec3{};
    // Sideways motion decides whether the cart counts as rolling, but the speed is the length of
    // the whole velocity. With the default multiplier, speed 3 sends 0.6 to the sound and plays it
    // at maxVolume; speed 0.5 takes its volume from the curve.
    if (std::fabs(v.x) > 0.25f) {
        speed = v.Length();
        if (speed > 1.0f) _rolled = true;
        if (_eventInstance.IsValid()) {
            _eventInstance.SetParameter(nameSpeedParamater, speed * speedParamMultiplier);
            _eventInstance.SetVolume(speed < 1.0f ? volumeCurve.Evaluate(speed) : maxVolume);
        }
    } else if (speed != 0.0f) {
        if (_eventInstance.IsValid()) _eventInstance.SetVolume(0.0f);
        PlayClip(animIdle);
    }
}

void DamagerCartItem::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    eng::GameObject* go = other->gameObject();
    if (go->CompareTag("CartObstacle")) StopAndBounce();
    Character* c = go->GetComponent<Character>();
    if (!c || c->faction == Character::Faction::GOOD) return;
    // These two characters are spared whatever their faction. Without a level manager only the
    // faction test above protects anyone.
    if (LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr)
        if (lm->quab.Get() == c || lm->orvanel.Get() == c) return;
    eng::RigidBody* body = rigidbody.Get();
    eng::Vec3 v = body ? body->velocity() : eng::Vec3{};
    v = stopOnHitEnemy ? eng::Vec3{} : v * hitReductionMul;
    if (body) body->SetVelocity(v);
    // This is the speed from the last Update, so the reduction just made does not weaken the test.
    // After StopAndBounce it is 0, and the same contact cannot also hit.
    if (speed > 1.0f) {
        if (!c->IsIgnorable())
            if (CharacterCommander* cc = c->commander.Get())
                cc->ProcessHit(this, v.Normalized(), DamagerHitType::HEAVY);
        if (!hitSound.empty()) AudioManager::PlayOneShot(hitSound, gameObject());
        PlayClip(animHit);
    } else {
        PlayClip(animIdle);
    }
}

// The quoted names are independent of the members: renaming a member leaves its registered name as
// it was. Run-time state such as speed, _isBouncing and _rolled is not registered.
static const auto kReg = eng::Register<DamagerCartItem, eng::Component>("DamagerCartItem")
                             .Field("damage", &DamagerCartItem::damage)
                             .Field("forceMultiplier", &DamagerCartItem::forceMultiplier)
                             .Field("hitReductionMul", &DamagerCartItem::hitReductionMul)
                             .Field("minXposition", &DamagerCartItem::minXposition)
                             .Field("maxXposition", &DamagerCartItem::maxXposition)
                             .Field("offsetFromXPos", &DamagerCartItem::offsetFromXPos)
                             .Field("stopOnHitEnemy", &DamagerCartItem::stopOnHitEnemy)
                             .Field("constraintsSound", &DamagerCartItem::constraintsSound)
                             .Field("hitSound", &DamagerCartItem::hitSound)
                             .Field("movingSound", &DamagerCartItem::movingSound)
                             .Field("maxVolume", &DamagerCartItem::maxVolume)
                             .Field("nameSpeedParamater", &DamagerCartItem::nameSpeedParamater)
                             .Field("speedParamMultiplier", &DamagerCartItem::speedParamMultiplier)
                             .Field("volumeCurve", &DamagerCartItem::volumeCurve)
                             .Field("animator", &DamagerCartItem::animator)
                             .Field("drag", &DamagerCartItem::drag)
                             .Field("animIdle", &DamagerCartItem::animIdle)
                             .Field("animHit", &DamagerCartItem::animHit)
                             .Field("animLeft", &DamagerCartItem::animLeft)
                             .Field("animRight", &DamagerCartItem::animRight)
                             .Field("particle", &DamagerCartItem::particle)
                             .Field("OnMove", &DamagerCartItem::OnMove)
                             .Method("Stop", &DamagerCartItem::Stop)
                             .Method("StopAndBounce", &DamagerCartItem::StopAndBounce);

}  // namespace zot
