// Components that place things rather than animate them: the hero's mid-point marker, grid snapping,
// keeping a hero inside the camera's view, staying on the navigation mesh, walking an agent after a
// target, and setting a prop or character up where and how the level starts it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class Camera;
class NavAgent;
class Renderer;
class Transform;
}  // namespace eng

namespace zot {

class Character;

// Eases the marker it sits on towards the drawn mid-point of its character, after everything moved.
class MidPointUpdater : public eng::Component {
public:
    eng::Ref<Character> target;
    void Start() override;
    void LateUpdate() override;
};

class Snapper : public eng::Component {
public:
    float snapValue = 20.0f;
    bool lateUpdate = false;
    bool fixLocalPosition = false;  // snap the start offset from the parent, not wherever we drifted to

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void SnapStep();
    eng::Vec3 startLocal_{0, 0, 0};
};

class SpriteSnapper_Matrix : public eng::Component {
public:
    static inline eng::Vec3 snap{20, 10, 10};
    static eng::Vec3 GetSnapPosition(const eng::Vec3& position);
    void Start() override;

private:
    eng::Ref<eng::Renderer> renderer_;
};

// Pulls its object back into the game camera's view sideways; never up or down. It stops at the margin,
// not at the picture's edge, and further in when the body would not fit: a character's drawn body (the
// farther reach of its standing, walking and running frames, the same either way it faces, so a turn at
// the edge does not shove it along), or `halfWidth` when that is more. A hero's whole body stays in the
// picture rather than only the point at its feet. It runs after the camera has moved for the frame, so it
// holds the hero in the picture that is drawn.
class ClampInCameraArea : public eng::Component {
public:
    float PercMarginX = 0.02f;
    float PercMarginY = -0.15f;
    float halfWidth = 0.0f;  // world units either side of the position that must be seen too

    void Start() override;
    void LateUpdate() override;
    bool IsInside() const;
    // World units either side of the position kept inside the picture.
    float BodyHalfWidth() const;
    // Whether the clamp lets its object stand at `point` with the camera where it is now (sideways only).
    bool Admits(const eng::Vec3& point) const;

private:
    // The viewport x band the position may take at the depth of viewport point `vp`.
    void Band(const eng::Camera& cam, const eng::Vec3& vp, float& lo, float& hi) const;
};

class SnapOnNavMesh : public eng::Component {
public:
    eng::Ref<eng::Transform> target;                // none: our own transform
    eng::Ref<eng::Transform> navMeshRaycastSource;  // set: trace from here instead of the nearest point
    void Update() override;
};

class NMATarget : public eng::Component {
public:
    eng::Ref<eng::Transform> target;
    void Start() override;
    void Update() override;

private:
    eng::Ref<eng::NavAgent> agent_;
};

class MoveAtStart : public eng::Component {
public:
    eng::Ref<eng::Transform> startPosition;
    float startDirection = 1.0f;
    std::string startAnimation;
    bool randomStartAnim = false;  // start the clip after a random 0..2 s so a crowd does not move in step

    void Start() override;
    void StopAnimations();
    void DelayedStartAnimation();

private:
    eng::Routine StartLater(float seconds);
};

}  // namespace zot
