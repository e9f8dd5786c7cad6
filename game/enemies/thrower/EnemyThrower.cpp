/*
 * Plays scripted throw sequences for an enemy that is a copied sprite body instead of a full
 * character. Start builds the body, its collider and its start and end points; the public calls
 * then hand a coroutine to Run, which replaces the one in _throwCR. A sequence takes a copy of a
 * template item, LateUpdate keeps it at the hand, and ThrowItem lets it go when the throw clip
 * reaches its HIT event or ends. A hit stops the sequence and either kills the thrower or starts a
 * reaction, which may lead back into throwing. The tutorial subclass keeps the frame but speaks
 * where the others throw.
 */
#include "game/enemies/thrower/EnemyThrower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/core/platform/Achievements.h"
#include "game/fx/ZotGFXS.h"
#include "game/items/base/ItemDrawer.h"
#include "game/items/devices/AnimatedDoor.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/hud/HUDTextBalloon.h"

namespace zot {

using Anim = CharacterAnimation;

namespace {

// A character without stats counts as alive; null, ignorable and dead ones don't qualify.
bool Available(Character* c) { return c && !c->IsIgnorable() && !(c->stats && c->stats->IsDead()); }

}  // namespace

// ---------------------------------------------------------------- geometry

float EnemyThrower::TravelTime(const eng::Vec3& from, const eng::Vec3& to, float speed) {
    // At speed 3 a way of 6 units takes 2 s, while 0.9 units would take 0.3 s and is raised to
    // 0.5. A speed of zero or less gives the full 10 s instead of a division by zero.
    const float d = (to - from).Length();
    const float t = speed > 0.0f ? d / speed : 10.0f;
    return std::clamp(t, 0.5f, 10.0f);
}

// Pixel (128, 200) of the sprite is the body's own position, and pixel y grows downwards, hence
// the swapped subtraction. Anchor (160, 100) lies 32 pixels to the right and 100 above, each
// divided by the pixels per meter; mirrored, it lies 32 to the left at the same height.
eng::Vec3 EnemyThrower::AnchorToWorld(const eng::Vec3& body, const eng::Vec2& anchor, bool mirrored) {
    const float ppm = CameraManager::PIXELS_PER_METERS;
    float x = (anchor.x - 128.0f) / ppm;
    if (mirrored) x = -x;
    return body + eng::Vec3{x, (200.0f - anchor.y) / ppm, 0.0f};
}

// From a hand at (0, 6, 0) to a target at (8, 6, 0) the difference is (8, 6, 0) with length 10, so
// the result is (0.8, 0.6, 0). When the hand is already at the aimed point the result is zero,
// which avoids dividing by a length near zero.
eng::Vec3 EnemyThrower::ThrowDirection(const eng::Vec3& hand, const eng::Vec3& target) {
    const eng::Vec3 d = target + eng::Vec3{0, 6, 0} - hand;
    const float len = d.Length();
    return len < 0.00001f ? eng::Vec3{0, 0, 0} : d / len;
}

// The place of the thrower's own object. Walks move the drawer's transform, so this doesn't follow
// the body.
eng::Vec3 EnemyThrower::GetPosition() { return transform()->position(); }

// Takes the anchor the drawer reports for this hand and converts it with AnchorToWorld. A negative
// x scale, as SetDirection sets it for LEFT, means mirrored. Without a body or an anchor the
// result is the zero vector.
eng::Vec3 EnemyThrower::GetHandPosition(int handID) {
    CharacterDrawer_DEFAULT* d = enemyDrawer.Get();
    if (!d) return {};
    eng::Vec3 ignored;
    const auto p = d->GetHandPosition(handID, ignored);
    if (!p) return {};
    return AnchorToWorld(d->transform()->position(), p->point, d->transform()->localScale().x < 0.0f);
}

// The first renderer that is enabled and active decides by its visibility, and later ones aren't
// asked. A hidden body, or one with no such renderer, can't throw.
bool EnemyThrower::CanThrow() const {
    CharacterDrawer_DEFAULT* d = enemyDrawer.Get();
    if (!d || !d->gameObject()->activeInHierarchy()) return false;
    for (const auto& r : d->renderers())
        if (eng::Renderer* rr = r.Get(); rr && rr->enabled() && rr->gameObject()->activeInHierarchy())
            return rr->isVisible();
    return false;
}

// ---------------------------------------------------------------- facing and target

void EnemyThrower::SetDirection(DIRECTION d) {
    if (CharacterDrawer_DEFAULT* body = enemyDrawer.Get())
        body->transform()->SetLocalScale({d == DIRECTION::RIGHT ? 1.0f : -1.0f, 1.0f, 1.0f});
}

// A target at the same x as the body counts as left. With no target or no body, the stored
// direction is applied again unchanged.
void EnemyThrower::RefreshDirection() {
    eng::Transform* t = throwtarget.Get();
    CharacterDrawer_DEFAULT* body = enemyDrawer.Get();
    if (t && body) direction = t->position().x > body->transform()->position().x ? DIRECTION::RIGHT : DIRECTION::LEFT;
    SetDirection(direction);
}

// With exactly one hero available that one is taken. With both or neither it is a coin toss, so a
// downed hero can still be aimed at when there is no better choice. If the toss lands on a missing
// hero, or there is no level, the former target stays.
void EnemyThrower::GetTarget() {
    if (!LevelManager::exists()) return;
    Character* quab = LevelManager::instance()->quab.Get();
    Character* orvanel = LevelManager::instance()->orvanel.Get();
    const bool q = Available(quab), o = Available(orvanel);
    Character* pick = nullptr;
    if (q && !o) pick = quab;
    else if (o && !q) pick = orvanel;
    else pick = eng::Random::Unit() > 0.5f ? quab : orvanel;
    if (pick) throwtarget = pick->transform();
}

// ---------------------------------------------------------------- set-up and the held item

void EnemyThrower::Start() {
    // A second run would instantiate another drawer under this object.
    if (_setUp) return;
    _setUp = true;
    // Hits reach the thrower's own object through a body of its own.
    if (!gameObject()->GetComponent<eng::RigidBody>()) {
        auto* body = gameObject()->AddComponent<eng::RigidBody>();
        // Kinematic and without gravity, so that physics neither pushes the thrower nor lets it
        // fall; the body is moved by tweens.
        body->SetKinematic(true);
        body->SetUseGravity(false);
    }
    if (Character* t = templateEnemy.Get()) {
        // A template enemy kept switched off in the scene never woke, so its drawer is looked up here.
        CharacterDrawer* src = t->drawer.Get();
        // The `true` includes inactive children in the search, which a switched-off template
        // needs.
        if (!src) src = t->gameObject()->GetComponentInChildren<CharacterDrawer_DEFAULT>(true);
        if (src) enemyDrawer = dynamic_cast<CharacterDrawer_DEFAULT*>(eng::Instantiate(src, transform()));
    }
    if (CharacterDrawer_DEFAULT* d = enemyDrawer.Get()) {
        d->enableSyncDirection = false;  // its facing is the body's scale, with no character to follow
        // The collider sits on the drawer, so it walks with the body and goes inactive together
        // with it.
        enemyCollider = d->gameObject()->GetComponent<eng::CapsuleCollider>();
        if (!enemyCollider) {
            auto* c = d->gameObject()->AddComponent<eng::CapsuleCollider>();
            c->SetRadius(0.6f);
            c->SetHeight(5.0f);
            c->SetCenter({0, 2, 0});
            enemyCollider = c;
        }
        if (enemyType != THROWER_TYPE::PEEKABOO) d->enableShadowSyncY = false;
    }
    // The facing is applied after the copy is made, because a fresh drawer still has the
    // template's scale.
    SetDirection(direction);
    if (enemyType == THROWER_TYPE::FIXED) {
        ShowBody(true);
        InitBody();
        Play(Anim::IDLE);
    } else {
        // Throwers that come into view later wait hidden and with the collider off. Their points
        // are read from the two transforms where those are set; otherwise startPos and endPos keep
        // what they had, such as values from SetPositions.
        InitBody();
        if (CharacterDrawer_DEFAULT* d = enemyDrawer.Get()) d->SetFade(1.0f);
        ShowBody(false);
        if (eng::Transform* s = startTransform.Get()) startPos = s->position();
        if (eng::Transform* e = endTransform.Get()) endPos = e->position();
        ColliderOn(false);
    }
    // The first thrower to start fills the slot, so that it isn't empty before one has walked in;
    // WalkIn replaces it later.
    if (!lastInstance) lastInstance = this;
}

void EnemyThrower::LateUpdate() {
    PickableItem* item = throwableItem.Get();
    if (IsDead() || !isThrowing || !item) return;
    // Done in LateUpdate so that the item follows the hand after the frame's updates. The small z
    // offset keeps item and body from lying at the same depth.
    item->transform()->SetPosition(GetHandPosition(0) + eng::Vec3{0, 0, -0.01f});
}

// The coroutines belong to the game controller and would go on after this object is gone, using a
// dead `this`. Death has its own handle, which StopRunning doesn't touch, so both must be stopped.
void EnemyThrower::OnDestroy() {
    StopRunning();
    eng::Routines::Stop(_deathCR);
    if (lastInstance.Get() == this) lastInstance = nullptr;
}

void EnemyThrower::GetThrowableItem() {
    // Templates may have been destroyed since the list was filled, so the choice is made among the
    // live ones only.
    std::vector<PickableItem*> live;
    for (const auto& p : pickables)
        if (p.Get()) live.push_back(p.Get());
    if (live.empty()) return;  // nothing to throw: the sequence goes on empty-handed
    PickableItem* pick = live[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(live.size())))];
    PickableItem* copy = eng::Instantiate(pick);
    if (!copy) return;
    throwableItem = copy;
    if (Game::exists()) Game::instance()->AddToBeatEmUp(copy->transform());
    // The template may be kept switched off, and its copy would then start switched off too.
    copy->gameObject()->SetActive(true);
}

