// Devices: hot-plug notifications and assignment, last active controller, names and glyph families,
// vibration, the pointer and touch.
#include "InputTestSupport.h"

using namespace eng;

namespace test {
namespace {

// Player slots are filled in order of arrival, so pad 11 goes to player 0 and pad 12 to player 1,
// while the system player holds pads besides. The handlers write into one log, which makes the
// order of the notifications comparable as plain text.
TEST_F(InputTest, PadsArriveAndLeaveWithNotificationsInOrder) {
    std::vector<std::string> log;
    // Builds one handler per event. The returned lambda outlives this call, so it copies the
    // pointer `what` (a string literal, which lives on) and refers to `log`, which lives as long
    // as the test body.
    auto record = [&](const char* what) {
        return [&log, what](const ControllerEventArgs& a) {
            // During the pre-disconnect the pad is still assigned; after the disconnect it is gone.
            Controller* c = Input::FindController(a.controllerId);
            // The lookup goes by id and may yield null once the pad has left, so the null test has
            // to come before the player is asked.
            const bool assigned = c && Input::Player(0)->HasController(c);
            log.push_back(std::string(what) + " " + a.name + (assigned ? " (player 0)" : ""));
        };
    };
    Input::OnControllerConnected().Add(record("connected"));
    Input::OnControllerPreDisconnect().Add(record("pre"));
    Input::OnControllerDisconnected().Add(record("disconnected"));

    // A player already in a menu: a pad that joins now must answer in it at once.
    Input::Player(1)->SetMapsEnabled(true, "Menu");
    // Synthesised device events; without an SDL game-controller subsystem the index is the instance id.
    Frame(0, {PadAdded(11), PadAdded(12)});
    // The fatal form ends the test here if an arrival was lost, before the pads are indexed below.
    ASSERT_EQ(log.size(), 2u);
    std::vector<Controller*> pads;
    Input::Joysticks(pads);
    ASSERT_EQ(pads.size(), 2u);
    EXPECT_EQ(pads[0]->instanceId(), 11);
    EXPECT_TRUE(Input::Player(0)->HasController(pads[0]));
    EXPECT_TRUE(Input::Player(1)->HasController(pads[1]));
    EXPECT_TRUE(Input::SystemPlayer()->HasController(pads[1]));
    EXPECT_EQ(Input::Player(1)->joystickCount(), 1);
    EXPECT_TRUE(Input::Player(1)->hasKeyboard()) << "the keyboard serves the second player too, on its other keys";
    EXPECT_TRUE(Input::Player(0)->hasKeyboard() && Input::Player(0)->hasMouse());

    // The second pad's X attacks for player 1 only; its A confirms in player 1's menu.
    Frame(1, {PadButton(12, SDL_CONTROLLER_BUTTON_X, true), PadButton(12, SDL_CONTROLLER_BUTTON_A, true)});
    // Both presses come from pad 12 in one frame but answer through different maps. The menu map
    // was enabled before the pad existed, so the confirm shows that a joining pad takes over the
    // player's current map state.
    EXPECT_TRUE(Input::Player(1)->GetButtonDown("Attack0"));
    EXPECT_FALSE(Input::Player(0)->GetButton("Attack0"));
    EXPECT_TRUE(Input::Player(1)->GetButtonDown("Menu_Confirm"));

    // Drops the two "connected" entries, so that the comparison below sees the removal alone.
    log.clear();
    // Id 99 was never added. The expected log holds two entries, both for pad 11, so an unknown
    // removal raises no notification at all.
    Frame(2, {PadRemoved(11), PadRemoved(99)});
    EXPECT_EQ(log, (std::vector<std::string>{"pre Gamepad (player 0)", "disconnected Gamepad"}));
    EXPECT_EQ(Input::Player(0)->joystickCount(), 0);
    // Nothing is re-assigned on disconnect; the next pad fills the free slot.
    EXPECT_EQ(Input::Player(1)->joystickCount(), 1);
    // Pad 12 has moved up to the front of the list when pad 11 left, so the newcomer 13 is
    // pads[1], although it belongs to player 0.
    Frame(3, {PadAdded(13)});
    Input::Joysticks(pads);
    ASSERT_EQ(pads.size(), 2u);
    EXPECT_TRUE(Input::Player(0)->HasController(pads[1]));
}

// Ids 20 to 24 arrive in one frame. The first four go to players 0 to 3 in that order, and the
// fifth stays with the system player until somebody assigns it.
TEST_F(InputTest, AFifthPadTakesNoSlotAndControllersMoveBetweenPlayers) {
    std::vector<SDL_Event> adds;
    for (int i = 0; i < 5; ++i) adds.push_back(PadAdded(20 + i));
    Frame(0, adds);
    std::vector<Controller*> pads;
    Input::Joysticks(pads);
    ASSERT_EQ(pads.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Input::Player(i)->HasController(pads[i])) << i;
    for (auto* p : Input::Players()) EXPECT_FALSE(p->HasController(pads[4]));
    EXPECT_TRUE(Input::SystemPlayer()->HasController(pads[4]));

    // Moving a pad takes it (and its maps) away from its old player; the system player keeps it.
    Input::Player(0)->AddController(pads[3], true);
    EXPECT_FALSE(Input::Player(3)->HasController(pads[3]));
    EXPECT_TRUE(Input::Player(0)->HasController(pads[3]));
    EXPECT_TRUE(Input::SystemPlayer()->HasController(pads[3]));
    // The same lookup is made for both players: after the move it must find a map for the new
    // owner and nothing for the old one.
    EXPECT_NE(Input::Player(0)->MapOf(pads[3], 1, 0), nullptr);
    EXPECT_EQ(Input::Player(3)->MapOf(pads[3], 1, 0), nullptr);
    // Takes both of player 0's pads, its own and the one moved in, but leaves the keyboard.
    // ClearAllControllers below goes further and empties the whole list.
    Input::Player(0)->RemoveAllJoysticks();
    EXPECT_EQ(Input::Player(0)->joystickCount(), 0);
    EXPECT_TRUE(Input::Player(0)->hasKeyboard());
    Input::Player(0)->ClearAllControllers();
    EXPECT_TRUE(Input::Player(0)->controllers().empty());
    // The keyboard maps stay for a later assignment.
    EXPECT_NE(Input::Player(0)->KeyboardMap("BeatEmUp", "Default"), nullptr);
}

// The steps form one story, not separate cases: keys and stick positions carry over from frame to
// frame, so changing or reordering a step alters what the later ones should see.
TEST_F(InputTest, LastActiveControllerFollowsTheDeviceInUse) {
    Frame(0, {PadAdded(30)});
    std::vector<Controller*> pads;
    Input::Joysticks(pads);
    ASSERT_EQ(pads.size(), 1u);
    InputPlayer* p = Input::Player(0);
    EXPECT_EQ(p->lastActiveController(), nullptr);
    // One frame of input and the controller that should count as last active after it. Player 0
    // and the service as a whole must agree on it.
    struct Step {
        std::vector<SDL_Event> events;
        Controller* want;
    };
    // The stick value 20000 from the third step is still held in the fourth, which is why the pad
    // stays active there. The fifth centres the stick in the same frame as a key press, leaving
    // the keyboard as the one active device.
    const Step steps[] = {
        {{Key(SDL_SCANCODE_G, true)}, Input::KeyboardController()},
        {{PadAxis(30, SDL_CONTROLLER_AXIS_LEFTX, 3000)}, Input::KeyboardController()},  // inside the dead zone
        {{PadAxis(30, SDL_CONTROLLER_AXIS_LEFTX, 20000)}, pads[0]},
        {{Key(SDL_SCANCODE_G, false)}, pads[0]},  // a release is no activity, the stick still is
        {{PadAxis(30, SDL_CONTROLLER_AXIS_LEFTX, 0), Key(SDL_SCANCODE_SPACE, true)}, Input::KeyboardController()},
    };
    // Frame 0 was spent on connecting the pad, so the five steps run as frames 1 to 5.
    std::uint64_t f = 1;
    for (const auto& s : steps) {
        Frame(f, s.events);
        EXPECT_EQ(p->lastActiveController(), s.want) << "frame " << f;
        EXPECT_EQ(Input::LastActiveController(), s.want) << "frame " << f;
        ++f;
    }
    // G is up and the stick is back at 0, so nothing may linger on the axis from the earlier
    // steps.
    EXPECT_NEAR(p->GetAxis("AxisX"), 0.0f, 1e-6f);
}

// Two names are kept per pad: the hardware name stays as reported, while the visible name may gain
// a prefix, as in "PS4 Controller" becoming "Sony PS4 Controller". The south button's label is
// checked apart from the template, since the PS4 pad shares "GAMEPAD" with the generic one yet
// says "Cross".
TEST_F(InputTest, PadNamesAndGlyphFamilies) {
    struct Row {
        const char* name;
        const char* wantName;
        const char* wantTemplate;
        const char* southButton;
    };
    const Row rows[] = {
        {"Xbox One Controller", "XInput Xbox One Controller", "XBOX", "A"},
        {"PS4 Controller", "Sony PS4 Controller", "GAMEPAD", "Cross"},
        {"Generic USB Pad", "Generic USB Pad", "GAMEPAD", "A"},
        {"uinput-fpc", "uinput-fpc", "GAMEPAD", "A"},  // virtual devices keep their name; the game filters
    };
    std::vector<int> ids;
    // The ids are stored in row order, so ids[i] belongs to rows[i] in the loop below. The frame
    // that follows comes before any lookup by id.
    for (const auto& r : rows) ids.push_back(Input::ConnectVirtualPad(r.name));
    Frame(0);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        Controller* c = Input::FindController(ids[i]);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->name(), rows[i].wantName);
        EXPECT_EQ(c->hardwareName(), rows[i].name);
        ASSERT_EQ(c->templates().size(), 1u);
        EXPECT_EQ(c->templates()[0], rows[i].wantTemplate);
        EXPECT_EQ(c->ElementName(ElementType::Button, static_cast<int>(PadButton::A)), rows[i].southButton);
        EXPECT_EQ(c->type(), ControllerType::Joystick);
    }
    EXPECT_EQ(Input::KeyboardController()->type(), ControllerType::Keyboard);
    EXPECT_EQ(Input::MouseController()->ElementName(ElementType::Button, 0), "Left Mouse Button");
}

