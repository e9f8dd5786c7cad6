// Cost of one frame of the bare runtime: 10,000 components with an empty Update and 10,000 routines
// that wait a frame, on one object each.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace {

class Empty : public eng::Component {
public:
    void Update() override {}
};

eng::Routine Spin() {
    for (;;) co_await eng::NextFrame;
}

void BM_FrameLoop(benchmark::State& state) {
    eng::World::ResetForTests();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* go = eng::GameObject::Create("Bench");
        auto* c = go->AddComponent<Empty>();
        c->StartRoutine(Spin());
    }
    eng::World::Frame(1.0f / 60.0f);  // Start pass
    for (auto _ : state) eng::World::Frame(1.0f / 60.0f);
    state.counters["components"] = n;
    eng::World::ResetForTests();
}
BENCHMARK(BM_FrameLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
