// The roof test level played closed-loop by the playthrough driver, from its start through the chimney
// strikes, the sweep on the roof, his last stand and the helicopter to its crash and the level-complete
// screen, on three seeds for two players and for one player with the computer partner.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/bosses/chimneysweep/BOSS04_CHIMNEYSWEEP_Helicopter.h"
#include "game/bosses/chimneysweep/BossFight_BOSS04_CHIMNEYSWEEP.h"
#include "game/characters/Character.h"
#include "support/LevelTestHelpers.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace {

using Outcome = playthrough::PlaythroughDriver::Outcome;
using Fight = zot::BossFight_BOSS04_CHIMNEYSWEEP;
using Heli = zot::BOSS04_CHIMNEYSWEEP_Helicopter;

class RoofTestLevelPlaythrough : public playthrough::LevelRunTest {
protected:
    static constexpr long kBudget = 45000;  // frames: a try takes about 9000
    static constexpr int kRetries = 3;      // from the checkpoint before the fight, as a player would
};

TEST_P(RoofTestLevelPlaythrough, ThroughBothPhasesToTheLevelEnd) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_ROOFTEST"));
    playthrough::PlaythroughDriver driver(GetParam().seed);
    driver.AllowRetries(kRetries);
    bool sweepOnRoof = false, lastStand = false, sideDrop = false, crash = false;
    for (long frame = 0; frame < kBudget && driver.outcome() == Outcome::Playing; ++frame) {
        driver.Step(frame);
        Step();
        Fight* f = Fight::instance.Get();
        if (!f || !f->isRunning()) continue;
        if (auto* p1 = dynamic_cast<Fight::Phase1*>(f->currentPhase())) {
            sweepOnRoof |= f->chimneysweep && f->chimneysweep->gameObject()->activeSelf();
            lastStand |= p1->_subPhase == Fight::Phase1::SUBPHASE::LAST_SUBPHASE;
        }
        if (Heli* h = f->helicopter.Get()) {
            sideDrop |= dynamic_cast<Heli::Phase_DROP_FROM_SIDE*>(h->currentPhase()) != nullptr;
            crash |= dynamic_cast<Heli::Phase_ENDING*>(h->currentPhase()) != nullptr;
        }
    }
    ASSERT_EQ(driver.outcome(), Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_TRUE(sweepOnRoof);
    EXPECT_TRUE(lastStand);
    EXPECT_TRUE(sideDrop);
    EXPECT_TRUE(crash);
    EXPECT_EQ(test::CountGameErrors(errors), 0) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoofTestLevelPlaythrough, playthrough::FirstLevelRun(), playthrough::DescribeRun);

}  // namespace
