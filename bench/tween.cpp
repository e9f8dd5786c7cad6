// Cost of a frame with many tweens running: 10,000 transform moves (one object each, endless loops so none
// finishes), 10,000 plain float tweens, and 10,000 of the special forms (second argument: -1 a mix of all
// four, else only kind 0 local move, 1 shake, 2 rotation, 3 punch). A frame with 10,000 idle objects and
// no tweens is the baseline. Times are per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

// The fixed step makes runs repeatable: a move of 2 seconds takes 120 frames in one direction,
// whatever the real frame time is.
constexpr float kDt = 1.0f / 60.0f;

void BM_TransformTweens(benchmark::State& state) {
    eng::World::ResetForTests();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* go = eng::GameObject::Create("Tweened");
        eng::Tweens::Move(go->transform(), eng::Vec3(10.0f, float(i % 7), 0.0f), 2.0f)
            .SetLoops(-1, eng::LoopType::Yoyo)
            .SetEase(eng::Ease::InOutSine);
    }
    eng::World::Frame(kDt);  // start pass, tween start-up
    for (auto _ : state) eng::World::Frame(kDt);
    // Read before the reset, while the tweens still exist. A count below the argument would mean
    // the benchmark timed fewer tweens than it claims.
    state.counters["tweens"] = eng::TweenSystem::ActiveCount();
    eng::World::ResetForTests();
}
BENCHMARK(BM_TransformTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_NoTweens(benchmark::State& state) {
    eng::World::ResetForTests();
    // As many objects as BM_TransformTweens creates, and the same untimed first frame, so the
    // difference between the two results is the cost of the tweens.
    for (int i = 0; i < state.range(0); ++i) eng::GameObject::Create("Idle");
    eng::World::Frame(kDt);
    for (auto _ : state) eng::World::Frame(kDt);
    eng::World::ResetForTests();
}
BENCHMARK(BM_NoTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ValueTweens(benchmark::State& state) {
    eng::World::ResetForTests();
    const int n = static_cast<int>(state.range(0));
    // Sized once and never resized, because the getters and setters below keep pointers to its
    // elements. As a local it also outlives the reset at the end of the function.
    std::vector<float> values(static_cast<std::size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        // The empty update callback does no work, so what it adds to the result is just the
        // overhead of having one.
        eng::Tweens::To<float>(
            {}, [v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 3.0f)
            .SetLoops(-1, eng::LoopType::Restart)
            .OnUpdate([] {});
    }
    eng::World::Frame(kDt);
    for (auto _ : state) {
        eng::World::Frame(kDt);
        // The tweens write through pointers. This makes the compiler treat the array as read, so
        // those writes count as needed.
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = eng::TweenSystem::ActiveCount();
    eng::World::ResetForTests();
}
BENCHMARK(BM_ValueTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_MixedTweens(benchmark::State& state) {
    eng::World::ResetForTests();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* go = eng::GameObject::Create("Tweened");
        eng::Transform* t = go->transform();
        // A negative argument deals the kinds out in turn, 2,500 of each for 10,000 objects.
        // Otherwise all objects get the same kind, and any value from 3 up lands in the default
        // case.
        switch (state.range(1) < 0 ? i % 4 : static_cast<int>(state.range(1))) {
            case 0: eng::Tweens::LocalMoveY(t, 3.0f, 1.5f).SetLoops(-1, eng::LoopType::Yoyo); break;
            case 1: eng::Tweens::ShakePosition(t, 2.0f, 0.5f, 20).SetLoops(-1); break;
            case 2: eng::Tweens::LocalRotate(t, eng::Vec3(0, 0, 180), 1.0f).SetLoops(-1, eng::LoopType::Yoyo); break;
            default: eng::Tweens::PunchScale(t, eng::Vec3(0.3f, 0.3f, 0.0f), 1.0f, 6).SetLoops(-1); break;
        }
    }
    eng::World::Frame(kDt);
    for (auto _ : state) eng::World::Frame(kDt);
    state.counters["tweens"] = eng::TweenSystem::ActiveCount();
    eng::World::ResetForTests();
}
// The first run is the mix; the four after it time one kind each and show which of them weighs
// most in it.
BENCHMARK(BM_MixedTweens)
    ->Args({10000, -1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({10000, 2})
    ->Args({10000, 3})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
