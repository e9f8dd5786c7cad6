// Fights of the level logic in frames: chained waves, spawner turns and entrance timings, the horde
// counts the level manager reports, and the minigame item's hand-over and return.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/devtools/Cheats.h"
#include "game/levels/logic/LEnemyGroup.h"
#include "game/levels/logic/LEnemyGroupHordeSpawner.h"
#include "game/levels/logic/LMinigame.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/base/Minigame.h"
#include "game/ui/hud/HUDManager.h"
#include "support/RecordingAudio.h"

namespace {

using zot::LEnemyGroup;
using zot::LEnemyGroupHorde;
using zot::LEnemyGroupHordeSpawner;

// Builds small levels from logic items, thugs and waves, drives them frame by frame and reads
// where the level logic stands. Items name their way out by object name, and Exit puts a plain
// trigger under such a name to receive the level. Groups and waves are mostly put together on
// switched-off objects, so that their set-up finds enemies and links in place. Run then starts the
// logic at a named item; Kill or a loss of health changes the enemies, and the steps that follow
// let the group bring its next wave or leave.
class Fights : public test::CharacterLevel {
protected:
    // With GoOnPassX off the level stays on the trigger once it gets there, so a test can read its
    // name as the current item.
    zot::LTrigger* Exit(const std::string& name) {
        auto* t = eng::GameObject::Create(name)->AddComponent<zot::LTrigger>();
        t->GoOnPassX = false;
        return t;
    }
    // The thugs are parented before the component is added, and the wave is returned still
    // switched off, with its set-up not yet run. Zero enemies is allowed and gives an empty wave.
    LEnemyGroupHorde* Wave(const std::string& name, int enemies) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetActive(false);
        for (int i = 0; i < enemies; ++i) {
            zot::Character* c = Thug({static_cast<float>(i), 0, 0});
            c->transform()->SetParent(go->transform());
        }
        auto* w = go->AddComponent<LEnemyGroupHorde>();
        return w;
    }
    // Sets both the health and the state by hand, with no hit behind it; the group takes notice
    // only in the steps that follow.
    static void Kill(const std::vector<eng::Ref<zot::Character>>& list) {
        for (auto& e : list) {
            e->stats->health = 0;
            e->stateMachine->ChangeState<zot::CharacterState_DEAD>();
        }
    }
    // The group "FIGHT" of one thug, switched off until the test has chained its waves; it leaves to "AFTER".
    LEnemyGroup* Group() {
        eng::GameObject* go = eng::GameObject::Create("FIGHT");
        go->SetActive(false);
        Thug({3, 0, 0})->transform()->SetParent(go->transform());
        auto* group = go->AddComponent<LEnemyGroup>();
        group->GoOnKillAll = "AFTER";
        return group;
    }
    zot::LevelLogic* Run(const std::string& start) {
        // The checkpoint is static, so it is set anew on each run and before the LevelLogic
        // exists; the step then lets the logic start and execute that item.
        zot::LevelLogic::currentCheckpoint = start;
        eng::GameObject::Create("_LOGIC")->AddComponent<zot::LevelLogic>();
        Step();
        return zot::LevelLogic::Instance();
    }
};

TEST_F(Fights, AGroupWithTwoChainedWavesLeavesAfterTheLastOne) {
    auto* group = Group();
    eng::GameObject* groupGo = group->gameObject();
    LEnemyGroupHorde* first = Wave("WAVE1", 2);
    LEnemyGroupHorde* second = Wave("WAVE2", 1);
    first->gameObject()->SetActive(true);  // its set-up runs, and it hides its own enemies
    first->gameObject()->SetActive(false);
    // The second wave is left as Wave made it, so the chain is tried with one wave already set up
    // and one that is not.
    first->nextHorde = second;
    group->nextHorde = first;
    groupGo->SetActive(true);
    Exit("AFTER");
    zot::LevelLogic* logic = Run("FIGHT");
    zot::LevelManager* lm = zot::LevelManager::instance();

    EXPECT_EQ(LEnemyGroup::current(), group);
    EXPECT_EQ(lm->GetRemainingCharactersCountofCurrentHorde(), 1);  // the waves' enemies are hidden
    Kill(group->enemies);
    Step(3);
    // The count of 3 below is WAVE1's two thugs and the group's own dead one; WAVE2's thug is left
    // out until its wave comes.
    EXPECT_TRUE(first->IsExecuted());
    EXPECT_FALSE(second->IsExecuted());
    EXPECT_EQ(lm->GetRemainingCharactersCountofCurrentHorde(), 3);  // the dead one lies there till removed
    Kill(first->enemies);
    Step(2);
    EXPECT_TRUE(second->IsExecuted());
    // Waves are no items of the level logic: the group stays the current item until the last of
    // them is beaten.
    EXPECT_EQ(logic->currentLogicItem(), group);
    Kill(second->enemies);
    Step(4);
    EXPECT_TRUE(first->isDefeated);
    EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), "AFTER");
    EXPECT_EQ(LEnemyGroup::current(), nullptr);
    EXPECT_EQ(lm->GetRemainingCharactersCountofCurrentHorde(), 0);
}