// Releases the held item towards a point above the target. The direction is a unit vector, so
// throwForce alone sets the strength: (0.8, 0.6, 0) at 100 gives (80, 60, 0). Does nothing with an
// empty hand.
void EnemyThrower::ThrowItem(const eng::Vec3& target) {
    PickableItem* item = throwableItem.Get();
    if (!item) return;
    // The peek-a-boo sequence turns the shadow off while the item is held; in flight it is wanted
    // again.
    if (auto* d = dynamic_cast<ItemDrawer_DEFAULT*>(item->drawer.Get())) d->useShadow = true;
    const eng::Vec3 dir = ThrowDirection(GetHandPosition(0), target);
    item->SetPicker(templateEnemy.Get());
    item->Throw(dir * throwForce);
    // Emptying the hand is what stops LateUpdate from pulling the flying item back.
    throwableItem = nullptr;
}

// ---------------------------------------------------------------- body helpers

void EnemyThrower::ShowBody(bool on) {
    if (CharacterDrawer_DEFAULT* d = enemyDrawer.Get()) d->gameObject()->SetActive(on);
}

void EnemyThrower::InitBody() {
    if (CharacterDrawer_DEFAULT* d = enemyDrawer.Get()) d->Initialize();
}

void EnemyThrower::Play(int animation) {
    if (CharacterDrawer_DEFAULT* d = enemyDrawer.Get()) d->PlayAnimation(animation, 0.0f, 0.0f);
}

