// Sound events by path and the music parameters. Only the calls the game states make are here so far.
#pragma once

#include <string_view>

#include "engine/core/math/Vector.h"

namespace zot {

class AudioManager {
public:
    static void PlayEvent(std::string_view path, eng::Vec3 position);
    static void SetMusicParam(std::string_view name, float value);
};

}  // namespace zot
