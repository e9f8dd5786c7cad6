// The door fight in frames: which door each enemy comes out of, when the next one is sent, and the
// success once nobody is standing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/characters/CharacterFixture.h"
#include "game/enemies/waves/Minigame_Doors.h"
#include "game/levels/logic/LTrigger.h"

namespace {

using zot::Minigame_Doors;

// Runs a door minigame inside a small level logic and watches whom it sends, where and when. Make
// builds the item with its enemies as children and one spawn point for each door; Run lets the
// set-up hide those enemies and then starts the logic at the item. After that the tests step in
// slices of 0.02 seconds and read enemySpawnIds, which grows by one with each enemy sent. When the
// item is done it disables itself and the logic goes on to AFTER.
class Doors : public test::CharacterLevel {
protected:
    // The object stays off until enemies, times and doors are in place, so the component wakes
    // with its full set. Enemies start at x 0, 3, 6 and 9 and doors stand at 10 and 20, so no
    // enemy is at a door before it is sent.
    Minigame_Doors* Make(int doorCount, int enemyCount, float minTime = 1.3f) {
        eng::GameObject* go = eng::GameObject::Create("DOORS");
        go->SetActive(false);
        for (int i = 0; i < enemyCount; ++i)
            Thug({static_cast<float>(i) * 3, 0, 0})->transform()->SetParent(go->transform());
        auto* mg = go->AddComponent<Minigame_Doors>();
        mg->TimeBetweenDoorsMin = minTime;
        mg->GoOnSuccess = "AFTER";
        mg->FadeOnExecute = false;
        for (int d = 0; d < doorCount; ++d) {
            eng::GameObject* spawn = eng::GameObject::Create("DOOR" + std::to_string(d));
            spawn->transform()->SetPosition({10.0f * static_cast<float>(d + 1), 0, 5});
            zot::Minigame_DoorItem item;  // no door: the enemy just appears at the spawn point
            item.doorSpawn = spawn->transform();
            mg->doorItems.push_back(item);
        }
        go->SetActive(true);
        auto* after = eng::GameObject::Create("AFTER")->AddComponent<zot::LTrigger>();
        after->GoOnPassX = false;
        return mg;
    }
    void Run() {
        Step(10, 0.02f);  // past the 0.1 s set-up that hides the enemies
        for (auto* mg : eng::World::FindAll<Minigame_Doors>())
            for (auto& e : mg->enemies) EXPECT_FALSE(e->gameObject()->activeSelf()) << "waits for its turn";
        // The checkpoint names the item to begin with and has to be set before the logic is
        // created; the step after it runs the item's first frame.
        zot::LevelLogic::currentCheckpoint = "DOORS";
        eng::GameObject::Create("_LOGIC")->AddComponent<zot::LevelLogic>();
        Step();
    }
    // Which door an enemy stands at (by x), -1 when at none.
    static int DoorOf(const Minigame_Doors* mg, const zot::Character* c) {
        // Compares x alone, to within 0.01, so it holds for an enemy that has not yet walked away
        // from its spawn point.
        for (std::size_t d = 0; d < mg->doorItems.size(); ++d)
            if (std::abs(c->transform()->position().x - mg->doorItems[d].doorSpawn->position().x) < 0.01f)
                return static_cast<int>(d);
        return -1;
    }
};

TEST_F(Doors, TheMinimumTimeIsRaisedToItsFloorWhenTheItemIsMade) {
    // Raised while the object is being made, without a run: 0.5 becomes 1.3.
    EXPECT_FLOAT_EQ(Make(1, 0, 0.5f)->TimeBetweenDoorsMin, 1.3f);
}

TEST_F(Doors, EnemiesComeOutOneDoorAfterTheOtherAtTheirTimeouts) {
    for (int doorCount : {1, 2}) {
        SCOPED_TRACE(doorCount);
        eng::Random::Seed(7 + doorCount);
        Minigame_Doors* mg = Make(doorCount, 4);
        Run();

        std::vector<int> doorsUsed;
        std::vector<float> sentAt, timeouts;
        float t = 0;
        int sent = 0;
        for (int frame = 0; frame < 60 * 30 && sent < 4; ++frame) {
            // Looked at before each step, because the first enemy may already be out after Run.
            // The timeout read here is the wait until the next enemy, which is why gap i is
            // compared with entry i - 1.
            if (static_cast<int>(mg->enemySpawnIds.size()) > sent) {
                sentAt.push_back(t);
                timeouts.push_back(mg->timeout);
                ++sent;
            }
            Step(1, 0.02f);
            t += 0.02f;
        }
        ASSERT_EQ(sent, 4);
        EXPECT_EQ(mg->enemySpawnIds, (std::vector<int>{0, 1, 2, 3}));
        for (int i = 0; i < 4; ++i) doorsUsed.push_back(DoorOf(mg, mg->enemies[static_cast<std::size_t>(i)].Get()));
        // With two doors no door serves twice running; with one there is no other choice.
        EXPECT_EQ(doorsUsed, doorCount == 1 ? (std::vector<int>{0, 0, 0, 0}) : (std::vector<int>{1, 0, 1, 0}));
        for (int i = 1; i < 4; ++i) {
            EXPECT_GE(timeouts[i - 1], 1.3f);
            EXPECT_LE(timeouts[i - 1], 6.0f);
            // Time is seen in slices of 0.02, so the measured gap can be off by a slice or two.
            EXPECT_NEAR(sentAt[i] - sentAt[i - 1], timeouts[i - 1], 0.05f) << i;
        }
        // The next pass uses the same object names, and lookups by name must not find the old
        // ones. The enemies are reached through the minigame's list, so they go before it does.
        for (auto& e : mg->enemies) eng::DestroyImmediate(e->gameObject());
        Step(2);
        eng::DestroyImmediate(mg->gameObject());
        eng::DestroyImmediate(eng::World::FindByName("_LOGIC"));
        eng::DestroyImmediate(eng::World::FindByName("AFTER"));
        for (int d = 0; d < doorCount; ++d) eng::DestroyImmediate(eng::World::FindByName("DOOR" + std::to_string(d)));
        Step();
    }
}

TEST_F(Doors, SucceedsOnceNoEnemyThatCameOutIsStandingEvenWithOthersStillToCome) {
    Minigame_Doors* mg = Make(2, 2);
    // With the minimum also at 1.3 the wait is fixed, and the 0.6 seconds stepped below fall well
    // short of it, leaving one enemy out.
    mg->TimeBetweenDoorsMax = 1.3f;  // the second one is sent 1.3 s after the first
    Run();
    Step(30, 0.02f);
    ASSERT_EQ(mg->enemySpawnIds.size(), 1u);
    EXPECT_TRUE(mg->IsEnabled());
    // A disabled character no longer counts as standing, which is enough here without a real
    // death.
    mg->enemies[0]->SetEnabled(false);  // down for good
    Step(2, 0.02f);
    EXPECT_FALSE(mg->IsEnabled()) << "the unsent enemy is inactive, so it does not hold the success back";
    EXPECT_EQ(mg->enemySpawnIds.size(), 1u);
    Step(60, 0.02f);
    EXPECT_EQ(zot::LevelLogic::Instance()->currentLogicItem()->gameObject()->name(), "AFTER");
}

TEST_F(Doors, AnItemWithoutEnemiesSucceedsOnItsFirstFrame) {
    Minigame_Doors* mg = Make(1, 0);
    Run();
    EXPECT_FALSE(mg->IsEnabled());
}

TEST_F(Doors, AnItemWithoutDoorsSaysSoAndSendsNobody) {
    Minigame_Doors* mg = Make(0, 2);
    Run();
    Step(300, 0.02f);
    EXPECT_TRUE(mg->enemySpawnIds.empty());
    // Reported once over 300 frames, not on each of them.
    EXPECT_EQ(CountLogged("has no doors"), 1);
    EXPECT_FALSE(mg->IsEnabled()) << "nobody came out, so nobody stands";
    errors.clear();
}

}  // namespace
