// A retry from a story level's checkpoint: the driver plays the level past a checkpoint, the heroes fall,
// the game-over menu's retry begins the level again there (the heroes at the checkpoint, the fights before
// it not fought again), and the driver plays it on to the level-complete screen. Chinatown is retried from
// the office's checkpoint, and the office fight is then played through its four phases; the bowling hall from
// the roof's checkpoint, and the chimney sweep's fight through its chimneys, roof and helicopter. And a retry from the
// checkpoint phase of a boss fight: the estate's poacher fight lost in its chase begins again at the chase.
// Cuba is retried from the ballroom's checkpoint, and the clone fight is then played through its four phases.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "game/bosses/chimneysweep/BOSS04_CHIMNEYSWEEP_Helicopter.h"
#include "game/bosses/chimneysweep/BossFight_BOSS04_CHIMNEYSWEEP.h"
#include "game/bosses/clone/BossFight_BOSS06_CLONES.h"
#include "game/bosses/office/BossFight_BOSS02_CHINATOWN.h"
#include "game/bosses/poacher/BossFight_BOSS01_POACHER.h"
#include "game/bosses/poacher/Bulldozer.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/props/ring/RingRope.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/PlaythroughDriver.h"

namespace {

using Outcome = playthrough::PlaythroughDriver::Outcome;

struct Level {
    const char* scene;
    const char* checkpoint;
    float checkpointX;  // where the checkpoint stands
    long budget;        // frames for both halves of the run
};

class StoryCheckpointRetry : public test::EngineFixture, public ::testing::WithParamInterface<Level> {
protected:
    long budget_ = 40000;  // frames for both halves of the run (a level's own in its parameters)
    void SetUp() override {
        test::EngineFixture::SetUp();
        eng::Random::Seed(1);
        zot::PlayerSlotsPreset::humanPlayersOverride = 2;
        zot::Main::StartDirect();  // as zot does for a level started by name
    }
    void TearDown() override {
        zot::PlayerSlotsPreset::humanPlayersOverride = -1;
        test::EngineFixture::TearDown();
    }
    template <class Stop>
    Outcome Play(playthrough::PlaythroughDriver& driver, Stop stop) {
        for (; frame_ < budget_ && driver.outcome() == Outcome::Playing && !stop(); ++frame_) {
            driver.Step(frame_);
            Step();
            using Fight = zot::BossFight_BOSS02_CHINATOWN;
            if (Fight* f = Fight::instance.Get(); f && f->isRunning() && f->currentPhaseID() < 4)
                officePhases_[static_cast<std::size_t>(f->currentPhaseID())] = true;
            using Clones = zot::BossFight_BOSS06_CLONES;
            if (Clones* f = Clones::instance.Get(); f && f->isRunning() && f->currentPhaseID() < 4)
                clonePhases_[static_cast<std::size_t>(f->currentPhaseID())] = true;
            WatchTheRoof();
        }
        return driver.outcome();
    }
    // The roof fight's stages seen on the way: the sweep out on the roof, his last stand, the helicopter's
    // side drops and its crash.
    void WatchTheRoof() {
        using Roof = zot::BossFight_BOSS04_CHIMNEYSWEEP;
        using Heli = zot::BOSS04_CHIMNEYSWEEP_Helicopter;
        Roof* f = Roof::instance.Get();
        if (!f || !f->isRunning()) return;
        if (auto* p1 = dynamic_cast<Roof::Phase1*>(f->currentPhase())) {
            roofStages_[0] = roofStages_[0] || (f->chimneysweep && f->chimneysweep->gameObject()->activeSelf());
            roofStages_[1] = roofStages_[1] || p1->_subPhase == Roof::Phase1::SUBPHASE::LAST_SUBPHASE;
        }
        if (Heli* h = f->helicopter.Get()) {
            roofStages_[2] = roofStages_[2] || dynamic_cast<Heli::Phase_DROP_FROM_SIDE*>(h->currentPhase()) != nullptr;
            roofStages_[3] = roofStages_[3] || dynamic_cast<Heli::Phase_ENDING*>(h->currentPhase()) != nullptr;
        }
    }
    // Errors other than the lines the village's throw lesson, the bowling hall's pins and switches, the theatre's
    // sandbags and Cuba's barrels write to the error log on purpose with their achievements.
    int GameErrors() const {
        int n = 0;
        for (const std::string& e : errors)
            n += e.find(" MINIGAME ACHIEVEMENT ") == std::string::npos &&
                 e.find(" STRIKE ACHIEVEMENT ") == std::string::npos &&
                 e.find(" ACHIEVEMENT EASTER EGG ") == std::string::npos &&
                 e.find(" SACKS ACHIEVEMENT ") == std::string::npos &&
                 e.find(" BARRELS ACHIEVEMENT ") == std::string::npos;
        return n;
    }
    // The game-over menu's retry: the level begins again at its checkpoint.
    void RetryAtTheCheckpoint(const std::string& checkpoint) {
        zot::Game::instance()->Restart();
        Step(2);
        zot::LevelLogic* logic = zot::LevelLogic::Instance();
        ASSERT_NE(logic, nullptr);
        ASSERT_NE(logic->currentLogicItem(), nullptr);
        EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), checkpoint);
    }
    long frame_ = 0;
    std::array<bool, 4> officePhases_{};  // the office fight's phases seen on the way
    std::array<bool, 4> clonePhases_{};   // the clone fight's phases seen on the way
    std::array<bool, 4> roofStages_{};    // the roof fight's stages seen on the way (WatchTheRoof)
};

