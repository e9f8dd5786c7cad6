// The computer's race driver: steers for a target that runs ahead of the buggy along the route, eases off
// where the route bends or the target comes close, wanders a little across the track, swerves from the
// computer buggies it touches, and gives the opponents a catch-up top speed by their gap to the first
// human buggy. On a human's buggy it hands back to the human at the first throttle while racing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class RigidBody;
class Transform;
}  // namespace eng

namespace zot {

class CarController;

class CarAIControl : public eng::Component {
public:
    enum class BrakeCondition { NeverBrake = 0, TargetDirectionDifference = 1, TargetDistance = 2 };

    float m_CautiousSpeedFactor = 0.05f;
    float m_CautiousMaxAngle = 50.0f;
    float m_CautiousMaxDistance = 100.0f;
    float m_CautiousAngularVelocityFactor = 30.0f;
    float m_SteerSensitivity = 0.05f;
    float m_AccelSensitivity = 0.04f;
    float m_BrakeSensitivity = 1.0f;
    float m_LateralWanderDistance = 3.0f;
    float m_LateralWanderSpeed = 0.1f;
    float m_AccelWanderAmount = 0.1f;
    float m_AccelWanderSpeed = 0.1f;
    BrakeCondition m_BrakeCondition = BrakeCondition::TargetDistance;
    bool m_StopWhenTargetReached = false;
    float m_ReachTargetThreshold = 2.0f;

    bool m_Driving = true;
    eng::Ref<eng::Transform> m_Target;
    float m_RandomPerlin = 0.0f;
    eng::Ref<CarController> m_CarController;
    float m_AvoidOtherCarTime = 0.0f;  // on the play clock
    float m_AvoidOtherCarSlowdown = 1.0f;
    float m_AvoidPathOffset = 0.0f;
    eng::Ref<eng::RigidBody> m_Rigidbody;
    bool isAlsoPlayerCar = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionStay(const eng::Collision& c) override;
    void SetTarget(eng::Transform* target);

    // An opponent's top speed for its progress gap to the first human buggy (`playerProgress` − own),
    // on a difficulty 0 easy, 1 normal, 2 hard; any other difficulty leaves it unclamped.
    static float CatchUpTopSpeed(float playerProgress, float ownProgress, bool finished, int difficulty);
    // Engine time less the time spent behind the pause menu: the swerve window and the wander run on it,
    // so neither moves on while the race stands still.
    double PlayClock() const;

private:
    double m_PausedFor = 0.0;
};

}  // namespace zot
