// The generator itself: splitmix64 seeding, xoshiro128** steps, and the range mappings on top. No
// standard-library distribution is used, since their output differs between library vendors.
#include "engine/core/Random.h"

#include <random>

#include "engine/core/CosmeticRandom.h"
#include "engine/core/Statics.h"
#include "engine/core/math/Mathf.h"

namespace eng {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Salt between a run's seed and the cosmetic stream's, so the two streams never run in step.
constexpr std::uint64_t kCosmeticSalt = 0xC05E7C5EC05E7C5EULL;

constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t EntropySeed() {
    std::random_device rd;
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}

}  // namespace

void Rng::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix64(x), b = SplitMix64(x);
    s_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
          static_cast<std::uint32_t>(b >> 32)};
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // cannot happen for splitmix, but stay safe
}

void Rng::SetState(const State& s) {
    if ((s[0] | s[1] | s[2] | s[3]) == 0) {
        Seed(0);
        return;
    }
    s_ = s;
}

std::uint32_t Rng::NextU32() {
    const std::uint32_t result = Rotl(s_[1] * 5u, 7) * 9u;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

std::uint32_t Rng::Below(std::uint32_t range) {
    // Multiply-and-shift with rejection of the biased low band (unbiased, usually one step).
    std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * range;
    auto low = static_cast<std::uint32_t>(m);
    if (low < range) {
        std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextU32()) * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int Rng::Int(int a, int b) {
    if (a == b) return a;
    if (a < b) {
        auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
        return static_cast<int>(static_cast<std::int64_t>(a) + Below(range));
    }
    auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(a) - b);
    return static_cast<int>(static_cast<std::int64_t>(a) - Below(range));
}

float Rng::Unit() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }

float Rng::Float(float a, float b) {
    // 24-bit lattice over [0, 1] with both ends on it; the top step returns b exactly, and rounding can
    // never leave the interval.
    std::uint32_t k = NextU32() >> 8;
    if (k == 0xFFFFFFu) return b;
    float u = static_cast<float>(k) * (1.0f / 16777215.0f);
    float v = a + (b - a) * u;
    float lo = Mathf::Min(a, b), hi = Mathf::Max(a, b);
    return Mathf::Clamp(v, lo, hi);
}

Vec2 Rng::InsideUnitCircle() {
    for (;;) {
        Vec2 p{Float(-1.0f, 1.0f), Float(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

Vec3 Rng::InsideUnitSphere() {
    for (;;) {
        Vec3 p{Float(-1.0f, 1.0f), Float(-1.0f, 1.0f), Float(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

Vec3 Rng::OnUnitSphere() {
    for (;;) {
        Vec3 p = InsideUnitSphere();
        float s = p.SqrLength();
        // Skip the centre, where the direction would be ill-defined.
        if (s > 1e-6f) return p / std::sqrt(s);
    }
}

std::string Rng::NewGuid() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint32_t w[4] = {NextU32(), NextU32(), NextU32(), NextU32()};
    w[1] = (w[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
    w[2] = (w[2] & 0x3FFFFFFFu) | 0x80000000u;  // variant 10xx
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
        std::uint32_t nibble = (w[i / 8] >> (28 - 4 * (i % 8))) & 15u;
        out += kHex[nibble];
    }
    return out;
}

Rng& Random::Shared() {
    static Rng shared(kDefaultSeed);
    return shared;
}

void Random::SeedFromEntropy() { Seed(EntropySeed()); }

std::string Random::NewGuid() {
    static Rng ids(EntropySeed());
    return ids.NewGuid();
}

Rng& CosmeticRandom::Stream() {
    static Rng cosmetic(Random::kDefaultSeed ^ kCosmeticSalt);
    return cosmetic;
}

void CosmeticRandom::Seed(std::uint64_t runSeed) { Stream().Seed(runSeed ^ kCosmeticSalt); }

float Noise2D(float x, float y) { return Mathf::PerlinNoise(x, y); }

}  // namespace eng

namespace eng {
// Every test starts from the default seed, like a fresh run.
static const bool kRandomReset = (Statics::Register([] {
                                      Random::ResetForTests();
                                      CosmeticRandom::Seed(Random::kDefaultSeed);
                                  }),
                                  true);
}  // namespace eng
