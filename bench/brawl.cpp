// Cost of a frame of a whole brawl as the game runs it without drawing: a level with a navigation mesh,
// both heroes driven by the computer, N enemies running their shipped chart (they book slots by the
// heroes, walk to them and fight), and 60 physics props on the floor. Every fighter is kept at full
// health so the fight goes on for as long as the benchmark runs. The argument is the number of
// characters, heroes included. Goal: under 0.33 ms per frame for 2 heroes and 30 enemies; the other counts
// show how the cost grows with the crowd.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchRun.h"
#include "engine/core/ContentPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/levels/runtime/LevelManager.h"

namespace {

constexpr int kProps = 60;
constexpr float kDt = 1.0f / 60.0f;

zot::Character* Spawn(const char* path, const eng::Vec3& at) {
    auto t = eng::Resources::Load<eng::Template>(path);
    eng::GameObject* go = t ? eng::Instantiate(t, at, eng::Quat{}) : nullptr;
    return go ? go->GetComponent<zot::Character>() : nullptr;
}

struct Brawl {
    std::vector<zot::Character*> fighters;
    float halfLength = 0.0f;

    bool Build(int characters) {
        eng::World::ResetForTests();
        if (!eng::SceneManager::LoadSceneNow("LVL_TESTBED")) return false;
        // A stage long enough that the crowd has room: about a metre of floor per character.
        halfLength = std::max(20.0f, static_cast<float>(characters) * 0.5f);
        const eng::Vec3 floorSize{2.0f * halfLength, 1.0f, 12.0f};
        eng::GameObject* floor = eng::GameObject::Create("Floor");
        floor->SetLayer(10);
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<eng::BoxCollider>()->SetSize(floorSize);
        floor->AddComponent<eng::NavMeshSource>()->size = floorSize;
        eng::Nav::InvalidateAll();
        if (!eng::Nav::BuildForScene(eng::World::ActiveScene())) return false;
        // Every level has a camera manager; without one each lookup of it walks the whole world.
        eng::GameObject::Create("_CAMERA")->AddComponent<zot::CameraManager>();

        zot::Character* quab = Spawn("Characters/HERO_QUAB", {-1, 0, 0});
        zot::Character* orvanel = Spawn("Characters/HERO_ORVANEL", {1, 0, 0.5f});
        if (!quab || !orvanel) return false;
        quab->gameObject()->SetName("Quab");
        orvanel->gameObject()->SetName("Orvanel");
        // Both heroes are the computer's, with the chart a computer partner runs.
        for (zot::Character* hero : {quab, orvanel}) {
            if (hero->commander == nullptr) hero->CheckSubComponents();
            hero->SetCommander<zot::CharacterCommander_CPU>()->AI_FC_TemplateName = "Player/Main";
        }
        eng::GameObject* go = eng::GameObject::Create("_LEVEL");
        go->SetActive(false);
        auto* lm = go->AddComponent<zot::LevelManager>();
        lm->quab = quab;
        lm->orvanel = orvanel;
        go->SetActive(true);
        fighters = {quab, orvanel};

        for (int i = 0; i < characters - 2; ++i) {
            // Spread over the stage on both sides of the heroes, in a few depth rows.
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            const float along =
                3.0f + (halfLength - 4.0f) * static_cast<float>(i / 2) / static_cast<float>(characters / 2 + 1);
            const eng::Vec3 at{side * along, 0, -4.0f + 2.0f * static_cast<float>(i % 5)};
            zot::Character* e = Spawn("Characters/ENEMY_BASE", at);
            if (!e) return false;
            // No camera sees the stage here: the heroes may pick any enemy, as if all were on screen.
            if (e->stats) e->stats->alwaysInView = true;
            fighters.push_back(e);
        }
        for (int i = 0; i < kProps; ++i) {
            eng::GameObject* prop = eng::GameObject::Create("Crate");
            const float x = -halfLength + 1.0f + (2.0f * halfLength - 2.0f) * static_cast<float>(i) / kProps;
            prop->transform()->SetPosition({x, 0.25f, i % 2 == 0 ? 5.0f : -5.0f});
            prop->AddComponent<eng::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
            prop->AddComponent<eng::RigidBody>()->SetMass(5.0f);
        }
        for (int i = 0; i < 3; ++i) eng::World::Frame(kDt);
        return true;
    }

    long booked = 0;     // enemies holding a slot at the start of a frame
    long attacking = 0;  // fighters in their attacking state at the start of a frame

    // Nobody runs out of health, so the frames measured stay frames of a fight.
    void KeepAlive() {
        for (zot::Character* c : fighters) {
            if (c->stats) c->stats->health = c->stats->maxHealth;
            if (dynamic_cast<zot::CharacterState_ATTACK0*>(c->currentState())) ++attacking;
            if (c->faction == zot::Character::Faction::EVIL && c->GetBookedSlot()) ++booked;
        }
    }
};

void BM_BrawlFrame(benchmark::State& state) {
    setenv("ZOT_CONTENT_DIR", zot::bench::ContentDir().c_str(), 0);
    eng::ContentPath::SetOverlays({zot::bench::TestContentDir()});
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // ZOT_BENCH_LOG=1 keeps the log.
    if (!std::getenv("ZOT_BENCH_LOG")) {
        eng::Log::SetConsole(false);
        eng::Log::SetEnabled(false);
    }
    Brawl brawl;
    if (!brawl.Build(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the brawl could not be built");
        return;
    }
    // Let the crowd close in first: the fight, not the walk from the spawn points, is what is measured.
    for (int i = 0; i < 300; ++i) {
        brawl.KeepAlive();
        eng::World::Frame(kDt);
    }
    brawl.booked = brawl.attacking = 0;
    for (auto _ : state) {
        brawl.KeepAlive();
        eng::World::Frame(kDt);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["characters"] = static_cast<double>(brawl.fighters.size());
    // Evidence that the frames measured are a fight: enemies in slots and fighters swinging.
    state.counters["booked"] = static_cast<double>(brawl.booked) / frames;
    state.counters["attacking"] = static_cast<double>(brawl.attacking) / frames;
    eng::World::ResetForTests();
}
BENCHMARK(BM_BrawlFrame)->Arg(32)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
