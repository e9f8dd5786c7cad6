/*
 * Carries out what a character does with its two hands and with the things near it. The hand
 * methods share _hands: an item enters through its own TryToPick and leaves by Drop or Throw,
 * after which the hand is cleared. Tossing the items up fills _itemsToReCatch and raises a flag,
 * and ListenItemsToReCatch then watches them and moves the state machine on to the catch or idle
 * state. Pickables, jumpable elements and ground are looked up through the level manager, while
 * walls and devices are probed with physics rays.
 */
#include "game/characters/CharacterInteractions.h"
#include "engine/physics/Collider.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/RayCastManager.h"
#include "game/props/GroundFWDModifier.h"
#include "game/props/Placement.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/IInput.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/states/CharacterState_CATCH.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/devices/DraggableItem.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

CharacterInteractions::CharacterInteractions() = default;

// An index outside the two hands reads as free, so a true answer does not prove that such a hand
// exists. A hand whose item was destroyed still reads as occupied until something clears it.
bool CharacterInteractions::IsHandFree(int index) const {
    return index < 0 || index >= static_cast<int>(_hands.size()) || _hands[static_cast<std::size_t>(index)].IsFree();
}

bool CharacterInteractions::HaveIAFreeHand() const {
    return std::any_of(_hands.begin(), _hands.end(), [](const CharacterHand& h) { return h.IsFree(); });
}

bool CharacterInteractions::AreAllHandsFree() const {
    return std::all_of(_hands.begin(), _hands.end(), [](const CharacterHand& h) { return h.IsFree(); });
}

bool CharacterInteractions::HasItemInHands() const { return !AreAllHandsFree(); }

// Right hand first. The search stops at the first live item, so a destroyed one in a later hand is
// not cleared by this call.
IPickableItem* CharacterInteractions::GetFirstItemInHands() {
    for (CharacterHand& h : _hands) {
        if (IPickableItem* item = h.item()) return item;
        h.Clear();  // a destroyed item leaves the hand
    }
    return nullptr;
}

IPickableItem* CharacterInteractions::GetItemInHand(int hand) const {
    if (hand < 0 || hand >= static_cast<int>(_hands.size())) return nullptr;
    return _hands[static_cast<std::size_t>(hand)].item();
}

float CharacterInteractions::GetItemsInHandsDamage() const {
    // An enemy's blow counts only its first held item.
    const Character* c = character();
    const bool evil = c && c->faction == Character::Faction::EVIL;
    float sum = 0.0f;
    for (const CharacterHand& h : _hands) {
        IPickableItem* item = h.item();
        if (!item) continue;
        if (auto* damager = dynamic_cast<IDamagerItem*>(item)) sum += damager->GetDamageValue();
        // The break comes after the first live item even when that item does no damage. With items
        // worth 3 and 4, an evil holder gets 3 and the others get 7.
        if (evil) break;
    }
    return sum;
}

bool CharacterInteractions::IsItemInHand_TWO_HANDS() {
    auto* p = dynamic_cast<PickableItem*>(GetFirstItemInHands());
    return p && p->type == PickableItem::Type::TWO_HANDS;
}

// The item has the last word: a free hand whose pick it refuses is passed over and the next one is
// tried. False means that no hand took it.
bool CharacterInteractions::PutInHand(IPickableItem* item) {
    if (!item) return false;
    for (CharacterHand& h : _hands)
        if (h.IsFree() && item->TryToPick(character(), &h)) return true;
    return false;
}

void CharacterInteractions::DropFirstItem(float force) {
    for (CharacterHand& h : _hands) {
        IPickableItem* item = h.item();
        if (!item) continue;
        const float dirX = character() ? character()->direction().x : 1.0f;
        // The sideways part scales with the x of the facing direction. Facing left with x = -1 and
        // a force of 2, the item gets (-600, 300, 0).
        item->Drop((eng::Vec3{0, 150, 0} + eng::Vec3{300 * dirX, 0, 0}) * force);
        h.Clear();
        return;
    }
}

