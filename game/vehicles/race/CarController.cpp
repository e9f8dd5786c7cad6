/*
 * Turns one step of driver input into wheel torques, steering and forces on the buggy's body. Move
 * is the entry for drivers such as CarAIControl and runs the private steps in a fixed order
 * through MoveSteps. Wheels 0 and 1 steer, and wheels 2 and 3 take the handbrake. Some state
 * carries over between steps: TractionControl leaves m_CurrentTorque for the next ApplyDrive, and
 * CheckForWheelSpin leaves isFlyng for the next SteerHelper. Collisions arrive separately and lead
 * to vibration and impact sounds.
 */
#include "game/vehicles/race/CarController.h"

#include <cmath>
#include <limits>

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quat.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "game/core/Utils.h"
#include "game/vehicles/race/CarUserControl.h"
#include "game/vehicles/race/DuneBugged_RotationClamper.h"
#include "game/vehicles/race/WheelEffects.h"

namespace zot {
namespace {

// A hit whose normal is zero doesn't count as ground, which is stricter than the test in
// DetectFlight.
bool HasGround(eng::Wheel* w) {
    if (!w) return false;
    const auto hit = w->GetGroundHit();
    return hit && hit->normal.SqrLength() > 0.0f;
}

}  // namespace

// Uses miles per hour whatever m_SpeedType says, so the 5 mph threshold in ApplyDrive doesn't
// depend on that setting.
float CarController::CurrentSpeed() const {
    const eng::RigidBody* body = m_Rigidbody.Get();
    return body ? body->speed() * kMphPerUnit : 0.0f;
}

// Decided by the object's name, so renaming a player's buggy silences its impact, landing and skid
// sounds.
bool CarController::IsPlayerCar() const { return gameObject()->name().find("DuneBuggy_PLAYER") != std::string::npos; }

// Speed and angle add up to 5 each, for a range of 0 to 10: speed 12 at 48 degrees gives 5 + 2 =
// 7.
float CarController::SkidIntensity(float speed, float angle) {
    return std::min(speed, 5.0f) + eng::Mathf::Clamp(angle / 24.0f, 0.0f, 5.0f);
}

void CarController::Awake() {
    m_Rigidbody = eng::Ref<eng::RigidBody>(GetComponent<eng::RigidBody>());
    if (eng::RigidBody* body = m_Rigidbody.Get()) body->SetCenterOfMass(m_CentreOfMassOffset);
    // "As hard as possible": the wheel takes the largest brake it can.
    m_MaxHandbrakeTorque = std::numeric_limits<float>::max();
    // Traction control holds back part of the torque at the start: a full torque of 2000 with
    // control 0.5 begins at 1000, and TractionControl raises it while the wheels grip.
    m_CurrentTorque = m_FullTorqueOverAllWheels - m_TractionControl * m_FullTorqueOverAllWheels;
    renderingRotationClamper =
        eng::Ref<DuneBugged_RotationClamper>(GetComponentInChildren<DuneBugged_RotationClamper>(true));
    // Both values are seeded from the starting pose, so the first SteerHelper compares against a
    // real heading.
    forwardWithoutY = Flat(transform()->forward()).Normalized();
    m_OldRotation = transform()->eulerAngles().y;
}

void CarController::FixedUpdate() { pauseHold_.Hold(m_Rigidbody.Get()); }

void CarController::OnDisable() { pauseHold_.Let(); }

// Guards the whole driving step: the helpers called from MoveSteps use the body and the first four
// wheels without checking them again.
bool CarController::Complete() const {
    auto full = [](const auto& v) {
        if (v.size() < 4) return false;
        for (std::size_t i = 0; i < 4; ++i)
            if (!v[i].Get()) return false;
        return true;
    };
    return full(m_WheelColliders) && m_Rigidbody.Get();
}

bool CarController::AllWheelsGrounded() const {
    for (std::size_t i = 0; i < 4; ++i)
        if (!HasGround(m_WheelColliders[i].Get())) return false;
    return true;
}

void CarController::Move(float steering, float accel, float footbrake, float handbrake, bool nitro) {
    MoveSteps(steering, accel, footbrake, handbrake, nitro, true);
}

void CarController::MoveSteps(float steering, float accel, float footbrake, float handbrake, bool nitro,
                              bool presentation) {
    // An incomplete buggy ignores its input, and the error is logged once per buggy instead of at
    // each step.
    if (!Complete()) {
        if (!warned_)
            eng::Log::Error(
                "A race buggy needs its body and four wheels: \"" + gameObject()->name() + "\" cannot drive", this);
        warned_ = true;
        return;
    }
    eng::RigidBody* body = m_Rigidbody.Get();
    // The presentation flag governs the visible wheels, here and in the loop below; the physics
    // steps run either way.
    for (std::size_t i = 0; presentation && i < 4 && i < m_WheelMeshes.size(); ++i) {
        eng::GameObject* mesh = m_WheelMeshes[i].Get();
        if (!mesh) continue;
        eng::Vec3 p;
        eng::Quat q;
        m_WheelColliders[i]->GetWorldPose(p, q);
        mesh->transform()->SetPositionAndRotation(p, q);
    }
    steering = eng::Mathf::Clamp(steering, -1.0f, 1.0f);
    // The pedals are split here. An input of -0.8 for both gives AccelInput -0.5, the reverse
    // limit, and BrakeInput 0.8, since the footbrake arrives as a negative number and is kept as a
    // positive one. CarAudio reads AccelInput for its pitch.
    AccelInput = accel = eng::Mathf::Clamp(accel, -0.5f, 1.0f);
    BrakeInput = footbrake = -1.0f * eng::Mathf::Clamp(footbrake, -1.0f, 0.0f);
    handbrake = eng::Mathf::Clamp(handbrake, 0.0f, 1.0f);

    m_SteerAngle = steering * m_MaximumSteerAngle;
    m_WheelColliders[0]->SetSteerAngle(m_SteerAngle);
    m_WheelColliders[1]->SetSteerAngle(m_SteerAngle);

    // The visible wheels turn by as many degrees per step as the body's speed, so a speed of 20
    // rolls them 20 degrees.
    const float spin = body->speed();
    for (std::size_t i = 0; presentation && i < ruotineMie.size() && i < 4; ++i) {
        eng::Transform* w = ruotineMie[i].Get();
        if (!w) continue;
        const eng::Vec3 e = w->localEulerAngles();
        // The front pair is set outright to follow the steering, with wheel 0 mounted half a turn
        // round; the rear pair just rolls on.
        if (i == 0) w->SetLocalEulerAngles({0, steering * 45.0f + 180.0f, e.z + spin});
        else if (i == 1) w->SetLocalEulerAngles({0, steering * 45.0f, e.z + spin});
        else w->Rotate({0, 0, spin});
    }
    m_nitro = nitro;
    SteerHelper();
    ApplyDrive(accel, footbrake);
    CapSpeed();
    // Must follow ApplyDrive, which writes the brake torque of all four wheels and would wipe out
    // the handbrake.
    if (handbrake > 0.0f) {
        const float t = handbrake * m_MaxHandbrakeTorque;
        m_WheelColliders[2]->SetBrakeTorque(t);
        m_WheelColliders[3]->SetBrakeTorque(t);
    }
    AddDownForce();
    CheckForWheelSpin();
    TractionControl();
}

void CarController::ApplyDrive(float accel, float footbrake) {
    eng::RigidBody* body = m_Rigidbody.Get();
    switch (m_CarDriveType) {
        case CarDriveType::FourWheelDrive: {
            const float speed = body->speed();
            // A push along the last stored flat heading helps the buggy away from standstill and
            // fades out at speed 10: at speed 4 it adds an acceleration of 6.
            if (speed < 10.0f) body->AddForce(forwardWithoutY * (10.0f - speed), eng::ForceMode::Acceleration);
            for (std::size_t i = 0; i < 4; ++i) m_WheelColliders[i]->SetMotorTorque(accel * (m_CurrentTorque / 4.0f));
            break;
        }
        case CarDriveType::FrontWheelDrive:
            m_WheelColliders[0]->SetMotorTorque(accel * (m_CurrentTorque / 2.0f));
            m_WheelColliders[1]->SetMotorTorque(accel * (m_CurrentTorque / 2.0f));
            break;
        case CarDriveType::RearWheelDrive:
            m_WheelColliders[2]->SetMotorTorque(accel * m_CurrentTorque);
            m_WheelColliders[3]->SetMotorTorque(accel * m_CurrentTorque);
            if (m_nitro) body->AddForce(Flat(transform()->forward()).Normalized() * 10000.0f, eng::ForceMode::Impulse);
            // The heading is stored and the extra push given only with all four wheels down, so a
            // tilted or airborne buggy isn't driven along its nose.
            if (AllWheelsGrounded()) {
                forwardWithoutY = Flat(transform()->forward()).Normalized();
                GroundPush(accel);
            }
            break;
    }
    const eng::Vec3 v = body->velocity();
    // A standing body has no direction of travel, so it counts as not going forward and the
    // footbrake can reverse it.
    const bool goingForward = v.SqrLength() > 0.0f && eng::Vec3::Angle(transform()->forward(), v) < 50.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        eng::Wheel* w = m_WheelColliders[i].Get();
        // One pedal does two jobs: it brakes above 5 mph while travelling within 50 degrees of the
        // nose, and otherwise drives backward. This has to come after the switch above, because
        // reversing replaces the motor torque set there.
        if (CurrentSpeed() > 5.0f && goingForward) {
            w->SetBrakeTorque(m_BrakeTorque * footbrake);
        } else if (footbrake > 0.0f) {
            w->SetBrakeTorque(0.0f);
            w->SetMotorTorque(-m_ReverseTorque * footbrake);
        } else {
            w->SetBrakeTorque(0.0f);
        }
    }
}

