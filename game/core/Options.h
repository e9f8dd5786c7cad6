// The player's options. Only the invert-Y sync the game controller calls is here so far.
#pragma once

namespace zot {

class Options {
public:
    static void SyncInvertY();
};

}  // namespace zot