// The kill-all chord (hold Z, press M) downs the group's own enemies and every wave still to come, and
// the group leaves by its usual exit; the recorder's chord (hold Z, press X) reports the group.
TEST_F(Fights, TheKillAllCheatEndsTheGroupWithItsWavesAndTheLogCheatReportsIt) {
    eng::Input::Initialize();
    auto* group = Group();
    eng::GameObject* groupGo = group->gameObject();
    LEnemyGroupHorde* first = Wave("WAVE1", 2);
    group->nextHorde = first;
    groupGo->SetActive(true);
    Exit("AFTER");
    auto* recorder = eng::GameObject::Create("_DEBUG")->AddComponent<zot::DebugLogic>();
    zot::LevelLogic* logic = Run("FIGHT");
    // Entered by hand, so that the recorder's report has a FIGHT line to count.
    recorder->go("FIGHT");
    // Plays one chord relative to the current frame. From frame 10, Z goes down at 11, the second
    // key at 12 while Z is held, and both come up at 13; the fourth step leaves a frame for the
    // result. A failed ASSERT in here leaves only the lambda, not the test.
    auto keys = [&](const char* second) {
        const auto f = eng::Time::Frame();
        ASSERT_TRUE(eng::Input::LoadScriptText(std::to_string(f + 1) + " key Z down\n" + std::to_string(f + 2) +
                                               " key " + second + " down\n" + std::to_string(f + 3) + " key " + second +
                                               " up\n" + std::to_string(f + 3) + " key Z up\n"));
        Step(4);
    };

    // Both chords are played once with cheats off and once with them on, so the flag is the only
    // thing that differs between the two rounds.
    keys("X");
    keys("M");
    EXPECT_EQ(CountLogged("**********LOGIC DEBUG**********"), 0) << "cheats are off";
    EXPECT_EQ(logic->currentLogicItem(), group);

    zot::Cheats::enabled = true;
    keys("X");
    EXPECT_EQ(CountLogged("**********LOGIC DEBUG**********"), 1);
    EXPECT_EQ(CountLogged("--->FIGHT:  IsEnabled: true"), 1);
    keys("M");
    for (auto& e : group->enemies) {
        EXPECT_NE(dynamic_cast<zot::CharacterState_DEAD*>(e->currentState()), nullptr);
        // The count tells who was downed by the cheat: 10 on the group's own thugs, 0 on the
        // wave's, which are marked as executed without ever being shown.
        EXPECT_EQ(e->stats->stunnedCount, 10);
    }
    EXPECT_TRUE(first->IsExecuted());
    for (auto& e : first->enemies) {
        EXPECT_FALSE(e->gameObject()->activeSelf());
        EXPECT_EQ(e->stats->stunnedCount, 0);
    }
    // With the chain unlinked the group has no wave left to wait for, so it can take its usual
    // exit.
    EXPECT_EQ(group->nextHorde, nullptr);
    EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), "AFTER");
    EXPECT_EQ(LEnemyGroup::current(), nullptr);
}

