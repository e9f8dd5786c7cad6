// The showcase demo's camera: the rig follows the two heroes (or a target while one is set and active),
// keeps inside optional limits, and zooms in three steps by how far apart the heroes are, with a margin
// so that it does not flicker at a step. Cutscenes force a zoom or change the followed object by switching
// the two small components below on and off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace zot {

class KSCamerafollow : public eng::Component {
public:
    eng::Ref<eng::Transform> quab;
    eng::Ref<eng::Transform> orvanel;
    eng::Ref<eng::Transform> target;
    eng::Vec3 offset{0.0f, 60.0f, -70.0f};
    float delay = 2.0f;
    float forceOrthoSize = 0.0f;
    float minOrthoSize = 9.0f;
    float midOrthoSize = 14.0f;
    float maxOrthoSize = 18.0f;
    float dmin = 10.0f;
    float dmid = 15.0f;
    float dmax = 20.0f;
    float margin = 2.0f;
    int stateOrtho = 0;  // 0 near, 1 middle, 2 far
    float LimitRight = 0.0f;
    float LimitLeft = 0.0f;
    float LimitTop = 0.0f;
    float LimitBottom = 0.0f;

    void Update() override;
    // The zoom step for the heroes' squared distance `d`, from the current step; returns the wanted size.
    float NextOrthoSize(float d);
};

class KSCameraForceOrthoSize : public eng::Component {
public:
    eng::Ref<KSCamerafollow> camFollow;
    float orthoSize = 9.0f;

    void OnEnable() override;
    void OnDisable() override;
};

class KSSwitchCameraTarget : public eng::Component {
public:
    eng::Ref<KSCamerafollow> Cam;
    eng::Ref<eng::Transform> target;

    void OnEnable() override;
};

}  // namespace zot
