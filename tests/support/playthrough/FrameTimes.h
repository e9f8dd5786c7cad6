// What each frame of a run costs, level by level: the whole frame (input, simulation and drawing) and its
// render phase apart, in CPU time of the game's thread, so that a loaded machine's other work does not
// count. A run that draws (one that takes a screenshot) shows the cost of its busiest moment: the slowest
// stretch of frames in each scene it went through. Frames of a scene loading (over kLoadMs) are left out
// of the stretches and only counted.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace playthrough {

class FrameTimes {
public:
    static constexpr double kLoadMs = 50.0;

    explicit FrameTimes(int stretch);
    ~FrameTimes();
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;

    // Around the loop's own work between two frames: the time from one End to the next Begin is a frame.
    void Begin(long framesRun, const std::string& scene);
    void End();

    struct Summary {
        std::string scene;
        long frames = 0;  // frames counted (a scene's loads aside)
        long loads = 0;   // frames over kLoadMs
        double meanMs = 0, meanRenderMs = 0;
        double slowestStretchMs = 0, slowestStretchRenderMs = 0;  // mean over the slowest stretch
        long slowestStretchFrom = -1;                             // its first frame (of the run)
        double slowestMs = 0;                                     // the slowest single frame counted
        long slowestAt = -1;
    };
    // One per scene, in the order the scenes came.
    std::vector<Summary> Summaries() const;
    static std::string Describe(const Summary& s, int stretch);

private:
    struct Frame {
        long at;
        double ms, renderMs;
    };
    int stretch_;
    std::vector<std::string> order_;
    std::map<std::string, std::vector<Frame>> frames_;
    std::map<std::string, long> loads_;
    double lastEnd_ = -1, renderStart_ = 0, render_ = 0;
    eng::World::HookToken a_ = 0, b_ = 0;
};

}  // namespace playthrough
