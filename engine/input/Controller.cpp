// Element states, prompt names and vibration of one input device.
#include "engine/input/Controller.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace eng {
namespace {

// Order must match PadButton: ElementName indexes this table with the button number, checked only
// against PadButton::Count, and ElementIndex returns the position found here.
constexpr std::string_view kPadButtons[] = {"A",
                                            "B",
                                            "X",
                                            "Y",
                                            "Back",
                                            "Guide",
                                            "Start",
                                            "Left Stick Button",
                                            "Right Stick Button",
                                            "Left Shoulder",
                                            "Right Shoulder",
                                            "D-Pad Up",
                                            "D-Pad Down",
                                            "D-Pad Left",
                                            "D-Pad Right"};
// Same positions as kPadButtons, so "Cross" and "A" both resolve to button 0.
constexpr std::string_view kSonyButtons[] = {"Cross",     "Circle",   "Square",     "Triangle",   "Share",
                                             "PS Button", "Options",  "L3",         "R3",         "L1",
                                             "R1",        "D-Pad Up", "D-Pad Down", "D-Pad Left", "D-Pad Right"};
constexpr std::string_view kPadAxes[] = {"Left Stick X",  "Left Stick Y", "Right Stick X",
                                         "Right Stick Y", "Left Trigger", "Right Trigger"};
constexpr std::string_view kSonyAxes[] = {"Left Stick X", "Left Stick Y", "Right Stick X", "Right Stick Y", "L2", "R2"};
constexpr std::string_view kMouseButtons[] = {"Left Mouse Button", "Right Mouse Button", "Middle Mouse Button",
                                              "Mouse Button 3", "Mouse Button 4"};
constexpr std::string_view kMouseAxes[] = {"Mouse Horizontal", "Mouse Vertical", "Mouse Wheel"};

// Sixteen characters hold any 32-bit int with its sign, so the conversion cannot run out of room.
std::string Numbered(std::string_view prefix, int n) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(prefix) + std::string(buf, r.ptr);
}

// "Button 3" / "Axis 2" → 3 / 2; -1 otherwise.
int ParseNumbered(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) return -1;
    int n = -1;
    auto rest = name.substr(prefix.size());
    auto r = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    // The whole remainder must be a number: "Button 3x" and "Button " give -1. "Button -2" does
    // parse, and ElementIndex rejects it in its range check.
    if (r.ec != std::errc{} || r.ptr != rest.data() + rest.size()) return -1;
    return n;
}