TEST_P(StoryCheckpointRetry, TheRetryBeginsAtTheCheckpointAndPlaysToTheEnd) {
    budget_ = GetParam().budget;
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow(GetParam().scene));
    {
        playthrough::PlaythroughDriver driver(1);
        driver.AllowRetries(2);  // a fall before the checkpoint begins the level again, as a player would
        const std::string checkpoint = GetParam().checkpoint;
        // Past the checkpoint, and with no card up that holds the game (a fight may open one there).
        const auto passed = [&] {
            return zot::LevelLogic::currentCheckpoint == checkpoint && !driver.situation().cardOpen;
        };
        ASSERT_EQ(Play(driver, passed), Outcome::Playing) << driver.WhereItStands();
        ASSERT_TRUE(passed()) << driver.WhereItStands();
        zot::LevelManager* lm = zot::LevelManager::instance();
        for (zot::Character* hero : {lm->quab.Get(), lm->orvanel.Get()}) hero->stats->health = 0.0f;
        driver.AllowRetries(0);  // this game over is the test's to answer
        ASSERT_EQ(Play(driver, [] { return false; }), Outcome::GameOver) << driver.WhereItStands();
    }
    RetryAtTheCheckpoint(GetParam().checkpoint);
    zot::LevelManager* lm = zot::LevelManager::instance();
    for (zot::Character* hero : {lm->quab.Get(), lm->orvanel.Get()})
        EXPECT_GT(hero->GetPosition().x, GetParam().checkpointX - 12.0f) << "starts by the checkpoint";

    officePhases_ = {};
    clonePhases_ = {};
    roofStages_ = {};
    playthrough::PlaythroughDriver driver(2);
    driver.AllowRetries(2);
    ASSERT_EQ(Play(driver, [] { return false; }), Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_EQ(GameErrors(), 0) << errors.front();
    if (zot::BossFight_BOSS02_CHINATOWN::instance != nullptr) {
        for (std::size_t i = 0; i < officePhases_.size(); ++i)
            EXPECT_TRUE(officePhases_[i]) << "the office fight's phase " << i << " was never played";
    }
    if (zot::BossFight_BOSS06_CLONES::instance != nullptr) {
        for (std::size_t i = 0; i < clonePhases_.size(); ++i)
            EXPECT_TRUE(clonePhases_[i]) << "the clone fight's phase " << i << " was never played";
    }
    if (zot::BossFight_BOSS04_CHIMNEYSWEEP::instance != nullptr) {
        const char* stages[] = {"the sweep on the roof", "his last stand", "the helicopter's side drops", "its crash"};
        for (std::size_t i = 0; i < roofStages_.size(); ++i) EXPECT_TRUE(roofStages_[i]) << stages[i] << " never came";
    }
}

