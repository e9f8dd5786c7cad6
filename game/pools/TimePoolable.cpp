// The timed pooled object: a life counted in engine frame time, then back to the pool.
#include "game/pools/TimePoolable.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace zot {

IPoolable* TimePoolable::PullFromPool() {
    gameObject()->SetActive(true);
    time = 0.0f;
    return this;
}

IPoolable* TimePoolable::PushInPool() {
    gameObject()->SetActive(false);
    return this;
}

void TimePoolable::Update() {
    if (maxTime < time) {
        PushInPool();
        return;
    }
    time += eng::Time::Delta();
}

static const auto kRegTimePoolable = eng::Register<TimePoolable, eng::Component>("TimePoolable")
                                         .Field("maxTime", &TimePoolable::maxTime)
                                         .Field("time", &TimePoolable::time);

}  // namespace zot
