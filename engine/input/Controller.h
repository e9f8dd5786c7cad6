// Input devices as the mapping layer sees them: the keyboard, the mouse, game pads (SDL game controllers,
// unmapped joysticks and pads driven by a script) with their element states, names and vibration motors.
#pragma once

#include "engine/input/KeyCode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct _SDL_GameController;
struct _SDL_Joystick;

namespace eng {

enum class ControllerType { Keyboard, Mouse, Joystick, Custom };
enum class ElementType { Button, Axis };

std::string_view ControllerTypeName(ControllerType type);  // "Keyboard", "Mouse", "Joystick", "Custom"

// Element numbering of mapped pads; follows SDL's game-controller order so events index straight in.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
// Mouse elements: buttons 0 left, 1 right, 2 middle, 3-4 extra; axes are per-frame motion (y up) and wheel.
enum class MouseAxis { Horizontal, Vertical, Wheel, Count };
constexpr int kMouseButtonCount = 5;

// Button state as the frame sees it: held now, held last frame, and whether it went down since then
// (a press and release between two frames still reads as one frame of "held").
struct ButtonElement {
    bool live = false;
    bool held = false;
    bool prevHeld = false;
    bool pressedSinceFrame = false;
    bool Down() const { return held && !prevHeld; }
    bool Up() const { return !held && prevHeld; }
};

struct VibrationRequest {
    int motor = 0;
    float level = 0.0f;
    float seconds = 0.0f;  // 0: until stopped
};

class Controller {
public:
    Controller(int id, ControllerType type, std::string name, int buttonCount, int axisCount);
    ~Controller();
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    int id() const { return id_; }
    ControllerType type() const { return type_; }
    const std::string& name() const { return name_; }
    const std::string& hardwareName() const { return hardwareName_; }
    // Template type names ("XBOX", "GAMEPAD", "UNKNOWN"; empty for keyboard and mouse).
    const std::vector<std::string>& templates() const { return templates_; }
    // Which default maps the device uses: "keyboard", "mouse", "gamepad", "joystick".
    const std::string& mapTypeText() const { return mapTypeText_; }
    bool isMappedPad() const { return mapTypeText_ == "gamepad"; }
    // SDL joystick instance id, -1 for devices SDL does not know (keyboard, mouse, scripted pads).
    int instanceId() const { return instanceId_; }

    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    int axisCount() const { return static_cast<int>(axes_.size()); }
    // Frame values (stable for the frame).
    bool GetButton(int index) const;
    bool GetButtonDown(int index) const;
    bool GetButtonUp(int index) const;
    // Axes after the dead zone: sticks in -1..1 with up and right positive, triggers 0..1.
    float GetAxis(int index) const;
    float GetAxisRaw(int index) const;  // before the dead zone
    bool GetAnyButton() const;
    bool GetAnyButtonDown() const;
    // A button went down or an axis left its dead zone this frame (pointer motion does not count).
    bool activeThisFrame() const { return activeThisFrame_; }

    float deadZone() const { return deadZone_; }
    void SetDeadZone(float dz) { deadZone_ = dz; }

    // Element names for prompts: "Right Arrow", "A", "Cross", "Left Stick X", "Button 4".
    std::string ElementName(ElementType type, int index) const;
    // Inverse for content: saved key names, element names, or the pad's canonical names; -1 when unknown.
    int ElementIndex(ElementType type, std::string_view name) const;

    // Vibration: two motors on pads (0 low frequency / left, 1 high frequency / right).
    bool SupportsVibration() const;
    int MotorCount() const { return SupportsVibration() ? 2 : 0; }
    void SetVibration(int motor, float level, float seconds = 0.0f);
    void StopVibration();
    float vibrationLevel(int motor) const;
    // Every request in call order, kept so tests and the debug view can see what the game asked for.
    const std::vector<VibrationRequest>& vibrationRequests() const { return vibrationRequests_; }

    // Device side, used by the input service and the scripted device.
    void SetButtonLive(int index, bool down);
    void SetAxisLive(int index, float value);
    void AddAxisDelta(int index, float delta);  // accumulating axes (mouse motion, wheel)
    void ReleaseAll();
    void LatchFrame();  // makes the live state this frame's state
    void TickVibration(float seconds);

private:
    friend class InputService;
    friend class Input;
    void ForwardRumble();

    int id_;
    ControllerType type_;
    std::string name_;
    std::string hardwareName_;
    std::vector<std::string> templates_;
    std::string mapTypeText_;
    int instanceId_ = -1;
    _SDL_GameController* pad_ = nullptr;
    _SDL_Joystick* joystick_ = nullptr;
    bool sony_ = false;
    bool accumulatingAxes_ = false;
    bool rumbleCapable_ = false;

    std::vector<ButtonElement> buttons_;
    std::vector<float> axesLive_;
    std::vector<float> axes_;
    float deadZone_ = 0.2f;
    bool activeThisFrame_ = false;

    float motorLevel_[2] = {0, 0};
    float motorRemaining_[2] = {0, 0};
    std::vector<VibrationRequest> vibrationRequests_;
};

}  // namespace eng
