/*
 * Runs the truck in two beats: Update picks the target speed and acceleration for the current
 * phase, and FixedUpdate looks ahead, picks a lane and then drives with those values. The lane
 * choice travels through myLane and state: the avoidance code writes them, SteerToLane acts on
 * them, and state returns to FORWARD once no steering is left to do. Phase 5 stops both beats, and
 * a pause holds them too.
 */
#include "game/vehicles/chase/Chase_BOSS.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Effects.h"
#include "engine/text/TextMesh.h"
#include "game/audio/AudioManager.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/vehicles/chase/Chase_Obstacle.h"
#include "game/vehicles/chase/MG_Chase_Manager.h"

namespace zot {

Chase_BOSS::Pace Chase_BOSS::PaceFor(float bz, float cz, float maxSpeed) {
    if (bz >= cz + 35.0f) return {maxSpeed, 15.4f};
    struct Row {
        float ahead, speed, accel;
    };
    // The first row whose bound lies above the gap wins, so the rows have to stay in ascending
    // order. A truck 3 units ahead passes the 2.0 row and takes 50 with 28.4; at exactly 2.0 the
    // result is the same, as the comparison is strict. Gaps from 11.5 up to 35 fall through to the
    // last return.
    static const Row kRows[] = {{-15.0f, 80.0f, 46.4f}, {-10.0f, 70.0f, 46.4f}, {-5.0f, 65.0f, 46.4f},
                                {0.0f, 60.0f, 46.4f},   {2.0f, 55.0f, 46.4f},   {4.5f, 50.0f, 28.4f},
                                {6.5f, 45.0f, 28.4f},   {8.5f, 40.0f, 28.4f},   {10.5f, 37.0f, 26.4f},
                                {11.5f, 34.5f, 23.4f}};
    for (const Row& r : kRows)
        if (bz < cz + r.ahead) return {r.speed, r.accel};
    return {28.5f, 20.4f};
}

void Chase_BOSS::Start() {
    rigidbody = GetComponent<eng::RigidBody>();
    collider = GetComponent<eng::BoxCollider>();
    acceleration = old_acceleration = 15.4f;
    maxSpeed = tMaxSpeed = 22.0f;
    engineSound = eng::Audio::GetEvent(car_engine_path).CreateInstance();
    AudioManager::Follow(engineSound, transform());
    engineSound.Start();
    engineSound.SetParameter("Speed", engineSpeed);
}

void Chase_BOSS::OnEnable() {
    // The lane is taken from where the truck stands when it is enabled, so that it does not set
    // off toward a lane number left from before.
    UpdateNearestLane();
    myLane = nearestLane;
}

void Chase_BOSS::OnDestroy() {
    // The sound is created in Start, so a truck destroyed before that has nothing to stop.
    if (!engineSound.IsValid()) return;
    engineSound.Stop(eng::AudioStopMode::Immediate);
    engineSound.Release();
}

void Chase_BOSS::Update() {
    if (GameState_PAUSE::IsUp()) return;
    const int phase = Phase();
    if (phase == 5) return;
    MG_Chase_Manager* m = MG_Chase_Manager::Instance();
    eng::Transform* root = m ? m->CarRoot.Get() : nullptr;
    // Phases without a branch here keep the speed and acceleration set last, as does phase 2 while
    // there is no car to measure against.
    if (phase == 0) {
        acceleration = 15.4f;
        tMaxSpeed = maxSpeed;
    } else if (phase == 2 && root) {
        const Pace p = PaceFor(transform()->position().z, root->position().z, maxSpeed);
        tMaxSpeed = p.tMaxSpeed;
        acceleration = p.acceleration;
    }
    if (eng::TextMesh* t = distanceTextMesh.Get(); t && root) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f", (root->position() - transform()->position()).Length());
        t->SetText(text);
    }
    UpdateDirection(true);
    AnimateWheels();
}

