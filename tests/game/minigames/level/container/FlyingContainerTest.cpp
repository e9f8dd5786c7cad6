// The container yard's enemy drop: how many copies it sends and when, each run to the jump point and
// leapt on, and the exit once every copy has fallen, a few frames after the last (one is struck off the
// list per frame), taken once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/enemies/EnemyFixture.h"
#include "game/minigames/level/container/Minigame_FLYING_CONTAINER.h"

namespace {

using Drop = zot::Minigame_FLYING_CONTAINER;
using State = zot::InGameMinigame::MinigameState;

class FlyingContainer : public test::EnemyLevel {
protected:
    void SetUp() override {
        EnemyLevel::SetUp();
        Ground(-30, 30);
        for (zot::Character* h : {quab, orvanel}) h->stats->cantDie = true;
        model = EnemyOf("ENEMY_BASE", {20, 0, 0});
        ASSERT_NE(model, nullptr);
        model->gameObject()->SetActive(false);  // out of play, as in the scene
        eng::GameObject* go = eng::GameObject::Create("MG_FLYING_CONTAINER");
        go->SetActive(false);
        drop = go->AddComponent<Drop>();
        drop->enemyTemplate = model;
        eng::GameObject* jump = eng::GameObject::Create("Jump");
        jump->transform()->SetPosition({14, 0, 0});
        drop->jumpPos = jump->transform();
        drop->isQuabNeeded = drop->isOrvanelNeeded = false;
        go->SetActive(true);
        Step(1);
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    void Fell() {
        for (auto& e : drop->SpawnedEnemiesList)
            if (zot::Character* c = e.Get()) c->stats->health = 0.0f;
    }
    zot::Character* model = nullptr;
    Drop* drop = nullptr;
};

TEST_F(FlyingContainer, ItSendsItsCopiesOneByOneAndEachLeapsFromTheJumpPoint) {
    drop->totalEnemyCount = 4;
    drop->RunMinigame();
    EXPECT_EQ(drop->state, State::RUNNING);
    Seconds(2.05f);
    ASSERT_GE(drop->iSpawnedEnemy, 1) << "the first within 2 s";
    zot::Character* first = drop->SpawnedEnemiesList.front().Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), drop->transform());
    Seconds(2.0f);  // its 0.1 s start, the 1 s run and the 0.5 s leap are over
    EXPECT_NEAR(first->GetPosition().x, 6.0f, 1.5f) << "8 units past the jump point";
    Seconds(6.0f);
    EXPECT_EQ(drop->iSpawnedEnemy, 4) << "no more than asked for";
    EXPECT_EQ(drop->state, State::RUNNING) << "its copies still stand";
}

TEST_F(FlyingContainer, TheExitComesOnceAfterTheLastCopyFell) {
    drop->totalEnemyCount = 3;
    drop->RunMinigame();
    Seconds(8.0f);
    ASSERT_EQ(drop->iSpawnedEnemy, 3);
    ASSERT_EQ(drop->SpawnedEnemiesList.size(), 3u);
    Fell();
    Step(1);
    EXPECT_EQ(drop->SpawnedEnemiesList.size(), 2u) << "one struck off per frame";
    Step(3);
    EXPECT_EQ(drop->state, State::END);
    EXPECT_FALSE(drop->enabled());
    drop->EndMinigame();
    EXPECT_EQ(drop->state, State::END);
}

}  // namespace
