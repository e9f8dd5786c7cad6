/*
 * Tries out navigation queries, obstacle velocity, path walking and agent warping, each in a
 * component of its own. The path test computes a route every frame, draws it and, if allowed,
 * moves its start point along it, so the next frame's route begins from the new place. The
 * obstacle and agent tests log their values every frame for comparison.
 */
#include "game/devtools/testscenes/NavMeshTests.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/render/DebugDraw.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {

namespace {

std::string Text(const eng::Vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Moves at most maxStep and lands exactly on the target when it is within reach, so it can't
// overshoot. From 10 units away with a step of 0.2, the difference is scaled by 0.02. The zero
// test keeps the division defined even for a negative step.
eng::Vec3 StepTowards(const eng::Vec3& from, const eng::Vec3& to, float maxStep) {
    const eng::Vec3 d = to - from;
    const float len = d.Length();
    return len <= maxStep || len == 0.0f ? to : from + d * (maxStep / len);
}

}  // namespace

// Makes three queries once from its own position, the last two aimed at the world origin, and
// keeps the results in members. Of the sample, only whether a point was found is kept.
void NavMeshBugTest::Start() {
    const eng::Vec3 at = transform()->position();
    _sampled = eng::Nav::SamplePosition(at, 10.0f, 0).has_value();
    _hit = eng::Nav::Raycast(at, eng::Vec3(), 0);
    eng::Nav::CalculatePath(at, eng::Vec3(), 0, _path);
}

void NavMeshObstacleTest::Update() {
    eng::NavObstacle* o = obs.Get();
    eng::Transform* p = player.Get();
    if (!o || !p) return;
    eng::Log::Info("PRE" + Text(o->velocity));
    const eng::Vec3 d = p->position() - transform()->position();
    // Points at the player with length moveSpeed. At zero distance there is no direction to
    // normalise, so the velocity becomes zero.
    o->velocity = d.Length() > 0.0f ? d.Normalized() * moveSpeed : eng::Vec3();
    eng::Log::Info("POST" + Text(o->velocity));
}

// Moves the start object for one frame at 4 units per second and returns the index of the corner
// it heads for, or 0 if it has no start or fewer than two corners. Corner 0 is where the path
// begins, so the walk aims at corner 1.
int NavMeshTests::Walk(float dt) {
    eng::Transform* s = start.Get();
    if (!s || path.corners.size() < 2) return 0;
    const auto& c = path.corners;
    // A first leg under 0.1 followed by a second under 1.5 is skipped: the object is put about two
    // thirds along the second leg and steps on from there. With a second leg of 1.2 and dt 0.02,
    // it lands at 0.7992 and then moves 0.08 to about 0.879.
    if (testFixPath && c.size() > 2 && (c[0] - c[1]).Length() < 0.1f && (c[1] - c[2]).Length() < 1.5f) {
        s->SetPosition(c[1] + (c[2] - c[1]) * 0.666f);
        s->SetPosition(StepTowards(s->position(), c[2], 4.0f * dt));
        eng::Log::Info("CORNER 2");
        return 2;
    }
    s->SetPosition(StepTowards(s->position(), c[1], 4.0f * dt));
    eng::Log::Info("CORNER 1");
    return 1;
}

void NavMeshTests::Update() {
    eng::Transform* s = start.Get();
    eng::Transform* e = end.Get();
    if (!s || !e) return;
    eng::Nav::CalculatePath(s->position(), e->position(), eng::NavArea::kAllAreas, path);
    // Green marks a complete path, yellow a partial one and red the rest.
    const eng::Color colour = path.status == eng::NavPathStatus::Complete  ? eng::Color(0, 1, 0, 1)
                              : path.status == eng::NavPathStatus::Partial ? eng::Color(1, 0.92156863f, 0.015686275f, 1)
                                                                           : eng::Color(1, 0, 0, 1);
    const eng::Color grey(0.5f, 0.5f, 0.5f, 1), cyan(0, 1, 1, 1);
    for (std::size_t i = 0; i < path.corners.size(); ++i) {
        const eng::Vec3& p = path.corners[i];
        if (i + 1 < path.corners.size()) eng::DebugDraw::Line(p, path.corners[i + 1], colour);
        // Each corner gets a cross with arms of half a unit, grey towards the positive axes and
        // cyan towards the negative ones.
        for (const eng::Vec3& axis : {eng::Vec3(1, 0, 0), eng::Vec3(0, 0, 1), eng::Vec3(0, 1, 0)}) {
            eng::DebugDraw::Line(p, p + axis * 0.5f, grey);
            eng::DebugDraw::Line(p, p - axis * 0.5f, cyan);
        }
    }
    if (path.status == eng::NavPathStatus::Invalid) eng::Log::Info("INVALID");
    // A pause stops only the walk; the path is still computed and drawn.
    if (move && !Game::isPaused() && !path.corners.empty()) Walk(eng::Time::Delta());
}

void test_navmesh::Update() {
    eng::Vec3 mv;
    // Opposite keys cancel out, since each one adds to the same component.
    if (eng::Keyboard::GetKey(eng::KeyCode::A)) mv.x -= 1.0f;
    if (eng::Keyboard::GetKey(eng::KeyCode::D)) mv.x += 1.0f;
    if (eng::Keyboard::GetKey(eng::KeyCode::S)) mv.z -= 1.0f;
    if (eng::Keyboard::GetKey(eng::KeyCode::W)) mv.z += 1.0f;
    eng::Log::Info("*******************   move vector   " + Text(mv));
    // The position is corrected before the warp, because the warp's target is measured from it.
    // This happens even without an agent.
    transform()->SetPosition(Utils::GetNavMeshPoint(transform()->position(), 10.0f));
    if (eng::NavAgent* a = agent.Get()) {
        const bool warped = a->Warp(transform()->position() + mv * speed * eng::Time::Delta());
        eng::Log::Info(std::string("// /// //  // // /  warp   ") + (warped ? "True" : "False"));
    }
}

static const auto kBug = eng::Register<NavMeshBugTest, eng::Component>("NavMeshBugTest");
static const auto kObstacle = eng::Register<NavMeshObstacleTest, eng::Component>("NavMeshObstacleTest")
                                  .Field("obs", &NavMeshObstacleTest::obs)
                                  .Field("player", &NavMeshObstacleTest::player)
                                  .Field("moveSpeed", &NavMeshObstacleTest::moveSpeed);
static const auto kTests = eng::Register<NavMeshTests, eng::Component>("NavMeshTests")
                               .Field("start", &NavMeshTests::start)
                               .Field("end", &NavMeshTests::end)
                               .Field("move", &NavMeshTests::move)
                               .Field("testFixPath", &NavMeshTests::testFixPath);
static const auto kAgent = eng::Register<test_navmesh, eng::Component>("test_navmesh")
                               .Field("agent", &test_navmesh::agent)
                               .Field("speed", &test_navmesh::speed);

}  // namespace zot
