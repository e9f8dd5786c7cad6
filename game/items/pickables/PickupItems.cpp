// Banana peels, the puffin's gag, the cherry bombs and their acid pool, the item generator and the
// stack of items.
#include "game/items/pickables/PickupItems.h"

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
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_PICKED.h"
#include "game/combat/states/CharacterState_PICKEDUP.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/fx/FlashDestroyer.h"
#include "game/items/base/ItemDrawer.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"

namespace zot {

namespace {
// A consumed banana isn't gone: it lives on as a peel, and the banana methods below use this test
// to tell the two apart.
bool Consumed(const ConsumableItem& c) { return c.consumableState == ConsumableItem::CONSUMABLE_STATE::CONSUMED; }
}  // namespace

// ---- banana ----

bool ConsumableItem_BANANA::IsPickableBy(Character* character) {
    // Once the peel has begun to blink (_willDestroy) it can't be picked up any more, so nobody
    // carries it off in its last second.
    return ConsumableItem::IsPickableBy(character) && !_willDestroy;
}

// A carried peel is kept upright, and _destroyTime is held at zero, so its lifetime starts afresh
// when it is put down. A whole banana gets only the base behaviour.
void ConsumableItem_BANANA::UpdatePicked() {
    ConsumableItem::UpdatePicked();
    if (!Consumed(*this)) return;
    transform()->SetRotation(eng::Quat::identity());
    if (drawer && drawer->IsAnimationPlaying("Banana_Ground")) {
        animClipName = "Banana_Ground_Picked";
        drawer->PlayAnimation(animClipName);
    }
    _destroyTime = 0.0f;
}

// Runs the peel's lifetime in two steps. With the default of 5 seconds, the frame that takes
// _destroyTime past 5 turns the colliders off and starts the blink, and a later frame past 6
// destroys the item. After a long frame the order still holds: a jump from 4.9 to 6.5 only starts
// the blink.
void ConsumableItem_BANANA::UpdateDefault() {
    ConsumableItem::UpdateDefault();
    _delay -= eng::Time::Delta();
    if (!Consumed(*this)) return;
    _destroyTime += eng::Time::Delta();
    if (_willDestroy && _destroyTime > durationTimeAfterConsume + 1.0f) {
        PickableItem::Destroy();
    } else if (!_willDestroy && _destroyTime > durationTimeAfterConsume) {
        _willDestroy = true;
        for (eng::Collider* c : {collider_DEFAULT.Get(), collider_DROPPING.Get(), collider_PICKED.Get()})
            if (c) c->SetEnabled(false);
        if (auto* d = dynamic_cast<ItemDrawer_DEFAULT*>(drawer.Get())) d->Blink();
    }
}

void ConsumableItem_BANANA::UpdatePickable() {
    ConsumableItem::UpdatePickable();
    // The slip delay has to run here too, because a peel can trip enemies in this state as well as
    // in DEFAULT.
    _delay -= eng::Time::Delta();
}

void ConsumableItem_BANANA::SetDefault() {
    ConsumableItem::SetDefault();
    if (!Consumed(*this)) return;
    animClipName = "Banana_Ground";
    if (drawer) drawer->PlayAnimation(animClipName);
}

// Makes a moving enemy slip on the peel. The checks let through only a peel in DEFAULT or PICKABLE
// whose _delay has run out, and an EVIL character who isn't ignorable, isn't in a PICKED or
// PICKEDUP state and has move input above 0.5.
void ConsumableItem_BANANA::OnCollisionWithCharacter(Character* character) {
    ConsumableItem::OnCollisionWithCharacter(character);
    if (_delay > 0.0f || !character) return;
    if (state != STATE::DEFAULT && state != STATE::PICKABLE) return;
    if (!Consumed(*this)) return;
    if (character->faction != Character::Faction::EVIL || character->IsIgnorable()) return;
    CharacterState* current = character->currentState();
    if (!current || dynamic_cast<CharacterState_PICKED*>(current) || dynamic_cast<CharacterState_PICKEDUP*>(current)) return;
    if (current->inputState().moveVector.Length() <= 0.5f) return;
    CharacterStateMachine* m = character->stateMachine.Get();
    if (!m) return;
    if (auto* hit = m->ChangeState<CharacterState_HITTED>()) hit->Initialize(this, eng::Vec3{0, -1, 0}, DamagerHitType::SLIDE);
    AudioManager::PlayEvent("event:/Characters/Enemies/GenericSfx/WhooshRumbling", GetPosition());
    // Blocks further slips for 5 seconds; without it, continued contact could knock the enemy down
    // again at once. The delay stands still while the peel is carried, since UpdatePicked doesn't
    // count it down.
    _delay = 5.0f;
}

// ---- puffin ----

namespace {
// After 1.2 seconds a GOOD character enters CUTSCENE and shows two clips for 0.25 seconds each, so
// he is back in IDLE after about 1.7 seconds. Others play no clip here and are set to IDLE after
// about 1.45. The character may be destroyed during a wait, so the Ref is read again after each
// one before use.
eng::Routine PuffinReaction(eng::Ref<Character> who) {
    co_await Game::WaitForSecondsWithPause(1.2f);
    Character* c = who.Get();
    if (!c) co_return;
    if (c->faction == Character::Faction::GOOD) {
        if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_CUTSCENE>();
        if (CharacterDrawer* d = c->drawer.Get()) {
            d->SetAnimationClipName(CharacterAnimation::CUSTOM, "hit_high", true);
            d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
        }
        co_await Game::WaitForSecondsWithPause(0.25f);
        if ((c = who.Get()))
            if (CharacterDrawer* d = c->drawer.Get()) {
                d->SetAnimationClipName(CharacterAnimation::CUSTOM, "blocked_hit", true);
                d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
            }
        co_await Game::WaitForSecondsWithPause(0.25f);
    } else {
        co_await Game::WaitForSecondsWithPause(0.25f);
    }
    if ((c = who.Get()))
        if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_IDLE>();
}
}  // namespace

bool ConsumableItem_PUFFIN::Consume(Character* character, int hand) {
    // The routine runs on Game and holds only the character, so the reaction doesn't depend on
    // this item still existing.
    if (character && Game::exists()) Game::instance()->StartRoutine(PuffinReaction(character));
    const bool result = ConsumableItem::Consume(character, hand);
    consumedFx = -1;
    if (auto* d = dynamic_cast<ItemDrawer_DEFAULT*>(drawer.Get())) d->SetShader("Zot/PickableItem_LIT");
    return result;
}

// ---- cherries ----

Character* AcidCherry::GetRandomPlayerTarget() {
    if (!LevelManager::exists()) return nullptr;
    LevelManager* lm = LevelManager::instance();
    // Above 50 orvanel is picked, otherwise quab; the other steps in when the picked one is
    // ignorable. The result can be null, and Throw then leaves targetPosition as it was.
    const int r = eng::Random::Int(0, 100);
    Character* picked = r > 50 ? lm->orvanel.Get() : lm->quab.Get();
    Character* other = r > 50 ? lm->quab.Get() : lm->orvanel.Get();
    return picked && picked->IsIgnorable() ? other : picked;
}

void AcidCherry::StopRolling() {
    if (eng::RigidBody* body = rigidBody()) {
        body->SetUseGravity(false);
        // Velocity is cleared while the body is still dynamic; once kinematic, it is no longer
        // moved by forces or contacts.
        body->SetVelocity({});
        body->SetKinematic(true);
    }
}

namespace {
// Moves the cherry by hand from where it was thrown to targetPosition, then calls Explode. p grows
// by 0.8 per second, so the flight takes about 1.25 seconds. The start is fixed, but the target is
// read on every pass, so changing targetPosition in flight bends the path.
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
        const eng::Vec3 target = c->targetPosition;
        // A straight line plus a sine hump: at p = 0.5 the cherry is 4 units above the midpoint,
        // and at p = 0 and p = 1 the hump adds nothing.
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

// Shows the count and sets the cherry off when it runs out. With timerValue 3 it shows 3, 2 and 1
// for a second each, then calls GoOff. Without a text object the wait is a fixed 3 seconds and
// timerValue isn't used. If the cherry is destroyed meanwhile, the Ref is empty and the routine
// ends without going off.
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
    if (CameraManager* cm = CameraManager::existing())
        if (const auto* z = cm->currentZoomState(); z && z->orthoSize > 10.0f) {
            // In a view wider than 10 the number is drawn half as large again. _baseScaleVector
            // must match, since the punch below builds on it.
            text->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
            c->_baseScaleVector = {1.5f, 1.5f, 1.5f};
        }
    while ((c = self.Get()) && c->timerValue > 0) {
        eng::GameObject* t = c->timerText.Get();
        if (t)
            if (auto* mesh = t->GetComponent<eng::TextMesh>()) mesh->SetText(std::to_string(c->timerValue));
        // The final 1 punches harder: with base scale 1 the vector passed is 1.5 on each axis,
        // against 1.2 for the numbers before it.
        const bool last = c->timerValue < 2;
        if (t)
            eng::Tweens::PunchScale(t->transform(), c->_baseScaleVector + eng::Vec3{1, 1, 1} * (last ? 0.5f : 0.2f), 0.366f, 4,
                                    last ? 1.0f : 0.4f);
        co_await Game::WaitForSecondsWithPause(1.0f);
        if ((c = self.Get())) c->timerValue -= 1;
    }
    if (!(c = self.Get())) co_return;
    if (eng::GameObject* t = c->timerText.Get()) eng::Destroy(t);
    c->GoOff();
}
}  // namespace

