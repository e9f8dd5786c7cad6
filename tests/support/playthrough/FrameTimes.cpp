/*
 * Times the CPU milliseconds from one End to the next Begin and files them under the scene's name,
 * while a pair of Render hooks adds up the drawing's share in render_. Begin stores that share
 * with the frame and clears it for the next. The clock is per thread, so Begin, End and the hooks
 * must run on the same one. Summaries reduces the records to means and the slowest window of each
 * scene, and Describe words one summary.
 */
#include "tests/support/playthrough/FrameTimes.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>

namespace playthrough {

namespace {

double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1.0e6;
}

}  // namespace

// A stretch of zero or less becomes 1, which keeps the window's divisor in Summaries above zero.
FrameTimes::FrameTimes(int stretch) : stretch_(std::max(1, stretch)) {
    a_ = eng::World::AddHook(
        eng::Phase::Render, [this] { renderStart_ = ThreadMs(); }, -999);
    b_ = eng::World::AddHook(
        eng::Phase::Render, [this] { render_ += ThreadMs() - renderStart_; }, INT_MAX);
}

// Both hooks hold `this`, so they must be gone before the object is.
FrameTimes::~FrameTimes() {
    eng::World::RemoveHook(a_);
    eng::World::RemoveHook(b_);
}

void FrameTimes::Begin(long framesRun, const std::string& scene) {
    const double now = ThreadMs();
    // Before the first End there is nothing to measure from; an unnamed scene's time is dropped.
    if (lastEnd_ >= 0 && !scene.empty()) {
        const double ms = now - lastEnd_;
        // Checked before either map gains the name, so a scene that opens with a load is still
        // listed once.
        if (!frames_.count(scene) && !loads_.count(scene)) order_.push_back(scene);
        if (ms > kLoadMs) ++loads_[scene];
        else frames_[scene].push_back({framesRun - 1, ms, render_});
    }
    render_ = 0;
}

void FrameTimes::End() { lastEnd_ = ThreadMs(); }

std::vector<FrameTimes::Summary> FrameTimes::Summaries() const {
    std::vector<Summary> out;
    for (const std::string& scene : order_) {
        Summary s;
        s.scene = scene;
        if (auto l = loads_.find(scene); l != loads_.end()) s.loads = l->second;
        auto f = frames_.find(scene);
        // A scene of loads alone keeps zero times and -1 frame numbers.
        if (f == frames_.end() || f->second.empty()) {
            out.push_back(s);
            continue;
        }
        const std::vector<Frame>& v = f->second;
        s.frames = long(v.size());
        double sum = 0, sumRender = 0;
        for (const Frame& x : v) {
            sum += x.ms;
            sumRender += x.renderMs;
            if (x.ms > s.slowestMs) {
                s.slowestMs = x.ms;
                s.slowestAt = x.at;
            }
        }
        s.meanMs = sum / double(v.size());
        s.meanRenderMs = sumRender / double(v.size());
        // The slowest run of `stretch_` frames one after another (the whole scene when it is shorter).
        const std::size_t n = std::min(v.size(), std::size_t(stretch_));
        double win = 0, winRender = 0;
        // A sliding sum: with n = 2 and times 10, 20, 30, 6 the means are 15, 25, 18, so the
        // stretch starts at the second frame. On a tie the earlier one stays.
        for (std::size_t i = 0; i < v.size(); ++i) {
            win += v[i].ms;
            winRender += v[i].renderMs;
            if (i >= n) {
                win -= v[i - n].ms;
                winRender -= v[i - n].renderMs;
            }
            if (i + 1 >= n && win / double(n) > s.slowestStretchMs) {
                s.slowestStretchMs = win / double(n);
                s.slowestStretchRenderMs = winRender / double(n);
                s.slowestStretchFrom = v[i + 1 - n].at;
            }
        }
        out.push_back(s);
    }
    return out;
}

std::string FrameTimes::Describe(const Summary& s, int stretch) {
    char line[512];
    std::snprintf(line, sizeof line,
                  "frame times of %s: %ld frames, mean %.3f ms (render %.3f); slowest %d frames %.3f ms (render "
                  "%.3f) from frame %ld; slowest frame %.3f ms at frame %ld; %ld frames over %.0f ms left out",
                  s.scene.c_str(), s.frames, s.meanMs, s.meanRenderMs, stretch, s.slowestStretchMs,
                  s.slowestStretchRenderMs, s.slowestStretchFrom, s.slowestMs, s.slowestAt, s.loads, kLoadMs);
    return line;
}

}  // namespace playthrough
