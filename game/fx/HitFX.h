// The flash of a landed blow: a pooled effect that plays one of its four flash clips at random.
#pragma once

#include "engine/core/Object.h"
#include "game/pools/TimePoolable.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class HitFX : public TimePoolable {
public:
    // Plays "HitFX0" to "HitFX3", chosen at random, then starts its life.
    IPoolable* PullFromPool() override;

private:
    eng::Ref<eng::SpriteAnimator> animator_;  // found on first use
};

}  // namespace zot
