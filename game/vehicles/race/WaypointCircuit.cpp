/*
 * Turns the waypoints into two parallel tables, positions and cumulative distances, and answers
 * route queries from them. The tables must be rebuilt after waypoints move, since the queries
 * don't look at the transforms again unless the route has fewer than two points. A query wraps its
 * distance into one lap, finds the leg that holds it and blends along that leg.
 */
#include "game/vehicles/race/WaypointCircuit.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"

namespace zot {

void WaypointCircuit::Awake() { CachePositionsAndDistances(); }

// Unset references are dropped and the order kept, so indices count only the waypoints that
// resolve.
std::vector<eng::Transform*> WaypointCircuit::Waypoints() const {
    std::vector<eng::Transform*> out;
    for (const auto& w : waypointList.items)
        if (eng::Transform* t = w.Get()) out.push_back(t);
    return out;
}

void WaypointCircuit::CachePositionsAndDistances() {
    const std::vector<eng::Transform*> w = Waypoints();
    points.clear();
    distances.clear();
    numPoints = 0;
    Length = 0.0f;
    if (w.size() < 2) return;
    const std::size_t n = w.size();
    float total = 0.0f;
    // Running to k == n stores the first waypoint again with the whole perimeter as its distance.
    // A square with sides of 10 gives distances 0, 10, 20, 30, 40 and five points.
    for (std::size_t k = 0; k <= n; ++k) {
        const eng::Vec3 p = w[k % n]->position();
        points.push_back(p);
        distances.push_back(total);
        total += eng::Vec3::Distance(p, w[(k + 1) % n]->position());
    }
    numPoints = static_cast<int>(n);
}

eng::Vec3 WaypointCircuit::Fallback() const {
    const std::vector<eng::Transform*> w = Waypoints();
    return w.empty() ? transform()->position() : w.front()->position();
}

eng::Vec3 WaypointCircuit::GetRoutePosition(float dist) {
    if (numPoints < 2) return Fallback();
    // Caching leaves Length at 0, and the first query fills it from the last cumulative distance.
    if (Length <= 0.0f) Length = distances.back();
    if (!(Length > 0.0f) || !std::isfinite(dist)) return points.front();
    dist = eng::Mathf::Repeat(dist, Length);
    std::size_t point = 0;
    while (point + 1 < distances.size() && distances[point] < dist) ++point;
    if (point == 0) point = 1;  // distance 0 lies at the end of the first leg's start
    const std::size_t n = static_cast<std::size_t>(numPoints);
    // On that square, 65 wraps to 25, the search stops at point 3, and the leg runs from 2 to 3
    // with i = 0.5.
    const std::size_t p1n = point - 1, p2n = point;
    const float span = distances[p2n] - distances[p1n];
    const float i = span > 0.0f ? eng::Mathf::InverseLerp(distances[p1n], distances[p2n], dist) : 0.0f;
    if (!smoothRoute) return eng::Vec3::Lerp(points[p1n], points[p2n], i);
    // The modulo is n, not the table's size, so the repeated last point isn't used twice as a
    // neighbour: for the closing leg of four waypoints, p2n = 4 gives p3 = points[1].
    const eng::Vec3 p0 = points[(p1n + n - 1) % n];
    const eng::Vec3 p1 = points[p1n];
    const eng::Vec3 p2 = points[p2n];
    const eng::Vec3 p3 = points[(p2n + 1) % n];
    return {eng::Mathf::CatmullRom(p0.x, p1.x, p2.x, p3.x, i), eng::Mathf::CatmullRom(p0.y, p1.y, p2.y, p3.y, i),
            eng::Mathf::CatmullRom(p0.z, p1.z, p2.z, p3.z, i)};
}

WaypointCircuit::RoutePoint WaypointCircuit::GetRoutePoint(float dist) {
    const eng::Vec3 p1 = GetRoutePosition(dist);
    const eng::Vec3 p2 = GetRoutePosition(dist + 0.1f);
    return {p1, (p2 - p1).Normalized()};
}

static const auto kRegList = eng::RegisterRecord<WaypointCircuit::WaypointList>("WaypointCircuit.WaypointList")
                                 .Field("items", &WaypointCircuit::WaypointList::items);
static const auto kReg = eng::Register<WaypointCircuit, eng::Component>("WaypointCircuit")
                             .Field("waypointList", &WaypointCircuit::waypointList)
                             .Field("smoothRoute", &WaypointCircuit::smoothRoute);

}  // namespace zot
