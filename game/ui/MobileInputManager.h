// The touch controls of a scene: the virtual pad and its buttons, shown while no gamepad is connected.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace zot {

class MobileInputManager : public eng::Component {
public:
    eng::Ref<eng::GameObject> virtualPad;
    eng::Ref<eng::GameObject> multiTouchButtons;
    eng::Ref<eng::GameObject> analogicPad;

    static MobileInputManager* instance();  // none when the scene has no touch controls
    void ShowVirtualPad();
    void HideVirtualPad();
    void ShowMultiTouchButtons();
    void ShowAnalogicPad();

    void Awake() override { instance_ = this; }

private:
    static inline eng::Ref<MobileInputManager> instance_;
};

}  // namespace zot
