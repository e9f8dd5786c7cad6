// The gun sequence and the shoot-out that drives it: aim mode takes the heroes' attack buttons, a success without aim mode is harmless, and enough hits on the gun end the item by its
// success exit with the gun at rest; a player's view shows the heroes' sights while the shoot-out runs.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/InputState.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/devtools/PlayerView.h"
#include "game/items/ItemsLevel.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/setpieces/train/LVL_TRAINBOSS_Props.h"
#include "game/levels/setpieces/train/LVL_TRAINBOSS_ShootOut.h"
#include "game/minigames/level/train/MG_Guns.h"
#include "support/ScriptedPad.h"

namespace {

using zot::MG_Guns;

class Guns : public test::ItemsLevel {
protected:
    void SetUp() override {
        ItemsLevel::SetUp();
        BuildFloor();
        Build();
    }
    // Builds the item and also starts it, so on return the gun sequence is already the current
    // logic item. The exit is created before the logic, ready to be found by name.
    MG_Guns* Make() {
        eng::GameObject* go = eng::GameObject::Create("MG_GUNS");
        auto* mg = go->AddComponent<MG_Guns>();
        mg->FadeOnExecute = false;
        mg->GoOnSuccess = "AFTER";
        eng::GameObject::Create("AFTER")->AddComponent<zot::LTrigger>()->GoOnPassX = false;
        zot::LevelLogic::currentCheckpoint = "MG_GUNS";
        eng::GameObject::Create("_LOGIC")->AddComponent<zot::LevelLogic>();
        Step(2);
        return mg;
    }
    static std::string Current() { return zot::LevelLogic::Instance()->currentLogicItem()->gameObject()->name(); }
    // Recognises only the ATTACK0 state; a hero in some other state counts as not attacking.
    static bool Attacking(zot::Character* c) { return dynamic_cast<zot::CharacterState_ATTACK0*>(c->currentState()); }
};

TEST_F(Guns, ASuccessWithoutAimModeIsHarmless) {
    MG_Guns* mg = Make();
    // Aim mode was never entered, so the success has nothing to undo and must still lead to the
    // exit.
    mg->OnSuccess();
    Step(5);
    EXPECT_EQ(Current(), "AFTER");
}

TEST_F(Guns, AimModeTakesTheAttackButtonsUntilTheSuccess) {
    quab->SetCommander<zot::CharacterCommander_PLAYER>();
    test::Pad* pad = test::PlugPad(quab);
    Step();
    MG_Guns* mg = Make();
    // A one-shot request: the next frame enters aim mode and clears the flag again.
    mg->DebugStartAimMode = true;
    Step();
    EXPECT_TRUE(mg->inAimMode());
    EXPECT_FALSE(mg->DebugStartAimMode);
    for (int i = 0; i < 20; ++i) {
        // Even frames press and odd frames release, which makes ten fresh presses in 20 frames. A
        // button simply held down would test only the first.
        pad->state().attack0 = i % 2 ? zot::InputState::ButtonState::OFF : zot::InputState::ButtonState::DOWN;
        Step();
        EXPECT_FALSE(Attacking(quab)) << i;
    }
    // Released before the success so that the DOWN sent afterwards is a new press, and the attack
    // it starts cannot be left over from the loop.
    pad->state().attack0 = zot::InputState::ButtonState::OFF;
    mg->OnSuccess();
    Step(5);
    EXPECT_EQ(Current(), "AFTER");
    pad->state().attack0 = zot::InputState::ButtonState::DOWN;
    Step(2);
    EXPECT_TRUE(Attacking(quab)) << "his fists are his again";
}

TEST_F(Guns, EnoughHitsOnTheGunEndTheShootOutBySuccess) {
    MG_Guns* mg = Make();
    eng::GameObject* gunGo = eng::GameObject::Create("Gatling");
    gunGo->transform()->SetPosition({20, 3, 0});
    auto* gun = gunGo->AddComponent<zot::LVL_TRAINBOSS::Gatling>();
    auto* shootOut = eng::GameObject::Create("SHOOTOUT")->AddComponent<zot::LVL_TRAINBOSS_ShootOut>();
    shootOut->guns = mg;
    shootOut->gatling = gun;
    shootOut->hitsToWin = 3;
    // The shoot-out is not started by hand. Once its guns item is running it starts by itself in
    // these frames, enters aim mode and sets the gun going, so its fields must be filled in before
    // them.
    Step(2);  // the level logic began at the item
    ASSERT_TRUE(shootOut->started());
    EXPECT_TRUE(mg->inAimMode());
    EXPECT_FALSE(gun->_paused);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Current(), "MG_GUNS") << i;
        // The hit event is raised directly, with no shot fired. The name is checked before each
        // hit, so after two of three hits the item must still be running; the third wins, and the
        // frames below carry out the change.
        gun->OnHit.Raise(nullptr);
    }
    Step(5);
    EXPECT_TRUE(shootOut->done());
    EXPECT_TRUE(gun->_paused);
    EXPECT_EQ(Current(), "AFTER");
}

TEST_F(Guns, TheViewShowsEachHerosSightRaisedAndRedOnlyWhileTheShootOutRuns) {
    MG_Guns* mg = Make();
    auto* shootOut = eng::GameObject::Create("SHOOTOUT")->AddComponent<zot::LVL_TRAINBOSS_ShootOut>();
    auto* quabs = eng::GameObject::Create("SightQ")->AddComponent<zot::LVL_TRAINBOSS::CrossSight>();
    auto* orvanels = eng::GameObject::Create("SightO")->AddComponent<zot::LVL_TRAINBOSS::CrossSight>();
    quabs->character = quab;
    orvanels->character = orvanel;
    shootOut->sights = {quabs, orvanels};
    // One hit is enough to win, so the single hGatlingHit call further down ends the shoot-out.
    shootOut->hitsToWin = 1;
    EXPECT_TRUE(zot::PlayerView::Read().sights.empty()) << "not before the gun sequence";
    // Assigned only after the first look at the view: until then the shoot-out has no gun sequence
    // to follow, and no sights may be shown.
    shootOut->guns = mg;
    Step(2);
    ASSERT_TRUE(shootOut->started());
    // States and offsets are written by hand and read with no Step between, so the sights' own
    // updates cannot change them first. The view lists the sights in the order of
    // shootOut->sights, the heavy hero's first.
    quabs->_state = zot::LVL_TRAINBOSS::CrossSight::STATE::OFF;
    orvanels->_state = zot::LVL_TRAINBOSS::CrossSight::STATE::ON;
    orvanels->_offset = {0.2f, 0, 0};
    std::vector<zot::PlayerView::Sight> v = zot::PlayerView::Read().sights;
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].user, quab->InstanceId());
    EXPECT_FALSE(v[0].raised);
    EXPECT_FALSE(v[0].onTheMark) << "a sight down is on no mark";
    EXPECT_EQ(v[1].user, orvanel->InstanceId());
    EXPECT_TRUE(v[1].raised);
    EXPECT_TRUE(v[1].onTheMark);
    // Just 0.1 beyond the reach within which the sight is red, while the sight stays raised, so
    // distance alone takes it off the mark.
    orvanels->_offset = {zot::LVL_TRAINBOSS::CrossSight::kRedReach + 0.1f, 0, 0};
    EXPECT_FALSE(zot::PlayerView::Read().sights[1].onTheMark) << "wandered off the gun";
    shootOut->hGatlingHit(nullptr);
    Step(2);
    ASSERT_TRUE(shootOut->done());
    EXPECT_TRUE(zot::PlayerView::Read().sights.empty()) << "nor after it";
}

}  // namespace
