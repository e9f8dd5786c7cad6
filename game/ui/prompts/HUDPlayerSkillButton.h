// The button of an action for one input-mapping player with a pressed and a released frame: the car
// chase's skill icons. There is no touch look.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "engine/input/Controller.h"

namespace eng {
class InputPlayer;
class SpriteAnimator;
class TextMesh;
class Transform;
}  // namespace eng

namespace zot {

class HUDPlayerSkillButton : public eng::Component {
public:
    eng::Ref<eng::SpriteAnimator> gamepadButton;
    eng::Ref<eng::SpriteAnimator> keyboardButton;
    eng::Ref<eng::TextMesh> keyboardText;
    float offsetText = 10.0f;
    eng::Vec3 _startPosText{0, 0, 0};
    eng::ControllerType _controllerType = eng::ControllerType::Custom;  // the kind the last Show found
    eng::Ref<eng::Transform> _transform;

    void Show(eng::InputPlayer* player, std::string_view actionName);
    void Hide();
    void SetPressed() { ShowFrame(1); }
    void SetReleased() { ShowFrame(0); }

    void Start() override;

private:
    void ShowFrame(int frame);
};

}  // namespace zot
