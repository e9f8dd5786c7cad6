/*
 * The work of a hostile car is split in two: the frame update turns the distance to the heroes'
 * car into a target speed and an acceleration, and the physics step turns those into drag and a
 * push. The physics step also looks ahead for another body and now and then picks a new lane
 * behind it. Close to the heroes, a push straight at them takes the place of lane driving. A
 * collision raises the inherited counter, which suspends that push and adds drag until it has run
 * out.
 */
#include "game/vehicles/chase/Chase_Enemy.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/audio/AudioManager.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/vehicles/chase/MG_Chase_Manager.h"

namespace zot {

// The order of the tests matters: at distance 8 and 6 units ahead the car still rams, because
// distance is tested before the lead. At distance 30 and 12 ahead it gets {5, 5.4}; a lead of
// exactly 5 still counts as behind.
Chase_Enemy::Pace Chase_Enemy::PaceFor(int phase, float distance, float ahead) {
    if (phase == -1) return {5.0f, 15.4f};
    if (distance < 10.0f) return {20.0f, 20.4f};  // close enough to ram
    if (ahead > 5.0f) return {5.0f, 5.4f};        // ahead of the heroes: wait for them
    return {24.5f, 20.4f};                        // behind: catch up
}

void Chase_Enemy::Start() {
    rigidbody = GetComponent<eng::RigidBody>();
    collider = GetComponent<eng::BoxCollider>();
    acceleration = old_acceleration = 15.4f;
    maxSpeed = tMaxSpeed = 22.0f;
}

void Chase_Enemy::OnEnable() {
    UpdateNearestLane();
    myLane = nearestLane;
}

void Chase_Enemy::Update() {
    if (GameState_PAUSE::IsUp()) return;
    MG_Chase_Manager* m = MG_Chase_Manager::Instance();
    eng::Transform* root = m ? m->CarRoot.Get() : nullptr;
    if (root) {
        const eng::Vec3 p = transform()->position();
        const Pace pace = PaceFor(Phase(), (root->position() - p).Length(), p.z - root->position().z);
        // Without a heroes' car the last pace stays in force, at first the one from Start.
        tMaxSpeed = pace.tMaxSpeed;
        acceleration = pace.acceleration;
    }
    UpdateDirection(true);
    AnimateWheels();
}

void Chase_Enemy::FixedUpdate() {
    if (HeldForPause()) return;
    eng::RigidBody* body = rigidbody.Get();
    if (!body) return;
    const eng::Vec3 p = transform()->position();
    const eng::Vec3 v = body->velocity();
    // A car at rest has no direction of travel to sweep along, so it looks straight down the
    // street.
    const eng::Vec3 along = v.Length() > 0.0001f ? v.Normalized() : eng::Vec3::forward();
    const auto hit = eng::Physics::BoxCast(p + eng::Vec3{0, 1, 0}, {0.75f, 0.75f, 0.75f}, along, eng::Quat::identity(),
                                           25.0f, eng::Layers::kAll);
    eng::RigidBody* other = hit ? BodyOf(*hit) : nullptr;
    if (other) {
        // Measured from centre to centre, not as the gap between the two cars.
        obstacleDistanceFront = (other->transform()->position() - p).Length();
        const bool changing = state != ChaseCarState::FORWARD;
        // The upper bound is exclusive, so a step has a 1 in 10 chance of a new choice during a
        // lane change and 1 in 20 otherwise. The lane is first reset to the one the car is in.
        if ((changing && eng::Random::Int(0, 10) == 0) || (!changing && eng::Random::Int(0, 20) == 0)) {
            UpdateNearestLane();
            myLane = nearestLane;
            CheckForFreeLanes();
        }
    } else {
        obstacleDistanceFront = 9999.0f;
    }
    if (!SteerToLane(OffLane::ADOPT_AND_TURN) && state != ChaseCarState::FORWARD) {
        if (eng::Random::Int(0, 3) == 0) body->SetVelocity({0.0f, 0.0f, v.z});
        state = ChaseCarState::FORWARD;
    }
    // The lower the target speed, the higher the drag: with maxSpeed 22, a target of 20 gives 2.1
    // / 22, about 0.1, and a target of 5 gives about 0.78. A recovering car gets 2 more.
    body->SetDrag((maxSpeed + 0.1f - tMaxSpeed) / maxSpeed + (collisionCounter > 0 ? 2.0f : 0.0f));
    MG_Chase_Manager* m = MG_Chase_Manager::Instance();
    eng::Transform* root = m ? m->CarRoot.Get() : nullptr;
    if (collisionCounter == 0 && root && (root->position() - p).Length() < 10.0f) {
        // Steer straight into the heroes' car, across lanes if need be.
        changeLaneVector = eng::Vec3::forward() + (root->position() - p);
        // The sum is zero when the heroes' car is exactly one unit straight behind, and a zero
        // vector has no direction to push in.
        if (changeLaneVector.Length() > 0.00001f)
            body->AddForce(changeLaneVector.Normalized() * acceleration, eng::ForceMode::Acceleration);
        // Leaving here keeps Drive from adding the lane push on top of the ramming push.
        return;
    }
    Drive(acceleration);
}

void Chase_Enemy::OnCollisionEnter(const eng::Collision& c) {
    if (!c.gameObject || c.gameObject->layer() == 10) return;
    const float speed = c.relativeVelocity.Length();
    AudioManager::PlayEvent("event:/VEHICLE/Dunebuggy/HitBuggy", transform()->position(), 1.0f,
                            {AudioParam("Intensity", 0.5f * speed)});
    // A bump is part of the chase, not a fault: the intensity goes to the ordinary log.
    eng::Log::Info("Chase_Enemy hit intensity " + std::to_string(0.5f * speed));
    AudioManager::PlayEvent("event:/VEHICLE/Dunebuggy/Fall", transform()->position(), 1.0f,
                            {AudioParam("Intensity", speed)});
    // Each bump schedules its own countdown, so bumps overlap: with a second one 1 s after the
    // first, the counter is back at 0 only 3.5 s after the first.
    ++collisionCounter;
    CollisionCounterEndLater();
}

static const auto kReg = eng::Register<Chase_Enemy, Chase_Car>("Chase_Enemy");

}  // namespace zot
