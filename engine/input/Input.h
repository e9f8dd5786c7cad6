// The input service: players 0..3 and the system player reading named actions through controller maps,
// the devices (keyboard, mouse, hot-plugged pads) with their notifications, raw key, pointer and touch
// polling, and the scripted device that replays a file of frame-stamped input.
//
// Frame loop, once per frame in phase 1:
//     Input::BeginFrame(frameNumber);            // scripted lines of this frame are applied here
//     while (SDL_PollEvent(&e)) Input::HandleEvent(e);
//     Input::Update(unscaledDeltaSeconds);       // values are latched: stable until the next Update
// Works without SDL being initialised (scripted device and synthesised events only), and with the dummy
// video driver. Content comes from <content>/input/*.json, loaded on first use.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/math/Vector.h"
#include "engine/input/InputPlayer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace eng {

struct ControllerEventArgs {
    int controllerId = -1;
    std::string name;
    ControllerType type = ControllerType::Joystick;
};

class Input {
public:
    // Set-up. Initialize loads <contentDir>/input (default: the engine's content folder,
    // ContentPath::Root); a missing or broken file logs and leaves the built-in action list without maps.
    static bool Initialize(std::string_view contentDir = {});
    // For tests and tools: the same data from texts (the service file and one text per map kind:
    // "keyboard", "mouse", "gamepad", "joystick").
    static bool InitializeFromText(std::string_view serviceJson,
                                   const std::vector<std::pair<std::string, std::string>>& mapFiles);
    // Drops every device, player and script; the next use initialises again.
    static void Shutdown();
    static bool IsReady();

    // Frame entry points.
    static void BeginFrame(std::uint64_t frameNumber);
    static void HandleEvent(const SDL_Event& event);
    static void Update(float unscaledDeltaSeconds = 0.0f);
    static std::uint64_t frameNumber();

    // Players.
    static const std::vector<InputPlayer*>& Players();     // ids 0..3
    static const std::vector<InputPlayer*>& AllPlayers();  // plus the system player, last
    static InputPlayer* Player(int id);                    // null for unknown ids
    static InputPlayer* SystemPlayer();

    // Names.
    static int ActionId(std::string_view name);  // -1 when unknown
    static bool HasAction(std::string_view name);
    static const ActionInfo* Action(int id);
    static const std::vector<ActionInfo>& Actions();
    static int CategoryId(std::string_view name);  // -1 when unknown
    static int LayoutId(std::string_view name);
    static std::string_view CategoryName(int id);
    static std::string_view LayoutName(int id);
    static const std::vector<NamedId>& Categories();
    static const std::vector<NamedId>& Layouts();

    // Devices: keyboard, mouse, then pads in connection order.
    static const std::vector<Controller*>& Controllers();
    static Controller* FindController(int id);
    static Controller* KeyboardController();
    static Controller* MouseController();
    static void Joysticks(std::vector<Controller*>& out);
    static Controller* LastActiveController();
    // Takes every pad away from players 0..3 in id order (the system player keeps them for menus).
    static void RemoveAllJoysticks();
    // A pad without hardware (scripts, tests); it arrives and leaves at the next Update like a real one.
    // Returns the id the pad will have.
    static int ConnectVirtualPad(std::string_view name);
    static void DisconnectPad(int controllerId);
    // The controller database: SDL game-controller mapping lines ("GUID,name,a:b0,..." one a line, '#'
    // comments) that teach SDL the layout of pads it does not know. Read from
    // `<content>/input/gamecontrollerdb.txt` when the service starts, so pads plugged in later get their
    // layout. Bad lines are logged and skipped. Returns the lines taken (0 while SDL's game-controller
    // subsystem is down).
    static int AddControllerMappings(std::string_view text, std::string_view sourceName);

    // Raised during Update (phase 1) in the order the devices came and went.
    static Event<const ControllerEventArgs&>& OnControllerConnected();
    static Event<const ControllerEventArgs&>& OnControllerPreDisconnect();
    static Event<const ControllerEventArgs&>& OnControllerDisconnected();

    // Any key, mouse button or pad button, any device.
    static bool AnyKeyDown();
    static bool AnyKey();

    // Every player, the system player included.
    static void SetMapsEnabledAll(bool enabled, std::string_view category, std::string_view layout = {});
    static void SetMapsEnabledAll(bool enabled, int categoryId, int layoutId = -1);

    static ControllerMap* FindMap(int mapId);
    // Element name of the content default binding of an action for a kind of device ("keyboard",
    // "gamepad", ...), in a category and layout, for a pole; empty when the content has none.
    static std::string DefaultElementName(std::string_view mapType, int categoryId, int layoutId, int actionId,
                                          Pole pole);

    // Scripted device: see ScriptedInput.h for the line format. Lines of a frame are applied in
    // BeginFrame of that frame, in file order. False (and a log line) when the file cannot be read.
    static bool LoadScript(const std::string& path);
    static bool LoadScriptText(std::string_view text, std::string_view sourceName = "script");

    // Screen size in pixels, for pointer and touch positions when SDL has no window to ask.
    static void SetScreenSize(int width, int height);

private:
    friend class InputPlayer;
    static int NewMapId();
    // Builds a player's map from the content default of the controller's kind; null when none.
    static std::unique_ptr<ControllerMap> BuildDefaultMap(const Controller& c, int categoryId, int layoutId);
};

// Raw keyboard polling in the saved numbering; left and right modifiers are distinct keys.
class Keyboard {
public:
    static bool GetKey(KeyCode code);
    static bool GetKeyDown(KeyCode code);
    static bool GetKeyUp(KeyCode code);
    static void KeysHeld(std::vector<KeyCode>& out);  // ascending codes
    static void KeysDown(std::vector<KeyCode>& out);
};

// Pointer: position in pixels with the origin bottom-left; buttons 0 left, 1 right, 2 middle.
class Mouse {
public:
    static Vec2 Position();
    static bool GetButton(int button);
    static bool GetButtonDown(int button);
    static bool GetButtonUp(int button);
    static float ScrollDelta();
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct TouchPoint {
    int fingerId = 0;
    Vec2 position;  // pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

// Touches of this frame, and the named on-screen buttons ("Fire1", "Jump", "Pause"...) that the game's
// touch layer presses. On desktop the left mouse button stands in as finger 0 while no real touch is down.
class Touch {
public:
    static int Count();
    static TouchPoint Get(int index);  // neutral point for a bad index
    static void SetMouseSimulation(bool on);
    static bool mouseSimulation();

    // Touch buttons: the state set now, compared with the state at the start of the frame.
    static void SetButton(std::string_view name, bool down);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // Touch-stick style axes the game's touch layer feeds ("Horizontal", "Vertical"); 0 when never set.
    static void SetAxis(std::string_view name, float value);
    static float GetAxis(std::string_view name);
    static void ReleaseAll();
};

}  // namespace eng
