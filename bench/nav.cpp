// Navigation costs on a level the size of a long stage: a 300 x 40 floor with 20 raised platforms
// (half of them with a ramp). Path queries through Nav and the same queries straight on Detour, one
// navigation pass with 100 agents walking, and the floor check of a walker's step without an agent.
#include <benchmark/benchmark.h>

#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstdint>
#include <vector>

#include "bench/BenchRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavRuntime.h"
#include "game/characters/Character.h"

namespace {

using eng::Vec3;

struct Lcg {
    std::uint32_t s = 12345;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
};

void AddBox(Vec3 center, Vec3 size) {
    auto* go = eng::GameObject::Create("Box");
    go->transform()->SetPosition(center);
    go->AddComponent<eng::NavMeshSource>()->size = size;
}

void BuildLevel() {
    eng::World::ResetForTests();
    eng::Scene* scene = eng::World::CreateScene("BenchLevel");
    eng::World::SetActiveScene(scene);
    AddBox({150, -0.25f, 20}, {300, 0.5f, 40});
    for (int i = 0; i < 20; ++i) {
        const float x = 10.0f + static_cast<float>(i) * 14.5f;
        const float z = (i % 2) ? 28.0f : 12.0f;
        AddBox({x, 1.0f, z}, {6, 2, 6});
        if (i % 2 == 0) {
            // Ramp up to the platform's west side.
            auto* ramp = eng::GameObject::Create("Ramp")->AddComponent<eng::NavMeshSource>();
            const float x0 = x - 7.0f, x1 = x - 3.0f;
            ramp->SetMesh({{x0, 0, z - 2}, {x1, 2, z - 2}, {x1, 2, z + 2}, {x0, 0, z + 2}}, {0, 3, 2, 0, 2, 1});
        }
    }
    eng::Nav::BuildForScene(scene);
}

struct Query {
    Vec3 a, b;
};

std::vector<Query> MakeQueries() {
    Lcg rng;
    std::vector<Query> q;
    for (int i = 0; i < 1000; ++i) {
        const Vec3 a{1 + rng.Next() * 298, 0, 1 + rng.Next() * 38};
        // Mostly nearby goals (a fight's worth of distance), some across the level.
        const float span = (i % 10 == 0) ? 298.0f : 30.0f;
        Vec3 b{a.x + (rng.Next() - 0.5f) * span, 0, 1 + rng.Next() * 38};
        b.x = std::min(299.0f, std::max(1.0f, b.x));
        q.push_back({a, b});
    }
    return q;
}

void BM_NavPathQuery(benchmark::State& state) {
    BuildLevel();
    const std::vector<Query> queries = MakeQueries();
    eng::NavPath path;
    std::size_t i = 0, complete = 0;
    for (auto _ : state) {
        const Query& q = queries[i++ % queries.size()];
        if (eng::Nav::CalculatePath(q.a, q.b, path) && path.status == eng::NavPathStatus::Complete) ++complete;
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["complete%"] =
        100.0 * static_cast<double>(complete) / static_cast<double>(std::max<std::size_t>(i, 1));
    eng::World::ResetForTests();
}
BENCHMARK(BM_NavPathQuery)->Unit(benchmark::kMicrosecond);

// The same work written straight against Detour: snap both ends, find the corridor, straighten it.
void BM_DetourPathQuery(benchmark::State& state) {
    BuildLevel();
    const std::vector<Query> queries = MakeQueries();
    dtNavMeshQuery* nq = eng::NavRuntime::query();
    dtQueryFilter filter;
    const float ext[3] = {0.5f, 2.0f, 0.5f};
    std::vector<dtPolyRef> polys(1024);
    std::vector<float> straight(256 * 3);
    std::size_t i = 0;
    for (auto _ : state) {
        const Query& q = queries[i++ % queries.size()];
        const float a[3] = {q.a.x, q.a.y, q.a.z}, b[3] = {q.b.x, q.b.y, q.b.z};
        dtPolyRef sr = 0, er = 0;
        float sp[3], ep[3];
        nq->findNearestPoly(a, ext, &filter, &sr, sp);
        nq->findNearestPoly(b, ext, &filter, &er, ep);
        int np = 0, ns = 0;
        if (sr && er) {
            nq->findPath(sr, er, sp, ep, &filter, polys.data(), &np, 1024);
            if (np) nq->findStraightPath(sp, ep, polys.data(), np, straight.data(), nullptr, nullptr, &ns, 256, 0);
        }
        benchmark::DoNotOptimize(ns);
    }
    eng::World::ResetForTests();
}
BENCHMARK(BM_DetourPathQuery)->Unit(benchmark::kMicrosecond);

// One navigation pass (crowd step, transform write-back) with 100 agents walking to random goals.
void BM_NavAgents100(benchmark::State& state) {
    BuildLevel();
    Lcg rng;
    std::vector<eng::NavAgent*> agents;
    for (int i = 0; i < 100; ++i) {
        auto* go = eng::GameObject::Create("Agent");
        go->transform()->SetPosition({1 + rng.Next() * 298, 0, 1 + rng.Next() * 38});
        auto* a = go->AddComponent<eng::NavAgent>();
        a->SetRadius(0.5f);
        a->SetSpeed(4.0f);
        a->SetAngularSpeed(0.0f);
        a->SetObstacleAvoidance(eng::ObstacleAvoidance::Good);
        agents.push_back(a);
    }
    auto retarget = [&] {
        for (eng::NavAgent* a : agents) {
            const Vec3 p = a->transform()->position();
            a->SetDestination(
                {std::min(299.0f, std::max(1.0f, p.x + (rng.Next() - 0.5f) * 30.0f)), 0, 1 + rng.Next() * 38});
        }
    };
    retarget();
    int frame = 0;
    for (auto _ : state) {
        eng::Nav::Step(1.0f / 60.0f);
        if (++frame % 240 == 0) {
            state.PauseTiming();
            retarget();
            state.ResumeTiming();
        }
    }
    int onMesh = 0;
    for (eng::NavAgent* a : agents) onMesh += a->isOnNavMesh() ? 1 : 0;
    state.counters["onMesh"] = onMesh;
    eng::World::ResetForTests();
}
BENCHMARK(BM_NavAgents100)->Unit(benchmark::kMicrosecond);

// Character::PlaceOnNavMesh, which every walking step of every walker without an agent takes: 20 walkers
// in turn, each stepping to and fro on the floor (argument 0), or stepping past the floor's front edge
// and set back on it (argument 1).
void BM_PlaceOnNavMesh(benchmark::State& state) {
    BuildLevel();
    const bool pastTheEdge = state.range(0) != 0;
    Lcg rng;
    std::vector<zot::Character*> walkers;
    // Bare walkers: the step only needs their transform, so their missing parts need not be told.
    const bool logOn = eng::Log::IsEnabled();
    eng::Log::SetEnabled(false);
    for (int i = 0; i < 20; ++i) {
        auto* go = eng::GameObject::Create("Walker");
        // Near the front edge and clear of the platforms.
        go->transform()->SetPosition({1 + rng.Next() * 298, 0, 2 + rng.Next() * 5});
        walkers.push_back(go->AddComponent<zot::Character>());
    }
    eng::Log::SetEnabled(logOn);
    constexpr float kStep = 0.07f;  // a walk at about 4 units/s over a 60 Hz frame
    std::size_t i = 0;
    for (auto _ : state) {
        zot::Character* c = walkers[i % walkers.size()];
        const float sign = (i / walkers.size()) % 2 ? -1.0f : 1.0f;
        ++i;
        const Vec3 p = c->GetPosition();
        c->PlaceOnNavMesh(pastTheEdge ? Vec3{p.x, p.y, -0.5f} : Vec3{p.x + sign * kStep, p.y, p.z}, 15.0f);
    }
    int onFloor = 0;
    for (zot::Character* c : walkers) onFloor += eng::Nav::SamplePosition(c->GetPosition(), 0.05f) ? 1 : 0;
    state.counters["onFloor"] = onFloor;
    eng::World::ResetForTests();
}
BENCHMARK(BM_PlaceOnNavMesh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_NavBuildLevel(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        eng::World::ResetForTests();
        state.ResumeTiming();
        BuildLevel();
    }
    eng::World::ResetForTests();
}
BENCHMARK(BM_NavBuildLevel)->Unit(benchmark::kMillisecond)->Iterations(zot::bench::Iterations(5));

}  // namespace

BENCHMARK_MAIN();
