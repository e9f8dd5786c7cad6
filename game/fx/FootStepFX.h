// The puff a foot raises: a pooled effect that plays one of its clips at random and drifts with the
// wind while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/pools/TimePoolable.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class FootStepFX : public TimePoolable {
public:
    std::vector<std::string> animNames;
    eng::Vec3 windVector{0, 0, 0};  // drift per second of game time

    // Plays one of `animNames` at random (none when the list is empty), then starts its life.
    IPoolable* PullFromPool() override;
    // The life count, then the drift.
    void Update() override;

private:
    eng::Ref<eng::SpriteAnimator> animator_;  // found on first use
};

}  // namespace zot
