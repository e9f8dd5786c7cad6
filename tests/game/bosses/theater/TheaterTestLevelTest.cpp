// The theatre test level played in process: the alien's four phases at 75, 50 and 25 % and its end, the
// phase change held back while the alien reels or rages, the henchmen coming on every 2 s up to one
// beyond the cap (and not while the game is paused), and the henchmen running off once the alien is
// beaten, the fight won 3 s later.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/ai/AI.h"
#include "game/bosses/theater/BossFight_BOSS05_THEATER.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/enemies/alien/CharacterStats_ALIEN.h"
#include "game/enemies/alien/states/CharacterState_ALIEN.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/EngineFixture.h"
#include "support/LevelTestHelpers.h"
#include "support/ScriptedPad.h"

namespace {

using Fight = zot::BossFight_BOSS05_THEATER;
using Alien = zot::CharacterStats_ALIEN;
using zot::Character;

// Plays a boss fight frame by frame in a loaded level, with scripted pads in place of players and
// expectations read straight from the fight object. Loading finds the fight; walking in starts it
// and then fetches the alien and its stats. The helpers that read or reset the alien use those
// pointers unchecked, so a test goes through both steps first. Tests then force a situation by
// writing health, mood or state directly, and step the game so that the fight reacts in its own
// update.
class TheaterTestLevel : public test::BossTestLevelFixture {
protected:
    void Load() {
        LoadBossLevel("LVL_THEATERTEST", 2);
        BindBossLevel();
        FindFight("BOSS05_THEATER", fight);
        ASSERT_EQ(fight, Fight::instance.Get());
    }
    bool WalkIntoTheFight() {
        // The 600 frames are a limit, about 10 s at 60 frames a second: if the fight does not
        // begin, the loop ends and the method returns false instead of hanging the test.
        for (int i = 0; i < 600 && !fight->isRunning(); ++i) {
            quabPad->state().moveVector = {1, 0, 0};
            orvanelPad->state().moveVector = {1, 0, 0};
            Step();
        }
        // Without this the heroes would go on walking through every later Step of the test.
        quabPad->state().moveVector = {};
        orvanelPad->state().moveVector = {};
        Step();
        alien = fight->enemyAlien.Get();
        stats = fight->alienStats();
        return fight->isRunning() && alien && stats;
    }
    // Henchmen would beat two heroes who only stand and watch.
    void KeepTheHeroesUp() {
        for (Character* hero : {quab, orvanel}) hero->stats->health = hero->stats->maxHealth;
    }
    void StepAlive(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Healing comes before the step, so a hero enters each frame with full health and
            // damage cannot add up over a long wait.
            KeepTheHeroesUp();
            Step();
        }
    }
    int OnStage() const {
        int n = 0;
        // The list may still hold henchmen who were switched off, so its size does not tell who
        // stands there. A null or inactive entry adds 0.
        for (const auto& h : fight->henchmens()) n += h && h->gameObject()->activeInHierarchy();
        return n;
    }
    float HealthPercent() const { return stats->health / stats->maxHealth * 100.0f; }
    // The alien back in its everyday mood, as its between-phases pause ends.
    void Settle() {
        // Mood and state are both set before the step, as either one can hold a phase change back.
        // A threshold already passed is then acted on within this single frame.
        stats->GoDefault();
        if (alien->stateMachine) alien->stateMachine->ChangeState<zot::CharacterState_IDLE_ALIEN>();
        Step();
    }

    Fight* fight = nullptr;
    Character* alien = nullptr;
    Alien* stats = nullptr;
};

