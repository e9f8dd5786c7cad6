// A side rope of the boxing ring: a small verlet rope between two anchors that lies still until a bounce
// pushes it out and lets it swing back, or an opening lifts it to let fighters through. A still rope
// costs nothing per frame.
//
// Each line is drawn as beads: the line's first child is the bead, copied once per point at set-up, and
// every bead is put on its point. All points live in the local space of the first line, and each
// line draws them in its own space.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Curve.h"

namespace zot {

class RingRope : public eng::Component {
public:
    struct VerletNode {
        eng::Vec3 position;     // world space
        eng::Vec3 oldPosition;  // world space, the step before
    };

    std::vector<eng::Ref<eng::Transform>> lineRenderers;
    std::vector<eng::Ref<eng::Transform>> lineRenderersGhost;  // trail the rope by a few frames
    int nPoints = 20;
    eng::Ref<eng::Transform> start;  // the anchors differ in depth: the rope runs along z
    eng::Ref<eng::Transform> end;
    eng::Ref<eng::Transform> pick;  // where the rope is held during a bounce or an opening
    int iterations = 50;
    float nodeDist = 0.1f;
    eng::Curve bounceCurve;
    eng::Curve intensityCurve;  // how fast the contact point slides to the rope's middle
    eng::Curve openCurve;

    bool _bouncing = false;
    bool _opening = false;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(eng::Collider* other) override;

    void Bounce(const eng::Vec3& pos, const eng::Vec3& dir);
    void Open(float speed);

    const std::vector<VerletNode>& nodes() const { return _nodes; }
    const std::vector<eng::Vec3>& points() const { return _points; }
    // How many times the lines were written; a still rope is written once, at set-up.
    int drawCount() const { return _drawCount; }
    eng::Vec3 midPoint() const;

private:
    void Simulate();
    void Draw();
    void DrawLine(eng::Transform* line, const std::vector<eng::Vec3>& pts);
    eng::Routine BounceCR(eng::Vec3 pos, eng::Vec3 dir);
    eng::Routine GhostCR();
    eng::Routine OpenCR(eng::Vec3 pos, float speed);
    void StartOnGame(eng::Routine r);

    std::vector<VerletNode> _nodes;
    std::vector<eng::Vec3> _points;
    std::vector<eng::Vec3> _pointsGhost;
    std::vector<eng::Vec3> _pointsOpen;
    int _drawCount = 0;
    bool _ghostRunning = false;
};

}  // namespace zot
