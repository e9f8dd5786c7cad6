// Random numbers with one fixed algorithm (xoshiro128**, seeded through splitmix64), so a seed gives the
// same sequence on every platform and compiler. `Rng` is a local generator; `Random` is the one shared
// generator behind static calls. Gameplay that must repeat (shuffles, replays, tests) should own an Rng:
// reseeding the shared one resets everybody's randomness.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/math/Vector.h"

namespace eng {

class Rng {
public:
    using State = std::array<std::uint32_t, 4>;

    explicit Rng(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    // The full generator state, to save and restore a sequence exactly.
    const State& state() const { return s_; }
    // An all-zero state would stick at zero forever, so it is replaced by the state of seed 0.
    void SetState(const State& s);

    // Raw 32 random bits.
    std::uint32_t NextU32();

    // Uniform integer in [a, b); a == b gives a; b < a gives a value in (b, a].
    int Int(int a, int b);
    // Uniform float in [a, b] with both ends reachable; reversed bounds work the same way.
    float Float(float a, float b);
    // Uniform in [0, 1).
    float Unit();
    bool Bool() { return (NextU32() >> 31) != 0; }

    // Uniform over the unit disc / ball (boundary included), and on the sphere surface.
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hex (random-version layout).
    std::string NewGuid();

private:
    std::uint32_t Below(std::uint32_t range);  // uniform in [0, range), range > 0
    State s_{};
};

class Random {
public:
    // Seed the shared generator starts with, and returns to on ResetForTests.
    static constexpr std::uint64_t kDefaultSeed = 0x2A;

    static int Int(int a, int b) { return Shared().Int(a, b); }
    static float Float(float a, float b) { return Shared().Float(a, b); }
    static float Unit() { return Shared().Unit(); }
    static bool Bool() { return Shared().Bool(); }
    static Vec2 InCircle() { return Shared().InsideUnitCircle(); }
    static Vec3 InSphere() { return Shared().InsideUnitSphere(); }
    static Vec3 OnSphere() { return Shared().OnUnitSphere(); }
    static void Seed(std::uint64_t seed) { Shared().Seed(seed); }
    static Rng::State state() { return Shared().state(); }
    static void SetState(const Rng::State& s) { Shared().SetState(s); }

    // The shared generator starts from kDefaultSeed, so runs repeat unless the application calls this
    // once at start-up (it reads the system entropy source, never the clock).
    static void SeedFromEntropy();
    // Back to the start-up state: the per-test reset calls this. Equivalent to Seed(kDefaultSeed).
    static void ResetForTests() { Seed(kDefaultSeed); }

    // Ids must differ between runs, so they come from their own entropy-seeded generator and never
    // disturb (or repeat with) the shared sequence.
    static std::string NewGuid();

    static Rng& Shared();
};

// Smooth 2D noise in [0, 1], the same for the same input everywhere (gradient noise).
float Noise2D(float x, float y);

}  // namespace eng