// Taking the array by reference lets N follow the table, so adding a name needs no separate count.
template <std::size_t N>
int IndexIn(const std::string_view (&table)[N], std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string_view ControllerTypeName(ControllerType type) {
    switch (type) {
        case ControllerType::Keyboard: return "Keyboard";
        case ControllerType::Mouse: return "Mouse";
        case ControllerType::Joystick: return "Joystick";
        case ControllerType::Custom: return "Custom";
    }
    return "Custom";
}

// hardwareName_ copies name_, which works because name_ is declared first and members are
// initialised in declaration order. Negative counts become 0; cast to size_t unchanged they would
// ask for a huge vector.
Controller::Controller(int id, ControllerType type, std::string name, int buttonCount, int axisCount)
    : id_(id), type_(type), name_(std::move(name)), hardwareName_(name_),
      buttons_(static_cast<std::size_t>(std::max(0, buttonCount))),
      axesLive_(static_cast<std::size_t>(std::max(0, axisCount)), 0.0f),
      axes_(static_cast<std::size_t>(std::max(0, axisCount)), 0.0f) {
    switch (type) {
        case ControllerType::Keyboard: mapTypeText_ = "keyboard"; break;
        case ControllerType::Mouse:
            mapTypeText_ = "mouse";
            // Mouse axes sum motion between frames instead of holding a position, and a dead zone
            // of 0 keeps small movements from being dropped.
            accumulatingAxes_ = true;
            deadZone_ = 0;
            break;
        case ControllerType::Joystick: mapTypeText_ = "gamepad"; break;
        case ControllerType::Custom: mapTypeText_ = "custom"; break;
    }
}

Controller::~Controller() {
    // After SDL_Quit the handles are already freed by SDL; closing them again would touch freed memory.
    if (pad_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(pad_);
    if (joystick_ && SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_JoystickClose(joystick_);
}

// An index out of range reads as not pressed, so maps may refer to buttons this device lacks.
bool Controller::GetButton(int i) const { return i >= 0 && i < buttonCount() && buttons_[i].held; }
bool Controller::GetButtonDown(int i) const { return i >= 0 && i < buttonCount() && buttons_[i].Down(); }
bool Controller::GetButtonUp(int i) const { return i >= 0 && i < buttonCount() && buttons_[i].Up(); }

float Controller::GetAxisRaw(int i) const { return (i >= 0 && i < axisCount()) ? axes_[i] : 0.0f; }

float Controller::GetAxis(int i) const {
    float v = GetAxisRaw(i);
    // Values at or beyond the dead zone pass unscaled: at 0.2, an input of 0.19 gives 0 and 0.21
    // gives 0.21, so the output jumps at the edge.
    return std::fabs(v) < deadZone_ ? 0.0f : v;
}

bool Controller::GetAnyButton() const {
    return std::any_of(buttons_.begin(), buttons_.end(), [](const ButtonElement& b) { return b.held; });
}
bool Controller::GetAnyButtonDown() const {
    return std::any_of(buttons_.begin(), buttons_.end(), [](const ButtonElement& b) { return b.Down(); });
}

std::string Controller::ElementName(ElementType type, int index) const {
    const bool button = type == ElementType::Button;
    switch (type_) {
        // On the keyboard the button index is the key code itself, and there are no axes to name.
        case ControllerType::Keyboard: return button ? KeyElementName(static_cast<KeyCode>(index)) : std::string{};
        case ControllerType::Mouse:
            if (button && index >= 0 && index < kMouseButtonCount) return std::string(kMouseButtons[index]);
            if (!button && index >= 0 && index < static_cast<int>(MouseAxis::Count))
                return std::string(kMouseAxes[index]);
            return {};
        default: break;
    }
    if (isMappedPad()) {
        if (button && index >= 0 && index < static_cast<int>(PadButton::Count))
            return std::string(sony_ ? kSonyButtons[index] : kPadButtons[index]);
        if (!button && index >= 0 && index < static_cast<int>(PadAxis::Count))
            return std::string(sony_ ? kSonyAxes[index] : kPadAxes[index]);
    }
    // Devices without a name table, and pad elements beyond the tables, get a numbered name that
    // ElementIndex can read back if the index exists.
    return Numbered(button ? "Button " : "Axis ", index);
}

int Controller::ElementIndex(ElementType type, std::string_view name) const {
    const bool button = type == ElementType::Button;
    int i = -1;
    switch (type_) {
        case ControllerType::Keyboard:
            if (!button) return -1;
            i = static_cast<int>(KeyCodeFromName(name));
            // Code 0 counts as no key, so it is reported as unknown.
            return i == 0 ? -1 : i;
        case ControllerType::Mouse: return button ? IndexIn(kMouseButtons, name) : IndexIn(kMouseAxes, name);
        default: break;
    }
    if (isMappedPad()) {
        i = button ? IndexIn(kPadButtons, name) : IndexIn(kPadAxes, name);
        // Both name sets are tried whatever the pad's own style, so content that says "L2" and
        // content that says "Left Trigger" both find axis 4.
        if (i < 0) i = button ? IndexIn(kSonyButtons, name) : IndexIn(kSonyAxes, name);
        if (i >= 0) return i;
    }
    i = ParseNumbered(name, button ? "Button " : "Axis ");
    const int count = button ? buttonCount() : axisCount();
    return (i >= 0 && i < count) ? i : -1;
}

bool Controller::SupportsVibration() const {
    // Pads driven by a script or synthesised events have no device; they record like a rumbling pad would.
    return type_ == ControllerType::Joystick && (pad_ == nullptr || rumbleCapable_);
}

void Controller::SetVibration(int motor, float level, float seconds) {
    if (!SupportsVibration() || motor < 0 || motor > 1) return;
    // Non-finite levels become 0 before the clamp, because std::clamp would let NaN through to the
    // integer conversion in ForwardRumble.
    level = std::clamp(std::isfinite(level) ? level : 0.0f, 0.0f, 1.0f);
    seconds = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    motorLevel_[motor] = level;
    motorRemaining_[motor] = seconds;
    // Recorded after clamping, so the list shows the values in effect. Calls rejected above leave
    // no entry, and neither does StopVibration.
    vibrationRequests_.push_back({motor, level, seconds});
    ForwardRumble();
}

void Controller::StopVibration() {
    if (!SupportsVibration()) return;
    // Read before the levels are cleared; the device is contacted only if a motor was actually on.
    const bool wasOn = motorLevel_[0] > 0 || motorLevel_[1] > 0;
    motorLevel_[0] = motorLevel_[1] = 0;
    motorRemaining_[0] = motorRemaining_[1] = 0;
    if (wasOn) ForwardRumble();
}

float Controller::vibrationLevel(int motor) const { return (motor == 0 || motor == 1) ? motorLevel_[motor] : 0.0f; }

void Controller::TickVibration(float seconds) {
    bool changed = false;
    for (int m = 0; m < 2; ++m) {
        // A remaining time of 0 with a level above 0 means run until stopped, so such a motor must
        // not be counted down.
        if (motorLevel_[m] <= 0 || motorRemaining_[m] <= 0) continue;
        motorRemaining_[m] -= seconds;
        // The small margin absorbs rounding left by repeated subtraction, which could otherwise
        // keep the motor on for one extra tick.
        if (motorRemaining_[m] <= 1e-6f) {
            motorRemaining_[m] = 0;
            motorLevel_[m] = 0;
            changed = true;
        }
    }
    if (changed) ForwardRumble();
}

void Controller::ForwardRumble() {
    if (!pad_) return;
    // Maps 0..1 to the full 16-bit range: 0.5 becomes 32768. It relies on SetVibration having
    // clamped the level.
    auto toU16 = [](float v) { return static_cast<Uint16>(std::lround(v * 65535.0f)); };
    // Our own timers end the rumble, so ask SDL for a long one and refresh it on every change.
    SDL_GameControllerRumble(pad_, toU16(motorLevel_[0]), toU16(motorLevel_[1]), 600000u);
}

void Controller::SetButtonLive(int i, bool down) {
    if (i < 0 || i >= buttonCount()) return;
    auto& b = buttons_[i];
    b.live = down;
    // Stays set after a release, so a tap that starts and ends between two frames is still seen by
    // LatchFrame.
    if (down) b.pressedSinceFrame = true;
}

void Controller::SetAxisLive(int i, float value) {
    if (i < 0 || i >= axisCount() || !std::isfinite(value)) return;
    // Accumulated motion can exceed 1 and is kept as it is; positions are held to -1..1. A
    // non-finite value is ignored above, leaving the last good one.
    axesLive_[i] = accumulatingAxes_ ? value : std::clamp(value, -1.0f, 1.0f);
}

void Controller::AddAxisDelta(int i, float delta) {
    if (i < 0 || i >= axisCount() || !std::isfinite(delta)) return;
    axesLive_[i] += delta;
}

// Changes only the live state, so held buttons still report Up at the next LatchFrame. A press not
// yet latched is still delivered for one frame.
void Controller::ReleaseAll() {
    for (auto& b : buttons_) b.live = false;
    if (!accumulatingAxes_) std::fill(axesLive_.begin(), axesLive_.end(), 0.0f);
}

// Call once per frame after the device events; a second call would end Down and Up early and clear
// the mouse motion.
void Controller::LatchFrame() {
    activeThisFrame_ = false;
    for (auto& b : buttons_) {
        // Must come before held is overwritten, as Down and Up compare the two. For a tap between
        // frames, this frame gives held and Down, and the next gives Up.
        b.prevHeld = b.held;
        b.held = b.live || b.pressedSinceFrame;
        b.pressedSinceFrame = false;
        if (b.Down()) activeThisFrame_ = true;
    }
    for (std::size_t i = 0; i < axes_.size(); ++i) {
        axes_[i] = axesLive_[i];
        if (accumulatingAxes_) axesLive_[i] = 0;  // motion is per frame
        else if (std::fabs(axes_[i]) >= deadZone_ && axes_[i] != 0) activeThisFrame_ = true;
    }
}

}  // namespace eng