// Time passes for a motor only through the dt handed to Frame, so the timeout is tested without
// waiting. Levels and requests are read back from the controller, with no hardware involved.
TEST_F(InputTest, VibrationIsRecordedAndTimesOut) {
    const int id = Input::ConnectVirtualPad("Rumble Pad");
    Frame(0);
    Controller* pad = Input::FindController(id);
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->SupportsVibration());
    EXPECT_EQ(pad->MotorCount(), 2);
    // Motor 0 gets level 0.7 for 0.5 seconds. The call for motor 1 leaves out the duration, and
    // that motor runs until it is stopped.
    pad->SetVibration(0, 0.7f, 0.5f);
    pad->SetVibration(1, 2.0f);  // clamped, no time limit
    // Each of the two calls leaves its own entry, in call order, so entry 0 is the request for
    // motor 0.
    ASSERT_EQ(pad->vibrationRequests().size(), 2u);
    EXPECT_FLOAT_EQ(pad->vibrationRequests()[0].level, 0.7f);
    EXPECT_FLOAT_EQ(pad->vibrationRequests()[0].seconds, 0.5f);
    EXPECT_FLOAT_EQ(pad->vibrationLevel(1), 1.0f);
    // 0.25 of the 0.5 seconds have passed, so motor 0 still runs at its full requested level; it
    // does not fade.
    Frame(1, {}, 0.25f);
    EXPECT_FLOAT_EQ(pad->vibrationLevel(0), 0.7f);
    // 0.25 + 0.3 = 0.55 seconds exceeds the limit of 0.5, so motor 0 drops to zero while motor 1
    // is untouched.
    Frame(2, {}, 0.3f);
    EXPECT_FLOAT_EQ(pad->vibrationLevel(0), 0.0f);
    EXPECT_FLOAT_EQ(pad->vibrationLevel(1), 1.0f);
    pad->StopVibration();
    EXPECT_FLOAT_EQ(pad->vibrationLevel(1), 0.0f);

    Controller* keys = Input::KeyboardController();
    EXPECT_FALSE(keys->SupportsVibration());
    EXPECT_EQ(keys->MotorCount(), 0);
    // A device without motors ignores the request and does not even record it.
    keys->SetVibration(0, 1.0f, 1.0f);
    EXPECT_TRUE(keys->vibrationRequests().empty());
}

