// The fixture of a test level's playthrough on one of the runs: the game's random numbers seeded from the
// run's seed and the player slots set to its humans for the test, the heroes' fall and the retry from the
// game-over menu, and the count of errors the game logged.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace playthrough {

class LevelRunFixture : public test::EngineFixture, public ::testing::WithParamInterface<Run> {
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
    // Errors other than the save's complaint that a level loaded on its own has no main scene.
    static bool GameError(const std::string& e) { return e.find("Can't find MAIN") == std::string::npos; }
    int GameErrors() const { return static_cast<int>(std::count_if(errors.begin(), errors.end(), GameError)); }
    std::string FirstGameError() const {
        const auto it = std::find_if(errors.begin(), errors.end(), GameError);
        return it == errors.end() ? std::string() : *it;
    }
};

}  // namespace playthrough
