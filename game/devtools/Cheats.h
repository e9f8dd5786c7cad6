// Developer cheats. Each test is true only on the frame its chord is given; cheats are not built yet,
// so none fires.
#pragma once

namespace zot {

class Cheats {
public:
    static bool OnSkipLevel() { return false; }
    static bool OnGodMode() { return false; }
    static bool OnHideGUI() { return false; }
};

}  // namespace zot
