// How long the benchmarks run. In full by default; with ZOT_BENCH_QUICK set (scripts/bench --quick, which
// scripts/test runs) each benchmark runs only a few iterations, enough to show it still builds, reaches
// what it measures and prints its figures, in seconds.
#pragma once

#include <cstdlib>
#include <string>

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

}  // namespace zot::bench
