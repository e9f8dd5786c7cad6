// Edges in the level that characters jump onto or climb: a segment between two ends that differ in depth,
// with a floor side (towards -x) and a roof side (towards +x). The movement states ask it for the point
// nearest to a character on either side or on the edge itself; the ray probes find it on the jump layer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/math/Vector.h"
#include "game/core/GameElements.h"

namespace eng {
class Transform;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class DraggableItem;

class JumpableElement : public eng::Component, public IGameElement {
public:
    eng::Ref<eng::Transform> edgeA;
    eng::Ref<eng::Transform> edgeB;
    bool generateTriggersColliders = true;
    int samplesCount = 5;  // intervals along the edge: one trigger box more than this
    float floorOffset = 1.0f;
    float roofOffset = 1.0f;
    float width = 1.0f;  // x size of each trigger box
    eng::Vec3 triggersCollidersOffset{0, 0, 0};
    float iconLerpOffset = 1.0f;                        // where along the edge hints and targets point
    eng::Ref<eng::Transform> overrideSingleFloorPoint;  // also the only edge point when set
    eng::Ref<eng::Transform> overrideSingleRoofPoint;

    eng::Vec3 GetNearestFloorPoint(const eng::Vec3& position) const;
    eng::Vec3 GetNearestRoofPoint(const eng::Vec3& position) const;
    eng::Vec3 GetNearestEdgePoint(const eng::Vec3& position) const;
    eng::Vec3 GetPosition() override;

    // The point of the edge at the depth of `position` (clamped to the ends). Only depth counts.
    eng::Vec3 EdgePointAtDepth(const eng::Vec3& position) const;

    void Awake() override;

private:
    eng::Vec3 EdgeA() const;
    eng::Vec3 EdgeB() const;
    void BuildTriggers();
};

// A jumpable edge that characters climb onto, hang from, swing on or let go of. Its options steer the
// climb state; it tells the scene when a climber got up onto it and when one fell away.
class ClimbableElement : public JumpableElement {
public:
    bool canClimbup = true;
    bool canSwing = true;
    bool canFlip = false;
    bool canFall = true;
    bool isLeft = false;
    bool bidirectional = false;
    bool autoFall = false;
    bool forceFall = false;
    bool dontNeedToMoveOnInteractionPoint = false;
    bool aiAutoClimbUp = false;
    bool aiCantClimbUp = false;
    // Added to the roof point before it is snapped to the mesh: the arrival point may lie further in.
    eng::Vec3 roofNavMeshRayCastOffset{0, 0, 0};
    eng::Vec3 landingOffset{0, 0, 0};
    eng::Ref<eng::ToolkitSprite> climbSprite;     // its "_ZOffset" keeps the drawing on the climbing side
    eng::Ref<DraggableItem> linkedDraggableItem;  // the block it stands on: held still while it is climbed
    bool showTextBalloon = false;
    eng::SceneEvent<> OnGrounded;
    eng::SceneEvent<> OnFallAway;

    void FireOnGrounded() { OnGrounded.Raise(); }
    void FireOnFallAway() { OnFallAway.Raise(); }
    void SetDirection(bool left);
    // Every collider of the element's object and of its active children.
    void ToggleColliders(bool toggle);
    // The side the climber hangs towards.
    eng::Vec3 SideVector() const { return isLeft ? eng::Vec3::left() : eng::Vec3::right(); }
};

}  // namespace zot
