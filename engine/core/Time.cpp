// Clock state advanced once per frame by the frame loop.
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Statics.h"

namespace eng {
namespace {

// The default values are the state of a fresh run: ResetForTests assigns a new Clock, so a field
// added here needs its own default.
struct Clock {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float fixedStep = 0.02f;
    double now = 0.0;
    double unscaledNow = 0.0;
    double real = 0.0;
    std::int64_t frame = 0;
    float scale = 1.0f;
    bool inFixed = false;
};

Clock g;

}  // namespace

float Time::Delta() { return g.inFixed ? g.fixedStep : g.delta; }
float Time::UnscaledDelta() { return g.unscaledDelta; }
float Time::FixedStep() { return g.fixedStep; }
void Time::SetFixedStep(float seconds) { g.fixedStep = std::max(seconds, 0.0001f); }
double Time::Now() { return g.now; }
double Time::UnscaledNow() { return g.unscaledNow; }
double Time::Real() { return g.real; }
std::int64_t Time::Frame() { return g.frame; }
float Time::Scale() { return g.scale; }
// Clamped at zero so scaled time can stop but not run backwards. A new scale reaches Delta at the
// next BeginFrame.
void Time::SetScale(float scale) { g.scale = std::max(scale, 0.0f); }
bool Time::InFixedStep() { return g.inFixed; }
void Time::SetInFixedStep(bool on) { g.inFixed = on; }

LocalTime Time::LocalNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // std::tm counts years from 1900 and months from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Only Real takes the full duration. After a 2 s hitch at scale 0.5, Real grows by 2, UnscaledNow
// by 0.3333 and Now by about 0.1667.
void Time::BeginFrame(float realSeconds) {
    g.real += realSeconds;
    const float clamped = std::clamp(realSeconds, 0.0f, maxFrameTime);
    g.unscaledDelta = clamped;
    g.delta = clamped * g.scale;
    g.now += g.delta;
    g.unscaledNow += clamped;
    ++g.frame;
}

void Time::ResetForTests() { g = Clock{}; }

// Initialising this constant performs the registration; its value has no other use.
static const bool registered = (Statics::Register([] { Time::ResetForTests(); }), true);

}  // namespace eng
