/*
 * Runs a window thrower and its single throwable, which is used again for every throw. Trigger
 * events reach Noticed, which stores the target's position and starts ThrowCR; _isThrowing blocks
 * further throws until that coroutine has finished its pause. The coroutine shows the figure,
 * waits for the throwing moment of its animation and passes the item a start, a direction and a
 * speed. From there the item moves itself in Update, and its own trigger ends the flight, switches
 * it off and plays the break particles.
 */
#include "game/items/devices/windows/BuildingWindow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Effects.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/enemies/base/CharacterDrawer_ENEMYBASE.h"
#include "game/enemies/thrower/EnemyThrower.h"

namespace zot {
namespace {

// Triggers report the characters that cross them only with a body on one side, and characters carry none.
void EnsureKinematicBody(eng::GameObject* go) {
    // A body that is already there is kept with its own settings.
    if (go->GetComponent<eng::RigidBody>()) return;
    auto* body = go->AddComponent<eng::RigidBody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
}

}  // namespace

// ---- the throwable ----

void BuildingWindow_Item::Awake() { EnsureKinematicBody(gameObject()); }

void BuildingWindow_Item::Throw(const eng::Vec3& start, const eng::Vec3& dir, float v) {
    throwing = true;
    transform()->SetPosition(start);
    gameObject()->SetActive(true);
    direction = dir;
    speed = v;
    gravity = 0.0f;
    // Brings back the particles that the previous break left under the item's parent.
    ResetDamageFx();
}

eng::Vec3 BuildingWindow_Item::GetPosition() { return transform()->position(); }

void BuildingWindow_Item::ResetItem() {
    gameObject()->SetActive(false);
    // Clearing the flag also gives the item back to the thrower, whose Update places it at the
    // hand while it is not flying.
    throwing = false;
}

void BuildingWindow_Item::StartDamageFx() {
    eng::ParticleSystem* fx = breakParticle.Get();
    if (!fx) return;
    // Comes before Play, because as a child of the switched-off item the particles would be off
    // too. It also keeps them at the place of the break when the thrower's Update moves the item
    // back to the hand.
    fx->transform()->SetParent(transform()->parent(), true);
    fx->Play();
}

void BuildingWindow_Item::ResetDamageFx() {
    eng::ParticleSystem* fx = breakParticle.Get();
    if (!fx) return;
    fx->Stop();
    fx->transform()->SetParent(transform(), false);
    fx->transform()->SetLocalPosition({0, 0, 0});
}

void BuildingWindow_Item::Update() {
    if (!throwing) return;
    const float dt = eng::Time::Delta();
    // The fall speed grows first and is then used for the move: with steps of 0.1 seconds the item
    // drops 0.098 units in the first and 0.196 in the second. The sideways speed stays constant.
    gravity += dt * GRAVITY;
    transform()->SetPosition(transform()->position() + (direction * speed + eng::Vec3{0, -1, 0} * gravity) * dt);
}

void BuildingWindow_Item::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    eng::RigidBody* body = other->attachedBody();
    // A collider may sit on a child, so the object that owns its body is asked for the Character.
    // Anything that is neither a character nor on the ground layer is ignored, and the item flies
    // on.
    eng::GameObject* touched = body ? body->gameObject() : other->gameObject();
    if (auto* c = touched->GetComponent<Character>()) {
        // Always pushed along +x, whichever way the throw went: the facade's thrower stands on the left.
        if (CharacterCommander* cmd = c->commander.Get()) cmd->ProcessHit(this, {1, 0, 0}, DamagerHitType::STANDARD);
        const eng::Vec3 at = transform()->position();
        ResetItem();
        StartDamageFx();
        AudioManager::PlayEvent(HIT_SOUND, at, 1.0f);
    } else if (touched->layer() == ZotCONSTS::Get().LAYER_GROUND) {
        ResetItem();
        StartDamageFx();
    }
}

// ---- the thrower ----

void BuildingWindow_Enemy::Start() {
    EnsureKinematicBody(gameObject());
    // A negative x scale mirrors the figure for a facade whose thrower faces left.
    if (eng::GameObject* e = enemy.Get()) e->transform()->SetLocalScale({isRight ? 1.0f : -1.0f, 1, 1});
    if (CharacterDrawer_ENEMYBASE* d = enemyDrawer.Get()) {
        d->FadeOut();
        d->gameObject()->SetActive(false);
    }
}

void BuildingWindow_Enemy::Noticed(eng::Collider* other) {
    if (_isThrowing || !other) return;
    eng::RigidBody* body = other->attachedBody();
    eng::GameObject* go = body ? body->gameObject() : other->gameObject();
    if (!go->GetComponent<Character>()) return;
    // The position is taken when someone is noticed, not when the item leaves the hand, so a
    // character who moves during the wind-up is not followed.
    throwtarget = other->transform()->position();
    Throw();
}

void BuildingWindow_Enemy::OnTriggerEnter(eng::Collider* other) { Noticed(other); }
// Entering is reported once, so staying has to count as well: someone still in the area when the
// pause ends sets off the next throw.
void BuildingWindow_Enemy::OnTriggerStay(eng::Collider* other) { Noticed(other); }

void BuildingWindow_Enemy::Throw() {
    // Set before the coroutine starts, so the trigger events of the following frames cannot start
    // a second one.
    _isThrowing = true;
    if (Game* game = Game::instance()) game->StartRoutine(ThrowCR(eng::Ref<BuildingWindow_Enemy>(this)));
}

