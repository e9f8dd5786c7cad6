// The touch controls of a scene: the arrow buttons or the touch stick for moving, the action buttons, and
// the analog pad of the minigames; shown while no pad or keyboard is in use.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace zot {

class MobileInputManager : public eng::Component {
public:
    eng::Ref<eng::GameObject> virtualPad;               // the minigames' analog pad
    eng::Ref<eng::GameObject> mobileMultiTouchButtons;  // the action buttons
    eng::Ref<eng::GameObject> mobileMoveButtons;        // the four arrows
    eng::Ref<eng::GameObject> mobileTouchDirectional;   // the touch stick
    bool useTouchDirectional = false;                   // move with the stick instead of the arrows

    static MobileInputManager* instance();  // none when the scene has no touch controls
    // Arrows, stick and action buttons all go.
    void HideVirtualPad();
    // The movement control in use comes back; the action buttons are left as they are.
    void ShowVirtualPad();
    void ShowMultiTouchButtons();
    void ShowAnalogicPad();
    void HideAnalogicPad();

    void Awake() override;

private:
    static inline eng::Ref<MobileInputManager> instance_;
};

}  // namespace zot
