// The airport's self-scrolling stretch in frames: the camera on the scroll object, the enemies sent
// ahead of it at their difficulty's pace, the stop at the end point, and the end once every enemy sent is
// gone, however it went.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/CameraTestRig.h"
#include "game/HeroesLevel.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/setpieces/airport/MG_AIRPORT_SCROLL.h"
#include "game/save/Options.h"

namespace {

using zot::MG_AIRPORT_SCROLL;
using MS = MG_AIRPORT_SCROLL::MinigameState;

class AirportScroll : public test::HeroesLevel {
protected:
    MG_AIRPORT_SCROLL* Make(float startX, float endX, float speed) {
        Build();
        rig.Build({startX, 4, 0}, {startX - 1, 0, 0}, {startX + 1, 0, 0}, false);
        eng::GameObject* go = eng::GameObject::Create("MG_SCROLL");
        go->SetActive(false);
        auto* mg = go->AddComponent<MG_AIRPORT_SCROLL>();
        mg->FadeOnExecute = false;
        mg->HideHUD = false;
        mg->GoOnSuccess = "AFTER";
        mg->scrollSpeed = speed;
        eng::GameObject* scroll = eng::GameObject::Create("Scroll");
        scroll->transform()->SetPosition({startX, 0, 0});
        mg->scrollObject = scroll;
        eng::GameObject* end = eng::GameObject::Create("ScrollEnd");
        end->transform()->SetPosition({endX, 0, 0});
        mg->endPosition = end->transform();
        mg->enemyTemplates = {eng::TemplateRef("Characters/TEST_Thug")};
        go->SetActive(true);
        eng::GameObject::Create("AFTER")->AddComponent<zot::LTrigger>()->GoOnPassX = false;
        return mg;
    }
    void Run(int difficulty) {
        zot::Options* o = zot::Options::instance();
        ASSERT_NE(o, nullptr);
        if (!o->difficultyLevel)
            o->difficultyLevel = std::make_unique<zot::OptionsEnum_DIFFICULTYLEVEL>("EASY,MEDIUM,HARD", difficulty);
        o->difficultyLevel->valueInt = difficulty;
        quab->stats->hitsQTY = 3;
        orvanel->stats->hitsQTY = 5;
        zot::LevelLogic::currentCheckpoint = "MG_SCROLL";
        eng::GameObject::Create("_LOGIC")->AddComponent<zot::LevelLogic>();
        Step(1, 0.02f);
    }
    std::string CurrentItem() const { return zot::LevelLogic::Instance()->currentLogicItem()->gameObject()->name(); }

    test::CameraRig rig;
};

TEST_F(AirportScroll, ScrollsToItsEndSendingEnemiesAheadAndEndsOnceTheyAreGone) {
    // 2 units a second from 0 to 30: 15 s of scroll. On the hard difficulty the enemies come every 1 to
    // 2.5 s after the first 2.5 s.
    MG_AIRPORT_SCROLL* mg = Make(0, 30, 2);
    Run(2);
    ASSERT_EQ(mg->state, MS::RUNNING);
    EXPECT_EQ(quab->stats->hitsQTY, 0) << "the counters of hits taken start again";
    EXPECT_EQ(orvanel->stats->hitsQTY, 0);
    ASSERT_EQ(rig.manager->followTargets.size(), 1u);
    EXPECT_EQ(rig.manager->followTargets[0].Get(), mg->scrollObject->transform());

    std::vector<eng::Ref<zot::Character>> seen;
    float t = 0.02f;
    while (mg->isScrolling && t < 20.0f) {
        for (auto& e : mg->SpawnedEnemiesList)
            if (std::find(seen.begin(), seen.end(), e) == seen.end()) {
                seen.push_back(e);
                const eng::Vec3 d = e->transform()->position() - mg->scrollObject->transform()->position();
                EXPECT_NEAR(d.x, 20.0f, 0.2f) << "20 ahead of the scroll";
                EXPECT_LE(std::abs(d.z), 5.0f);
            }
        Step(1, 0.02f);
        t += 0.02f;
    }
    EXPECT_NEAR(t, 15.0f, 0.1f);
    EXPECT_GE(mg->scrollObject->transform()->position().x, 30.0f);
    EXPECT_FALSE(mg->isSpawning);
    // (15 - 2.5) s at one every 1 to 2.5 s: 5 to 13 of them, kept from harm here.
    EXPECT_GE(seen.size(), 5u);
    EXPECT_LE(seen.size(), 13u);
    const std::size_t sent = mg->SpawnedEnemiesList.size();
    Step(100, 0.02f);
    EXPECT_EQ(mg->SpawnedEnemiesList.size(), sent) << "nobody new once the scroll has arrived";
    EXPECT_EQ(mg->state, MS::RUNNING);

    // Gone every way there is: killed, switched off, destroyed. One leaves the list a frame.
    for (std::size_t i = 0; i < mg->SpawnedEnemiesList.size(); ++i) {
        zot::Character* e = mg->SpawnedEnemiesList[i].Get();
        if (i % 3 == 0) e->stats->health = 0.0f;
        else if (i % 3 == 1) e->gameObject()->SetActive(false);
        else eng::DestroyImmediate(e->gameObject());
    }
    for (std::size_t left = sent; left > 0; --left) {
        EXPECT_EQ(mg->SpawnedEnemiesList.size(), left);
        Step(1, 0.02f);
    }
    EXPECT_EQ(mg->state, MS::END);
    Step(60, 0.02f);
    EXPECT_EQ(CurrentItem(), "AFTER");
    ASSERT_EQ(rig.manager->followTargets.size(), 1u) << "the camera stays on the scroll object";
}

TEST_F(AirportScroll, AnEndPointBehindTheStartEndsTheScrollOnItsFirstFrame) {
    MG_AIRPORT_SCROLL* mg = Make(10, 5, 1);
    Run(1);
    EXPECT_FALSE(mg->isScrolling);
    EXPECT_EQ(mg->state, MS::END) << "nobody was sent, so nobody holds it";
    EXPECT_TRUE(mg->SpawnedEnemiesList.empty());
}

}  // namespace
