// The office test level played closed-loop by the playthrough driver, from its start through the four
// phases of the office fight to the level-complete screen, on three seeds for two players and for one
// player with the computer partner.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/scene/SceneManager.h"
#include "game/bosses/office/BossFight_BOSS02_CHINATOWN.h"
#include "support/LevelTestHelpers.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace {

using Outcome = playthrough::PlaythroughDriver::Outcome;
using Fight = zot::BossFight_BOSS02_CHINATOWN;

class OfficeTestLevelPlaythrough : public playthrough::LevelRunTest {
protected:
    static constexpr long kBudget = 30000;  // frames: the looting alone takes a minute and a half
};

TEST_P(OfficeTestLevelPlaythrough, ThroughTheFourPhasesToTheLevelEnd) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_OFFICETEST"));
    playthrough::PlaythroughDriver driver(GetParam().seed);
    std::array<bool, 4> seen{};
    for (long frame = 0; frame < kBudget && driver.outcome() == Outcome::Playing; ++frame) {
        driver.Step(frame);
        Step();
        if (Fight* f = Fight::instance.Get(); f && f->isRunning() && f->currentPhaseID() < 4)
            seen[static_cast<std::size_t>(f->currentPhaseID())] = true;
    }
    ASSERT_EQ(driver.outcome(), Outcome::LevelComplete) << driver.WhereItStands();
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i]) << "phase " << i << " was never played";
    EXPECT_EQ(test::CountGameErrors(errors), 0) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Seeds, OfficeTestLevelPlaythrough, playthrough::FirstLevelRun(), playthrough::DescribeRun);

}  // namespace