TEST_F(TheaterTestLevel, EachThresholdBeginsTheNextPowerWithTheHealthCutExactlyToIt) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_TRUE(alien->gameObject()->activeInHierarchy());
    EXPECT_TRUE(fight->enemiesHorde->activeSelf()) << "the horde comes on with the first phase";
    EXPECT_EQ(fight->currentPhaseID(), 0);
    ASSERT_EQ(stats->combatType, Alien::COMBAT_TYPE::BOTH) << "the first phase keeps the scene's power";
    struct Case {
        float dropTo;  // percent, past the threshold: an overkill blow
        int phase;
        Alien::COMBAT_TYPE power;
        float healthAtBegin;
    };
    // Each drop passes one threshold and stops short of the next: 60 lies between 75 and 50, 41
    // between 50 and 25, and 3 is still above zero, so the alien is not beaten. The health then
    // goes back up to the threshold, for instance from 60 to 75.
    for (const Case& c : {Case{60, 1, Alien::COMBAT_TYPE::TELEKINETIC, 75},
                          Case{41, 2, Alien::COMBAT_TYPE::PSYCHIC, 50}, Case{3, 3, Alien::COMBAT_TYPE::BOTH, 25}}) {
        // The phase change of the previous pass left the alien in RESET, which would hold the next
        // one back. It has to come before the health is written, because Settle itself steps a
        // frame.
        Settle();
        stats->health = stats->maxHealth * c.dropTo / 100.0f;
        Step();
        EXPECT_EQ(fight->currentPhaseID(), c.phase) << c.dropTo;
        EXPECT_EQ(stats->combatType, c.power) << c.phase;
        EXPECT_FLOAT_EQ(HealthPercent(), c.healthAtBegin) << c.phase;
        EXPECT_TRUE(stats->interPhase) << "the alien pauses between two phases";
        EXPECT_EQ(stats->mentalState, Alien::MENTAL_STATE::RESET);
        KeepTheHeroesUp();
    }
}

TEST_F(TheaterTestLevel, AThresholdReachedWhileTheAlienReelsOrRagesWaitsForItsEverydayMood) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    Settle();
    stats->GoMad();
    // 70 % is below the first threshold of 75 %, so from here the mood alone stops the change.
    stats->health = stats->maxHealth * 0.7f;
    Step(3);
    EXPECT_EQ(fight->currentPhaseID(), 0) << "no change in the middle of a rage";
    EXPECT_TRUE(stats->interPhase) << "but the alien is marked, and no blow hurts it any more";
    Settle();
    EXPECT_EQ(fight->currentPhaseID(), 1);
    EXPECT_FLOAT_EQ(HealthPercent(), 75.0f);

    Settle();
    stats->health = stats->maxHealth * 0.45f;
    alien->stateMachine->ChangeState<zot::CharacterState_HITTED_ALIEN>();
    Step();
    // The reel may already have ended within that one step, so the phase is checked here just when
    // the alien is still in it.
    if (dynamic_cast<zot::CharacterState_HITTED_ALIEN*>(alien->currentState())) {
        EXPECT_EQ(fight->currentPhaseID(), 1) << "no change while it reels from a blow";
        EXPECT_TRUE(stats->interPhase);
    }
    // Lets the reel run out by itself, for at most 300 frames. The mood is put back to default
    // once the alien has left the hit state, so that nothing but the reel delays the change.
    for (int i = 0; i < 300 && fight->currentPhaseID() == 1; ++i) {
        if (!dynamic_cast<zot::CharacterState_HITTED_ALIEN*>(alien->currentState()) &&
            stats->mentalState != Alien::MENTAL_STATE::DEFAULT)
            stats->GoDefault();
        StepAlive(1);
    }
    EXPECT_EQ(fight->currentPhaseID(), 2) << "the change comes once the reel is over";
}

TEST_F(TheaterTestLevel, HenchmenComeEveryTwoSecondsUpToOneBeyondTheCapAndNoneWhilePaused) {
    Load();
    // Set before walking in, because the first henchman comes as the phase begins.
    fight->maxHenchemenQty = 3;
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_EQ(OnStage(), 1) << "the first comes as the phase begins";
    StepAlive(110);
    EXPECT_EQ(OnStage(), 1) << "the next waits two seconds";
    StepAlive(20);
    EXPECT_EQ(OnStage(), 2);
    // At 60 frames a second this brings the count to 370 frames, a little over 6 s, which takes in
    // the tries at 4 s and 6 s. At 6 s three stand, and 3 is not more than 3, so the fourth comes;
    // at 8 s and 10 s four are too many.
    StepAlive(240);
    EXPECT_EQ(OnStage(), 4) << "a fourth comes while three stand: the cap is a 'more than'";
    StepAlive(240);
    EXPECT_EQ(OnStage(), 4) << "a fifth does not";

    // One gone frees a place at the next try; none comes while the game is paused.
    fight->henchmens().front()->gameObject()->SetActive(false);
    zot::Game::instance()->Pause();
    // 300 frames are 5 s, long enough for two tries if the pause did not stop them.
    StepAlive(300);
    EXPECT_EQ(fight->henchmens().size(), 4u) << "the list is only pruned at a spawn try";
    zot::Game::instance()->Resume();
    // A little over 2 s holds one try: the inactive henchman is dropped from the list, three are
    // left, and a new one makes four again in both counts.
    StepAlive(130);
    EXPECT_EQ(OnStage(), 4);
    EXPECT_EQ(fight->henchmens().size(), 4u);
}

