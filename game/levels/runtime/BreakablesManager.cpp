// Breakables registry and searches. Each ray search casts forward first and, when that finds nothing,
// back from a point ahead: a ray never hits a collider holding its origin, and the second ray catches a
// breakable the character already stands inside.
#include "game/levels/runtime/BreakablesManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/breakables/BoxesStack.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/items/devices/ActivatorByAttack.h"

namespace zot {

namespace {

// Keeps the registered breakables and finds them by distance, by scene object or by ray;
// activators and box stacks are found by ray too. Filtered lists are rebuilt in the shared
// tempList and casts leave their hit in the shared raycastHit, so a later search overwrites an
// earlier result. Searches for breakables and activators go through DoubleRay, which gives each
// hit object to a picker and takes only enabled components; the stack search casts a single ray of
// its own.
bool AttractsAI(IBreakableItem* item) {
    auto* b = dynamic_cast<BreakableItem*>(item);
    return b && b->attractAI;
}

// The component on the object, else on its nearest ancestor when the object lies on `layer`.
template <class T>
T* FromObjectOrAncestor(eng::GameObject* object, int layer) {
    // A missed cast arrives here as null, so the pickers can pass its result straight on.
    if (!object) return nullptr;
    if (T* own = object->GetComponent<T>()) return own;
    // A negative layer switches the climb off: only a component on the object itself then counts.
    if (layer < 0 || object->layer() != layer) return nullptr;
    eng::Transform* parent = object->transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<T>(true) : nullptr;
}

// A disabled component counts as not found, which sends DoubleRay on to its second ray.
template <class T>
bool Usable(T* c) {
    return c && c->enabled();
}

}  // namespace

// Null is dropped here, but duplicates are kept: an item added twice needs two Remove calls, since
// each erases one entry.
void BreakablesManager::Add(IBreakableItem* breakableItem) {
    if (breakableItem) breakables.push_back(breakableItem);
}

void BreakablesManager::Remove(IBreakableItem* breakableItem) {
    auto it = std::find(breakables.begin(), breakables.end(), breakableItem);
    if (it != breakables.end()) breakables.erase(it);
}

const BreakablesManager::BreakableList& BreakablesManager::GetAllBreakables(bool onlyAIAttractors) {
    // This is the registry itself, not a copy, so adding or removing items while looping over it
    // can invalidate the loop.
    if (!onlyAIAttractors) return breakables;
    tempList.clear();
    for (IBreakableItem* item : breakables) {
        if (AttractsAI(item)) tempList.push_back(item);
    }
    return tempList;
}

const BreakablesManager::BreakableList& BreakablesManager::GetAllBreakables(const eng::Vec3& origin, float radius,
                                                                            bool onlyAIAttractors) {
    tempList.clear();
    for (IBreakableItem* item : breakables) {
        auto* element = dynamic_cast<IGameElement*>(item);
        if (!element) continue;  // nothing to measure
        // The limit is exclusive: with radius 5, an item at 4.9 is kept and one at exactly 5 is
        // left out.
        if (eng::Vec3::Distance(element->GetPosition(), origin) >= radius) continue;
        if (onlyAIAttractors && !AttractsAI(item)) continue;
        tempList.push_back(item);
    }
    return tempList;
}

BreakableItem* BreakablesManager::GetBreakableFromObject(eng::GameObject* object) const {
    return FromObjectOrAncestor<BreakableItem>(object, ZotCONSTS::Get().LAYER_BREAKABLEITEM);
}

PickableBreakableItem* BreakablesManager::GetPickableBreakableFromObject(eng::GameObject* object) const {
    return FromObjectOrAncestor<PickableBreakableItem>(object, eng::Physics::LayerIndex("BreakableItem"));
}

eng::GameObject* BreakablesManager::Cast(const eng::Vec3& origin, const eng::Vec3& direction, float length) {
    auto hit = eng::Physics::Raycast(origin, direction, length, ZotCONSTS::Get().RAYCAST_BREAKABLEITEM);
    // A miss resets the stored hit, so details of an earlier cast cannot pass for this one's.
    raycastHit = hit ? *hit : eng::RaycastHit{};
    return hit ? raycastHit.gameObject() : nullptr;
}

// The first ray reaches 2 units. With secondStart and secondLength both 5, the second starts 5
// ahead and runs back to the origin, so it can also find a breakable 3 units away that the first
// could not reach.
template <class T, class Pick>
T* BreakablesManager::DoubleRay(const eng::Vec3& sourcePosition, const eng::Vec3& firstDirection,
                                const eng::Vec3& direction, float secondStart, float secondLength, Pick pick) {
    const eng::Vec3 o = sourcePosition + raycastStartOffset;
    const float len = direction.Length();
    // A zero direction gives degenerate rays: nothing to find, and physics is not asked.
    if (len <= 1e-5f || firstDirection.Length() <= 1e-5f) {
        // Cast is not reached on this path, so the old hit has to be cleared here.
        raycastHit = eng::RaycastHit{};
        return nullptr;
    }
    const eng::Vec3 d = direction * (1.0f / len);
    if (T* found = pick(Cast(o, firstDirection, 2.0f)); Usable(found)) return found;
    if (T* found = pick(Cast(o + d * secondStart, d * -1.0f, secondLength)); Usable(found)) return found;
    return nullptr;
}

BreakableItem* BreakablesManager::GetBreakableItemFromRayCast(const eng::Vec3& sourcePosition,
                                                              const eng::Vec3& direction) {
    const float len = direction.Length();
    // Scales to length 1: (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). A near-zero direction
    // becomes zero, which DoubleRay turns away.
    const eng::Vec3 d = len > 1e-5f ? direction * (1.0f / len) : eng::Vec3{};
    return DoubleRay<BreakableItem>(sourcePosition, d, direction, 5.0f, 5.0f,
                                    [this](eng::GameObject* go) { return GetBreakableFromObject(go); });
}

PickableBreakableItem* BreakablesManager::GetPickableBreakableItemFromRayCast(const eng::Vec3& sourcePosition,
                                                                              const eng::Vec3& direction) {
    const float len = direction.Length();
    const eng::Vec3 d = len > 1e-5f ? direction * (1.0f / len) : eng::Vec3{};
    // Here the second ray covers the same 2 units as the first, so nothing farther ahead is found.
    return DoubleRay<PickableBreakableItem>(sourcePosition, d, direction, 2.0f, 2.0f,
                                            [this](eng::GameObject* go) { return GetPickableBreakableFromObject(go); });
}

ActivatorByAttack* BreakablesManager::GetActivatorByAttackFromRayCast(const eng::Vec3& sourcePosition,
                                                                      const eng::Vec3& direction) {
    // The first ray goes along the direction as given; physics normalises it.
    return DoubleRay<ActivatorByAttack>(sourcePosition, direction, direction, 2.0f, 2.0f, [](eng::GameObject* go) {
        // Only the hit object itself is asked; no ancestor is searched.
        return go ? go->GetComponent<ActivatorByAttack>() : nullptr;
    });
}

BreakableItem* BreakablesManager::GetBreakableItemFromBoxStack(const eng::Vec3& sourcePosition,
                                                               const eng::Vec3& direction) {
    const float len = direction.Length();
    // Must come before the division by len below.
    if (len <= 1e-5f) {
        raycastHit = eng::RaycastHit{};
        return nullptr;
    }
    // A stack is a pile of solid crates: a trigger volume standing before it (a sound or logic zone) does
    // not hide it.
    auto hit = eng::Physics::Raycast(sourcePosition + raycastStartOffset, direction * (1.0f / len), 2.0f,
                                     eng::Layers::kDefaultQuery, eng::QueryTriggers::Ignore);
    raycastHit = hit ? *hit : eng::RaycastHit{};
    eng::GameObject* go = hit ? raycastHit.gameObject() : nullptr;
    // Whatever solid object is hit decides the search: if it carries no stack the result is null,
    // though raycastHit still describes it.
    BoxesStack* stack = go ? go->GetComponent<BoxesStack>() : nullptr;
    return stack ? stack->GetFirstBreakablItem() : nullptr;
}

}  // namespace zot
