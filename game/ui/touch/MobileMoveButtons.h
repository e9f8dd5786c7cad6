// The four arrow buttons of the touch controls: held arrows give the direction, and a quick double tap
// on an arrow runs until it is let go.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/touch/IMobileMove.h"

namespace zot {

class MultiTouchButton;

class MobileMoveButtons : public eng::Component, public IMobileMove {
public:
    eng::Ref<MultiTouchButton> btnLeft, btnRight, btnUp, btnDown;
    bool IsVisible = true;
    bool enableAnalogic = false;  // the touch-joystick axes replace the arrows' directions
    eng::Vec3 moveVector{0, 0, 0};
    eng::Vec3 camRayOffset{0, 0, 0};
    POSITION positionOnScreen = POSITION::BottomLeft;
    float hOffset = 200.0f;
    float vOffset = 50.0f;

    eng::Vec3 GetMoveVector() override;
    bool GetRun() override;
    bool GetMobileAnyButton() override;
    bool GetMobileAnyButtonDown() override;
    void MoveToPosition(POSITION pos);
    void SetVisible(bool visible);
    void ResetBtns();

    void Start() override;
    void Update() override;

private:
    // Down, up, left, right: the order the presses are applied in.
    std::array<MultiTouchButton*, 4> Arrows() const;
    std::array<bool, 4> _pressed{}, _pressedPrev{};
    bool _placed = false;
};

}  // namespace zot