TEST_F(Fights, AWaveChainThatComesBackOnItselfIsCutAtStartAndTheGroupStillEnds) {
    struct Case {
        int waves;  // chained one after the other, the last linked back to the first
        const char* error;
    };
    // With one wave the ring is a wave linked to itself; with three, WAVE3 closes it. The cut
    // falls on the closing link, so each wave still stands in the chain once.
    const Case cases[] = {
        {1, "LEnemyGroup FIGHT: wave WAVE1 leads back to wave WAVE1; the chain is cut there"},
        {3, "LEnemyGroup FIGHT: wave WAVE3 leads back to wave WAVE1; the chain is cut there"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.waves);
        // Each case gets a fresh world and level. The errors are cleared after the load, so that
        // the exact count below covers this chain alone.
        eng::World::ResetForTests();
        ASSERT_TRUE(level.Load());
        errors.clear();
        // This group has no thugs of its own, so beating it depends on the waves alone. It is
        // active from the start, yet the links can still be set below, since no frame runs before
        // Run.
        eng::GameObject* groupGo = eng::GameObject::Create("FIGHT");
        auto* group = groupGo->AddComponent<LEnemyGroup>();
        group->GoOnKillAll = "AFTER";
        std::vector<LEnemyGroupHorde*> waves;
        for (int i = 1; i <= k.waves; ++i) waves.push_back(Wave("WAVE" + std::to_string(i), 1));
        // Writing i + 1 < size avoids an unsigned wrap and leaves a single wave to the next line,
        // which links it to itself.
        for (std::size_t i = 0; i + 1 < waves.size(); ++i) waves[i]->nextHorde = waves[i + 1];
        waves.back()->nextHorde = waves.front();
        group->nextHorde = waves.front();
        Exit("AFTER");
        zot::LevelLogic* logic = Run("FIGHT");  // counting the enemies left walks the chain every frame
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], k.error);
        EXPECT_EQ(waves.back()->nextHorde, nullptr);
        // Each round kills the thugs of all waves, whether or not their turn has come, and gives
        // the chain three steps to move on. Two rounds for each wave leave slack: six rounds for
        // three waves.
        for (int round = 0; round < 2 * static_cast<int>(waves.size()); ++round) {
            for (LEnemyGroupHorde* w : waves) Kill(w->enemies);
            Step(3);
        }
        EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), "AFTER");
    }
}

TEST_F(Fights, AGroupWhoseWayOutLeadsBackToItselfIsReportedAtStartAndStopsWhenBeaten) {
    eng::GameObject* groupGo = eng::GameObject::Create("FIGHT");
    groupGo->SetActive(false);
    Thug({3, 0, 0})->transform()->SetParent(groupGo->transform());
    auto* group = groupGo->AddComponent<LEnemyGroup>();
    group->GoOnKillAll = "FIGHT";
    groupGo->SetActive(true);
    zot::LevelLogic* logic = Run("FIGHT");
    EXPECT_EQ(CountLogged("LOGIC CHECK: enemygroup Item FIGHT leads back to itself when beaten (FIGHT)"), 1);
    int executions = 0;
    // Added only after Run, so the group's regular first execution is not counted and any call
    // seen here is a repeat.
    group->LogicEvents.OnExecute.Add([&] { ++executions; });
    Kill(group->enemies);
    Step(5);
    EXPECT_EQ(executions, 0) << "the beaten group is not executed again and again";
    EXPECT_EQ(CountLogged("LOGIC: enemy group FIGHT is beaten but its way out leads back to itself; the level "
                          "stands at (FIGHT)"),
              1);
    // The fight itself is over, so there is no current group, while the level logic still stands
    // at the beaten item.
    EXPECT_EQ(LEnemyGroup::current(), nullptr);
    EXPECT_EQ(logic->currentLogicItem(), group);
}

// Two thugs of 100 health under an object switched off until the group is set up: their health is what
// the group and wave shares are counted from.
class Shares : public Fights {
protected:
    // The object comes back switched off: the caller adds the group or wave to it and then
    // switches it on, so the set-up sees both thugs with their 200 health in all.
    eng::GameObject* TwoThugs(const std::string& name) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetActive(false);
        for (int i = 0; i < 2; ++i) {
            zot::Character* c = Thug({3.0f + i, 0, 0});
            c->stats->maxHealth = 100;
            c->stats->health = 100;
            c->transform()->SetParent(go->transform());
        }
        return go;
    }
    // Takes health off directly, with no hit and no change of state, so nobody goes down and only
    // the share can move the fight on.
    static void Hurt(const std::vector<eng::Ref<zot::Character>>& list, float each) {
        for (auto& e : list) e->stats->health -= each;
    }
};