// One call for each of the two hands: the first empties the hand it dropped from, so the second
// finds the other item.
void CharacterInteractions::DropAllItems(float force) {
    DropFirstItem(force);
    DropFirstItem(force);
}

void CharacterInteractions::SwitchFromLeftHandToRightHand() {
    CharacterHand& left = _hands[1];
    auto* item = dynamic_cast<PickableItem*>(left.item());
    if (!item) return;
    // The item is released from its hand before it is offered again, because PutInHand only
    // considers free hands. The left hand is free by then too, so the item may return to it when
    // the right one is occupied.
    item->SetPickable(nullptr);
    left.Clear();
    if (!PutInHand(item))
        eng::Log::Warning("SwitchFromLeftHandToRightHand: no hand took " + item->gameObject()->name());
}

void CharacterInteractions::SyncActivePickableItemsInHand(bool toggle) {
    if (auto* p = dynamic_cast<PickableItem*>(GetFirstItemInHands())) p->gameObject()->SetActive(toggle);
}

void CharacterInteractions::DropItem(IPickableItem* item, float force) {
    for (CharacterHand& h : _hands) {
        // The null test matters because an empty hand also yields a null item: without it, a null
        // argument would match that hand and Drop would be called on nothing.
        if (!item || h.item() != item) continue;
        const float dirX = character() ? character()->direction().x : 1.0f;
        item->Drop((eng::Vec3{0, 150, 0} + eng::Vec3{300 * dirX, 0, 0}) * force);
        h.Clear();
        return;
    }
}

// Later hands overwrite earlier ones, so with two ordinary items the left one is thrown first.
// With a stick in the left hand and something else in the right, the right one goes. Hands with
// destroyed items are cleared on the way.
CharacterHand* CharacterInteractions::GetHandWithItemToThrow() {
    CharacterHand* last = nullptr;
    CharacterHand* lastStick = nullptr;
    for (CharacterHand& h : _hands) {
        IPickableItem* item = h.item();
        if (!item) {
            h.Clear();
            continue;
        }
        auto* p = dynamic_cast<PickableItem*>(item);
        if (p && p->type == PickableItem::Type::STICK) {
            lastStick = &h;
        } else {
            last = &h;
        }
    }
    return last ? last : lastStick;
}

// True means the throw may go ahead: no wall was hit, or there was nothing to test with. The throw
// methods give up on false and leave the item in the hand.
bool CharacterInteractions::CheckThrow(IPickableItem* item) {
    auto* p = dynamic_cast<PickableItem*>(item);
    if (p && p->ignoreRaycastOnFirstThrow) return true;
    Character* c = character();
    auto* element = dynamic_cast<IGameElement*>(item);
    if (!c || !element) return true;
    const eng::Vec3 at = element->GetPosition();
    // The ray starts on the character's vertical axis at the item's height, so it runs level
    // towards the item. It has a fixed length, whatever the item's distance.
    const eng::Vec3 from{c->GetPosition().x, at.y, c->GetPosition().z};
    const eng::Vec3 d = at - from;
    const eng::Vec3 dir = d.Normalized();
    return !eng::Physics::Raycast(from, dir, THROW_CHECK_LENGTH, ZotCONSTS::Get().RAYCAST_WALLS,
                                  eng::QueryTriggers::Ignore)
                .has_value();
}

