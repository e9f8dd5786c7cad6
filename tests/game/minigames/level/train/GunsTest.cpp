// The gun sequence and the shoot-out that drives it: aim mode takes the heroes' attack buttons, a success without aim mode is harmless, and enough hits on the gun end the item by its
// success exit with the gun at rest.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/InputState.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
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
    static bool Attacking(zot::Character* c) { return dynamic_cast<zot::CharacterState_ATTACK0*>(c->currentState()); }
};

TEST_F(Guns, ASuccessWithoutAimModeIsHarmless) {
    MG_Guns* mg = Make();
    mg->OnSuccess();
    Step(5);
    EXPECT_EQ(Current(), "AFTER");
}

TEST_F(Guns, AimModeTakesTheAttackButtonsUntilTheSuccess) {
    quab->SetCommander<zot::CharacterCommander_PLAYER>();
    test::Pad* pad = test::PlugPad(quab);
    Step();
    MG_Guns* mg = Make();
    mg->DebugStartAimMode = true;
    Step();
    EXPECT_TRUE(mg->inAimMode());
    EXPECT_FALSE(mg->DebugStartAimMode);
    for (int i = 0; i < 20; ++i) {
        pad->state().attack0 = i % 2 ? zot::InputState::ButtonState::OFF : zot::InputState::ButtonState::DOWN;
        Step();
        EXPECT_FALSE(Attacking(quab)) << i;
    }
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
    Step(2);  // the level logic began at the item
    ASSERT_TRUE(shootOut->started());
    EXPECT_TRUE(mg->inAimMode());
    EXPECT_FALSE(gun->_paused);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Current(), "MG_GUNS") << i;
        gun->OnHit.Raise(nullptr);
    }
    Step(5);
    EXPECT_TRUE(shootOut->done());
    EXPECT_TRUE(gun->_paused);
    EXPECT_EQ(Current(), "AFTER");
}

}  // namespace
