// The alien test level played closed-loop by the playthrough driver: an alien that takes over minds and
// one that lifts items, then one with both powers beside a plain thug. Three seeds for one player with
// the computer partner and three for two players: every alien goes down, every take-over has ended, and
// the level completes without an error. Whether an alien lives long enough to stare is the run's draw;
// the take-over itself is shown where it is set up for sure, in the alien's scene tests.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/enemies/alien/CharacterStats_ALIEN.h"
#include "tests/support/playthrough/LevelPlaythrough.h"

namespace {

using Outcome = playthrough::PlaythroughDriver::Outcome;
using playthrough::Run;

class AlienTestLevelPlaythrough : public playthrough::LevelPlaythrough {
protected:
    static constexpr long kBudget = 30000;
    std::set<const zot::Character*> aliens, down;

    void Look() {
        if (!zot::LevelManager::exists()) return;
        zot::LevelManager* lm = zot::LevelManager::instance();
        for (const auto& cmd : lm->GetCommanders()) {
            zot::Character* c = cmd ? cmd->character() : nullptr;
            if (!c || !c->gameObject()->activeInHierarchy() || !zot::CharacterStats_ALIEN::Get(c)) continue;
            aliens.insert(c);
            if (c->stats->health <= 0.0f) down.insert(c);
        }
    }
};

TEST_P(AlienTestLevelPlaythrough, EveryAlienIsDefeatedAndTheLevelEnds) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_ALIENTEST"));
    playthrough::PlaythroughDriver driver(GetParam().seed);
    ASSERT_EQ(PlayLevel(driver, kBudget, [&] { Look(); }), Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_EQ(aliens.size(), 3u);
    EXPECT_EQ(down.size(), aliens.size());
    zot::LevelManager* lm = zot::LevelManager::instance();
    for (zot::Character* h : {lm->quab.Get(), lm->orvanel.Get()}) {
        ASSERT_NE(h, nullptr);
        EXPECT_FALSE(h->interactions->psychicControlled);
        EXPECT_EQ(h->faction, zot::Character::Faction::GOOD);
    }
    EXPECT_EQ(GameErrors(), 0) << FirstGameError();
}

INSTANTIATE_TEST_SUITE_P(Seeds, AlienTestLevelPlaythrough, playthrough::LevelRuns(), playthrough::DescribeRun);

}  // namespace
