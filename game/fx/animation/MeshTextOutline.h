// An eight-way outline under a text mesh: eight copies of the text in the outline colour, kept a screen
// step away from it in every direction.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace eng {
class TextMesh;
}  // namespace eng

namespace zot {

class MeshTextOutline : public eng::Component {
public:
    // Screen offsets of the eight copies, in steps of the outline's pixel size.
    static constexpr eng::Vec2 kOffsets[8] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

    float pixelSize = 1.0f;
    eng::Color outlineColor = eng::Color::black();
    bool resolutionDependant = false;
    int doubleResolution = 480;  // screens wider or taller than this get a doubled step

    void Start() override;
    void LateUpdate() override;
    // The screen step of this frame.
    float PixelStep() const;
    const std::vector<eng::Ref<eng::TextMesh>>& outlines() const { return outlines_; }

private:
    eng::Ref<eng::TextMesh> text_;
    std::vector<eng::Ref<eng::TextMesh>> outlines_;
};

}  // namespace zot
