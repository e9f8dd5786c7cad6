// zot_playthrough: the zot run with the playthrough driver at the keys. It takes zot's command line; the
// run's --frames is the frame budget, and --seed seeds the driver's own choices too. The run stops a
// moment after the level-complete screen takes over (exit 0, with the screenshot and the dump written as
// zot writes them; with ZOT_PLAYTHROUGH_OPEN_MAP set it presses a key on the points screen and stops on the
// world map instead); a game over past the retries a player would take, or a budget spent before the level's
// end, exits 3 and prints where the run stood.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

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
    const long framesAfterTheEnd = openMap ? kFramesToThePointsKey + kFramesOnTheMap : kFramesAfterTheEnd;

    playthrough::PlaythroughDriver driver(seed);
    driver.AllowRetries(kRetries);
    app::RunHooks hooks;
    hooks.beforeFrame = [&driver, trace, openMap, framesAfterTheEnd](long framesRun) {
        if (trace > 0 && framesRun % trace == 0) std::printf("zot_playthrough: %s\n", driver.WhereItStands().c_str());
        if (driver.outcome() == playthrough::PlaythroughDriver::Outcome::GameOver) return false;
        if (driver.outcome() == playthrough::PlaythroughDriver::Outcome::LevelComplete &&
            framesRun - driver.endFrame() >= framesAfterTheEnd)
            return false;
        if (openMap && driver.outcome() == playthrough::PlaythroughDriver::Outcome::LevelComplete &&
            framesRun - driver.endFrame() == kFramesToThePointsKey)
            eng::Input::LoadScriptText("0 P0 tap Menu_Confirm\n", "playthrough");
        driver.Step(framesRun);
        return true;
    };
    hooks.afterRun = [&driver](long framesRun, bool) {
        switch (driver.outcome()) {
            case playthrough::PlaythroughDriver::Outcome::LevelComplete:
                std::printf("zot_playthrough: the level was complete at frame %ld (retries: %d)\n", driver.endFrame(),
                            driver.retries());
                return 0;
            case playthrough::PlaythroughDriver::Outcome::GameOver:
                std::printf("zot_playthrough: game over at frame %ld: %s\n", driver.endFrame(),
                            driver.WhereItStands().c_str());
                return 3;
            case playthrough::PlaythroughDriver::Outcome::Playing: break;
        }
        std::printf("zot_playthrough: the budget of %ld frames ran out before the level's end: %s\n", framesRun,
                    driver.WhereItStands().c_str());
        return 3;
    };
    const int code = app::RunApp(argc, argv, hooks);
    app::ShutDownApp();
    return code;
}