// False for a missing or inactive body, so the sequences' loops that wait for a clip also end when
// the body is hidden or gone.
bool EnemyThrower::Playing(int animation) {
    CharacterDrawer_DEFAULT* d = enemyDrawer.Get();
    return d && d->gameObject()->activeInHierarchy() && d->IsAnimationPlaying(animation);
}

// The body is moved before it is shown, so it isn't seen for a moment where it last stood. Start
// initialises it while setting up, and _init allows one more initialisation here, on the first
// appearance.
void EnemyThrower::Appear() {
    if (CharacterDrawer_DEFAULT* d = enemyDrawer.Get()) d->transform()->SetPosition(startPos);
    ShowBody(true);
    if (!_init) {
        InitBody();
        _init = true;
    }
}

void EnemyThrower::WalkIn() {
    Play(Anim::WALK);
    Fade(true);
    lastInstance = this;
}

void EnemyThrower::ColliderOn(bool on) {
    if (eng::CapsuleCollider* c = enemyCollider.Get()) c->SetEnabled(on);
}

void EnemyThrower::Fade(bool in) {
    if (CharacterDrawer_DEFAULT* d = enemyDrawer.Get()) in ? d->FadeIn() : d->FadeOut();
}

// Starts the tween and returns at once. Callers wait for TravelTime themselves, with the same
// points and speed, so that the wait ends with the walk. A walk of no length starts no tween,
// though the caller's wait still lasts at least 0.5 s.
void EnemyThrower::WalkTo(const eng::Vec3& to, const eng::Vec3& from) {
    CharacterDrawer_DEFAULT* d = enemyDrawer.Get();
    if (d && (to - from).SqrLength() > 0.0f) eng::Tweens::Move(d->transform(), to, TravelTime(from, to, moveSpeed));
}

