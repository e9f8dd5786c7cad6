// One on-screen touch button: a box in front of the camera that the touch layer presses by name
// ("Fire1", "Jump", "Skip"...). Presses and releases are kept until read, so a tap between two readings
// is not lost; gameplay may pin the button next to an object.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Ray.h"

namespace eng {
class BoxCollider;
class Transform;
}  // namespace eng

namespace zot {

class MobileButtonsAnim;

class MultiTouchButton : public eng::Component {
public:
    static constexpr float DOUBLE_TAP_TIME = 0.5f;

    std::string ButtonName;
    bool pressed = false;
    bool pressDown = false;  // not read yet
    bool pressUp = false;    // not read yet
    bool forceHidden = false;
    eng::Vec3 positionInCam{0, 0, 0};
    eng::Ref<eng::Transform> sceneObjectTransform;   // world object followed (at most one link)
    eng::Ref<eng::Transform> screenObjectTransform;  // screen object followed
    eng::Vec3 startBtnPos{0, 0, 0};                  // where an unlinked button goes back to
    eng::Ref<MobileButtonsAnim> buttonAnim;
    double _timeFirstTap = -1000.0;
    bool doubleTap = false;  // stays until someone clears it
    bool PauseButton = false;
    eng::Ref<eng::BoxCollider> _collider;
    eng::Vec3 startColliderSize{0, 0, 0};

    void PressDown();
    void PressUp();
    bool GetButtonDown();  // reads and clears
    bool GetButtonUp();
    bool IsPressed() const { return pressed; }
    bool GetDoubleTap() const { return doubleTap; }
    void ResetDoubleTap() { doubleTap = false; }
    void SetColliderSize(const eng::Vec3& size);
    void ResetColliderSize();
    bool Hit(const eng::Ray& ray) const;

    void Start() override;
    void Update() override;
};

}  // namespace zot