// Each command line starts with the frame it belongs to. A line whose frame cannot be read is
// reported at load, while the other faulty lines are reported when their frame is reached. A
// faulty line does not stop the ones after it.
TEST_F(InputTest, ScriptedPadsAndScriptErrors) {
    Script(
        "0 pad 0 connect Xbox 360 Pad\n"
        "1 pad 0 button D-Pad Up down\n"
        "1 pad 0 axis Left Stick X -0.75\n"
        "2 P0 press Grab\n"
        "3 pad 0 disconnect\n"
        "# comment lines and blank lines are fine\n"
        "\n"
        "x P0 press Attack0\n"     // no frame
        "4 P9 press Attack0\n"     // no such player
        "4 P0 press Dance\n"       // no such action
        "4 key Hyper down\n"       // no such key
        "4 pad 5 button A down\n"  // never connected
        "4 mouse 1 sideways\n");
    std::vector<std::string> names;
    // The handlers must be added before Frame(0), because the script connects the pad in that
    // frame. A leading "-" marks a disconnect, so one list shows both kinds in order.
    Input::OnControllerConnected().Add([&](const ControllerEventArgs& a) { names.push_back(a.name); });
    Input::OnControllerDisconnected().Add([&](const ControllerEventArgs& a) { names.push_back("-" + a.name); });
    InputPlayer* p = Input::Player(0);
    Frame(0);
    ASSERT_EQ(names, (std::vector<std::string>{"XInput Xbox 360 Pad"}));
    Frame(1);
    // The D-pad acts as a full deflection, up being +1, and the scripted stick value of -0.75
    // reaches the axis unchanged.
    EXPECT_FLOAT_EQ(p->GetAxis("AxisY"), 1.0f);
    EXPECT_FLOAT_EQ(p->GetAxis("AxisX"), -0.75f);
    Frame(2);
    EXPECT_TRUE(p->GetButtonDown("Grab"));
    EXPECT_TRUE(Keyboard::GetKey(KeyCode::Y));  // through the player's first controller that binds it
    Frame(3);
    EXPECT_EQ(names.back(), "-XInput Xbox 360 Pad");
    EXPECT_FLOAT_EQ(p->GetAxis("AxisY"), 0.0f);  // the pad's held elements left with it
    // The scripted press is held on the keyboard and no line releases it, so it survives the loss
    // of the pad.
    EXPECT_TRUE(p->GetButton("Grab"));
    EXPECT_EQ(warnings.size(), 1u);  // the line without a frame, at load
    Frame(4);
    // One warning from load plus one for each of the five faulty lines of frame 4 makes six.
    EXPECT_EQ(warnings.size(), 6u);
    // Comment and blank lines count towards the line number: five commands, a comment and an empty
    // line come before the faulty eighth line.
    EXPECT_NE(warnings[0].find("test:8"), std::string::npos);
}

