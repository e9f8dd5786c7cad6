// The poacher test level played closed-loop by the playthrough driver, from the walk in through the four
// phases of the fight (cages, ring, chase, ending) to the level-complete screen, on three seeds for two
// players and for one player with the computer partner; and a retry after the heroes fall in the chase,
// which begins the fight again at the chase and is played to the end as well.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/bosses/poacher/BossFight_BOSS01_POACHER.h"
#include "game/bosses/poacher/PickableItem_Steak.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/devtools/PlayerView.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace {

using Outcome = playthrough::PlaythroughDriver::Outcome;
using Fight = zot::BossFight_BOSS01_POACHER;
using playthrough::Run;

// The phases the run saw, by index.
struct Seen {
    int firstPhase = -1;
    bool phase[4] = {false, false, false, false};
};

class PoacherTestLevel : public test::EngineFixture, public ::testing::WithParamInterface<Run> {
protected:
    static constexpr long kBudget = 40000;  // frames for the whole level: about eleven minutes of play

    void SetUp() override {
        test::EngineFixture::SetUp();
        eng::Random::Seed(GetParam().seed);
        zot::PlayerSlotsPreset::humanPlayersOverride = GetParam().humans;
    }
    void TearDown() override {
        zot::PlayerSlotsPreset::humanPlayersOverride = -1;
        test::EngineFixture::TearDown();
    }
    template <class Stop>
    Outcome Play(playthrough::PlaythroughDriver& driver, Seen& seen, Stop stop) {
        for (; frame_ < kBudget && driver.outcome() == Outcome::Playing && !stop(); ++frame_) {
            driver.Step(frame_);
            Step();
            Fight* fight = Fight::instance.Get();
            if (!fight || !fight->isRunning()) continue;
            if (seen.firstPhase < 0) seen.firstPhase = fight->currentPhaseID();
            if (fight->currentPhaseID() >= 0 && fight->currentPhaseID() < 4) seen.phase[fight->currentPhaseID()] = true;
        }
        return driver.outcome();
    }
    Outcome Play(playthrough::PlaythroughDriver& driver, Seen& seen) {
        return Play(driver, seen, [] { return false; });
    }
    int GameErrors() const { return static_cast<int>(errors.size()); }
    std::string FirstError() const { return errors.empty() ? std::string() : errors.front(); }
    long frame_ = 0;
};

// The level played through: in process on its first run, on the others in zot_playthrough
// (tests/app/BossTestLevelRunTest.cpp).
class PoacherTestLevelPlaythrough : public PoacherTestLevel {};
// The retry, which knocks the heroes out in the chase, plays in process on every run.
class PoacherTestLevelRetryPlaythrough : public PoacherTestLevel {};