TEST_F(TheaterTestLevel, TheBeatenAlienLeavesItsMenToRunOffAndTheFightIsWonThreeSecondsLater) {
    Load();
    fight->maxHenchemenQty = 1;
    ASSERT_TRUE(WalkIntoTheFight());
    StepAlive(130);
    ASSERT_EQ(OnStage(), 2);
    // Three forced changes lead from phase 0 to the last one without touching the health.
    fight->GoToNextPhase();
    fight->GoToNextPhase();
    fight->GoToNextPhase();
    ASSERT_NE(dynamic_cast<Fight::Phase4*>(fight->currentPhase()), nullptr);
    Settle();
    stats->health = 0.0f;
    Step();
    auto* p4 = dynamic_cast<Fight::Phase4*>(fight->currentPhase());
    ASSERT_NE(p4, nullptr);
    EXPECT_EQ(p4->_state, Fight::Phase4::STATE::PRE_CUTSCENE);
    const eng::Vec3 exit = fight->henchmenSpawnPoints.front()->position();
    const auto toExit = [&exit](Character* h) {
        eng::Vec3 d = h->GetPosition() - exit;
        // Height is left out, so the distance is measured along the floor.
        d.y = 0;
        return d.Length();
    };
    // Kept in list order and matched by index at the end, which works as long as the list keeps
    // its order while the men run.
    std::vector<float> before;
    for (const auto& h : fight->henchmens()) {
        before.push_back(toExit(h.Get()));
        auto* cpu = dynamic_cast<zot::CharacterCommander_CPU*>(h->commander.Get());
        ASSERT_NE(cpu, nullptr);
        ASSERT_NE(cpu->flowchartInput(), nullptr);
        // The men are steered by their own CPU input: its flowchart now has the phase's run-away
        // script as delegate.
        EXPECT_NE(dynamic_cast<Fight::Phase4::RunAway*>(cpu->flowchartInput()->context()->scriptDelegate), nullptr);
    }
    // The game clock slows as the boss falls: the 3 s are counted on it, so frames alone say little.
    int most = 0;
    for (int i = 0; i < 1200 && fight->isRunning(); ++i) {
        StepAlive(1);
        // Taken every frame, so a third henchman would be noticed even if he were gone again by
        // the end.
        most = std::max(most, static_cast<int>(fight->henchmens().size()));
    }
    EXPECT_FALSE(fight->isRunning());
    // The phase is read through the pointer taken earlier, after the fight has stopped running.
    // The narrow window shows that the fight ended soon after the delay ran out.
    EXPECT_GT(p4->_preCStime, Fight::SUCCESS_DELAY);
    EXPECT_LT(p4->_preCStime, Fight::SUCCESS_DELAY + 0.1f);
    EXPECT_EQ(most, 2) << "the henchmen stop coming once the alien is beaten";
    // One who was still by the exit he came in at has nowhere to run: he only has to stay there.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_LT(toExit(fight->henchmens()[i].Get()), std::max(before[i] * 0.5f, 1.0f))
            << "henchman " << i << " did not run off";
    for (int i = 0; i < 600 && !zot::Game::instance()->IsState<zot::GameState_LEVELCOMPLETE>(); ++i) StepAlive(1);
    EXPECT_TRUE(zot::Game::instance()->IsState<zot::GameState_LEVELCOMPLETE>());
}

}  // namespace
