// Steps a buggy model's heading so the drawn buggy turns in clear steps rather than smoothly: each
// frame the model takes its buggy's rotation with the y and w parts rounded to quarters. The buggy's
// controller lines the body up with the same stepped heading while its wheels are straight.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Quat.h"

namespace zot {

class DuneBugged_RotationClamper : public eng::Component {
public:
    eng::Ref<eng::Transform> referenceTransform;
    eng::Quat rotationOffset = eng::Quat::identity();
    eng::Quat bubi = eng::Quat::identity();  // the last stepped rotation
    int bubi_multiplier_h = 4;
    int bubi_multiplier_v = 25;

    void Start() override;
    void Update() override;
    // The stepped form of `q`: y and w to the nearest 1/h, halves to even; the result made unit again
    // so that a body can take it (a zero quaternion reads as none).
    eng::Quat Quantized(const eng::Quat& q) const;
    static eng::Quat Quantize(const eng::Quat& q, int h);
};

}  // namespace zot