// Adds acceleration that fades with speed: 25 up to speed 5, 10 at speed 20, and 1 from speed 29
// upward, each multiplied by the throttle. A negative throttle pushes backward.
void CarController::GroundPush(float accel) {
    eng::RigidBody* body = m_Rigidbody.Get();
    body->AddForce(transform()->forward() * accel * eng::Mathf::Clamp(30.0f - body->speed(), 1.0f, 25.0f),
                   eng::ForceMode::Acceleration);
}

// Shortens the velocity to m_Topspeed without changing its direction, so a fall is limited too.
// With KPH a top speed of 90 means 25 units per second.
void CarController::CapSpeed() {
    eng::RigidBody* body = m_Rigidbody.Get();
    const float toUnit = m_SpeedType == SpeedType::MPH ? kMphPerUnit : 3.6f;
    const float speed = body->speed() * toUnit;
    if (speed > m_Topspeed) body->SetVelocity(body->velocity().Normalized() * (m_Topspeed / toUnit));
}

// Presses along the buggy's own down direction, not the world's, in proportion to speed, so grip
// grows as it goes faster.
void CarController::AddDownForce() {
    eng::RigidBody* body = m_WheelColliders[0]->attachedBody();
    if (!body) return;
    body->AddForce(-transform()->up() * m_Downforce * body->speed(), eng::ForceMode::Force);
}

