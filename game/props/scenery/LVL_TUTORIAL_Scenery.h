// The tutorial's night camp: the dawn that a scene animation drives (sky, film grain and the tint of the
// background), and the campfire's flickering light and shadow.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Curve.h"

namespace eng {
class NoiseEffect;
class Renderer;
class SpriteRendererBase;
class ToolkitSprite;
class Transform;
}  // namespace eng

namespace zot {

class LVL_TUTORIAL_Dawn : public eng::Component {
public:
    static constexpr const char* kKeepTint = "NOFADE";  // in an object's name: its sprite keeps its colour

    float dawnValue = 0.0f;       // driven from outside, normally by an animation of the scene
    eng::Ref<eng::Renderer> sky;  // its material has the float "_Dawn"
    std::vector<eng::Ref<eng::Transform>> fadeBG;
    std::vector<eng::Ref<eng::ToolkitSprite>> _fadeBGstk2D;         // collected at start
    std::vector<eng::Ref<eng::SpriteRendererBase>> _fadeBGsSprite;  // the other sprites, collected at start
    eng::Color _fadeStartColor = eng::Color::white();
    eng::Color _fadeEndColor = eng::Color::white();
    eng::Ref<eng::NoiseEffect> grain;  // may be empty

    // The tint of the background at `dawn`: the start colour up to 1.2, the end colour from about 1.533.
    eng::Color TintAt(float dawn) const;

    void Start() override;
    void Update() override;
};

class LVL_TUTORIAL_Fire : public eng::Component {
public:
    eng::Ref<eng::SpriteRendererBase> lightColor;
    eng::Ref<eng::SpriteRendererBase> shadowColor;
    eng::Curve lightCurve;  // alpha over the engine's time

    void Update() override;
};

}  // namespace zot
