// What the street's barrels and cars do to what they run into: both push sideways, away from their own
// middle, and knock props and loose items aside the same way; only characters are theirs to judge.
#pragma once

#include "engine/core/math/Vector.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace zot {

struct LVL10_CUBA_StreetHit {
    eng::GameObject* touched = nullptr;  // the collider's body's object when it has a body
    eng::Vec3 push{1, 0, 0};             // right when the collider stands right of `fromX`, else left

    LVL10_CUBA_StreetHit(eng::Collider* other, float fromX);
    // A damageable prop takes `damage` along the push; else a pickable item is dropped with the push.
    void KnockAsideItem(float damage) const;
};

}  // namespace zot
