/*
 * Turns a pair of edge ends into the points that movement needs. The floor, roof and edge queries
 * go through EdgePointAtDepth, which picks a spot by z alone, unless a single override point
 * replaces it. Awake puts the object on the jump layer and, if asked, lines the edge with trigger
 * boxes. The climbable variant adds the side the climber hangs on and a switch for its colliders.
 */
#include "game/items/devices/JumpableElement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldCaps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/devices/DraggableItem.h"

namespace zot {

// Without a first end the object's own position stands in, so the queries always have a point to
// return.
eng::Vec3 JumpableElement::EdgeA() const {
    const eng::Transform* a = edgeA.Get();
    return a ? a->position() : transform()->position();
}
// A missing second end falls back on the first. The edge then shrinks to a point, and
// EdgePointAtDepth returns that point for every position.
eng::Vec3 JumpableElement::EdgeB() const {
    const eng::Transform* b = edgeB.Get();
    return b ? b->position() : EdgeA();
}

eng::Vec3 JumpableElement::EdgePointAtDepth(const eng::Vec3& position) const {
    const eng::Vec3 a = EdgeA();
    const eng::Vec3 b = EdgeB();
    const float span = b.z - a.z;
    // Ends at one depth have no direction to follow: the first end stands for the whole edge.
    if (std::fabs(span) < 1e-5f) return a;
    // The fraction works whichever end is deeper. With a.z = 4 and b.z = 0, a position at z = 1
    // gives -3 / -4 = 0.75, and the result lies at z = 1 again. A position at z = 9 gives -1.25,
    // clamped to 0, which is the first end. The early return above keeps span from being zero
    // here.
    const float t = std::clamp((position.z - a.z) / span, 0.0f, 1.0f);
    return a + (b - a) * t;
}

// The offset moves the point towards -x only, so height and depth stay those of the edge. An edge
// point at x = 5 with a floorOffset of 1 gives x = 4. An override is returned as it is, without
// the offset.
eng::Vec3 JumpableElement::GetNearestFloorPoint(const eng::Vec3& position) const {
    if (const eng::Transform* o = overrideSingleFloorPoint.Get()) return o->position();
    return EdgePointAtDepth(position) - eng::Vec3{floorOffset, 0, 0};
}

// Mirror of the floor point: the offset goes towards +x, and an override again skips it.
eng::Vec3 JumpableElement::GetNearestRoofPoint(const eng::Vec3& position) const {
    if (const eng::Transform* o = overrideSingleRoofPoint.Get()) return o->position();
    return EdgePointAtDepth(position) + eng::Vec3{roofOffset, 0, 0};
}

eng::Vec3 JumpableElement::GetNearestEdgePoint(const eng::Vec3& position) const {
    // The floor override doubles as the edge: elements with one take-off spot hang from it too.
    if (const eng::Transform* o = overrideSingleFloorPoint.Get()) return o->position();
    return EdgePointAtDepth(position);
}

eng::Vec3 JumpableElement::GetPosition() {
    const eng::Vec3 a = EdgeA();
    return a + (EdgeB() - a) * std::clamp(iconLerpOffset, 0.0f, 1.0f);
}

void JumpableElement::Awake() {
    gameObject()->SetLayer(ZotCONSTS::Get().LAYER_JUMP);
    if (generateTriggersColliders) BuildTriggers();
}

// Lines the edge with n + 1 equal boxes, centred on the samples from end to end. With 5 samples
// and ends at z = 0 and z = 10, each box is 2 deep and the centres lie at 0, 2, 4, 6, 8 and 10.
// Neighbours touch, and the outer boxes reach 1 past the ends.
void JumpableElement::BuildTriggers() {
    // At least one interval: a count of zero or less would otherwise divide by zero below.
    const int n = std::max(samplesCount, 1);
    const eng::Transform* ta = edgeA.Get();
    const eng::Transform* tb = edgeB.Get();
    // Unlike the point queries, which fall back on the object's position, the boxes need both
    // ends. Without them the element keeps its layer but gets no triggers of its own.
    if (!ta || !tb) {
        eng::Log::Warning("JumpableElement " + gameObject()->name() + ": no edge ends, no trigger boxes");
        return;
    }
    // Local positions here, whereas the point queries work with world positions.
    const eng::Vec3 a = ta->localPosition();
    const eng::Vec3 b = tb->localPosition();
    const float depth = std::fabs(b.z - a.z) / static_cast<float>(n);
    for (int i = 0; i <= n; ++i) {
        const float t = std::clamp(static_cast<float>(i) / static_cast<float>(n), 0.0f, 1.0f);
        auto* box = gameObject()->AddComponent<eng::BoxCollider>();
        box->SetTrigger(true);
        box->SetCenter(triggersCollidersOffset + a + (b - a) * t);
        box->SetSize({width, 1.0f, depth});
    }
}

// isLeft is stored even when there is no sprite or material to adjust, so SideVector follows the
// call in any case.
void ClimbableElement::SetDirection(bool left) {
    isLeft = left;
    eng::ToolkitSprite* sprite = climbSprite.Get();
    if (!sprite) return;
    eng::Material* m = sprite->material();
    if (!m) return;
    // The absolute value is taken first so that repeated calls do not flip the sign back. An
    // offset of 0.5 becomes -0.5 for left however often it is set, and 0.5 again for right.
    const float z = std::fabs(m->GetFloat("_ZOffset"));
    m->SetFloat("_ZOffset", left ? -z : z);
}

void ClimbableElement::ToggleColliders(bool toggle) {
    for (eng::Collider* c : gameObject()->GetComponentsInChildren<eng::Collider>()) c->SetEnabled(toggle);
}

static const auto kRegJ = eng::Register<JumpableElement, eng::Component>("JumpableElement")
                              .Field("edgeA", &JumpableElement::edgeA)
                              .Field("edgeB", &JumpableElement::edgeB)
                              .Field("generateTriggersColliders", &JumpableElement::generateTriggersColliders)
                              .Field("samplesCount", &JumpableElement::samplesCount)
                              .Field("floorOffset", &JumpableElement::floorOffset)
                              .Field("roofOffset", &JumpableElement::roofOffset)
                              .Field("width", &JumpableElement::width)
                              .Field("triggersCollidersOffset", &JumpableElement::triggersCollidersOffset)
                              .Field("iconLerpOffset", &JumpableElement::iconLerpOffset)
                              .Field("overrideSingleFloorPoint", &JumpableElement::overrideSingleFloorPoint)
                              .Field("overrideSingleRoofPoint", &JumpableElement::overrideSingleRoofPoint);
// One trigger box per sample.
static const bool kCaps = eng::CapField("JumpableElement", "samplesCount", 100);
// Names JumpableElement as the base and lists only what this class adds. The three methods at the
// end are registered by name as well, next to the two events that the Fire methods raise.
static const auto kRegC =
    eng::Register<ClimbableElement, JumpableElement>("ClimbableElement")
        .Field("canClimbup", &ClimbableElement::canClimbup)
        .Field("canSwing", &ClimbableElement::canSwing)
        .Field("canFlip", &ClimbableElement::canFlip)
        .Field("canFall", &ClimbableElement::canFall)
        .Field("isLeft", &ClimbableElement::isLeft)
        .Field("bidirectional", &ClimbableElement::bidirectional)
        .Field("autoFall", &ClimbableElement::autoFall)
        .Field("forceFall", &ClimbableElement::forceFall)
        .Field("dontNeedToMoveOnInteractionPoint", &ClimbableElement::dontNeedToMoveOnInteractionPoint)
        .Field("aiAutoClimbUp", &ClimbableElement::aiAutoClimbUp)
        .Field("aiCantClimbUp", &ClimbableElement::aiCantClimbUp)
        .Field("roofNavMeshRayCastOffset", &ClimbableElement::roofNavMeshRayCastOffset)
        .Field("landingOffset", &ClimbableElement::landingOffset)
        .Field("climbSprite", &ClimbableElement::climbSprite)
        .Field("linkedDraggableItem", &ClimbableElement::linkedDraggableItem)
        .Field("showTextBalloon", &ClimbableElement::showTextBalloon)
        .Field("OnGrounded", &ClimbableElement::OnGrounded)
        .Field("OnFallAway", &ClimbableElement::OnFallAway)
        .Method("FireOnGrounded", &ClimbableElement::FireOnGrounded)
        .Method("FireOnFallAway", &ClimbableElement::FireOnFallAway)
        .Method("ToggleColliders", &ClimbableElement::ToggleColliders);

}  // namespace zot
