// Start-up, frame and memory of every level as the game runs it headless with drawing on: one benchmark a
// level (content/scenes/LVL*.json, the drafts left out), each in a child process of its own so that its
// memory figures are its own and not what the levels before it left.
//
// Figures: "start_s" from SDL's start through the level's load to the end of its first drawn frame, as
// zot --headless --scene does it (the program's own start before main, about a tenth of a second, is not
// in it); "frame_ms" the mean and "slowest_ms" the longest of the frames drawn after it (the level as it
// opens: its heroes wait for input); "resident_MB" after those frames and "peak_MB" the most the process
// ever held. Goals: start at most 0.6 s, frames at most 3 ms, resident and peak at most 220 MB.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchRun.h"
#include "bench/HeadlessGame.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 60.0f;

struct Figures {
    double startS = 0, frameMs = 0, slowestMs = 0, residentMB = 0, peakMB = 0;
};

// A line of /proc/self/status in MiB ("VmRSS", "VmHWM").
double StatusMB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return -1.0;
}

// In the child: plays the level's start and writes its figures to `fd`; the exit code says what failed.
[[noreturn]] void RunChild(const std::string& level, int frames, int fd) {
    const auto start = Clock::now();
    zot::bench::HeadlessGame game;
    if (!game.Start("level-start-" + level).empty()) _exit(2);
    eng::RenderPipeline::SetDrawing(true);
    if (!eng::SceneManager::LoadSceneNow(level)) _exit(3);
    game.PollEvents();
    eng::World::Frame(kDt);
    Figures f;
    f.startS = std::chrono::duration<double>(Clock::now() - start).count();
    double total = 0.0;
    for (int i = 0; i < frames; ++i) {
        const auto frameStart = Clock::now();
        game.PollEvents();
        eng::World::Frame(kDt);
        const double ms = 1000.0 * std::chrono::duration<double>(Clock::now() - frameStart).count();
        total += ms;
        f.slowestMs = std::max(f.slowestMs, ms);
    }
    f.frameMs = frames > 0 ? total / frames : 0.0;
    f.residentMB = StatusMB("VmRSS");
    f.peakMB = StatusMB("VmHWM");
    const bool written = write(fd, &f, sizeof f) == static_cast<ssize_t>(sizeof f);
    // The data folder goes; the rest of the shutdown is the exit's.
    game.Stop();
    _exit(written ? 0 : 4);
}

void BM_LevelStart(benchmark::State& state, const std::string& level) {
    const int frames = zot::bench::Iterations(300, 3);
    Figures sum, worst;
    for (auto _ : state) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            RunChild(level, frames, pipeFds[1]);
        }
        close(pipeFds[1]);
        Figures f;
        const bool read = child > 0 && ::read(pipeFds[0], &f, sizeof f) == static_cast<ssize_t>(sizeof f);
        close(pipeFds[0]);
        int status = 0;
        if (child > 0) waitpid(child, &status, 0);
        if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            const std::string why = level + " did not start (child status " + std::to_string(status) + ")";
            state.SkipWithError(why.c_str());
            return;
        }
        state.SetIterationTime(f.startS);
        sum.startS += f.startS;
        sum.frameMs += f.frameMs;
        worst.slowestMs = std::max(worst.slowestMs, f.slowestMs);
        worst.residentMB = std::max(worst.residentMB, f.residentMB);
        worst.peakMB = std::max(worst.peakMB, f.peakMB);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["start_s"] = sum.startS / n;
    state.counters["frame_ms"] = sum.frameMs / n;
    state.counters["slowest_ms"] = worst.slowestMs;
    state.counters["resident_MB"] = worst.residentMB;
    state.counters["peak_MB"] = worst.peakMB;
}

std::vector<std::string> Levels() {
    std::vector<std::string> levels;
    for (const auto& e : std::filesystem::directory_iterator(zot::bench::ContentDir() + "/scenes")) {
        const std::string name = e.path().stem().string();
        if (e.path().extension() == ".json" && name.rfind("LVL", 0) == 0 && name.find("_draft") == std::string::npos)
            levels.push_back(name);
    }
    std::sort(levels.begin(), levels.end());
    // A quick run shows the benchmark still works on the first level alone.
    if (zot::bench::Quick() && !levels.empty()) levels.resize(1);
    return levels;
}

}  // namespace

int main(int argc, char** argv) {
    for (const std::string& level : Levels())
        benchmark::RegisterBenchmark(("BM_LevelStart/" + level).c_str(), BM_LevelStart, level)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(zot::bench::Iterations(2));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
