// The cherries' flight and countdown run on the game controller, so they hold still while the game is
// paused and carry on whatever happens to the thrower.
#include "game/items/pickables/AcidCherry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"
#include "game/pools/PoolManager.h"

namespace zot {

// Draws r and takes one hero above 50, the other otherwise: r = 70 gives orvanel, r = 50 gives
// quab. An ignorable pick is swapped for the other hero without asking the same of that one. The
// result can be null, so callers must check it.
Character* AcidCherry::GetRandomPlayerTarget() {
    if (!LevelManager::exists()) return nullptr;
    LevelManager* lm = LevelManager::instance();
    const int r = eng::Random::Int(0, 100);
    Character* picked = r > 50 ? lm->orvanel.Get() : lm->quab.Get();
    Character* other = r > 50 ? lm->quab.Get() : lm->orvanel.Get();
    return picked && picked->IsIgnorable() ? other : picked;
}

void AcidCherry::StopRolling() {
    if (eng::RigidBody* body = rigidBody()) {
        body->SetUseGravity(false);
        body->SetVelocity({});
        body->SetKinematic(true);
    }
}

namespace {
// Moves the cherry by hand: a straight run from start to targetPosition plus a sine arch. p grows
// by 0.8 a second, so the flight lasts 1.25 seconds; at p = 0.5 the cherry is halfway and 4 units
// up. The cherry may be destroyed during a wait, so it is looked up again through `self` after
// each one.
eng::Routine CherryFlight(eng::Ref<AcidCherry> self) {
    AcidCherry* c = self.Get();
    if (!c) co_return;
    if (eng::GameObject* hint = c->onGroundHint.Get()) {
        hint->SetActive(true);
        if (Game::exists()) Game::instance()->AddToBeatEmUp(hint->transform());
    }
    const eng::Vec3 start = c->GetPosition();
    if (eng::RigidBody* body = c->rigidBody()) body->SetUseGravity(false);
    float p = 0.0f;
    while (true) {
        c = self.Get();
        if (!c) co_return;
        // Read on every pass, so a target changed in flight bends the rest of the path.
        const eng::Vec3 target = c->targetPosition;
        c->transform()->SetPosition(start + (target - start) * std::clamp(p, 0.0f, 1.0f) +
                                    eng::Vec3{0, 4.0f * std::sin(p * std::numbers::pi_v<float>), 0});
        p += eng::Time::Delta() * 0.8f;
        co_await Game::StopOnPause{};
        co_await eng::EndOfFrame;
        if (p >= 1.0f) {
            if ((c = self.Get())) c->Explode();
            co_return;
        }
    }
}

// Counts timerValue down once a second and then calls GoOff: 3 shows 3, 2, 1 and goes off after
// three seconds. Without a text object nothing can be shown, and the wait is a flat 3 seconds
// whatever timerValue holds.
eng::Routine CherryCountdown(eng::Ref<AcidCherry> self) {
    AcidCherry* c = self.Get();
    if (!c) co_return;
    if (eng::GameObject* hint = c->onGroundHint.Get()) hint->SetActive(false);
    eng::GameObject* text = c->timerText.Get();
    if (!text) {
        co_await Game::WaitForSecondsWithPause(3.0f);
        if ((c = self.Get())) c->GoOff();
        co_return;
    }
    text->SetActive(true);
    if (Game::exists()) Game::instance()->AddToBeatEmUp(text->transform());
    text->transform()->SetRotation(eng::Quat::identity());
    // With a wide camera view the text is enlarged, and the same size goes to _baseScaleVector
    // because the punches below are built on it.
    if (CameraManager* cm = CameraManager::existing())
        if (const auto* z = cm->currentZoomState(); z && z->orthoSize > 10.0f) {
            text->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
            c->_baseScaleVector = {1.5f, 1.5f, 1.5f};
        }
    while ((c = self.Get()) && c->timerValue > 0) {
        eng::GameObject* t = c->timerText.Get();
        if (t)
            if (auto* mesh = t->GetComponent<eng::TextMesh>()) mesh->SetText(std::to_string(c->timerValue));
        // The final number gets the stronger punch: from a base of 1 the vector is 1.5 on each
        // axis, against 1.2 for the earlier numbers.
        const bool last = c->timerValue < 2;
        if (t)
            eng::Tweens::PunchScale(t->transform(), c->_baseScaleVector + eng::Vec3{1, 1, 1} * (last ? 0.5f : 0.2f),
                                    0.366f, 4, last ? 1.0f : 0.4f);
        co_await Game::WaitForSecondsWithPause(1.0f);
        if ((c = self.Get())) c->timerValue -= 1;
    }
    // The loop also ends when the cherry is gone, so the two endings are told apart before GoOff.
    if (!(c = self.Get())) co_return;
    if (eng::GameObject* t = c->timerText.Get()) eng::Destroy(t);
    c->GoOff();
}
}  // namespace

// A targetPosition at the origin counts as not set and is replaced by a hero's position. The base
// Throw runs with no force, for its state changes alone; it can switch gravity on, so gravity is
// turned off after it.
void AcidCherry::Throw(const eng::Vec3&) {
    if (targetPosition.SqrLength() < 1e-10f)
        if (Character* t = GetRandomPlayerTarget()) targetPosition = t->GetPosition();
    PickableItem::Throw(eng::Vec3{});
    // Keeps LateUpdate from taking a sleeping body for a landed one while the routine moves the
    // cherry.
    _simulateThrow = true;
    if (eng::RigidBody* body = rigidBody()) body->SetUseGravity(false);
    if (Game::exists()) Game::instance()->StartRoutine(CherryFlight(this));
}

void ExplosiveCherry::Throw(const eng::Vec3& force) {
    AcidCherry::Throw(force);
    _explosionDamagerItem = std::make_unique<ExplosiveCherryDamager>(this);
}

// Landing and the end of the flight both lead to Explode; whichever comes second finds _exploded
// set and does nothing.
void AcidCherry::OnGround(eng::Collider* collider) {
    PickableItem::OnGround(collider);
    Explode();
}

void AcidCherry::Update() {
    if (eng::GameObject* hint = onGroundHint.Get(); hint && hint->activeSelf())
        hint->transform()->SetPosition(targetPosition);
}

void AcidCherry::Explode() {
    if (_exploded) return;
    _exploded = true;
    // In this state LateUpdate and FixedUpdate leave the item alone, and TryToPick refuses it.
    state = STATE::EXPLODING;
    StopRolling();
    if (eng::Collider* c = collider_DEFAULT.Get()) c->SetEnabled(false);
    if (!timerEnabled) GoOff();
    else if (Game::exists()) Game::instance()->StartRoutine(CherryCountdown(this));
}

void AcidCherry::LeaveHolder() {
    if (LevelManager::exists()) LevelManager::instance()->pickablesManager()->ClearPickableItem(this);
    Character* h = picker();
    if (!h) return;
    // Asked before DropItem, so that the answer is about the holder's state with the cherry still
    // in hand.
    const bool throwing = dynamic_cast<CharacterState_THROW*>(h->currentState()) != nullptr;
    if (CharacterInteractions* i = h->interactions.Get()) i->DropItem(this, 1.0f);
    if (throwing)
        if (CharacterStateMachine* m = h->stateMachine.Get()) m->ChangeState<CharacterState_IDLE>();
}

// The holder lets go first and the object is destroyed last, since the splash and the sound both
// need its position.
void AcidCherry::GoOff() {
    LeaveHolder();
    PoolManager* pools = PoolManager::instance();
    if (AcidCherrySplash* pool = pools ? pools->Get<AcidCherrySplash>(AcidCherrySplash::kPool) : nullptr)
        pool->transform()->SetPosition(Utils::GetNavMeshPoint(GetPosition(), 10.0f));
    AudioManager::PlayEvent("event:/Boss/Chimney/MayoExplode", GetPosition());
    if (eng::GameObject* hint = onGroundHint.Get()) eng::Destroy(hint);
    PickableItem::Destroy();
}

eng::Vec3 ExplosiveCherry::ExplosiveCherryDamager::GetPosition() {
    ExplosiveCherry* p = _parent.Get();
    return p ? p->GetPosition() : eng::Vec3{};
}

// Collects everything within 3 units and hits each character through its current state, with the
// same push along -x on whichever side it stands. The damage comes from the damager, which is made
// here if the cherry was never thrown.
void ExplosiveCherry::GoOff() {
    std::vector<eng::Collider*> hits;
    eng::Physics::OverlapSphere(hits, GetPosition(), 3.0f, eng::Layers::kAll);
    if (!_explosionDamagerItem) _explosionDamagerItem = std::make_unique<ExplosiveCherryDamager>(this);
    for (eng::Collider* col : hits) {
        Character* c = col ? col->gameObject()->GetComponent<Character>() : nullptr;
        if (CharacterState* s = c ? c->currentState() : nullptr)
            s->ProcessHit(_explosionDamagerItem.get(), eng::Vec3{-3, 0, 0}, DamagerHitType::HEAVY);
    }
    LeaveHolder();
    if (CameraManager* cm = CameraManager::existing()) cm->Shake(0.2f, 0.5f, true);
    AudioManager::PlayEvent("event:/Boss/Chimney/HotDogExplode", GetPosition());
    if (eng::GameObject* hint = onGroundHint.Get()) eng::Destroy(hint);
    PickableItem::Destroy();
}

IPoolable* AcidCherrySplash::PullFromPool() {
    gameObject()->SetActive(true);
    // A splash is used again and again, so its clock starts over or it would vanish early.
    _time = 0.0f;
    return this;
}

IPoolable* AcidCherrySplash::PushInPool() {
    gameObject()->SetActive(false);
    return this;
}

void AcidCherrySplash::Start() {
    _statsModifier.stat = CharacterStatsModifier::STAT::HEALTH;
    _statsModifier.modifier = CharacterStatsModifier::MODIFIER::ADD_VALUE;
    // The drain takes its amount from here; `damage` only answers GetDamageValue.
    _statsModifier.val = -5.0f;
    _statsModifier.duration = duration;
    _statsModifier.wait = 1.0f;
}

void AcidCherrySplash::Update() {
    _time += eng::Time::Delta();
    if (_time > duration) PushInPool();
}

void AcidCherrySplash::OnTriggerEnter(eng::Collider* other) {
    Character* c = other ? other->gameObject()->GetComponent<Character>() : nullptr;
    if (!c) return;
    CharacterCommander* commander = c->commander.Get();
    // Only human-controlled characters lose health; the effect below is shown on the others too,
    // if they have a default drawer.
    if (commander && commander->isHuman()) {
        eng::Log::Info("SPLASH COLLIDER: " + other->gameObject()->name());
        _statsModifier.ApplyToCharacter(c);
    }
    if (auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(c->drawer.Get())) d->TimedPowerupFX(-1, duration);
}

eng::Vec3 AcidCherrySplash::GetPosition() { return transform()->position(); }

static const auto kRegAcid = eng::Register<AcidCherry, PickableItem>("AcidCherry")
                                 .Field("targetPosition", &AcidCherry::targetPosition)
                                 .Field("onGroundHint", &AcidCherry::onGroundHint)
                                 .Field("timerEnabled", &AcidCherry::timerEnabled)
                                 .Field("timerValue", &AcidCherry::timerValue)
                                 .Field("timerText", &AcidCherry::timerText);
static const auto kRegExplosive = eng::Register<ExplosiveCherry, AcidCherry>("ExplosiveCherry");
static const auto kRegSplash = eng::Register<AcidCherrySplash, eng::Component>("AcidCherrySplash")
                                   .Field("damage", &AcidCherrySplash::damage)
                                   .Field("duration", &AcidCherrySplash::duration);

}  // namespace zot
