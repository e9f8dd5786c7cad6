// The ninja test level played closed-loop by the playthrough driver: three plain ninjas and a launcher,
// then one with a nunchaku, one with a stick and a last plain one, all entering with a flying kick. Three
// seeds, for two players and for one player with the computer partner: every ninja goes down and the
// level completes without an error.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/enemies/ninja/CharacterAttackSelector_NINJA.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace {

using Outcome = playthrough::PlaythroughDriver::Outcome;
using playthrough::Run;

struct Seen {
    std::set<const zot::Character*> ninjas, down;
};

class NinjaTestLevelPlaythrough : public test::EngineFixture, public ::testing::WithParamInterface<Run> {
protected:
    static constexpr long kBudget = 30000;

    void SetUp() override {
        test::EngineFixture::SetUp();
        eng::Random::Seed(GetParam().seed);
        zot::PlayerSlotsPreset::humanPlayersOverride = GetParam().humans;
    }
    void TearDown() override {
        zot::PlayerSlotsPreset::humanPlayersOverride = -1;
        test::EngineFixture::TearDown();
    }
    static void Look(Seen& seen) {
        if (!zot::LevelManager::exists()) return;
        for (const auto& cmd : zot::LevelManager::instance()->GetCommanders()) {
            zot::Character* c = cmd ? cmd->character() : nullptr;
            if (!c || !c->gameObject()->activeInHierarchy() || !zot::CharacterAttackSelector_NINJA::Of(c)) continue;
            seen.ninjas.insert(c);
            if (c->stats && c->stats->health <= 0.0f) seen.down.insert(c);
        }
    }
};

TEST_P(NinjaTestLevelPlaythrough, EveryNinjaIsDefeatedAndTheLevelEnds) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_NINJATEST"));
    playthrough::PlaythroughDriver driver(GetParam().seed);
    Seen seen;
    for (long frame = 0; frame < kBudget && driver.outcome() == Outcome::Playing; ++frame) {
        driver.Step(frame);
        Step();
        Look(seen);
    }
    ASSERT_EQ(driver.outcome(), Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_EQ(seen.ninjas.size(), 6u);
    EXPECT_EQ(seen.down.size(), seen.ninjas.size());
    // Started straight at the level, the run has no front-end scene to find: that one line is expected.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Seeds, NinjaTestLevelPlaythrough, playthrough::LevelRuns(), playthrough::DescribeRun);

}  // namespace