// Trades torque for grip, one driven wheel at a time. With control 0.5, two slipping rear wheels
// take off 10 a step, and two gripping ones give it back up to the full torque. A wheel off the
// ground changes nothing.
void CarController::TractionControl() {
    auto adjust = [this](eng::Wheel* w) {
        const auto hit = w->GetGroundHit();
        if (!hit) return;
        // The test comes before the subtraction, so the torque can dip below zero by at most one
        // such cut; the next grounded wheel then adds to it.
        if (hit->forwardSlip >= m_SlipLimit && m_CurrentTorque >= 0.0f) {
            m_CurrentTorque -= 10.0f * m_TractionControl;
        } else {
            m_CurrentTorque += 10.0f * m_TractionControl;
            if (m_CurrentTorque > m_FullTorqueOverAllWheels) m_CurrentTorque = m_FullTorqueOverAllWheels;
        }
    };
    switch (m_CarDriveType) {
        case CarDriveType::FourWheelDrive:
            for (std::size_t i = 0; i < 4; ++i) adjust(m_WheelColliders[i].Get());
            break;
        case CarDriveType::RearWheelDrive:
            adjust(m_WheelColliders[2].Get());
            adjust(m_WheelColliders[3].Get());
            break;
        case CarDriveType::FrontWheelDrive:
            adjust(m_WheelColliders[0].Get());
            adjust(m_WheelColliders[1].Get());
            break;
    }
}

