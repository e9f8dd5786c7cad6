// The party minigames played on the touch controls, in their own scenes with the test content's touch
// controls added and one person in the first seat: a finger on the screen answers the tutorial card
// (there is no key on a phone), the minigame takes up the touch input, and its players read their
// buttons and stick there. (The placeholder minigame reads nothing and leaves on its own clock.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Game.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/airboats/MGAirboats.h"
#include "game/minigames/airboats/MGAirboats_Airboat.h"
#include "game/minigames/airboats/MGAirboats_BulletBox.h"
#include "game/minigames/bananaboat/MGBananaboat.h"
#include "game/minigames/bananaboat/MGBananaboat_Player.h"
#include "game/minigames/base/Minigame.h"
#include "game/minigames/gambling/MG08Player.h"
#include "game/minigames/gambling/MGGambling.h"
#include "game/minigames/training/MGTraining_Player.h"
#include "game/minigames/training/MGTraining_RunModule.h"
#include "game/minigames/wallball/MGPelota_Player.h"
#include "game/ui/touch/MobileMGInput.h"
#include "support/DirectLevelRun.h"
#include "support/TouchFingers.h"

namespace {

using BS = zot::MGAirboats_BulletBox::AirboatsBulletState;
using Boat = zot::MGAirboats_Airboat;

class PartyByTouch : public test::DirectLevelRun {
protected:
    PartyByTouch() : DirectLevelRun("zot-party-touch") {}
    // The scene with the touch controls and a person in the first seat, played until its minigame runs;
    // false when it never gets there.
    bool Start(const char* scene) {
        if (!eng::SceneManager::LoadSceneNow(scene)) return false;
        zot::PlayerManager::Clear();
        zot::PlayerManager::Join(0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
        if (!test::AddTouchControls()) return false;
        Step(150, 0.02f);
        minigame = zot::Minigame::currentMinigame.Get();
        if (!minigame || !zot::Game::TouchPlay()) return false;
        // A tap now and then until the card has gone, whenever it came up.
        for (int i = 0; i < 30 && !minigame->isStarted; ++i) {
            Tap(0, {640, 360});
            Step(50, 0.02f);
        }
        return minigame->isStarted;
    }
    void Tap(int id, eng::Vec2 at) {
        Press(id, "down", at);
        Press(id, "up", at);
    }
    void Press(int id, const char* what, eng::Vec2 at) {
        ASSERT_TRUE(test::Finger(id, what, at));
        Step(1, 0.02f);
    }
    zot::Minigame* minigame = nullptr;
};

TEST_F(PartyByTouch, EveryPartyMinigameStartsOnAFingerAndTakesUpTheTouchInput) {
    for (const char* scene : {"MG_3CARDS", "MG_AIRBOATS", "MG_BANANABOAT", "MG_BINGE", "MG_CHORUS", "MG_GAMBLING",
                              "MG_TRAINING", "MG_WALLBALL"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(Start(scene));
        ASSERT_NE(minigame->MobileInput(), nullptr);
        EXPECT_EQ(zot::Minigame::TouchInput(), minigame->MobileInput());
        EXPECT_TRUE(minigame->MobileInput()->enabled());
        EXPECT_TRUE(zot::MobileInputManager::instance()
                        ->mobileMultiTouchButtons->Find("Fire1")
                        ->gameObject()
                        ->activeInHierarchy());
    }
}

// A lone person on a banana boat steers both of its characters: the stick walks the one that walks on the
// pad's stick, and the heavy attack (left) and block (right) buttons the other, both together standing
// still.
TEST_F(PartyByTouch, ABananaBoatCrewWalksOnTheStickAndTheTwoButtons) {
    ASSERT_TRUE(Start("MG_BANANABOAT"));
    const zot::MGBananaboat* game = zot::MGBananaboat::instance.Get();
    ASSERT_TRUE(game && game->dualCharacterControl);
    zot::MGBananaboat_Player *stickWalker = nullptr, *buttonWalker = nullptr;
    for (zot::MGBananaboat_Player* p : eng::World::FindAll<zot::MGBananaboat_Player>())
        if (p->id == 0 || p->id == 1) (p->imNuffel ? stickWalker : buttonWalker) = p;
    ASSERT_TRUE(stickWalker && buttonWalker);
    Press(1, "down", {300, 300});
    Press(1, "move", {450, 300});
    Step(2, 0.02f);
    EXPECT_NEAR(stickWalker->tAxisX, 1.0f, 1e-3f) << "the stick walks";
    Press(1, "up", {450, 300});
    const eng::Vec2 left = test::ScreenOf("Fire3"), right = test::ScreenOf("Fire2");
    Press(2, "down", left);
    Step(2, 0.02f);
    EXPECT_FLOAT_EQ(buttonWalker->tAxisX, -1.0f);
    Press(3, "down", right);
    Step(2, 0.02f);
    EXPECT_FLOAT_EQ(buttonWalker->tAxisX, 0.0f) << "both buttons: standing";
    Press(2, "up", left);
    Step(2, 0.02f);
    EXPECT_FLOAT_EQ(buttonWalker->tAxisX, 1.0f);
    Press(3, "up", right);
}

// The wall-ball serve on the touch controls: the grab button is the pad's run, held to charge the serve
// and let go to throw it.
TEST_F(PartyByTouch, AWallBallServeChargesOnTheGrabButtonAndGoesOnItsRelease) {
    using PS = zot::MGPelota_Player::PelotaPlayerState;
    ASSERT_TRUE(Start("MG_WALLBALL"));
    zot::MGPelota_Player* me = nullptr;
    for (zot::MGPelota_Player* p : eng::World::FindAll<zot::MGPelota_Player>())
        if (p->id == 0) me = p;
    ASSERT_TRUE(me && !me->IsCPU());
    ASSERT_EQ(me->state, PS::SERVE) << "the first seat serves first";
    const eng::Vec2 grab = test::ScreenOf("Jump");
    Press(1, "down", grab);
    Step(10, 0.02f);
    EXPECT_TRUE(me->isChargingShoot()) << "held, the serve charges";
    Press(1, "up", grab);
    EXPECT_FALSE(me->isChargingShoot());
    for (int i = 0; i < 150 && me->state == PS::SERVE; ++i) Step(1, 0.02f);
    EXPECT_NE(me->state, PS::SERVE) << "let go, the serve is thrown";
}

// A racer runs on the two attack buttons tapped in turn, as on the pad.
TEST_F(PartyByTouch, ARacerRunsOnTheAttackButtonsTappedInTurn) {
    ASSERT_TRUE(Start("MG_TRAINING"));
    zot::MGTraining_Player* me = nullptr;
    for (zot::MGTraining_Player* p : eng::World::FindAll<zot::MGTraining_Player>())
        if (p->id == 0) me = p;
    ASSERT_NE(me, nullptr);
    const eng::Vec2 right = test::ScreenOf("Fire1"), left = test::ScreenOf("Fire3");
    int fastest = 0;
    for (int i = 0; i < 120 && fastest <= 0; ++i) {
        Tap(1, right);
        Tap(2, left);
        if (auto* run = dynamic_cast<zot::MGTraining_RunModule*>(me->CurrentModule()))
            fastest = std::max(fastest, run->_currentSpeed);
    }
    EXPECT_GT(fastest, 0) << "the taps made the racer run";
}

// A seat lays its cards with the three touch buttons of the pad's card buttons: the heavy attack's the
// first card, grab the second, block the third.
TEST_F(PartyByTouch, AGamblerLaysTheCardOfTheTouchButton) {
    ASSERT_TRUE(Start("MG_GAMBLING"));
    zot::MGGambling* game = zot::MGGambling::instance.Get();
    ASSERT_NE(game, nullptr);
    zot::MG08Player* me = game->GetPlayerByIndex(0);
    ASSERT_NE(me, nullptr);
    for (int i = 0; i < 600 && me->_playerState != zot::MG08Player::PLAYERSTATE::CANPLAY; ++i) Step(1, 0.02f);
    ASSERT_EQ(me->_playerState, zot::MG08Player::PLAYERSTATE::CANPLAY);
    const eng::Vec2 grab = test::ScreenOf("Jump");
    Press(1, "down", grab);
    EXPECT_EQ(me->IdCardPlayed(), 1);
    EXPECT_TRUE(me->CardPlayed());
    Press(1, "up", grab);
}

TEST_F(PartyByTouch, AnAirboatSteersByTheStickDrivesOnGrabAndThrowsWhenItHasABox) {
    ASSERT_TRUE(Start("MG_AIRBOATS"));
    zot::MGAirboats* game = zot::MGAirboats::instance.Get();
    ASSERT_NE(game, nullptr);
    Boat* boat = game->Boat(0);
    ASSERT_FALSE(boat->cpuTest);
    zot::MultiTouchButton* fire3 = zot::MobileInputManager::instance()->mobileMultiTouchButtons->Find("Fire3");
    Step(2, 0.02f);
    EXPECT_FALSE(fire3->gameObject()->activeSelf()) << "no box, no throw button";

    Press(1, "down", {300, 300});
    Press(1, "move", {450, 300});
    EXPECT_NEAR(boat->tAxisX, 1.0f, 1e-3f) << "the stick steers";
    Press(1, "up", {450, 300});
    const eng::Vec2 grab = test::ScreenOf("Jump");
    Press(2, "down", grab);
    Step(3, 0.02f);
    EXPECT_FLOAT_EQ(boat->tAxisY, 1.0f) << "the grab button drives on";
    EXPECT_TRUE(boat->achievementMoveForwardUsed);
    Press(2, "up", grab);
    EXPECT_FLOAT_EQ(boat->tAxisY, 0.0f);

    zot::MGAirboats_BulletBox* box = nullptr;
    for (auto& b : game->BulletBoxList)
        if (b && b->state == BS::FLOATING) box = b.Get();
    ASSERT_NE(box, nullptr);
    boat->OnTriggerEnter(box->myCollider.Get());
    ASSERT_EQ(box->state, BS::IN_HAND);
    Step(2, 0.02f);
    ASSERT_TRUE(fire3->gameObject()->activeSelf()) << "a box to throw: the throw button is back";
    const eng::Vec2 shoot = test::ScreenOf("Fire3");
    Press(3, "down", shoot);
    Step(5, 0.02f);
    EXPECT_TRUE(boat->isChargingShoot) << "held, the throw charges";
    Press(3, "up", shoot);
    EXPECT_EQ(box->state, BS::FLYING) << "and it flies on the release";
    Step(2, 0.02f);
    EXPECT_FALSE(fire3->gameObject()->activeSelf());
}

}  // namespace
