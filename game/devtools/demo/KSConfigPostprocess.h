// The showcase demo's post-processing panel: H shows or hides the help label and the mouse cursor, R puts
// the bloom and the colour tuning back to the values the scene started with.
#pragma once

#include "engine/core/Component.h"

namespace eng {
class BloomEffect;
}

namespace zot {

class KSConfigPostprocess : public eng::Component {
public:
    eng::Ref<eng::BloomEffect> bloom;
    float vintageAmount = 0.0f;
    float blurSize = 1.0f;
    float bloomIntensity = 1.0f;
    float bloomThreshold = 0.6f;
    float hue = 0.0f;
    float saturation = 1.0f;
    float value = 1.0f;
    float _vintageAmount = 0.0f;
    float _blurSize = 0.0f;
    float _bloomIntensity = 0.0f;
    float _bloomThreshold = 0.0f;
    float _hue = 0.0f;
    float _saturation = 0.0f;
    float _value = 0.0f;
    bool _visible = true;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void ResetParams();
};

}  // namespace zot
