// Soak run of the first story level: both heroes on computer commanders with the partner chart, 20,000
// frames at a fixed 1/60 s, the level played again from its start each time it ends. Prints the errors
// logged and, every 2,000 frames, the resident size and the number of live engine objects, so that a
// leak shows as a figure that keeps climbing from lap to lap. A plain program, not a measurement: it is
// built with the tests too, so that it can run under the sanitizers, but it is no test.
//
//   soak [frames]        (default 20000; ZOT_SOAK_LOG=1 keeps the game's log on the console)
//
// The partner chart fights but never walks on, so between fights the heroes are carried past the
// trigger the level waits for; everything else is the game's own doing.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/ContentPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/core/platform/Platform.h"
#include "game/core/states/GameState.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/fx/ZotShaders.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"

namespace {

constexpr const char* kScene = "LVL01_VILLAGE";
constexpr const char* kPartnerChart = "Player/Main";
constexpr float kDt = 1.0f / 60.0f;
constexpr long kSampleEvery = 2000;
constexpr int kTriggerWaitFrames = 120;    // a trigger waited on this long gets the heroes carried past it
constexpr int kLevelCompleteFrames = 300;  // the end screens shown this long, then the level again

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return -1;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Soak {
    int errors = 0;
    std::vector<std::string> firstErrors;
    int laps = 0;           // level ends reached
    int gameOvers = 0;      // both heroes down: the level is started again too
    int carried = 0;        // times the heroes were carried past a trigger
    int commandersSet = 0;  // times the computer commanders were (re)applied
    eng::Ref<zot::LevelManager> level;
    eng::Ref<zot::LogicItem> waitedItem;
    int waitedFrames = 0;
    int completeFrames = 0;

    static zot::Character* Hero(zot::LevelManager* lm, int i) { return i == 0 ? lm->quab.Get() : lm->orvanel.Get(); }

    // Once per level load, and again should anything hand a hero back to a player.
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
            ++commandersSet;
        }
    }

    static void Place(zot::Character* c, const eng::Vec3& at) {
        eng::NavAgent* agent = c->navMeshAgent();
        if (agent && agent->enabled()) agent->Warp(at);
        else c->transform()->SetPosition(at);
    }

    void CarryPastWaitedTrigger() {
        zot::LevelLogic* logic = zot::LevelLogic::Instance();
        zot::LogicItem* item = logic ? logic->currentLogicItem() : nullptr;
        if (item != waitedItem.Get()) {
            waitedItem = item;
            waitedFrames = 0;
            return;
        }
        auto* trigger = dynamic_cast<zot::LTrigger*>(item);
        if (!trigger || ++waitedFrames < kTriggerWaitFrames) return;
        waitedFrames = 0;
        zot::LevelManager* lm = level.Get();
        if (!lm) return;
        const eng::Vec3 at = trigger->transform()->position();
        for (int i = 0; i < 2; ++i)
            if (zot::Character* hero = Hero(lm, i))
                Place(hero, {at.x + 1.0f + static_cast<float>(i), 0.0f, 0.5f * static_cast<float>(i)});
        ++carried;
    }

    // The points screen or the game-over screen shown a while, then the level from its start again.
    void AgainAfterTheEnd() {
        zot::Game* game = zot::Game::instance();
        const bool complete = game && game->IsState<zot::GameState_LEVELCOMPLETE>();
        const bool over = game && game->IsState<zot::GameState_GAMEOVER>();
        if (!complete && !over) {
            completeFrames = 0;
            return;
        }
        if (++completeFrames != kLevelCompleteFrames) return;
        ++(complete ? laps : gameOvers);
        eng::SceneManager::LoadScene(kScene);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::atol(argv[1]) : 20000;
    if (frames <= 0) {
        std::fprintf(stderr, "soak: the number of frames must be positive\n");
        return 2;
    }
    // Saves go to a folder of the run's own, never to the user's.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("zot-soak-" + std::to_string(getpid()));
    setenv("ZOT_DATA_DIR", data.c_str(), 0);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    Soak soak;
    const auto token = eng::Log::Subscribe(
        [&soak](const std::string& message, const std::string&, eng::LogType type) {
            if (type != eng::LogType::Error && type != eng::LogType::Exception && type != eng::LogType::Assert) return;
            ++soak.errors;
            if (soak.firstErrors.size() < 10) soak.firstErrors.push_back(message);
        },
        true);
    if (!std::getenv("ZOT_SOAK_LOG")) eng::Log::SetConsole(false);

    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "soak: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    eng::DisplayOptions display;
    display.headless = true;
    if (!eng::Display::Open(display)) {
        std::fprintf(stderr, "soak: no display\n");
        SDL_Quit();
        return 1;
    }
    eng::Random::Seed(6);
    eng::AudioSettings audio;
    audio.output = eng::AudioOutputKind::Null;
    eng::Audio::Init(audio);
    zot::RegisterShaders();
    zot::Main::StartDirect();
    if (!eng::SceneManager::LoadSceneNow(kScene)) {
        std::fprintf(stderr, "soak: the scene %s could not be loaded\n", kScene);
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        return 1;
    }

    std::printf("%8s %12s %9s %7s %5s %8s  %s\n", "frame", "resident KiB", "objects", "errors", "laps", "carried",
                "level item, game state");
    for (long f = 1; f <= frames; ++f) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        soak.EnsureComputerHeroes();
        soak.CarryPastWaitedTrigger();
        eng::World::Frame(kDt);
        soak.AgainAfterTheEnd();
        if (f % kSampleEvery == 0 || f == 1) {
            zot::LevelLogic* logic = zot::LevelLogic::Instance();
            zot::LogicItem* item = logic ? logic->currentLogicItem() : nullptr;
            zot::Game* game = zot::Game::instance();
            zot::GameState* state = game ? game->currentState.Get() : nullptr;
            std::printf("%8ld %12ld %9zu %7d %5d %8d  %s, %s\n", f, ResidentKiB(), eng::World::ObjectCount(),
                        soak.errors, soak.laps, soak.carried, item ? item->gameObject()->name().c_str() : "-",
                        state ? state->TypeName().c_str() : "-");
            std::fflush(stdout);
        }
    }
    std::printf("commanders set %d times, %d game overs\n", soak.commandersSet, soak.gameOvers);
    for (const std::string& m : soak.firstErrors) std::printf("error: %s\n", m.c_str());

    eng::Log::Unsubscribe(token);
    eng::World::Shutdown();
    zot::Platform::Stop();
    eng::Display::Close();
    eng::Audio::Shutdown();
    SDL_Quit();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return soak.errors == 0 ? 0 : 1;
}
