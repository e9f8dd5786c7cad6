// The shadow theatre: how many plain enemies and ninjas it drops for one hero and for two, that the show
// goes on while a dropped enemy is still active (defeated or not), and what the end leaves: the stage
// dark, the heroes outside and free, the level going on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Effects.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/ninja/CharacterAttackSelector_NINJA.h"
#include "game/levels/setpieces/chinatown/LVL05_CHINATOWN_ChineseShadows.h"

namespace {

using Theatre = zot::LVL05_CHINATOWN_ChineseShadows;

class ShadowTheatre : public test::EnemyLevel {
protected:
    void SetUp() override {
        EnemyLevel::SetUp();
        Ground(-30, 30);
        // The show is about its drops, not about who wins the fight on the stage.
        for (zot::Character* h : {quab, orvanel}) h->stats->cantDie = true;
        eng::GameObject* go = eng::GameObject::Create("CHINESE_SHADOWS");
        go->SetActive(false);
        show = go->AddComponent<Theatre>();
        root = eng::GameObject::Create("Stage", go->transform());
        root->SetActive(false);
        eng::GameObject* lightGo = eng::GameObject::Create("BackLight", root->transform());
        show->backLight = lightGo->AddComponent<eng::Light>();
        show->renderingRoot = root;
        show->playersSpawnPoint = Point("Spawn", {-10, 0, 0}, go);
        show->playersExitPoint = Point("Exit", {8, 0, 0}, go);
        show->playersExitFromBuildingPoint = Point("Outside", {20, 0, 0}, go);
        show->enemyBaseTemplate = eng::TemplateRef("Characters/ENEMY_BASE");
        show->enemyNinjaTemplate = eng::TemplateRef("Characters/ENEMY_NINJA_BASE");
        show->enemySpawnPoint = {eng::Ref<eng::Transform>(Point("Drop0", {0, 0, 2}, go)),
                                 eng::Ref<eng::Transform>(Point("Drop1", {4, 0, -2}, go))};
        go->SetActive(true);
        Step(1);
    }
    static eng::Transform* Point(const char* name, const eng::Vec3& at, eng::GameObject* parent) {
        eng::GameObject* p = eng::GameObject::Create(name, parent->transform());
        p->transform()->SetPosition(at);
        return p->transform();
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    int Ninjas() const {
        int n = 0;
        for (const auto& e : show->_enemies)
            if (zot::CharacterAttackSelector_NINJA::Of(e.Get())) ++n;
        return n;
    }
    void SwitchOffEnemies() {
        for (const auto& e : show->_enemies)
            if (zot::Character* c = e.Get()) c->gameObject()->SetActive(false);
    }
    void PlayShow(bool bothHeroes, std::size_t drops, int ninjas);
    Theatre* show = nullptr;
    eng::GameObject* root = nullptr;
};

// One whole show: the drops, the show going on over a defeated enemy left standing, the end.
void ShadowTheatre::PlayShow(bool bothHeroes, std::size_t drops, int ninjas) {
    show->isQuabNeeded = bothHeroes;
    if (!bothHeroes) {
        // Not in the show: out of the enemies' way, or his defeat would end the level.
        Place(quab, {-28, 0, 8});
        quab->ToggleIgnorable(true);
    }
    show->isOrvanelNeeded = true;
    show->RunMinigame();
    Seconds(1.0f);
    EXPECT_TRUE(root->activeSelf()) << "the stage is lit";
    // The entrance and the set-up (5.8 s), then the drops; the dropped stand still, as the fight on the
    // stage is not what is looked at here.
    for (int second = 0; second < 32; ++second) {
        Seconds(1.0f);
        for (const auto& e : show->_enemies)
            if (zot::Character* c = e.Get(); c && !dynamic_cast<zot::CharacterCommander_CPU_EMPTY*>(c->commander.Get()))
                c->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
    }
    ASSERT_EQ(show->droppedCount(), drops);
    EXPECT_EQ(Ninjas(), ninjas);
    for (const auto& e : show->_enemies)
        if (zot::Character* c = e.Get()) c->stats->health = 0.0f;
    Seconds(1.0f);
    EXPECT_EQ(show->state, zot::InGameMinigame::MinigameState::RUNNING) << "defeated but still active";
    SwitchOffEnemies();
    // The heroes walk off and come out of the building; 4 s after the win the level goes on.
    ASSERT_TRUE(StepUntil([&] { return show->state == zot::InGameMinigame::MinigameState::END; }, 300));
    EXPECT_FALSE(root->activeSelf()) << "the stage goes dark";
    EXPECT_NEAR(orvanel->GetPosition().x, 20.0f, 0.1f);
    EXPECT_NEAR(orvanel->GetPosition().z, -1.0f, 0.1f) << "the agile hero stands a step lower";
    EXPECT_TRUE(Idle(orvanel));
    EXPECT_FALSE(orvanel->IsIgnorable());
}

TEST_F(ShadowTheatre, OneHeroMeetsFourPlainEnemiesAndTwoNinjas) { PlayShow(false, 6, 2); }

// Each hero's entrance drops its own six, in the same frames.
TEST_F(ShadowTheatre, TwoHeroesMeetTwelveOfWhichFourNinjas) {
    PlayShow(true, 12, 4);
    EXPECT_NEAR(quab->GetPosition().x, 20.0f, 0.1f);
    EXPECT_NEAR(quab->GetPosition().z, 0.0f, 0.1f);
}

}  // namespace
