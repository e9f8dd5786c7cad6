// The random stream of cosmetic effects: the shakes of the camera, the HUD and props draw from it, never
// from the shared `Random` stream, so whether a shake runs (a banner shown, a camera that shakes or not)
// never moves a gameplay draw. A run seeds it from its own seed, so a seeded run repeats its shakes too.
#pragma once

#include <cstdint>

#include "engine/core/Random.h"

namespace eng {

class CosmeticRandom {
public:
    static Rng& Stream();
    // Seeds the stream from a run's seed, salted so that it never runs in step with the shared stream.
    static void Seed(std::uint64_t runSeed);
};

}  // namespace eng
