/*
 * Answers, for the frame in which it is asked, whether a cheat's chord was given. Nothing is
 * remembered between calls, so a caller that skips a frame can miss a chord.
 */
#include "game/devtools/Cheats.h"

#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/input/KeyCode.h"

namespace zot {

namespace {

using eng::Keyboard;
using eng::KeyCode;

bool HoldRelease(KeyCode hold, KeyCode release) { return Keyboard::GetKey(hold) && Keyboard::GetKeyUp(release); }
bool HoldPress(KeyCode hold, KeyCode press) { return Keyboard::GetKey(hold) && Keyboard::GetKeyDown(press); }

}  // namespace

bool Cheats::PadChord(const char* hold, const char* release) {
    // Until input is ready no pad chord counts, but the caller still goes on to its keyboard
    // chord.
    if (!eng::Input::IsReady()) return false;
    const int held = eng::Input::ActionId(hold);
    const int up = eng::Input::ActionId(release);
    // Both halves must come from the same player; one holding while another releases gives
    // nothing.
    for (const eng::InputPlayer* p : eng::Input::AllPlayers())
        if (p && p->GetButton(held) && p->GetButtonUp(up)) return true;
    return false;
}

// The switch is tested before any input is read: with cheats off nothing here looks at a device.
bool Cheats::OnSkipLevel() {
    if (!enabled) return false;
    return PadChord("Attack1", "Block") || HoldRelease(KeyCode::C, KeyCode::H);
}

bool Cheats::OnGodMode() {
    if (!enabled) return false;
    return PadChord("Run", "Powerup") || HoldRelease(KeyCode::C, KeyCode::G);
}

// EnableCheatsConsoles polls the same pad chord to end a running minigame, so a change here should
// take that use into account.
bool Cheats::OnKillAllEnemies() {
    if (!enabled) return false;
    return PadChord("Attack1", "Grab") || HoldPress(KeyCode::Z, KeyCode::M);
}

bool Cheats::OnLog() {
    if (!enabled) return false;
    return HoldPress(KeyCode::Z, KeyCode::X);
}

bool Cheats::OnUnlockAll() {
    if (!enabled) return false;
    return HoldPress(KeyCode::U, KeyCode::N);
}

bool Cheats::OnHideGUI() { return HoldRelease(KeyCode::LeftControl, KeyCode::H); }

bool Cheats::OnHideHUD() { return HoldRelease(KeyCode::LeftShift, KeyCode::H); }

// Resetting the statics also turns the cheats off.
static const bool kReset = (eng::Statics::Register([] { Cheats::enabled = false; }), true);

}  // namespace zot
