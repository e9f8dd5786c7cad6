// The theatre test level played closed-loop by the playthrough driver, from the wings through the alien's
// four phases to the level-complete screen, on three seeds for two players and for one player with the
// computer partner. The stage's two stagehands, a henchman from the wings and the alien crowd the heavy
// hero into his scrum again and again: a player who does not tap his way out of it is worn down there.
#include <gtest/gtest.h>

#include <array>

#include "engine/scene/SceneManager.h"
#include "game/bosses/theater/BossFight_BOSS05_THEATER.h"
#include "support/LevelTestHelpers.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace {

using Outcome = playthrough::PlaythroughDriver::Outcome;
using Fight = zot::BossFight_BOSS05_THEATER;

class TheaterTestLevelPlaythrough : public playthrough::LevelRunTest {
protected:
    static constexpr long kBudget = 30000;  // frames: a win takes about 6000-9000
    static constexpr int kRetries = 2;      // from the checkpoint in the wings, as a player would
};

TEST_P(TheaterTestLevelPlaythrough, ThroughTheFourPhasesToTheLevelEnd) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_THEATERTEST"));
    playthrough::PlaythroughDriver driver(GetParam().seed);
    driver.AllowRetries(kRetries);
    std::array<bool, 4> phases{};
    for (long frame = 0; frame < kBudget && driver.outcome() == Outcome::Playing; ++frame) {
        driver.Step(frame);
        Step();
        Fight* f = Fight::instance.Get();
        if (f && f->isRunning() && f->currentPhaseID() >= 0 && f->currentPhaseID() < 4)
            phases[static_cast<std::size_t>(f->currentPhaseID())] = true;
    }
    ASSERT_EQ(driver.outcome(), Outcome::LevelComplete) << driver.WhereItStands();
    for (std::size_t i = 0; i < phases.size(); ++i) EXPECT_TRUE(phases[i]) << "phase " << i + 1 << " never came";
    EXPECT_EQ(test::CountGameErrors(errors), 0) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TheaterTestLevelPlaythrough, playthrough::FirstLevelRun(), playthrough::DescribeRun);

}  // namespace
