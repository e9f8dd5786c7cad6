/*
 * Gives things on a boat a signed load and takes obstacles through arrival, active time and
 * departure. AddWeightToBoat enters the weight with the boat and starts an intro chosen by
 * obstacle type; the intros lead to Landing, which makes the load count and sets ACTIVE.
 * RemoveWeightFromBoat takes it off the boat's lists first, then starts an outro that finishes in
 * Closing, where the object is put back in place and deactivated. Intros and outros share
 * _routine, so starting one stops the other. The wave variant instead switches its load by
 * position and pushes the boat's body directly.
 */
#include "game/minigames/bananaboat/BananaboatWeight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/minigames/bananaboat/Bananaboat.h"
#include "game/minigames/bananaboat/BananaboatObstacle.h"
#include "game/minigames/bananaboat/MGBananaboat.h"

namespace zot {

namespace {
using OT = BananaboatObstacle::BananaboatObstacleType;
using WS = BananaboatWeightState;

eng::ToolkitSprite* SpriteOf(eng::Transform* t) {
    return t ? t->gameObject()->GetComponent<eng::ToolkitSprite>() : nullptr;
}
void ShowSprite(eng::Transform* t, bool on) {
    if (eng::ToolkitSprite* s = SpriteOf(t)) s->SetEnabled(on);
}
}  // namespace

// A boat set beforehand is kept; otherwise only the direct parent is searched.
void BananaboatWeight::FindBoat() {
    if (myBoat == nullptr && transform()->parent())
        myBoat = transform()->parent()->gameObject()->GetComponent<Bananaboat>();
}

// _lerpedWeight is the on-off factor: 1 from Landing on, 0 once an outro has let go.
float BananaboatWeight::UpdateWeight() { return GetUnlerpedWeight() * _lerpedWeight; }

float BananaboatWeight::GetUnlerpedWeight() {
    const Bananaboat* b = myBoat.Get();
    // Scales world x by half the boat's length and flips the sign. With length 10, x = 5 gives -1
    // and x = -2.5 gives 0.5, which at weight 2 is a load of 1. The balance field is refreshed as
    // a side effect, and without a boat it is 0.
    balance = b ? transform()->position().x / (-b->boatLenght / 2) : 0.0f;
    return balance * weight;
}

void BananaboatWeight::Start() {
    FindBoat();
    MyStart();
}

void BananaboatWeight::MyStart() {
    if (addOnStart) AddWeightToBoat();
}

void BananaboatWeight::Update() {
    if (MGBananaboat::PauseTest()) return;
    const MGBananaboat* m = MGBananaboat::instance.Get();
    // MyUpdate runs only between the start and end of the game and not while paused.
    if (m && m->isStarted && !m->isEnded) MyUpdate();
}

void BananaboatWeight::OnEnable() { MyOnEnable(); }
void BananaboatWeight::OnDisable() { MyOnDisable(); }

void BananaboatWeight::OnDestroy() {
    // Cuts the leak sound at once and gives up its handle, so the loop does not outlive its
    // object.
    leakLoop.Stop(eng::AudioStopMode::Immediate);
    leakLoop.Release();
}

void BananaboatWeight::MyOnEnable() {
    FindBoat();
    if (addOnEnable) AddWeightToBoat();
}

// The animated picture may sit on another object than the weight, so the crocodile moves and hides
// that transform; without an animator it falls back to its own.
eng::Transform* BananaboatWeight::AnimatorTransform() const {
    const BananaboatObstacle* o = myObstacle.Get();
    const eng::SpriteAnimator* a = o ? o->spriteAnimator.Get() : nullptr;
    return a ? a->transform() : transform();
}

void BananaboatWeight::AddWeightToBoat() {
    Bananaboat* b = myBoat.Get();
    if (!b) return;
    b->AddWeight(this);
    BananaboatObstacle* o = myObstacle.Get();
    // A plain weight has nothing to play, so it counts from this moment.
    if (!o) {
        _lerpedWeight = 1.0f;
        state = WS::ACTIVE;
        return;
    }
    b->AddObstacle(o);
    state = WS::INTRO;
    // An outro still running would otherwise reach Closing and deactivate the object in the middle
    // of its new intro.
    StopRoutine(_routine);
    switch (o->obstacleType) {
        case OT::CROCCOSAURUS_REX: _routine = StartRoutine(Intro_CroccRex()); break;
        case OT::ANGEL_OF_DEATH: _routine = StartRoutine(Intro_AngelOfDeath()); break;
        case OT::KLEE_BOMB: _routine = StartRoutine(Intro_KleeBomb()); break;
        default: _routine = StartRoutine(AddWeightRoutine()); break;
    }
}

// Common end of the intros: the load starts to count and the boat gets one downward knock of
// weight times impulseShare, so weight 2 with the crocodile's 0.5 gives an impulse of 1. ACTIVE is
// set before the obstacle is told to show its icons and level.
void BananaboatWeight::Landing(float impulseShare) {
    _lerpedWeight = 1.0f;
    if (Bananaboat* b = myBoat.Get())
        if (eng::RigidBody2D* body = b->myRigidbody.Get())
            body->AddForce(eng::Vec2(0, -1) * (weight * impulseShare), eng::ForceMode2D::Impulse);
    state = WS::ACTIVE;
    if (BananaboatObstacle* o = myObstacle.Get()) {
        o->EnableRepairIcons();
        o->OnWeightIntroEnd();
    }
}

eng::Routine BananaboatWeight::Intro_CroccRex() {
    // The component can be destroyed during a wait, so this reference is tested after each one
    // before any member is touched.
    eng::Ref<BananaboatWeight> self(this);
    BananaboatObstacle* o = myObstacle.Get();
    o->PlayState("IDLE_FLOATING");
    AudioManager::PlayOneShot("event:/Minigames/BananaBoat/CrocodyleArrive");
    eng::Transform* anim = AnimatorTransform();
    const float x = anim->position().x;
    const eng::Vec3 p = anim->position();
    // Starts further out on the side it belongs to: for x = 3 it begins at 9.666 and swims back to
    // 3 in 1.666 s, the same time as the wait below.
    anim->SetPosition(eng::Vec3(p.x + (x > 0.0f ? 6.666f : -6.666f), p.y, p.z));
    ShowSprite(anim, true);
    eng::Tweens::MoveX(anim, x, 1.666f).SetEase(eng::Ease::Linear);
    co_await eng::Seconds(1.666f);
    if (self == nullptr) co_return;
    myObstacle->PlayState("INTRO_BITE");
    co_await eng::Seconds(0.444f);
    if (self == nullptr) co_return;
    AudioManager::PlayOneShot("event:/Minigames/BananaBoat/CrocodyleBite");
    // The swimming picture gives way to the separate biting one; Outro_CroccRex swaps them back.
    ShowSprite(AnimatorTransform(), false);
    if (eng::ToolkitSprite* bite = myObstacle->mySpriteRenderer.Get()) bite->SetEnabled(true);
    Landing(0.5f);
}

eng::Routine BananaboatWeight::Intro_AngelOfDeath() {
    eng::Ref<BananaboatWeight> self(this);
    myObstacle->PlayState("INTRO");
    AudioManager::PlayOneShot("event:/Minigames/BananaBoat/BirdIntro", gameObject());
    // The landing place must be noted before the bird is lifted, as the tween needs it for its
    // target.
    const eng::Vec3 noted = transform()->localPosition();
    transform()->SetLocalPosition(noted + eng::Vec3(eng::Random::Float(-6.666f, 6.666f), 16.666f, 0));
    eng::Tweens::LocalMove(transform(), noted, 1.666f).SetEase(eng::Ease::OutQuad);
    co_await eng::Seconds(1.666f);
    if (self == nullptr) co_return;
    myObstacle->PlayState("LAND");
    AudioManager::PlayOneShot("event:/Minigames/BananaBoat/BirdLanding", gameObject());
    co_await eng::Seconds(0.111f);
    if (self == nullptr) co_return;
    Landing(1.0f);
}

eng::Routine BananaboatWeight::Intro_KleeBomb() {
    eng::Ref<BananaboatWeight> self(this);
    myObstacle->PlayState("INTRO");
    AudioManager::PlayOneShot("event:/Minigames/BananaBoat/LeakBegin", gameObject());
    co_await eng::Seconds(0.666f);
    if (self == nullptr) co_return;
    myObstacle->PlayState("IDLE_SMALL");
    Landing(1.0f);
    // LevelChanged steers the loudness setting of this loop through the handle, and the outro or
    // OnDestroy releases it.
    leakLoop = AudioManager::PlayEvent("event:/Minigames/BananaBoat/LeakLoop", transform()->position(), 1.0f);
}

eng::Routine BananaboatWeight::AddWeightRoutine() {
    eng::Ref<BananaboatWeight> self(this);
    // The resting height is read before the lift, so the drop ends where the object was placed.
    const float y = transform()->localPosition().y;
    transform()->SetLocalPosition(transform()->localPosition() + eng::Vec3(0, 6.666f, 0));
    eng::Tweens::LocalMoveY(transform(), y, 0.666f).SetEase(eng::Ease::Linear);
    co_await eng::Seconds(0.666f);
    if (self == nullptr) co_return;
    Landing(1.0f);
}

void BananaboatWeight::RemoveWeightFromBoat() {
    Bananaboat* b = myBoat.Get();
    BananaboatObstacle* o = myObstacle.Get();
    // Needs an obstacle as well as a boat; a plain weight stays on the boat's list.
    if (!b || !o) return;
    b->RemoveWeight(this);
    b->RemoveObstacle(o);
    o->DisableRepairIcons();
    state = WS::OUTRO;
    // An intro cut short here can no longer reach Landing and set ACTIVE again over OUTRO.
    StopRoutine(_routine);
    switch (o->obstacleType) {
        case OT::CROCCOSAURUS_REX: _routine = StartRoutine(Outro_CroccRex()); break;
        case OT::ANGEL_OF_DEATH: _routine = StartRoutine(Outro_AngelOfDeath()); break;
        case OT::KLEE_BOMB: _routine = StartRoutine(Outro_KleeBomb()); break;
        default: _routine = StartRoutine(RemoveWeightRoutine()); break;
    }
}

void BananaboatWeight::Closing() {
    _lerpedWeight = 0.0f;
    state = WS::DISABLED;
    // The place is restored before deactivation, so the next intro starts from the noted spot
    // rather than from where the outro ended.
    if (_noted) _noted->SetLocalPosition(_notedLocal);
    _noted = nullptr;
    gameObject()->SetActive(false);
}

eng::Routine BananaboatWeight::Outro_CroccRex() {
    eng::Ref<BananaboatWeight> self(this);
    AudioManager::PlayOneShot("event:/Minigames/BananaBoat/CrocodyleAway", gameObject());
    if (eng::ToolkitSprite* bite = myObstacle->mySpriteRenderer.Get()) bite->SetEnabled(false);
    eng::Transform* anim = AnimatorTransform();
    ShowSprite(anim, true);
    myObstacle->PlayState("OUTRO_BITE");
    _noted = anim;
    _notedLocal = anim->localPosition();
    _lerpedWeight = 0.0f;
    co_await eng::Seconds(1.1f);
    if (self == nullptr) co_return;
    // Looked up before Closing, then used after it to hide the animated picture for the next
    // arrival.
    eng::Transform* a = AnimatorTransform();
    Closing();
    ShowSprite(a, false);
}

eng::Routine BananaboatWeight::Outro_AngelOfDeath() {
    eng::Ref<BananaboatWeight> self(this);
    myObstacle->PlayState("OUTRO");
    AudioManager::PlayOneShot("event:/Minigames/BananaBoat/BirdAngry", gameObject());
    co_await eng::Seconds(0.2f);
    if (self == nullptr) co_return;
    AudioManager::PlayOneShot("event:/Minigames/BananaBoat/BirdOutro", gameObject());
    _noted = transform();
    _notedLocal = transform()->localPosition();
    _lerpedWeight = 0.0f;
    // The target is a fixed local point, not an offset from the perch. The flight takes 1.6 s and
    // the wait 1.666 s, so it is normally over before Closing.
    eng::Tweens::LocalMove(transform(), eng::Vec3(eng::Random::Float(-6.666f, 6.666f), 16.666f, 0), 1.6f)
        .SetEase(eng::Ease::InQuad);
    co_await eng::Seconds(1.666f);
    if (self == nullptr) co_return;
    // Ends any tween left on the transform, which could otherwise move it again after Closing has
    // put it back.
    eng::Tweens::KillFor(transform());
    Closing();
}

eng::Routine BananaboatWeight::Outro_KleeBomb() {
    eng::Ref<BananaboatWeight> self(this);
    myObstacle->PlayState("OUTRO");
    _noted = transform();
    _notedLocal = transform()->localPosition();
    _lerpedWeight = 0.0f;
    // Fades out here, unlike the hard stop in OnDestroy, because the object stays alive for the
    // outro.
    leakLoop.Stop(eng::AudioStopMode::AllowFadeout);
    leakLoop.Release();
    co_await eng::Seconds(0.666f);
    if (self == nullptr) co_return;
    Closing();
}

eng::Routine BananaboatWeight::RemoveWeightRoutine() {
    eng::Ref<BananaboatWeight> self(this);
    _noted = transform();
    _notedLocal = transform()->localPosition();
    _lerpedWeight = 0.0f;
    co_await eng::Seconds(0.666f);
    if (self == nullptr) co_return;
    Closing();
}

// ---- the wave ----

void BananaboatWeight_Wave::MyStart() {
    if (addOnStart) AddWeightToBoat();
}

// Unlike the base class this does not look for the boat, so myBoat must already be set for the
// wave to join on enable.
void BananaboatWeight_Wave::MyOnEnable() {
    if (addOnEnable) AddWeightToBoat();
}

void BananaboatWeight_Wave::MyOnDisable() {
    // Mirrors MyOnEnable: a wave added in another way stays on the boat's list when disabled.
    if (addOnEnable) RemoveWeightFromBoat();
}

void BananaboatWeight_Wave::AddWeightToBoat() {
    Bananaboat* b = myBoat.Get();
    if (!b) return;
    b->AddWeight(this);
    if (BananaboatObstacle* o = myObstacle.Get()) {
        b->AddObstacle(o);
        transform()->SetLocalPosition(transform()->localPosition() + eng::Vec3(0, 6.666f, 0));
        state = BananaboatWeightState::INTRO;
        StopRoutine(_routine);
        _routine = StartRoutine(AddWeightRoutine());
        return;
    }
    _lerpedWeight = 1.0f;
    state = BananaboatWeightState::ACTIVE;
}

// Has no outro, does not need an obstacle and leaves the object's activation alone, which suits a
// call from MyOnDisable.
void BananaboatWeight_Wave::RemoveWeightFromBoat() {
    Bananaboat* b = myBoat.Get();
    if (!b) return;
    b->RemoveWeight(this);
    if (BananaboatObstacle* o = myObstacle.Get()) {
        b->RemoveObstacle(o);
        o->DisableRepairIcons();
    }
    state = BananaboatWeightState::DISABLED;
}

void BananaboatWeight_Wave::MyUpdate() {
    const Bananaboat* b = myBoat.Get();
    insideTheBoat = b && b->IsXInsideBoat(transform()->position().x);
    // The load is all or nothing: it counts fully while the wave's x lies within the boat and not
    // at all outside.
    _lerpedWeight = insideTheBoat ? 1.0f : 0.0f;
}

void BananaboatWeight_Wave::FixedUpdate() {
    Bananaboat* b = myBoat.Get();
    const eng::Vec3 p = transform()->position();
    const bool inside = b && b->IsXInsideBoat(p.x);
    if (inside) {
        if (eng::RigidBody2D* body = b->myRigidbody.Get()) {
            const eng::Vec2 at(p.x, p.y);
            // The first physics step inside gives one impulse up and to the left, later steps a
            // steady upward force. With pushForce 3 that is (-3, 3) once, then (0, 3) per step.
            // Both act at the wave's position, so away from the centre of mass they also turn the
            // boat.
            if (!lastFrameWasInsideTheBoat)
                body->AddForceAtPosition(eng::Vec2(-1, 1) * pushForce, at, eng::ForceMode2D::Impulse);
            else body->AddForceAtPosition(eng::Vec2(0, 1) * pushForce, at, eng::ForceMode2D::Force);
        }
    }
    // Updated outside the boat too, so that a wave which leaves and comes back strikes with a
    // fresh impulse.
    lastFrameWasInsideTheBoat = inside;
}

// state and _lerpedWeight are not listed; the add and remove steps set them at run time.
static const auto kReg = eng::Register<BananaboatWeight, eng::Component>("BananaboatWeight")
                             .Field("myBoat", &BananaboatWeight::myBoat)
                             .Field("weight", &BananaboatWeight::weight)
                             .Field("addOnEnable", &BananaboatWeight::addOnEnable)
                             .Field("addOnStart", &BananaboatWeight::addOnStart)
                             .Field("myObstacle", &BananaboatWeight::myObstacle);
// Names BananaboatWeight as the parent type, so only the wave's own field is listed.
static const auto kRegWave = eng::Register<BananaboatWeight_Wave, BananaboatWeight>("BananaboatWeight_Wave")
                                 .Field("pushForce", &BananaboatWeight_Wave::pushForce);

}  // namespace zot
