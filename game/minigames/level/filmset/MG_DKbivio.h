// A branch point of the climbing course: it releases damagers at random intervals (or when told to), and
// while it is working it turns every damager that rolls into it towards its own target. Its working
// state may toggle at random intervals, so that damagers sometimes roll straight on. It counts unscaled
// time, so a pause does not stop it. Its damagers go beside it, under the course's object, and go with it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class Collider;
class Transform;
}  // namespace eng

namespace zot {

class MG_DKdamager;

class MG_DKbivio : public eng::Component {
public:
    eng::Ref<eng::Transform> dirTarget;   // where this branch sends damagers
    eng::Ref<MG_DKdamager> damagerModel;  // what it releases
    bool genera = false;                  // release one on the next frame
    eng::Vec2 minMaxRandomGeneration;     // seconds between releases; (0, 0) for none
    eng::Vec2 minMaxRandomTimeWorking;    // seconds between toggles; (0, 0) for none
    bool working = true;
    float _t = 0.0f, _timeout = 0.0f;
    float _tWorking = 0.0f, _timeoutWorking = 0.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void GenerateDamager() { Release(); }
    // Releases one damager and returns it (none without a template).
    MG_DKdamager* Release();
    // The heading this branch gives: towards its target, zero when it stands on it or has none.
    eng::Vec3 Heading() const;

private:
    static bool IsOff(const eng::Vec2& range) { return range.SqrLength() < 1e-10f; }
};

}  // namespace zot
