// zot_playthrough: the zot run with the playthrough driver at the keys. It takes zot's command line; the
// run's --frames is the frame budget, and --seed seeds the driver's own choices too. The run stops a
// moment after the level-complete screen takes over (exit 0, with the screenshot and the dump written as
// zot writes them; with ZOT_PLAYTHROUGH_OPEN_MAP set it presses a key on the points screen and stops on the
// world map instead); a game over past the retries a player would take, a run the driver finds stalled (it
// stops at once, with the driver's account of who is stuck), or a budget spent before the level's end, exits
// 3 and prints where the run stood. Each level's driver says, as it goes, the longest quiet stretch it saw.
// With ZOT_PLAYTHROUGH_STORY set it plays the story on: from each level-complete screen it goes through the
// points screen to the world map, starts the level the map offers (the one the finished level unlocked) and
// plays that too, until a level leads to no new one. A story run started on the front end (the splash or the
// menu) goes through it first as a player starting a new game does, confirming each screen, each scene named
// as it comes, until the first level is up.
// After the game configuration's last level, in either mode, it goes on the way a player does: through the
// points screen and the map to the ending, the credits and back to the menu, each scene named as it comes,
// and stops on the menu; the state dump then shows the level as it ended (as a run that stops there would
// write it), with the errors of the whole run. A boss fight's phases are named as they begin.
// A party minigame started by name plays as in the party: the first player holds a key through its
// how-to-play card and then sits still while the computer seats play (MinigameCard).
// With ZOT_PLAYTHROUGH_STRETCH set the run plays a scene that need not end (a developer scene, the
// jukebox, a menu driven by an --input script beside the driver): the budget spent with the play still
// going is the run's success (exit 0), and a level that ends before it ends the run as above.
// With ZOT_PLAYTHROUGH_FRAME_TIMES=N set it times every frame and says at the end, per scene, the mean cost
// of a frame and of its drawing and the slowest stretch of N frames (a level's busiest moment); the frames
// are drawn only in a run that takes a screenshot. With ZOT_PLAYTHROUGH_COUNT_FRAMES=FROM:TO set, under
// callgrind started with --collect-atstart=no, only frames FROM to TO (of the run) are counted, and a run
// that takes a screenshot draws none before the few frames ahead of FROM, so that reaching them costs
// little; those few frames take the first drawing's one-off work (recoloured copies, uploads) out of the
// count.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppRun.h"
#include "engine/core/ContentPath.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "game/bosses/fight/BossFight.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/devtools/PlayerView.h"
#include "game/devtools/StateDump.h"
#include "game/levels/logic/LBossFight.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/save/GameConfig.h"
#include "game/save/UserSaveObject.h"
#include "tests/support/Callgrind.h"
#include "tests/support/playthrough/FrameTimes.h"
#include "tests/support/playthrough/MinigameCard.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/RaceBoard.h"

