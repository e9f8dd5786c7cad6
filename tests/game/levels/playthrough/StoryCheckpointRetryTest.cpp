// A retry from a story level's checkpoint: the driver plays the level past its checkpoint, the heroes fall,
// the game-over menu's retry begins the level again there (the heroes at the checkpoint, the fights before
// it not fought again), and the driver plays it on to the level-complete screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/PlaythroughDriver.h"

namespace {

using Outcome = playthrough::PlaythroughDriver::Outcome;

struct Level {
    const char* scene;
    float checkpointX;  // where TR_CHECKPOINT_01 stands
};

class StoryCheckpointRetry : public test::EngineFixture, public ::testing::WithParamInterface<Level> {
protected:
    static constexpr long kBudget = 20000;

    void SetUp() override {
        test::EngineFixture::SetUp();
        eng::Random::Seed(1);
        zot::PlayerSlotsPreset::humanPlayersOverride = 2;
        zot::Main::StartDirect();  // as zot does for a level started by name
    }
    void TearDown() override {
        zot::PlayerSlotsPreset::humanPlayersOverride = -1;
        test::EngineFixture::TearDown();
    }
    template <class Stop>
    Outcome Play(playthrough::PlaythroughDriver& driver, Stop stop) {
        for (; frame_ < kBudget && driver.outcome() == Outcome::Playing && !stop(); ++frame_) {
            driver.Step(frame_);
            Step();
        }
        return driver.outcome();
    }
    // Errors other than the save's complaint that a level loaded on its own has no main scene.
    int GameErrors() const {
        int n = 0;
        for (const std::string& e : errors) n += e.find("Can't find MAIN") == std::string::npos;
        return n;
    }
    long frame_ = 0;
};

TEST_P(StoryCheckpointRetry, TheRetryBeginsAtTheCheckpointAndPlaysToTheEnd) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow(GetParam().scene));
    {
        playthrough::PlaythroughDriver driver(1);
        driver.AllowRetries(2);  // a fall before the checkpoint begins the level again, as a player would
        const auto passed = [] { return zot::LevelLogic::currentCheckpoint == "TR_CHECKPOINT_01"; };
        ASSERT_EQ(Play(driver, passed), Outcome::Playing) << driver.WhereItStands();
        ASSERT_TRUE(passed()) << driver.WhereItStands();
        zot::LevelManager* lm = zot::LevelManager::instance();
        for (zot::Character* hero : {lm->quab.Get(), lm->orvanel.Get()}) hero->stats->health = 0.0f;
        driver.AllowRetries(0);  // this game over is the test's to answer
        ASSERT_EQ(Play(driver, [] { return false; }), Outcome::GameOver) << driver.WhereItStands();
    }
    zot::Game::instance()->Restart();  // the game-over menu's retry
    Step(2);
    zot::LevelLogic* logic = zot::LevelLogic::Instance();
    ASSERT_NE(logic, nullptr);
    ASSERT_NE(logic->currentLogicItem(), nullptr);
    EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), "TR_CHECKPOINT_01");
    zot::LevelManager* lm = zot::LevelManager::instance();
    for (zot::Character* hero : {lm->quab.Get(), lm->orvanel.Get()})
        EXPECT_GT(hero->GetPosition().x, GetParam().checkpointX - 12.0f) << "starts by the checkpoint";

    playthrough::PlaythroughDriver driver(2);
    driver.AllowRetries(2);
    ASSERT_EQ(Play(driver, [] { return false; }), Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_EQ(GameErrors(), 0) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Levels, StoryCheckpointRetry,
                         ::testing::Values(Level{"LVL03_ESTATE", 84.0f}, Level{"LVL04_CIA", 58.0f}),
                         [](const ::testing::TestParamInfo<Level>& info) { return std::string(info.param.scene); });

}  // namespace
