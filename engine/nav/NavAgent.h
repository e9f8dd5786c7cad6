// An agent that walks the navigation mesh with the crowd: path following, local avoidance between
// agents, warps. While enabled and on the mesh the agent owns its object's position: each navigation
// pass writes the simulated position to the Transform, so a direct transform write is lost unless it is
// followed by Warp or SetNextPosition. A disabled agent never touches the Transform.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace eng {

enum class ObstacleAvoidance { None, Low, Medium, Good, High };

class NavAgent : public Component {
public:
    // Effective radius is this times the object's horizontal scale.
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    float speed() const { return speed_; }
    void SetSpeed(float s);
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float a);
    float angularSpeed() const { return angularSpeed_; }  // degrees per second; 0 leaves rotation alone
    void SetAngularSpeed(float a) { angularSpeed_ = a; }
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float d) { stoppingDistance_ = d; }
    // 0..99, lower is more important: less important agents give way more.
    int avoidancePriority() const { return avoidancePriority_; }
    void SetAvoidancePriority(int p);
    ObstacleAvoidance obstacleAvoidance() const { return avoidance_; }
    void SetObstacleAvoidance(ObstacleAvoidance q);

    // Teleports agent and object to the nearest mesh point within 2x radius (at least 1); false and
    // nothing moves when there is none.
    bool Warp(const Vec3& position);
    // False when the agent is not on the mesh or the point is nowhere near the mesh.
    bool SetDestination(const Vec3& target);
    Vec3 destination() const { return destination_; }
    bool hasPath() const;
    bool pathPending() const;
    float remainingDistance() const;
    bool isStopped() const { return stopped_; }
    void SetStopped(bool stopped);
    void ResetPath();

    Vec3 velocity() const;
    Vec3 desiredVelocity() const;
    // The simulated position. Setting it moves the agent along the mesh surface towards the point (no
    // teleport, never off the mesh) and the object with it.
    Vec3 nextPosition() const;
    void SetNextPosition(const Vec3& position);
    bool isOnNavMesh() const;

    float effectiveRadius() const;
    // The next few corners the agent steers by (its position first), for debug drawing; empty off the mesh.
    void DebugCorners(std::vector<Vec3>& out) const;

    void OnEnable() override;
    void OnDisable() override;

    // Navigation pass internals.
    int crowdIndex() const { return crowdIndex_; }

private:
    friend class NavRuntime;
    static const bool registered_;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    int avoidancePriority_ = 50;
    ObstacleAvoidance avoidance_ = ObstacleAvoidance::High;

    int crowdIndex_ = -1;  // slot in the crowd while placed
    bool hasDestination_ = false;
    bool arrived_ = false;  // stopped by the stopping distance
    bool stopped_ = false;
    Vec3 destination_{0, 0, 0};
    float appliedScale_ = 1.0f;  // horizontal scale the crowd radius was last set with
};

}  // namespace eng
