// The banana boat in its scene with computer crews: the water holds the boat where its weight and the
// push meet; a boat leaning with its weights on one side slides its piles there and drops bananas only
// once the danger sign on that side has been up a moment; obstacles take their presses (a grown leak one
// round per level, one that nobody may repair leaves by itself); the party's scores when a boat loses all
// its bananas after the other arrived; the progress display's row and percentage; and a computer crew
// sailing the boat to the results.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/minigames/bananaboat/Bananaboat.h"
#include "game/minigames/bananaboat/BananaboatBanana.h"
#include "game/minigames/bananaboat/BananaboatEffects.h"
#include "game/minigames/bananaboat/BananaboatObstacle.h"
#include "game/minigames/bananaboat/BananaboatWeight.h"
#include "game/minigames/bananaboat/MGBananaboat.h"
#include "game/minigames/bananaboat/MGBananaboat_Player.h"
#include "game/minigames/base/MGResults.h"
#include "support/DirectLevelRun.h"
#include "support/EngineFixture.h"
#include "support/HeldKey.h"

namespace {

using WS = zot::BananaboatWeightState;

TEST(BananaboatDisplay, ColourOfAShare) {
    struct Case {
        float f, r, g;
    };
    for (const Case& c :
         {Case{0.0f, 1, 0}, Case{0.5f, 1, 0.5f}, Case{0.8f, 0.4f, 1}, Case{0.7f, 0.6f, 1}, Case{1.0f, 0, 1}}) {
        const eng::Color col = zot::MGBananaboat_UI_Boat::ColorOf(c.f);
        EXPECT_NEAR(col.r, c.r, 1e-5f) << c.f;
        EXPECT_NEAR(col.g, c.g, 1e-5f) << c.f;
        EXPECT_EQ(col.b, 0.0f);
    }
}

class BananaboatRow : public test::EngineFixture {};

TEST_F(BananaboatRow, TheRowGreysWhatIsGoneAndTheTextReadsTheShare) {
    auto* ui = eng::GameObject::Create("Icon")->AddComponent<zot::MGBananaboat_UI_Boat>();
    for (int i = 0; i < 4; ++i)
        ui->bananaQuantitySprites.emplace_back(eng::GameObject::Create("B")->AddComponent<eng::ToolkitSprite>());
    ui->bananaPercentageText = eng::GameObject::Create("Text")->AddComponent<eng::TextMesh>();
    ui->percentageOfBananasForEachSprite = 25;
    auto color = [&](int i) { return ui->bananaQuantitySprites[static_cast<std::size_t>(i)]->color(); };
    ui->ShowBananas(300, 300);  // all there: the last sprite is the one shown full
    EXPECT_EQ(ui->bananaPercentageText->text(), "100%");
    EXPECT_NEAR(ui->bananaPercentageText->color().g, 1.0f, 1e-5f);
    EXPECT_NEAR(ui->bananaPercentageText->color().r, 0.0f, 1e-5f);
    ui->ShowBananas(70, 100);
    EXPECT_NEAR(color(3).r, 0.5f, 1e-5f);
    EXPECT_NEAR(color(2).r, 0.4f, 1e-4f);
    EXPECT_NEAR(color(2).g, 1.0f, 1e-5f);
    EXPECT_EQ(ui->bananaPercentageText->text(), "70%");
    EXPECT_NEAR(ui->bananaPercentageText->color().r, 0.6f, 1e-4f);
    ui->ShowBananas(0, 100);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(color(i).g, 0.5f, 1e-5f) << i;
    EXPECT_EQ(ui->bananaPercentageText->text(), "70%");
}

class BananaboatScene : public test::DirectLevelRun {
protected:
    BananaboatScene() : DirectLevelRun("zot-bananaboat") {}
    void SetUp() override {
        DirectLevelRun::SetUp();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MG_BANANABOAT"));
        test::HoldKey(true, SDL_SCANCODE_X);  // answers the tutorial card
        mg = zot::MGBananaboat::instance.Get();
        ASSERT_NE(mg, nullptr);
        for (int i = 0; i < 400 && !mg->isStarted; ++i) Step(1);
        test::HoldKey(false, SDL_SCANCODE_X);
        ASSERT_TRUE(mg->isStarted);
        boat = mg->Boat(0);
        ASSERT_NE(boat, nullptr);
    }
    zot::BananaboatObstacle* Obstacle(const char* name) {
        for (eng::Transform* t : boat->transform()->children())
            if (t->gameObject()->name() == name) return t->gameObject()->GetComponent<zot::BananaboatObstacle>();
        return nullptr;
    }
    // Keeps the unlucky events away, takes the obstacles already aboard off, and stops the crew walking.
    void Calm() {
        boat->nextUnluckyEventTimer = 1e6f;
        boat->_tWave = 1e6f;
        for (auto* list : {&boat->leftObstacles, &boat->rightObstcles})
            for (auto& w : *list)
                if (w->gameObject()->activeSelf()) {
                    w->RemoveWeightFromBoat();
                    w->gameObject()->SetActive(false);
                }
        Step(1);
        for (auto& p : boat->myPlayers) p->SetEnabled(false);
    }
    zot::MGBananaboat* mg = nullptr;
    zot::Bananaboat* boat = nullptr;
};

TEST_F(BananaboatScene, TheWaterHoldsTheBoatWhereItsWeightAndThePushMeet) {
    // Story layout without a level: boat 0 at the origin, the party's second boat switched off.
    EXPECT_FALSE(mg->Boat(1)->gameObject()->activeInHierarchy());
    Calm();
    Step(60 * 12);
    const float height = boat->transform()->position().y - boat->transform()->parent()->position().y;
    // The push 8.666 - h balances gravity times the body's gravity scale (9.81 x 0.0955).
    EXPECT_NEAR(height, 8.666f - 9.81f * 0.0955f, 0.1f);
}

TEST_F(BananaboatScene, ALeanSlidesThePilesAndBananasFallOnlyOnceTheSignHasBeenUp) {
    Calm();
    for (auto& p : boat->myPlayers) {
        eng::Vec3 at = p->transform()->localPosition();
        at.x = -boat->boatLenght / 2;
        p->transform()->SetLocalPosition(at);
    }
    const int before = boat->totalBananas;
    int frames = 0;
    while (!boat->leftDangerSign->gameObject()->activeSelf() && frames < 600) {
        Step(1);
        ++frames;
    }
    ASSERT_LT(frames, 600) << "no pile reached its edge";
    EXPECT_GT(boat->balance, 1.0f);                             // two characters at the end: the balance passes 1 ...
    EXPECT_NEAR(boat->zRotation(), boat->maxZRotation, 1e-4f);  // ... the tilt stays capped
    EXPECT_FALSE(boat->rightDangerSign->gameObject()->activeSelf());
    Step(15);  // a quarter of a second: still inside the grace time
    EXPECT_EQ(boat->totalBananas, before);
    Step(90);
    EXPECT_LT(boat->totalBananas, before);
    for (auto& r : boat->BaNanaList) EXPECT_GT(r->bananaBalance(), 0.9f);  // slid left, to the low side
    // The crew back in the middle: no lean, no sign, the grace time starts over.
    for (auto& p : boat->myPlayers) {
        eng::Vec3 at = p->transform()->localPosition();
        at.x = 0;
        p->transform()->SetLocalPosition(at);
    }
    Step(2);
    EXPECT_FALSE(boat->leftDangerSign->gameObject()->activeSelf());
    EXPECT_EQ(boat->dangerTimer, 0.0f);
}

TEST_F(BananaboatScene, ObstaclesTakeTheirPresses) {
    Calm();
    struct Case {
        const char* name;
        float weight;
        int presses;
    };
    for (const Case& c : {Case{"LeftCroc", 0.6f, 6}, Case{"RightLeak", 1.0f, 6}, Case{"LeftLeak", 3.0f, 18}}) {
        zot::BananaboatObstacle* o = Obstacle(c.name);
        ASSERT_NE(o, nullptr) << c.name;
        o->gameObject()->SetActive(true);
        Step(150);  // the arrival
        ASSERT_EQ(o->bananaboatWeight->state, WS::ACTIVE) << c.name;
        ASSERT_TRUE(o->CanBeRepaired());
        o->bananaboatWeight->weight = c.weight;  // grown, between two frames
        int presses = 1;
        while (!o->OnFixInput() && presses < 100) ++presses;
        EXPECT_EQ(presses, c.presses) << c.name;
        EXPECT_EQ(o->bananaboatWeight->state, WS::OUTRO) << c.name;
        EXPECT_EQ(o->bananaboatWeight->LerpedWeight(), 0.0f) << c.name;
        Step(150);
        EXPECT_FALSE(o->gameObject()->activeSelf()) << c.name;
    }
    // Nobody may repair it: it leaves by itself once its time is up.
    zot::BananaboatObstacle* bird = Obstacle("RightBird");
    bird->canBeRepairedByQuab = bird->canBeRepairedByOrvanel = false;
    bird->gameObject()->SetActive(true);
    Step(60 * 6);
    EXPECT_TRUE(bird->gameObject()->activeSelf());
    Step(60 * 3);
    EXPECT_FALSE(bird->gameObject()->activeSelf());
}

TEST_F(BananaboatScene, APartyBoatThatLosesAllAfterTheOtherArrivedEndsItWithoutTheBonus) {
    mg->IsPartyGame = true;
    mg->InitBoatPartyGame();
    Step(2);
    zot::Bananaboat* other = mg->Boat(1);
    ASSERT_TRUE(other->gameObject()->activeInHierarchy());
    boat->totalBananas = 250;
    mg->OnBoatArrived(boat);
    EXPECT_FALSE(mg->isEnded) << "the other boat still sails";
    EXPECT_EQ(boat->myPlayers[0]->score, 6);
    other->totalBananas = 0;
    mg->OnBoatLoseAllBananas(other);
    EXPECT_TRUE(mg->isEnded);
    EXPECT_EQ(boat->myPlayers[0]->score, 2);
    EXPECT_EQ(boat->myPlayers[1]->score, 2);
    EXPECT_EQ(other->myPlayers[0]->score, 0);
    EXPECT_EQ(other->myPlayers[1]->score, 0);
}

TEST_F(BananaboatScene, AComputerCrewSailsToTheResults) {
    for (int i = 0; i < 120 && !mg->isEnded; ++i) Step(60, 0.05f);
    ASSERT_TRUE(mg->isEnded);
    EXPECT_TRUE(boat->isArrived || boat->haveLostAllBananas);
    const int expected = boat->haveLostAllBananas ? 0 : boat->totalBananas / 100 + 4;
    for (auto& p : boat->myPlayers) EXPECT_EQ(p->score, expected);
    Step(200, 0.05f);  // the clean-up, the win or lose poses, the results
    EXPECT_TRUE(boat->Obstacles.empty());
    zot::MGResults* results = zot::MGResults::Instance();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->gameObject()->activeInHierarchy());
    using PS = zot::MGBananaboat_Player::BananaboatPlayerState;
    for (auto& p : boat->myPlayers) {
        auto* bp = static_cast<zot::MGBananaboat_Player*>(p.Get());
        EXPECT_EQ(bp->state, boat->haveLostAllBananas ? PS::LOOSE : PS::WIN);
    }
}

}  // namespace
