// The ending scene: its achievements by the hard-mode wins of the progress, then the credits, asked for once.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Ending.h"
#include "game/core/platform/Achievements.h"
#include "game/save/GameConfig.h"
#include "support/EngineFixture.h"

namespace {

using zot::Achievements;

class EndingScene : public test::EngineFixture {};

// Each pass builds twelve levels with a set number of hard wins and loads the ending, then checks
// the new unlock requests and the time at which the credits scene takes over.
TEST_F(EndingScene, GrantsTheEndAchievementAndTheHardOneFromTenHardWinsThenRollsTheCredits) {
    struct Case {
        int hardWins;
        bool hard;
    };
    // Nine and ten wins stand on either side of the limit. With twelve levels in the list, ten
    // wins are enough although two levels are still not won in hard mode.
    for (const Case& c : {Case{9, false}, Case{10, true}}) {
        SCOPED_TRACE(c.hardWins);
        zot::GameConfig* config = zot::GameConfig::instance();
        config->levels.clear();
        for (int i = 0; i < 12; ++i) {
            zot::GameConfig::Level level;
            level.ID = "L" + std::to_string(i);
            level.wonInHardMode = i < c.hardWins;
            config->levels.push_back(level);
        }
        // Counting from the size before the load keeps requests of the earlier pass out of the
        // check.
        const std::size_t before = Achievements::unlockRequests().size();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("ENDING"));
        Step(1, 0.02f);
        const auto& asked = Achievements::unlockRequests();
        ASSERT_EQ(asked.size() - before, c.hard ? 2u : 1u);
        EXPECT_EQ(asked[before], "ACHIEVEMENT_19");
        if (c.hard) {
            EXPECT_EQ(asked[before + 1], "ACHIEVEMENT_20");
        }

        // The first step and these 45 make 46 frames, 0.92 s, with the ending still active. Ten
        // more bring it to 1.12 s, so the change has to fall in between.
        Step(45, 0.02f);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "ENDING");
        Step(10, 0.02f);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "CREDITS_ZOT2");
    }
}

}  // namespace
