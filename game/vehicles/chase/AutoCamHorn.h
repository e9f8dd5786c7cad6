// The car chase's camera rig, on the scene object "CarCameraRig": it is placed on its target each step at a
// fixed offset, with the target's sideways (x) movement compressed so that the four lanes stay framed.
// The chase's exit switches the rig off and moves it itself.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/vehicles/camera/AbstractTargetFollower.h"

namespace zot {

class AutoCamHorn : public PivotBasedCameraRig {
public:
    eng::Vec3 cameraOffset{22.9f, 26.55f, 1.3f};

    // The rig in the scene: the cached one, else the component on "CarCameraRig"; none without that object.
    static AutoCamHorn* Instance();

    // The chase asks for fades the rig does not make: the screen is never faded by it.
    void FadeIn(float) {}
    void FadeOut(float) {}

    // Where a rig with `offset` stands for a target at `t`.
    static eng::Vec3 RigPosition(const eng::Vec3& offset, const eng::Vec3& t) {
        return {offset.x + t.x / 1.5f, t.y + offset.y, t.z + offset.z};
    }

    void Awake() override;
    void OnDestroy() override;

protected:
    void FollowTarget(float deltaTime) override;

private:
    static inline eng::Ref<AutoCamHorn> instance_;
};

}  // namespace zot
