// A buggy's progress along the race route: the distance it has come since the last reset (it keeps
// growing past the route's length on later laps) and the look-ahead target the computer driver steers
// for. The first tracker that reports sets the circuit length every tracker's laps divide by.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/vehicles/race/WaypointCircuit.h"

namespace zot {

class WaypointProgressTracker : public eng::Component {
public:
    enum class ProgressStyle { SmoothAlongRoute = 0, PointToPoint = 1 };

    eng::Ref<WaypointCircuit> circuit;         // the finish triggers switch it to the way off the track
    static inline float CircuitLenght = 0.0f;  // 0 until a smooth tracker reports its circuit's length
    float lookAheadForTargetOffset = 5.0f;
    float lookAheadForTargetFactor = 0.1f;
    float lookAheadForSpeedOffset = 10.0f;
    float lookAheadForSpeedFactor = 0.2f;
    ProgressStyle progressStyle = ProgressStyle::SmoothAlongRoute;
    float pointToPointThreshold = 4.0f;
    WaypointCircuit::RoutePoint targetPoint, speedPoint, progressPoint;
    eng::Ref<eng::Transform> target;  // made at start when the scene gives none
    float progressDistance = 0.0f;
    int progressNum = 0;
    eng::Vec3 lastPosition;
    float speed = 0.0f;

    void Start() override;
    void Update() override;
    void Reset();
    // Laps completed at `progress` with the shared circuit length; none while the length is unknown.
    static int CompletedLaps(float progress);

    // Also the per-frame work, for a given frame time.
    void Track(float dt);
};

}  // namespace zot
