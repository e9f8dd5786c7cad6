// A race buggy's driving model: a body on four wheels, moved once per physics step by its driver with
// steering, throttle, foot brake, hand brake and nitro. Arcade-like on purpose: besides the wheel torques
// it pushes the body on while all four wheels touch the ground, turns the body by a share of the steering
// each step, and lines the body up with the stepped heading the buggy is drawn with when the wheels are
// straight. It also tells flight from ground, plays the player's impact, landing and skid sounds, and has a
// human buggy that flew for more than 7 s put back on the route.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/vehicles/PauseHold.h"

namespace eng {
class RigidBody;
class Wheel;
class Transform;
}  // namespace eng

namespace zot {

class WheelEffects;
class DuneBugged_RotationClamper;

class CarController : public eng::Component {
public:
    enum class CarDriveType { FrontWheelDrive = 0, RearWheelDrive = 1, FourWheelDrive = 2 };
    enum class SpeedType { MPH = 0, KPH = 1 };
    static constexpr float kMphPerUnit = 2.2369363f;
    static inline int NoOfGears = 5;

    std::vector<eng::Ref<eng::Transform>> ruotineMie;  // presentation wheels: 0, 1 front, 2, 3 rear
    CarDriveType m_CarDriveType = CarDriveType::FourWheelDrive;
    std::vector<eng::Ref<eng::Wheel>> m_WheelColliders;  // 0 front left, 1 front right, 2 rear left, 3 rear right
    std::vector<eng::Ref<eng::GameObject>> m_WheelMeshes;
    std::vector<eng::Ref<WheelEffects>> m_WheelEffects;
    eng::Vec3 m_CentreOfMassOffset;
    float m_MaximumSteerAngle = 45.0f;  // the track surfaces shorten it to 15
    float m_TractionControl = 1.0f;
    float m_FullTorqueOverAllWheels = 2500.0f;
    float m_ReverseTorque = 500.0f;
    float m_MaxHandbrakeTorque = 1.0e8f;
    float m_BrakeTorque = 20000.0f;
    float m_SlipLimit = 0.3f;
    float m_Downforce = 100.0f;
    SpeedType m_SpeedType = SpeedType::MPH;
    float m_Topspeed = 88.0f;
    float m_RevRangeBoundary = 1.0f;

    // Run-time state.
    float m_SteerAngle = 0.0f;
    float m_OldRotation = 0.0f;
    float m_CurrentTorque = 0.0f;
    eng::Ref<eng::RigidBody> m_Rigidbody;
    eng::Ref<DuneBugged_RotationClamper> renderingRotationClamper;
    bool m_nitro = false;
    eng::Vec3 forwardWithoutY;
    bool isFlyng = false, wasFlyng = false;
    float isFlyngTimer = 0.0f;
    float skidIntensity = 0.0f;
    float AccelInput = 0.0f, BrakeInput = 0.0f;
    bool Skidding = false;

    std::string car_hit_path = "event:/VEHICLE/Dunebuggy/HitBuggy";
    std::string car_fall_path = "event:/VEHICLE/Dunebuggy/Fall";
    std::string car_object_path = "event:/VEHICLE/Dunebuggy/RaceObject";

    float CurrentSpeed() const;  // miles per hour, whatever the speed type says
    float MaxSpeed() const { return m_Topspeed; }
    float CurrentSteerAngle() const { return m_SteerAngle; }
    // The human player's buggy: the only one whose impacts, landings and skids are heard.
    bool IsPlayerCar() const;

    void Awake() override;
    // Holds the buggy still behind the pause menu (its drivers skip their steps meanwhile).
    void FixedUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter(const eng::Collision& c) override;

    virtual void Move(float steering, float accel, float footbrake, float handbrake, bool nitro);
    virtual void SteerHelper();
    virtual void CheckForWheelSpin();
    virtual void OnImpact(const eng::Collision& c);

    void PlayVehicleFallEvent(float intensity);
    void PlayVehicleHitEvent(float intensity);
    void PlayVehicleHitObjectEvent(float intensity);

    // Skid strength at a speed (units per second) and a slip angle (degrees).
    static float SkidIntensity(float speed, float angle);

protected:
    // Move's steps; `presentation` also turns the drawn wheels and places the wheel meshes.
    void MoveSteps(float steering, float accel, float footbrake, float handbrake, bool nitro, bool presentation);
    // The push of a rear-wheel-drive buggy with all four wheels down: along its own forward axis, strong
    // from standstill and fading to almost nothing at 29 units a second.
    virtual void GroundPush(float accel);
    // Airborne this step when no wheel touches the ground; `wasFlyng` keeps the step before.
    void DetectFlight();
    bool Complete() const;  // four wheels, meshes, presentation wheels and effects
    bool AllWheelsGrounded() const;
    void ApplyDrive(float accel, float footbrake);
    void CapSpeed();
    void AddDownForce();
    void TractionControl();
    void PlayAt(const std::string& path, float intensity);

private:
    bool warned_ = false;
    PauseHold pauseHold_;
};

}  // namespace zot