// Picks the clip by horizontal distance alone: below 4 units the near one, from 4 on the far one,
// while depth doesn't count. Callers pass a zero offset when there is no target, which gives the
// near clip.
void EnemyThrower::PlayThrowAnim(const eng::Vec3& offset) {
    CharacterDrawer_DEFAULT* d = enemyDrawer.Get();
    if (!d) return;
    d->SetAnimationClipName(Anim::THROW, std::abs(offset.x) < 4.0f ? "fist_R_F" : "backSlap_R", false);
    Play(Anim::THROW);
}

// ---------------------------------------------------------------- starting and stopping

void EnemyThrower::StopRunning() {
    eng::Routines::Stop(_throwCR);
    _throwCR = {};
}

// Looping sequences call this as their last step, since it stops the sequence that is running,
// which is the caller itself. Code placed after such a call can't be relied on to run. Without a
// game controller the old sequence stops and no new one starts.
void EnemyThrower::Run(eng::Routine r) {
    StopRunning();
    if (Game::exists()) _throwCR = Game::instance()->StartRoutine(std::move(r));
}

void EnemyThrower::StartThrowerEnemy() { Run(DoorEntryCR()); }
void EnemyThrower::StartFixedThrowerEnemy() { Run(FixedThrowCR()); }
void EnemyThrower::StopThrowerEnemy() { StopRunning(); }

void EnemyThrower::Throw() {
    if (IsDead()) return;
    isThrowing = true;
    Run(FixedThrowCR());
}

void EnemyThrower::SetPositions(const eng::Vec3& start, const eng::Vec3& end) {
    startPos = start;
    endPos = end;
}

// A null target keeps the former one. With autoTarget on, the sequence picks its own target again
// and the one given here is replaced.
void EnemyThrower::ThrowPeekABoo(Character* target, const eng::Vec3& start, const eng::Vec3& end) {
    if (IsDead()) return;
    if (target) throwtarget = target->transform();
    SetPositions(start, end);
    Run(ThrowPeekABooCR(0.0f));
}

// Runs again between the points already set. The delay holds for the first pass only, because the
// loop restarts with 0.
void EnemyThrower::ThrowPeekABoo(float extraDelay) {
    if (IsDead()) return;
    Run(ThrowPeekABooCR(extraDelay));
}

// ---------------------------------------------------------------- sequences
// They run on the game controller; the thrower stops them when it goes, so `this` holds between steps.

eng::Routine EnemyThrower::FixedThrowCR() {
    isThrowing = true;
    co_await eng::NextFrame;
    if (CanThrow()) {
        GetTarget();
        if (dynamicDirection) RefreshDirection();
        co_await Game::WaitForSecondsWithPause(preAttackDelay);
        GetThrowableItem();
        eng::Transform* t = throwtarget.Get();
        PlayThrowAnim(t && enemyDrawer ? t->position() - enemyDrawer->transform()->position() : eng::Vec3{});
        // A clip without its event still ends: the throw goes at its end.
        while (enemyDrawer && !enemyDrawer->HasEvent("HIT") && Playing(Anim::THROW)) co_await eng::NextFrame;
        // The target's position is read at the moment of release, so a hero who moved during the
        // wind-up is still aimed at.
        if ((t = throwtarget.Get())) ThrowItem(t->position());
        while (Playing(Anim::THROW)) co_await eng::NextFrame;
        Play(Anim::IDLE);
        co_await Game::WaitForSecondsWithPause(postAttackDelay);
        isThrowing = false;
    }
    if (!loop) co_return;
    co_await Game::WaitForSecondsWithPause(loopPause);
    Run(FixedThrowCR());
}

