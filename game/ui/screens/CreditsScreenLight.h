// The light of the credits screen, brightening and dimming along a curve as the scrolling text passes
// through its band.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Curve.h"

namespace eng {
class SpriteRendererBase;
class Transform;
}  // namespace eng

namespace zot {

class CreditsScreenLight : public eng::Component {
public:
    eng::Curve lightCurve;
    eng::Ref<eng::SpriteRendererBase> screenLight;
    eng::Ref<eng::Transform> startLighting;
    eng::Ref<eng::Transform> endLightinh;
    eng::Ref<eng::Transform> TextPosition;
    float speed = 0.5f;
    float prevY = 0.0f;
    float step = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace zot
