// The fixture of a test level played in process by the playthrough driver on one of the level runs: the
// run's seed and player count (LevelRunTest), the errors the game logged on the way, and the loop that
// plays the level frame by frame.
#pragma once

#include <string>

#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/levels/runtime/LevelManager.h"
#include "support/LevelTestHelpers.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace playthrough {

class LevelPlaythrough : public LevelRunTest {
protected:
    std::string FirstGameError() const { return errors.empty() ? std::string() : errors.front(); }
    int GameErrors() const { return test::CountGameErrors(errors); }
    // Plays frames with the driver until the level ends, the game is over for good or `budget` frames are
    // spent; `look` is called after every frame.
    template <class Look>
    PlaythroughDriver::Outcome PlayLevel(PlaythroughDriver& driver, long budget, Look look) {
        for (long frame = 0; frame < budget && driver.outcome() == PlaythroughDriver::Outcome::Playing; ++frame) {
            driver.Step(frame);
            Step();
            look();
        }
        return driver.outcome();
    }
    // The last blows land: the heroes fall, the partner with them when there is one.
    static void KnockOutTheHeroes() {
        zot::LevelManager* lm = zot::LevelManager::instance();
        for (zot::Character* hero : {lm->quab.Get(), lm->orvanel.Get()})
            if (hero && hero->stats) hero->stats->health = 0.0f;
    }
    // The game-over menu's retry: the level loads again from its checkpoint.
    void RetryFromTheGameOver() {
        zot::Game::instance()->Restart();
        Step(2);
    }
};

}  // namespace playthrough
