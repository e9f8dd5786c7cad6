// The race's closed route through the circuit's waypoints: a Catmull-Rom curve through them, measured
// along the straight legs between them. Progress, laps, the computer drivers' look-ahead and putting a
// buggy back on the track all read distances along it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class Transform;
}

namespace zot {

class WaypointCircuit : public eng::Component {
public:
    struct RoutePoint {
        eng::Vec3 position;
        eng::Vec3 direction;  // unit; zero where the route does not move on
    };
    struct WaypointList {
        std::vector<eng::Ref<eng::Transform>> items;  // in driving order; the route closes from the last to the first
    };

    WaypointList waypointList;
    bool smoothRoute = true;
    int numPoints = 0;
    std::vector<eng::Vec3> points;  // one more than the waypoints: the first again at the end
    std::vector<float> distances;   // cumulative, beside `points`
    float Length = 0.0f;            // of the closed polyline through the waypoints

    void Awake() override;
    // Caches the waypoints' positions and the distances between them (again after the waypoints moved).
    void CachePositionsAndDistances();

    // A route with fewer than two waypoints has no length: every distance gives the first waypoint's
    // position (or the object's own), and no direction.
    eng::Vec3 GetRoutePosition(float dist);
    RoutePoint GetRoutePoint(float dist);
    std::vector<eng::Transform*> Waypoints() const;

private:
    eng::Vec3 Fallback() const;
};

}  // namespace zot