TEST_F(Shares, AGroupLeavesEarlyOnlyOnceItsLivingHealthFallsBelowItsShareAndThenHasNoWaves) {
    struct Case {
        int percentKill;  // as set in the scene
        float hurtEach;   // of each thug's 100
        bool leaves;
    };
    // The group leaves once living health is below 200 * (100 - share) / 100. At 50 the limit is
    // 100: 49.5 off each leaves 101, 50.5 leaves 99. A share of 150 is held to 100, so the limit
    // is 0 and the 2 health left are not below it; -20 is held to 0, so the limit is 200 and 199
    // is enough.
    const Case cases[] = {
        {50, 49.5f, false},
        {50, 50.5f, true},    // living health below 100 of 200
        {150, 99.0f, false},  // counts as 100: never met while anybody lives
        {-20, 0.5f, true},    // counts as 0: the first health lost
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.percentKill) + " hurt " + std::to_string(c.hurtEach));
        eng::World::ResetForTests();
        ASSERT_TRUE(level.Load());
        eng::GameObject* go = TwoThugs("FIGHT");
        auto* group = go->AddComponent<LEnemyGroup>();
        group->percentKill = c.percentKill;
        // The two ways out have different names, so the current item shows which rule let the
        // level go.
        group->GoOnKillAtLeast = "EARLY";
        group->GoOnKillAll = "AFTER";
        eng::GameObject* waveGo = eng::GameObject::Create("WAVE");
        waveGo->SetActive(false);
        auto* wave = waveGo->AddComponent<LEnemyGroupHorde>();
        // Linked only to show that it is dropped: the early way out makes the group give up its
        // waves at set-up.
        group->nextHorde = wave;
        go->SetActive(true);
        Exit("EARLY");
        Exit("AFTER");
        zot::LevelLogic* logic = Run("FIGHT");
        EXPECT_EQ(group->nextHorde, nullptr) << "a group that may be left early has no waves";
        Hurt(group->enemies, c.hurtEach);
        Step(2);
        EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), c.leaves ? "EARLY" : "FIGHT");
        EXPECT_FALSE(wave->IsExecuted());
    }
}