// The given force is unused. A targetPosition of practically zero counts as not set, and a hero's
// current position is taken; a target set beforehand is kept. The base throw gets no force,
// because CherryFlight moves the cherry.
void AcidCherry::Throw(const eng::Vec3&) {
    if (targetPosition.SqrLength() < 1e-10f)
        if (Character* t = GetRandomPlayerTarget()) targetPosition = t->GetPosition();
    PickableItem::Throw(eng::Vec3{});
    _simulateThrow = true;
    if (eng::RigidBody* body = rigidBody()) body->SetUseGravity(false);
    if (Game::exists()) Game::instance()->StartRoutine(CherryFlight(this));
}

void ExplosiveCherry::Throw(const eng::Vec3& force) {
    AcidCherry::Throw(force);
    _explosionDamagerItem = std::make_unique<ExplosiveCherryDamager>(this);
}

void AcidCherry::OnGround(eng::Collider* collider) {
    PickableItem::OnGround(collider);
    Explode();
}

void AcidCherry::Update() {
    if (eng::GameObject* hint = onGroundHint.Get(); hint && hint->activeSelf()) hint->transform()->SetPosition(targetPosition);
}

// The end of the arc and ground contact both lead here, and _exploded lets only the first through.
// GoOff then runs at once, or after CherryCountdown if timerEnabled is set. Because GoOff is
// virtual, the same path serves both kinds of cherry.
void AcidCherry::Explode() {
    if (_exploded) return;
    _exploded = true;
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
    // Read before DropItem, so the drop can't change the answer. Without the switch to IDLE below,
    // a holder in THROW could stay in a throw with nothing in hand.
    const bool throwing = dynamic_cast<CharacterState_THROW*>(h->currentState()) != nullptr;
    if (CharacterInteractions* i = h->interactions.Get()) i->DropItem(this, 1.0f);
    if (throwing)
        if (CharacterStateMachine* m = h->stateMachine.Get()) m->ChangeState<CharacterState_IDLE>();
}

