// Developer cheats. Each test is true only on the frame its chord is given; the caller that polls it
// applies the cheat. Most need the master switch, which is off when the program starts.
#pragma once

namespace zot {

class Cheats {
public:
    // Turned on once by the console sequence; nothing turns it off again during the run.
    static inline bool enabled = false;

    static bool OnSkipLevel() { return false; }
    static bool OnGodMode() { return false; }
    static bool OnHideGUI() { return false; }
    static bool OnHideHUD() { return false; }
    // Hold U, press N (keyboard), while cheats are on.
    static bool OnUnlockAll();
};

}  // namespace zot
