// The banana boat and the eating contest as a level's walk-in games: each stands in the level as a copy of
// its template, switched off; the level's minigame item copies it, enters the copy, the game plays to its
// end, and the copy's story exit leaves the item by its success exit when the heroes' side won and by its
// failure exit when it lost.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "game/levels/logic/LMinigame.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/minigames/bananaboat/Bananaboat.h"
#include "game/minigames/bananaboat/BananaboatBanana.h"
#include "game/minigames/bananaboat/BananaboatObstacle.h"
#include "game/minigames/bananaboat/BananaboatWeight.h"
#include "game/minigames/bananaboat/MGBananaboat.h"
#include "game/minigames/binge/MGBinge.h"
#include "game/minigames/binge/MGBinge_Player.h"
#include "support/HeldKey.h"
#include "support/LogicLevelRun.h"

namespace {

class StoryCopy : public test::LogicLevelRun {
protected:
    StoryCopy() : LogicLevelRun("zot-story-copy") {}
    void TearDown() override {
        test::HoldKey(false, SDL_SCANCODE_X);
        LogicLevelRun::TearDown();
    }
    // Places the template in the level, hands it to a minigame item, enters it and plays until the item
    // leaves; `play` runs once the copy has started. Returns the exit the level took.
    std::string PlayCopy(const char* templatePath, const std::function<void(zot::Minigame*)>& play) {
        eng::GameObject* go = eng::Instantiate(eng::Resources::Load<eng::Template>(templatePath));
        EXPECT_NE(go, nullptr);
        if (!go) return {};
        go->SetActive(false);
        auto* item = eng::GameObject::Create("LM_COPY")->AddComponent<zot::LMinigame>();
        item->minigame = go->GetComponent<zot::Minigame>();
        item->GoOnSuccess = "TR_CHECK";
        item->GoOnFailed = "TR_START";
        Step(1);
        item->Execute();
        test::HoldKey(true, SDL_SCANCODE_X);  // answers the tutorial card
        Step(40);
        zot::Minigame* copy = item->minigameCopy.Get();
        EXPECT_NE(copy, nullptr);
        if (!copy) return {};
        EXPECT_FALSE(copy->IsPartyGame);
        for (int i = 0; i < 300 && !copy->isStarted; ++i) Step(1);
        EXPECT_TRUE(copy->isStarted);
        test::HoldKey(false, SDL_SCANCODE_X);
        play(copy);
        const std::string before = Current();
        for (int i = 0; i < 120 && Current() == before; ++i) Step(30, 0.05f);
        EXPECT_EQ(item->minigameCopy.Get(), nullptr);
        EXPECT_EQ(zot::LMinigame::current(), nullptr);
        const std::string exit = Current();
        eng::Destroy(item->gameObject());
        eng::Destroy(go);
        Step(1);
        return exit;
    }
};

TEST_F(StoryCopy, TheBananaBoatLeavesByArrivalOrByLosingItsBananas) {
    // A short trip: the boat arrives with its bananas.
    EXPECT_EQ(PlayCopy("Minigames/MG_BANANABOAT",
                       [](zot::Minigame* m) {
                           auto* mg = static_cast<zot::MGBananaboat*>(m);
                           ASSERT_FALSE(mg->Boat(1)->gameObject()->activeInHierarchy());
                           mg->Boat(0)->totalDistance = 30;
                       }),
              "TR_CHECK");
    // Small piles and a weight on the left that nobody may take away: the bananas go first.
    EXPECT_EQ(PlayCopy("Minigames/MG_BANANABOAT",
                       [](zot::Minigame* m) {
                           zot::Bananaboat* boat = static_cast<zot::MGBananaboat*>(m)->Boat(0);
                           boat->nextUnluckyEventTimer = 1e6f;
                           for (auto& pile : boat->BaNanaList) pile->bananaQuantity = 2;
                           for (auto& w : boat->leftObstacles) {
                               zot::BananaboatObstacle* o = w->myObstacle.Get();
                               if (o->obstacleType != zot::BananaboatObstacle::BananaboatObstacleType::KLEE_BOMB)
                                   continue;
                               o->canBeRepairedByQuab = o->canBeRepairedByOrvanel = false;
                               o->growOverTime = false;
                               o->maxDuration = 1000;
                               w->weight = 8;
                               w->gameObject()->SetActive(true);
                           }
                       }),
              "TR_START");
}

TEST_F(StoryCopy, TheEatingContestLeavesByItsVerdict) {
    // The contest ends early (as the developer cheat ends it) with the scores the verdict reads.
    auto endWith = [](std::initializer_list<int> scores) {
        return [scores](zot::Minigame* m) {
            auto* contest = static_cast<zot::MGBinge*>(m);
            std::size_t i = 0;
            for (int s : scores) contest->playerList[i++]->score = s;
            contest->EndMinigame();
        };
    };
    EXPECT_EQ(PlayCopy("Minigames/MG_BINGE", endWith({10, 0, 0, 0})), "TR_CHECK");
    EXPECT_EQ(PlayCopy("Minigames/MG_BINGE", endWith({0, 0, 10, 8})), "TR_START");
}

}  // namespace
