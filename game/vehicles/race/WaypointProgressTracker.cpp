/*
 * Moves a progress distance forward along the circuit and places a target transform for it, by one
 * of two styles. The smooth style sets the target ahead by an amount that grows with the measured
 * speed; the point-to-point style hops it from waypoint to waypoint. Start must run first, as
 * Track does nothing without a target. Lap counts come from the progress divided by a length that
 * all trackers share.
 */
#include "game/vehicles/race/WaypointProgressTracker.h"

#include <cmath>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quat.h"
#include "game/core/states/GameState_PAUSE.h"

namespace zot {
namespace {
// Registers a function that puts the shared length back to 0; Track writes the length only while
// it is 0, so another circuit's length is taken up only after that.
const bool kReset = (eng::Statics::Register([] { WaypointProgressTracker::CircuitLenght = 0.0f; }), true);
}

void WaypointProgressTracker::Start() {
    if (!target.Get()) {
        eng::GameObject* t = eng::GameObject::Create(gameObject()->name() + " Waypoint Target");
        target = eng::Ref<eng::Transform>(t->transform());
    }
    // Set before the first Track, so that the first speed measured isn't a jump from the origin.
    lastPosition = transform()->position();
    Reset();
}

// Speed and lastPosition are left as they are. Only the point-to-point style moves the target
// here, to the first waypoint; the smooth style places it anew in Track.
void WaypointProgressTracker::Reset() {
    progressDistance = 0.0f;
    progressNum = 0;
    if (progressStyle != ProgressStyle::PointToPoint) return;
    WaypointCircuit* c = circuit.Get();
    eng::Transform* t = target.Get();
    if (!c || !t) return;
    const auto w = c->Waypoints();
    if (w.empty()) return;
    t->SetPositionAndRotation(w[0]->position(), w[0]->rotation());
}

int WaypointProgressTracker::CompletedLaps(float progress) {
    // Before any tracker has told the length the laps cannot be counted: none are done.
    if (!(CircuitLenght > 0.0f) || !std::isfinite(progress)) return 0;
    // With a length of 400, progress 950 gives floor(2.375) = 2 laps. The cap below keeps the cast
    // to int in range.
    const float laps = std::floor(progress / CircuitLenght);
    if (laps < 0.0f) return 0;
    return laps > 1e6f ? 1000000 : static_cast<int>(laps);
}

// Behind the pause menu the buggies stand still; their progress and speed along the route wait with them.
void WaypointProgressTracker::Update() {
    if (!GameState_PAUSE::IsUp()) Track(eng::Time::Delta());
}

void WaypointProgressTracker::Track(float dt) {
    WaypointCircuit* c = circuit.Get();
    eng::Transform* t = target.Get();
    if (!c || !t) return;
    const eng::Vec3 here = transform()->position();
    if (progressStyle == ProgressStyle::SmoothAlongRoute) {
        // The speed eases towards the measured one by the fraction dt: moving 0.4 in 0.02 s
        // measures 20, and a speed of 10 becomes 10.2. A zero dt is skipped because it would
        // divide by zero.
        if (dt > 0.0f) speed = eng::Mathf::Lerp(speed, (lastPosition - here).Length() / dt, eng::Mathf::Clamp01(dt));
        t->SetPosition(
            c->GetRoutePoint(progressDistance + lookAheadForTargetOffset + lookAheadForTargetFactor * speed).position);
        // The heading is read at its own look-ahead: with the default values, progress 100 and
        // speed 20, the target stands at 107 but takes its direction from 114.
        const WaypointCircuit::RoutePoint ahead =
            c->GetRoutePoint(progressDistance + lookAheadForSpeedOffset + lookAheadForSpeedFactor * speed);
        // A zero direction has no heading, so the target keeps its last rotation.
        if (ahead.direction.SqrLength() > 0.0f) t->SetRotation(eng::Quat::LookRotation(ahead.direction));
        progressPoint = c->GetRoutePoint(progressDistance);
        const eng::Vec3 delta = progressPoint.position - here;
        // A negative dot product means the progress point lies behind the buggy along the route.
        // Half the gap is added, so a point 4 behind gains 2 this frame and closes in over the
        // next ones; driving backwards doesn't reduce progress.
        if (eng::Vec3::Dot(delta, progressPoint.direction) < 0.0f) {
            progressDistance += delta.Length() * 0.5f;
        } else if ((t->position() - here).Length() > 50.0f) {
            // Far behind its own target (stuck, or thrown off the track): progress creeps on.
            progressDistance += dt * 0.1f * 60.0f;
        }
        lastPosition = here;
        // A circuit with fewer than two waypoints leaves the shared length at 0, so a later frame
        // tries again.
        if (CircuitLenght == 0.0f) {
            if (c->Length <= 0.0f && c->numPoints >= 2) c->GetRoutePosition(0.0f);
            CircuitLenght = c->Length;
        }
        return;
    }
    const auto w = c->Waypoints();
    if (w.empty()) return;
    if ((t->position() - here).Length() < pointToPointThreshold) {
        // Wraps to the first waypoint after the last: with four, 3 becomes 0.
        progressNum = (progressNum + 1) % static_cast<int>(w.size());
        t->SetPositionAndRotation(w[static_cast<std::size_t>(progressNum)]->position(),
                                  w[static_cast<std::size_t>(progressNum)]->rotation());
    }
    progressPoint = c->GetRoutePoint(progressDistance);
    const eng::Vec3 delta = progressPoint.position - here;
    // This style adds the whole gap at once, and neither measures speed nor reports the circuit's
    // length.
    if (eng::Vec3::Dot(delta, progressPoint.direction) < 0.0f) progressDistance += delta.Length();
    lastPosition = here;
}

// Statics in one source file initialise from top to bottom, so the enum is registered before the
// component that has a field of its type.
static const bool kEnum = (eng::RegisterEnum<WaypointProgressTracker::ProgressStyle>(
                               "WaypointProgressTracker.ProgressStyle",
                               {{"SmoothAlongRoute", WaypointProgressTracker::ProgressStyle::SmoothAlongRoute},
                                {"PointToPoint", WaypointProgressTracker::ProgressStyle::PointToPoint}}),
                           true);
static const auto kReg = eng::Register<WaypointProgressTracker, eng::Component>("WaypointProgressTracker")
                             .Field("circuit", &WaypointProgressTracker::circuit)
                             .Field("lookAheadForTargetOffset", &WaypointProgressTracker::lookAheadForTargetOffset)
                             .Field("lookAheadForTargetFactor", &WaypointProgressTracker::lookAheadForTargetFactor)
                             .Field("lookAheadForSpeedOffset", &WaypointProgressTracker::lookAheadForSpeedOffset)
                             .Field("lookAheadForSpeedFactor", &WaypointProgressTracker::lookAheadForSpeedFactor)
                             .Field("progressStyle", &WaypointProgressTracker::progressStyle)
                             .Field("pointToPointThreshold", &WaypointProgressTracker::pointToPointThreshold)
                             .Field("target", &WaypointProgressTracker::target);

}  // namespace zot
