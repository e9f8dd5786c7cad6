// Scene load cost: a generated scene of 5,000 objects with 3 components each (numbers, vectors, colours,
// strings, lists and a cross reference per object), parsed from text, built, references resolved and
// woken. Goal: under 100 ms for the whole load. Beside it, a load of 349,000 plain objects (one small
// component each), far past any level, which shows the load stays linear in its objects: goal under 2 s.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace {

class BenchMover : public eng::Component {
public:
    float speed = 0;
    int lane = 0;
    eng::Vec3 heading;
    void Awake() override { speed += 1.0f; }
};
class BenchLook : public eng::Component {
public:
    std::string label;
    eng::Color tint;
    eng::Ref<eng::GameObject> target;
};
class BenchStats : public eng::Component {
public:
    std::vector<float> values;
    bool boss = false;
    eng::Quat facing;
};

const bool kRegistered = [] {
    eng::Register<BenchMover, eng::Component>("BenchMover")
        .Field("speed", &BenchMover::speed)
        .Field("lane", &BenchMover::lane)
        .Field("heading", &BenchMover::heading);
    eng::Register<BenchLook, eng::Component>("BenchLook")
        .Field("label", &BenchLook::label)
        .Field("tint", &BenchLook::tint)
        .Field("target", &BenchLook::target);
    eng::Register<BenchStats, eng::Component>("BenchStats")
        .Field("values", &BenchStats::values)
        .Field("boss", &BenchStats::boss)
        .Field("facing", &BenchStats::facing);
    return true;
}();

constexpr int kRoots = 50;
constexpr int kChildrenPerRoot = 99;  // 50 * (1 + 99) = 5,000 objects

eng::Json Node(const std::string& name, int i, int roots) {
    using eng::Json;
    Json comps = Json::array();
    comps.push_back(
        {{"class", "BenchMover"}, {"fields", {{"speed", 1.5 + i}, {"lane", i % 3}, {"heading", {1, 0, 0}}}}});
    comps.push_back({{"class", "BenchLook"},
                     {"fields",
                      {{"label", "obj " + std::to_string(i)},
                       {"tint", "#FF8000"},
                       {"target", "/Root_" + std::to_string((i * 7) % roots)}}}});
    comps.push_back({{"class", "BenchStats"},
                     {"fields", {{"values", {1, 2, 3, 4}}, {"boss", i % 10 == 0}, {"facing", {0, 90, 0}}}}});
    return Json{{"name", name},
                {"transform", {{"position", {i * 0.5, 0, i % 7}}, {"rotation", {0, 0, 0}}}},
                {"components", std::move(comps)}};
}

std::string MakeSceneText() {
    eng::Json objects = eng::Json::array();
    int i = 0;
    for (int r = 0; r < kRoots; ++r) {
        eng::Json root = Node("Root_" + std::to_string(r), i++, kRoots);
        eng::Json kids = eng::Json::array();
        for (int c = 0; c < kChildrenPerRoot; ++c) kids.push_back(Node("Child_" + std::to_string(c), i++, kRoots));
        root["children"] = std::move(kids);
        objects.push_back(std::move(root));
    }
    return eng::Json{{"objects", std::move(objects)}}.dump();
}

void LoadOnce(const std::string& text, bool parse, const eng::Json& parsed) {
    eng::Scene* scene = eng::World::CreateScene("Bench");
    if (parse) {
        eng::Json doc = eng::Json::parse(text, nullptr, false);
        eng::SceneLoader::LoadInto(scene, doc, "bench");
    } else {
        eng::SceneLoader::LoadInto(scene, parsed, "bench");
    }
}

void BM_SceneLoad(benchmark::State& state) {
    eng::Log::SetConsole(false);
    const bool parse = state.range(0) != 0;
    const std::string text = MakeSceneText();
    const eng::Json parsed = eng::Json::parse(text);
    for (auto _ : state) {
        LoadOnce(text, parse, parsed);
        state.PauseTiming();
        if (eng::World::ObjectCount() != kRoots * (1 + kChildrenPerRoot)) state.SkipWithError("wrong object count");
        eng::World::ResetForTests();
        state.ResumeTiming();
    }
    state.counters["objects"] = kRoots * (1 + kChildrenPerRoot);
    state.counters["bytes"] = double(text.size());
}
// 1: from JSON text (the whole load); 0: from an already parsed document (building and waking only).
BENCHMARK(BM_SceneLoad)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Roots of 999 children each, every object with one component.
std::string MakeLargeSceneText(int roots) {
    using eng::Json;
    auto node = [](const std::string& name, int i) {
        return Json{{"name", name},
                    {"transform", {{"position", {i * 0.5, 0, i % 7}}}},
                    {"components", Json::array({{{"class", "BenchMover"}, {"fields", {{"lane", i % 3}}}}})}};
    };
    Json objects = Json::array();
    int i = 0;
    for (int r = 0; r < roots; ++r) {
        Json root = node("Root_" + std::to_string(r), i++);
        Json kids = Json::array();
        for (int c = 0; c < 999; ++c) kids.push_back(node("Child_" + std::to_string(c), i++));
        root["children"] = std::move(kids);
        objects.push_back(std::move(root));
    }
    return Json{{"objects", std::move(objects)}}.dump();
}

void BM_LargeSceneLoad(benchmark::State& state) {
    eng::Log::SetConsole(false);
    const int roots = static_cast<int>(state.range(0));
    const bool parse = state.range(1) != 0;
    const std::string text = MakeLargeSceneText(roots);
    const eng::Json parsed = parse ? eng::Json() : eng::Json::parse(text);
    for (auto _ : state) {
        LoadOnce(text, parse, parsed);
        state.PauseTiming();
        if (eng::World::ObjectCount() != static_cast<std::size_t>(roots) * 1000)
            state.SkipWithError("wrong object count");
        eng::World::ResetForTests();
        state.ResumeTiming();
    }
    state.counters["objects"] = roots * 1000;
    state.counters["bytes"] = double(text.size());
}
// 87 and 349 thousand objects, from text and from a parsed document: a load four times the size takes
// four times as long.
BENCHMARK(BM_LargeSceneLoad)
    ->Args({87, 1})
    ->Args({349, 1})
    ->Args({87, 0})
    ->Args({349, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
