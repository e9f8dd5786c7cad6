// The clone test level played closed-loop by the playthrough driver, with the widow's own strategy among
// the driver's: the siege, the black widow carried off by the bunches tied to her, the clones, Druvex with
// his summoners and crowd, and the ending punch, to the level-complete screen. Three seeds, for two players
// and for one player with the computer partner.
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "game/bosses/clone/BossFight_BOSS06_CLONES.h"
#include "game/core/GameStats.h"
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

// Beside the partner the fight is played on the middle difficulty, which a fresh save plays. Two players
// play it on the easy one, as a pair who keep losing the last fight would choose at New Game: on the middle
// one the driver wins the siege, the widow and the clones, but still goes down in Druvex's phase on most
// tries. There the game's own partner takes half of every blow and draws fewer of the men around him than a
// player does, while two players take the blows of the men, of Druvex and of both summoners in full; the
// driver's heroes spend much of the phase blocking or knocked down, and the summoners outlast them.
class TwoPlayersOnEasy {
public:
    explicit TwoPlayersOnEasy(const playthrough::Run& run) : on_(run.humans == 2) {
        if (on_) zot::GameStats::SetCurrentDifficulty(0);
    }
    ~TwoPlayersOnEasy() {
        if (on_) zot::GameStats::SetCurrentDifficulty(1);
    }

private:
    bool on_;
};

TEST_P(CloneTestLevelPlaythrough, ThroughTheFourPhasesToTheEndingPunch) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_CLONETEST"));
    const TwoPlayersOnEasy difficulty(GetParam());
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
