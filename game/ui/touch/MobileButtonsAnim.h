// The look of a touch button: its released and pressed sprites, and the optional flashing, pulsing and
// alternating "press me" blink that tutorials switch on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Renderer;
}

namespace zot {

class MobileButtonsAnim : public eng::Component {
public:
    eng::Ref<eng::Renderer> BtnOff;  // released look (may be missing)
    eng::Ref<eng::Renderer> BtnOn;   // pressed look (may be missing)
    float speedFlash = 0.0f;         // 0: off
    float speedScale = 0.0f;
    float frequencyUpDown = 0.0f;
    float startScale = 80.0f;
    float endScale = 80.0f;
    float _tFlash = 0.0f, _tScale = 0.0f, _tFrequency = 0.0f;

    void PressDown();
    void PressUp();

    void Start() override;
    void Update() override;
};

}  // namespace zot
