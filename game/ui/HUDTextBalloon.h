// Speech balloons over characters. Only the cache reset the pause menu calls is here so far.
#pragma once

namespace zot {

class HUDTextBalloon {
public:
    // Forgets which characters show a balloon.
    static void ResetCaches();
};

}  // namespace zot
