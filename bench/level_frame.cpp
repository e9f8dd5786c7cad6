// Cost of a frame of the village's busiest fight as the game runs it headless, drawing included: both
// heroes on computer commanders with the partner chart, the square's whole group of enemies out of their
// doors and fighting, and a few items lying on the floor among them. The village is played from its start
// by the playthrough driver at the players' keys, as a player would (its lessons, cards and cutscenes
// answered on the way), without drawing, until the square's last enemy is out; then the heroes go to the
// computer and every fighter is kept at full health so the fight goes on for as long as the benchmark
// runs.
//
// Figures: "simulate_ms" and "render_ms" per frame apart (render is the render phase: cameras, effects,
// the screen picture, the HUD and the present into the headless software surface), "big_allocs" and
// "big_KiB" per frame (allocations of 64 KiB or more, SDL's own included), and "resident_MB" right after
// the village was loaded. Goals on one core: simulate at most 1 ms, simulate plus render at most 4 ms, no
// allocation of 64 KiB or more per frame once the fight runs.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchRun.h"
#include "bench/HeadlessGame.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Main.h"
#include "game/enemies/waves/Minigame_Doors.h"
#include "game/fx/ZotShaders.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "tests/support/playthrough/PlaythroughDriver.h"

// Every allocation of 64 KiB or more while the fight is measured, counted at malloc itself so that SDL's
// and the libraries' buffers count as well as ours (operator new ends here too).
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);

namespace {
constexpr std::size_t kBig = 64 * 1024;
std::atomic<bool> counting{false};
std::atomic<long> bigCount{0};
std::atomic<long long> bigBytes{0};
inline void Note(std::size_t n) {
    if (n >= kBig && counting.load(std::memory_order_relaxed)) {
        bigCount.fetch_add(1, std::memory_order_relaxed);
        bigBytes.fetch_add(static_cast<long long>(n), std::memory_order_relaxed);
    }
}
}  // namespace

extern "C" void* malloc(std::size_t n) {
    Note(n);
    return __libc_malloc(n);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
    Note(count * size);
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* p, std::size_t n) {
    Note(n);
    return __libc_realloc(p, n);
}

namespace {

constexpr const char* kScene = "LVL01_VILLAGE";
constexpr const char* kPartnerChart = "Player/Main";
constexpr float kDt = 1.0f / 60.0f;
constexpr int kMaxFramesToFight = 12000;
constexpr float kEnemyHealth = 1.0e6f;
constexpr int kSettleFrames = 120;  // the last enemy steps out of its door and joins in
const char* const kFloorItems[] = {"Items/Chicken", "Items/Apple", "Items/Stick", "Items/Pan", "Items/Crate"};

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return -1;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

using Clock = std::chrono::steady_clock;
using zot::bench::RenderClock;

struct Village {
    eng::Ref<zot::LevelManager> level;
    zot::Minigame_Doors* doors = nullptr;

    static zot::Character* Hero(zot::LevelManager* lm, int i) { return i == 0 ? lm->quab.Get() : lm->orvanel.Get(); }

    void EnsureComputerHeroes() {
        zot::LevelManager* lm = zot::LevelManager::exists() ? zot::LevelManager::instance() : nullptr;
        if (!lm) return;
        const bool fresh = level.Get() != lm;
        level = lm;
        for (int i = 0; i < 2; ++i) {
            zot::Character* hero = Hero(lm, i);
            if (!hero) continue;
            if (!fresh && dynamic_cast<zot::CharacterCommander_CPU*>(hero->commander.Get())) continue;
            if (hero->commander == nullptr) hero->CheckSubComponents();
            hero->SetCommander<zot::CharacterCommander_CPU>()->AI_FC_TemplateName = kPartnerChart;
        }
    }

    static void Heal(zot::Character* c) {
        if (c && c->stats) c->stats->health = c->stats->maxHealth;
    }

    // An enemy of the square takes his blows and reels as usual, but no run of blows within one frame floors
    // him for good (topping up his health between frames did not stop a heavy blow or a finisher): he has a
    // store of health no fight empties, so the square stays full.
    static void KeepStanding(zot::Character* c) {
        if (!c || !c->stats) return;
        c->stats->maxHealth = std::max(c->stats->maxHealth, kEnemyHealth);
        c->stats->health = c->stats->maxHealth;
    }

