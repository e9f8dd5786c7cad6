// The game started headless for a frame benchmark, as zot --headless starts it: a data folder of its own,
// SDL with the dummy video and audio drivers, the headless display, silent audio, the game's shaders and
// its persistent objects, the shared random numbers seeded with 1. The log is off unless ZOT_BENCH_LOG is
// set. Stop undoes it all, the data folder included.
#pragma once

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "game/core/Main.h"
#include "game/fx/ZotShaders.h"

namespace zot::bench {

class HeadlessGame {
public:
    // Empty when the game is up, else what failed.
    std::string Start(const std::string& name) {
        data_ = std::filesystem::temp_directory_path() / ("zot-bench-" + name + "-" + std::to_string(getpid()));
        setenv("ZOT_DATA_DIR", data_.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!std::getenv("ZOT_BENCH_LOG")) {
            eng::Log::SetConsole(false);
            eng::Log::SetEnabled(false);
        }
        if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_VIDEO) != 0) return "SDL could not start";
        eng::DisplayOptions display;
        display.headless = true;
        if (!eng::Display::Open(display)) return "no headless display";
        eng::Random::Seed(1);
        eng::AudioSettings audio;
        audio.output = eng::AudioOutputKind::Null;
        eng::Audio::Init(audio);
        zot::RegisterShaders();
        zot::Main::StartDirect();
        return {};
    }

    void Stop() {
        eng::World::Shutdown();
        eng::Audio::Shutdown();
        eng::Display::Close();
        SDL_Quit();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    static void PollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }

private:
    std::filesystem::path data_;
};

}  // namespace zot::bench
