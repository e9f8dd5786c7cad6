// NavAgent: the component side of crowd agents. The crowd work itself is in NavRuntime.
#include "engine/nav/NavAgent.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavRuntime.h"

namespace eng {

namespace {
// Connects an agent component to its entry in the Detour crowd that NavRuntime owns. Setters store
// a value in the component and then ask NavRuntime to pass it on, while getters read the live
// crowd entry through this lookup. The lookup gives null when there is no crowd, no index or no
// active entry, and each getter then falls back to a neutral answer. Destination and stop state
// live in the component, and a change to them must be followed by RequestTarget to reach the
// crowd.
const dtCrowdAgent* CrowdAgent(const NavAgent* a) {
    dtCrowd* crowd = NavRuntime::crowd();
    if (!crowd || a->crowdIndex() < 0) return nullptr;
    const dtCrowdAgent* ag = crowd->getAgent(a->crowdIndex());
    return ag && ag->active ? ag : nullptr;
}
Vec3 V(const float* p) { return {p[0], p[1], p[2]}; }
}  // namespace

// The flag exists for its initialiser, which registers the type during static initialisation. The
// strings are the registered names and are independent of the members: avoidance_ is known as
// "obstacleAvoidance".
const bool NavAgent::registered_ = [] {
    RegisterEnum<ObstacleAvoidance>("ObstacleAvoidance", {{"None", ObstacleAvoidance::None},
                                                          {"Low", ObstacleAvoidance::Low},
                                                          {"Medium", ObstacleAvoidance::Medium},
                                                          {"Good", ObstacleAvoidance::Good},
                                                          {"High", ObstacleAvoidance::High}});
    Register<NavAgent, Component>("NavAgent")
        .Field("radius", &NavAgent::radius_)
        .Field("height", &NavAgent::height_)
        .Field("speed", &NavAgent::speed_)
        .Field("acceleration", &NavAgent::acceleration_)
        .Field("angularSpeed", &NavAgent::angularSpeed_)
        .Field("stoppingDistance", &NavAgent::stoppingDistance_)
        .Field("avoidancePriority", &NavAgent::avoidancePriority_)
        .Field("obstacleAvoidance", &NavAgent::avoidance_)
        .Method("ResetPath", &NavAgent::ResetPath);
    return true;
}();

void NavAgent::SetRadius(float r) {
    // Negative input becomes 0. The value is stored before the push because NavRuntime is handed
    // only the agent and no number; the other setters keep the same order.
    radius_ = std::max(r, 0.0f);
    NavRuntime::PushAgentParams(this);
}
void NavAgent::SetHeight(float h) {
    // The floor is 0.01 rather than 0, so the height always stays above zero here.
    height_ = std::max(h, 0.01f);
    NavRuntime::PushAgentParams(this);
}
void NavAgent::SetSpeed(float s) {
    speed_ = std::max(s, 0.0f);
    NavRuntime::PushAgentParams(this);
}
void NavAgent::SetAcceleration(float a) {
    acceleration_ = std::max(a, 0.0f);
    NavRuntime::PushAgentParams(this);
}
void NavAgent::SetAvoidancePriority(int p) {
    // Kept within 0 to 99, so 150 is stored as 99.
    avoidancePriority_ = std::clamp(p, 0, 99);
    NavRuntime::PushAgentParams(this);
}
void NavAgent::SetObstacleAvoidance(ObstacleAvoidance q) {
    avoidance_ = q;
    NavRuntime::PushAgentParams(this);
}

float NavAgent::effectiveRadius() const {
    const Vec3 s = transform()->lossyScale();
    // Takes the wider horizontal scale and ignores y; the absolute values keep a mirrored object's
    // radius positive. Radius 0.5 at scale (2, 5, -3) gives 1.5.
    return radius_ * std::max(std::fabs(s.x), std::fabs(s.z));
}

void NavAgent::OnEnable() { NavRuntime::AgentEnabled(this); }
void NavAgent::OnDisable() { NavRuntime::AgentDisabled(this); }

bool NavAgent::Warp(const Vec3& position) {
    if (!isActiveAndEnabled()) {
        // Not in the crowd: only the object moves, and only onto the mesh.
        const auto hit = Nav::SamplePosition(position, std::max(2.0f * effectiveRadius(), 1.0f));
        // The search reaches twice the effective radius but at least 1 unit: radius 0.2 searches
        // 1, radius 2 searches 4. On a miss the object stays where it is.
        if (!hit) return false;
        transform()->SetPosition(hit->position);
        return true;
    }
    return NavRuntime::PlaceAgent(this, position);
}

bool NavAgent::SetDestination(const Vec3& target) {
    // Both tests come before any change, so a refused call leaves the previous destination in
    // force.
    if (!CrowdAgent(this)) return false;
    if (!Nav::SamplePosition(target, 10.0f)) return false;
    // The point is stored as given, not as snapped; the sample above only proves that there is
    // mesh within 10 units.
    destination_ = target;
    hasDestination_ = true;
    arrived_ = false;
    NavRuntime::RequestTarget(this);
    return true;
}

bool NavAgent::hasPath() const {
    const dtCrowdAgent* ag = CrowdAgent(this);
    // A request still being worked out counts as a path; only no target or a failed one does not.
    // Use pathPending to tell the two stages apart.
    return ag && hasDestination_ && !arrived_ && ag->targetState != DT_CROWDAGENT_TARGET_NONE &&
           ag->targetState != DT_CROWDAGENT_TARGET_FAILED;
}

bool NavAgent::pathPending() const {
    const dtCrowdAgent* ag = CrowdAgent(this);
    return ag && (ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                  ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                  ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}

float NavAgent::remainingDistance() const {
    const dtCrowdAgent* ag = CrowdAgent(this);
    // 0 is also the answer without a destination or outside the crowd, so it does not prove
    // arrival by itself.
    if (!ag || !hasDestination_ || arrived_) return 0.0f;
    // Until the path is ready the straight distance stands in. The test for no corners also
    // protects the index ncorners - 1 used below.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners == 0)
        return Vec3::Distance(V(ag->npos), destination_);
    // Along the corners the crowd steers by; past the last one (when it is not the end) straight on.
    float d = 0.0f;
    Vec3 from = V(ag->npos);
    for (int i = 0; i < ag->ncorners; ++i) {
        const Vec3 c = V(&ag->cornerVerts[i * 3]);
        d += Vec3::Distance(from, c);
        from = c;
    }
    // The crowd keeps only the next few corners, so the last may not be the goal. From (0,0,0)
    // over (3,0,0) to (3,0,4) the sum is 7; if that corner is not the end and the target is
    // (3,0,10), 6 more are added.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) d += Vec3::Distance(from, V(ag->targetPos));
    return d;
}

void NavAgent::SetStopped(bool stopped) {
    // Setting the same state again sends no new request. The destination is kept while stopped, so
    // the agent can resume towards it.
    if (stopped_ == stopped) return;
    stopped_ = stopped;
    NavRuntime::RequestTarget(this);
}

void NavAgent::ResetPath() {
    // Leaves stopped_ alone, so a stopped agent stays stopped when it gets its next destination.
    hasDestination_ = false;
    arrived_ = false;
    NavRuntime::RequestTarget(this);
}

Vec3 NavAgent::velocity() const {
    const dtCrowdAgent* ag = CrowdAgent(this);
    return ag ? V(ag->vel) : Vec3{0, 0, 0};
}

Vec3 NavAgent::desiredVelocity() const {
    const dtCrowdAgent* ag = CrowdAgent(this);
    // The speed the path asks for, before avoidance and the acceleration limit shape it into
    // velocity().
    return ag ? V(ag->dvel) : Vec3{0, 0, 0};
}

Vec3 NavAgent::nextPosition() const {
    const dtCrowdAgent* ag = CrowdAgent(this);
    return ag ? V(ag->npos) : transform()->position();
}

void NavAgent::SetNextPosition(const Vec3& position) {
    dtCrowd* crowd = NavRuntime::crowd();
    if (!crowd || crowdIndex_ < 0 || !NavRuntime::query()) return;
    dtCrowdAgent* ag = crowd->getEditableAgent(crowdIndex_);
    if (!ag || !ag->active) return;
    const float target[3] = {position.x, position.y, position.z};
    // Moves along the mesh surface from the current place, so the agent may end at an edge short
    // of the asked position.
    ag->corridor.movePosition(target, NavRuntime::query(), crowd->getFilter(ag->params.queryFilterType));
    // The crowd's position must match the start of its corridor, so it is read back from there and
    // not taken from the argument.
    dtVcopy(ag->npos, ag->corridor.getPos());
    // The walls gathered around the old place no longer apply; after the reset the crowd collects
    // them again.
    ag->boundary.reset();
    transform()->SetPosition(V(ag->npos));
}

void NavAgent::DebugCorners(std::vector<Vec3>& out) const {
    // Cleared before the agent is looked up, so an agent outside the crowd yields an empty list
    // and not the caller's old points.
    out.clear();
    const dtCrowdAgent* ag = CrowdAgent(this);
    if (!ag) return;
    out.push_back(V(ag->npos));
    for (int i = 0; i < ag->ncorners; ++i) out.push_back(V(&ag->cornerVerts[i * 3]));
}

bool NavAgent::isOnNavMesh() const {
    const dtCrowdAgent* ag = CrowdAgent(this);
    // Only the invalid state counts as off the mesh; an agent crossing an off-mesh link still
    // reports true.
    return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

}  // namespace eng
