/*
 * Simulates the rope as a chain of nodes and copies the result onto the beads. Bounce and Open
 * start routines that move `pick` each frame; FixedUpdate lets Simulate pull the chain after it
 * and LateUpdate draws, both only while _bouncing or _opening is set. An opening ends by starting
 * a bounce, and a third routine feeds the ghost lines with delayed copies of the points.
 */
#include "game/props/ring/RingRope.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldCaps.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"

namespace zot {

eng::Vec3 RingRope::midPoint() const {
    if (!start || !end) return transform()->position();
    return (start->position() + end->position()) * 0.5f;
}

void RingRope::Start() {
    nPoints = std::max(nPoints, 2);
    const auto n = static_cast<std::size_t>(nPoints);
    _points.assign(n, {});
    _pointsGhost.assign(n, {});
    _pointsOpen.assign(n, {});
    _nodes.assign(n, {});
    const eng::Vec3 a = start ? start->position() : transform()->position();
    const eng::Vec3 b = end ? end->position() : a;
    eng::Transform* local = lineRenderers.empty() ? nullptr : lineRenderers[0].Get();
    for (std::size_t i = 0; i < n; ++i) {
        // The last node stops one step short of the end anchor.
        const float f = std::clamp(static_cast<float>(i) / static_cast<float>(nPoints), 0.0f, 1.0f);
        const eng::Vec3 p = a + (b - a) * f;
        // Equal old and new positions mean no starting speed, so the first Simulate leaves the
        // points on the straight line.
        _nodes[i] = {p, p};
        _points[i] = local ? local->InverseTransformPoint(p) : p;
        _pointsGhost[i] = _points[i];
    }
    // Each line gets one bead per point, copied from its first child.
    auto fill = [&](std::vector<eng::Ref<eng::Transform>>& lines) {
        for (auto& line : lines) {
            eng::Transform* t = line.Get();
            // A line without a child has no bead to copy. Beads are only added, so a line with
            // more children than points keeps the extra ones.
            if (!t || t->childCount() == 0) continue;
            eng::GameObject* bead = t->GetChild(0)->gameObject();
            while (t->childCount() < nPoints) eng::Instantiate(bead, t);
        }
    };
    fill(lineRenderers);
    fill(lineRenderersGhost);
    Simulate();
    Draw();
}

void RingRope::FixedUpdate() {
    if (_bouncing || _opening) Simulate();
}

void RingRope::LateUpdate() {
    if (_bouncing || _opening) Draw();
}

// Each step moves the nodes, converts them for drawing, places the held node and then restores the
// spacing. The points are taken before the last two, so a pull by the pick reaches the lines one
// step later.
void RingRope::Simulate() {
    if (_nodes.empty()) return;
    const float dt = eng::Time::FixedStep();
    eng::Transform* local = lineRenderers.empty() ? nullptr : lineRenderers[0].Get();
    const int n = static_cast<int>(_nodes.size());
    for (int i = 0; i < n; ++i) {
        VerletNode& node = _nodes[static_cast<std::size_t>(i)];
        // No gravity, and the step squared leaves the rope nearly without inertia: it follows the pick.
        const eng::Vec3 next = node.position + (node.position - node.oldPosition) * (dt * dt);
        node.oldPosition = node.position;
        node.position = next;
        eng::Vec3& p = _points[static_cast<std::size_t>(i)];
        p = local ? local->InverseTransformPoint(next) : next;
        // Mirrored, flattened height, which Draw gives to every line but index 2 during an
        // opening: a rise of 1 in y becomes a drop of 0.3, so y 0 gives 2.566 and y 1 gives 2.266.
        _pointsOpen[static_cast<std::size_t>(i)] = {p.x, 2.566f - 0.3f * p.y, p.z};
    }
    if (pick && start && end) {
        const float span = start->position().z - end->position().z;
        if (std::fabs(span) > 1e-5f) {
            // Counts nodes from the start anchor by depth: with 20 points, a pick a quarter of the
            // way along has a ratio of 0.75, giving 20 - 15 = 5. At the end anchor k is 20, which
            // the range test drops.
            const int k = nPoints - static_cast<int>((pick->position().z - end->position().z) / span * nPoints);
            // A pick beyond the anchors holds nothing.
            if (k >= 0 && k < n) _nodes[static_cast<std::size_t>(k)].position = pick->position();
        }
    }
    for (int it = 0; it < iterations; ++it) {
        for (int i = 0; i + 1 < n; ++i) {
            VerletNode& a = _nodes[static_cast<std::size_t>(i)];
            VerletNode& b = _nodes[static_cast<std::size_t>(i + 1)];
            if (i == 0 && start) a.position = start->position();
            if (i == n - 2 && end) a.position = end->position();
            const eng::Vec3 diff = a.position - b.position;
            const float dist = diff.Length();
            // Each node takes half the error: with nodeDist 0.1 and nodes 0.2 apart, c is -0.5 and
            // both move 0.05 inwards. Coinciding nodes get no correction, which avoids a division
            // by zero.
            const float c = dist > 0.0f ? (nodeDist - dist) / dist : 0.0f;
            a.position = a.position + diff * (c * 0.5f);
            b.position = b.position - diff * (c * 0.5f);
        }
    }
}

void RingRope::DrawLine(eng::Transform* line, const std::vector<eng::Vec3>& pts) {
    if (!line) return;
    // Points are in the first line's space and every line draws them in its own, so the lines of one
    // rope stack at their own heights.
    const int count = std::min(line->childCount(), static_cast<int>(pts.size()));
    for (int i = 0; i < count; ++i) line->GetChild(i)->SetLocalPosition(pts[static_cast<std::size_t>(i)]);
}

void RingRope::Draw() {
    ++_drawCount;
    for (std::size_t i = 0; i < lineRenderers.size(); ++i)
        DrawLine(lineRenderers[i].Get(), _opening && i != 2 ? _pointsOpen : _points);
    for (auto& ghost : lineRenderersGhost) DrawLine(ghost.Get(), _pointsGhost);
}

void RingRope::StartOnGame(eng::Routine r) {
    // On the game controller, so that a rope switched off mid-swing does not freeze bent.
    if (Game::exists()) Game::instance()->StartRoutine(std::move(r));
    else StartRoutine(std::move(r));
}

void RingRope::Bounce(const eng::Vec3& pos, const eng::Vec3& dir) {
    if (pick) pick->SetPosition(pos);
    // The bounce is started first because the ghost routine ends as soon as neither flag is set.
    // One ghost routine serves overlapping bounces.
    StartOnGame(BounceCR(pos, dir));
    if (!_ghostRunning) StartOnGame(GhostCR());
}

void RingRope::Open(float speed) { StartOnGame(OpenCR(pick ? pick->position() : midPoint(), speed)); }

void RingRope::OnTriggerEnter(eng::Collider* other) {
    if (other && other->gameObject()->GetComponentInParent<Character>()) Open(0.5f);
}

// Runs for about 2.7 seconds (1 / 0.3666). The pick swings along dir by five times the curve
// value, while its base point p closes part of the gap to the middle each frame.
eng::Routine RingRope::BounceCR(eng::Vec3 pos, eng::Vec3 dir) {
    eng::Ref<RingRope> self(this);
    eng::Vec3 p = pos;
    float t = 0.0f;
    _bouncing = true;
    while (true) {
        // The routine can outlive the rope, so self is tested after each wait before members are
        // touched.
        if (!self) co_return;
        if (t >= 1.0f) break;
        t += eng::Time::Delta() * 0.3666f;
        const float a = bounceCurve.Evaluate(t);
        if (pick) pick->SetPosition(p + dir * (a * 5.0f));
        p = p + (midPoint() - p) * std::clamp(intensityCurve.Evaluate(t), 0.0f, 1.0f);
        // Set again each frame because an earlier bounce that ends meanwhile clears the flag.
        _bouncing = true;
        co_await eng::EndOfFrame;
    }
    _bouncing = false;
}

eng::Routine RingRope::GhostCR() {
    eng::Ref<RingRope> self(this);
    _ghostRunning = true;
    _pointsGhost = _points;
    while (self && (_bouncing || _opening)) {
        co_await eng::Seconds{0.12222f};
        if (!self) co_return;
        _pointsGhost = _points;
    }
    if (self) _ghostRunning = false;
}

// speed is the share of the curve run per second: 0.5 takes 2 seconds. It must be above zero, or t
// never reaches 1.
eng::Routine RingRope::OpenCR(eng::Vec3 pos, float speed) {
    eng::Ref<RingRope> self(this);
    eng::Vec3 p = pos;
    const eng::Vec3 rest{pos.x, std::clamp(pos.y, 0.0f, 2.0f), pos.z};
    float t = 0.0f;
    _opening = true;
    while (true) {
        if (!self) co_return;
        if (t >= 1.0f) break;
        t += eng::Time::Delta() * speed;
        const float a = openCurve.Evaluate(t);
        // The curve drives only the height, kept between 0 and 8.5: from y 1, a curve value of 1
        // lifts the pick to 6, and 2 is cut to 8.5.
        if (pick) pick->SetPosition({p.x, std::clamp(p.y + a * 5.0f, 0.0f, 8.5f), p.z});
        p = p + (midPoint() - p) * std::clamp(intensityCurve.Evaluate(t), 0.0f, 1.0f);
        co_await eng::EndOfFrame;
    }
    if (pick) pick->SetPosition(rest);
    _opening = false;
    // The rope settles with a small upward bounce.
    Bounce(midPoint(), {0.0f, 0.2f, 0.0f});
}

static const auto kReg = eng::Register<RingRope, eng::Component>("RingRope")
                             .Field("lineRenderers", &RingRope::lineRenderers)
                             .Field("lineRenderersGhost", &RingRope::lineRenderersGhost)
                             .Field("nPoints", &RingRope::nPoints)
                             .Field("start", &RingRope::start)
                             .Field("end", &RingRope::end)
                             .Field("pick", &RingRope::pick)
                             .Field("iterations", &RingRope::iterations)
                             .Field("nodeDist", &RingRope::nodeDist)
                             .Field("bounceCurve", &RingRope::bounceCurve)
                             .Field("intensityCurve", &RingRope::intensityCurve)
                             .Field("openCurve", &RingRope::openCurve)
                             .Method("Open", &RingRope::Open);
// Each point is a bead object and every iteration walks all points each frame.
static const bool kCaps = eng::CapField("RingRope", "nPoints", 200) && eng::CapField("RingRope", "iterations", 200);

}  // namespace zot
