// The boss test level played closed-loop by the playthrough driver, from its start through both phases of
// the test fight to the level-complete screen, on three seeds for two players and for one player with the
// computer partner; and a retry after the heroes die in the second phase, which begins the fight again at
// that checkpoint phase and is played to the end as well.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/devtools/testers/BossFightTester.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/LevelPlaythrough.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace {

using Outcome = playthrough::PlaythroughDriver::Outcome;

using playthrough::Run;

// What the run saw of the fight.
struct Seen {
    int firstPhase = -1;  // the phase the fight began at
    bool secondPhase = false;
    bool splash = false;
};

class BossTestLevelPlaythrough : public playthrough::LevelPlaythrough {
protected:
    static constexpr long kBudget = 20000;  // frames for the whole level: several minutes of play

    zot::BossFight_TEST* Fight() const {
        eng::GameObject* go = eng::World::FindByName("BOSSTEST");
        return go ? go->GetComponent<zot::BossFight_TEST>() : nullptr;
    }
    // Plays frames with the driver until the level ends, the game is over, `stop` holds or the budget is spent.
    template <class Stop>
    Outcome Play(playthrough::PlaythroughDriver& driver, Seen& seen, Stop stop) {
        for (; frame_ < kBudget && driver.outcome() == Outcome::Playing && !stop(); ++frame_) {
            driver.Step(frame_);
            Step();
            zot::BossFight_TEST* fight = Fight();
            if (!fight) continue;
            // The bar outlives the fight by its slide away, and the splash of a boss beaten at once with it.
            if (zot::HUDBossFightBar* bar = fight->bar())
                seen.splash = seen.splash || (bar->phaseText != nullptr && bar->phaseText->showing());
            if (!fight->isRunning()) continue;
            if (seen.firstPhase < 0) seen.firstPhase = fight->currentPhaseID();
            seen.secondPhase = seen.secondPhase || fight->currentPhaseID() == 1;
        }
        return driver.outcome();
    }
    Outcome Play(playthrough::PlaythroughDriver& driver, Seen& seen) {
        return Play(driver, seen, [] { return false; });
    }
    long frame_ = 0;
};

TEST_P(BossTestLevelPlaythrough, BothPhasesToTheLevelEnd) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_BOSSTEST"));
    playthrough::PlaythroughDriver driver(GetParam().seed);
    Seen seen;
    ASSERT_EQ(Play(driver, seen), Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_EQ(seen.firstPhase, 0);
    EXPECT_TRUE(seen.secondPhase);
    EXPECT_TRUE(seen.splash) << "the second phase opens with its splash";
    EXPECT_EQ(GameErrors(), 0) << FirstGameError();
}

TEST_P(BossTestLevelPlaythrough, ARetryAfterTheHeroesDieBeginsAtTheCheckpointPhase) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_BOSSTEST"));
    Seen first;
    {
        playthrough::PlaythroughDriver driver(GetParam().seed);
        ASSERT_EQ(Play(driver, first, [&] { return first.secondPhase; }), Outcome::Playing) << driver.WhereItStands();
        ASSERT_TRUE(first.secondPhase) << driver.WhereItStands();
        KnockOutTheHeroes();
        ASSERT_EQ(Play(driver, first), Outcome::GameOver) << driver.WhereItStands();
    }
    RetryFromTheGameOver();

    playthrough::PlaythroughDriver driver(GetParam().seed + 100);
    Seen retry;
    ASSERT_EQ(Play(driver, retry), Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_EQ(retry.firstPhase, 1) << "the retry begins at the checkpoint phase";
    EXPECT_FALSE(retry.splash) << "a retry's first phase shows no splash";
    EXPECT_EQ(GameErrors(), 0) << FirstGameError();
}

INSTANTIATE_TEST_SUITE_P(Seeds, BossTestLevelPlaythrough, playthrough::LevelRuns(), playthrough::DescribeRun);

}  // namespace