void Chase_BOSS::FixedUpdate() {
    if (HeldForPause()) return;
    if (Phase() == 5) return;
    eng::RigidBody* body = rigidbody.Get();
    if (!body) return;
    const eng::Vec3 p = transform()->position();
    const eng::Vec3 v = body->velocity();
    // A truck at rest has no direction of travel to cast along, so it looks straight down the road
    // instead.
    const eng::Vec3 along = v.Length() > 0.0001f ? v.Normalized() : eng::Vec3::forward();
    const auto hit =
        eng::Physics::BoxCast(p + eng::Vec3{0, 1, 0}, {0.75f, 0.75f, 0.75f}, along, eng::Quat::identity(), 45.0f);
    eng::RigidBody* other = hit ? BodyOf(*hit) : nullptr;
    if (!hit) obstacleDistanceFront = 9999.0f;
    if (other) {
        Chase_Obstacle* obstacle = other->gameObject()->GetComponent<Chase_Obstacle>();
        eng::Transform* parent = other->transform()->parent();
        const bool barrier = obstacle && parent && parent->gameObject()->name().find(workAreaName) != std::string::npos;
        if (!barrier) {
            obstacleDistanceFront = (other->transform()->position() - p).Length();
            const bool changing = state != ChaseCarState::FORWARD;
            // The draw spreads lane decisions over many physics steps instead of one on each. A
            // truck already changing lanes draws from the smaller range and so thinks again more
            // often.
            if ((changing && eng::Random::Int(0, 10) == 0) || (!changing && eng::Random::Int(0, 20) == 0)) {
                UpdateNearestLane();
                myLane = nearestLane;
                CheckForFreeLanes();
            }
        } else if (state == ChaseCarState::FORWARD) {
            AvoidWorkingArea(obstacle);
        }
    }
    // Keeps the target on the four lanes, 0 to 3. BlastAhead in the heroes' car moves myLane by
    // one without a bound, so a blast in lane 0 leaves -1, which becomes 0 here.
    myLane = std::clamp(myLane, 0, 3);
    if (!SteerToLane(OffLane::ADOPT_AND_TURN) && state != ChaseCarState::FORWARD) {
        state = ChaseCarState::FORWARD;
        if (eng::Random::Int(0, 3) == 0) body->SetVelocity({0.0f, v.y, v.z});
    }
    Drive(acceleration);
}

// UP goes with lane 0 and DOWN with lane 3, and the two have to be set together. The name of the
// barrier's parent tells which lanes are blocked: the top sends the truck to lane 3, the bottom to
// lane 0, and the middle leaves the side to chance. A name with none of the three parts changes
// nothing.
void Chase_BOSS::AvoidWorkingArea(Chase_Obstacle* obstacle) {
    eng::Transform* parent = obstacle ? obstacle->transform()->parent() : nullptr;
    if (!parent) return;
    const std::string& name = parent->gameObject()->name();
    if (name.find(workAreaTop) != std::string::npos) {
        myLane = 3;
        state = ChaseCarState::DOWN;
    } else if (name.find(workAreaMid) != std::string::npos) {
        if (eng::Random::Int(0, 2) == 1) {
            myLane = 0;
            state = ChaseCarState::UP;
        } else {
            myLane = 3;
            state = ChaseCarState::DOWN;
        }
    } else if (name.find(workAreaBot) != std::string::npos) {
        myLane = 0;
        state = ChaseCarState::UP;
    }
}

void Chase_BOSS::OnCollisionEnter(const eng::Collision& c) {
    if (!c.gameObject || c.gameObject->layer() == 10) return;
    const float speed = c.relativeVelocity.Length();
    AudioManager::PlayEvent("event:/VEHICLE/Dunebuggy/HitBuggy", transform()->position(), 1.0f,
                            {AudioParam("Intensity", speed * 0.5f)});
    AudioManager::PlayEvent("event:/VEHICLE/Dunebuggy/Fall", transform()->position(), 1.0f,
                            {AudioParam("Intensity", speed)});
    if (eng::ParticleSystem* ps = glassParticle.Get(); ps && !c.contacts.empty()) {
        ps->transform()->SetPosition(c.contacts.front().point);
        eng::RigidBody* body = rigidbody.Get();
        // Two particles for each whole unit of speed: 12.7 gives 24, and a missing body gives
        // none.
        ps->Emit(2 * static_cast<int>(body ? body->speed() : 0.0f));
    }
}

static const auto kReg = eng::Register<Chase_BOSS, Chase_Car>("Chase_BOSS")
                             .Field("distanceTextMesh", &Chase_BOSS::distanceTextMesh)
                             .Field("car_engine_path", &Chase_BOSS::car_engine_path)
                             .Field("glassParticle", &Chase_BOSS::glassParticle);

}  // namespace zot
