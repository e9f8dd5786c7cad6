// Endless background motion: every layer drifts towards +x at a speed that grows with its depth, and any
// piece of scenery that has fallen behind the camera's left border is moved ahead of its right border
// again, so a handful of pieces make an endless strip (train rides, chases).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace zot {

class ScrollRecycler : public eng::Component {
public:
    // One moving layer: its transform and the renderers on it and below it, taken once when made.
    struct Layer {
        eng::Ref<eng::Transform> transform;
        std::vector<eng::Ref<eng::Renderer>> renderers;
        int extraPad = 0;
        float originalY = 0.0f;  // world y when made
        float originalZ = 0.0f;  // local z when made

        Layer() = default;
        Layer(eng::Transform* t, int pad);
        // Moves every renderer that lies further left of the camera's left border than its half width,
        // the margin and the pad, by one camera width plus both margins and the pad (y and z kept).
        void Recylce(int extraMargin);
    };

    std::vector<eng::Ref<eng::Transform>> layers;
    eng::Ref<eng::Transform> foreground;
    float speed = 1.0f;
    float parallaxFactor = 1.0f;
    float yOffset = 0.0f;
    int extraMargin = 30;

    static constexpr int kForegroundPad = 50;

    void Start() override;
    void Update() override;
    void UpdateLayer(Layer& layer);

    const std::vector<Layer>& records() const { return records_; }
    float nearestDepth() const { return nearest_; }
    float farthestDepth() const { return farthest_; }

private:
    std::vector<Layer> records_;
    float nearest_ = 0.0f;
    float farthest_ = 0.0f;
};

}  // namespace zot