void CharacterInteractions::ThrowFirstItem(float force, const eng::Vec3& direction) {
    CharacterHand* hand = GetHandWithItemToThrow();
    IPickableItem* item = hand ? hand->item() : nullptr;
    if (!item || !CheckThrow(item)) return;
    eng::Vec3 impulse;
    // A direction shorter than about 0.00001 counts as none. Facing right with a force of 1, the
    // impulse is then (500, 50, 0).
    if (direction.SqrLength() < 1e-10f) {
        const float s = character() && character()->direction().x < 0.0f ? -1.0f : 1.0f;
        impulse = (eng::Vec3{0, 50, 0} + eng::Vec3{500 * s, 0, 0}) * force;
    } else {
        eng::Log::Info(std::string("---- THROW FORCING DIRECTION: (") + std::to_string(direction.x) + ", " +
                       std::to_string(direction.y) + ", " + std::to_string(direction.z) + ")");
        // The direction is not normalized here, so its length scales the impulse as well as the
        // force.
        impulse = direction * 500.0f * force;
    }
    item->Throw(impulse);
    hand->Clear();
}

// Differs from the other overload by argument order alone, and the force means something else:
// here it multiplies the direction directly, without the factor of 500. Swapping the arguments
// picks the other throw.
void CharacterInteractions::ThrowFirstItem(const eng::Vec3& direction, float force) {
    CharacterHand* hand = GetHandWithItemToThrow();
    IPickableItem* item = hand ? hand->item() : nullptr;
    if (!item || !CheckThrow(item)) return;
    // The override is given a unit direction and is set before the throw starts. Items that are
    // not a PickableItem are thrown without it.
    if (auto* p = dynamic_cast<PickableItem*>(item)) p->OverridePhysics(true, direction.Normalized());
    item->Throw(direction * force);
    hand->Clear();
}

void CharacterInteractions::ThrowBothItemsInAir() {
    // Each toss starts a new list, so items left from an earlier one are no longer waited for.
    _itemsToReCatch.clear();
    for (CharacterHand& h : _hands) {
        IPickableItem* item = h.item();
        if (!item) continue;
        item->Throw(eng::Vec3{0, 1266.6f, 0});
        h.Clear();
        _itemsToReCatch.emplace_back(dynamic_cast<eng::Object*>(item));
    }
    _throwedItemsInAir = true;
}

// Does nothing unless a toss is under way. Each call looks at the items afresh, and the catch
// needs every surviving item to be falling and within reach in the same call.
void CharacterInteractions::ListenItemsToReCatch() {
    if (!_throwedItemsInAir) return;
    Character* c = character();
    CharacterStateMachine* m = c ? c->stateMachine.Get() : nullptr;
    if (!c || !m) return;
    const eng::Vec3 catchPoint = c->GetPosition() + eng::Vec3{0, RECATCH_HEIGHT, 0};
    bool allCaught = true;
    bool visitedAll = true;
    for (const auto& ref : _itemsToReCatch) {
        auto* item = dynamic_cast<PickableItem*>(ref.Get());
        if (!item) continue;
        // An item that is not in its dropping state ends the look for this call, and no catch can
        // follow from it.
        if (item->state != PickableItem::STATE::DROPPING) {
            visitedAll = false;
            break;
        }
        // Still on its way up: it blocks the catch, but the items after it are checked all the
        // same.
        if (!item->IsFalling()) {
            allCaught = false;
            continue;
        }
        const eng::Vec3 d = item->GetPosition() - catchPoint;
        // With the character at height 0 the catch point is at 6. An item straight above at 7.5 is
        // within reach, one at 8 is still awaited, and one falling through 4 is lost.
        if (d.Length() <= RECATCH_RADIUS) continue;
        if (d.y >= 0.0f) {
            visitedAll = false;
            break;
        }
        // One came down past the hands: the juggle is lost.
        _throwedItemsInAir = false;
        m->ChangeState<CharacterState_IDLE>();
        return;
    }
    if (visitedAll && allCaught) {
        m->ChangeState<CharacterState_CATCH>();
        _throwedItemsInAir = false;
    }
    const bool allPickable =
        std::all_of(_itemsToReCatch.begin(), _itemsToReCatch.end(), [](const eng::Ref<eng::Object>& r) {
            auto* item = dynamic_cast<IPickableItem*>(r.Get());
            // A destroyed item passes the test, so it cannot keep the toss going by itself.
            return !item || item->IsPickable();
        });
    if (allPickable) {
        _throwedItemsInAir = false;
        m->ChangeState<CharacterState_IDLE>();
    }
}

