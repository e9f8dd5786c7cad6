// The captain test level played closed-loop by the playthrough driver, from its start through the batting,
// the crane and the captain's exit to the level-complete screen, on three seeds for two players and for one
// player with the computer partner; the crane phase's achievement comes exactly when no human hero was hit
// by the crane. And a retry after the heroes fall at the crane, which begins again at the checkpoint before
// the fight and is played to the end as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/SceneManager.h"
#include "game/bosses/captain/BossFight_MINIBOSS00_CAPTAIN.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/platform/Achievements.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "tests/support/playthrough/LevelPlaythrough.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace {

using Outcome = playthrough::PlaythroughDriver::Outcome;
using Fight = zot::BossFight_MINIBOSS00_CAPTAIN;
using playthrough::Run;

// What the run saw of the fight.
struct Seen {
    int firstPhase = -1;                    // the phase the fight began at
    bool crane = false;                     // the crane phase was played
    bool craneHitAPlayer = false;           // in the last try
    int retries = 0;                        // the tries the driver had taken when it was last looked at
    bool checkpointBeforeTheFight = false;  // the level stood at the fight's checkpoint when it began
};

class CaptainTestLevelPlaythrough : public playthrough::LevelPlaythrough {
protected:
    static constexpr long kBudget = 30000;  // frames for the whole level: several minutes of play

    void SetUp() override {
        playthrough::LevelPlaythrough::SetUp();
        requestsBefore_ = zot::Achievements::unlockRequests().size();
    }
    // Plays frames with the driver until the level ends, the game is over, `stop` holds or the budget is spent.
    template <class Stop>
    Outcome Play(playthrough::PlaythroughDriver& driver, Seen& seen, Stop stop) {
        for (; frame_ < kBudget && driver.outcome() == Outcome::Playing && !stop(); ++frame_) {
            driver.Step(frame_);
            Step();
            Fight* f = Fight::instance.Get();
            if (!f || !f->isRunning()) continue;
            if (seen.firstPhase < 0) {
                seen.firstPhase = f->currentPhaseID();
                seen.checkpointBeforeTheFight = zot::LevelLogic::currentCheckpoint == "TR_CAPTAIN";
            }
            // A retry plays the crane afresh: only the last try's hits count against the achievement.
            if (driver.retries() != seen.retries) seen.craneHitAPlayer = false, seen.retries = driver.retries();
            if (auto* crane = dynamic_cast<Fight::Phase2*>(f->currentPhase())) {
                seen.crane = true;
                seen.craneHitAPlayer = seen.craneHitAPlayer || crane->_craneHittedPlayer;
            }
        }
        return driver.outcome();
    }
    Outcome Play(playthrough::PlaythroughDriver& driver, Seen& seen) {
        return Play(driver, seen, [] { return false; });
    }
    // Requested during this test: the list keeps the whole run's.
    bool Achieved() const {
        const auto& r = zot::Achievements::unlockRequests();
        return std::find(r.begin() + static_cast<std::ptrdiff_t>(requestsBefore_), r.end(), Fight::ACHIEVEMENT) !=
               r.end();
    }
    long frame_ = 0;
    std::size_t requestsBefore_ = 0;
};

TEST_P(CaptainTestLevelPlaythrough, ThroughTheThreePhasesToTheLevelEnd) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_CAPTAINTEST"));
    playthrough::PlaythroughDriver driver(GetParam().seed);
    driver.AllowRetries(2);  // a player who loses the fight tries it again from its checkpoint
    Seen seen;
    ASSERT_EQ(Play(driver, seen), Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_EQ(seen.firstPhase, 0);
    EXPECT_TRUE(seen.crane);
    EXPECT_EQ(Achieved(), !seen.craneHitAPlayer) << "the achievement is earned by dodging the crane";
    EXPECT_EQ(GameErrors(), 0) << FirstGameError();
}

TEST_P(CaptainTestLevelPlaythrough, ARetryAfterTheHeroesFallAtTheCraneBeginsAtTheCheckpoint) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_CAPTAINTEST"));
    Seen first;
    {
        playthrough::PlaythroughDriver driver(GetParam().seed);
        driver.AllowRetries(2);
        ASSERT_EQ(Play(driver, first, [&] { return first.crane; }), Outcome::Playing) << driver.WhereItStands();
        ASSERT_TRUE(first.crane) << driver.WhereItStands();
        driver.AllowRetries(0);
        KnockOutTheHeroes();
        ASSERT_EQ(Play(driver, first), Outcome::GameOver) << driver.WhereItStands();
    }
    RetryFromTheGameOver();

    playthrough::PlaythroughDriver driver(GetParam().seed + 100);
    driver.AllowRetries(2);
    Seen retry;
    ASSERT_EQ(Play(driver, retry), Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_EQ(retry.firstPhase, 0) << "the fight begins again with the batting";
    EXPECT_TRUE(retry.checkpointBeforeTheFight);
    EXPECT_EQ(GameErrors(), 0) << FirstGameError();
}

INSTANTIATE_TEST_SUITE_P(Seeds, CaptainTestLevelPlaythrough, playthrough::LevelRuns(), playthrough::DescribeRun);

}  // namespace
