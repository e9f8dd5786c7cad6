#include "app/AppRun.h"

#include <SDL.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/ContentPath.h"
#include "engine/core/CosmeticRandom.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/platform/DebugGui.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/devtools/StateDump.h"
#ifdef ZOT_WITH_GAME
#include "game/core/Main.h"
#include "game/core/platform/Platform.h"
#include "game/fx/ZotShaders.h"
#include "game/levels/runtime/PlayerManager.h"
#endif

namespace app {
namespace {

struct Options {
    bool headless = false;
    std::string scene;
    long frames = -1;      // < 0: until quit
    float fixedDt = 0.0f;  // 0: measured frame time
    std::string input;
    std::string screenshot;
    std::string dumpState;
    bool debugGui = false;
    std::optional<std::uint64_t> seed;  // none: seeded from the system
    int humanPlayers = -1;              // --partner: 1 (computer partner) or 2 (second human); <0: the level's
};

// Input scripts are a few lines per frame; anything bigger is a wrong path (a device, a disk image).
constexpr std::size_t kMaxInputScriptBytes = 8u << 20;

void PrintHelp() {
    std::printf(
        "usage: zot [options]\n"
        "  --headless          run without a window or sound device\n"
        "  --scene NAME        start at the scene NAME instead of the splash scene\n"
        "  --frames N          stop after N frames\n"
        "  --fixed-dt S        step every frame by S seconds instead of the measured time\n"
        "  --seed N            start the random numbers from N, so a scripted run repeats exactly\n"
        "  --partner cpu|human in a level started with --scene, the second hero is driven by the\n"
        "                      computer (one human player) or by a second human on the keyboard\n"
        "  --input FILE        replay scripted input from FILE (at most 8 MiB)\n"
        "  --screenshot FILE   write the last frame as a PNG image\n"
        "  --dump-state FILE   write a JSON snapshot of the run at exit\n"
        "  --debug-gui         show the developer GUI (headless: in the drawn frames, under the scripted mouse)\n"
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
        } else if (a == "--scene" || a == "--input" || a == "--screenshot" || a == "--dump-state" || a == "--frames" ||
                   a == "--fixed-dt" || a == "--seed" || a == "--partner") {
            const char* v = value(a);
            if (!v) return 2;
            if (!*v) {
                std::fprintf(stderr, "zot: %.*s needs a value, not an empty text\n", int(a.size()), a.data());
                return 2;
            }
            if (a == "--scene") o.scene = v;
            if (a == "--input") o.input = v;
            if (a == "--screenshot") o.screenshot = v;
            if (a == "--dump-state") o.dumpState = v;
            // No frames would run and the first scene would never start.
            if (a == "--frames" && (!ParseNumber(v, o.frames) || o.frames < 1)) {
                std::fprintf(stderr, "zot: --frames takes a whole number of at least 1, not \"%s\"\n", v);
                return 2;
            }
            if (a == "--partner") {
                const std::string_view p = v;
                if (p != "cpu" && p != "human") {
                    std::fprintf(stderr, "zot: --partner takes \"cpu\" or \"human\", not \"%s\"\n", v);
                    return 2;
                }
                o.humanPlayers = p == "cpu" ? 1 : 2;
            }
            if (a == "--seed") {
                std::uint64_t n = 0;
                if (!ParseNumber(v, n)) {
                    std::fprintf(stderr, "zot: --seed takes a whole number, not \"%s\"\n", v);
                    return 2;
                }
                o.seed = n;
            }
            if (a == "--fixed-dt" && (!ParseNumber(v, o.fixedDt) || !std::isfinite(o.fixedDt) || !(o.fixedDt > 0.0f))) {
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

// Reads an input script, refusing folders and anything over the size cap (an endless device would
// otherwise be read until memory runs out). False with the reason in `error`.
bool ReadInputScript(const std::string& path, std::string& out, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "it is a folder";
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    out.clear();
    std::vector<char> chunk(64 * 1024);
    bool ok = true;
    while (true) {
        const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), f);
        out.append(chunk.data(), n);
        if (out.size() > kMaxInputScriptBytes) {
            error = "it is longer than " + std::to_string(kMaxInputScriptBytes >> 20) + " MiB";
            ok = false;
            break;
        }
        if (n < chunk.size()) {
            if (std::ferror(f)) {
                error = std::strerror(errno);
                ok = false;
            }
            break;
        }
    }
    std::fclose(f);
    return ok;
}

// Loads the first scene, telling a name that is not in the build from a scene file that is broken (the
// loader's own error lines say what is wrong with it).
bool LoadFirstScene(const std::string& name) {
    if (!eng::SceneManager::HasScene(name)) {
        // A content folder that is not there (a wrong ZOT_CONTENT_DIR) is told apart from a scene the
        // folder lacks: the message names the folder either way.
        const std::filesystem::path root = eng::ContentPath::Root();
        const char* env = std::getenv("ZOT_CONTENT_DIR");
        const std::string from = env && *env && !eng::ContentPath::HasExplicitRoot() ? " (from ZOT_CONTENT_DIR)" : "";
        std::error_code ec;
        if (!std::filesystem::is_directory(root / "scenes", ec))
            std::fprintf(stderr, "zot: the content folder \"%s\"%s has no scenes folder; no scene \"%s\" to start\n",
                         root.string().c_str(), from.c_str(), name.c_str());
        else
            std::fprintf(stderr, "zot: no scene \"%s\" in the build (no %s.json in \"%s\"%s)\n", name.c_str(),
                         name.c_str(), (root / "scenes").string().c_str(), from.c_str());
        return false;
    }
    std::vector<std::string> errors;
    const auto token = eng::Log::Subscribe(
        [&errors](const std::string& message, const std::string&, eng::LogType type) {
            if (type == eng::LogType::Error || type == eng::LogType::Exception) errors.push_back(message);
        },
        true);
    const bool loaded = eng::SceneManager::LoadSceneNow(name);
    eng::Log::Unsubscribe(token);
    if (loaded && errors.empty()) return true;
    std::fprintf(stderr, "zot: the scene \"%s\" could not be loaded\n", name.c_str());
    for (const std::string& e : errors) std::fprintf(stderr, "zot:   %s\n", e.c_str());
    return false;
}

}  // namespace

void ShutDownApp() {
    zot::StateDump::StopCountingErrors();
    eng::World::Shutdown();
#ifdef ZOT_WITH_GAME
    zot::Platform::Stop();
#endif
    eng::DebugGui::Shutdown();
    eng::Display::Close();
    eng::Input::Shutdown();
    eng::Audio::Shutdown();
    SDL_Quit();
}

int RunApp(int argc, char** argv, const RunHooks& hooks) {
    Options o;
    if (auto code = Parse(argc, argv, o)) return *code;
    zot::StateDump::StartCountingErrors();

    // Read before anything starts, so a bad script path costs nothing.
    std::string inputScript;
    if (!o.input.empty()) {
        std::string why;
        if (!ReadInputScript(o.input, inputScript, why)) {
            std::fprintf(stderr, "zot: cannot read the input script \"%s\": %s\n", o.input.c_str(), why.c_str());
            return 2;
        }
    }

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
        return 1;
    }
    eng::Display::SetKeepLastFrame(!o.screenshot.empty());
    // A headless run that takes no screenshot shows its frames to no one: it plays without drawing them,
    // several times faster (the cameras still cull, so what asks whether it was seen gets its answer).
    eng::RenderPipeline::SetDrawing(!o.headless || !o.screenshot.empty());
    if (o.debugGui) eng::DebugGui::SetEnabled(true);
    // Headless, the developer GUI runs in the frames that are drawn (a run that takes a screenshot), and its
    // pointer is the scripted mouse: a script presses its buttons as a developer's clicks would.
    if (o.debugGui && o.headless) {
        eng::DebugGui::SetRunWithoutWindow(true);
        eng::DebugGui::SetPointerSource([] {
            eng::DebugGui::Pointer p;
            const eng::Vec2 at = eng::Mouse::Position();
            p.position = eng::Vec2(at.x, static_cast<float>(eng::Display::height()) - at.y);
            for (int b = 0; b < 3; ++b) p.buttons[b] = eng::Mouse::GetButton(b);
            return p;
        });
    }

