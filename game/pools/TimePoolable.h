// A pooled scene object that goes back to its pool after `maxTime` seconds of engine frame time: the
// base of the short-lived effects (hits, parries, dust, splashes, bullets), which extend PullFromPool.
#pragma once

#include "engine/core/Component.h"
#include "game/pools/IPoolable.h"

namespace zot {

class TimePoolable : public eng::Component, public IPoolable {
public:
    float maxTime = 1.0f;  // seconds of life; templates give their own
    float time = 0.0f;     // seconds lived since the last pull

    // Activates the object and starts its life again.
    IPoolable* PullFromPool() override;
    // Deactivates the object.
    IPoolable* PushInPool() override;
    // Goes back on the first frame that starts with more than `maxTime` lived.
    void Update() override;
};

}  // namespace zot
