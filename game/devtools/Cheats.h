// Developer cheats. Each test is true only on the frame its chord is given; the caller that polls it
// applies the cheat. Most need the master switch, which is off when the program starts.
//
// A pad chord is an action held while another comes up, given by any input player (the system player
// too); a keyboard chord is a key held while another goes down or comes up. Where a cheat has both, either
// gives it.
#pragma once

namespace zot {

class Cheats {
public:
    // Turned on once by the console sequence; nothing turns it off again during the run.
    static inline bool enabled = false;

    // Hold "Attack1", release "Block"; or hold C, release H.
    static bool OnSkipLevel();
    // Hold "Run", release "Powerup"; or hold C, release G.
    static bool OnGodMode();
    // Hold "Attack1", release "Grab"; or hold Z, press M.
    static bool OnKillAllEnemies();
    // Hold Z, press X.
    static bool OnLog();
    // Hold U, press N.
    static bool OnUnlockAll();
    // Hold left Control, release H; works with the switch off.
    static bool OnHideGUI();
    // Hold left Shift, release H; works with the switch off.
    static bool OnHideHUD();

    // Whether any input player holds `hold` while `release` comes up in this frame.
    static bool PadChord(const char* hold, const char* release);
};

}  // namespace zot