// The direction goes to three places: the character, its input source, and the current state's own
// copy of the input. That copy is taken once per frame, so changing the source alone would not
// reach a state that already has it.
void CharacterInteractions::ForceLookDirection(const eng::Vec3& dir) {
    Character* c = character();
    if (!c) return;
    c->SetDirection(dir);
    if (CharacterCommander* commander = c->commander.Get())
        if (IInput* in = commander->input()) in->state().lookVector = dir;
    if (CharacterState* s = c->currentState()) s->inputState().lookVector = dir;
}

// The marker is looked up once and then cached. An existing child named "MidPoint" is reused,
// otherwise one is created under this component's object, and the updater is added only if the
// marker has none.
eng::Transform* CharacterInteractions::midPoint() {
    Character* c = character();
    if (eng::Transform* t = _midPoint.Get()) {
        // The character may have been replaced under the marker (a copied hero): follow the current one.
        if (MidPointUpdater* u = _midPointUpdater.Get(); u && u->target == nullptr) u->target = c;
        return t;
    }
    if (!c) return nullptr;
    eng::Transform* t = c->transform()->Find("MidPoint");
    if (!t) {
        eng::GameObject* go = eng::GameObject::Create("MidPoint");
        go->transform()->SetParent(transform(), false);
        t = go->transform();
    }
    _midPoint = t;
    // The camera follows this marker, so it has to keep up with the drawn body, not the feet.
    MidPointUpdater* u = t->gameObject()->GetComponent<MidPointUpdater>();
    if (!u) u = t->gameObject()->AddComponent<MidPointUpdater>();
    u->target = c;
    _midPointUpdater = u;
    return t;
}

void CharacterInteractions::AddPickableCandidate(IPickableItem* item) {
    if (item) LevelManager::instance()->pickablesManager()->AddCandidateBind(character(), item);
}

void CharacterInteractions::RemovePickableCandidate(IPickableItem* item) {
    if (item) LevelManager::instance()->pickablesManager()->RemoveCandidateBind(character(), item);
}

// Without a level this answers false, and the next method answers null, before the pickables book
// is touched.
bool CharacterInteractions::HaveISomePickableItemsAround() {
    return LevelManager::exists() &&
           LevelManager::instance()->pickablesManager()->HaveCharacterSomePickableItemsAround(character());
}

IPickableItem* CharacterInteractions::GetFirstPickableItem() {
    if (!LevelManager::exists()) return nullptr;
    return LevelManager::instance()->pickablesManager()->GetFirstPickableItemFromCharacterWithPriority(character());
}

void CharacterInteractions::SetNearInteractiveItem(InteractiveItem* item) { _nearInteractiveItem = item; }

