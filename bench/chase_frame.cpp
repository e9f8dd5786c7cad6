// Cost of a frame of the driven levels as the game runs them headless, drawing included, beside the
// village's fight frame (level_frame), the heroes' vehicles driven by the playthrough driver at both
// players' keys (the driver's own work is not timed):
// - the car chase: the street with its traffic, hostile cars, obstacles and the truck; the opening is
//   played first, so that the frames measured are the pursuit and the run alongside the truck;
// - the dune-buggy race: the slanted camera over the sand and the road, the buggies drawn from their
//   atlas, their name tags and the HUD's texts; the start's count is played first, so that the frames
//   measured are the first lap.
//
// Figures: "simulate_ms" and "render_ms" per frame apart (render is the render phase: cameras, the HUD
// and the present into the headless software surface), and "cars" (the vehicles on the street or the
// track per frame, evidence that they are there). Goal on one core as for a level: simulate plus render
// at most 3 ms.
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
#include "game/vehicles/race/DuneBugged_Car.h"
#include "tests/support/playthrough/PlaythroughDriver.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

using zot::bench::HeadlessGame;

template <class Car>
int CarsAbout() {
    int n = 0;
    for (Car* c : eng::World::FindAll<Car>())
        if (c->gameObject()->activeInHierarchy()) ++n;
    return n;
}

// `opening` frames are played before the measured ones.
template <class Car>
void DrivenFrame(benchmark::State& state, const char* scene, const char* what, long opening) {
    HeadlessGame game;
    if (const std::string failed = game.Start(std::string(what) + "-frame"); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    zot::PlayerSlotsPreset::humanPlayersOverride = 2;
    if (!eng::SceneManager::LoadSceneNow(scene)) {
        state.SkipWithError((std::string("the ") + what + " could not be loaded").c_str());
        return;
    }
    playthrough::PlaythroughDriver driver(1);
    long frame = 0;
    for (; frame < opening; ++frame) {
        driver.Step(frame);
        HeadlessGame::PollEvents();
        eng::World::Frame(kDt);
    }
    zot::bench::RenderClock render;
    render.Install();
    double total = 0.0;
    long cars = 0;
    {
        const zot::bench::CountedFrames counted;
        for (auto _ : state) {
            driver.Step(frame++);
            HeadlessGame::PollEvents();
            const auto start = std::chrono::steady_clock::now();
            eng::World::Frame(kDt);
            total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            cars += CarsAbout<Car>();
        }
    }
    render.Remove();
    const double frames = static_cast<double>(state.iterations());
    state.counters["simulate_ms"] = 1000.0 * (total - render.seconds) / frames;
    state.counters["render_ms"] = 1000.0 * render.seconds / frames;
    state.counters["cars"] = static_cast<double>(cars) / frames;
    if (driver.outcome() != playthrough::PlaythroughDriver::Outcome::Playing)
        state.SkipWithError((std::string("the ") + what + " ended while measured: " + driver.WhereItStands()).c_str());

    zot::PlayerSlotsPreset::humanPlayersOverride = -1;
    game.Stop();
}
// The opening lines and the first seconds of the pursuit.
void BM_ChaseFrame(benchmark::State& state) { DrivenFrame<zot::Chase_Car>(state, "LVL_CHASE", "chase", 600); }
BENCHMARK(BM_ChaseFrame)->Unit(benchmark::kMillisecond)->Iterations(zot::bench::Iterations(2000, 30));

// The race's instructions and its count.
void BM_RaceFrame(benchmark::State& state) { DrivenFrame<zot::DuneBugged_Car>(state, "LVL_DUNEBUGGY", "race", 700); }
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMillisecond)->Iterations(zot::bench::Iterations(1000, 30));

}  // namespace

BENCHMARK_MAIN();
