// Cost of a frame of melee: both heroes and N basic enemies in one level, every fighter that stands
// idle starts its attack again, so hit passes run every frame and blows keep landing. The time covers the
// whole frame (the fighters' states, attacks, victims' pipelines, drawers); compare the counts for the
// cost of each extra fighter. Goal: under 0.3 ms per frame of combat for 2 heroes and 30 enemies.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchRun.h"
#include "engine/core/ContentPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/levels/runtime/LevelManager.h"

namespace {

zot::Character* Spawn(const char* path, const eng::Vec3& at) {
    auto t = eng::Resources::Load<eng::Template>(path);
    eng::GameObject* go = t ? eng::Instantiate(t, at, eng::Quat{}) : nullptr;
    return go ? go->GetComponent<zot::Character>() : nullptr;
}

struct Arena {
    std::vector<zot::Character*> fighters;

    bool Build(int enemies) {
        eng::World::ResetForTests();
        if (!eng::SceneManager::LoadSceneNow("LVL_TESTBED")) return false;
        // Every level has a camera manager; without one each lookup of it walks the whole world, which
        // would swamp what this measures.
        eng::GameObject::Create("_CAMERA")->AddComponent<zot::CameraManager>();
        zot::Character* quab = Spawn("Characters/HERO_QUAB", {-1, 0, 0});
        zot::Character* orvanel = Spawn("Characters/HERO_ORVANEL", {1, 0, 0.5f});
        if (!quab || !orvanel) return false;
        eng::GameObject* go = eng::GameObject::Create("_LEVEL");
        go->SetActive(false);
        auto* lm = go->AddComponent<zot::LevelManager>();
        lm->quab = quab;
        lm->orvanel = orvanel;
        go->SetActive(true);
        // Levels name their heroes; the attack bookkeeping looks them up by these names.
        quab->gameObject()->SetName("Quab");
        orvanel->gameObject()->SetName("Orvanel");
        // Each hero faces one crowd.
        quab->SetDirection({-1, 0, 0});
        orvanel->SetDirection({1, 0, 0});
        fighters = {quab, orvanel};
        for (int i = 0; i < enemies; ++i) {
            // Two crowds, one on each side of the heroes, all within reach of someone.
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            const eng::Vec3 at{side * (2.0f + 0.3f * static_cast<float>(i / 2 % 5)), 0,
                               0.4f * static_cast<float>(i / 10)};
            zot::Character* e = Spawn("Characters/ENEMY_BASE", at);
            if (!e) return false;
            e->SetDirection({-side, 0, 0});
            fighters.push_back(e);
        }
        // Everyone is always swinging, and a swing past its first moments shrugs off blows: here every
        // attack stops on a hit, so blows land on fighters in mid-swing and the victims' side is measured too.
        for (zot::Character* c : fighters)
            if (c->attacks)
                for (zot::CharacterAttack* a : c->attacks->allAttacks())
                    if (a) a->stopOnHit = true;
        for (int i = 0; i < 3; ++i) eng::World::Frame(1.0f / 60.0f);
        return true;
    }

    long hurt = 0;       // fighters that lost health since the last frame
    long attacking = 0;  // fighters in their attacking state at the start of a frame

    // Everybody standing strikes again; nobody runs out of health.
    void Provoke() {
        for (zot::Character* c : fighters) {
            if (c->stats) {
                if (c->stats->health < c->stats->maxHealth) ++hurt;
                c->stats->health = c->stats->maxHealth;
            }
            if (dynamic_cast<zot::CharacterState_ATTACK0*>(c->currentState())) ++attacking;
            if (!dynamic_cast<zot::CharacterState_IDLE*>(c->currentState())) continue;
            c->attacks->ChooseSetAndAttack(zot::CharacterAttack::GROUP::ATTACK0);
            c->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
        }
    }
};

void BM_CombatFrame(benchmark::State& state) {
    setenv("ZOT_CONTENT_DIR", zot::bench::ContentDir().c_str(), 0);
    eng::ContentPath::SetOverlays({zot::bench::TestContentDir()});
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // ZOT_BENCH_LOG=1 keeps the log, to see the blows land ("... hit by ...").
    if (!std::getenv("ZOT_BENCH_LOG")) {
        eng::Log::SetConsole(false);
        eng::Log::SetEnabled(false);
    }
    Arena arena;
    if (!arena.Build(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the arena could not be built");
        return;
    }
    for (auto _ : state) {
        arena.Provoke();
        eng::World::Frame(1.0f / 60.0f);
    }
    state.counters["fighters"] = static_cast<double>(arena.fighters.size());
    // Evidence that the frames measured are frames of melee, not of a quiet room.
    const double frames = static_cast<double>(state.iterations());
    state.counters["hurt/frame"] = static_cast<double>(arena.hurt) / frames;
    state.counters["attacking"] = static_cast<double>(arena.attacking) / frames;
    eng::World::ResetForTests();
}
BENCHMARK(BM_CombatFrame)->Arg(0)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