// Lets the body out through the door, walks it to its post and hands over to the fixed sequence.
// The collider comes on at the post, so the thrower can't be hit on the way.
eng::Routine EnemyThrower::DoorEntryCR() {
    if (AnimatedDoor* d = door.Get()) d->OpenDoor();
    // Gives the door time to open before the body is shown.
    co_await Game::WaitForSecondsWithPause(0.666f);
    Appear();
    co_await eng::NextFrame;
    WalkIn();
    WalkTo(endPos, startPos);
    co_await Game::WaitForSecondsWithPause(TravelTime(startPos, endPos, moveSpeed));
    if (AnimatedDoor* d = door.Get(); d && d->state != AnimatedDoor::DOOR_STATE::CLOSED) d->CloseDoor();
    ColliderOn(true);
    Play(Anim::IDLE);
    // Must stay last, because Throw replaces this sequence with the fixed one.
    Throw();
}

// One round trip: walk in, wind up, throw, walk back and hide. The collider is on only between
// reaching endPos and turning back, which is the time the heroes have to hit it. Later passes
// start through Run with no extra delay.
eng::Routine EnemyThrower::ThrowPeekABooCR(float extraDelay) {
    isThrowing = true;
    co_await Game::WaitForSecondsWithPause(extraDelay);
    // Target and facing are settled before the body appears, so it doesn't turn in plain view.
    if (autoTarget) GetTarget();
    if (dynamicDirection) RefreshDirection();
    Appear();
    co_await eng::NextFrame;
    WalkIn();
    GetThrowableItem();
    co_await eng::NextFrame;
    if (PickableItem* item = throwableItem.Get())
        if (auto* id = dynamic_cast<ItemDrawer_DEFAULT*>(item->drawer.Get())) id->useShadow = false;
    WalkTo(endPos, startPos);
    co_await Game::WaitForSecondsWithPause(TravelTime(startPos, endPos, moveSpeed));
    ColliderOn(true);
    Play(Anim::IDLE);
    co_await Game::WaitForSecondsWithPause(preAttackDelay);
    eng::Transform* t = throwtarget.Get();
    PlayThrowAnim(t && enemyDrawer ? t->position() - enemyDrawer->transform()->position() : eng::Vec3{});
    while (enemyDrawer && !enemyDrawer->HasEvent("PREHIT") && Playing(Anim::THROW)) co_await eng::NextFrame;
    // The aim is fixed at PREHIT, before the still frame and the rest of the swing, so a hero who
    // moves in that time can dodge. Without a target it throws to a point 10 units left of endPos.
    const eng::Vec3 aim = (t = throwtarget.Get()) ? t->position() : endPos + eng::Vec3{-10, 0, 0};
    if (CharacterDrawer_DEFAULT* d = enemyDrawer.Get()) d->StillFrame(eng::Seconds(throwStillFrame));
    while (enemyDrawer && !enemyDrawer->HasEvent("HIT") && Playing(Anim::THROW)) co_await eng::NextFrame;
    ThrowItem(aim);
    while (Playing(Anim::THROW)) co_await eng::NextFrame;
    Play(Anim::IDLE);
    co_await Game::WaitForSecondsWithPause(postAttackDelay);
    // The body turns round only when the walk runs mostly along x. A walk of (3, 0, 1) turns it,
    // while for (1, 0, 3) or equal parts it backs away with its facing unchanged.
    const eng::Vec3 walk = endPos - startPos;
    if (std::abs(walk.x) > std::abs(walk.z)) SetDirection(Opposite());
    Play(Anim::WALK);
    ColliderOn(false);
    Fade(false);
    WalkTo(startPos, endPos);
    co_await Game::WaitForSecondsWithPause(TravelTime(startPos, endPos, moveSpeed));
    // Hidden first, then turned back, so the change of facing isn't seen.
    ShowBody(false);
    SetDirection(direction);
    isThrowing = false;
    if (!loop) co_return;
    co_await Game::WaitForSecondsWithPause(loopPause);
    Run(ThrowPeekABooCR(0.0f));
}