// The same frame, for the one level whose checkpoint lies in a boss fight.
class BossCheckpointRetry : public StoryCheckpointRetry {};

// The estate lost in the poacher's chase: the game over leaves the level's checkpoint before the fight and
// the chase as the fight's own (the test level's chase test pins that it is stored). The retry walks in
// from the checkpoint, the fight begins again at the chase, and the driver plays the chase and the ending
// to the level-complete screen.
TEST_F(BossCheckpointRetry, TheEstateLostInThePoachersChaseBeginsAgainAtTheChase) {
    using Fight = zot::BossFight_BOSS01_POACHER;
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL03_ESTATE"));
    Step(2);
    zot::LevelLogic::currentCheckpoint = "TR_CHECKPOINT_01";
    zot::BossFight::restartFromPhaseID = 2;
    RetryAtTheCheckpoint("TR_CHECKPOINT_01");

    playthrough::PlaythroughDriver driver(2);
    int firstPhase = -1;
    bool earlierPhase = false;
    float ringEnd = 0.0f, heroesAtChaseStart = 0.0f;
    const auto watch = [&] {
        Fight* f = Fight::instance.Get();
        if (!f || !f->isRunning()) return false;
        if (firstPhase < 0) firstPhase = f->currentPhaseID();
        earlierPhase = earlierPhase || f->currentPhaseID() < 2;
        if (heroesAtChaseStart == 0.0f && f->bulldozer && f->bulldozer->speed > 2.5f) {
            zot::LevelManager* lm = zot::LevelManager::instance();
            heroesAtChaseStart = std::min(lm->quab->GetPosition().x, lm->orvanel->GetPosition().x);
            ringEnd = f->ropeRight->transform()->position().x;
        }
        return false;
    };
    ASSERT_EQ(Play(driver, watch), Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_EQ(firstPhase, 2) << "the fight begins again at the chase";
    EXPECT_FALSE(earlierPhase) << "the cages and the ring are not fought again";
    EXPECT_GT(heroesAtChaseStart, ringEnd) << "the heroes set off from beyond the ring";
    EXPECT_EQ(GameErrors(), 0) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Levels, StoryCheckpointRetry,
                         // The village's checkpoint before the captain: the fight is played again from it.
                         ::testing::Values(Level{"LVL01_VILLAGE", "TR_CAPTAIN", 60.0f, 20000},
                                           Level{"LVL03_ESTATE", "TR_CHECKPOINT_01", 84.0f, 40000},
                                           Level{"LVL04_CIA", "TR_CHECKPOINT_01", 58.0f, 20000},
                                           Level{"LVL05_CHINATOWN", "TR_OFFICE", 981.0f, 40000},
                                           Level{"LVL06_SPORTCENTER", "TR_CHECKPOINT_01", 112.0f, 40000},
                                           Level{"LVL07_BOWLING", "TR_CHECKPOINT_ROOF", 144.0f, 45000},
                                           // The theatre's checkpoint in the wings: the fight on the stage
                                           // is played again from it.
                                           Level{"LVL08_THEATER", "TR_CHECKPOINT_01", 122.0f, 60000},
                                           Level{"LVL09_MILITARYBASE", "TR_CHECKPOINT_01", 166.0f, 40000},
                                           // Cuba's checkpoint at the ballroom's doors: the clone fight is
                                           // played again from it.
                                           Level{"LVL10_CUBA", "TR_CHECKPOINT_FINAL", 158.0f, 60000}),
                         [](const ::testing::TestParamInfo<Level>& info) { return std::string(info.param.scene); });

}  // namespace
