// Smoke blown along the floor: a pooled effect that plays one clip.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/pools/TimePoolable.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class FloorWindFX : public TimePoolable {
public:
    std::string animName = "SmokeFloor1Slow";

    // Plays `animName`, then starts its life.
    IPoolable* PullFromPool() override;

private:
    eng::Ref<eng::SpriteAnimator> animator_;  // found on first use
};

}  // namespace zot
