// Makes a parked or running train look alive: suspension, springs, wheels and body bob on sine waves,
// and the whole train sways along its own axis around the place the scene (or a chase) gives it.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class Transform;
}

namespace zot {

class LVL_WESTERN_TrainAnim : public eng::Component {
public:
    eng::Ref<eng::Transform> susp, subSusp, spring, wheels, body;
    float freq = 1.0f;
    float amp = 0.1f;
    bool shakeBody = true;
    std::vector<std::pair<eng::Ref<eng::Transform>, eng::Vec3>> _originalLocalPos;  // part and its rest place
    eng::Vec3 originalPosition;  // the train's own local place; a chase steers it

    void Start() override;
    void Update() override;
    void Shake(eng::Transform* part, float f, float a, float offset);

    // The bob of a part at engine time t.
    float ShakeOffset(float t, float f, float a, float offset) const;
    // The sway along the train's own x at engine time t.
    static float Sway(float t);
};

}  // namespace zot