    if (o.seed) {
        eng::Random::Seed(*o.seed);
        eng::CosmeticRandom::Seed(*o.seed);
    } else {
        eng::Random::SeedFromEntropy();
    }
    eng::AudioSettings audio;
    audio.output = o.headless ? eng::AudioOutputKind::Null : eng::AudioOutputKind::Device;
    eng::Audio::Init(audio);
    if (!o.input.empty()) eng::Input::LoadScriptText(inputScript, o.input);

#ifdef ZOT_WITH_GAME
    if (o.humanPlayers >= 0) zot::PlayerSlotsPreset::humanPlayersOverride = o.humanPlayers;
    zot::RegisterShaders();  // before any scene builds its materials
#endif

    // The controller maps are read before the first scene: a fault in them is logged as theirs and the
    // game goes on with what they still bind, where read during the load it counted against the scene.
    eng::InputService::Get();

    // The first scene is built before the first frame, so its Start pass runs in frame one.
    const std::string first = o.scene.empty() ? "SPLASH" : o.scene;
#ifdef ZOT_WITH_GAME
    // The title scene makes the application object on the first key press; a run that starts elsewhere
    // needs it before its scene reads any setting.
    if (first != "SPLASH" && first != "MAIN" && eng::SceneManager::HasScene(first)) zot::Main::StartDirect();
#endif
    if (!LoadFirstScene(first)) return 2;

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long framesRun = 0;
    bool stopped = false;
    for (; o.frames < 0 || framesRun < o.frames; ++framesRun) {
        if (hooks.beforeFrame && !hooks.beforeFrame(framesRun)) {
            stopped = true;
            break;
        }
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
        if (eng::World::IsQuitRequested()) {
            ++framesRun;
            break;
        }
    }
    int code = hooks.afterRun ? hooks.afterRun(framesRun, stopped) : 0;
    if (!o.screenshot.empty() && !eng::Display::SaveScreenshot(o.screenshot)) {
        std::fprintf(stderr, "zot: could not write the screenshot \"%s\"\n", o.screenshot.c_str());
        code = 1;
    }
    if (!o.dumpState.empty()) {
        std::string why;
        if (!zot::StateDump::Write(o.dumpState, framesRun, why)) {
            std::fprintf(stderr, "zot: could not write the state dump \"%s\": %s\n", o.dumpState.c_str(), why.c_str());
            code = 1;
        }
    }
    return code;
}

}  // namespace app
