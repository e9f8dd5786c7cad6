/*
 * Turns a throw into a fixed downward push and takes 100 health on a landing whose world height is
 * below 2, after the base landing has run.
 */
#include "game/items/pickables/Coconut.h"

#include "engine/core/Registry.h"

namespace zot {

namespace LVL_ISLEBOSS {

void Coconut::Throw(const eng::Vec3&) { PickableItem::Throw(eng::Vec3::down()); }

void Coconut::OnGround(eng::Collider* collider) {
    PickableItem::OnGround(collider);
    if (GetPosition().y < kBreakBelow) SubtractHealth(100.0f);
}

static const auto kReg = eng::Register<Coconut, PickableItem>("ZOT.LVL_ISLEBOSS.Coconut");

}  // namespace LVL_ISLEBOSS

}  // namespace zot
