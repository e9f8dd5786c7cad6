// The named action buttons of the touch controls. Every frame each finger presses the buttons its ray
// meets (the finger on the stick excepted), several at once if need be; readers ask by name, and a
// press or release is handed to the first reader only.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/characters/input/InputState.h"

namespace zot {

class MultiTouchButton;

class MobileMultiTouchButtons : public eng::Component {
public:
    std::vector<eng::Ref<MultiTouchButton>> buttons;
    bool IsVisible = true;
    eng::Vec3 camRayOffset{0, 0, 0};
    std::vector<bool> pressedButtons;      // this frame, one per button
    std::vector<bool> pressedButtonsPrev;  // the frame before

    // The first button of that name decides; later namesakes are never asked.
    MultiTouchButton* Find(std::string_view name) const;
    bool GetButtonDown(std::string_view name);
    bool GetButtonPressed(std::string_view name) const;
    bool GetButtonUp(std::string_view name);
    // The four-way state of a button for an input state; the press and the release it reports are used up.
    InputState::ButtonState GetButtonState(std::string_view name);
    bool GetMobileAnyButtonDown();
    bool GetMobileAnyButtonUp();
    bool GetMobileAnyButton() const;
    void SetVisible(bool visible);
    void ResetBtns();

    void Start() override;
    void Update() override;
};

}  // namespace zot