// Turns the body directly, on top of the steered wheels, and keeps the flat heading used by the
// drive forces. It runs before DetectFlight, so isFlyng still describes the previous step.
void CarController::SteerHelper() {
    eng::RigidBody* body = m_Rigidbody.Get();
    if (!isFlyng) {
        // Humans turn a little slower than the computer drivers.
        const float d = GetComponent<CarUserControl>() ? 17.0f : 12.5f;
        // At a steering angle of 25 a computer's buggy turns 2 degrees a step and a human's about
        // 1.5.
        body->SetRotation(body->rotation() * eng::Quat::AngleAxis(m_SteerAngle / d, eng::Vec3::up()));
    }
    if (!AllWheelsGrounded()) return;
    // With no steering at all, the body takes the rotation the clamper answers for its present
    // one.
    if (m_SteerAngle == 0.0f)
        if (DuneBugged_RotationClamper* clamp = renderingRotationClamper.Get())
            body->SetRotation(clamp->Quantized(body->rotation()));
    const float yaw = body->rotation().eulerAngles().y;
    // DeltaAngle takes the short way round, so 359 to 1 degrees counts as 2. After a jump of 10
    // degrees or more the old heading is kept for this step, while the yaw below is stored
    // regardless, so the next step compares with the new direction.
    if (std::fabs(eng::Mathf::DeltaAngle(m_OldRotation, yaw)) < 10.0f)
        forwardWithoutY = Flat(transform()->forward()).Normalized();
    m_OldRotation = yaw;
}

// Flying means that no wheel touches anything. A buggy on one to three wheels is neither flying
// nor passes AllWheelsGrounded. The old value is saved first so that the landing step can be
// recognised.
void CarController::DetectFlight() {
    wasFlyng = isFlyng;
    isFlyng = true;
    for (std::size_t i = 0; i < 4; ++i)
        if (m_WheelColliders[i]->GetGroundHit()) isFlyng = false;
}

void CarController::CheckForWheelSpin() {
    eng::RigidBody* body = m_Rigidbody.Get();
    DetectFlight();
    const bool player = IsPlayerCar();
    WheelEffects* wheel0 = m_WheelEffects.empty() ? nullptr : m_WheelEffects[0].Get();
    // Must come before the timer is cleared below, because the time in the air sets the strength:
    // half a second gives 10.
    if (wasFlyng && !isFlyng && player) PlayVehicleFallEvent(isFlyngTimer * 20.0f);
    if (!isFlyng) {
        isFlyngTimer = 0.0f;
        const eng::Vec3 v = body->velocity();
        const float angle = v.SqrLength() > 0.0f ? eng::Vec3::Angle(v, transform()->forward()) : 0.0f;
        // Sliding needs some speed as well as more than 30 degrees between travel and nose, since
        // the angle means little at a crawl.
        Skidding = body->speed() > 1.0f && angle > 30.0f;
        if (Skidding) {
            skidIntensity = SkidIntensity(body->speed(), angle);
            if (player && wheel0) {
                bool anyPlaying = false;
                for (const auto& e : m_WheelEffects)
                    if (e.Get() && e->PlayingAudio) anyPlaying = true;
                // Starts the skid sound only if none of the wheel effects is already playing, so a
                // long slide doesn't restart it at each step.
                if (!anyPlaying) wheel0->PlayAudio();
            }
            if (wheel0) wheel0->UpdateSkidIntensity(skidIntensity);
        } else if (player && wheel0 && wheel0->PlayingAudio) {
            wheel0->StopAudio();
        }
        return;
    }
    Skidding = false;
    isFlyngTimer += eng::Time::FixedStep();
    if (player && wheel0 && wheel0->PlayingAudio) wheel0->StopAudio();
    // After more than 7 seconds without ground contact a buggy with a CarUserControl is set
    // upright. Clearing the timer gives it another 7 seconds before the next attempt.
    if (isFlyngTimer > 7.0f) {
        if (CarUserControl* user = GetComponent<CarUserControl>()) {
            user->ResetRotation();
            isFlyngTimer = 0.0f;
        }
    }
}

