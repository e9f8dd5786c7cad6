// Summoners: the order in which a list picks its templates and where it pauses, when lists end and the
// next one takes over, a summoner that stays alive while its summons do, and summons sent in through the
// level's doors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "game/CameraTestRig.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterFixture.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/enemies/summoners/CharacterStats_SUMMONER.h"
#include "game/enemies/summoners/SummonerSpawnerDoors.h"
#include "game/levels/logic/LEnemyGroupHordeSpawner.h"

namespace {

using List = zot::CharacterStats_SUMMONER::EnemiesList;
using Mode = List::PREFAB_EXTRACTION_MODE;
using Exit = List::EXIT_CONDITION;

// Builds a list of n entries that all name the same template, since the tests look at which index
// is picked and not at who comes. The pause becomes the list's timeAfterHorde; what is not set
// here keeps its default until a test changes it.
List Templates(Mode mode, int n, float pause = 0) {
    List l;
    l.enemiesPrefabSelectionMode = mode;
    l.timeAfterHorde = pause;
    for (int i = 0; i < n; ++i) l.enemiesPrefabs.emplace_back("Characters/TEST_Thug");
    return l;
}

TEST(SummonOrder, EachModeStepsThroughItsTemplatesAndPausesWhereAPassEnds) {
    struct Case {
        Mode mode;
        int templates;
        std::vector<int> order;
        std::vector<int> pauseAfter;  // 1 where the pick is followed by the list's pause
    };
    // PINGPONG with four templates pauses after 3, the top, and again after the 1 on the way down,
    // so the 0 that follows opens the next pass and no end is picked twice running. With two
    // templates nothing lies between the ends, which leaves one pause per 0, 1. ONCE stays on its
    // last template and never pauses.
    const Case cases[] = {
        {Mode::LOOP, 3, {0, 1, 2, 0, 1, 2, 0}, {0, 0, 1, 0, 0, 1, 0}},
        {Mode::PINGPONG, 1, {0, 0, 0}, {1, 1, 1}},
        {Mode::PINGPONG, 2, {0, 1, 0, 1, 0}, {0, 1, 0, 1, 0}},
        {Mode::PINGPONG, 4, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3}, {0, 0, 0, 1, 0, 1, 0, 0, 0, 1}},
        {Mode::ONCE, 3, {0, 1, 2, 2, 2}, {0, 0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        // The pause has to be above zero, or a pass that ends could not be told from one that goes
        // on.
        List l = Templates(k.mode, k.templates, 5);
        std::vector<int> order, pauses;
        for (std::size_t i = 0; i < k.order.size(); ++i) {
            // Cleared before each pick, so that a value above zero afterwards can only come from
            // that pick.
            l._spawnTimeAfterHorde = 0;
            order.push_back(l.NextTemplateIndex());
            pauses.push_back(l._spawnTimeAfterHorde > 0 ? 1 : 0);
        }
        EXPECT_EQ(order, k.order) << static_cast<int>(k.mode) << " x" << k.templates;
        EXPECT_EQ(pauses, k.pauseAfter) << static_cast<int>(k.mode) << " x" << k.templates;
    }
    EXPECT_EQ(List{}.NextTemplateIndex(), -1) << "a list without templates picks nothing";
}

TEST(SummonOrder, ExitConditions) {
    List byCount = Templates(Mode::LOOP, 1);
    byCount.exitCondition = Exit::AFTER_SPAWN_COUNT;
    byCount.afterSpawnCount = 3;
    int exits = 0;
    // Counts the exit calls: the check at two summons must not raise it, and the one at three
    // raises it once.
    byCount.OnExit.Add([&] { ++exits; });
    byCount._spawnTotalCount = 2;
    // No summoner is passed, as the count and the time are kept in the list itself.
    EXPECT_FALSE(byCount.CheckExitCondition(nullptr));
    byCount._spawnTotalCount = 3;
    EXPECT_TRUE(byCount.CheckExitCondition(nullptr));
    EXPECT_EQ(exits, 1);

    // The exit condition and the limit are left at their defaults, which makes this a list that
    // ends by time, after 10 seconds.
    List byTime = Templates(Mode::LOOP, 1);
    byTime._spawnTotalTime = 10;
    EXPECT_FALSE(byTime.CheckExitCondition(nullptr)) << "strictly more than afterTime";
    byTime._spawnTotalTime = 10.01f;
    EXPECT_TRUE(byTime.CheckExitCondition(nullptr));

    List byHealth = Templates(Mode::LOOP, 1);
    byHealth.exitCondition = Exit::AFTER_SUMMONER_HP_PERCENTAGE;
    byHealth.afterHPPercentage = 50;
    EXPECT_FALSE(byHealth.CheckExitCondition(nullptr)) << "no summoner, no health to test";
}

// Spawns one summoner at the origin, in the camera's view, with lists made by the test, then steps
// time and reads the counters that the lists keep.
class Summoners : public test::CharacterLevel {
protected:
    void SetUp() override {
        CharacterLevel::SetUp();
        camera.Build({0, 4, 0}, {-1, 0, 0}, {1, 0, 0},
                     !zot::LevelManager::exists());  // summoners only summon on screen
        Step();
    }
    // The lists go in before ResetList, which starts the sequence from them. They are moved into
    // the stats, so a test has to read results from stats->enemiesLists; its own list objects
    // never change.
    zot::Character* Summoner(std::vector<List> lists, float wait = 0) {
        zot::Character* c = Spawn("Characters/TEST_Summoner", {0, 0, 0});
        c->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        Step();
        stats = dynamic_cast<zot::CharacterStats_SUMMONER*>(c->stats.Get());
        stats->enemiesLists = std::move(lists);
        stats->waitTimeBeforeStartSummon = wait;
        stats->_enabled = true;
        stats->ResetList();
        return c;
    }
    // Steps until the summoner has `n` summons in all, counting the seconds it took.
    float SecondsUntilSummons(std::size_t n, float limit = 30) {
        // Waits for a total, not for n more, and gives up at the limit so that a summoner that
        // stays idle cannot hang the test. Steps of 0.05 make the result exact to about one step.
        float t = 0;
        while (Total() < n && t < limit) {
            Step(1, 0.05f);
            t += 0.05f;
        }
        return t;
    }
    std::size_t Total() const {
        std::size_t n = 0;
        // A finished list sets its count back to zero, so its summons drop out of this sum.
        for (auto& l : stats->enemiesLists) n += static_cast<std::size_t>(l._spawnTotalCount);
        return n;
    }
    static void Kill(zot::Character* c) {
        // Health goes to zero along with the change of state, so a check by health and one by
        // state agree that the character is dead.
        c->stats->health = 0;
        c->stateMachine->ChangeState<zot::CharacterState_DEAD>();
    }

    // Points into the summoner made last; null until Summoner has been called.
    zot::CharacterStats_SUMMONER* stats = nullptr;
    test::CameraRig camera;
};

TEST_F(Summoners, TheFirstSummonComesAfterTheWaitAndOneFullInterval) {
    List l = Templates(Mode::LOOP, 1);
    // Far beyond the time the test runs, so the list does not end before its first summon.
    l.afterTime = 100;
    zot::Character* s = Summoner({l}, 2);
    ASSERT_TRUE(zot::CameraServices::IsInViewPort(s->transform()->position()));
    const float t = SecondsUntilSummons(1);
    // The wait of 2 seconds takes up half of this and one spawn interval the rest; the room up to
    // 4.2 is for the coarse steps.
    EXPECT_GT(t, 4.0f);
    EXPECT_LT(t, 4.2f);
    zot::Character* summoned = stats->enemiesLists[0]._spawnedEnemies.at(0).Get();
    EXPECT_NE(summoned->gameObject()->name().find("_SUMMONED by " + s->gameObject()->name() + "_"), std::string::npos);
    EXPECT_TRUE(stats->alternateKey) << "the first summon said its first line";
}

TEST_F(Summoners, ListsRunInTurnUntilOneEndsTheSequence) {
    List first = Templates(Mode::LOOP, 2);
    first.timeBetweenSpawns = 0.5f;
    first.exitCondition = Exit::AFTER_SPAWN_COUNT;
    first.afterSpawnCount = 2;
    first.nextListIndex = 1;
    List second = Templates(Mode::ONCE, 1);
    second.timeBetweenSpawns = 0.5f;
    second.exitCondition = Exit::AFTER_SPAWN_COUNT;
    second.afterSpawnCount = 1;
    Summoner({first, second});
    SecondsUntilSummons(2);
    // One more frame lets the list's exit be carried out after its last summon.
    Step();
    EXPECT_EQ(stats->currentEnemiesList(), &stats->enemiesLists[1]);
    EXPECT_FLOAT_EQ(stats->enemiesLists[0]._spawnTotalCount, 0) << "a finished list starts counting again";
    // The first list's count is back at zero, so a total of one means the first summon of the
    // second list.
    SecondsUntilSummons(1);
    Step();
    EXPECT_FALSE(stats->_enabled) << "no list follows the second";
    EXPECT_FALSE(stats->NotYetSpawnedAllLists());
    // Two seconds, four times the spawn interval, in which a sequence that had not stopped would
    // bring more.
    Step(40, 0.05f);
    // The record of spawned enemies outlives the reset of the count: two from the first list and
    // one from the second.
    EXPECT_EQ(stats->enemiesLists[0]._spawnedEnemies.size() + stats->enemiesLists[1]._spawnedEnemies.size(), 3u);
}

TEST_F(Summoners, ACappedListWaitsForItsSummonsToFall) {
    List l = Templates(Mode::LOOP, 1);
    l.timeBetweenSpawns = 0.2f;
    l.dontSpawnIfEnemiesStillAliveQty = 2;
    l.afterTime = 100;
    Summoner({l});
    // Three seconds would be enough for about fifteen summons at this interval, so the cap alone
    // keeps it at two.
    Step(60, 0.05f);
    List& list = stats->enemiesLists[0];
    EXPECT_EQ(list._spawnedEnemies.size(), 2u);
    EXPECT_FLOAT_EQ(list._spawnTotalCount, 2) << "refused summons do not count";
    // One of the two falls, and the half second that follows leaves time for exactly one
    // replacement before the cap holds again.
    Kill(list._spawnedEnemies[0].Get());
    Step(10, 0.05f);
    EXPECT_FLOAT_EQ(list._spawnTotalCount, 3);
}

TEST_F(Summoners, IsDeadOnlyOnceItsLivingSummonsAreDead) {
    List l = Templates(Mode::LOOP, 1);
    l.timeBetweenSpawns = 0.2f;
    l.afterTime = 100;
    List never = Templates(Mode::LOOP, 1);  // never runs: must not keep the summoner alive
    zot::Character* s = Summoner({l, never});
    EXPECT_FLOAT_EQ(stats->GetSummonedEnemiesPercentage(), 1.0f) << "nothing summoned yet";
    SecondsUntilSummons(1);
    zot::Character* summoned = stats->enemiesLists[0]._spawnedEnemies.at(0).Get();
    // No more summons from here on, so the outcome hangs on this one enemy: the share is 1 while
    // it lives and 0 once it is dead.
    stats->autoSummon = false;
    EXPECT_FLOAT_EQ(stats->GetSummonedEnemiesPercentage(), 1.0f);
    // The summoner falls first; the other way round, the test could not show that a living summon
    // holds back its death.
    Kill(s);
    Step();
    EXPECT_FALSE(stats->IsDead()) << "its summon still stands";
    Kill(summoned);
    Step();
    EXPECT_TRUE(stats->IsDead());
    EXPECT_FLOAT_EQ(stats->GetSummonedEnemiesPercentage(), 0.0f);
}

// A list handed over to a door delegate with two doors far from the summoner.
class DoorSummons : public Summoners {
protected:
    void SetUp() override {
        Summoners::SetUp();
        // The name of this object matters: it is the place that a later test looks for in the
        // names of the summons.
        doors = eng::GameObject::Create("BACK_DOORS")->AddComponent<zot::SummonerSpawnerDoors>();
        for (float x : {6.0f, -6.0f}) {
            eng::GameObject* go = eng::GameObject::Create(x > 0 ? "DOOR_EAST" : "DOOR_WEST");
            go->transform()->SetPosition({x, 0, 3});
            doors->spawners.emplace_back(go->AddComponent<zot::LEnemyGroupHordeSpawner_MoveSpawn>());
        }
        List l = Templates(Mode::LOOP, 1);
        l.timeBetweenSpawns = 0.5f;
        l.afterTime = 0.5f;  // a list that hands its summoning over never ends by time
        l.spawnDelegate = doors;
        // No frame passes after the list is handed over, so the first Step of a test is also the
        // first that the list's interval counts.
        summoner = Summoner({l});
    }
    List& list() { return stats->enemiesLists[0]; }
    zot::Character* Last() { return list()._spawnedEnemies.empty() ? nullptr : list()._spawnedEnemies.back().Get(); }

    zot::SummonerSpawnerDoors* doors = nullptr;
    zot::Character* summoner = nullptr;
};

TEST_F(DoorSummons, OneComesOncePastEachIntervalAndTheListNeverEndsByTime) {
    std::vector<int> frames;
    // Four frames make exactly 0.5, which is not yet past the interval; the fifth makes 0.625 and
    // brings one. The next comes on the tenth and not the ninth, so the clock starts again from
    // zero and the extra 0.125 is not carried over.
    for (int frame = 1; frame <= 12; ++frame) {
        const std::size_t before = list()._spawnedEnemies.size();
        Step(1, 0.125f);  // exact in binary: the interval is passed on the fifth frame, not reached on the fourth
        if (list()._spawnedEnemies.size() > before) frames.push_back(frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{5, 10}));
    EXPECT_FLOAT_EQ(list()._spawnTotalTime, 0.0f) << "the list's own clock does not run";
    EXPECT_EQ(stats->currentEnemiesList(), &list());
    EXPECT_TRUE(stats->_enabled);
}

TEST_F(DoorSummons, ASummonStaysHiddenTillTheFrameEndsThenWalksInAtADoorRenamedAfterWhoSentIt) {
    list().timeBetweenSpawns = 0;  // the last frame's time passes it
    const std::size_t before = list()._spawnedEnemies.size();
    // Called directly and without a step, so the enemy can be seen in the moment between being
    // made and being brought in.
    doors->Spawn(list(), summoner);
    ASSERT_EQ(list()._spawnedEnemies.size(), before + 1);
    zot::Character* enemy = Last();
    ASSERT_TRUE(enemy && enemy->drawer);
    EXPECT_FALSE(enemy->drawer->gameObject()->activeSelf()) << "hidden at once";
    const std::string summonedName = enemy->gameObject()->name();
    EXPECT_EQ(summonedName.find(" [summoned by "), std::string::npos) << "renamed only once it is brought in";

    list().timeBetweenSpawns = 100;  // no more summons while it walks in
    Step();
    EXPECT_TRUE(enemy->drawer->gameObject()->activeSelf());
    const eng::Vec3 door = enemy->transform()->position();
    // Either door will do, as the test does not fix which one is chosen. The position is read
    // after a single frame, while the enemy is still at the door.
    const bool east = std::abs(door.x - 6.0f) < 1e-3f, west = std::abs(door.x + 6.0f) < 1e-3f;
    EXPECT_TRUE((east || west) && std::abs(door.z - 3.0f) < 1e-3f) << door.x << ", " << door.z;

    // The summoner is told by its object name and its kind; the place by the delegate, not by the door.
    const std::string name = enemy->gameObject()->name();
    // A search from the back that may only start at 0 is a test for the beginning of the name. It
    // stops at the opening bracket, so the kind that follows is not pinned down.
    ASSERT_EQ(name.rfind(summonedName + " [summoned by " + summoner->gameObject()->name() + " (", 0), 0u) << name;
    const std::string from = ") from BACK_DOORS] ";
    const std::size_t at = name.find(from);
    ASSERT_NE(at, std::string::npos) << name;
    const std::string number = name.substr(at + from.size());
    // Checked on its own, because all_of is true for an empty string and stoi would throw on one.
    ASSERT_FALSE(number.empty());
    EXPECT_TRUE(std::all_of(number.begin(), number.end(), [](char c) { return std::isdigit(c) != 0; })) << number;
    EXPECT_LT(std::stoi(number), 10000);
}

}  // namespace
