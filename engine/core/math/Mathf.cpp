// The out-of-line part of Mathf: gradient noise on a fixed permutation.
#include "engine/core/math/Mathf.h"

#include <array>
#include <cstdint>

namespace eng {

namespace {

// A permutation of 0..255 built once from a fixed seed, doubled so lookups need no wrap. Built by our
// own shuffle so the noise is the same on every platform and never depends on a library's tables.
struct Permutation {
    std::array<std::uint8_t, 512> p{};
    constexpr Permutation() {
        std::array<std::uint8_t, 256> base{};
        for (int i = 0; i < 256; ++i) base[i] = static_cast<std::uint8_t>(i);
        std::uint64_t state = 0x5EED0F5C0FFEEULL;
        for (int i = 255; i > 0; --i) {
            // splitmix64 step
            state += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = state;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            z ^= z >> 31;
            int j = static_cast<int>(z % static_cast<std::uint64_t>(i + 1));
            std::uint8_t t = base[i];
            base[i] = base[j];
            base[j] = t;
        }
        for (int i = 0; i < 512; ++i) p[i] = base[i & 255];
    }
};

constexpr Permutation kPerm{};

constexpr float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// One of eight unit-ish gradient directions, dotted with the offset.
constexpr float Grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    float fx = std::floor(x), fy = std::floor(y);
    // Wrap the lattice into 0..255 without overflowing int for huge inputs.
    int xi = static_cast<int>(std::fmod(fx, 256.0f));
    int yi = static_cast<int>(std::fmod(fy, 256.0f));
    xi &= 255;
    yi &= 255;
    float dx = x - fx, dy = y - fy;
    float u = Fade(dx), v = Fade(dy);
    const auto& p = kPerm.p;
    int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
    int ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    float x1 = LerpUnclamped(Grad(aa, dx, dy), Grad(ba, dx - 1.0f, dy), u);
    float x2 = LerpUnclamped(Grad(ab, dx, dy - 1.0f), Grad(bb, dx - 1.0f, dy - 1.0f), u);
    float n = LerpUnclamped(x1, x2, v);  // within about -1..1 with these gradients
    return Clamp01(0.5f + 0.5f * n);
}

}  // namespace eng
