// The wall-ball flight prediction: the ball's flight stepped in its own copy of the physics (gravity,
// linear drag, the fixed step) against the court's inner box, up to three impacts marked on
// "BouncePoint3" (the first) down to "BouncePoint1", each leg drawn on a line.
#include "game/minigames/wallball/MGPelota_Prediction.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Line.h"
#include "game/minigames/wallball/MGPelota.h"
#include "game/minigames/wallball/MGPelota_Ball.h"
#include "game/minigames/wallball/MGPelota_BouncePos.h"
#include "game/minigames/wallball/MGPelota_Player.h"

namespace zot {

// The sign of the normal does not matter, since it cancels between the two dot products. A
// direction parallel to the plane returns a zero vector; the flight step below never gets there,
// because it calls this after finding a non-zero velocity along the face's axis.
eng::Vec3 MGPelota_Player::LinePlaneIntersection(const eng::Vec3& linePoint, const eng::Vec3& lineVec,
                                                 const eng::Vec3& planeNormal, const eng::Vec3& planePoint) {
    const float d = eng::Vec3::Dot(lineVec, planeNormal);
    if (d == 0.0f) return {};
    const float t = eng::Vec3::Dot(planePoint - linePoint, planeNormal) / d;
    const eng::Vec3 dir = lineVec.Length() <= 1e-5f ? eng::Vec3() : lineVec.Normalized();
    return linePoint + dir * t;
}

// Flies the ball from p until it leaves the box A or the steps run out, in which case the leg's
// face stays negative. Positions and velocities are plain copies, so no physics body is moved.
// When given, the vertices keep their size and are filled in place.
PelotaFlightLeg PredictPelotaLeg(eng::Vec3 p, eng::Vec3 v, float drag, const eng::Vec3& g, float dt,
                                 const eng::Bounds& A, int everyStep, std::vector<eng::Vec3>* vertices) {
    struct Face {
        int axis;
        float sign;  // the crossing moves this way along the axis
        eng::Vec3 normal;
        bool high;
    };
    // The order is a contract: the index found here is stored as the leg's face and later picks
    // the wall collider in PredictImpactAndBounce. Normals point into the court. If one step
    // crosses two faces, the earlier entry wins.
    static const Face kFaces[6] = {{0, 1, {-1, 0, 0}, true},  {0, -1, {1, 0, 0}, false}, {1, 1, {0, -1, 0}, true},
                                   {1, -1, {0, 1, 0}, false}, {2, 1, {0, 0, -1}, true},  {2, -1, {0, 0, 1}, false}};
    PelotaFlightLeg leg;
    const int verts = vertices ? static_cast<int>(vertices->size()) : 0;
    const eng::Vec3 mn = A.min(), mx = A.max();
    for (int i = 0; i < PelotaFlightLeg::MAX_STEPS; ++i) {
        const float k = eng::Mathf::Clamp01(1 - drag * dt);
        // Gravity comes first, then drag, then the move with the new velocity; another order would
        // bend the path away from the one intended. With drag 0.5 and a step of 0.02, k is 0.99,
        // so a sideways speed of 10 becomes 9.9 and moves 0.198. The clamp keeps heavy drag from
        // reversing the ball.
        v = (v + g * dt) * k;
        const eng::Vec3 q = p + v * dt;
        for (int f = 0; f < 6 && leg.face < 0; ++f) {
            const Face& face = kFaces[f];
            const float vel = v[face.axis], to = q[face.axis];
            // Testing the direction as well as the position matters for chained legs: one that
            // starts on a wall and moves inward is not reported as hitting that wall again.
            const bool crossed = face.high ? (vel > 0 && to > mx[face.axis]) : (vel < 0 && to < mn[face.axis]);
            if (!crossed) continue;
            leg.face = f;
            leg.normal = face.normal;
            leg.point = MGPelota_Player::LinePlaneIntersection(p, v, face.normal, face.high ? mx : mn);
            // Pins the point to the court's maximum x for this face, whatever the intersection
            // returned.
            if (f == PelotaFlightLeg::GOAL) leg.point.x = mx.x;
        }
        if (leg.face < 0) p = q;
        // With a vertex every 5 steps and 33 vertices, steps 0, 5 and so on up to 160 are stored;
        // a longer flight is still simulated but no longer drawn.
        if (vertices && everyStep > 0 && i % everyStep == 0 && i / everyStep < verts) {
            (*vertices)[static_cast<std::size_t>(i / everyStep)] = leg.face >= 0 ? leg.point : q;
            leg.lastVertex = i / everyStep;
        }
        leg.steps = i + 1;
        if (leg.face >= 0) break;
    }
    // This is the velocity at the crossing, not yet mirrored; the caller turns it into the bounce.
    leg.velocity = v;
    return leg;
}

void MGPelota_Player::DrawTrajectory(const eng::Vec3& startVelocity, int predictImpacts) {
    if (!trajectoryLine.Get()) trajectoryLine = GetComponent<eng::LineRenderer>();
    eng::LineRenderer* line = trajectoryLine.Get();
    if (line) line->SetEnabled(true);
    const MGPelota_Ball* ball = Ball();
    if (predictImpacts > 0 && ball) PredictImpactAndBounce(ball->position(), startVelocity, predictImpacts, line);
}

// Handles one leg, then hands the rest to DrawTrajectoryFromBounce, which calls back with one
// impact fewer: 3 marks BouncePoint3, then 2 and 1, and at 0 the chain ends. The start velocity is
// really an impulse and is divided by the ball's mass before the flight.
MGPelota_BouncePos* MGPelota_Player::PredictImpactAndBounce(const eng::Vec3& startPosition,
                                                            const eng::Vec3& startVelocity, int predictImpacts,
                                                            eng::LineRenderer* lineRenderer) {
    if (lineRenderer) trajectoryLine = lineRenderer;
    eng::LineRenderer* line = lineRenderer ? trajectoryLine.Get() : nullptr;
    // Gives every vertex a valid position before the flight overwrites some of them.
    if (line) line->positions.assign(static_cast<std::size_t>(std::max(trajectoryVerts, 0)), startPosition);
    const MGPelota_Ball* ball = Ball();
    const eng::RigidBody* body = ball ? ball->GetComponent<eng::RigidBody>() : nullptr;
    const float m = ball ? ball->Mass() : 1.0f;
    const float drag = body ? body->drag() : 0.0f;
    const MGPelota* game = Game();
    eng::GameObject* markerObject = eng::World::FindByName("BouncePoint" + std::to_string(predictImpacts));
    MGPelota_BouncePos* marker = markerObject ? markerObject->GetComponent<MGPelota_BouncePos>() : nullptr;
    const eng::Bounds A = game ? game->arenaBounds : eng::Bounds();
    const PelotaFlightLeg leg =
        PredictPelotaLeg(startPosition, m != 0 ? startVelocity / m : startVelocity, drag, eng::Physics::Gravity(),
                         eng::Time::FixedStep(), A, drawLineEveryStep, line ? &line->positions : nullptr);
    eng::Vec3 markerPos = markerObject ? markerObject->transform()->position() : startPosition;
    if (leg.face >= 0) {
        markerPos = leg.point;
        if (markerObject) markerObject->transform()->SetPosition(leg.point);
        if (marker && game) {
            // Must stay in the same order as the face table in PredictPelotaLeg.
            const eng::Ref<eng::Collider>* faces[6] = {&game->rightWall, &game->leftWall, &game->roof,
                                                       &game->ground,    &game->backWall, &game->frontWall};
            marker->myBounceCollider = *faces[leg.face];
        }
    }
    if (line)
        for (int i = std::max(leg.lastVertex, 0); i < static_cast<int>(line->positions.size()); ++i)
            line->positions[static_cast<std::size_t>(i)] = markerPos;
    if (predictImpacts > 0) {
        const eng::Vec3 N = leg.face >= 0 ? leg.normal : eng::Vec3(-1, 0, 0);
        // Mirrors the velocity about the wall: (10, -2, 3) against normal (-1, 0, 0) gives (-10,
        // -2, 3). Speed is not lost here but in the next call.
        const eng::Vec3 R = leg.velocity - N * (2 * eng::Vec3::Dot(leg.velocity, N));
        DrawTrajectoryFromBounce(markerPos, R, predictImpacts - 1,
                                 markerObject ? markerObject->GetComponent<eng::LineRenderer>() : nullptr);
    }
    return marker;
}

// Draws a rough preview on the marker's own line, then continues the prediction. The drawn path
// uses its own scaled steps and tests just the ground at y = 0, so its shape does not feed into
// the next impact.
void MGPelota_Player::DrawTrajectoryFromBounce(const eng::Vec3& startPosition, const eng::Vec3& startVelocity,
                                               int predictImpacts, eng::LineRenderer* lineRenderer) {
    const MGPelota_Ball* ball = Ball();
    const eng::RigidBody* body = ball ? ball->GetComponent<eng::RigidBody>() : nullptr;
    const float m = ball ? ball->Mass() : 1.0f;
    if (lineRenderer) {
        const float a = body ? body->angularDrag() : 0.0f;
        const float drag = body ? body->drag() : 0.0f;
        const float dt = eng::Time::FixedStep();
        const eng::Vec3 g = eng::Physics::Gravity();
        lineRenderer->positions.assign(static_cast<std::size_t>(std::max(trajectoryVerts, 0)), startPosition);
        eng::Vec3 u = startVelocity * (1 - a) * 0.666f, q = startPosition, landing;
        bool landed = false;
        for (auto& vertex : lineRenderer->positions) {
            vertex = landed ? landing : q;
            const float k = eng::Mathf::Clamp01(1 - 5 * drag * dt);
            u = (u + g * dt * 3.333f) * k;
            q = q + u * dt * 3.333f;
            // The first point below the ground is projected straight up to y = 0, and the
            // remaining vertices repeat it so the line stops there.
            if (q.y < 0 && !landed) {
                landed = true;
                landing = eng::Vec3(q.x, 0, q.z);
            }
        }
    }
    // Multiplying by the mass restores the impulse the callee expects, leaving 0.666 of the speed:
    // 12 at mass 2 goes in as about 16 and flies at about 8. The null line leaves the first leg's
    // drawing untouched.
    if (predictImpacts > 0) PredictImpactAndBounce(startPosition, startVelocity * m * 0.666f, predictImpacts, nullptr);
}

// The constant exists for its initialiser, which registers the component and its collider field by
// name.
static const auto kRegBounce = eng::Register<MGPelota_BouncePos, eng::Component>("MGPelota_BouncePos")
                                   .Field("myBounceCollider", &MGPelota_BouncePos::myBounceCollider);

}  // namespace zot