TEST_P(PoacherTestLevelPlaythrough, EveryPhaseToTheLevelEnd) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_POACHERTEST"));
    playthrough::PlaythroughDriver driver(GetParam().seed);
    Seen seen;
    ASSERT_EQ(Play(driver, seen), Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_EQ(seen.firstPhase, 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(seen.phase[i]) << "phase " << i;
    EXPECT_EQ(GameErrors(), 0) << FirstError();
}

TEST_P(PoacherTestLevelRetryPlaythrough, ARetryAfterTheChaseIsLostBeginsAtTheChase) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_POACHERTEST"));
    Seen first;
    {
        playthrough::PlaythroughDriver driver(GetParam().seed);
        const auto chasing = [&] {
            Fight* f = Fight::instance.Get();
            return first.phase[2] && f && f->currentPhase() && !f->currentPhase()->cutsceneIsRunning();
        };
        ASSERT_EQ(Play(driver, first, chasing), Outcome::Playing) << driver.WhereItStands();
        // The bulldozer catches them: the human heroes fall (the partner with them when there is one).
        zot::LevelManager* lm = zot::LevelManager::instance();
        for (zot::Character* hero : {lm->quab.Get(), lm->orvanel.Get()}) hero->stats->health = 0.0f;
        ASSERT_EQ(Play(driver, first), Outcome::GameOver) << driver.WhereItStands();
    }
    zot::Game::instance()->Restart();  // the game-over menu's retry
    Step(2);

    playthrough::PlaythroughDriver driver(GetParam().seed + 100);
    Seen retry;
    ASSERT_EQ(Play(driver, retry), Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_EQ(retry.firstPhase, 2) << "the retry begins at the chase";
    EXPECT_FALSE(retry.phase[0] || retry.phase[1]);
    EXPECT_TRUE(retry.phase[3]);
    EXPECT_EQ(GameErrors(), 0) << FirstError();
}

class PoacherFightStrategyOnTheTestLevel : public test::EngineFixture {
protected:
    // The driver plays the test level up to the cages' phase, past its cutscene.
    void PlayToTheCages() { PlayToPhase(0, 6000); }
    // ... or on through the cages to the ring, past its cutscene.
    void PlayToPhase(int phase, long budget) {
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_POACHERTEST"));
        const auto there = [phase] {
            Fight* f = Fight::instance.Get();
            return f && f->isRunning() && f->currentPhaseID() == phase && !f->currentPhase()->cutsceneIsRunning();
        };
        for (; frame_ < budget && !there(); ++frame_) {
            driver_.Step(frame_);
            Step();
        }
        ASSERT_TRUE(there()) << driver_.WhereItStands();
    }
    // The steak out of its cage and in `holder`'s hands. Out of the lion's container too, as once it has
    // first landed: the fight's set-up puts the container away a moment into the phase, and a steak still
    // in it would be put away with it.
    static void GiveTheSteak(zot::Character* holder) {
        zot::PickableItem_Steak* steak = Fight::instance->steak.Get();
        steak->gameObject()->SetActive(true);
        steak->transform()->SetParent(Fight::instance->lionContainer->transform()->parent(), true);
        steak->SetPickable(holder);
        ASSERT_TRUE(holder->interactions->PutInHand(steak));
    }
    // A henchman on the scene, one with hands.
    static zot::Character* AHenchman() {
        zot::Character* henchman = nullptr;
        for (zot::Character* c : eng::World::FindAll<zot::Character>())
            if (c->faction == zot::Character::Faction::EVIL && c->gameObject()->activeInHierarchy() &&
                c != Fight::instance->lion.Get() && c->interactions.Get())
                henchman = c;
        return henchman;
    }
    static std::unique_ptr<playthrough::PlaythroughStrategy> TheStrategy() {
        for (const playthrough::StrategyMaker& make : playthrough::RegisteredStrategies())
            if (auto s = make(); s && s->name() == "poacher fight") return s;
        return nullptr;
    }
    playthrough::PlaythroughDriver driver_{1};
    long frame_ = 0;
};

// A henchman who picks up the steak strikes with it many times harder than with his fists: the players go
// after him to knock it out of his hands, rather than stand waiting as if a partner held it.
TEST_F(PoacherFightStrategyOnTheTestLevel, PlayersGoAfterAHenchmanWhoHoldsTheSteak) {
    PlayToTheCages();
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* henchman = AHenchman();
    ASSERT_NE(henchman, nullptr);
    henchman->transform()->SetPosition(quab->GetPosition() + eng::Vec3{8.0f, 0.0f, 0.0f});
    GiveTheSteak(henchman);
    driver_.Step(frame_);

    const auto strategy = TheStrategy();
    ASSERT_NE(strategy, nullptr);
    // What the players see, as the driver hands it to a strategy while it decides the seats.
    playthrough::Situation s = driver_.situation();
    const zot::PlayerView view = zot::PlayerView::Read();
    s.view = &view;
    strategy->Observe(s);
    ASSERT_TRUE(strategy->Applies(s)) << "the henchman is too far to be the general play's business";
    for (const playthrough::Seat& seat : s.seats) {
        playthrough::Rng rng;
        playthrough::Keys keys;
        strategy->Decide(s, seat, rng, keys);
        EXPECT_GT(keys.x, 0.0f) << "player " << seat.playerId << " walks towards the henchman";
    }
}

// The steak is never lost off the picture: a henchman who walks off with it beyond the heroes' reach (the
// lion at his heels, and the fight at a standstill) lets it fall, and it comes back into view.
TEST_F(PoacherFightStrategyOnTheTestLevel, AHenchmanWhoCarriesTheSteakOutOfThePictureLetsItFall) {
    PlayToTheCages();
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* henchman = AHenchman();
    ASSERT_NE(henchman, nullptr);
    henchman->ToggleNavMeshAgent(false);  // carried about by hand
    henchman->transform()->SetPosition(quab->GetPosition() + eng::Vec3{4.0f, 0.0f, 0.0f});
    GiveTheSteak(henchman);
    zot::PickableItem_Steak* steak = Fight::instance->steak.Get();
    steak->SetPicker(henchman);  // the holder the lion and the steak go by
    Step();
    ASSERT_EQ(steak->picker(), henchman) << "in view he keeps it";
    henchman->transform()->SetPosition(quab->GetPosition() + eng::Vec3{-60.0f, 0.0f, 0.0f});
    Step();
    EXPECT_NE(steak->picker(), henchman);
    for (int i = 0; i < 60; ++i) Step();
    const eng::Vec3 p = steak->GetPosition();
    EXPECT_TRUE(zot::CameraManager::existing()->IsInViewPort(p, 0.05f))
        << "back at the picture's edge at least: " << p.x << ", " << p.y << ", " << p.z;
}

// On the ring with the partner knocked out and the brawler, whom no blow puts down, at the hero: the hero
// does not stand and trade blows with the brawler while his partner lies there, but gets him up.
TEST_F(PoacherFightStrategyOnTheTestLevel, OnTheRingAHeroGetsHisPartnerUpWithTheBrawlerAtHim) {
    PlayToPhase(1, 20000);
    for (int i = 0; i < 180; ++i, ++frame_) {  // the bout begins a moment after the cutscene
        driver_.Step(frame_);
        Step();
    }
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* orvanel = zot::LevelManager::instance()->orvanel.Get();
    zot::Character* brawler = Fight::instance->enemyCaddoro.Get();
    zot::Character* poacher = Fight::instance->enemyBoss.Get();
    ASSERT_TRUE(quab && orvanel && brawler && poacher);
    const eng::Vec3 at = quab->GetPosition();
    orvanel->transform()->SetPosition(at + eng::Vec3{-1.5f, 0.0f, 0.0f});
    orvanel->stats->health = 0.0f;
    ASSERT_NE(orvanel->stateMachine->ChangeState<zot::CharacterState_STUNNED_PLAYER>(), nullptr);
    brawler->transform()->SetPosition(at + eng::Vec3{1.2f, 0.0f, 0.0f});
    poacher->transform()->SetPosition(at + eng::Vec3{7.0f, 0.0f, 0.0f});
    for (int i = 0; i < 900 && orvanel->stats->health <= 0.0f; ++i, ++frame_) {
        driver_.Step(frame_);
        Step();
    }
    EXPECT_GT(orvanel->stats->health, 0.0f) << driver_.WhereItStands();
}

INSTANTIATE_TEST_SUITE_P(Seeds, PoacherTestLevelPlaythrough, playthrough::FirstLevelRun(), playthrough::DescribeRun);
INSTANTIATE_TEST_SUITE_P(Seeds, PoacherTestLevelRetryPlaythrough, playthrough::LevelRuns(), playthrough::DescribeRun);

}  // namespace
