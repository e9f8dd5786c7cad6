// The vehicle sequences' camera rigs share this follower base: it keeps a target (by default the object
// tagged "Player") and moves the rig in the engine step the rig's update type names. The pivot rig beneath
// it finds the rig's camera among its children. The chase rig (AutoCamHorn) and the race rig derive it.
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
    // In which step the rig moves: 0 each physics step, 1 after all frame updates, 2 only when asked.
    enum class UpdateType { FixedUpdate = 0, LateUpdate = 1, ManualUpdate = 2 };

    eng::Ref<eng::Transform> m_Target;
    bool m_AutoTargetPlayer = true;
    UpdateType m_UpdateType = UpdateType::FixedUpdate;
    eng::Ref<eng::RigidBody> targetRigidbody;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    // The manual step, for a rig set to move only when asked.
    void ManualUpdate();

    virtual void SetTarget(eng::Transform* target);
    eng::Transform* Target() const { return m_Target.Get(); }

protected:
    // The rig's move for one step.
    virtual void FollowTarget(float deltaTime) = 0;

private:
    void FindAndTargetPlayer();
    void Step(UpdateType step);
};

class PivotBasedCameraRig : public AbstractTargetFollower {
public:
    eng::Ref<eng::Transform> m_Cam;    // the camera among the rig's children, found when the rig is created
    eng::Ref<eng::Transform> m_Pivot;  // the camera's parent
    void Awake() override;
};

}  // namespace zot