// A device registered as near wins without a ray or further tests. Otherwise a short ray along the
// facing direction looks for one. Whenever the answer is false, the item is null.
bool CharacterInteractions::HaveISomeInteractiveItemAround(InteractiveItem*& item) {
    item = _nearInteractiveItem.Get();
    if (item) return true;
    Character* c = character();
    if (!c) return false;
    // A character with practically no direction looks to the right, which gives the ray a valid
    // direction.
    const eng::Vec3 dir = c->direction().Length() <= 1e-5f ? eng::Vec3{1, 0, 0} : c->direction().Normalized();
    // An area device is near only while one stands in it; its collider is no ray target. Its trigger (or
    // any other trigger volume on the layer) hides nothing behind it: the ray goes on to the first solid
    // thing or ray-target device.
    std::vector<eng::RaycastHit> hits;
    eng::Physics::RaycastAll(hits, c->GetPosition(), dir, INTERACTIVE_RAY_LENGTH,
                             ZotCONSTS::Get().RAYCAST_INTERACTIVEITEM);
    InteractiveItem* found = nullptr;
    for (const eng::RaycastHit& hit : hits) {
        eng::GameObject* go = hit.gameObject();
        auto* device = go ? go->GetComponent<InteractiveItem>() : nullptr;
        const bool target = device && device->colliderMeaning == InteractiveItem::COLLIDER_MEANING::RAYCAST_TARGET;
        // The hits are taken in list order. Triggers that are no ray target are skipped, and the
        // first remaining hit decides: a solid thing that is not a ray-target device leaves
        // nothing found, even with a device behind it.
        if (!target && hit.collider && hit.collider->isTrigger()) continue;
        found = target ? device : nullptr;
        break;
    }
    if (found && found->IsInteractionDirectionMatching(c->GetPosition(), c->direction()) && found->CanInteract(c)) {
        item = found;
        return true;
    }
    item = nullptr;
    return false;
}

bool CharacterInteractions::HaveISomeJumpableElementAbove(JumpableElement*& element, float screenDist) {
    // Cleared first, so the caller never keeps an old element after a false answer.
    element = nullptr;
    Character* c = character();
    if (!c || !LevelManager::exists()) return false;
    element =
        LevelManager::instance()->rayCastManager()->GetJumpableElement(c->GetPosition() + jumpableOffset, screenDist);
    return element != nullptr;
}

void CharacterInteractions::SetCurrentClimbableElementGround(ClimbableElement* element) {
    // Set before the block is looked up, because currentDraggableElement reads it. The modifier is
    // cleared here so that an early return or a missed probe leaves none from the previous ground.
    _currentClimbableElement = element;
    _currentGroundFWDModifier = nullptr;
    Character* c = character();
    // Up on an element that stands on a block, he rides the block when it is dragged.
    if (DraggableItem* block = currentDraggableElement(); block && c) block->AddChildElement(c->gameObject());
    if (!c || !LevelManager::exists()) return;
    // The ground under the nearest walkable point, probed from above so the element itself is not missed.
    const eng::Vec3 p = Utils::GetNavMeshPoint(c->GetPosition(), 10.0f);
    RayCastManager* rays = LevelManager::instance()->rayCastManager();
    rays->GetGroundPointFromPosition(p + eng::Vec3{0, 5, 0});
    // The ray manager keeps only its last result, so the hit is read straight after the probe.
    const eng::RaycastHit hit = rays->lastHitInfo();
    if (rays->lastHit() && hit.collider)
        _currentGroundFWDModifier = hit.collider->gameObject()->GetComponent<GroundFWDModifier>();
}

eng::GameObject* CharacterInteractions::GetGroundObject() {
    Character* c = character();
    if (!c || !LevelManager::exists()) return nullptr;
    return LevelManager::instance()->rayCastManager()->GetGroundObjectFromPosition(c->GetPosition());
}

// Derived from the current climbable element on each call, so it turns to null as soon as that
// element is cleared.
DraggableItem* CharacterInteractions::currentDraggableElement() const {
    ClimbableElement* e = _currentClimbableElement.Get();
    return e ? e->linkedDraggableItem.Get() : nullptr;
}

// The element hears of the fall first, then the block lets go of the character. Both are reached
// through the current element, so it must be cleared last or the character would remain the
// block's child.
void CharacterInteractions::FallFromCurrentClimbableElement() {
    if (ClimbableElement* e = _currentClimbableElement.Get()) e->FireOnFallAway();
    if (DraggableItem* block = currentDraggableElement(); block && character())
        block->RemoveChildElement(character()->gameObject());
    _currentClimbableElement = nullptr;
    _currentGroundFWDModifier = nullptr;
}

static const auto kReg = eng::Register<CharacterInteractions, CharacterComponent>("CharacterInteractions");

}  // namespace zot
