#include "game/vehicles/race/DuneBugged_RotationClamper.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace zot {

eng::Quat DuneBugged_RotationClamper::Quantize(const eng::Quat& q, int h) {
    const float f = static_cast<float>(h > 0 ? h : 1);
    // std::nearbyint rounds halves to the even neighbour in the default rounding mode.
    return {q.x, std::nearbyint(q.y * f) / f, q.z, std::nearbyint(q.w * f) / f};
}

eng::Quat DuneBugged_RotationClamper::Quantized(const eng::Quat& q) const {
    eng::Quat s = Quantize(q, bubi_multiplier_h);
    const float n = std::sqrt(eng::Quat::Dot(s, s));
    if (!(n > 1e-6f)) return q;
    return {s.x / n, s.y / n, s.z / n, s.w / n};
}

void DuneBugged_RotationClamper::Start() {
    if (eng::Transform* p = transform()->parent()) {
        referenceTransform = eng::Ref<eng::Transform>(p);
        transform()->SetParent(nullptr, true);
    }
}

void DuneBugged_RotationClamper::Update() {
    eng::Transform* ref = referenceTransform.Get();
    if (!ref) return;
    bubi = Quantize(ref->rotation(), bubi_multiplier_h);
    // The model stands in its cell of the car atlas, turned in steps as its buggy turns.
    transform()->SetRotation(Quantized(ref->rotation()));
}

static const auto kReg = eng::Register<DuneBugged_RotationClamper, eng::Component>("DuneBugged_RotationClamper")
                             .Field("bubi_multiplier_h", &DuneBugged_RotationClamper::bubi_multiplier_h);

}  // namespace zot
