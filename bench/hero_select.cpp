// Frame rate of the hero-selection screen in the headless software renderer while its countdown runs: the
// two information panels pulse and every step of the count pulses its caption, each pulse a copy of the
// picture tweened to sixty times its size, far past the 1280×720 screen. Each iteration plays the main
// menu scene from a fresh save through the scripted walk to the countdown (not timed) and then times the
// countdown's frames; "fps" is the frame rate over those frames, "slowest_ms" the longest of them,
// "pulsing" the share of them that drew a panel's pulse.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchRun.h"
#include "engine/audio/Audio.h"
#include "engine/core/ContentPath.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Main.h"
#include "game/fx/ZotShaders.h"
#include "game/ui/screens/CharacterSelector.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kCountDownFrames = 170;  // the count lasts three seconds; the level loads after it

void BM_HeroSelectionCountDown(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Saves of a fresh player, never the user's own.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "zot-bench-hero-select";
    setenv("ZOT_DATA_DIR", data.string().c_str(), 1);
    // ZOT_BENCH_LOG=1 keeps the log.
    if (!std::getenv("ZOT_BENCH_LOG")) {
        eng::Log::SetConsole(false);
        eng::Log::SetEnabled(false);
    }
    eng::DisplayOptions display;
    display.headless = true;
    if (!eng::Display::Open(display)) {
        state.SkipWithError("no headless display");
        return;
    }
    eng::AudioSettings audio;
    audio.output = eng::AudioOutputKind::Null;
    eng::Audio::Init(audio);
    zot::RegisterShaders();

    long frames = 0, pulsing = 0;
    double seconds = 0.0, slowest = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        eng::World::ResetForTests();
        eng::Input::Shutdown();
        if (!eng::Input::LoadScript((eng::ContentPath::Root() / "input/scripts/menu_hero_countdown.txt").string())) {
            state.SkipWithError("the menu script could not be read");
            break;
        }
        zot::Main::StartDirect();
        if (!eng::SceneManager::LoadSceneNow("MENU")) {
            state.SkipWithError("the menu scene could not be loaded");
            break;
        }
        zot::CharacterSelector* selector = nullptr;
        for (int i = 0; i < 300 && !(selector && selector->countDownFlag()); ++i) {
            eng::World::Frame(kDt);
            selector = eng::World::FindFirst<zot::CharacterSelector>(true);
        }
        if (!selector || !selector->countDownFlag()) {
            state.SkipWithError("the script did not reach the countdown");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCountDownFrames; ++i) {
            const auto frameStart = std::chrono::steady_clock::now();
            eng::World::Frame(kDt);
            slowest =
                std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count());
            for (auto* info : eng::World::FindAll<zot::CharacterSelectorCharacterInfo>())
                if (info->pulseGO != nullptr) {
                    ++pulsing;
                    break;
                }
        }
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        seconds += took;
        frames += kCountDownFrames;
    }
    state.counters["fps"] = seconds > 0.0 ? double(frames) / seconds : 0.0;
    state.counters["pulsing"] = frames > 0 ? double(pulsing) / double(frames) : 0.0;
    state.counters["slowest_ms"] = 1000.0 * slowest;
    eng::World::ResetForTests();
    eng::Input::Shutdown();
    eng::Audio::Shutdown();
    eng::Display::Close();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HeroSelectionCountDown)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(zot::bench::Iterations(3));

}  // namespace

BENCHMARK_MAIN();