// The pool goes to the point GetNavMeshPoint returns, while the sound plays at the cherry's own
// position. If the template can't be loaded only the pool is lost: the sound, the marker and the
// item are still dealt with.
void AcidCherry::GoOff() {
    LeaveHolder();
    eng::Vec3 at = Utils::GetNavMeshPoint(GetPosition(), 10.0f);
    if (auto t = eng::Resources::Load<eng::Template>("launcher_acidCherrySplash")) {
        if (eng::GameObject* pool = eng::Instantiate(t, at, eng::Quat::identity())) pool->SetActive(true);
    } else {
        eng::Log::Warning("launcher_acidCherrySplash not found: the cherry leaves no pool");
    }
    AudioManager::PlayEvent("event:/Boss/Chimney/MayoExplode", GetPosition());
    if (eng::GameObject* hint = onGroundHint.Get()) eng::Destroy(hint);
    PickableItem::Destroy();
}

eng::Vec3 ExplosiveCherry::ExplosiveCherryDamager::GetPosition() {
    ExplosiveCherry* p = _parent.Get();
    return p ? p->GetPosition() : eng::Vec3{};
}

// Strikes characters within 3 units instead of leaving a pool. The base GoOff isn't called, so the
// shared ending is repeated here. The hit vector is (-3, 0, 0) whichever side the character stands
// on.
void ExplosiveCherry::GoOff() {
    std::vector<eng::Collider*> hits;
    eng::Physics::OverlapSphere(hits, GetPosition(), 3.0f, eng::Layers::kAll);
    // Throw normally makes the damager; this covers a cherry that goes off without having been
    // thrown.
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

// Prepares the modifier that OnTriggerEnter applies, which adds -5 to HEALTH. duration is copied
// once, so a later change to the field alters the pool's own life but not this modifier. The
// damage field plays no part here; GetDamageValue returns it.
void AcidCherrySplash::Start() {
    _statsModifier.stat = CharacterStatsModifier::STAT::HEALTH;
    _statsModifier.modifier = CharacterStatsModifier::MODIFIER::ADD_VALUE;
    _statsModifier.val = -5.0f;
    _statsModifier.duration = duration;
    _statsModifier.wait = 1.0f;
}

void AcidCherrySplash::Update() {
    _time += eng::Time::Delta();
    if (_time > duration) gameObject()->SetActive(false);
}

// Only a character whose commander is human gets the health modifier; a missing commander counts
// as not human. The drawer effect goes to both kinds, and is passed the full duration even if the
// pool is nearly spent.
void AcidCherrySplash::OnTriggerEnter(eng::Collider* other) {
    Character* c = other ? other->gameObject()->GetComponent<Character>() : nullptr;
    if (!c) return;
    CharacterCommander* commander = c->commander.Get();
    if (commander && commander->isHuman()) {
        eng::Log::Info("SPLASH COLLIDER: " + other->gameObject()->name());
        _statsModifier.ApplyToCharacter(c);
    }
    if (auto* d = dynamic_cast<CharacterDrawer_DEFAULT*>(c->drawer.Get())) d->TimedPowerupFX(-1, duration);
}

eng::Vec3 AcidCherrySplash::GetPosition() { return transform()->position(); }

// ---- generator ----

void ItemGenerator::Start() {
    instances.clear();
    positions.clear();
    for (const auto& ref : items) {
        eng::GameObject* go = ref.Get();
        if (!go) {
            // An empty item still takes a slot in both lists. Update reads items, instances and
            // positions by the same index, so leaving it out would pair later items with the wrong
            // template.
            instances.emplace_back();
            positions.emplace_back();
            continue;
        }
        // Copied while the original is switched off, so the template never starts (nor books itself).
        const bool wasActive = go->activeSelf();
        go->SetActive(false);
        eng::GameObject* copy = eng::Instantiate(go, go->transform()->parent());
        go->SetActive(wasActive);
        copy->SetName(go->name());
        instances.emplace_back(copy);
        positions.push_back(go->transform()->position());
    }
}

void ItemGenerator::Update() {
    for (std::size_t i = 0; i < items.size() && i < instances.size(); ++i) {
        // A Ref to a destroyed object tests false, which is how a used-up item is noticed.
        if (items[i]) continue;
        eng::GameObject* tpl = instances[i].Get();
        if (!tpl) continue;
        eng::GameObject* copy = eng::Instantiate(tpl, tpl->transform()->parent());
        copy->SetName(tpl->name());
        // Placed before it is switched on, so the new item becomes active at its proper place. The
        // template itself stays off, ready for the next copy.
        copy->transform()->SetPosition(positions[i]);
        copy->SetActive(true);
        items[i] = copy;
    }
}

// ---- ground destroyer ----

void GroundDestroyer::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    // The collider may sit on a child of the item, so the object that carries the body is
    // preferred when there is one.
    eng::GameObject* go = other->attachedBody() ? other->attachedBody()->gameObject() : other->gameObject();
    if (auto* item = go->GetComponent<PickableItem>()) item->Destroy();
}

