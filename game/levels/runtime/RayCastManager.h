// The level's vertical and forward ray probes for movement states: the ground under a point, the ceiling
// above it, the ground ahead along a direction, the jumpable element above a character and the object
// the ground belongs to. A plain object owned by the level manager; every query overwrites one shared hit
// record, so read `lastHitInfo` right after the query that filled it. The ground, roof and ground-object
// probes look for solid ground only: trigger volumes on the ground layers (a sound or logic zone on the
// floor) are passed through. The jump probe is the one that looks for trigger volumes.
#pragma once

#include "engine/core/math/Vector.h"
#include "engine/physics/Physics.h"

namespace eng {
class GameObject;
}

namespace zot {

class JumpableElement;

class RayCastManager {
public:
    // How far the vertical probes look.
    static constexpr float RAY_LENGTH = 100.0f;
    // The roof and ground-object probes start this far above the point, so a floor the point sits on
    // (or a ceiling just over its head) is not taken for the answer.
    static constexpr float RAY_START_OFFSET = 0.4f;

    // Straight down from `position`: the hit point, or `position` when there is no ground below.
    eng::Vec3 GetGroundPointFromPosition(const eng::Vec3& position);
    // Straight up from 0.4 above `position`: the hit point, or `position`.
    eng::Vec3 GetRoofPointFromPosition(const eng::Vec3& position);
    // Along the planar `direction` (x, y; z taken as 0) for its length: the hit point, or `position`. A
    // direction of length 1e-5 or less probes nothing.
    eng::Vec3 GetGroundPointAheadFromPosition(const eng::Vec3& position, const eng::Vec2& direction);
    // Straight up from `position`, `screenDist` screen pixels long, against the jump layer: the jumpable
    // element on the object hit, or none.
    JumpableElement* GetJumpableElement(const eng::Vec3& position, float screenDist);
    // Down from 0.4 above `position`: the object of the ground collider hit, or none.
    eng::GameObject* GetGroundObjectFromPosition(const eng::Vec3& position);

    // A copy of the hit of the last query (a default record, with no collider, after a miss).
    eng::RaycastHit lastHitInfo() const { return hitInfo; }
    // Whether the last query hit anything.
    bool lastHit() const { return hit_; }
    // Per-frame update: nothing to do.
    void Update() {}

    eng::RaycastHit hitInfo;

private:
    bool Cast(const eng::Vec3& origin, const eng::Vec3& direction, float length, std::uint32_t mask,
              eng::QueryTriggers triggers = eng::QueryTriggers::Ignore);
    bool hit_ = false;
};

}  // namespace zot
