// Camera-driven parallax for background scenery: while the camera handler travels from the `start`
// marker to the `end` marker, each layer slides across its own span around the markers' middle, so far
// layers (small span multiplier) crawl and near ones keep pace with the camera.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector.h"

namespace zot {

// One layer of a scroller: what moves, how wide its span is and where it sat when the scroller started.
struct ScrollerLayer {
    eng::Ref<eng::Transform> transform;
    float mul = 1.0f;  // the layer's span multiplier: 0 keeps it at the middle
    float offsetX = 0.0f;
    eng::Vec3 startPosition{0, 0, 0};  // world position recorded by Initialize

    void Initialize();
    // Places the layer for a camera value (clamped to 0..1) between the markers' x, with the scroller's
    // centre shift and global span multiplier; y and z stay where they were recorded.
    void Update(float cameraValue, float startX, float endX, float scrollerOffsetX = 0.0f, float scrollerMul = 1.0f);
};

class Scroller : public eng::Component {
public:
    eng::Ref<eng::Transform> start;  // a missing marker counts as x = 0
    eng::Ref<eng::Transform> end;
    float mul = 1.0f;
    float offsetX = 0.0f;
    std::vector<ScrollerLayer> layers;

    // Derived values, recomputed on every read.
    float startX() const;
    float endX() const;
    float spanX() const { return endX() - startX(); }
    float halfSpanX() const { return spanX() / 2.0f; }
    float midX() const { return startX() + halfSpanX() + offsetX; }
    // Where the camera handler stands between the markers, 0..1. Markers at the same x, or a level
    // without a camera handler, read 0.
    float cameraValue() const;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace zot
