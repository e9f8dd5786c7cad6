// The boss-fight tester dropped into a level: it begins its own test fight on its first frame, and the
// first phase logs its begin and every update and shows its hint by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/devtools/testers/BossFightTester.h"
#include "support/EngineFixture.h"

namespace {

class BossFightTesterInLevel : public test::EngineFixture {
protected:
    int Logged(const std::string& line) const { return static_cast<int>(std::count(infos.begin(), infos.end(), line)); }
};

TEST_F(BossFightTesterInLevel, BeginsItsFightOnItsFirstFrameAndStepsIt) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_BOSSTEST"));
    Step();
    // The level's own fight has a name whose hints the tables hold: the tester borrows it for its object.
    auto* tester = eng::GameObject::Create("BOSSTEST")->AddComponent<zot::BossFightTester>();
    Step();
    zot::BossFight* fight = tester->fight.Get();
    ASSERT_NE(fight, nullptr);
    EXPECT_NE(dynamic_cast<zot::BossFight_TEST*>(fight), nullptr);
    EXPECT_TRUE(fight->isRunning());
    EXPECT_TRUE(fight->IsCurrentPhase<zot::BossFightPhase_TEST_A>());
    EXPECT_EQ(Logged("PHASE A"), 1);
    Step(10);
    EXPECT_EQ(Logged("PHASE A Update "), 10) << "one update a frame: the enabled fight steps itself";
    Step(250);
    EXPECT_TRUE(fight->currentPhase()->hintDone());
    EXPECT_TRUE(fight->bar()->hintText->gameObject()->activeSelf());
    EXPECT_TRUE(fight->IsCurrentPhase<zot::BossFightPhase_TEST_A>()) << "without a boss the first phase runs on";
}

}  // namespace