// The left mouse button also acts as a finger: frames 1 to 4 get their touch from the mouse alone,
// and frames 5 to 7 from scripted fingers.
TEST_F(InputTest, PointerAndTouch) {
    Input::SetScreenSize(1280, 720);
    Script(
        "1 mouse move 100 200\n1 mouse 0 down\n2 mouse move 110 200\n4 mouse 0 up\n"
        "5 touch 3 down 10 20\n6 touch 3 move 15 25\n6 touch 4 down 50 60\n7 touch 3 up 15 25\n"
        "8 touchbutton Fire1 down\n9 touchbutton Fire1 up\n");
    struct Row {
        int count;
        TouchPhase phase;  // of the first touch
    };
    // The row index is the frame number. Frame 3 has no script line, so the held button turns
    // Stationary. A lifted touch is still counted in the frame it ends: frame 7 expects two
    // touches, one of them Ended.
    const Row rows[] = {{0, TouchPhase::Began},      {1, TouchPhase::Began}, {1, TouchPhase::Moved},
                        {1, TouchPhase::Stationary}, {1, TouchPhase::Ended}, {1, TouchPhase::Began},
                        {2, TouchPhase::Moved},      {2, TouchPhase::Ended}};
    for (std::uint64_t f = 0; f < std::size(rows); ++f) {
        Frame(f);
        ASSERT_EQ(Touch::Count(), rows[f].count) << "frame " << f;
        // With no touch there is no phase to compare, so the phase in row 0 is only a filler.
        if (rows[f].count) {
            EXPECT_EQ(Touch::Get(0).phase, rows[f].phase) << "frame " << f;
        }
        if (f == 1) {
            EXPECT_TRUE(Mouse::GetButtonDown(0));
            EXPECT_EQ(Mouse::Position(), Vec2(100, 200));
        }
    }
    // The state is still that of frame 7. Finger 3 keeps index 0 while it ends, finger 4 is held
    // without moving, and an index past the end yields a touch with finger id -1.
    EXPECT_EQ(Touch::Get(0).fingerId, 3);
    EXPECT_EQ(Touch::Get(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(Touch::Get(5).fingerId, -1);
    Frame(8);
    EXPECT_TRUE(Touch::GetButtonDown("Fire1"));
    EXPECT_TRUE(Touch::GetButton("Fire1"));
    Frame(9);
    EXPECT_TRUE(Touch::GetButtonUp("Fire1"));
    Frame(10);
    // The release shows for one frame only; with no new event, the next frame clears it.
    EXPECT_FALSE(Touch::GetButtonUp("Fire1"));
    // The game's touch layer may press its buttons itself between two frames.
    Touch::SetButton("Pause", true);
    // No frame is stepped in between: the press must be visible at once. A button that was never
    // set simply reads as not pressed.
    EXPECT_TRUE(Touch::GetButtonDown("Pause"));
    EXPECT_FALSE(Touch::GetButton("Jump"));
}

// The events travel through SDL's own queue here, in the same order as in Frame: begin, handle,
// update.
TEST_F(InputTest, RealSdlEventsWithTheDummyVideoDriver) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event e = Key(SDL_SCANCODE_RETURN, true);
    // SDL copies the event into its queue, so the local variable need not outlive the call.
    SDL_PushEvent(&e);
    Input::BeginFrame(0);
    SDL_Event polled;
    while (SDL_PollEvent(&polled)) Input::HandleEvent(polled);
    Input::Update();
    EXPECT_TRUE(Keyboard::GetKeyDown(KeyCode::Return));
    // Under SDL, a device index that cannot be opened (gone again already) gives no phantom pad.
    Frame(1, {PadAdded(0)});
    std::vector<Controller*> pads;
    Input::Joysticks(pads);
    EXPECT_TRUE(pads.empty());
    EXPECT_EQ(warnings.size(), 1u);
    // Input is shut down while the SDL subsystems are still up, so it can let go of what it holds
    // there. TearDown calls Shutdown once more, so a repeated call has to be harmless.
    Input::Shutdown();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// A pad SDL itself believes in: a virtual joystick with a game-controller layout and a rumble hook.
struct RumbleLog {
    // The low and high motor strengths of each call, in the order SDL made them.
    std::vector<std::pair<Uint16, Uint16>> calls;
};
// The rumble hook is a plain function pointer and cannot capture, so it reaches the test's local
// log through this global. It must be set before a rumble can be requested.
RumbleLog* gRumble = nullptr;

// Follows one pad from attaching to detaching with SDL as the source of its events, so opening,
// button and axis mapping, rumble and removal run through the real library.
TEST_F(InputTest, SdlVirtualPadGoesThroughTheGameControllerLayer) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
    RumbleLog rumble;
    gRumble = &rumble;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // With SDL's full axis and button counts, the controller enum values serve directly as the
    // virtual device's indices below.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Virtual Pad";
    desc.Rumble = [](void*, Uint16 low, Uint16 high) -> int {
        gRumble->calls.emplace_back(low, high);
        return 0;
    };
    // This is a device index, needed again to detach the pad. Looking up the open joystick takes
    // the instance id instead.
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();

    // Like Frame, but fed from SDL's queue and with a fixed 0.1 seconds per call, which the rumble
    // timing below relies on.
    auto pump = [&](std::uint64_t f) {
        Input::BeginFrame(f);
        SDL_Event e;
        while (SDL_PollEvent(&e)) Input::HandleEvent(e);
        Input::Update(0.1f);
    };
    std::vector<std::string> connected;
    Input::OnControllerConnected().Add([&](const ControllerEventArgs& a) { connected.push_back(a.name); });
    pump(0);
    ASSERT_EQ(connected.size(), 1u);
    std::vector<Controller*> pads;
    Input::Joysticks(pads);
    ASSERT_EQ(pads.size(), 1u);
    Controller* pad = pads[0];
    EXPECT_GE(pad->instanceId(), 0);
    EXPECT_TRUE(Input::Player(0)->HasController(pad));

    // SDL finds only opened joysticks this way, so a non-null result also shows that the pad was
    // opened. The handle is borrowed and is not closed here.
    SDL_Joystick* js = SDL_JoystickFromInstanceID(pad->instanceId());
    ASSERT_NE(js, nullptr);
    SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_X, 1);
    SDL_JoystickSetVirtualAxis(js, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // SDL's up
    // The values set above are only stored; this update turns them into events for the next pump
    // to poll.
    SDL_JoystickUpdate();
    pump(1);
    EXPECT_TRUE(Input::Player(0)->GetButtonDown("Attack0"));
    // The sign is flipped, since SDL counts up as negative, and the extreme -32768 must land on
    // exactly 1.
    EXPECT_FLOAT_EQ(Input::Player(0)->GetAxis("AxisY"), 1.0f);

    ASSERT_TRUE(pad->SupportsVibration());
    pad->SetVibration(0, 1.0f, 0.15f);
    ASSERT_FALSE(rumble.calls.empty());
    // Motor 0 is the low-frequency one: level 1.0 becomes 65535 there, and the high motor stays at
    // 0.
    EXPECT_EQ(rumble.calls.back(), (std::pair<Uint16, Uint16>{65535, 0}));
    pump(2);
    pump(3);  // 0.2 s later the motor is off, and SDL was told
    EXPECT_EQ(rumble.calls.back(), (std::pair<Uint16, Uint16>{0, 0}));

    std::vector<std::string> gone;
    Input::OnControllerDisconnected().Add([&](const ControllerEventArgs& a) { gone.push_back(a.name); });
    // Detaching queues the removal, which reaches the handler when the next pump polls it.
    SDL_JoystickDetachVirtual(index);
    pump(4);
    EXPECT_EQ(gone, connected);
    Input::Joysticks(pads);
    EXPECT_TRUE(pads.empty());
    // The hook writes through this pointer, so it is cleared only after the pad has been detached.
    gRumble = nullptr;
    Input::Shutdown();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// The controller database: mapping lines are handed to SDL, comments and blank lines skipped, and a line
// SDL refuses is named by file and line without stopping the rest.
TEST_F(InputTest, TheControllerDatabaseTakesGoodLinesAndNamesBadOnes) {
    // The early call must not log anything either, because the count further down allows a single
    // warning in the whole test.
    EXPECT_EQ(Input::AddControllerMappings("030000000000000000000000000000,Pad,a:b0,", "db.txt"), 0)
        << "nothing is taken while SDL's game controllers are down";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The database has a comment, a blank line, a bad line and a good one, and the good one ends
    // in \r\n to show that Windows line ends are accepted.
    const std::string db =
        "# our pads\n\nnot a mapping line\n"
        "03000000aabb0000ccdd000000000000,Odd Pad,a:b1,b:b0,x:b3,y:b2,leftx:a0,lefty:a1,\r\n";
    // The result counts accepted mappings, so the refused line adds nothing to it.
    EXPECT_EQ(Input::AddControllerMappings(db, "gamecontrollerdb.txt"), 1);
    ASSERT_EQ(warnings.size(), 1u) << "the bad line is named";
    // Skipped lines still count, which puts the bad line at number 3.
    EXPECT_NE(warnings[0].find("gamecontrollerdb.txt:3"), std::string::npos) << warnings[0];
    // SDL itself is asked for the mapping, which proves that the line arrived there and was not
    // merely counted.
    SDL_JoystickGUID guid = SDL_JoystickGetGUIDFromString("03000000aabb0000ccdd000000000000");
    char* mapping = SDL_GameControllerMappingForGUID(guid);
    ASSERT_NE(mapping, nullptr);
    EXPECT_NE(std::string(mapping).find("Odd Pad"), std::string::npos);
    // SDL allocates the returned string and the caller has to release it with SDL_free.
    SDL_free(mapping);
    Input::Shutdown();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace test
