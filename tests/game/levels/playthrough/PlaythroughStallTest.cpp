// The playthrough driver's stall watch on a level made to stall: the exit trigger stands off the floor,
// beyond its far edge in depth, and opens only to a hero inside it; its arrow points up the screen, so the
// heroes walk to the edge that way and stay there for good. The run ends as stalled once the window has gone by without progress, not at the
// end of its budget, and its account names the stuck heroes with their state, place, distance to the
// walkable floor and how often the state changed in the stretch, and what each seat was trying.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneManager.h"
#include "game/core/Main.h"
#include "tests/support/playthrough/LevelPlaythrough.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace {

using playthrough::PlaythroughDriver;
using Outcome = PlaythroughDriver::Outcome;

class PlaythroughStall : public playthrough::LevelPlaythrough {};

TEST_P(PlaythroughStall, AnUnreachableTriggerEndsTheRunAsStalledWithWhoIsStuck) {
    zot::Main::StartDirect();
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_STALLTEST"));
    PlaythroughDriver driver(GetParam().seed);
    // The heroes are at the edge within a few seconds; the budget is far beyond the window.
    constexpr long kWalkToTheEdge = 600;
    ASSERT_EQ(PlayLevel(driver, 10 * PlaythroughDriver::kStallFrames, [] {}), Outcome::Stalled)
        << driver.WhereItStands();
    EXPECT_GE(driver.endFrame(), PlaythroughDriver::kStallFrames);
    EXPECT_LT(driver.endFrame(), PlaythroughDriver::kStallFrames + kWalkToTheEdge) << driver.StallAccount();

    const std::string account = driver.StallAccount();
    EXPECT_NE(account.find("level item \"TR_EXIT\""), std::string::npos) << account;
    // Every hero, the computer partner too: his state, where he stands, how far from the floor.
    for (const char* hero : {"Quab", "Orvanel"}) {
        const std::size_t at = account.find(std::string("hero ") + hero + ": CharacterState_");
        ASSERT_NE(at, std::string::npos) << hero << " in\n" << account;
        const std::string line = account.substr(at, account.find('\n', at) - at);
        for (const char* piece : {", hp ", " at ", " height ", ", nav-mesh distance ", " state changes in the stretch"})
            EXPECT_NE(line.find(piece), std::string::npos) << piece << " in " << line;
    }
    EXPECT_NE(account.find("player 0 (Quab): go on as the arrow points, UP"), std::string::npos) << account;
    if (GetParam().humans == 2)
        EXPECT_NE(account.find("player 1 (Orvanel): go on as the arrow points, UP"), std::string::npos) << account;
    else EXPECT_EQ(account.find("player 1"), std::string::npos) << account;
    // A failed level run's message carries the account.
    EXPECT_EQ(driver.WhereItStands().rfind(account, 0), 0u) << driver.WhereItStands();
    std::printf("%s\n", account.c_str());
}

INSTANTIATE_TEST_SUITE_P(Runs, PlaythroughStall, ::testing::Values(playthrough::Run{1, 2}, playthrough::Run{1, 1}),
                         playthrough::DescribeRun);

}  // namespace
