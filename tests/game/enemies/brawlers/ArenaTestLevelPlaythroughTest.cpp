// The arena test level played closed-loop by the playthrough driver, with the arena's own strategy for
// charges and guards beside it: the ring brawler and two boxers (one goes for the chain), then two fat
// enemies charging across the screen, then an armed boxer and a second brawler. Three seeds, for two
// players and for one player with the computer partner: both families go down and the level completes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include "engine/core/GameObject.h"

#include "ArenaStrategy.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/enemies/boxer/CharacterStats_BOXER.h"
#include "game/enemies/ringbrawler/CharacterStats_CADDORO.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/LevelPlaythrough.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace {

using Outcome = playthrough::PlaythroughDriver::Outcome;

using playthrough::Run;

// The fighters of the two families the run met, and those of them it brought down.
struct Seen {
    std::set<const zot::Character*> brawlers, boxers, brawlersDown, boxersDown;
};

class ArenaTestLevelPlaythrough : public playthrough::LevelPlaythrough {
protected:
    static constexpr long kBudget = 30000;

    void Look(Seen& seen) {
        if (!zot::LevelManager::exists()) return;
        for (const auto& cmd : zot::LevelManager::instance()->GetCommanders()) {
            zot::Character* c = cmd ? cmd->character() : nullptr;
            if (!c || !c->gameObject()->activeInHierarchy()) continue;
            const bool down = c->stats && c->stats->health <= 0.0f;
            if (zot::CharacterStats_CADDORO::Get(c)) {
                seen.brawlers.insert(c);
                if (down) seen.brawlersDown.insert(c);
            } else if (zot::CharacterStats_BOXER::Get(c)) {
                seen.boxers.insert(c);
                if (down) seen.boxersDown.insert(c);
            }
        }
    }
    Outcome Play(playthrough::PlaythroughDriver& driver, Seen& seen) {
        return PlayLevel(driver, kBudget, [&] { Look(seen); });
    }
};

TEST_P(ArenaTestLevelPlaythrough, BothFamiliesAreDefeatedAndTheLevelEnds) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_ARENATEST"));
    playthrough::PlaythroughDriver driver(GetParam().seed);
    driver.AddStrategy(std::make_unique<test::ArenaStrategy>());
    Seen seen;
    ASSERT_EQ(Play(driver, seen), Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_EQ(seen.brawlers.size(), 2u);
    EXPECT_EQ(seen.brawlersDown.size(), seen.brawlers.size());
    EXPECT_EQ(seen.boxers.size(), 3u);
    EXPECT_EQ(seen.boxersDown.size(), seen.boxers.size());
    EXPECT_EQ(GameErrors(), 0) << FirstGameError();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArenaTestLevelPlaythrough, playthrough::LevelRuns(), playthrough::DescribeRun);

}  // namespace
