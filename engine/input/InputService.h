// Internal state of the input service, shared by the files of engine/input (not for game code).
#pragma once

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Declares the state behind the input service: the loaded action, category, layout and map data,
// the devices and players, and the per-frame and touch state. A MapTemplate groups
// TemplateBindings for one kind of device in one category and layout. Devices that come or go wait
// in arriving and leaving until the next Update, so the device lists need not change in the middle
// of a frame.
struct TemplateBinding {
    // EvaluateFrame skips bindings with a negative action id, so one left at -1 in a map drives
    // nothing.
    int actionId = -1;
    ElementType type = ElementType::Button;
    int elementIndex = -1;
    Pole pole = Pole::Positive;
    AxisRange range = AxisRange::Full;
    bool invert = false;
};

struct MapTemplate {
    std::string mapType;  // "keyboard", "mouse", "gamepad", "joystick"
    int categoryId = 0;
    int layoutId = 0;
    std::vector<TemplateBinding> bindings;
};

// One shared instance with public members, so the code that uses it must keep the lists below
// consistent with each other.
class InputService {
public:
    static InputService& Get();       // initialises from content on first use
    // For callers that must not set off the initialisation from content that Get performs.
    static InputService* Existing();  // null before first use
    static void Destroy();

    // Data.
    std::vector<ActionInfo> actions;
    std::vector<NamedId> categories;
    std::vector<NamedId> layouts;
    std::vector<MapTemplate> templates;
    int playerCount = 4;
    std::vector<int> keyboardLayoutOfPlayer;
    int joystickLayout = 0;
    std::vector<int> keyboardPlayers{0};
    std::vector<int> mousePlayers{0};
    std::vector<int> systemCategories;
    std::vector<int> systemKeyboardLayouts{0};

    // Devices and players.
    std::vector<std::unique_ptr<Controller>> owned;
    // Plain pointers that keep nothing alive. A controller's entry here, and keyboard, mouse and
    // lastActive where they point to it, must be cleared before its unique_ptr is released.
    std::vector<Controller*> controllers;
    std::vector<std::unique_ptr<Controller>> arriving;  // opened, announced at the next Update
    std::vector<int> leaving;                           // controller ids, announced at the next Update
    std::vector<std::unique_ptr<InputPlayer>> ownedPlayers;
    std::vector<InputPlayer*> players;
    std::vector<InputPlayer*> allPlayers;
    Controller* keyboard = nullptr;
    Controller* mouse = nullptr;
    Controller* lastActive = nullptr;
    // Counts from 0, so a zero id must not be read as no controller.
    int nextControllerId = 0;
    int nextMapId = 1;
    bool ready = false;

    Event<const ControllerEventArgs&> connected, preDisconnect, disconnected;

    // Frame.
    std::uint64_t frame = 0;
    bool frameBegun = false;
    bool anyFrameBegun = false;
    ScriptedInput script;
    int screenW = 1280, screenH = 720;
    Vec2 mousePos;

    // Touch.
    struct Finger {
        long long id = 0;
        Vec2 pos;
        bool began = false, ended = false, moved = false, canceled = false;
    };
    std::vector<Finger> fingers;
    std::vector<TouchPoint> touches;
    bool mouseSimulation = true;
    Vec2 simulatedLast;
    struct TouchButtonState {
        bool now = false, atFrameStart = false;
    };
    // std::less<> allows lookup by string_view without building a std::string for each query.
    std::map<std::string, TouchButtonState, std::less<>> touchButtons;
    std::map<std::string, float, std::less<>> touchAxes;

    // Set-up helpers.
    void ResetData();
    bool LoadServiceJson(std::string_view text, std::string_view source, std::vector<std::string>* mapFiles);
    bool LoadMapJson(std::string_view text, std::string_view source);
    void BuildPlayersAndDevices();
    Controller* MakeController(ControllerType type, std::string name, int buttons, int axes);
    static void Classify(Controller& c, int sdlType);
    std::unique_ptr<Controller> Prototype(std::string_view mapType) const;

    // Frame helpers.
    Controller* ByInstance(int instanceId);
    Controller* FindController(int id);
    void ApplyDeviceChanges();
    void Announce(Controller* c);
    void Retire(int controllerId);
    void UpdateTouches();
    void BeginFrameNow(std::uint64_t f);
};

}  // namespace eng
