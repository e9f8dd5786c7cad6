// The fixture of a test level played in process by the playthrough driver on one of the level runs: the
// game's random stream seeded from the run, the run's count of human players for the level's player
// slots, and the errors the game logged on the way.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace playthrough {

class LevelPlaythrough : public test::EngineFixture, public ::testing::WithParamInterface<Run> {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        eng::Random::Seed(GetParam().seed);
        zot::PlayerSlotsPreset::humanPlayersOverride = GetParam().humans;
    }
    void TearDown() override {
        zot::PlayerSlotsPreset::humanPlayersOverride = -1;
        test::EngineFixture::TearDown();
    }
    // A level loaded on its own, without the front end, makes the save complain that it has no main
    // scene; every other error is the game's.
    static bool GameError(const std::string& e) { return e.find("Can't find MAIN") == std::string::npos; }
    std::string FirstGameError() const {
        for (const std::string& e : errors)
            if (GameError(e)) return e;
        return {};
    }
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
    int GameErrors() const {
        int n = 0;
        for (const std::string& e : errors) n += GameError(e);
        return n;
    }
};

}  // namespace playthrough