TEST_F(Shares, AWaveComesOnItsPredecessorsShareOrAfterItsTime) {
    // The group's share brings its first wave, that wave's share the second.
    eng::GameObject* go = TwoThugs("FIGHT");
    auto* group = go->AddComponent<LEnemyGroup>();
    // The same share as in the test before, but with no GoOnKillAtLeast: it now brings the next
    // wave instead of letting the level leave.
    group->percentKill = 50;
    group->GoOnKillAll = "AFTER";
    eng::GameObject* firstGo = TwoThugs("WAVE1");
    auto* first = firstGo->AddComponent<LEnemyGroupHorde>();
    first->percentageKill = 50;
    // Switched on and off again so that the wave's set-up runs with its two thugs at full health,
    // ahead of its turn.
    firstGo->SetActive(true);
    firstGo->SetActive(false);
    LEnemyGroupHorde* second = Wave("WAVE2", 1);
    first->nextHorde = second;
    group->nextHorde = first;
    go->SetActive(true);
    Exit("AFTER");
    Run("FIGHT");
    // 49.5 off each leaves 101 of 200, and the 1 more taken below leaves 99, so the limit of 100
    // lies between the two checks.
    Hurt(group->enemies, 49.5f);
    Step(2);
    EXPECT_FALSE(first->IsExecuted()) << "three quarters of the group's health still stand";
    Hurt(group->enemies, 1.0f);
    Step(2);
    EXPECT_TRUE(first->IsExecuted()) << "at once, though nobody of the group is down";
    // Gives the wave time to come in before its thugs lose health. The same figures then apply to
    // its own 200: 101 keeps WAVE2 back, 99 brings it.
    Step(2);
    Hurt(first->enemies, 49.5f);
    Step(2);
    EXPECT_FALSE(second->IsExecuted());
    Hurt(first->enemies, 1.0f);
    Step(2);
    EXPECT_TRUE(second->IsExecuted());

    // Timed: the group's first wave 5 s after it began, the next 2 s after that, with nobody hit.
    eng::World::ResetForTests();
    ASSERT_TRUE(level.Load());
    eng::GameObject* go2 = TwoThugs("FIGHT");
    auto* timed = go2->AddComponent<LEnemyGroup>();
    timed->nextHordeAfterSeconds = 5;
    timed->GoOnKillAll = "AFTER";
    LEnemyGroupHorde* a = Wave("WAVE1", 1);
    a->nextHordeAfterSeconds = 2;
    LEnemyGroupHorde* b = Wave("WAVE2", 1);
    a->nextHorde = b;
    timed->nextHorde = a;
    go2->SetActive(true);
    Exit("AFTER");
    Run("FIGHT");
    // The checks stand on both sides of the due time: 4.8 s is before the 5 s, and four more steps
    // make 5.2.
    Step(48, 0.1f);
    EXPECT_FALSE(a->IsExecuted());
    Step(4, 0.1f);
    EXPECT_TRUE(a->IsExecuted());
    Step(15, 0.1f);  // 6.7 s: at most 1.9 s after the first wave
    EXPECT_FALSE(b->IsExecuted());
    // Makes 7.4 s in all. The first wave came by 5.2 at the latest, so at least 2.2 s have passed
    // since and its 2 s are surely over.
    Step(7, 0.1f);
    EXPECT_TRUE(b->IsExecuted());
}

TEST_F(Fights, SpawnPointsTakeTurnsFromTheSecond) {
    LEnemyGroupHorde* wave = Wave("WAVE", 0);
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* s = eng::GameObject::Create("SP" + std::to_string(i));
        s->transform()->SetParent(wave->gameObject()->transform());
        wave->spawnPoints.emplace_back(s->AddComponent<LEnemyGroupHordeSpawner>());
    }
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        // The turn moves on before a point is handed out, so the first call gives index 1, and
        // after index 2 it wraps round to 0. Asking is enough to use up a turn, even with no enemy
        // to place.
        LEnemyGroupHordeSpawner* s = wave->GetSpawner();
        for (int j = 0; j < 3; ++j)
            if (wave->spawnPoints[j].Get() == s) order.push_back(j);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(Fights, EnemiesAtOneSpawnPointComeInOneAfterTheOther) {
    LEnemyGroupHorde* wave = Wave("WAVE", 3);
    eng::GameObject* s = eng::GameObject::Create("SP");
    auto* spawner = s->AddComponent<LEnemyGroupHordeSpawner>();
    spawner->timeBetweenEnemySpawn = 1.5f;
    wave->spawnPoints.emplace_back(spawner);
    wave->gameObject()->SetActive(true);
    Step();
    // Executed directly, with neither a group nor a LevelLogic; the step before it lets the wave's
    // set-up run first.
    wave->Execute();
    auto shown = [&] {
        int n = 0;
        for (auto& e : wave->enemies) n += e->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    // One point and a gap of 1.5 s bring the three thugs in at about 0, 1.5 and 3 s. The steps add
    // up to 0.1, 1.5 and 3.0, so each check falls on the frame where the next thug is due.
    Step(1, 0.1f);
    EXPECT_EQ(shown(), 1);
    Step(14, 0.1f);  // 1.5 s
    EXPECT_EQ(shown(), 2);
    Step(15, 0.1f);  // 3 s
    EXPECT_EQ(shown(), 3);
}

TEST_F(Fights, TheMinigameItemHidesTheHudRunsACopyAndRestores) {
    auto* hud = eng::GameObject::Create("HUD")->AddComponent<zot::HUDManager>();
    eng::GameObject* mgGo = eng::GameObject::Create("MG");
    mgGo->AddComponent<zot::Minigame>();
    auto* item = eng::GameObject::Create("MINIGAME")->AddComponent<zot::LMinigame>();
    item->minigame = mgGo->GetComponent<zot::Minigame>();
    item->GoOnSuccess = "AFTER";
    Exit("AFTER");
    zot::LevelManager* lm = zot::LevelManager::instance();
    // Set to true first, so that both the switching off and the later return to the old value can
    // be seen.
    lm->canSwitchCharacters = true;
    zot::LevelLogic* logic = Run("MINIGAME");

    EXPECT_EQ(zot::LMinigame::current(), item);
    EXPECT_FALSE(hud->visible());
    EXPECT_FALSE(lm->canSwitchCharacters);
    // The scene's minigame is only the pattern: it is switched off, and what runs is the copy
    // checked below.
    EXPECT_FALSE(mgGo->activeSelf());
    Step(40);
    ASSERT_NE(item->minigameCopy, nullptr);
    EXPECT_TRUE(item->minigameCopy->gameObject()->activeSelf());
    EXPECT_TRUE(zot::Game::instance()->IsState<zot::GameState_MINIGAME>());

    // Called directly in place of a game that was won. The HUD, the switching and the level's move
    // to AFTER are all due at once, with no step between.
    item->OnSuccess();
    EXPECT_TRUE(hud->visible());
    EXPECT_TRUE(lm->canSwitchCharacters);
    EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), "AFTER");
    EXPECT_EQ(zot::LMinigame::current(), nullptr);
    // The copy reads as gone only after a further step, unlike the values restored above.
    Step();
    EXPECT_EQ(item->minigameCopy, nullptr);
}