    // The heroes always, and the square's enemies from the moment the square's fight begins, so that
    // the first one out is still standing when the last one comes.
    void KeepAlive() {
        if (zot::LevelManager* lm = level.Get())
            for (int i = 0; i < 2; ++i) Heal(Hero(lm, i));
        zot::LevelLogic* logic = zot::LevelLogic::Instance();
        doors = logic ? dynamic_cast<zot::Minigame_Doors*>(logic->currentLogicItem()) : nullptr;
        if (doors)
            for (const auto& e : doors->enemies) KeepStanding(e.Get());
    }

    // True once every enemy of the square is out of its door.
    bool SquareFull() const {
        if (!doors || doors->enemies.empty()) return false;
        for (int i = 0; i < static_cast<int>(doors->enemies.size()); ++i)
            if (!doors->EnemySpawned(i)) return false;
        return true;
    }

    static void PollEvents() { zot::bench::HeadlessGame::PollEvents(); }

    // A frame of the fight measured: the heroes on the computer, everybody at full health.
    void Step() {
        PollEvents();
        EnsureComputerHeroes();
        KeepAlive();
        eng::World::Frame(kDt);
    }

    // Plays the village with the driver until the square is full; empty then, else where the run stood.
    std::string PlayToTheSquare() {
        playthrough::PlaythroughDriver driver(1);
        eng::RenderPipeline::SetDrawing(false);
        std::string failed = "the frame budget ran out";
        for (long f = 0; f < kMaxFramesToFight; ++f) {
            driver.Step(f);
            if (driver.outcome() != playthrough::PlaythroughDriver::Outcome::Playing) {
                failed = "the run ended";
                break;
            }
            PollEvents();
            if (zot::LevelManager::exists()) level = zot::LevelManager::instance();
            KeepAlive();
            eng::World::Frame(kDt);
            if (SquareFull()) {
                failed.clear();
                break;
            }
        }
        eng::RenderPipeline::SetDrawing(true);
        return failed.empty() ? failed : failed + ": " + driver.WhereItStands();
    }

    // A few things to pick up lying about the fight, as the village's crates and food leave them.
    void DropItems() {
        zot::LevelManager* lm = level.Get();
        zot::Character* hero = lm ? Hero(lm, 0) : nullptr;
        if (!hero) return;
        const eng::Vec3 at = hero->transform()->position();
        float dx = -3.0f;
        for (const char* path : kFloorItems) {
            if (auto t = eng::Resources::Load<eng::Template>(path))
                eng::Instantiate(t, {at.x + dx, 0.3f, at.z - 1.0f}, eng::Quat{});
            dx += 1.5f;
        }
    }

    int Standing() const {
        int n = 0;
        if (doors)
            for (const auto& e : doors->enemies)
                if (const zot::Character* c = e.Get(); c && c->gameObject()->activeInHierarchy()) ++n;
        return n;
    }
};

void BM_VillageFightFrame(benchmark::State& state) {
    zot::bench::HeadlessGame game;
    if (const std::string failed = game.Start("level-frame"); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    if (!eng::SceneManager::LoadSceneNow(kScene)) {
        state.SkipWithError("the village could not be loaded");
        return;
    }
    const double residentAfterLoad = static_cast<double>(ResidentKiB()) / 1024.0;

    Village village;
    if (const std::string failed = village.PlayToTheSquare(); !failed.empty()) {
        const std::string why = "the heroes did not reach the square's fight (" + failed + ")";
        state.SkipWithError(why.c_str());
        return;
    }
    village.DropItems();
    for (int i = 0; i < kSettleFrames; ++i) village.Step();

    RenderClock render;
    render.Install();
    bigCount = 0;
    bigBytes = 0;
    long standing = 0;
    double total = 0.0;
    counting = true;
    {
        const zot::bench::CountedFrames counted;
        for (auto _ : state) {
            const auto start = Clock::now();
            village.Step();
            total += std::chrono::duration<double>(Clock::now() - start).count();
            standing += village.Standing();
        }
    }
    counting = false;
    render.Remove();
    const double frames = static_cast<double>(state.iterations());
    state.counters["simulate_ms"] = 1000.0 * (total - render.seconds) / frames;
    state.counters["render_ms"] = 1000.0 * render.seconds / frames;
    state.counters["big_allocs"] = static_cast<double>(bigCount.load()) / frames;
    state.counters["big_KiB"] = static_cast<double>(bigBytes.load()) / 1024.0 / frames;
    state.counters["resident_MB"] = residentAfterLoad;
    // Evidence that the frames measured are the fight: the square's enemies standing.
    state.counters["enemies"] = static_cast<double>(standing) / frames;

    game.Stop();
}
BENCHMARK(BM_VillageFightFrame)->Unit(benchmark::kMillisecond)->Iterations(zot::bench::Iterations(3000, 30));

}  // namespace

BENCHMARK_MAIN();
