// The closed-loop playthrough driver: each frame it reads the running level as a player sees it (the
// level logic's current item, the heroes, the enemies in view and what they are doing, the food on the
// floor, the prompts, a cutscene that may be skipped) and presses the human players' keys through the
// scripted input device for the coming frame: walk on to the next trigger or to the nearest enemy, fight
// with a mix of combos, heavy blows and grab-and-throw, block when an enemy swings, eat when hurt.
//
// It reads the level only through what the game publishes of the screen (zot::PlayerView): its general
// play (ViewPlay) and the strategies decide from that alone, and so does the situation it gives them.
// It never moves a character, never hurts an enemy but with the heroes' own blows, and never reads the
// game's random numbers: its own choices come from its own generator, seeded from the run's seed, so a
// failing seed replays exactly. Call Step before every World::Frame.
//
// It also watches the run for progress, and ends a run that has stopped progressing (Outcome::Stalled)
// with an account of who is stuck, where, in what state, and what each seat was trying; on going it
// prints the longest quiet stretch the run had, so that the margin left to a stall is seen on every run.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/ViewPlay.h"

namespace playthrough {

class PlaythroughDriver {
public:
    enum class Outcome { Playing, LevelComplete, GameOver, Stalled };

    // Frames of play without progress that end a run as stalled. Progress is a new scene, game state or
    // level item, anyone's health changing, a character coming or going, or a hero setting foot on ground
    // he had not stood on since the last of those. The fights a run has are never that quiet: a blow lands
    // every few seconds, and between two fights the heroes walk on over new ground, or wait a moment for a
    // partner or a wave that comes in a few seconds. Most real runs stay under a quarter of this (a lesson's
    // wait, the game-over screen up to its retry); the village's doors minigame beside the computer partner
    // was quiet for 1608 frames, and the poacher test level's lion, roaring out of the heroes' reach, for
    // more than 1800 in a run that goes on to win. A minute of play is still a tenth of the shortest
    // level's budget.
    static constexpr long kStallFrames = 3600;
    // Frames a cutscene, a card that holds the game or a screen other than the play's (the game over, the
    // pause) take no part in a quiet stretch's play: the game shows them for as long as it means to. Even
    // so, one that does not end in this many frames, the play's own counted in, is a stall too.
    static constexpr long kHeldStallFrames = 4 * kStallFrames;

    // With every registered strategy (RegisteredStrategies), tried before the general play.
    explicit PlaythroughDriver(std::uint64_t seed);
    ~PlaythroughDriver();
    PlaythroughDriver(const PlaythroughDriver&) = delete;
    PlaythroughDriver& operator=(const PlaythroughDriver&) = delete;

    // A strategy of the caller's, tried before the registered ones.
    void AddStrategy(std::unique_ptr<PlaythroughStrategy> strategy);

    // How many times a game over is answered with the game-over menu's Retry, as a player would, before
    // the run counts as lost (none by default).
    void AllowRetries(int count) { retriesLeft_ = count; }
    int retries() const { return retries_; }

    // Reads the level and presses the keys of the frame about to run.
    void Step(long frame);

    Outcome outcome() const { return outcome_; }
    // The frame at which the level-complete (or game-over) screen took over; -1 while playing.
    long endFrame() const { return endFrame_; }
    const Situation& situation() const { return situation_; }
    // Where the run stands, for a failure message: the level item, the fight and its enemies left, the
    // heroes' health and states; a stalled run's account first.
    std::string WhereItStands() const;
    // A stalled run's account, one line each: the stretch without progress (its frames, the scene, game
    // state and level item), every hero and every enemy still in the fight (name, state, position, health,
    // distance to the walkable floor), and what each human seat was trying. Empty for a run not stalled.
    const std::string& StallAccount() const { return stallAccount_; }
    // The longest stretch without progress the run has had so far: its frames of play, where it began and
    // ended, and at which level item.
    std::string QuietestStretch() const;
    // The start of the line the driver prints, on going, of the run's longest quiet stretch.
    void SetLinePrefix(std::string prefix) { linePrefix_ = std::move(prefix); }

private:
    void Read(long frame);
    void Watch(long frame);
    std::string DescribeStall() const;
    void SkipCutscene(long frame);
    void Press(int playerId, const Keys& keys);
    void Send(const std::string& lines);
    std::string Doing(int playerId) const;

    Rng rng_;
    ViewPlay viewPlay_;
    std::vector<std::unique_ptr<PlaythroughStrategy>> strategies_;
    Situation situation_;
    zot::PlayerView view_;  // this frame's, read with the situation
    Outcome outcome_ = Outcome::Playing;
    long endFrame_ = -1;
    std::map<int, Keys> sent_;  // per input player: the keys last pressed
    // Per input player, what this frame's play other than the general play (a card, a strategy) tried.
    std::map<int, std::string> doing_;
    long lastSkipFrame_ = -1000;
    int retriesLeft_ = 0;
    int retries_ = 0;
    long gameOverSince_ = -1;                // the frame the game-over screen came up, while it is up
    std::string playedScene_, playedState_;  // the scene and game state of the last frame played

    // A stretch without progress: its frames and what it began on.
    struct Stretch {
        long since = -1;
        long last = -1;
        long play = 0;  // its frames of play: cutscenes, held cards and other screens aside
        std::string scene, gameState, item;
    };
    // The stretch since the last progress, and what has been seen of it.
    struct Quiet : Stretch {
        // Each character in the scene and his health, by his serial: a newcomer given a character's memory
        // freed meanwhile is still someone come.
        std::map<std::uint64_t, float> everyone;
        // Per hero (by his Figure's id; 0 for the vehicles), the one-unit squares of floor he has stood on since
        // the last progress of another kind: a hero walking on the spot, or to and fro, treads no new one for
        // long.
        std::map<std::uint64_t, std::set<std::pair<int, int>>> ground;
        // Per character (by his Figure's id), the state he was last seen in and how often it changed in the
        // stretch.
        std::map<std::uint64_t, std::string> lastState;
        std::map<std::uint64_t, int> stateChanges;
    };
    Quiet quiet_;
    Stretch longest_;
    std::string stallAccount_;
    std::string linePrefix_ = "playthrough: ";
};

// The outcome by its name, for a failed expectation's message.
void PrintTo(PlaythroughDriver::Outcome outcome, std::ostream* out);

}  // namespace playthrough
