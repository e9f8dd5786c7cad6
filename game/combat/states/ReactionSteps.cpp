#include "game/combat/states/ReactionSteps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/ZotCONSTS.h"

namespace zot::reaction {

float StrikerSide(Character* victim, Character* striker) {
    CharacterDrawer* d = striker ? striker->drawer.Get() : nullptr;
    const float drawn = d ? d->side() : 1.0f;
    if (!victim || !striker) return drawn;
    const float dx = victim->GetPosition().x - striker->GetPosition().x;
    // One right behind the other in depth: the drawing is all there is to go by.
    if (std::abs(dx) < 1e-3f) return drawn;
    return dx > 0.0f ? 1.0f : -1.0f;
}

eng::Vec3 ClearStep(Character* c, const eng::Vec3& v) {
    if (!c) return v;
    eng::Vec3 flat{v.x, 0.0f, v.z};
    eng::Vec3 done{};
    // Twice at most: up to the first face the body meets, then on along that face.
    for (int pass = 0; pass < 2; ++pass) {
        const float length = flat.Length();
        if (length < 1e-6f) break;
        const eng::Vec3 along = flat * (1.0f / length);
        const eng::Vec3 origin = c->transform()->position() + done + eng::Vec3{0.0f, PUSH_PROBE_HEIGHT, 0.0f};
        const auto hit = eng::Physics::SphereCast(origin, PUSH_PROBE_RADIUS, along, length + PUSH_SKIN,
                                                  ZotCONSTS::Get().RAYCAST_WALLS, eng::QueryTriggers::Ignore);
        // A face turned up is a floor or a ramp the body slides onto, not a wall.
        if (!hit || hit->normal.y > 0.7f) break;
        const eng::Vec3 before = along * std::max(0.0f, hit->distance - PUSH_SKIN);
        done = done + before;
        eng::Vec3 rest = pass == 0 ? flat - before : eng::Vec3{};
        const eng::Vec3 n{hit->normal.x, 0.0f, hit->normal.z};
        if (const float nl = n.Length(); nl > 1e-6f) {
            const eng::Vec3 face = n * (1.0f / nl);
            const float into = rest.x * face.x + rest.z * face.z;
            if (into < 0.0f) rest = rest - face * into;
        }
        flat = rest;
    }
    return {done.x + flat.x, v.y, done.z + flat.z};
}

void PushMove(Character* c, const eng::Vec3& v) {
    if (c) c->Move(ClearStep(c, v));
}

}  // namespace zot::reaction
