// A menu button bound by name to one numeric option (a volume). Confirm puts it in editing mode: the
// menu stops navigating, the value follows a pointer drag (and the menu stick left and right, so a
// keyboard or pad player can set it too), and the options are saved when editing ends.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/SceneEvent.h"
#include "engine/core/math/Vector.h"
#include "game/ui/menu/GUIButton.h"

namespace eng {
class GameObject;
}

namespace zot {

class OptionsEnum_FLOAT;

class GUIOptionSlider : public GUIButton {
public:
    // Value units per second the menu stick moves the value while editing.
    static constexpr float kStickSpeed = 40.0f;

    std::string optionFieldName;
    // Raised when the value's integer part changes.
    eng::SceneEvent<> OnValueChanged;
    // Shown while editing.
    eng::Ref<eng::GameObject> arrowGO;
    eng::Vec3 lastPointerPos;
    bool sliding = false;
    // Value units per screen pixel dragged.
    float mobileSlideSensitivity = 0.2f;

    OptionsEnum_FLOAT* option() const { return _optionFloat; }
    bool editing() const;

    void UpdateText();

    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ConfirmDown() override;
    void Update() override;

private:
    // Moves the value by `amount`; a change shows, is saved when editing ends, and ticks.
    void MoveBy(float amount);

    void SaveIfChanged();

    OptionsEnum_FLOAT* _optionFloat = nullptr;
    // Frames since editing began: the confirm that began it, and one in the next frame, do not end it.
    float _skipOneFrame = 0.0f;
    // Time since the last tick sound; negative while the next tick must wait.
    float _sfxTime = 0.0f;
    bool _mustSave = false;
    std::int64_t endedFrame_ = -1;
    eng::EventToken textToken_ = 0;
};

}  // namespace zot
