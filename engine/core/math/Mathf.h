// Scalar maths the gameplay code leans on every frame: clamps, lerps, angle helpers, smoothing, rounding
// and a deterministic 2D Perlin noise. All angles are in degrees. Everything is a static of `eng::Mathf`,
// so short names like Clamp or Sign never collide with anything else in namespace eng.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace eng {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Smallest positive subnormal float, like the one gameplay code compares against.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Mixed int/float arguments pick the wider type, so Clamp(x, 0, 1) with a float x stays float.
    template <typename V, typename L, typename H>
    requires std::is_arithmetic_v<V> && std::is_arithmetic_v<L> && std::is_arithmetic_v<H>
    static constexpr std::common_type_t<V, L, H> Clamp(V v, L lo, H hi) {
        using T = std::common_type_t<V, L, H>;
        return T(v) < T(lo) ? T(lo) : (T(v) > T(hi) ? T(hi) : T(v));
    }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    template <typename A, typename B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    static constexpr std::common_type_t<A, B> Min(A a, B b) {
        using T = std::common_type_t<A, B>;
        return T(a) < T(b) ? T(a) : T(b);
    }
    template <typename A, typename B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    static constexpr std::common_type_t<A, B> Max(A a, B b) {
        using T = std::common_type_t<A, B>;
        return T(a) > T(b) ? T(a) : T(b);
    }
    static float Abs(float v) { return std::fabs(v); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where v sits between a and b, clamped to 0..1; a == b gives 0 rather than a division by zero.
    static constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

    // Sign(0) is +1: facing code multiplies by it and must never get a zero scale.
    static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

    static bool Approximately(float a, float b) {
        float scale = Max(std::fabs(a), std::fabs(b));
        return std::fabs(b - a) < Max(1e-6f * scale, Epsilon * 8.0f);
    }

    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }

    // Wraps t into [0, length); always non-negative unlike fmod.
    static float Repeat(float t, float length) {
        if (length == 0.0f) return 0.0f;
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }

    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float d = Repeat(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float d = DeltaAngle(current, target);
        if (-maxDelta < d && d < maxDelta) return target;
        return MoveTowards(current, current + d, maxDelta);
    }

    // Critically damped spring towards target; velocity is carried between calls by the caller.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
        smoothTime = Max(0.0001f, smoothTime);
        if (dt <= 0.0f) return current;
        float omega = 2.0f / smoothTime;
        float x = omega * dt;
        float ex = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float originalTo = target;
        float maxChange = maxSpeed * smoothTime;
        change = Clamp(change, -maxChange, maxChange);
        target = current - change;
        float temp = (velocity + omega * change) * dt;
        velocity = (velocity - omega * temp) * ex;
        float output = target + (change + temp) * ex;
        // Never overshoot the goal.
        if ((originalTo - current > 0.0f) == (output > originalTo)) {
            output = originalTo;
            velocity = (output - originalTo) / dt;
        }
        return output;
    }
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
        return SmoothDamp(current, target, velocity, smoothTime, Infinity, dt);
    }

    // Round half to even (banker's rounding): 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0.
    static float Round(float v) { return std::nearbyint(v); }
    static int RoundToInt(float v) { return SafeInt(std::nearbyint(v)); }
    static int FloorToInt(float v) { return SafeInt(std::floor(v)); }
    static int CeilToInt(float v) { return SafeInt(std::ceil(v)); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    // Whole part toward zero, and the C library remainder that keeps the dividend's sign.
    static float Truncate(float v) { return std::trunc(v); }
    static float Fmod(float a, float b) { return std::fmod(a, b); }

    // Uniform Catmull-Rom through p1 (t = 0) and p2 (t = 1).
    static constexpr float CatmullRom(float p0, float p1, float p2, float p3, float t) {
        float t2 = t * t, t3 = t2 * t;
        return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                       (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
    }

    static constexpr bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

    // Classic gradient noise sampled on a fixed permutation, remapped to [0, 1]. Same value for the same
    // input on every platform and every run.
    static float PerlinNoise(float x, float y);

private:
    // Float to int without undefined behaviour on NaN or out-of-range values.
    static int SafeInt(float v) {
        if (!(v == v)) return 0;
        if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
        if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
        return static_cast<int>(v);
    }
};

}  // namespace eng
