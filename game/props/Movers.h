// Decorations that move on their own without physics: constant spins and drifts, swings, circles,
// vibrations, floating debris, and a follower that copies another transform's position.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Vector.h"

namespace eng {
class Transform;
}

namespace zot {

class AutoRotate : public eng::Component {
public:
    eng::Vec3 rotationSpeed{0, 0, 0};  // degrees per second about the object's own axes
    void Update() override;
};

// Swings about its start rotation: start + amp × sin(t × freq), axis by axis.
class AutoRotateArmonic : public eng::Component {
public:
    eng::Vec3 freq{2, 2, 2};
    eng::Vec3 amp{0, 10, 0};
    void Start() override;
    void Update() override;

private:
    eng::Vec3 start_{0, 0, 0};  // each angle in 0..360
};

class AutoTranslate : public eng::Component {
public:
    eng::Vec3 v{0, 0, 0};  // units per second along the object's own axes
    void Update() override;
};

// Circles around its start on unscaled time, so it keeps turning while the game is paused or slowed.
class CircularMover : public eng::Component {
public:
    eng::Vec3 timeMul{1, 1, 0};
    eng::Vec3 ampMul{1, 1, 0};
    bool snap = false;
    float snapValue = 10.0f;

    void Start() override;
    void Update() override;
    float time() const { return time_; }

private:
    float time_ = 0.0f;
    eng::Vec3 startLocal_{0, 0, 0};
    eng::Vec3 offset_{0, 0, 0};
};

class ObjectVibration : public eng::Component {
public:
    eng::Vec2 screenOffset{-1, 0};
    float speed = 2.0f;
    eng::Vec3 startPos{0, 0, 0};
    float t = 0.0f;  // phase
    void OnEnable() override;
    void Update() override;
};

// The floating debris of the ending level: bobs up and down at a slightly random speed and phase.
class LVL_ENDING_FloatingDebris : public eng::Component {
public:
    float mag = 1.0f;
    float speed = 8.0f;
    void Start() override;
    void Update() override;

private:
    eng::Vec3 start_{0, 0, 0};
    float time_ = 0.0f;
};

// Puts `target` where `source` is (plus `offset`) on the constrained axes, snapping or easing, with an
// optional vertical shake on top.
class SyncPosition : public eng::Component {
public:
    eng::Ref<eng::Transform> target;
    eng::Ref<eng::Transform> source;
    eng::Vec3 offset{0, 0, 0};
    eng::Vec3 constraints{1, 1, 1};  // an axis follows when above 0
    float lerp = 0.0f;               // 0 snaps
    float VerticalShaking = 0.0f;    // amplitude, 0 = off
    eng::Curve verticalShakingCurve;
    float VerticalShakingSpeed = 1.0f;
    eng::SceneEvent<> onEnable;
    eng::SceneEvent<> onDisable;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float shakePhase_ = 0.0f;
};

}  // namespace zot
