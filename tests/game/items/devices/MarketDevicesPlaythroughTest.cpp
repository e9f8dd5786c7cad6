// The market devices test level played by the playthrough driver, for two players and for one with the
// computer partner, on three seeds each: the box goes into its outline, the bench is carried by both
// heroes, the yellow lift takes the heroes up and the puzzle sends the blue lift up to bridge the way,
// and the run reaches the level-complete screen without an error. With the computer partner, the partner
// takes the bench's other end by itself and rides the lift up with the player.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/items/devices/CoopItem.h"
#include "game/items/devices/DraggableItem.h"
#include "game/items/devices/ElevatorItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/levels/setpieces/market/LVL02_MARKET_BoxHint.h"
#include "support/DirectLevelRun.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace {

class MarketDevicesPlaythrough : public test::DirectLevelRun, public ::testing::WithParamInterface<playthrough::Run> {
protected:
    MarketDevicesPlaythrough() : DirectLevelRun("zot-marketdevices-run") {}
};

TEST_P(MarketDevicesPlaythrough, EverySetPieceIsPassedOnTheWayToTheEnd) {
    const playthrough::Run run = GetParam();
    zot::PlayerSlotsPreset::humanPlayersOverride = run.humans;
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_MARKETDEVICESTEST"));
    zot::Character* partner = zot::LevelManager::instance()->orvanel.Get();
    auto* box = eng::World::FindByName("PUSHBOX")->GetComponent<zot::DraggableItem>();
    auto* bench = eng::World::FindByName("BENCH")->GetComponent<zot::CoopItem>();
    auto* blue = eng::World::FindByName("LIFT_BLUE")->GetComponent<zot::ElevatorItem>();
    eng::GameObject* ghost = eng::World::FindByName("BOX_GHOST");
    const float benchStart = bench->transform()->position().x;
    playthrough::PlaythroughDriver driver(run.seed);
    bool carried = false, partnerUp = false, bridged = false;
    for (long frame = 0; frame < 60 * 120 && driver.outcome() == playthrough::PlaythroughDriver::Outcome::Playing;
         ++frame) {
        driver.Step(frame);
        Step();
        carried |= bench->AreBothCharacterAdded() && bench->transform()->position().x > benchStart + 1.0f;
        partnerUp |= partner->GetPosition().y > 3.5f;
        bridged |= blue->isUp() && blue->state == zot::ElevatorItem::STATE::IDLE;
    }
    ASSERT_EQ(driver.outcome(), playthrough::PlaythroughDriver::Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_LT((box->transform()->position() - ghost->transform()->position()).Length(), 0.01f)
        << "the box went into its outline";
    EXPECT_TRUE(carried) << "both heroes carried the bench";
    EXPECT_TRUE(bridged) << "the blue lift came up";
    EXPECT_TRUE(partnerUp) << "the other hero rode the yellow lift up";
}

INSTANTIATE_TEST_SUITE_P(Runs, MarketDevicesPlaythrough, playthrough::LevelRuns(), playthrough::DescribeRun);

}  // namespace