void CarController::OnCollisionEnter(const eng::Collision& c) { OnImpact(c); }

// Vibration goes to a buggy with a CarUserControl whatever it hits. Sounds need a player's buggy
// and depend on the other object: another buggy gives the full impact speed, an object named Cube
// or Platform a third of it, and the rest stay silent.
void CarController::OnImpact(const eng::Collision& c) {
    if (CarUserControl* user = GetComponent<CarUserControl>()) {
        const float v = c.relativeVelocity.Length();
        user->VibrateGamepad(v / 10.0f, v / 10.0f, v / 100.0f);
    }
    if (!IsPlayerCar() || !c.gameObject) return;
    const float v = c.relativeVelocity.Length();
    if (c.gameObject->GetComponent<CarController>()) PlayVehicleHitEvent(v);
    else if (c.gameObject->name() == "Cube" || c.gameObject->name() == "Platform") PlayVehicleHitObjectEvent(v / 3.0f);
}

// Each sound gets an instance of its own, so overlapping impacts don't cut each other off. The
// handle is released right after the start because nothing here needs it again.
void CarController::PlayAt(const std::string& path, float intensity) {
    eng::AudioInstance e = eng::Audio::GetEvent(path).CreateInstance();
    if (!e.IsValid()) return;
    const eng::RigidBody* body = m_Rigidbody.Get();
    e.Set3DAttributes(transform()->position(), body ? body->velocity() : eng::Vec3{});
    e.Start();
    e.SetParameter("Intensity", intensity);
    e.Release();
}

void CarController::PlayVehicleFallEvent(float intensity) { PlayAt(car_fall_path, intensity); }
void CarController::PlayVehicleHitEvent(float intensity) { PlayAt(car_hit_path, intensity); }
void CarController::PlayVehicleHitObjectEvent(float intensity) { PlayAt(car_object_path, intensity); }

// Both enums are registered ahead of the class below, whose m_CarDriveType and m_SpeedType fields
// use them.
static const bool kEnums =
    (eng::RegisterEnum<CarController::CarDriveType>("CarDriveType",
                                                    {{"FrontWheelDrive", CarController::CarDriveType::FrontWheelDrive},
                                                     {"RearWheelDrive", CarController::CarDriveType::RearWheelDrive},
                                                     {"FourWheelDrive", CarController::CarDriveType::FourWheelDrive}}),
     eng::RegisterEnum<CarController::SpeedType>(
         "SpeedType", {{"MPH", CarController::SpeedType::MPH}, {"KPH", CarController::SpeedType::KPH}}),
     true);
// m_Topspeed can be set here, but on a computer opponent CarAIControl::Update overwrites it during
// the race.
static const auto kReg = eng::Register<CarController, eng::Component>("CarController")
                             .Field("ruotineMie", &CarController::ruotineMie)
                             .Field("m_CarDriveType", &CarController::m_CarDriveType)
                             .Field("m_WheelColliders", &CarController::m_WheelColliders)
                             .Field("m_WheelMeshes", &CarController::m_WheelMeshes)
                             .Field("m_WheelEffects", &CarController::m_WheelEffects)
                             .Field("m_CentreOfMassOffset", &CarController::m_CentreOfMassOffset)
                             .Field("m_MaximumSteerAngle", &CarController::m_MaximumSteerAngle)
                             .Field("m_TractionControl", &CarController::m_TractionControl)
                             .Field("m_FullTorqueOverAllWheels", &CarController::m_FullTorqueOverAllWheels)
                             .Field("m_ReverseTorque", &CarController::m_ReverseTorque)
                             .Field("m_BrakeTorque", &CarController::m_BrakeTorque)
                             .Field("m_SlipLimit", &CarController::m_SlipLimit)
                             .Field("m_Downforce", &CarController::m_Downforce)
                             .Field("m_SpeedType", &CarController::m_SpeedType)
                             .Field("m_Topspeed", &CarController::m_Topspeed);

}  // namespace zot