// A fight or a minigame that leads straight into another leaves the next one's music value standing, and
// a minigame that follows on is the current one.
TEST_F(Fights, AnItemThatLeadsStraightIntoAnotherLeavesTheNextOnesMusicAndMinigameStanding) {
    test::RecordingAudio audio;  // to read the music's sections back
    ASSERT_TRUE(audio.up);
    eng::GameObject* mgGo = eng::GameObject::Create("MG");
    mgGo->AddComponent<zot::Minigame>();
    // Both items point at the same minigame object, which works because each runs a copy of its
    // own.
    auto minigameItem = [&](const std::string& name, const std::string& next) {
        auto* item = eng::GameObject::Create(name)->AddComponent<zot::LMinigame>();
        item->minigame = mgGo->GetComponent<zot::Minigame>();
        item->GoOnSuccess = next;
        return item;
    };
    zot::LMinigame* first = minigameItem("MG_FIRST", "MG_SECOND");
    zot::LMinigame* second = minigameItem("MG_SECOND", "FIGHT");
    // The two values differ on purpose: if the first item wrote its end value after the second had
    // begun, Mute would read 0 instead of 1.
    first->muteParamOnEnd = 0;
    second->muteParamOnBegin = 1;
    auto* group = Group();
    // The same trap for the fights: 0 at this group's end against 2 at the next one's beginning.
    group->musicParamOnEnd = 0;
    auto* next = eng::GameObject::Create("NEXT_FIGHT")->AddComponent<LEnemyGroup>();
    Thug({6, 0, 0})->transform()->SetParent(next->transform());
    next->musicParamOnBegin = 2;
    // Replaces the AFTER that Group filled in, so the first fight leads straight into the second.
    group->GoOnKillAll = "NEXT_FIGHT";
    group->gameObject()->SetActive(true);
    Run("MG_FIRST");
    Step(40);

    first->OnSuccess();
    Step();
    // The item that closes must not clear the current minigame once its successor has taken that
    // place.
    EXPECT_EQ(zot::LMinigame::current(), second);
    EXPECT_FLOAT_EQ(eng::Audio::GetGlobalParameter("Mute"), 1.0f) << "the second minigame's value";

    // The second minigame gets the same 40 frames to bring up its copy before it is reported as
    // won.
    Step(40);
    second->OnSuccess();
    Step();
    ASSERT_EQ(LEnemyGroup::current(), group);
    Kill(group->enemies);
    Step(3);
    EXPECT_EQ(LEnemyGroup::current(), next);
    EXPECT_FLOAT_EQ(eng::Audio::GetGlobalParameter("Orde"), 2.0f) << "the next fight's value";
}

}  // namespace
