// The base of the vehicle camera rigs: a rig that follows a target, moved in the physics step, after the
// frame's updates or only when asked. PivotBasedCameraRig adds the camera found below the rig.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class RigidBody;
class Transform;
}  // namespace eng

namespace zot {

class AbstractTargetFollower : public eng::Component {
public:
    enum class UpdateType { FixedUpdate = 0, LateUpdate = 1, ManualUpdate = 2 };

    eng::Ref<eng::Transform> m_Target;
    bool m_AutoTargetPlayer = true;  // takes the object tagged "Player" when it has none
    UpdateType m_UpdateType = UpdateType::FixedUpdate;
    eng::Ref<eng::RigidBody> targetRigidbody;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void ManualUpdate(float deltaTime);

    virtual void FollowTarget(float deltaTime) = 0;
    virtual void SetTarget(eng::Transform* target);
    eng::Transform* Target() const { return m_Target.Get(); }

private:
    void FindAndTargetPlayer();
};

class PivotBasedCameraRig : public AbstractTargetFollower {
public:
    eng::Ref<eng::Transform> m_Cam, m_Pivot;
    void Awake() override;
};

}  // namespace zot
