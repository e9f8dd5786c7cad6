// The touch controls of a scene: the arrow buttons or the touch stick for moving, the named action
// buttons, the skip button and the minigames' analog pad. They go away while a gamepad is plugged in,
// follow the HUD, and may be pinned next to something on screen or in the world.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {
struct ControllerEventArgs;
class Transform;
}  // namespace eng

namespace zot {

class IMobileMove;
class MobileMGInput;
class MobileMoveButtons;
class MobileMultiTouchButtons;
class MobileTouchDirectional;
class MultiTouchButton;

class MobileInputManager : public eng::Component {
public:
    eng::Ref<eng::GameObject> virtualPad;  // the minigames' analog pad
    eng::Ref<MobileMultiTouchButtons> mobileMultiTouchButtons;
    eng::Ref<MobileMoveButtons> mobileMoveButtons;
    eng::Ref<MobileTouchDirectional> mobileTouchDirectional;
    eng::Ref<MultiTouchButton> skipButton;
    eng::Ref<MobileMGInput> mobileMGInput;
    eng::Vec3 linkedButtonOffset{0, 0, 0};  // one offset shared by every link
    bool HudIsVisible = false;              // the HUD's visibility last seen
    bool useTouchDirectional = false;       // move with the stick instead of the arrows
    bool noMoveInput = false;               // the scene shows no movement control at all
    bool IgnoreHUDvisibility = false;
    std::string buttonIsLinked;  // the name last linked, or empty

    static MobileInputManager* instance();  // none when the scene has no touch controls
    IMobileMove* CurrentMobileMove() const;
    // Arrows, stick and action buttons all go.
    void HideVirtualPad();
    // The movement control in use comes back; the action buttons are left as they are.
    void ShowVirtualPad();
    void ShowMultiTouchButtons();
    void ShowAnalogicPad();
    void HideAnalogicPad();
    void EnableMGInput();

    void LinkButtonToSceneObject(std::string_view nameAction, eng::Transform* sceneObject, const eng::Vec3& offset);
    void LinkButtonToObject(std::string_view nameAction, eng::Transform* screenObject, const eng::Vec3& offset,
                            bool forceUnlinkBefore = false);
    void UnlinkButton(std::string_view nameAction);
    void SetColliderSize(std::string_view nameAction, const eng::Vec3& size);
    void ResetColliderSize(std::string_view nameAction);
    static std::string GetMobileAction(std::string_view action);
    void Pause();

    // A gamepad, not a phone's fingerprint sensor posing as one.
    static bool IsGamepad(const eng::ControllerEventArgs& e);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void hConnected(const eng::ControllerEventArgs& e);
    void hDisconnected(const eng::ControllerEventArgs& e);
    void SetMoveVisible(bool visible);
    void SetButtonsVisible(bool visible);
    static inline eng::Ref<MobileInputManager> instance_;
    std::uint64_t connectedToken_ = 0, disconnectedToken_ = 0;
};

}  // namespace zot
