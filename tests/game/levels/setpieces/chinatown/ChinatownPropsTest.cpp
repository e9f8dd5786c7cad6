// The props of the Chinatown streets: the yellow pipe's supply of items (it keeps its number of items in
// the level, one drop per check with its shake cascade; lying or carried items keep their place, only
// destroyed ones make room) and the gardener who tells his story once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/cutscenes/MultilanguageCS.h"
#include "game/levels/setpieces/chinatown/LVL05_CHINATOWN_Gardener.h"
#include "game/levels/setpieces/chinatown/PickableSpawner_YellowPipe.h"
#include "tests/game/GameLevel.h"
#include "tests/support/EngineFixture.h"

namespace {

using zot::PickableSpawner_YellowPipe;

class ChinatownProps : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        ASSERT_TRUE(level.Load());
    }
    PickableSpawner_YellowPipe* Pipe(int max, int sections) {
        eng::GameObject* go = eng::GameObject::Create("YellowPipe");
        go->SetActive(false);
        auto* pipe = go->AddComponent<PickableSpawner_YellowPipe>();
        pipe->pickableToSpawn = eng::TemplateRef("Items/Stick");
        pipe->maxPickables = max;
        eng::GameObject* mouth = eng::GameObject::Create("Mouth", go->transform());
        mouth->transform()->SetPosition({0, 3, 0});
        pipe->spawnPoint = mouth->transform();
        pipe->spawnDirection = {1, 1, 0};
        for (int i = 0; i < sections; ++i) {
            eng::GameObject* part = eng::GameObject::Create("Section", go->transform());
            part->transform()->SetPosition({0, 4.0f + i, 0});
            pipe->pipeParts.emplace_back(part);
        }
        go->SetActive(true);
        Step(1);
        return pipe;
    }
    static void DestroyAll(PickableSpawner_YellowPipe* pipe) {
        for (auto& p : pipe->pickablesSpawned)
            if (zot::PickableItem* item = p.Get()) item->Destroy();
    }
    // Steps `seconds` and returns the items alive at the end.
    int After(PickableSpawner_YellowPipe* pipe, float seconds) {
        Step(static_cast<int>(seconds * 60.0f + 0.5f));
        return pipe->alive();
    }
    test::GameLevel level;
};

TEST_F(ChinatownProps, ItStartsFullAndLyingItemsKeepTheirPlace) {
    PickableSpawner_YellowPipe* pipe = Pipe(2, 3);
    EXPECT_EQ(pipe->alive(), 2) << "filled at once, without a shake";
    EXPECT_NEAR(pipe->_duration, 0.4f, 1e-5f);
    EXPECT_EQ(After(pipe, 5.0f), 2);
    EXPECT_EQ(pipe->pickablesSpawned.size(), 2u);
}

// Destroyed together, three items come back one per check: the first after its 1.2 s shake, then one
// every 2.2 s (the shake and the second's wait).
TEST_F(ChinatownProps, DestroyedItemsComeBackOnePerCheck) {
    PickableSpawner_YellowPipe* pipe = Pipe(3, 3);
    ASSERT_EQ(pipe->alive(), 3);
    Step(30);  // mid-way between two checks
    DestroyAll(pipe);
    Step(1);
    EXPECT_EQ(pipe->alive(), 0);
    const float checks[] = {0.5f + 1.2f + 0.1f, 2.2f, 2.2f};
    int expected = 0;
    for (float wait : checks) {
        ++expected;
        EXPECT_EQ(After(pipe, wait), expected);
    }
    EXPECT_EQ(After(pipe, 4.0f), 3) << "full again: no more drops";
}

TEST_F(ChinatownProps, TheLastSectionShakesLongestAndAPipeWithoutSectionsStillDrops) {
    PickableSpawner_YellowPipe* pipe = Pipe(1, 2);
    eng::Transform* first = pipe->pipeParts[0]->transform();
    eng::Transform* last = pipe->pipeParts[1]->transform();
    const eng::Vec3 lastAt = last->position();
    DestroyAll(pipe);
    // The check after the destruction starts the first section; the last follows once it has shaken.
    bool firstMoved = false, lastMoved = false;
    for (int i = 0; i < 180; ++i) {  // the next check comes within a second, the shake lasts 1.4 s
        Step(1);
        firstMoved = firstMoved || first->localRotation() != eng::Quat::identity();
        lastMoved = lastMoved || (last->position() - lastAt).Length() > 1e-4f;
    }
    EXPECT_TRUE(firstMoved);
    EXPECT_TRUE(lastMoved);
    EXPECT_NEAR((last->position() - lastAt).Length(), 0.0f, 1e-4f) << "a shake ends where it began";
    EXPECT_EQ(pipe->alive(), 1);

    PickableSpawner_YellowPipe* bare = Pipe(1, 0);
    DestroyAll(bare);
    EXPECT_EQ(After(bare, 2.5f), 1);
}

TEST_F(ChinatownProps, TheGardenerTellsHisStoryOnceAndIsDoneWithAtOnce) {
    eng::GameObject* go = eng::GameObject::Create("Gardener");
    auto* area = go->AddComponent<eng::BoxCollider>();
    area->SetTrigger(true);
    auto* gardener = go->AddComponent<zot::LVL05_CHINATOWN_Gardener>();
    auto* selector = go->AddComponent<zot::MultilanguageCutsceneSelector>();
    auto* story = eng::GameObject::Create("CS_Gardener_ITA")->AddComponent<zot::Cutscene>();
    story->gameObject()->SetActive(false);
    selector->cutscene_ITA = story;
    gardener->CsSelector = selector;
    Step(1);
    gardener->BeginCharacterInteraction(nullptr);
    EXPECT_TRUE(story->gameObject()->activeSelf()) << "its story was chosen and begun";
    EXPECT_FALSE(gardener->IsInteracting()) << "the hero is free at once";
    EXPECT_FALSE(area->enabled()) << "nobody finds him again";
}

}  // namespace
