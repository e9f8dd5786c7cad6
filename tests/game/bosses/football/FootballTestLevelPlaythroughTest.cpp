// The football test level played closed-loop by the playthrough driver, with the football run's own
// strategy among the driver's: the pitch phase against Wembric's team and summons, the line-up, the run
// with the ball passed between the heroes, and the last wave, to the level-complete screen. Three seeds,
// for two players and for one player with the computer partner.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/bosses/football/BossFight_BOSS03_FOOTBALL.h"
#include "game/bosses/football/CharacterState_FOOTBALL.h"
#include "game/characters/Character.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/LevelPlaythrough.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace {

using Outcome = playthrough::PlaythroughDriver::Outcome;
using playthrough::Run;

// The phases the run saw, and whether the ball went from one hero to the other.
struct Seen {
    bool phase[3] = {false, false, false};
    bool passed = false;
};

class FootballTestLevelPlaythrough : public playthrough::LevelPlaythrough {
protected:
    static constexpr long kBudget = 20000;

    void Look(Seen& seen) {
        eng::GameObject* go = eng::World::FindByName("BOSS03_FOOTBALL");
        auto* fight = go ? go->GetComponent<zot::BossFight_BOSS03_FOOTBALL>() : nullptr;
        if (!fight || !fight->isRunning()) return;
        const int id = fight->currentPhaseID();
        if (id >= 0 && id < 3) seen.phase[id] = true;
        zot::Character* orvanel = zot::LevelManager::instance()->orvanel.Get();
        auto* run = orvanel ? dynamic_cast<zot::CharacterState_FOOTBALL*>(orvanel->currentState()) : nullptr;
        seen.passed = seen.passed || (run && run->subState() == zot::CharacterState_FOOTBALL::SUB_STATE::WITH_BALL);
    }
    Outcome Play(playthrough::PlaythroughDriver& driver, Seen& seen) {
        return PlayLevel(driver, kBudget, [&] { Look(seen); });
    }
};

TEST_P(FootballTestLevelPlaythrough, FromThePitchThroughTheRunToTheLastWave) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_FOOTBALLTEST"));
    playthrough::PlaythroughDriver driver(GetParam().seed);
    driver.AllowRetries(2);  // as a player would: a game over is retried from the checkpoint before the fight
    Seen seen;
    ASSERT_EQ(Play(driver, seen), Outcome::LevelComplete) << driver.WhereItStands();
    RecordProperty("retries", driver.retries());
    EXPECT_TRUE(seen.phase[0] && seen.phase[1] && seen.phase[2]) << "every phase was played";
    EXPECT_TRUE(seen.passed) << "the ball went from the heavy hero to the agile one";
    EXPECT_EQ(FirstGameError(), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, FootballTestLevelPlaythrough, playthrough::LevelRuns(), playthrough::DescribeRun);

}  // namespace
