// The pickable item's life: which collider is on in which state, its registration with the level's
// pickables book, the candidacy of characters in its trigger, carrying at the hand, the landing of a
// dropped item, the spawn arc, health and wear, and the flight of a thrown item with its hits.
#include "game/items/pickables/PickableItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack.h"
#include "game/core/Game.h"
#include "game/core/GameStats.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/devtools/StateDump.h"
#include "game/items/base/ItemDrawer.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"
#include "game/levels/runtime/RayCastManager.h"

namespace zot {

namespace {

// Null while no level exists, so each caller checks the result.
PickablesManager* Book() { return LevelManager::exists() ? LevelManager::instance()->pickablesManager() : nullptr; }

// Distance on the ground plane: height is left out, so an item 5 units above a character still
// counts as near. Offsets of 3 in x and 4 in z give 5.
float FlatDistance(const eng::Vec3& a, const eng::Vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

Character* CharacterOf(eng::Collider* collider) {
    return collider ? collider->gameObject()->GetComponent<Character>() : nullptr;
}

bool IsHero(Character* c) {
    if (!c || !LevelManager::exists()) return false;
    LevelManager* lm = LevelManager::instance();
    return c == lm->quab.Get() || c == lm->orvanel.Get();
}

// An item may have a held look, a frame of its sprite named "NAME_held" beside "NAME": in hand the item is
// turned over and mirrored with its holder, which the lettering of a ground look would not survive. The
// swap goes only between the two frames, so a look set by anything else is left alone.
constexpr std::string_view kHeldSuffix = "_held";

void ShowHeldLook(ItemDrawer* drawer, bool held) {
    auto* d = dynamic_cast<ItemDrawer_DEFAULT*>(drawer);
    eng::ToolkitSprite* sprite = d ? d->sprite() : nullptr;
    if (!sprite || !sprite->collection()) return;
    const std::string name = sprite->CurrentSpriteName();
    // A name made of the suffix alone does not count as a held look, since cutting the suffix
    // would leave an empty name.
    const bool isHeld = name.size() > kHeldSuffix.size() && name.ends_with(kHeldSuffix);
    if (held == isHeld) return;
    const std::string other = held ? name + std::string(kHeldSuffix) : name.substr(0, name.size() - kHeldSuffix.size());
    const int id = sprite->collection()->FindId(other);
    if (id >= 0) sprite->SetSprite(id);
}

}  // namespace

// ---- item base ----

void Item::Destroy() {
    if (ItemDrawer* d = drawer.Get()) d->Destroy();
    eng::Destroy(gameObject());
}

void Item::CheckSubComponents() {
    drawer = GetComponentInChildren<ItemDrawer>(true);
    // Items made in code (tests, scripted props) may go without a look; only say so.
    if (!drawer) eng::Log::Warning("Item " + gameObject()->name() + " needs a child object with an ItemDrawer");
}

// ---- set-up ----

void PickableItem::Initialize() {
    Item::Initialize();
    CheckSubComponents();
    _rigidBody = GetComponent<eng::RigidBody>();
    // Spawn calls Initialize too, so the flag keeps the mass from being cut again: a mass of 4
    // becomes 3 once, not 2.25 on a second call.
    if (eng::RigidBody* body = _rigidBody.Get(); body && !rigidBodyInitialized) {
        body->SetMass(body->mass() * 0.75f);
        rigidBodyInitialized = true;
    }
    // The pose at set-up is kept for the landing: FixedUpdate turns sticks and pans back to this
    // rotation, and LateUpdate uses the up vector to work out their resting height.
    _originalRotation = transform()->rotation();
    _originalTransform = transform()->up();
    if (startInDefaultState) SetDefault();
    // UpdatePicked mirrors the pick point from this stored x; negating the current value each
    // frame would flip it back and forth.
    if (eng::Transform* p = pickPoint.Get()) _pickPointOriginalX = p->localPosition().x;
    gameObject()->SetTag(std::string(ZotCONSTS::TAG_PICKABLEITEM));
    health = healthValue();
}

// objectToActiveOnDestroy is taken off the item before it is switched on, or as a child it would
// be destroyed together with it. Leaving the prop first keeps its shake list free of an object
// about to go.
void PickableItem::Destroy() {
    LeaveBreakableParent();
    if (eng::GameObject* go = objectToActiveOnDestroy.Get()) {
        if (Game::exists())
            if (Game* g = Game::instance()) g->AddToBeatEmUp(go->transform());
        go->transform()->SetParent(nullptr, true);
        go->SetActive(true);
    }
    Item::Destroy();
}

// Clears the book here as well, so that an item removed without a call to PickableItem::Destroy
// leaves no entry behind.
void PickableItem::OnDestroy() {
    if (PickablesManager* pm = Book()) {
        pm->ClearPickableItem(this);
        pm->RemoveFromPickables(this);
    }
    OnMyDestroy();
}

// ---- states ----

void PickableItem::EnableCollider(eng::Collider* collider) {
    if (!collider) {
        eng::Log::Error("COLLIDER NULL!!! DEBUG ME!!!!!!!!!!!!!!!!!!!!!!!!!!");
        eng::Log::Error("COLLIDER NULL!!! DEBUG ME!!!!!!!!!!!!!!!!!!!!!!!!!!--> " + gameObject()->name());
        return;
    }
    // The one to keep is never switched off on the way: that would end its contacts.
    for (eng::Collider* c : gameObject()->GetComponents<eng::Collider>())
        if (c != collider) c->SetEnabled(false);
    collider->SetEnabled(true);
}

// The state for lying and waiting to be picked. Besides switching collider and body it wipes what
// a flight left behind: timers, forced flight, kick and bounce flags, trail and candidacies.
void PickableItem::SetDefault() {
    state = STATE::DEFAULT;
    ShowHeldLook(drawer.Get(), false);
    if (eng::Collider* c = collider_DEFAULT.Get()) {
        EnableCollider(c);
        c->SetTrigger(true);
    }
    if (eng::RigidBody* body = _rigidBody.Get()) {
        body->SetKinematic(true);
        body->SetUseGravity(false);
    }
    _droppingTime = 0.0f;
    _stillTime = 0.0f;
    if (PickablesManager* pm = Book()) {
        pm->AddToPickables(this);
        pm->ClearPickableItem(this);
    }
    DisableFxOnDefaultState();
    gameObject()->SetLayer(ZotCONSTS::Get().LAYER_DEFAULT);
    if (eng::GameObject* o = obstacle.Get()) o->SetActive(true);
    ignoreRaycastOnFirstThrow = false;
    _overridePhysics = false;
    kicked = false;
    bouncedBack = false;
    // Sets the whole constraint value, which also lifts the full rotation freeze FixedUpdate adds
    // when a stick or pan nears the floor.
    if (eng::RigidBody* body = _rigidBody.Get(); body && (type == Type::STICK || type == Type::PAN))
        body->SetConstraints(eng::FreezeRotationX | eng::FreezeRotationY);
    if (_bounceBackTrail) eng::Destroy(_bounceBackTrail.Get());
    _bounceBackTrail = nullptr;
}

void PickableItem::SetPickable(Character* character) {
    state = STATE::PICKABLE;
    if (eng::Collider* c = collider_DEFAULT.Get()) EnableCollider(c);
    if (PickablesManager* pm = Book()) pm->AddToPickables(this);
    // Only the heroes' side sees the highlight: an enemy close by turns it off.
    if (ItemDrawer* d = drawer.Get()) d->Flash(!character || character->faction == Character::Faction::GOOD);
}

void PickableItem::SetPicked() {
    state = STATE::PICKED;
    if (eng::Collider* c = collider_PICKED.Get()) EnableCollider(c);
    else  // a held item without a collider of its own touches nothing
        for (eng::Collider* c : gameObject()->GetComponents<eng::Collider>()) c->SetEnabled(false);
    if (PickablesManager* pm = Book()) pm->RemoveFromPickables(this);
    if (ItemDrawer* d = drawer.Get()) d->Flash(false);
    ShowHeldLook(drawer.Get(), true);
    if (auto* d = dynamic_cast<ItemDrawer_DEFAULT*>(drawer.Get()))
        if (eng::Transform* s = d->overrideAutomaticShadow.Get()) s->gameObject()->SetActive(false);
    // Marks the animator as set up, so that SyncAnimations keeps this clip as its base and does
    // not replace it with the one now playing.
    if (!postPickAnimation.empty()) {
        animClipName = postPickAnimation;
        _initializedAnimator = true;
    }
    if (eng::GameObject* o = obstacle.Get()) o->SetActive(false);
    kicked = false;
    if (_bounceBackTrail) eng::Destroy(_bounceBackTrail.Get());
    _bounceBackTrail = nullptr;
}

// Callers that push the item must do so after this call, which frees the body. Without a dropping
// collider only the state and the look change.
void PickableItem::SetDropping() {
    state = STATE::DROPPING;
    ShowHeldLook(drawer.Get(), false);
    eng::Collider* c = collider_DROPPING.Get();
    if (!c) return;
    EnableCollider(c);
    // Solid, so that the item can come to rest on the ground instead of falling through it.
    c->SetTrigger(false);
    if (eng::RigidBody* body = _rigidBody.Get()) {
        body->SetKinematic(false);
        // OverridePhysics has turned gravity off for a forced flight, and this must not bring it
        // back.
        if (!_overridePhysics) body->SetUseGravity(true);
    }
    _droppingTime = 0.0f;
    _stillTime = 0.0f;
    if (PickablesManager* pm = Book()) pm->RemoveFromPickables(this);
    if (ItemDrawer* d = drawer.Get()) d->Flash(false);
}

void PickableItem::DisableFxOnDefaultState() {
    if (ItemDrawer* d = drawer.Get()) {
        d->Flash(false);
        d->TelekineticFX(false);
    }
}

// SpawnArc calls this on each step, so the item touches nothing and gains no speed of its own
// while it hops.
void PickableItem::SpawnSetup() {
    for (eng::Collider* c : {collider_DEFAULT.Get(), collider_PICKED.Get(), collider_DROPPING.Get()})
        if (c) c->SetEnabled(false);
    if (eng::RigidBody* body = _rigidBody.Get()) {
        body->SetKinematic(true);
        body->SetVelocity({});
    }
}

// ---- picking ----

eng::Vec3 PickableItem::GetPosition() { return transform()->position(); }

eng::Vec3 PickableItem::GetPickHandlePosition() { return pickPoint ? pickPoint->position() : transform()->position(); }

// Two-handed items need the tag and all hands free, and a character without interactions is
// refused. Other items are refused while a two-handed one is held. CANT_PICK overrules the side
// check that follows: a GOOD character with that tag gets nothing even when pickableBy is BOTH.
bool PickableItem::IsPickableBy(Character* character) {
    if (!character) return false;
    CharacterStats* stats = character->stats.Get();
    CharacterInteractions* hands = character->interactions.Get();
    if (type == Type::TWO_HANDS) {
        if (!stats || !stats->HasTag(CharacterStats::TAGS::CAN_PICK_TWO_HANDS)) return false;
        if (!hands || !hands->AreAllHandsFree()) return false;
    } else if (hands && hands->IsItemInHand_TWO_HANDS()) {
        return false;
    }
    if (stats && stats->HasTag(CharacterStats::TAGS::CANT_PICK)) return false;
    switch (pickableBy) {
        case PICKABLEBY::GOOD: return character->faction == Character::Faction::GOOD;
        case PICKABLEBY::EVIL: return character->faction == Character::Faction::EVIL;
        case PICKABLEBY::BOTH: return true;
    }
    return false;
}

// Refuses unless the item is PICKABLE, so one already in a hand cannot be taken twice. SetPicked
// comes before SyncAnimations because the clip name depends on the state.
bool PickableItem::TryToPick(Character* picker, CharacterHand* hand) {
    if (state != STATE::PICKABLE) return false;
    holder_ = picker;
    if (PickablesManager* pm = Book()) pm->ClearPickableItem(this);
    _hand = hand;
    if (hand) hand->SetItem(this);
    SetPicked();
    LeaveBreakableParent();
    if (PickablesManager* pm = Book()) pm->MakeTwoHandsItemTheUniqueCandidate(picker, this);
    SyncAnimations();
    SyncLayers(picker);
    return true;
}

// Takes an item from afar, so one that nobody has touched yet (DEFAULT) will do. With no hand set,
// UpdatePicked returns at once and does not move it.
void PickableItem::PickWithTelekinesis(Character* picker) {
    if (state != STATE::DEFAULT && state != STATE::PICKABLE) return;
    holder_ = picker;
    if (PickablesManager* pm = Book()) pm->ClearPickableItem(this);
    _hand = nullptr;
    SetPicked();
    LeaveBreakableParent();
    SyncAnimations();
    SyncLayers(picker);
    if (ItemDrawer* d = drawer.Get()) d->TelekineticFX(true);
}

Character* PickableItem::picker() const { return holder_.Get(); }
void PickableItem::SetPicker(Character* c) { holder_ = c; }

// The first test keeps a null character from matching an item that nobody holds.
bool PickableItem::IsPickedBy(Character* character) const { return holder_.Get() && holder_.Get() == character; }

// The item must have a nav mesh point within half a unit on the ground plane, and the character a
// path to that point.
bool PickableItem::IsReachable(Character* character) {
    if (!character) return false;
    const eng::Vec3 p = Utils::GetNavMeshPoint(GetPosition(), 1.0f);
    if (FlatDistance(p, GetPosition()) > 0.5f) return false;
    bool ok = false;
    Utils::GetFirstPathNode(ok, character->GetPosition(), p);
    return ok;
}

bool PickableItem::IsFalling() {
    const eng::RigidBody* body = _rigidBody ? _rigidBody.Get() : GetComponent<eng::RigidBody>();
    return body && body->velocity().y < 0.0f;
}

void PickableItem::SyncLayers(Character* owner) {
    if (!owner) return;
    if (owner->faction == Character::Faction::GOOD) gameObject()->SetLayer(ZotCONSTS::Get().LAYER_PICKABLEITEM_GOOD);
    else if (owner->faction == Character::Faction::EVIL)
        gameObject()->SetLayer(ZotCONSTS::Get().LAYER_PICKABLEITEM_EVIL);
}

eng::Vec3 PickableItem::currentVelocity() const {
    const eng::RigidBody* body = _rigidBody.Get();
    return body ? body->velocity() : eng::Vec3{};
}

// ---- contacts ----

void PickableItem::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    if (other->gameObject()->layer() == ZotCONSTS::Get().LAYER_GROUND) OnGround(other);
    // A solid contact ends floating: gravity comes on, except for things on the layer SyncLayers
    // gives to items of the GOOD side.
    if (eng::RigidBody* body = _rigidBody.Get();
        body && !other->isTrigger() && other->gameObject()->layer() != ZotCONSTS::Get().LAYER_PICKABLEITEM_GOOD) {
        body->SetUseGravity(true);
        if (_overridePhysics) {
            // A forced flight stops dead where it struck and drops.
            _overridePhysics = false;
            // Keeps one hundredth of the speed and adds a small fall: (60, 0, 0) becomes (0.6,
            // -0.5, 0).
            body->SetVelocity(body->velocity() * 0.01f + eng::Vec3{0, -0.5f, 0});
        }
    }
    Character* character = CharacterOf(other);
    if (!character) return;
    if (canBePicked && IsPickableBy(character)) {
        if (PickablesManager* pm = Book()) {
            pm->MakeTwoHandsItemTheUniqueCandidate(character, this);
            pm->AddCandidateBind(character, this);
        }
    }
    // Happens for any character, even one who may not pick the item; LateUpdate then finds no
    // candidates and puts it back to DEFAULT.
    if (state == STATE::DEFAULT) SetPickable(character);
    OnCollisionWithCharacter(character);
}

void PickableItem::OnTriggerExit(eng::Collider* other) {
    Character* character = CharacterOf(other);
    if (!character) return;
    PickablesManager* pm = Book();
    if (pm) pm->RemoveCandidateBind(character, this);
    // Those still on the item keep it: going back to lying would clear their candidacies too, and no new
    // contact would come to give it back to them.
    if (state == STATE::PICKABLE && (!pm || pm->GetCharactersThatCanPickMe(this).empty())) SetDefault();
}

// Solid contacts take the same path as triggers, because a dropping item has a solid collider and
// lands through here.
void PickableItem::OnCollisionEnter(const eng::Collision& c) { OnTriggerEnter(c.collider); }

void PickableItem::OnCollisionExit(const eng::Collision& c) { OnTriggerExit(c.collider); }

// ---- per frame ----

void PickableItem::LateUpdate() {
    switch (state) {
        case STATE::DEFAULT: UpdateDefault(); break;
        case STATE::PICKABLE: {
            PickablesManager* pm = Book();
            // A copy of the list, so removing entries in the loop does not disturb it. The empty
            // test looks at the same copy: when this loop removes the last candidate, SetDefault
            // follows on the next frame.
            const PickablesManager::CharacterList candidates =
                pm ? pm->GetCharactersThatCanPickMe(this) : PickablesManager::CharacterList{};
            for (const eng::Ref<Character>& c : candidates)
                if (c && FlatDistance(c->GetPosition(), GetPosition()) > CANDIDACY_DISTANCE)
                    pm->RemoveCandidateBind(c.Get(), this);
            if (candidates.empty()) SetDefault();
            UpdatePickable();
            break;
        }
        case STATE::PICKED: UpdatePicked(); break;
        case STATE::DROPPING: {
            _droppingTime += eng::Time::Delta();
            UpdateDropping();
            ProcessHits(_droppingTime);
            // The hits may have worn the item out and destroyed it; going on could turn it back
            // into one lying ready.
            if (health <= 0.0f) return;
            const eng::Vec3 p = GetPosition();
            eng::Vec3 ground = p;
            if (LevelManager::exists())
                ground = LevelManager::instance()->rayCastManager()->GetGroundPointFromPosition(p + eng::Vec3{0, 1, 0});
            bool rescued = false;
            // Brings back an item that has sunk through the floor: with ground at 0, one below
            // -1.7 after 0.6 seconds is set at 0.3 and treated as landed.
            if (_droppingTime > 0.6f && p.y < ground.y + 0.3f - 2.0f) {
                transform()->SetPosition({p.x, ground.y + 0.3f, p.z});
                rescued = true;
            }
            bool rest = false;
            if (_damageMeOnGenericHit) {
                eng::RigidBody* body = _rigidBody.Get();
                if (body && !body->isKinematic()) {
                    const eng::Vec3 v = body->velocity();
                    const bool slow = v.Length() <= 0.1f;
                    bool still = slow;
                    // A slow fall is not rest: (0, -0.05, 0) is under the speed limit but still
                    // moving down.
                    if (v.x * v.z <= 0.0001f && std::abs(v.y) > 0.01f) still = false;
                    // A body wedged on the ground can keep a little downward speed for good while it goes
                    // nowhere: an item that stays put half a second lies there, or nobody could ever take it.
                    if ((p - _restCheckPosition).Length() > REST_DRIFT) {
                        _restCheckPosition = p;
                        _stillTime = 0.0f;
                    } else {
                        _stillTime += eng::Time::Delta();
                    }
                    const bool stayed = slow && _stillTime > STAY_PUT_TIME;
                    // Two ways to count as landed: after 1 second by being still or staying put,
                    // or after 0.3 seconds if physics has put the body to sleep. The second is
                    // closed to simulated throws, whose body is moved from outside and may sleep
                    // in mid-air.
                    rest = (_droppingTime > 1.0f && (still || stayed)) ||
                           (_droppingTime > 0.3f && !_simulateThrow && body->IsSleeping());
                } else if (body && body->useGravity()) {
                    // A kinematic body with gravity on cannot fall, so it is let loose and any
                    // forced flight ends.
                    body->SetKinematic(false);
                    _overridePhysics = false;
                }
            }
            if (rest || rescued) {
                eng::Vec3 offset{};
                if (type == Type::STICK || type == Type::PAN) {
                    const eng::Vec3 size = drawer ? drawer->GetRendererBounds().extents * 2.0f : eng::Vec3{};
                    // Half the drawn size along the item's first up direction gives its lift above
                    // the nav mesh: up (0, 1, 0) and size (1, 2) lift it by 1.
                    const float hx = _originalTransform.x * size.x * 0.5f, hy = _originalTransform.y * size.y * 0.5f;
                    offset = eng::Vec3{0, std::sqrt(hx * hx + hy * hy), 0};
                }
                const eng::Vec3 before = GetPosition();
                // Only sticks and pans take the height of the nav mesh, plus their offset; the
                // rest keep their own height and move sideways at most.
                eng::Vec3 snapped = Utils::GetNavMeshPoint(before, 1.5f);
                if (type == Type::STICK || type == Type::PAN) snapped = snapped + offset;
                else snapped.y = before.y;
                transform()->SetPosition(snapped);
                if (eng::RigidBody* body = _rigidBody.Get()) body->SetVelocity({});
                const bool wasThrow = _isThrow;
                SetDefault();
                // The later choice wins: the dropper's parent, then the holder's, which BounceBack
                // can set in flight, and the level itself if neither gives one.
                eng::Transform* parent = nullptr;
                if (Character* d = dropper.Get()) parent = d->transform()->parent();
                if (Character* h = holder_.Get(); h && h->transform()->parent()) parent = h->transform()->parent();
                if (!parent && LevelManager::exists()) parent = LevelManager::instance()->transform();
                transform()->SetParent(parent, true);
                // A throw that comes to rest without a ground contact is charged its wear here;
                // the flag shows that OnGround has done it already.
                if (wasThrow && !_alreadyGetDamageFallingOnGround) {
                    PlayHitSfx();
                    SubtractHealth(GetWearOut_RangedValue(dropper.Get()));
                }
            }
            if (state == STATE::DROPPING)
                if (PickablesManager* pm = Book()) pm->RemoveFromPickables(this);
            if (canBeClamped && CameraManager::existing()) {
                bool clamped = false;
                const eng::Vec3 c = CameraManager::existing()->ClampInCameraWithCheck(GetPosition(), clamped);
                transform()->SetPosition(c);
                if (clamped)
                    if (eng::RigidBody* body = _rigidBody.Get()) body->SetVelocity({0, body->velocity().y, 0});
            }
            break;
        }
        case STATE::SPAWNING:
        case STATE::EXPLODING: break;
    }
}

// Once a second, an item that has been dropped before checks for ground beneath it. If it hangs
// more than 1.666 above, as when its support has gone, it is dropped again.
void PickableItem::UpdateDefault() {
    if (_wasDropped && _groundCheckTime < 0.0f) {
        _groundCheckTime = 1.0f;
        if (LevelManager::exists()) {
            const eng::Vec3 p = GetPosition();
            const eng::Vec3 g = LevelManager::instance()->rayCastManager()->GetGroundPointFromPosition(p);
            if (p.y - g.y > 1.666f) {
                eng::Log::Warning("!!!! FORCE ITEM TO FALL ON GROUND!!!" + gameObject()->name());
                Drop(eng::Vec3{0, -1, 0});
            }
        }
    }
    _groundCheckTime -= eng::Time::Delta();
}

void PickableItem::UpdatePicked() {
    Character* holder = holder_.Get();
    if (!_hand || !holder) return;
    // A dead holder lets go: through their interactions if there are any, so that these know of
    // it, or directly.
    if (holder->stats && holder->stats->IsDead()) {
        if (CharacterInteractions* i = holder->interactions.Get()) i->DropItem(this, 1.0f);
        else Drop(eng::Vec3{0, -1, 0});
        return;
    }
    CharacterDrawer* cd = holder->drawer.Get();
    if (!cd) return;
    eng::Vec3 handPoint;
    const auto point = cd->GetHandPosition(_hand->index(), handPoint);
    if (!point) return;
    // A tenth of a unit in depth decides whether the item is drawn behind the hand or before it.
    handPoint.z += point->behind ? 0.1f : -0.1f;
    transform()->SetPosition(handPoint);
    const bool left = holder->direction().x < 0.0f;
    if (syncFlip)
        if (ItemDrawer* d = drawer.Get()) d->SetFlipped(left);
    // The angle is mirrored with the holder: 30 becomes 210 facing left and 150 facing right.
    const float a = left ? point->angle : -point->angle;
    transform()->SetRotation(eng::Quat::Euler(0.0f, 0.0f, a + 180.0f));
    // Comes after flip and rotation, because the pick point's place depends on both. The item is
    // then shifted by what is missing: a pick point at x 4.6 with the hand at 5 moves it by 0.4.
    if (eng::Transform* pp = pickPoint.Get()) {
        eng::Vec3 lp = pp->localPosition();
        lp.x = drawer && drawer->flipped() ? -_pickPointOriginalX : _pickPointOriginalX;
        pp->SetLocalPosition(lp);
        transform()->SetPosition(transform()->position() + (handPoint - pp->position()));
    }
}

// ---- drop, throw, spawn ----

void PickableItem::Drop(const eng::Vec3& force) {
    lastImpulse = force;
    // The holder is remembered as dropper before being cleared; hits, wear and damage of the
    // flight are all reckoned for the dropper.
    dropper = holder_;
    holder_ = nullptr;
    _hand = nullptr;
    // Must come before the push, as a body still kinematic would not take the force.
    SetDropping();
    // The plain force mode: the velocity changes by force × step / mass, once.
    if (eng::RigidBody* body = _rigidBody.Get()) body->AddForce(force * 2.0f, eng::ForceMode::Force);
    // Throw sets this again after its call to Drop; a plain drop must not hit characters.
    _isThrow = false;
    _wasDropped = true;
}

void PickableItem::DropNotPicked(const eng::Vec3& force) {
    if (!holder_ && (state == STATE::DEFAULT || state == STATE::PICKABLE)) Drop(force);
}

// Drop clears holder_ and _isThrow, so the thrower's collider is dealt with before it and the
// throw is marked after it. A force of 300 reaches Drop as about 200 and the body as about 400,
// while lastImpulse keeps the full 300.
void PickableItem::Throw(const eng::Vec3& force) {
    _cachedRaycastHits.clear();
    if (eng::RigidBody* body = _rigidBody.Get()) {
        body->SetCollisionDetection(eng::CollisionDetection::Continuous);
        body->SetInterpolation(eng::Interpolation::Interpolate);
    }
    if (Character* h = holder_.Get()) h->TurnOffAndOnCollider(0.4f);
    Drop(force * 0.6666f);
    lastImpulse = force;
    _alreadyGetDamageFallingOnGround = false;
    _isThrow = true;
    SyncAnimations();
    if (eng::ParticleSystem* ps = throwParticle.Get()) ps->Play();
}

// The kicker is set as holder only so that Drop makes them the dropper, to whom the hits are
// credited.
void PickableItem::Kick(Character* kicker, const eng::Vec3& force) {
    kicked = true;
    holder_ = kicker;
    Throw(force);
}

// While a thrown item's body is awake, FixedUpdate drives it along `direction` at FORCED_SPEED.
// Set before the throw, the flag also stops SetDropping from turning gravity on.
void PickableItem::OverridePhysics(bool toogle, const eng::Vec3& direction) {
    _overridePhysics = toogle;
    _overrideDirection = direction;
    if (eng::RigidBody* body = _rigidBody.Get()) body->SetUseGravity(false);
}

// Sends the item back along the reverse of `velocity`, 66.6 times as fast: (-1, 0, 0) gives (66.6,
// 0, 0). The state is set directly and not by SetDropping, so colliders and drop timers stay as
// they are. An overrideDamage of zero or less keeps the earlier value.
void PickableItem::BounceBack(Character* bouncer, const eng::Vec3& velocity, float overrideDamage) {
    if (overrideDamage > 0.0f) _bounceBackDamageAddOverride = overrideDamage;
    holder_ = bouncer;
    SyncLayers(bouncer);
    state = STATE::DROPPING;
    if (eng::RigidBody* body = _rigidBody.Get()) {
        body->SetKinematic(false);
        body->SetAngularVelocity({});
        body->SetUseGravity(false);
        body->SetVelocity(velocity * -66.6f);
    }
    bouncedBack = true;
    if (auto t = eng::Resources::Load<eng::Template>("FXs/BaseBallItemTrail")) {
        if (eng::GameObject* trail = eng::Instantiate(t, GetPosition(), transform()->rotation(), transform()))
            _bounceBackTrail = trail;
    }
    if (!sfxHit.empty()) AudioManager::PlayEvent(sfxHit, GetPosition());
}

// The push points from the sender to the victim; the holder comes first because BounceBack names
// the bouncer there. With nobody known it falls back on victimSide, and two at the same spot give
// no push.
eng::Vec3 PickableItem::BattedPushOn(Character* victim, float victimSide) const {
    Character* from = holder_.Get() ? holder_.Get() : dropper.Get();
    if (!from || !victim) return {-victimSide, 0, 0};
    const eng::Vec3 d = victim->GetPosition() - from->GetPosition();
    return d.Length() < 1e-5f ? eng::Vec3{} : d.Normalized();
}

void PickableItem::PlayHitSfx() {
    if (!sfxGroundHit.empty()) AudioManager::PlayEvent(sfxGroundHit, GetPosition());
}

void PickableItem::FixedUpdate() {
    eng::RigidBody* body = _rigidBody.Get();
    if (state != STATE::DROPPING || !body) return;
    const eng::Vec3 d = body->velocity().Normalized();
    // Looks 2 units ahead along the motion. A body at rest has no direction, so no ray is cast.
    const auto hit =
        d.SqrLength() > 0.0f
            ? eng::Physics::Raycast(GetPosition(), d, 2.0f, ZotCONSTS::Get().RAYCAST_WALLS, eng::QueryTriggers::Ignore)
            : std::optional<eng::RaycastHit>{};
    // A surface whose normal points straight up is floor: sticks and pans stop tumbling and are
    // turned to their resting pose before they land.
    if (hit && (type == Type::STICK || type == Type::PAN) && (hit->normal - eng::Vec3{0, 1, 0}).SqrLength() < 1e-10f) {
        body->SetConstraints(body->constraints() | eng::FreezeRotation);
        struct Turn {
            // Turns for a quarter of a second, as t grows by 4 a second, and sets the exact end
            // pose afterwards. The item may be destroyed on the way, so it is looked up after each
            // wait.
            static eng::Routine Run(eng::Ref<PickableItem> self, eng::Quat from, eng::Quat to) {
                float t = 0.0f;
                while (t < 1.0f) {
                    PickableItem* p = self.Get();
                    if (!p) co_return;
                    p->transform()->SetRotation(eng::Quat::Lerp(from, to, t));
                    t += 4.0f * eng::Time::Delta();
                    co_await eng::NextFrame;
                }
                if (PickableItem* p = self.Get()) p->transform()->SetRotation(to);
            }
        };
        eng::Quat target = _originalRotation;
        const float angle = eng::Quat::Angle(transform()->rotation(), target);
        // Past a right angle the upside-down pose is nearer: at 150 degrees the target is turned
        // by 180 about z and the item takes the short way.
        if (angle > 90.0f && angle < 270.0f) {
            eng::Vec3 e = target.eulerAngles();
            target = eng::Quat::Euler(e.x, e.y, e.z + 180.0f);
        }
        if (Game::exists()) Game::instance()->StartRoutine(Turn::Run(this, transform()->rotation(), target));
    }
    if (!_isThrow) return;
    if (!body->IsSleeping()) {
        if (_overridePhysics) body->SetVelocity(_overrideDirection * FORCED_SPEED);
        if (hit && !ignoreRaycastOnFirstThrow) {
            eng::Object* wall = hit->gameObject();
            // The ray can see the same wall on several steps running, so each wall reverses the
            // item once per throw.
            const bool seen = std::any_of(_cachedRaycastHits.begin(), _cachedRaycastHits.end(),
                                          [&](const eng::Ref<eng::Object>& r) { return r.Get() == wall; });
            if (seen) return;
            const eng::Vec3 v = body->velocity();
            // Back at a quarter of the speed, never upward and with no depth: (20, -2, 5) becomes
            // (-5, -1.9, 0).
            body->SetVelocity({v.x * -0.25f, -std::abs(v.y * 0.95f), 0.0f});
            PlayHitSfx();
            _cachedRaycastHits.emplace_back(wall);
            body->SetUseGravity(true);
        }
    } else if (_overridePhysics && body->isKinematic() && body->speed() <= 0.001f) {
        // Stuck at launch: pushed off once.
        body->SetVelocity(_overrideDirection * FORCED_SPEED);
        body->SetUseGravity(true);
        body->SetKinematic(false);
        _overridePhysics = false;
    }
}

// Strikes nobody until the item is SAFE_DISTANCE away from its thrower, so that it cannot hit at
// the moment of release. Without a thrower there is no opposite side to look for, and the throw
// ends.
void PickableItem::ProcessHits(float) {
    if (!_isThrow) return;
    Character* thrower = dropper.Get();
    if (thrower && FlatDistance(thrower->GetPosition(), GetPosition()) < SAFE_DISTANCE) return;
    if (!thrower) {
        _isThrow = false;
        return;
    }
    if (!LevelManager::exists()) return;
    LevelManager* lm = LevelManager::instance();
    const auto victims = lm->GetCharactersInArea(lm->GetOppositeCharacters(thrower), GetPosition(), 1.0f, 2, nullptr,
                                                 false, false, 1.0f);
    _hittedCharacters.clear();
    _hittedCharacters = victims;
    for (const eng::Ref<Character>& ref : _hittedCharacters) {
        Character* c = ref.Get();
        if (!c) continue;
        if (bouncedBack) {
            meleeDamageFlat = _bounceBackDamageAddOverride;
            rangedDamageMul_Min = _bounceBackDamageAddOverride;
        }
        HitCharacter(c);
        OnEnemyHit();
        // Wear is charged for each victim: two characters hit at a wear of 10 cost 20 health.
        SubtractHealth(GetWearOut_RangedValue(dropper.Get()));
        PlayHitSfx();
        if (ItemDrawer* d = drawer.Get(); d && d->IsTelekinetic()) {
            d->TelekineticFX(false);
            if (auto t = eng::Resources::Load<eng::Template>("FXs/AlienTelekineticParticle"))
                eng::Instantiate(t, GetPosition(), transform()->rotation());
        }
    }
    if (_hittedCharacters.empty()) return;
    _isThrow = false;
    if (eng::RigidBody* body = _rigidBody.Get()) {
        // The item springs back and up: (10, 0, 0) becomes (-2, 10, 0). A body without speed gets
        // its rebound from the way the thrower faces.
        eng::Vec3 v = body->velocity();
        if (Character* d = dropper.Get(); d && v.SqrLength() == 0.0f) v = d->direction();
        body->SetVelocity({v.x * -0.2f, (v.y + 50.0f) * 0.2f, v.z * 0.2f});
        body->SetUseGravity(true);
        body->SetKinematic(false);
    }
    _overridePhysics = false;
}

void PickableItem::HitCharacter(Character* character) {
    CharacterCommander* commander = character ? character->commander.Get() : nullptr;
    if (!commander) return;
    Character* thrower = dropper.Get();
    eng::Log::Info(character->gameObject()->name() + " hit by " + gameObject()->name() + " thrown by " +
                   (thrower ? thrower->gameObject()->name() : std::string("nobody")));
    StateDump::NoteHit(character->gameObject()->name(), thrower ? thrower->gameObject()->name() : std::string(), true);
    commander->ProcessHit(this, currentVelocity().Normalized(), DamagerHitType::STANDARD);
}

void PickableItem::OnGround(eng::Collider* collider) {
    // One landing wear per throw: bounces on the ground find the flag set until the next Throw
    // clears it.
    if (_isThrow && !_alreadyGetDamageFallingOnGround) {
        SubtractHealth(GetWearOut_RangedValue(dropper.Get()));
        _alreadyGetDamageFallingOnGround = true;
        PlayHitSfx();
        if (ItemDrawer* d = drawer.Get()) d->TelekineticFX(false);
    }
    eng::RigidBody* groundBody = collider ? collider->attachedBody() : nullptr;
    BreakableItem* prop = groundBody ? groundBody->gameObject()->GetComponent<BreakableItem>() : nullptr;
    if (!prop) {
        LeaveBreakableParent();
        return;
    }
    // The old prop is left first, so the item does not stay in the shake list of one it has
    // bounced off.
    LeaveBreakableParent();
    _breakableParent = prop;
    auto it = std::find_if(prop->gameObjectsToShake.begin(), prop->gameObjectsToShake.end(),
                           [&](const BreakableItem::ShakerByHP& s) { return s.gameObject.Get() == gameObject(); });
    if (it == prop->gameObjectsToShake.end()) {
        prop->gameObjectsToShake.emplace_back(0.0f, gameObject());
        it = prop->gameObjectsToShake.end() - 1;
    }
    // Half of the prop's health at the moment of landing: on a prop with 80 left the threshold is
    // 40.
    it->hpThreshold = prop->hp * 0.5f;
}

void PickableItem::LeaveBreakableParent() {
    if (BreakableItem* prop = _breakableParent.Get())
        std::erase_if(prop->gameObjectsToShake,
                      [&](const BreakableItem::ShakerByHP& s) { return s.gameObject.Get() == gameObject(); });
    _breakableParent = nullptr;
}

void PickableItem::Shake(const eng::Vec3& direction, bool underThreshold) {
    if (!_breakableParent) return;
    if (underThreshold) {
        Throw(direction * 200.0f);
        // Set after Throw, which clears it: an item shaken off a prop takes no landing wear from
        // the fall.
        _alreadyGetDamageFallingOnGround = true;
    } else {
        Shake(eng::Vec3{0.25f, 0.25f, 0.0f});
    }
}

void PickableItem::Shake(const eng::Vec3& force) {
    if (_shakeTween.IsActive()) _shakeTween.Kill(true);
    _shakeTween = eng::Tweens::ShakePosition(transform(), 0.25f, force, 20, 90.0f, false, true);
    if (eng::ParticleSystem* ps = shakeParticle.Get()) ps->Play();
}

namespace {
// Three hops, each faster and lower: 1/2, 1/3 and 1/4 of a second, with peaks of 4, 2.8 and 1.6.
// With `end` at x = 0 they aim for x = 2, 3 and 4, each moved to a nav mesh point first. The item
// becomes DEFAULT only after the last.
eng::Routine SpawnArc(eng::Ref<PickableItem> self, eng::Vec3 start, eng::Vec3 end) {
    PickableItem* p = self.Get();
    if (!p) co_return;
    p->transform()->SetPosition(start);
    eng::Vec3 target = end + eng::Vec3{2, 0, 0};
    for (int i = 0; i < 3; ++i) {
        target = Utils::GetNavMeshPoint(target, 10.0f);
        float t = 0.0f;
        while (true) {
            p = self.Get();
            if (!p) co_return;
            const float k = std::clamp(t, 0.0f, 1.0f);
            const float lift =
                std::abs(std::sin(std::numbers::pi_v<float> * t)) * std::clamp(4.0f - 1.2f * i, 0.0f, 5.0f);
            p->transform()->SetPosition(start + (target - start) * k + eng::Vec3{0, lift, 0});
            p->SpawnSetup();
            t += eng::Time::Delta() * static_cast<float>(i + 2);
            if (t >= 1.0f) break;
            co_await eng::EndOfFrame;
        }
        if (i < 2) {
            start = target;
            target = target + eng::Vec3{1, 0, 0};
        }
        co_await eng::EndOfFrame;
    }
    if ((p = self.Get())) {
        p->SpawnSetup();
        p->transform()->SetPosition(target);
        p->SetDefault();
    }
}
}  // namespace

void PickableItem::Spawn(bool defaultState) { Spawn(eng::Vec3{0, 1, 0}, defaultState); }

// Initialize records the rotation as the resting pose and reads startInDefaultState, so both are
// set before it. Drop then overrides whatever state it left.
void PickableItem::Spawn(const eng::Vec3& direction, bool defaultState) {
    startInDefaultState = defaultState;
    transform()->SetRotation(eng::Quat::identity());
    Initialize();
    Drop(direction);
}

void PickableItem::Spawn(const eng::Vec3& startPosition, const eng::Vec3& endPosition) {
    // LateUpdate does nothing in this state, so SpawnArc can place the item freely, and it is out
    // of the book until SetDefault at the end.
    state = STATE::SPAWNING;
    if (PickablesManager* pm = Book()) pm->RemoveFromPickables(this);
    if (Game::exists()) Game::instance()->StartRoutine(SpawnArc(this, startPosition, endPosition));
}

// ---- health ----

GameStats_ItemStatsOverrideGroup* PickableItem::gameStat() {
    // The lookup runs once and a null result is remembered too, so a gameStatsID changed later has
    // no effect.
    if (!_gameStatLooked) {
        _gameStatLooked = true;
        _gameStat = gameStatsID.empty() ? nullptr : GameStats::instance()->GetItemGroupByID(gameStatsID);
    }
    return _gameStat;
}

float PickableItem::healthValue() { return gameStat() ? gameStat()->hp().GetValueByCurrentDifficulty() : health; }
float PickableItem::meleeDamageFlatValue() {
    return gameStat() ? gameStat()->meleeDamageFlat().GetValueByCurrentDifficulty() : meleeDamageFlat;
}
float PickableItem::rangedDamageMul_MinValue() {
    return gameStat() ? gameStat()->rangedDamageMultiplier_MIN().GetValueByCurrentDifficulty() : rangedDamageMul_Min;
}
float PickableItem::rangedDamageMul_MaxValue() {
    return gameStat() ? gameStat()->rangedDamageMultiplier_MAX().GetValueByCurrentDifficulty() : rangedDamageMul_Max;
}

// With a stats group the wear depends on who strikes: each hero and the enemies have their own
// value. Without a group, or for other users, the item's own wearOut_Melee holds.
float PickableItem::GetWearOut_MeleeValue(Character* user) {
    GameStats_ItemStatsOverrideGroup* g = gameStat();
    if (!g || !user || !LevelManager::exists()) return wearOut_Melee;
    LevelManager* lm = LevelManager::instance();
    if (user == lm->quab.Get()) return static_cast<float>(g->wearOut_melee_QUAB);
    if (user == lm->orvanel.Get()) return static_cast<float>(g->wearOut_melee_ORVANEL);
    if (user->faction == Character::Faction::EVIL) return static_cast<float>(g->wearOut_melee_ENEMIES);
    return wearOut_Melee;
}

float PickableItem::GetWearOut_RangedValue(Character* thrower) {
    if (gameStat() && IsHero(thrower)) return static_cast<float>(gameStat()->wearOut_ranged_PLAYER);
    // Sticks thrown by enemies do not wear, whether or not there is a stats group.
    if (type == Type::STICK && thrower && thrower->faction == Character::Faction::EVIL) return 0.0f;
    return wearOut_Ranged;
}

void PickableItem::ProcessUsedInAttack(CharacterAttack* attack) {
    SubtractHealth(GetWearOut_MeleeValue(attack ? attack->character() : nullptr));
}

// Each call runs OnObjectHit, then breaks the item once its health is at 0 or less: 100 taken from
// 60 leaves -40 and breaks it. _destroyed keeps a further call from breaking it twice.
void PickableItem::SubtractHealth(float hp) {
    health -= hp;
    OnObjectHit();
    if (health > 0.0f || _destroyed) return;
    if (!sfxBreak.empty()) AudioManager::PlayEvent(sfxBreak, GetPosition());
    if (PickablesManager* pm = Book()) pm->ClearPickableItem(this);
    // The holder lets go while the item still exists, so no hand is left with a destroyed one.
    if (Character* h = holder_.Get())
        if (CharacterInteractions* i = h->interactions.Get()) {
            i->DropItem(this, 1.0f);
            i->SwitchFromLeftHandToRightHand();
        }
    OnObjectDestroy();
    Destroy();
    _destroyed = true;
}

void PickableItem::OnObjectHit() {
    SyncAnimations();
    if (_bounceBackTrail) eng::Destroy(_bounceBackTrail.Get());
    _bounceBackTrail = nullptr;
}

float PickableItem::GetDamageValue() {
    switch (state) {
        case STATE::DROPPING: {
            if (bouncedBack) return _bounceBackDamageAddOverride;
            // A thrown item deals the midpoint of its two multipliers times the dropper's values:
            // 1 and 2 with a multiplier of 1 and a damage of 10 give 15. Without a dropper both
            // factors are 1.
            const float lo = rangedDamageMul_MinValue(), hi = rangedDamageMul_MaxValue();
            float mul = 1.0f, base = 1.0f;
            if (Character* d = dropper.Get(); d && d->stats) {
                mul = d->stats->itemsThrownDamageMultiplier;
                base = d->stats->currentDamageValue();
            }
            return (lo + (hi - lo) * 0.5f) * mul * base;
        }
        case STATE::PICKED: {
            Character* h = holder_.Get();
            return meleeDamageFlatValue() * (h && h->stats ? h->stats->itemsInHandDamageMultiplier : 1.0f);
        }
        default: return 0.0f;
    }
}

std::string PickableItem::ClipNameFor(const std::string& baseName) const {
    std::string name = baseName;
    // Any earlier mark is cut out first (9 is the length of "_throwing"), so the mark is never
    // doubled.
    for (std::size_t at; (at = name.find("_throwing")) != std::string::npos;) name.erase(at, 9);
    if (type == Type::TWO_HANDS &&
        (state == STATE::PICKED || (state == STATE::DROPPING && _isThrow && _alreadyGetDamageFallingOnGround)))
        name += "_throwing";
    // An entry counts if its threshold is at or above the health and not above `bound`: at 40
    // health a threshold of 50 adds its suffix, one of 30 does not, and one over 99 never does.
    float bound = 99.0f;
    for (const AnimClipByHP& e : AnimClipsByHp) {
        if (e.hpThreshold >= health && e.hpThreshold <= bound) {
            name += e.suffix;
            bound = e.hpThreshold;
        }
    }
    return name;
}

void PickableItem::SyncAnimations() {
    if (!drawer) CheckSubComponents();
    auto* d = dynamic_cast<ItemDrawer_DEFAULT*>(drawer.Get());
    if (!d) return;
    // The clip playing at the first call becomes the base name; later calls build on it, not on a
    // name that already has suffixes.
    if (!_initializedAnimator) {
        animClipName = d->GetCurrentClipName();
        _initializedAnimator = true;
    }
    if (animClipName.empty()) return;
    d->PlayAnimation(ClipNameFor(animClipName));
}

// The comma expression runs both registrations while the constant is initialised; its value is
// just the final true.
static const bool kRegEnums =
    (eng::RegisterEnum<PickableItem::Type>("PickableItem.Type", {{"SMALL_BOX", PickableItem::Type::SMALL_BOX},
                                                                 {"BIG_BOX", PickableItem::Type::BIG_BOX},
                                                                 {"STICK", PickableItem::Type::STICK},
                                                                 {"PAN", PickableItem::Type::PAN},
                                                                 {"TWO_HANDS", PickableItem::Type::TWO_HANDS}}),
     eng::RegisterEnum<PickableItem::PICKABLEBY>("PickableItem.PICKABLEBY", {{"GOOD", PickableItem::PICKABLEBY::GOOD},
                                                                             {"EVIL", PickableItem::PICKABLEBY::EVIL},
                                                                             {"BOTH", PickableItem::PICKABLEBY::BOTH}}),
     true);
static const auto kRegClip = eng::RegisterRecord<PickableItem::AnimClipByHP>("PickableItem.AnimClipByHP")
                                 .Field("hpThreshold", &PickableItem::AnimClipByHP::hpThreshold)
                                 .Field("suffix", &PickableItem::AnimClipByHP::suffix);
static const auto kRegItem = eng::Register<Item, eng::Component>("Item");
// "canBeThrown" and "throwable" are two names for the same member, so either one sets it.
static const auto kReg = eng::Register<PickableItem, Item>("PickableItem")
                             .Field("gameStatsID", &PickableItem::gameStatsID)
                             .Field("pickableBy", &PickableItem::pickableBy)
                             .Field("type", &PickableItem::type)
                             .Field("canBeThrown", &PickableItem::throwable)
                             .Field("throwable", &PickableItem::throwable)
                             .Field("canBeKicked", &PickableItem::canBeKicked)
                             .Field("canBePicked", &PickableItem::canBePicked)
                             .Field("canBeClamped", &PickableItem::canBeClamped)
                             .Field("collider_DEFAULT", &PickableItem::collider_DEFAULT)
                             .Field("collider_PICKED", &PickableItem::collider_PICKED)
                             .Field("collider_DROPPING", &PickableItem::collider_DROPPING)
                             .Field("obstacle", &PickableItem::obstacle)
                             .Field("meleeDamageFlat", &PickableItem::meleeDamageFlat)
                             .Field("rangedDamageMul_Min", &PickableItem::rangedDamageMul_Min)
                             .Field("rangedDamageMul_Max", &PickableItem::rangedDamageMul_Max)
                             .Field("wearOut_Melee", &PickableItem::wearOut_Melee)
                             .Field("wearOut_Ranged", &PickableItem::wearOut_Ranged)
                             .Field("health", &PickableItem::health)
                             .Field("objectToActiveOnDestroy", &PickableItem::objectToActiveOnDestroy)
                             .Field("sfxHit", &PickableItem::sfxHit)
                             .Field("sfxGroundHit", &PickableItem::sfxGroundHit)
                             .Field("sfxBreak", &PickableItem::sfxBreak)
                             .Field("shakeParticle", &PickableItem::shakeParticle)
                             .Field("throwParticle", &PickableItem::throwParticle)
                             .Field("startInDefaultState", &PickableItem::startInDefaultState)
                             .Field("animClipName", &PickableItem::animClipName)
                             .Field("postPickAnimation", &PickableItem::postPickAnimation)
                             .Field("AnimClipsByHp", &PickableItem::AnimClipsByHp)
                             .Field("pickPoint", &PickableItem::pickPoint)
                             .Field("syncFlip", &PickableItem::syncFlip)
                             .Field("ignoreRaycastOnFirstThrow", &PickableItem::ignoreRaycastOnFirstThrow);
static const auto kRegNunchaku = eng::Register<Item_Nunchaku, PickableItem>("Item_Nunchaku");

}  // namespace zot
