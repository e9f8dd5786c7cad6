/*
 * Drives a buggy by turning the place of a target transform into the steering and pedal values of
 * CarController::Move. FixedUpdate picks a desired speed, shifts the aim point sideways for
 * wandering or swerving, and sends the result to the car. OnCollisionStay only records a swerve,
 * which FixedUpdate applies until its time on PlayClock runs out. Update keeps that clock, hands a
 * human's buggy back to its player, and sets the opponents' m_Topspeed, which CarController
 * enforces when Move runs. Awake must come first, as it fetches the controller and body the other
 * steps use.
 */
#include "game/vehicles/race/CarAIControl.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/save/Options.h"
#include "game/vehicles/race/CarController.h"
#include "game/vehicles/race/CarUserControl.h"
#include "game/vehicles/race/DuneBugged_RaceManager.h"
#include "game/vehicles/race/WaypointProgressTracker.h"

namespace zot {

using Phase = DuneBugged_RaceState::RacePhase;

// A buggy that trails gets the full gap added to 100, while one that leads loses a tenth of its
// lead. Trailing by 100 gives 200, clamped to 70 on easy and 75 on normal but kept at 200 on hard.
// Leading by 100 gives 90, which becomes 70, 75 and 100. An easy opponent drops below 70 only once
// it leads by more than 300.
float CarAIControl::CatchUpTopSpeed(float playerProgress, float ownProgress, bool finished, int difficulty) {
    float d = playerProgress - ownProgress;
    if (finished || playerProgress <= ownProgress) d /= 10.0f;
    const float top = 100.0f + d;
    switch (difficulty) {
        case 0: return eng::Mathf::Clamp(top, 10.0f, 70.0f);
        case 1: return eng::Mathf::Clamp(top, 12.5f, 75.0f);
        case 2: return eng::Mathf::Clamp(top, 100.0f, 350.0f);
        default: return top;
    }
}

void CarAIControl::Awake() {
    // A random row of the noise field, so that buggies sharing the same clock don't wander in
    // step.
    m_RandomPerlin = eng::Random::Float(0.0f, 100.0f);
    m_CarController = eng::Ref<CarController>(GetComponent<CarController>());
    m_Rigidbody = eng::Ref<eng::RigidBody>(GetComponent<eng::RigidBody>());
    isAlsoPlayerCar = GetComponent<CarUserControl>() != nullptr;
}

void CarAIControl::Start() {
    // The target is the look-ahead point of the buggy's own progress tracker unless the scene names one.
    if (!m_Target.Get())
        if (WaypointProgressTracker* t = GetComponent<WaypointProgressTracker>()) SetTarget(t->target.Get());
}

// Also turns driving back on, which is how a buggy that stopped at its target sets off again.
void CarAIControl::SetTarget(eng::Transform* target) {
    m_Target = eng::Ref<eng::Transform>(target);
    m_Driving = true;
}

void CarAIControl::FixedUpdate() {
    if (!DuneBugged_RaceState::IsStarted || GameState_PAUSE::IsUp()) return;
    CarController* car = m_CarController.Get();
    eng::RigidBody* body = m_Rigidbody.Get();
    if (!car || !body) return;
    // The tracker may not have had its target ready at Start, so the lookup is repeated until one
    // turns up.
    if (!m_Target.Get() && GetComponent<WaypointProgressTracker>()) Start();
    eng::Transform* target = m_Target.Get();
    if (!target || !m_Driving) {
        // With nothing to steer for, the buggy holds full footbrake and handbrake instead of
        // rolling on.
        car->Move(0, 0, -1, 1, false);
        return;
    }
    const float now = static_cast<float>(PlayClock());
    eng::Vec3 fwd = transform()->forward();
    // Above a tenth of the top speed the direction of travel counts, which differs from the nose
    // in a slide. Near standstill the velocity gives no dependable direction, so the nose is used.
    if (body->speed() > car->MaxSpeed() * 0.1f) fwd = body->velocity();
    float desiredSpeed = car->MaxSpeed();
    // Spin is scaled to share the range of m_CautiousMaxAngle: an angular speed of 1 becomes 30,
    // which against 50 is a caution of 0.6.
    const float spin = body->angularVelocity().Length() * m_CautiousAngularVelocityFactor;
    switch (m_BrakeCondition) {
        // Slows by how far the route's direction at the target differs from the buggy's own, or by
        // its spin if that is larger.
        case BrakeCondition::TargetDirectionDifference: {
            const float angle = eng::Vec3::Angle(target->forward(), fwd);
            const float caution = eng::Mathf::InverseLerp(0, m_CautiousMaxAngle, std::max(angle, spin));
            desiredSpeed = eng::Mathf::Lerp(car->MaxSpeed(), car->MaxSpeed() * m_CautiousSpeedFactor, caution);
            break;
        }
        case BrakeCondition::TargetDistance: {
            const float distance = (target->position() - transform()->position()).Length();
            // The stronger of the two cautions wins. A target 40 units away gives 0.6 with the
            // default distance of 100, and the desired speed falls to 0.43 of the top speed (1 -
            // 0.95 * 0.6).
            const float caution = std::max(eng::Mathf::InverseLerp(0, m_CautiousMaxAngle, spin),
                                           eng::Mathf::InverseLerp(m_CautiousMaxDistance, 0, distance));
            desiredSpeed = eng::Mathf::Lerp(car->MaxSpeed(), car->MaxSpeed() * m_CautiousSpeedFactor, caution);
            break;
        }
        case BrakeCondition::NeverBrake: break;
    }
    eng::Vec3 offsetTarget = target->position();
    // During a swerve the fixed side offset replaces the wander, so noise can't steer the buggy
    // back into the other one.
    if (now < m_AvoidOtherCarTime) {
        desiredSpeed *= m_AvoidOtherCarSlowdown;
        offsetTarget += target->right() * m_AvoidPathOffset;
    } else {
        // The noise, 0 to 1, is stretched to -1 to 1, so the aim point drifts up to 3 units to
        // either side by default.
        offsetTarget += target->right() *
                        (eng::Mathf::PerlinNoise(now * m_LateralWanderSpeed, m_RandomPerlin) * 2.0f - 1.0f) *
                        m_LateralWanderDistance;
    }
    // Braking reacts far harder than accelerating: by default 10 mph too slow gives 0.4 throttle,
    // while 1 mph too fast already gives full brake.
    const float sensitivity = desiredSpeed < car->CurrentSpeed() ? m_BrakeSensitivity : m_AccelSensitivity;
    float accel = eng::Mathf::Clamp((desiredSpeed - car->CurrentSpeed()) * sensitivity, -1.0f, 1.0f);
    // Scales the pedal to between 90 and 100 percent by default, so the speed varies slightly.
    accel *= (1.0f - m_AccelWanderAmount) +
             eng::Mathf::PerlinNoise(now * m_AccelWanderSpeed, m_RandomPerlin) * m_AccelWanderAmount;
    const eng::Vec3 local = transform()->InverseTransformPoint(offsetTarget);
    // The bearing is 0 straight ahead and positive to the right. With the default sensitivity of
    // 0.05, full lock is reached at 20 degrees.
    const float bearing = std::atan2(local.x, local.z) * eng::Mathf::Rad2Deg;
    const float steer =
        eng::Mathf::Clamp(bearing * m_SteerSensitivity, -1.0f, 1.0f) * eng::Mathf::Sign(car->CurrentSpeed());
    // One signed value serves both pedals: Move takes the footbrake from its negative part and
    // limits the throttle itself.
    car->Move(steer, accel, accel, 0.0f, false);
    // Later steps then take the braking branch above until SetTarget is called.
    if (m_StopWhenTargetReached && local.Length() < m_ReachTargetThreshold) m_Driving = false;
}

double CarAIControl::PlayClock() const { return eng::Time::Now() - m_PausedFor; }

void CarAIControl::Update() {
    if (GameState_PAUSE::IsUp()) {
        // Paused time is collected ahead of the branch for human buggies, so PlayClock stands
        // still for both kinds.
        m_PausedFor += eng::Time::Delta();
        return;
    }
    if (isAlsoPlayerCar) {
        CarUserControl* user = GetComponent<CarUserControl>();
        eng::InputPlayer* p = user ? user->rePlayerOne() : nullptr;
        // A non-zero axis in either direction counts, so reversing takes over as well. Before the
        // race phase the input is ignored.
        if (user && p && DuneBugged_RaceState::RaceStatus == Phase::RACE && p->GetAxis("AcceleratorY") != 0.0f)
            user->GiveControlToPlayer();
        return;
    }
    DuneBugged_RaceManager* race = DuneBugged_RaceManager::Instance();
    CarController* car = m_CarController.Get();
    WaypointProgressTracker* mine = GetComponent<WaypointProgressTracker>();
    eng::GameObject* lead = race ? race->player1Car.Get() : nullptr;
    WaypointProgressTracker* theirs = lead ? lead->GetComponent<WaypointProgressTracker>() : nullptr;
    // Without both trackers there is no gap to measure, and the top speed keeps its last value.
    if (!car || !mine || !theirs) return;
    const int difficulty = Options::instance() ? Options::instance()->difficultyIndex() : 1;
    car->m_Topspeed = CatchUpTopSpeed(theirs->progressDistance, mine->progressDistance,
                                      DuneBugged_RaceState::RaceStatus == Phase::FINISH, difficulty);
}

// Contact with another CarAIControl renews the swerve at each call, so it lasts one second beyond
// the last touch.
void CarAIControl::OnCollisionStay(const eng::Collision& c) {
    if (!c.gameObject || !c.rigidbody || !c.gameObject->GetComponent<CarAIControl>()) return;
    m_AvoidOtherCarTime = static_cast<float>(PlayClock()) + 1.0f;
    const eng::Vec3 toOther = c.gameObject->transform()->position() - transform()->position();
    // Only a buggy that has the other one in front of it slows to half speed; the one ahead keeps
    // its pace, so the two separate.
    m_AvoidOtherCarSlowdown = eng::Vec3::Angle(transform()->forward(), toOther) < 90.0f ? 0.5f : 1.0f;
    const eng::Vec3 local = transform()->InverseTransformPoint(c.gameObject->transform()->position());
    // Aims away from the other buggy: one on the left (negative local x) gives a positive offset,
    // to the target's right.
    m_AvoidPathOffset = m_LateralWanderDistance * (local.x < 0.0f ? 1.0f : -1.0f);
}

// The comma expression runs the registration while statics are initialised. Statics of one file
// are initialised from top to bottom, so the enum is known before the class below registers a
// field of that type.
static const bool kEnum = (eng::RegisterEnum<CarAIControl::BrakeCondition>(
                               "CarAIControl.BrakeCondition",
                               {{"NeverBrake", CarAIControl::BrakeCondition::NeverBrake},
                                {"TargetDirectionDifference", CarAIControl::BrakeCondition::TargetDirectionDifference},
                                {"TargetDistance", CarAIControl::BrakeCondition::TargetDistance}}),
                           true);
static const auto kReg = eng::Register<CarAIControl, eng::Component>("CarAIControl")
                             .Field("m_CautiousSpeedFactor", &CarAIControl::m_CautiousSpeedFactor)
                             .Field("m_CautiousMaxAngle", &CarAIControl::m_CautiousMaxAngle)
                             .Field("m_CautiousMaxDistance", &CarAIControl::m_CautiousMaxDistance)
                             .Field("m_CautiousAngularVelocityFactor", &CarAIControl::m_CautiousAngularVelocityFactor)
                             .Field("m_SteerSensitivity", &CarAIControl::m_SteerSensitivity)
                             .Field("m_AccelSensitivity", &CarAIControl::m_AccelSensitivity)
                             .Field("m_BrakeSensitivity", &CarAIControl::m_BrakeSensitivity)
                             .Field("m_LateralWanderDistance", &CarAIControl::m_LateralWanderDistance)
                             .Field("m_LateralWanderSpeed", &CarAIControl::m_LateralWanderSpeed)
                             .Field("m_AccelWanderAmount", &CarAIControl::m_AccelWanderAmount)
                             .Field("m_AccelWanderSpeed", &CarAIControl::m_AccelWanderSpeed)
                             .Field("m_BrakeCondition", &CarAIControl::m_BrakeCondition)
                             .Field("m_StopWhenTargetReached", &CarAIControl::m_StopWhenTargetReached)
                             .Field("m_ReachTargetThreshold", &CarAIControl::m_ReachTargetThreshold)
                             .Field("m_Target", &CarAIControl::m_Target);

}  // namespace zot
