#include "game/core/Main.h"

#include "engine/core/Statics.h"
#include "engine/input/Input.h"

namespace zot {
namespace {

struct PadEvents {
    eng::Event<> connected;
    eng::Event<> disconnected;
    bool hooked = false;
};

PadEvents& State() {
    static PadEvents p;
    return p;
}

PadEvents& Pads() {
    PadEvents& p = State();
    if (!p.hooked) {
        p.hooked = true;
        eng::Input::OnControllerConnected().Add([](const eng::ControllerEventArgs& a) {
            if (a.type == eng::ControllerType::Joystick) Pads().connected.Raise();
        });
        eng::Input::OnControllerDisconnected().Add([](const eng::ControllerEventArgs& a) {
            if (a.type == eng::ControllerType::Joystick) Pads().disconnected.Raise();
        });
    }
    return p;
}

// A fresh run rebuilds the input service, so the hook is made again on next use.
const bool kReset = (eng::Statics::Register([] { State().hooked = false; }), true);

}  // namespace

eng::Event<>& Main::OnGamePadConnection() { return Pads().connected; }
eng::Event<>& Main::OnGamePadDisconnection() { return Pads().disconnected; }

}  // namespace zot
