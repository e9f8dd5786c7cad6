// The clone test level played closed-loop by the playthrough driver, with the widow's own strategy among
// the driver's: the siege, the black widow carried off by the bunches tied to her, the clones, Druvex with
// his summoners and crowd, and the ending punch, to the level-complete screen, on the middle difficulty a
// fresh save plays. Three seeds, for two players and for one player with the computer partner.
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "game/bosses/clone/BossFight_BOSS06_CLONES.h"
#include "tests/support/playthrough/LevelPlaythrough.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace {

using Outcome = playthrough::PlaythroughDriver::Outcome;
using Fight = zot::BossFight_BOSS06_CLONES;

class CloneTestLevelPlaythrough : public playthrough::LevelPlaythrough {
protected:
    static constexpr long kBudget = 60000;
};

TEST_P(CloneTestLevelPlaythrough, ThroughTheFourPhasesToTheEndingPunch) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_CLONETEST"));
    playthrough::PlaythroughDriver driver(GetParam().seed);
    driver.AllowRetries(3);  // as a player would: a game over is retried from the checkpoint before the fight
    bool phase[4] = {false, false, false, false};
    bool ending = false;
    int lastPhase = -1;  // where the heroes went down last, to tell which phase beats the driver
    const Outcome outcome = PlayLevel(driver, kBudget, [&] {
        Fight* f = Fight::instance.Get();
        if (!f || !f->isRunning()) return;
        const int id = f->currentPhaseID();
        if (id >= 0 && id < 4) phase[id] = true;
        lastPhase = id;
        if (auto* p4 = dynamic_cast<Fight::Phase4*>(f->currentPhase())) ending |= p4->_playingEndingCutscene;
    });
    ASSERT_EQ(outcome, Outcome::LevelComplete)
        << "last in phase " << lastPhase << ", retries " << driver.retries() << "; " << driver.WhereItStands();
    RecordProperty("retries", driver.retries());
    EXPECT_TRUE(phase[0] && phase[1] && phase[2] && phase[3]) << "every phase was played";
    EXPECT_TRUE(ending) << "the fight ended with the finishing punch";
    EXPECT_EQ(FirstGameError(), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, CloneTestLevelPlaythrough, playthrough::FirstLevelRun(), playthrough::DescribeRun);

}  // namespace
