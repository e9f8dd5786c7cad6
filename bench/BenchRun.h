// How long the benchmarks run. In full by default; with ZOT_BENCH_QUICK set (scripts/bench --quick, which
// scripts/test runs) each benchmark runs only a few iterations, enough to show it still builds, reaches
// what it measures and prints its figures, in seconds.
#pragma once

#include <chrono>
#include <climits>
#include <cstdlib>
#include <string>

#include "engine/core/World.h"

#include "tests/support/Callgrind.h"

namespace zot::bench {

inline bool Quick() {
    const char* q = std::getenv("ZOT_BENCH_QUICK");
    return q && *q && *q != '0';
}

// A benchmark's fixed iteration count: `full` normally, `quick` in a quick run.
inline int Iterations(int full, int quick = 1) { return Quick() ? quick : full; }

// The game's content, and the tests' own scenes and templates laid over it by the benchmarks that build a
// bare arena, in the checkout the benchmarks were built from.
inline std::string ContentDir() { return std::string(ZOT_SOURCE_DIR) + "/content"; }
inline std::string TestContentDir() { return std::string(ZOT_SOURCE_DIR) + "/tests/content"; }

// The render phase of the frames timed apart: one hook at its start and one at its end, so that a frame
// benchmark reports its simulation and its drawing separately.
struct RenderClock {
    std::chrono::steady_clock::time_point start;
    double seconds = 0.0;
    eng::World::HookToken a = 0, b = 0;
    void Install() {
        // After the physics interpolation and the debug lines' set-up, which belong to the frame's work.
        a = eng::World::AddHook(
            eng::Phase::Render, [this] { start = std::chrono::steady_clock::now(); }, -999);
        b = eng::World::AddHook(
            eng::Phase::Render,
            [this] { seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); },
            INT_MAX);
    }
    void Remove() {
        eng::World::RemoveHook(a);
        eng::World::RemoveHook(b);
    }
};

// The measured frames, for instruction counts: under callgrind started with --collect-atstart=no only the
// frames inside a CountedFrames' life are counted, not the level's load nor the play up to them; for
// example, the village's fight frames alone:
//   ZOT_BENCH_QUICK=1 valgrind --tool=callgrind --collect-atstart=no build/release/bench/level_frame
// Outside callgrind it does nothing.
struct CountedFrames {
    CountedFrames() { zot::support::ToggleCallgrindCollect(); }
    ~CountedFrames() { zot::support::ToggleCallgrindCollect(); }
    CountedFrames(const CountedFrames&) = delete;
    CountedFrames& operator=(const CountedFrames&) = delete;
};

}  // namespace zot::bench
