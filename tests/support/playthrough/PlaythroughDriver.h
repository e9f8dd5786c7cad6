// The closed-loop playthrough driver: each frame it reads the running level as a player sees it (the
// level logic's current item, the heroes, the enemies in view and what they are doing, the food on the
// floor, the prompts, a cutscene that may be skipped) and presses the human players' keys through the
// scripted input device for the coming frame: walk on to the next trigger or to the nearest enemy, fight
// with a mix of combos, heavy blows and grab-and-throw, block when an enemy swings, eat when hurt.
//
// It never moves a character, never hurts an enemy but with the heroes' own blows, and never reads the
// game's random numbers: its own choices come from its own generator, seeded from the run's seed, so a
// failing seed replays exactly. Call Step before every World::Frame.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {

class PlaythroughDriver {
public:
    enum class Outcome { Playing, LevelComplete, GameOver };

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
    // heroes' health and states.
    std::string WhereItStands() const;

    // The general play of one seat, without strategies: what a player does with the situation.
    void DecideGeneral(const Situation& s, const Seat& seat, Keys& keys);

private:
    struct Plan;  // a short run of button presses (a combo, a grab and throw)
    struct SeatMemory;

    void Read(long frame);
    void SkipCutscene(long frame);
    void Press(int playerId, const Keys& keys);
    void Send(const std::string& lines);
    SeatMemory& Memory(int playerId);
    const Fighter* PartnerToRevive(const Situation& s, const Seat& seat);

    Rng rng_;
    std::vector<std::unique_ptr<PlaythroughStrategy>> strategies_;
    Situation situation_;
    Outcome outcome_ = Outcome::Playing;
    long endFrame_ = -1;
    std::map<int, Keys> sent_;  // per input player: the keys last pressed
    std::map<int, std::unique_ptr<SeatMemory>> memory_;
    std::map<int, std::string> lastStrategy_;
    long lastSkipFrame_ = -1000;
    int retriesLeft_ = 0;
    int retries_ = 0;
    long gameOverSince_ = -1;  // the frame the game-over screen came up, while it is up
};

}  // namespace playthrough
