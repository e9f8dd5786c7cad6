// The mast shakes side to side together with the second hero's figure on it, between StartShake and
// EndShake; both go back exactly where they stood.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector.h"

namespace zot {

class LVL01MastSHaker : public eng::Component {
public:
    eng::Ref<eng::Transform> mast;
    eng::Ref<eng::Transform> orvanel;  // the second hero's figure on the mast
    float speed = 1.0f;
    float amplitude = 1.0f;
    eng::Vec3 _orvanelStartPos;
    eng::Vec3 _mastStartPos;
    bool _shaking = false;
    float _t = 0.0f;

    void StartShake();
    void EndShake();
    void Update() override;
};

}  // namespace zot
