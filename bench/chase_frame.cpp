// Cost of a frame of the car chase as the game runs it headless, drawing included, beside the village's
// fight frame (level_frame): the street with its traffic, hostile cars, obstacles and the truck, the
// heroes' car driven by the playthrough driver at both players' keys (the driver's own work is not
// timed). The opening is played first, so that the frames measured are the pursuit and the run alongside
// the truck, with the traffic on the street.
//
// Figures: "simulate_ms" and "render_ms" per frame apart (render is the render phase: cameras, the HUD
// and the present into the headless software surface), and "cars" (the vehicles on the street per frame,
// evidence that the traffic is there). Goal on one core as for a level: simulate plus render at most 4 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchRun.h"
#include "bench/HeadlessGame.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Main.h"
#include "game/fx/ZotShaders.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/vehicles/chase/Chase_Car.h"
#include "tests/support/playthrough/PlaythroughDriver.h"

namespace {

constexpr const char* kScene = "LVL_CHASE";
constexpr float kDt = 1.0f / 60.0f;
constexpr long kOpeningFrames = 600;  // the opening lines and the first seconds of the pursuit

using zot::bench::HeadlessGame;

int CarsOnTheStreet() {
    int n = 0;
    for (zot::Chase_Car* c : eng::World::FindAll<zot::Chase_Car>())
        if (c->gameObject()->activeInHierarchy()) ++n;
    return n;
}

void BM_ChaseFrame(benchmark::State& state) {
    HeadlessGame game;
    if (const std::string failed = game.Start("chase-frame"); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    zot::PlayerSlotsPreset::humanPlayersOverride = 2;
    if (!eng::SceneManager::LoadSceneNow(kScene)) {
        state.SkipWithError("the chase could not be loaded");
        return;
    }
    playthrough::PlaythroughDriver driver(1);
    long frame = 0;
    for (; frame < kOpeningFrames; ++frame) {
        driver.Step(frame);
        HeadlessGame::PollEvents();
        eng::World::Frame(kDt);
    }
    zot::bench::RenderClock render;
    render.Install();
    double total = 0.0;
    long cars = 0;
    for (auto _ : state) {
        driver.Step(frame++);
        HeadlessGame::PollEvents();
        const auto start = std::chrono::steady_clock::now();
        eng::World::Frame(kDt);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cars += CarsOnTheStreet();
    }
    render.Remove();
    const double frames = static_cast<double>(state.iterations());
    state.counters["simulate_ms"] = 1000.0 * (total - render.seconds) / frames;
    state.counters["render_ms"] = 1000.0 * render.seconds / frames;
    state.counters["cars"] = static_cast<double>(cars) / frames;
    if (driver.outcome() != playthrough::PlaythroughDriver::Outcome::Playing)
        state.SkipWithError(("the chase ended while measured: " + driver.WhereItStands()).c_str());

    zot::PlayerSlotsPreset::humanPlayersOverride = -1;
    game.Stop();
}
BENCHMARK(BM_ChaseFrame)->Unit(benchmark::kMillisecond)->Iterations(zot::bench::Iterations(2000, 30));

}  // namespace

BENCHMARK_MAIN();
