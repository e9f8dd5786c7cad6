// Engine-internal side of navigation: the live Detour mesh, tile cache and crowd, shared by the Nav
// queries, agents and obstacles. Game code uses Nav, NavAgent and NavObstacle instead.
#pragma once

#include <cstdint>

#include "engine/core/math/Vector.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace eng {

class NavAgent;
class NavObstacle;

class NavRuntime {
public:
    static dtNavMesh* mesh();
    static dtNavMeshQuery* query();
    static dtCrowd* crowd();
    // The filter for an area mask (flag bit per area; areas 15..31 share bit 15).
    static const dtQueryFilter& Filter(std::uint32_t areaMask);
    static std::uint16_t AreaFlag(int area);

    // Nearest polygon to `p` within the half extents; false when none.
    static bool Snap(const Vec3& p, const Vec3& halfExtents, const dtQueryFilter& filter, std::uint32_t& ref,
                     Vec3& out);

    static void AgentEnabled(NavAgent* agent);
    static void AgentDisabled(NavAgent* agent);
    // Puts the agent into the crowd at the mesh point nearest `position` (within 2x radius, at least 1)
    // and, on success, moves its object there.
    static bool PlaceAgent(NavAgent* agent, const Vec3& position);
    static void RemoveFromCrowd(NavAgent* agent);
    static void PushAgentParams(NavAgent* agent);
    static void RequestTarget(NavAgent* agent);

    static void ObstacleEnabled(NavObstacle* obstacle);
    static void ObstacleDisabled(NavObstacle* obstacle);

    static void EnsureHooked();

private:
    friend class Nav;
    // Detaches every agent and obstacle from the live mesh objects (before they are freed).
    static void DetachAll();
    // After a new mesh went live: crowd made, waiting agents placed, obstacles carved.
    static void AttachAll();
    static void InitCrowd(int capacity);
    static void SyncObstacles();
    static void RecarveAll();
    static void StepAgents(float dt);
};

}  // namespace eng