// A door thrower takes the fixed sequence here, so it doesn't come through the door a second time.
eng::Routine EnemyThrower::LoopAgain() {
    co_await Game::WaitForSecondsWithPause(loopPause);
    if (enemyType == THROWER_TYPE::PEEKABOO) Run(ThrowPeekABooCR(0.0f));
    else Run(FixedThrowCR());
}

// Plays the hit clip, then turns and fades out while walking to startPos from wherever the body
// stands. The facing is restored once it is hidden, ready for the next appearance.
eng::Routine EnemyThrower::RetreatCR() {
    ColliderOn(false);
    if (CharacterDrawer_DEFAULT* d = enemyDrawer.Get()) d->SetAnimationClipName(Anim::HITTED, "hit_push", false);
    Play(Anim::HITTED);
    while (Playing(Anim::HITTED)) co_await eng::NextFrame;
    SetDirection(Opposite());
    Play(Anim::WALK);
    Fade(false);
    const eng::Vec3 from = enemyDrawer ? enemyDrawer->transform()->position() : endPos;
    WalkTo(startPos, from);
    co_await Game::WaitForSecondsWithPause(TravelTime(startPos, endPos, moveSpeed));
    ShowBody(false);
    SetDirection(direction);
    isThrowing = false;
    if (loop) co_await LoopAgain();
}

// Reaction on the spot: the collider stays off during the hit clip, so one hit can't follow
// another until the thrower is idle again.
eng::Routine EnemyThrower::HittedCR() {
    ColliderOn(false);
    if (CharacterDrawer_DEFAULT* d = enemyDrawer.Get()) d->SetAnimationClipName(Anim::HITTED, "hit_push", false);
    Play(Anim::HITTED);
    while (Playing(Anim::HITTED)) co_await eng::NextFrame;
    ColliderOn(true);
    Play(Anim::IDLE);
    if (loop) co_await LoopAgain();
}

