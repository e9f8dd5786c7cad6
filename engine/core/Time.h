// The engine's clocks. The frame loop advances them; everything else only reads. The game builds its own
// gameplay clock on top of these in game/core.
#pragma once

#include <cstdint>

namespace eng {

struct LocalTime {
    int year, month, day, hour, minute, second;
};

class Time {
public:
    // Frame seconds (clamped to maxFrameTime) times the time scale; inside FixedUpdate it is the fixed step.
    static float Delta();
    static float UnscaledDelta();
    static float FixedStep();
    static void SetFixedStep(float seconds);
    // Scaled and unscaled time since start. Kept in double so long sessions keep their precision.
    static double Now();
    static double UnscaledNow();
    static double Real();
    static std::int64_t Frame();
    static float Scale();
    static void SetScale(float scale);
    static bool InFixedStep();
    static LocalTime LocalNow();

    static constexpr float maxFrameTime = 0.3333f;

    // Frame loop only.
    static void BeginFrame(float realSeconds);
    static void SetInFixedStep(bool on);
    static void ResetForTests();
};

}  // namespace eng
