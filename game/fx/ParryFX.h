// The flash of a parried blow: a pooled ring that swells to one and a half times its size while its
// clip plays.
#pragma once

#include "engine/core/Object.h"
#include "game/pools/TimePoolable.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class ParryFX : public TimePoolable {
public:
    static constexpr float GROW_TO = 1.5f;
    static constexpr float GROW_TIME = 0.4f;

    eng::Ref<eng::SpriteAnimator> animator;  // set in the template; else the first one found

    // Back to scale 1, swells to 1.5 over 0.4 s, plays "ParryFX2", then starts its life.
    IPoolable* PullFromPool() override;
};

}  // namespace zot