// Runs under _deathCR, so neither Run nor StopRunning ends it. After the death clip the body
// blinks ten times at 0.1 s each, 1 s in all, stays hidden for 2 s, and then the object is
// switched off.
eng::Routine EnemyThrower::DeathCR() {
    isThrowing = false;
    Play(Anim::DEAD);
    co_await eng::NextFrame;
    while (Playing(Anim::DEAD)) co_await eng::NextFrame;
    for (int i = 0; i < 10; ++i) {
        if (CharacterDrawer_DEFAULT* d = enemyDrawer.Get()) d->Toggle(false);
        co_await Game::WaitForSecondsWithPause(0.05f);
        if (CharacterDrawer_DEFAULT* d = enemyDrawer.Get()) d->Toggle(true);
        co_await Game::WaitForSecondsWithPause(0.05f);
    }
    if (CharacterDrawer_DEFAULT* d = enemyDrawer.Get()) d->Toggle(false);
    co_await Game::WaitForSecondsWithPause(2.0f);
    // Let go here as well as in OnDestroy, because a switched-off object isn't destroyed.
    if (lastInstance.Get() == this) lastInstance = nullptr;
    gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- hits

void EnemyThrower::OnCollisionEnter(const eng::Collision& c) {
    eng::GameObject* other = c.gameObject;
    if (!other) return;
    if (auto* item = other->GetComponent<PickableItem>()) OnItemHit(item);
}

// Applies the damage, cuts off whatever the thrower was doing and chooses what follows. Items on
// other layers are ignored, its own throws among them if they lie elsewhere, and so are hits on
// one already dead.
void EnemyThrower::OnItemHit(PickableItem* item) {
    if (IsDead() || !item || item->gameObject()->layer() != ZotCONSTS::Get().LAYER_PICKABLEITEM_GOOD) return;
    hp -= item->GetDamageValue();
    // Off before anything else reacts, so further contacts don't count as new hits.
    ColliderOn(false);
    StopRunning();
    // The sequence that would have thrown the item has just been stopped, so the item is dropped
    // with no push, and the hand emptied so that LateUpdate lets it lie.
    if (PickableItem* held = throwableItem.Get()) {
        held->Drop({0, 0, 0});
        throwableItem = nullptr;
    }
    ZotGFXS::CreateHitFX(item->GetPosition());
    AudioManager::PlayOneShot(SFX_GRUNT, gameObject());
    if (IsDead()) {
        if (Game::exists()) _deathCR = Game::instance()->StartRoutine(DeathCR());
        // Counts only for a fixed thrower killed by an item whose dropper is orvanel; the
        // reference is tested first, so an item with no dropper doesn't match a missing hero.
        if (enemyType == THROWER_TYPE::FIXED && LevelManager::exists() && item->dropper &&
            item->dropper.Get() == LevelManager::instance()->orvanel.Get())
            Achievements::UnlockAchievement(ACHIEVEMENT_FIXED_BY_ORVANEL);
        return;
    }
    // A peek-a-boo thrower goes back whatever its onHitBehaviour says.
    if (enemyType == THROWER_TYPE::PEEKABOO || onHitBehaviour == HITTED::RETREAT) Run(RetreatCR());
    else if (onHitBehaviour == HITTED::ATTACK) Throw();
    else Run(HittedCR());
}

// ---------------------------------------------------------------- the tutorial character

void ThrowTutorialCharacter::Talk() { HUDTextBalloon::ShowMessage(LINE, this, {-5.0f, 5.666f, 0.0f}, VOICE, false); }

// Same walk in and out as the base sequence, but with the intro, still and outro clips in turn on
// the CUSTOM animation, and no item, target or loop. The two attack delays become the pauses
// before and after the line is spoken. It doesn't go through WalkIn, so lastInstance isn't handed
// to it on entering.
eng::Routine ThrowTutorialCharacter::ThrowPeekABooCR(float extraDelay) {
    isThrowing = true;
    co_await Game::WaitForSecondsWithPause(extraDelay);
    Appear();
    co_await eng::NextFrame;
    CharacterDrawer_DEFAULT* d = enemyDrawer.Get();
    if (d) {
        d->SetAnimationClipName(Anim::CUSTOM, intro, true);
        Play(Anim::CUSTOM);
        // Without fading, the fade is set to 0 at once, because Start left it at 1.
        canFade ? d->FadeIn() : d->SetFade(0.0f);
    }
    WalkTo(endPos, startPos);
    co_await Game::WaitForSecondsWithPause(TravelTime(startPos, endPos, moveSpeed));
    ColliderOn(true);
    if (Playing(Anim::CUSTOM)) co_await eng::NextFrame;
    if ((d = enemyDrawer.Get())) d->SetAnimationClipName(Anim::CUSTOM, still, true);
    Play(Anim::CUSTOM);
    co_await Game::WaitForSecondsWithPause(preAttackDelay);
    Talk();
    co_await Game::WaitForSecondsWithPause(postAttackDelay);
    const eng::Vec3 walk = endPos - startPos;
    if (std::abs(walk.x) > std::abs(walk.z)) SetDirection(Opposite());
    if ((d = enemyDrawer.Get())) d->SetAnimationClipName(Anim::CUSTOM, outro, true);
    Play(Anim::CUSTOM);
    ColliderOn(false);
    if (canFade) Fade(false);
    WalkTo(startPos, endPos);
    co_await Game::WaitForSecondsWithPause(TravelTime(startPos, endPos, moveSpeed));
    ShowBody(false);
    SetDirection(direction);
    isThrowing = false;
}

// Leaves on the spot: the outro clip gets 0.666 s and the body is hidden without walking back.
// Nothing starts it again from here.
eng::Routine ThrowTutorialCharacter::RetreatCR() {
    ColliderOn(false);
    Play(Anim::HITTED);
    while (Playing(Anim::HITTED)) co_await eng::NextFrame;
    if (CharacterDrawer_DEFAULT* d = enemyDrawer.Get()) d->SetAnimationClipName(Anim::CUSTOM, outro, true);
    Play(Anim::CUSTOM);
    co_await Game::WaitForSecondsWithPause(0.666f);
    ShowBody(false);
    isThrowing = false;
}

// Leaves hp alone, so IsDead stays as it was and the death sequence is never started. Run takes
// care of stopping the line or walk in progress.
void ThrowTutorialCharacter::OnItemHit(PickableItem* item) {
    if (!item || item->gameObject()->layer() != ZotCONSTS::Get().LAYER_PICKABLEITEM_GOOD) return;
    ColliderOn(false);
    Run(RetreatCR());
}

// ---------------------------------------------------------------- registration

using TT = EnemyThrower::THROWER_TYPE;
using HB = EnemyThrower::HITTED;
using DIR = EnemyThrower::DIRECTION;
// A static whose initialiser exists for its side effects: the comma expression makes the three
// registrations at program start and yields true. The strings are the registered names, so
// renaming an enumerator in code doesn't require changing them.
static const bool kRegEnums =
    (eng::RegisterEnum<TT>("EnemyThrower.THROWER_TYPE",
                           {{"FIXED", TT::FIXED}, {"PEEKABOO", TT::PEEKABOO}, {"FROMDOOR", TT::FROMDOOR}}),
     eng::RegisterEnum<HB>("EnemyThrower.HITTED", {{"RETREAT", HB::RETREAT}, {"ATTACK", HB::ATTACK}, {"HIT", HB::HIT}}),
     eng::RegisterEnum<DIR>("EnemyThrower.DIRECTION", {{"LEFT", DIR::LEFT}, {"RIGHT", DIR::RIGHT}}), true);
// Fields and methods are registered under string names, and whatever refers to them by name
// depends on those strings staying the same. Runtime state such as isThrowing, throwableItem and
// the coroutine handles is left out.
static const auto kReg = eng::Register<EnemyThrower>("EnemyThrower")
                             .Field("enemyType", &EnemyThrower::enemyType)
                             .Field("onHitBehaviour", &EnemyThrower::onHitBehaviour)
                             .Field("direction", &EnemyThrower::direction)
                             .Field("dynamicDirection", &EnemyThrower::dynamicDirection)
                             .Field("loop", &EnemyThrower::loop)
                             .Field("loopPause", &EnemyThrower::loopPause)
                             .Field("autoTarget", &EnemyThrower::autoTarget)
                             .Field("hp", &EnemyThrower::hp)
                             .Field("startTransform", &EnemyThrower::startTransform)
                             .Field("endTransform", &EnemyThrower::endTransform)
                             .Field("pickables", &EnemyThrower::pickables)
                             .Field("preAttackDelay", &EnemyThrower::preAttackDelay)
                             .Field("postAttackDelay", &EnemyThrower::postAttackDelay)
                             .Field("moveSpeed", &EnemyThrower::moveSpeed)
                             .Field("throwStillFrame", &EnemyThrower::throwStillFrame)
                             .Field("throwForce", &EnemyThrower::throwForce)
                             .Field("templateEnemy", &EnemyThrower::templateEnemy)
                             .Field("enemyDrawer", &EnemyThrower::enemyDrawer)
                             .Field("door", &EnemyThrower::door)
                             .Method("StartThrowerEnemy", &EnemyThrower::StartThrowerEnemy)
                             .Method("StartFixedThrowerEnemy", &EnemyThrower::StartFixedThrowerEnemy)
                             .Method("StopThrowerEnemy", &EnemyThrower::StopThrowerEnemy)
                             .Method("Throw", &EnemyThrower::Throw);
// Names EnemyThrower as the base and adds just the clips and the fade switch.
static const auto kRegTutorial = eng::Register<ThrowTutorialCharacter, EnemyThrower>("ThrowTutorialCharacter")
                                     .Field("intro", &ThrowTutorialCharacter::intro)
                                     .Field("outro", &ThrowTutorialCharacter::outro)
                                     .Field("still", &ThrowTutorialCharacter::still)
                                     .Field("canFade", &ThrowTutorialCharacter::canFade);

}  // namespace zot
