// A buggy's drawn model: 0.2 s after its first frame it takes a cell of the race's car atlas (and leaves
// a shadow-only copy of itself behind on the buggy); after every frame its display quad is put on the
// buggy, snapped to the 10-pixels-per-unit grid and tilted toward the race camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Vector.h"

namespace zot {

class DuneBugged_CarAtlas : public eng::Component {
public:
    static constexpr float PIXELS_PER_METERS = 10.0f;
    static eng::Quat quadRotation();  // Euler (45, -90, 0)

    int index = -1;  // the model's cell
    eng::Ref<eng::GameObject> quad;
    eng::Ref<eng::Transform> referenceTransform;  // the buggy's root

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void Initialize();

    // A position on the grid the quads are drawn on: each coordinate floored to a tenth of a unit.
    static eng::Vec3 Snapped(const eng::Vec3& p);
};

}  // namespace zot