// The throwable shows in the figure's hand while it winds up.
void BuildingWindow_Enemy::Update() {
    BuildingWindow_Item* item = throwable.Get();
    if (_isThrowing && item && !item->throwing) item->transform()->SetPosition(GetHandPosition(1));
}

eng::Vec3 BuildingWindow_Enemy::GetHandPosition(int handID) const {
    CharacterDrawer_ENEMYBASE* d = enemyDrawer.Get();
    if (!d) return {};
    eng::Vec3 ignored;
    const auto p = d->GetHandPosition(handID, ignored);
    if (!p) return {};
    // The hand's point belongs to the drawing, so it is placed from the drawer's position and
    // mirrored when the thrower faces left.
    return EnemyThrower::AnchorToWorld(d->transform()->position(), p->point, !isRight);
}

eng::Routine BuildingWindow_Enemy::ThrowCR(eng::Ref<BuildingWindow_Enemy> self) {
    if (!self || self->windows.empty()) {
        // Nowhere to show up: the thrower stays idle instead of counting as busy for good.
        if (self) self->_isThrowing = false;
        co_return;
    }
    // The upper bound is exclusive, so the size of the list gives a valid index.
    const int index = eng::Random::Int(0, static_cast<int>(self->windows.size()));
    // Copied, so the window lit here is the one switched off at the end, even if the list changes
    // during the waits.
    BuildingWindow window = self->windows[static_cast<std::size_t>(index)];
    SetActive(window.windowOn, true);
    CharacterDrawer_ENEMYBASE* d = self->enemyDrawer.Get();
    if (d) {
        if (eng::Transform* at = window.enemyPos.Get()) d->transform()->SetPosition(at->position());
        d->gameObject()->SetActive(true);
        d->FadeIn();
    }
    if (BuildingWindow_Item* item = self->throwable.Get()) item->gameObject()->SetActive(true);
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self) co_return;

    const bool right = eng::Random::Unit() > 0.5f;
    // The drawer and the item are fetched again after the waits, since either may be gone while
    // the thrower is still there.
    d = self->enemyDrawer.Get();
    if (d) {
        d->SetAnimationClipName(CharacterAnimation::THROW, right ? "backSlap_R" : "backSlap_L", true);
        d->PlayAnimation(CharacterAnimation::THROW, 0.0f, 0.0f);
    }
    AudioManager::PlayEvent(THROW_SOUND, self->transform()->position(), 1.0f);
    while (self && self->enemyDrawer && !self->enemyDrawer->HasEvent("HIT")) co_await eng::EndOfFrame;
    if (!self) co_return;
    d = self->enemyDrawer.Get();
    if (BuildingWindow_Item* item = self->throwable.Get(); item && d) {
        // The speed grows with the distance, so the item covers it in about 1 / throwSpeed
        // seconds. At throwSpeed 1 a target 6 units away gives speed 6, and in that second the
        // item falls about 4.9 units.
        const float v = std::abs(self->throwtarget.x - d->transform()->position().x) * self->throwSpeed;
        item->Throw(self->GetHandPosition(right ? 0 : 1), {self->isRight ? 1.0f : -1.0f, 0, 0}, v);
    }
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self) co_return;
    if (CharacterDrawer_ENEMYBASE* fade = self->enemyDrawer.Get()) fade->FadeOut();
    co_await Game::WaitForSecondsWithPause(0.8f);
    if (!self) co_return;
    // Hidden only after the 0.8 second wait, which leaves the fade time to show.
    if (CharacterDrawer_ENEMYBASE* hide = self->enemyDrawer.Get()) hide->gameObject()->SetActive(false);
    co_await Game::WaitForSecondsWithPause(0.2f);
    if (!self) co_return;
    SetActive(window.windowOn, false);
    co_await Game::WaitForSecondsWithPause(eng::Random::Float(self->throwRange.x, self->throwRange.y));
    // Cleared only after the random pause, so the pause also spaces out the throws.
    if (self) self->_isThrowing = false;
}

// Registered ahead of BuildingWindow_Enemy, whose windows field is a list of these records.
static const auto kRegWindow = eng::RegisterRecord<BuildingWindow>("BuildingWindow")
                                   .Field("windowOn", &BuildingWindow::windowOn)
                                   .Field("enemyPos", &BuildingWindow::enemyPos);
static const auto kRegItem = eng::Register<BuildingWindow_Item, eng::Component>("BuildingWindow_Item")
                                 .Field("damage", &BuildingWindow_Item::damage)
                                 .Field("breakParticle", &BuildingWindow_Item::breakParticle);
static const auto kRegEnemy = eng::Register<BuildingWindow_Enemy, eng::Component>("BuildingWindow_Enemy")
                                  .Field("isRight", &BuildingWindow_Enemy::isRight)
                                  .Field("throwRange", &BuildingWindow_Enemy::throwRange)
                                  .Field("throwable", &BuildingWindow_Enemy::throwable)
                                  .Field("throwSpeed", &BuildingWindow_Enemy::throwSpeed)
                                  .Field("enemy", &BuildingWindow_Enemy::enemy)
                                  .Field("enemyDrawer", &BuildingWindow_Enemy::enemyDrawer)
                                  .Field("windows", &BuildingWindow_Enemy::windows);

}  // namespace zot
