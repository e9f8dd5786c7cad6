// The touch controls as one input state per frame for the minigames, which read `state` directly.
// Directions come at full length: a minigame hero moves at full speed however little the stick is pushed.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/characters/input/InputState.h"

namespace zot {

class MobileInputManager;
class MobileMoveButtons;
class MobileMultiTouchButtons;

class MobileMGInput : public eng::Component {
public:
    using ButtonState = InputState::ButtonState;

    eng::Ref<MobileInputManager> manager;
    eng::Ref<MobileMultiTouchButtons> mobileMultiTouchBtns;
    eng::Ref<MobileMoveButtons> mobileMoveBtns;  // minigames link or hide arrows through it

    InputState& state() { return _state; }
    ButtonState GetMobileButtonState(std::string_view name);
    ButtonState GetMobileRun() const;
    // The touch state standing in for a named action ("Attack0", "Attack1", "Block", "Grab"); off for any
    // other name.
    ButtonState ActionState(std::string_view action) const;
    // The stick as a pad's "AxisX" and "AxisY": up on the screen is +y, flipped by the invert-Y option.
    eng::Vec2 Stick() const;
    bool GetAnyActionDOWN() const;
    bool GetAnyActionPRESSED() const;

    void Update() override;

private:
    InputState _state;
};

}  // namespace zot
