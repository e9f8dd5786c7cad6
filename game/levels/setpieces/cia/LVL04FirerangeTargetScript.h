// A shooting-range target: it waits a while at its start mark, slides out to its end mark, stays, and
// slides back, for as long as its object is active. Targets of one range start out of step with one
// another by a random delay of up to five seconds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAnimator.h"

namespace zot {

class LVL04FirerangeTargetScript : public eng::Component {
public:
    static constexpr float START_RANGE = 5.0f;  // the first cycle's random delay is below this

    eng::Ref<eng::Transform> startTarget;
    eng::Ref<eng::Transform> endTarget;
    eng::Ref<eng::SpriteAnimator> sniperAnim;  // kept for the scene; the cycle does not use it

    void Start() override;

private:
    eng::Routine Cycle(float startRange);
};

}  // namespace zot
