// The level's registry of breakable scenery and its search service: the AI asks it for breakables to
// smash, attacks ask whether the ground ahead holds a breakable or a hit-worked switch. A plain object
// owned by the level manager. The filtered queries fill one shared list and every ray query overwrites
// one shared hit record, so read a result before asking the next query.
#pragma once

#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/physics/Physics.h"

namespace eng {
class GameObject;
}

namespace zot {

class IBreakableItem;
class BreakableItem;
class PickableBreakableItem;
class ActivatorByAttack;

class BreakablesManager {
public:
    using BreakableList = std::vector<IBreakableItem*>;

    BreakableList breakables;
    BreakableList tempList;
    eng::RaycastHit raycastHit;
    eng::Vec3 raycastStartOffset{0.0f, 1.0f, 0.0f};

    // No duplicate test: a breakable registers once, when initialised.
    void Add(IBreakableItem* breakableItem);
    // Removes the first occurrence.
    void Remove(IBreakableItem* breakableItem);

    // Every registered breakable (the live list), or only the BreakableItems that attract the AI.
    const BreakableList& GetAllBreakables(bool onlyAIAttractors);
    // Those strictly closer than `radius` to `origin` (3D).
    const BreakableList& GetAllBreakables(const eng::Vec3& origin, float radius, bool onlyAIAttractors);

    // The BreakableItem on the object, else (for an object on the breakable-item layer) on its nearest
    // ancestor; none otherwise.
    BreakableItem* GetBreakableFromObject(eng::GameObject* object) const;
    PickableBreakableItem* GetPickableBreakableFromObject(eng::GameObject* object) const;

    // Up to 2 ahead of one unit above `sourcePosition`; when that misses, back from 5 ahead, so a
    // breakable whose collider already holds the origin is found too.
    BreakableItem* GetBreakableItemFromRayCast(const eng::Vec3& sourcePosition, const eng::Vec3& direction);
    PickableBreakableItem* GetPickableBreakableItemFromRayCast(const eng::Vec3& sourcePosition,
                                                               const eng::Vec3& direction);
    ActivatorByAttack* GetActivatorByAttackFromRayCast(const eng::Vec3& sourcePosition, const eng::Vec3& direction);
    // A crate stack up to 2 ahead (one ray, against every layer a plain query sees): the box of it that
    // takes the next hit.
    BreakableItem* GetBreakableItemFromBoxStack(const eng::Vec3& sourcePosition, const eng::Vec3& direction);

    void Update() {}

private:
    // One ray into `raycastHit`; the object hit, or none (the record is then reset).
    eng::GameObject* Cast(const eng::Vec3& origin, const eng::Vec3& direction, float length);
    template <class T, class Pick>
    T* DoubleRay(const eng::Vec3& sourcePosition, const eng::Vec3& firstDirection, const eng::Vec3& direction,
                 float secondStart, float secondLength, Pick pick);
};

}  // namespace zot