namespace {

// Frames shown of the level-complete screen before the run stops: enough for the screen to settle.
constexpr long kFramesAfterTheEnd = 60;
// To go on to the world map: the points screen takes a key only after 4 s, and the map's legs take a
// second and a half to draw.
constexpr long kFramesToThePointsKey = 300;
constexpr long kFramesOnTheMap = 150;
// Frames drawn ahead of a counted stretch: a picture's recoloured copy and its upload are made when it is
// first drawn, once a level, and a stretch counted from the first drawn frame took them for a frame's cost.
constexpr long kFramesDrawnBeforeTheCount = 10;
// Game overs answered with Retry, as a player tries a fight again from its checkpoint, before the run
// counts as lost (ZOT_PLAYTHROUGH_RETRIES sets another number: a player through the whole story tries a
// fight again more often than a level's test allows).
constexpr int kRetries = 2;
// In a story run, how long the map may take to start the level it offers before the story counts as over
// (the loading screen's own time aside).
constexpr long kFramesToTheNextLevel = 900;
// After the last level, how long each of the ending's scenes may take before the next comes (the credits
// roll for about half a minute); on the menu, the frames shown before the run stops.
constexpr long kFramesToTheNextScene = 3600;
constexpr const char* kMenuScene = "MENU";

// With --god-mode the first player turns the cheats on as a player does: as the level comes up, before the
// driver takes the keys, he types the console sequence on his keys (two switches, so a lone player ends on
// his own hero again) and gives the god-mode chord, hold C and release G. Frames after the typing begins.
struct Typed {
    long at;
    const char* line;
};
constexpr Typed kGodModeKeys[] = {
    {0, "P0 tap Grab"},      {6, "P0 tap Grab"},     {12, "P0 tap Powerup"}, {18, "P0 tap Switch"},
    {24, "P0 tap Powerup"},  {30, "P0 tap Switch"},  {36, "P0 press Run"},   {38, "P0 press Grab"},
    {42, "P0 release Grab"}, {42, "P0 release Run"}, {48, "key C down"},     {50, "key G down"},
    {52, "key G up"},        {54, "key C up"},
};
constexpr long kGodModeTyping = 60;  // the last key and a few frames for the level manager to answer it
constexpr float kGodModeHealth = 100000.0f;

// Both heroes of the level, when it has them.
bool BothHeroes() {
    zot::LevelManager* lm = zot::LevelManager::instance();
    return lm && lm->quab && lm->orvanel;
}

bool GodModeOn() {
    zot::LevelManager* lm = zot::LevelManager::instance();
    if (!BothHeroes()) return false;
    for (zot::Character* hero : {lm->quab.Get(), lm->orvanel.Get()})
        if (!hero->stats || hero->stats->maxHealth != kGodModeHealth) return false;
    return true;
}

// The game configuration names no level after this one: the ending follows it.
bool IsTheLastLevel(const std::string& scene) {
    zot::GameConfig* config = zot::GameConfig::instance();
    const zot::GameConfig::Level* level = config ? config->GetLevelBySceneName(scene) : nullptr;
    return level && level->nextLevelID.empty();
}

// A level of the game configuration: the front end ends where one begins. Before the game has loaded its
// configuration (the splash) nothing is a level, and the configuration is not asked: asking would load it
// before the save is there to load it from.
bool IsALevel(const std::string& scene) {
    if (!zot::DocumentInstance<zot::GameConfig>::loaded()) return false;
    zot::GameConfig* config = zot::GameConfig::instance();
    return config && config->GetLevelBySceneName(scene) != nullptr;
}

// The phase of the boss fight the level is at, -1 outside one.
int BossFightPhase(std::string& fight) {
    zot::LevelLogic* logic = zot::LevelLogic::Instance();
    auto* node = logic ? dynamic_cast<zot::LBossFight*>(logic->currentLogicItem()) : nullptr;
    zot::BossFight* f = node ? node->bossFight.Get() : nullptr;
    if (!f || !f->isRunning()) return -1;
    fight = f->gameObject()->name();
    return f->currentPhaseID();
}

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
                "  3 when the run stalls, the budget runs out or the game is over for good.\n"
                "  --god-mode: as the level comes up the first player types the cheat sequence and gives the\n"
                "  god-mode chord, and the driver plays on with both heroes at 100000 health.\n");
            return 0;
        }
        if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[i + 1], nullptr, 10);
        if (a == "--frames") budget = true;
    }
    bool godMode = false;
    if (!budget) {
        std::fprintf(stderr, "zot_playthrough: --frames N (the frame budget) is needed, so that every run ends\n");
        return 2;
    }
    // The state dump is written here rather than by the run, so that a run gone on to the ending still
    // shows the level as it ended.
    std::string dumpPath;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--dump-state" && i + 1 < argc) {
            dumpPath = argv[++i];
            continue;
        }
        if (std::string_view(argv[i]) == "--god-mode") {
            godMode = true;
            continue;
        }
        args.push_back(argv[i]);
    }

    // ZOT_PLAYTHROUGH_OVERLAY=DIR lays a content folder over the game's, as the test executables lay
    // tests/content: the test levels play here too, in whichever build this is.
    if (const char* overlay = std::getenv("ZOT_PLAYTHROUGH_OVERLAY"); overlay && *overlay)
        eng::ContentPath::SetOverlays({overlay});

    // ZOT_PLAYTHROUGH_DRAW_EVERY=N draws only every N-th frame of a run that draws (one that takes a
    // screenshot): the whole level is still drawn, at a fraction of the cost.
    if (const char* every = std::getenv("ZOT_PLAYTHROUGH_DRAW_EVERY"))
        eng::RenderPipeline::SetDrawInterval(static_cast<int>(std::clamp(std::strtol(every, nullptr, 10), 1L, 60L)));

    // ZOT_PLAYTHROUGH_TRACE=N prints where the run stands every N frames, to follow a failing seed.
    const char* traceText = std::getenv("ZOT_PLAYTHROUGH_TRACE");
    const long trace = traceText ? std::strtol(traceText, nullptr, 10) : 0;

    const bool openMap = std::getenv("ZOT_PLAYTHROUGH_OPEN_MAP") != nullptr;
    const bool stretch = std::getenv("ZOT_PLAYTHROUGH_STRETCH") != nullptr;

    const char* timesText = std::getenv("ZOT_PLAYTHROUGH_FRAME_TIMES");
    const int timesStretch =
        timesText ? static_cast<int>(std::clamp(std::strtol(timesText, nullptr, 10), 0L, 100000L)) : 0;
    std::unique_ptr<playthrough::FrameTimes> times;

    const bool story = std::getenv("ZOT_PLAYTHROUGH_STORY") != nullptr;
    const char* retriesText = std::getenv("ZOT_PLAYTHROUGH_RETRIES");
    const int retries =
        retriesText ? static_cast<int>(std::clamp(std::strtol(retriesText, nullptr, 10), 0L, 99L)) : kRetries;
    const long framesAfterTheEnd = (openMap || story) ? kFramesToThePointsKey + kFramesOnTheMap : kFramesAfterTheEnd;

    // One driver per level: a story run starts a fresh one as each new level comes up.
    const auto newDriver = [&] {
        auto d = std::make_unique<playthrough::PlaythroughDriver>(seed);
        d->AllowRetries(retries);
        d->SetLinePrefix("zot_playthrough: ");
        return d;
    };
    auto driver = newDriver();
    struct Played {
        std::string scene;
        long frames;
        int retries;
    };
    std::vector<Played> played;
    long levelStart = 0;
    long waitingSince = -1;  // the frame the map was asked for the next level, while it loads
    bool storyOver = false;
    bool recorded = false;      // the level just completed is in `played`
    bool toTheEnding = false;   // the level just completed is the last: the ending, the credits, the menu
    bool endingPlayed = false;  // ... and the menu came after them
    std::string sceneSeen;      // on the way to the menu, the scene last named
    // A story begun on the front end: true until its first level is up. Decided on the first frame.
    int frontEnd = story ? -1 : 0;
    std::string frontSeen;  // the front-end scene last named
    long frontSince = 0;    // ... and the frame it came
    bool frontEndStuck = false;
    eng::Json levelEnd;  // the level as it ended, when the run went on past it
    std::string fight;
    int phase = -1;  // the boss fight's phase last named

    // Still on the finished level's screens: a key that did not take is pressed again, as a player does. The
    // screens count their seconds in game time, which a slow motion at the fight's end (a boss fight's phase
    // title) holds back.
    const auto pressAgainOnTheMap = [&](const std::string& scene, long framesRun) {
        if (scene == played.back().scene && (framesRun - waitingSince) % 60 == 59)
            eng::Input::LoadScriptText("0 P0 tap Menu_Confirm\n", "playthrough");
    };

    app::RunHooks hooks;
    long typingFrom = -1;  // the frame the god-mode keys began, once the level was up
    playthrough::MinigameCard minigameCard;
    playthrough::RaceBoard raceBoard;
    hooks.beforeFrame = [&](long framesRun) {
        if (trace > 0 && framesRun % trace == 0) std::printf("zot_playthrough: %s\n", driver->WhereItStands().c_str());
        raceBoard.Step(framesRun);
        // A party minigame started by name has no heroes for the driver (nor for the god-mode keys): the
        // first player only ends its how-to-play card, as in the party.
        minigameCard.Step();
        if (godMode && (typingFrom < 0 || framesRun - typingFrom <= kGodModeTyping)) {
            if (typingFrom < 0 && !BothHeroes()) return true;
            if (typingFrom < 0) typingFrom = framesRun;
            const long since = framesRun - typingFrom;
            for (const Typed& t : kGodModeKeys)
                if (t.at == since) eng::Input::LoadScriptText(std::string("0 ") + t.line + "\n", "god mode");
            if (since < kGodModeTyping) return true;
            if (GodModeOn()) std::printf("zot_playthrough: god mode is on at frame %ld\n", framesRun);
            else std::printf("zot_playthrough: the god-mode keys did not take at frame %ld\n", framesRun);
        }
        if (frontEnd != 0) {
            const std::string scene = eng::SceneManager::ActiveSceneName();
            if (IsALevel(scene)) {
                if (frontEnd > 0) {
                    std::printf("zot_playthrough: %s came at frame %ld\n", scene.c_str(), framesRun);
                    driver = newDriver();
                    levelStart = framesRun;
                }
                frontEnd = 0;
            } else {
                frontEnd = 1;
                if (scene != frontSeen) {
                    std::printf("zot_playthrough: %s came at frame %ld\n", scene.c_str(), framesRun);
                    frontSeen = scene;
                    frontSince = framesRun;
                }
                // Each screen is confirmed a second after it comes, and again while it stays.
                if ((framesRun - frontSince) % 60 == 59)
                    eng::Input::LoadScriptText("0 P0 tap Menu_Confirm\n", "playthrough");
                if (framesRun - frontSince < kFramesToTheNextScene) return true;
                frontEndStuck = true;
                return false;
            }
        }
        using Outcome = playthrough::PlaythroughDriver::Outcome;
        if (driver->outcome() == Outcome::GameOver || driver->outcome() == Outcome::Stalled) return false;
        if (toTheEnding && waitingSince >= 0) {
            driver->Step(framesRun);
            const std::string& scene = driver->situation().scene;
            if (scene != sceneSeen) {
                std::printf("zot_playthrough: %s came at frame %ld\n", scene.c_str(), framesRun);
                sceneSeen = scene;
                waitingSince = framesRun;
            }
            pressAgainOnTheMap(scene, framesRun);
            if (scene == kMenuScene && framesRun - waitingSince >= kFramesAfterTheEnd) {
                endingPlayed = true;
                storyOver = story;
                return false;
            }
            return framesRun - waitingSince < kFramesToTheNextScene;
        }
        if (story && waitingSince >= 0) {
            // The old driver keeps reading the screen (it presses nothing once its level is over) until
            // another level than the one just finished is up and playing.
            driver->Step(framesRun);
            const playthrough::Situation& s = driver->situation();
            if (s.scene != played.back().scene && s.gameState == "BEATEMUP") {
                std::printf("zot_playthrough: the map started %s at frame %ld\n", s.scene.c_str(), framesRun);
                driver = newDriver();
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
            pressAgainOnTheMap(s.scene, framesRun);
            return true;
        }
        if (driver->outcome() == Outcome::LevelComplete) {
            const long since = framesRun - driver->endFrame();
            if (!recorded) {
                played.push_back({driver->situation().scene, driver->endFrame() - levelStart, driver->retries()});
                recorded = true;
                toTheEnding = IsTheLastLevel(played.back().scene);
                sceneSeen = played.back().scene;
            }
            if (toTheEnding && !story && since == kFramesAfterTheEnd) levelEnd = zot::StateDump::Build(framesRun);
            const long goOnAt = toTheEnding ? kFramesToThePointsKey + kFramesOnTheMap : framesAfterTheEnd;
            if (since >= goOnAt) {
                if (!story && !toTheEnding) return false;
                // On the map: its selection is the level the finished one unlocked.
                eng::Input::LoadScriptText("0 P0 tap Menu_Confirm\n", "playthrough");
                waitingSince = framesRun;
                return true;
            }
            if ((openMap || story || toTheEnding) && since == kFramesToThePointsKey)
                eng::Input::LoadScriptText("0 P0 tap Menu_Confirm\n", "playthrough");
        }
        driver->Step(framesRun);
        if (const int now = BossFightPhase(fight); now != phase) {
            if (now >= 0) {
                // The heroes' health as the phase begins, to tell what the phase before cost them.
                std::string heroes;
                if (const zot::PlayerView* view = driver->situation().view)
                    for (const zot::PlayerView::Figure& f : view->figures)
                        if (f.kind == zot::PlayerView::Kind::HERO)
                            heroes += " " + f.name + " " + std::to_string(static_cast<int>(std::lround(f.health)));
                std::printf("zot_playthrough: %s phase %d at frame %ld (health:%s)\n", fight.c_str(), now, framesRun,
                            heroes.c_str());
            }
            phase = now;
        }
        return true;
    };
    // How the run ended, said on its last lines, and its exit code.
    const auto outcome = [&](long framesRun) {
        if (frontEndStuck || frontEnd != 0) {
            std::printf("zot_playthrough: the front end started no level: stuck on %s at frame %ld\n",
                        frontSeen.c_str(), framesRun);
            return 3;
        }
        if (toTheEnding && !endingPlayed) {
            std::printf("zot_playthrough: after the last level the menu did not come: stuck on %s at frame %ld\n",
                        sceneSeen.c_str(), framesRun);
            return 3;
        }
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
            case playthrough::PlaythroughDriver::Outcome::Stalled: {
                // One line each, so that a failing test's message keeps the whole account.
                std::istringstream lines(driver->WhereItStands());
                for (std::string line; std::getline(lines, line);) std::printf("zot_playthrough: %s\n", line.c_str());
                return 3;
            }
            case playthrough::PlaythroughDriver::Outcome::Playing:
                if (!stretch) break;
                std::printf("zot_playthrough: the stretch of %ld frames was played, on %s\n", framesRun,
                            eng::SceneManager::ActiveSceneName().c_str());
                return 0;
        }
        std::printf("zot_playthrough: the budget of %ld frames ran out before the level's end: %s\n", framesRun,
                    driver->WhereItStands().c_str());
        return 3;
    };
    hooks.afterRun = [&](long framesRun, bool) {
        const int code = outcome(framesRun);
        if (dumpPath.empty()) return code;
        if (!levelEnd.is_null()) levelEnd["errors"] = zot::StateDump::errorCount();
        std::string why;
        if (levelEnd.is_null() ? zot::StateDump::Write(dumpPath, framesRun, why)
                               : zot::StateDump::Write(dumpPath, levelEnd, why))
            return code;
        std::fprintf(stderr, "zot_playthrough: could not write the state dump \"%s\": %s\n", dumpPath.c_str(),
                     why.c_str());
        return 1;
    };
    long countFrom = -1, countTo = -1;
    if (const char* count = std::getenv("ZOT_PLAYTHROUGH_COUNT_FRAMES"); count && std::strchr(count, ':')) {
        countFrom = std::max(0L, std::strtol(count, nullptr, 10));
        countTo = std::max(countFrom, std::strtol(std::strchr(count, ':') + 1, nullptr, 10));
    }
    if (countFrom >= 0) {
        hooks.beforeFrame = [&, play = hooks.beforeFrame, drawing = true](long framesRun) mutable {
            if (framesRun == 0) {
                drawing = eng::RenderPipeline::drawing();
                eng::RenderPipeline::SetDrawing(false);
            }
            if (framesRun == std::max(0L, countFrom - kFramesDrawnBeforeTheCount))
                eng::RenderPipeline::SetDrawing(drawing);
            if (framesRun == countFrom) zot::support::ToggleCallgrindCollect();
            if (framesRun == countTo + 1) zot::support::ToggleCallgrindCollect();
            return play(framesRun);
        };
    }
    if (timesStretch > 0) {
        // Timed around the driver's own work, so that a frame is the game's input, simulation and drawing.
        hooks.beforeFrame = [&, play = hooks.beforeFrame](long framesRun) {
            if (!times) times = std::make_unique<playthrough::FrameTimes>(timesStretch);
            times->Begin(framesRun, eng::SceneManager::ActiveSceneName());
            const bool on = play(framesRun);
            times->End();
            return on;
        };
        hooks.afterRun = [&, end = hooks.afterRun](long framesRun, bool stopped) {
            if (times) {
                times->Begin(framesRun, eng::SceneManager::ActiveSceneName());
                for (const auto& s : times->Summaries())
                    std::printf("zot_playthrough: %s\n", playthrough::FrameTimes::Describe(s, timesStretch).c_str());
                times.reset();
            }
            return end(framesRun, stopped);
        };
    }
    const int code = app::RunApp(static_cast<int>(args.size()), args.data(), hooks);
    app::ShutDownApp();
    return code;
}
