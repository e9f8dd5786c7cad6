// zot_playthrough: the zot run with the playthrough driver at the keys. It takes zot's command line; the
// run's --frames is the frame budget, and --seed seeds the driver's own choices too. The run stops a
// moment after the level-complete screen takes over (exit 0, with the screenshot and the dump written as
// zot writes them; with ZOT_PLAYTHROUGH_OPEN_MAP set it presses a key on the points screen and stops on the
// world map instead); a game over past the retries a player would take, or a budget spent before the level's
// end, exits 3 and prints where the run stood. With ZOT_PLAYTHROUGH_STORY set it plays the story on: from
// each level-complete screen it goes through the points screen to the world map, starts the level the map
// offers (the one the finished level unlocked) and plays that too, until a level leads to no new one.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppRun.h"
#include "engine/input/Input.h"
#include "tests/support/playthrough/PlaythroughDriver.h"

namespace {

// Frames shown of the level-complete screen before the run stops: enough for the screen to settle.
constexpr long kFramesAfterTheEnd = 60;
// To go on to the world map: the points screen takes a key only after 4 s, and the map's legs take a
// second and a half to draw.
constexpr long kFramesToThePointsKey = 300;
constexpr long kFramesOnTheMap = 150;
// Game overs answered with Retry, as a player tries a fight again from its checkpoint, before the run
// counts as lost.
constexpr int kRetries = 2;
// In a story run, how long the map may take to start the level it offers before the story counts as over
// (the loading screen's own time aside).
constexpr long kFramesToTheNextLevel = 900;

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    bool budget = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            std::printf(
                "usage: zot_playthrough [zot options]\n"
                "  plays the level started with --scene with the playthrough driver at the human players'\n"
                "  keys; --frames N is the frame budget, --seed N seeds the driver as well as the game.\n"
                "  A game over is retried twice from the game-over menu. Exit 0 at the level-complete screen,\n"
                "  3 when the budget runs out or the game is over for good.\n");
            return 0;
        }
        if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[i + 1], nullptr, 10);
        if (a == "--frames") budget = true;
    }
    if (!budget) {
        std::fprintf(stderr, "zot_playthrough: --frames N (the frame budget) is needed, so that every run ends\n");
        return 2;
    }

    // ZOT_PLAYTHROUGH_TRACE=N prints where the run stands every N frames, to follow a failing seed.
    const char* traceText = std::getenv("ZOT_PLAYTHROUGH_TRACE");
    const long trace = traceText ? std::strtol(traceText, nullptr, 10) : 0;

    const bool openMap = std::getenv("ZOT_PLAYTHROUGH_OPEN_MAP") != nullptr;

    const bool story = std::getenv("ZOT_PLAYTHROUGH_STORY") != nullptr;
    const long framesAfterTheEnd = (openMap || story) ? kFramesToThePointsKey + kFramesOnTheMap : kFramesAfterTheEnd;

    // One driver per level: a story run starts a fresh one as each new level comes up.
    auto driver = std::make_unique<playthrough::PlaythroughDriver>(seed);
    driver->AllowRetries(kRetries);
    struct Played {
        std::string scene;
        long frames;
        int retries;
    };
    std::vector<Played> played;
    long levelStart = 0;
    long waitingSince = -1;  // the frame the map was asked for the next level, while it loads
    bool storyOver = false;
    bool recorded = false;  // the level just completed is in `played`

    app::RunHooks hooks;
    hooks.beforeFrame = [&](long framesRun) {
        if (trace > 0 && framesRun % trace == 0) std::printf("zot_playthrough: %s\n", driver->WhereItStands().c_str());
        using Outcome = playthrough::PlaythroughDriver::Outcome;
        if (driver->outcome() == Outcome::GameOver) return false;
        if (story && waitingSince >= 0) {
            // The old driver keeps reading the screen (it presses nothing once its level is over) until
            // another level than the one just finished is up and playing.
            driver->Step(framesRun);
            const playthrough::Situation& s = driver->situation();
            if (s.scene != played.back().scene && s.gameState == "BEATEMUP") {
                std::printf("zot_playthrough: the map started %s at frame %ld\n", s.scene.c_str(), framesRun);
                driver = std::make_unique<playthrough::PlaythroughDriver>(seed);
                driver->AllowRetries(kRetries);
                levelStart = framesRun;
                waitingSince = -1;
                recorded = false;
                driver->Step(framesRun);
                return true;
            }
            // The loading screen waits for any button once the level is loaded, as a player reads its tip.
            if (s.scene == "LOADING") {
                if (framesRun % 60 == 0) eng::Input::LoadScriptText("0 P0 tap Menu_Confirm\n", "playthrough");
                waitingSince = framesRun;
                return true;
            }
            if (framesRun - waitingSince >= kFramesToTheNextLevel) {
                storyOver = true;
                return false;
            }
            // The map takes no key while it draws the way to the level just unlocked: a player presses
            // again until it goes.
            if ((framesRun - waitingSince) % 60 == 59)
                eng::Input::LoadScriptText("0 P0 tap Menu_Confirm\n", "playthrough");
            return true;
        }
        if (driver->outcome() == Outcome::LevelComplete) {
            const long since = framesRun - driver->endFrame();
            if (!recorded) {
                played.push_back({driver->situation().scene, driver->endFrame() - levelStart, driver->retries()});
                recorded = true;
            }
            if (since >= framesAfterTheEnd) {
                if (!story) return false;
                // On the map: its selection is the level the finished one unlocked.
                eng::Input::LoadScriptText("0 P0 tap Menu_Confirm\n", "playthrough");
                waitingSince = framesRun;
                return true;
            }
            if ((openMap || story) && since == kFramesToThePointsKey)
                eng::Input::LoadScriptText("0 P0 tap Menu_Confirm\n", "playthrough");
        }
        driver->Step(framesRun);
        return true;
    };
    hooks.afterRun = [&](long framesRun, bool) {
        if (story) {
            for (const Played& p : played)
                std::printf("zot_playthrough: played %s in %ld frames (retries: %d)\n", p.scene.c_str(), p.frames,
                            p.retries);
            if (storyOver) {
                std::printf("zot_playthrough: the story ended after %zu levels at frame %ld, on %s\n", played.size(),
                            framesRun, driver->situation().scene.c_str());
                return 0;
            }
        }
        switch (driver->outcome()) {
            case playthrough::PlaythroughDriver::Outcome::LevelComplete:
                std::printf("zot_playthrough: the level was complete at frame %ld (retries: %d)\n", driver->endFrame(),
                            driver->retries());
                return 0;
            case playthrough::PlaythroughDriver::Outcome::GameOver:
                std::printf("zot_playthrough: game over at frame %ld: %s\n", driver->endFrame(),
                            driver->WhereItStands().c_str());
                return 3;
            case playthrough::PlaythroughDriver::Outcome::Playing: break;
        }
        std::printf("zot_playthrough: the budget of %ld frames ran out before the level's end: %s\n", framesRun,
                    driver->WhereItStands().c_str());
        return 3;
    };
    const int code = app::RunApp(argc, argv, hooks);
    app::ShutDownApp();
    return code;
}