void GroundDestroyer::OnCollisionEnter(const eng::Collision& c) {
    if (auto* item = c.gameObject ? c.gameObject->GetComponent<PickableItem>() : nullptr) item->Destroy();
}

// ---- stack ----

void StackOfItems::Start() {
    for (eng::ToolkitSprite* s : gameObject()->GetComponentsInChildren<eng::ToolkitSprite>()) {
        eng::GameObject* go = s->gameObject();
        // Only tagged sprites become loose pieces; the stack's own object is left out, so Boom
        // doesn't push the stack itself.
        if (go == gameObject() || !go->CompareTag("StackItem")) continue;
        _gos.emplace_back(go);
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->SetSize(box->size() * 0.7f);
    }
    for (PickableItem* p : gameObject()->GetComponentsInChildren<PickableItem>()) {
        _pis.emplace_back(p);
        // Keeps the items inside out of reach and disabled until Boom turns both settings back.
        p->canBePicked = false;
        p->SetEnabled(false);
    }
}

// Works on the lists filled in Start and skips parts destroyed since. The loose pieces follow
// pushVector, but the items are thrown with (110, 0, 0) whatever vector was given.
void StackOfItems::Boom(eng::Vec3 pushVector) {
    eng::Log::Error("BOOM (" + std::to_string(pushVector.x) + ", " + std::to_string(pushVector.y) + ", " +
                    std::to_string(pushVector.z) + ")");
    for (const auto& ref : _gos) {
        eng::GameObject* go = ref.Get();
        if (!go) continue;
        // Bodies are added only now, so these pieces don't fall before the burst. With X and Y
        // rotation frozen, a piece can spin only about Z and a flat sprite doesn't turn edge-on.
        auto* body = go->AddComponent<eng::RigidBody>();
        body->SetConstraints(eng::FreezeRotationX | eng::FreezeRotationY);
        body->AddForce(pushVector * 100.0f, eng::ForceMode::Force);
        go->AddComponent<FlashDestroyer>()->maxTime = static_cast<float>(eng::Random::Int(4, 14));
    }
    for (const auto& ref : _pis) {
        PickableItem* p = ref.Get();
        if (!p) continue;
        p->canBePicked = true;
        p->SetEnabled(true);
        p->Throw(eng::Vec3{110, 0, 0});
    }
    if (!boomSfx.empty()) AudioManager::PlayEvent(boomSfx, transform()->position());
}

static const auto kRegBanana = eng::Register<ConsumableItem_BANANA, ConsumableItem>("ConsumableItem_BANANA")
                                   .Field("durationTimeAfterConsume", &ConsumableItem_BANANA::durationTimeAfterConsume);
static const auto kRegPuffin = eng::Register<ConsumableItem_PUFFIN, ConsumableItem>("ConsumableItem_PUFFIN");
// Only the setup values are registered; _exploded and _baseScaleVector are working state and start
// from their defaults.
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
static const auto kRegGenerator = eng::Register<ItemGenerator, eng::Component>("ItemGenerator").Field("items", &ItemGenerator::items);
static const auto kRegGround = eng::Register<GroundDestroyer, eng::Component>("GroundDestroyer");
// Boom is registered under its name as a method, so the string has to stay in step with whatever
// calls it by name.
static const auto kRegStack = eng::Register<StackOfItems, eng::Component>("StackOfItems")
                                  .Field("boomSfx", &StackOfItems::boomSfx)
                                  .Method("Boom", &StackOfItems::Boom);

}  // namespace zot
