// A keyboard key pressed or let go the way the window's events bring it in, for tests of screens that
// wait for "any key held".
#pragma once

#include <SDL2/SDL.h>

#include "engine/input/Input.h"

namespace test {

inline void HoldKey(bool down, SDL_Scancode key = SDL_SCANCODE_X) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = key;
    eng::Input::HandleEvent(e);
}

}  // namespace test
