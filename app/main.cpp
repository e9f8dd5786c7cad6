// The zot executable: reads the command line, runs the frame loop until the game quits or the requested
// number of frames has run, and shuts the runtime down cleanly.
#include <SDL.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DebugGui.h"
#include "engine/render/Display.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#ifdef ZOT_WITH_GAME
#include "game/fx/ZotShaders.h"
#endif

namespace {

struct Options {
    bool headless = false;
    std::string scene;
    long frames = -1;          // < 0: until quit
    float fixedDt = 0.0f;      // 0: measured frame time
    std::string input;
    std::string screenshot;
    bool debugGui = false;
};

void PrintHelp() {
    std::printf(
        "usage: zot [options]\n"
        "  --headless          run without a window or sound device\n"
        "  --scene NAME        start at the scene NAME instead of the splash scene\n"
        "  --frames N          stop after N frames\n"
        "  --fixed-dt S        step every frame by S seconds instead of the measured time\n"
        "  --input FILE        replay scripted input from FILE\n"
        "  --screenshot FILE   write the last frame as a PNG image\n"
        "  --debug-gui         show the developer GUI\n"
        "  --help              show this text\n"
        "  --version           show the version\n");
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

// Returns the exit code to stop with, or nothing to go on.
std::optional<int> Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&](std::string_view flag) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "zot: %.*s needs a value\n", int(flag.size()), flag.data());
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        } else if (a == "--version") {
            std::printf("zot %s\n", ZOT_VERSION);
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--debug-gui") {
            o.debugGui = true;
        } else if (a == "--scene" || a == "--input" || a == "--screenshot" || a == "--frames" || a == "--fixed-dt") {
            const char* v = value(a);
            if (!v) return 2;
            if (a == "--scene") o.scene = v;
            if (a == "--input") o.input = v;
            if (a == "--screenshot") o.screenshot = v;
            if (a == "--frames" && (!ParseNumber(v, o.frames) || o.frames < 0)) {
                std::fprintf(stderr, "zot: --frames takes a whole number, not \"%s\"\n", v);
                return 2;
            }
            if (a == "--fixed-dt" && (!ParseNumber(v, o.fixedDt) || !(o.fixedDt > 0.0f))) {
                std::fprintf(stderr, "zot: --fixed-dt takes a positive number of seconds, not \"%s\"\n", v);
                return 2;
            }
        } else {
            std::fprintf(stderr, "zot: unknown option \"%s\" (see --help)\n", argv[i]);
            return 2;
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (auto code = Parse(argc, argv, o)) return *code;

    if (o.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO) != 0) {
        eng::Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return 1;
    }

    eng::DisplayOptions display;
    display.headless = o.headless;
    if (!eng::Display::Open(display)) {
        eng::Log::Error("No display could be opened");
        SDL_Quit();
        return 1;
    }
    eng::Display::SetKeepLastFrame(!o.screenshot.empty());
    if (o.debugGui) eng::DebugGui::SetEnabled(true);

    eng::Random::SeedFromEntropy();
    eng::AudioSettings audio;
    audio.output = o.headless ? eng::AudioOutputKind::Null : eng::AudioOutputKind::Device;
    eng::Audio::Init(audio);
    if (!o.input.empty() && !eng::Input::LoadScript(o.input)) {
        std::fprintf(stderr, "zot: cannot read the input script \"%s\"\n", o.input.c_str());
        eng::Audio::Shutdown();
        eng::Display::Close();
        SDL_Quit();
        return 2;
    }

#ifdef ZOT_WITH_GAME
    zot::RegisterShaders();  // before any scene builds its materials
#endif

    // The first scene is built before the first frame, so its Start pass runs in frame one.
    const std::string first = o.scene.empty() ? "SPLASH" : o.scene;
    if (!eng::SceneManager::LoadSceneNow(first)) {
        std::fprintf(stderr, "zot: no scene \"%s\" in the build\n", first.c_str());
        eng::Audio::Shutdown();
        eng::Display::Close();
        SDL_Quit();
        return 2;
    }

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (long frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            eng::DebugGui::HandleEvent(e);
            eng::Input::HandleEvent(e);
            eng::Application::HandleEvent(e);
        }
        float dt = o.fixedDt;
        if (dt <= 0.0f) {
            const auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        eng::World::Frame(dt);
        if (eng::World::IsQuitRequested()) break;
    }
    int code = 0;
    if (!o.screenshot.empty() && !eng::Display::SaveScreenshot(o.screenshot)) {
        std::fprintf(stderr, "zot: could not write the screenshot \"%s\"\n", o.screenshot.c_str());
        code = 1;
    }
    eng::World::Shutdown();
    eng::DebugGui::Shutdown();
    eng::Display::Close();
    eng::Input::Shutdown();
    eng::Audio::Shutdown();
    SDL_Quit();
    return code;
}
