// The second devices test level: what the player's view tells of its devices, and the level played by the
// playthrough driver, for two players and for one with the computer partner, on three seeds each: both
// bikers ride in and drop their riders, who are beaten; the cart rolls along its rail; the fist sweeps;
// the door swings into the enemies behind it; the platform falls; the scales send the lift down and the
// bar on its rope up while a hero stands on them; the time bar runs over the exit area; and the run ends
// at the level-complete screen without an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/devtools/PlayerView.h"
#include "game/enemies/biker/CharacterState_BIKER.h"
#include "game/enemies/biker/CharacterStats_BIKER.h"
#include "game/items/devices/ElevatorItem.h"
#include "game/items/devices/activators/ActivatorByInteraction.h"
#include "game/items/devices/balance/PulleyItem.h"
#include "game/items/devices/hazards/DamagerCartItem.h"
#include "game/items/devices/hazards/DamagerDoor.h"
#include "game/items/devices/hazards/InvisibleFist.h"
#include "game/items/devices/platforms/RotatingPlatformItem.h"
#include "game/items/devices/timers/TimeBar.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/DirectLevelRun.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace {

using zot::PlayerView;

class Devices2Level : public test::DirectLevelRun {
protected:
    Devices2Level() : DirectLevelRun("zot-devices2") {}
    void SetUp() override {
        DirectLevelRun::SetUp();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_DEVICESTEST2"));
        Step(2);
    }
    template <class T>
    static T* Find(const char* name) {
        eng::GameObject* go = eng::World::FindByName(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static std::optional<PlayerView::Affordance> Offered(const std::string& name) {
        for (const PlayerView::Affordance& a : PlayerView::Read().affordances)
            if (a.name == name) return a;
        return std::nullopt;
    }
};

// What the view tells of each device, read off the devices themselves: the door, the fist and the cart
// are struck from their left (a blow from the door's right does nothing) until each has answered; the
// scales are a spot to stand on until the lift has come all the way down; the exit area and the panel,
// whose objects carry steps of the level logic, ask for their press only while that step is current, and
// a use before its turn is no answer.
TEST_F(Devices2Level, TheViewTellsHowEachDeviceIsUsedUntilItHasAnswered) {
    auto* door = Find<zot::DamagerDoor>("HITDOOR");
    auto* fist = Find<zot::InvisibleFist>("FIST");
    auto* cart = Find<zot::DamagerCartItem>("CART");
    ASSERT_TRUE(door && fist && cart);
    for (const char* name : {"HITDOOR", "FIST", "CART"}) {
        SCOPED_TRACE(name);
        const auto a = Offered(name);
        ASSERT_TRUE(a);
        EXPECT_FALSE(a->atPoint);
        EXPECT_GT(a->strikeFrom, 1.0f);
        EXPECT_EQ(a->strikeSide, -1.0f);
        EXPECT_EQ(a->action, "Attack0");
        EXPECT_EQ(a->takes.size(), 2u) << "both heroes";
        EXPECT_FALSE(a->done);
    }
    EXPECT_NEAR(Offered("HITDOOR")->body.y, 1.5f, 1e-3f) << "the middle of the door";
    door->ApplyDamage(10.0f, {-1, 0, 0}, nullptr);
    Step(2);
    EXPECT_FALSE(Offered("HITDOOR")->done) << "struck from its right";
    door->ApplyDamage(10.0f, {1, 0, 0}, nullptr);
    fist->ApplyDamage(10.0f, {1, 0, 0}, nullptr);
    cart->ApplyDamage(10.0f, {1, 0, 0}, nullptr);
    Step(20);
    for (const char* name : {"HITDOOR", "FIST", "CART"}) {
        const auto a = Offered(name);
        ASSERT_TRUE(a) << name;
        EXPECT_TRUE(a->done) << name;
        EXPECT_TRUE(a->takes.empty()) << name;
    }
    Step(120);
    EXPECT_TRUE(Offered("HITDOOR")->done && Offered("FIST")->done && Offered("CART")->done)
        << "back at rest, each asks nothing more";

    std::optional<PlayerView::Affordance> scales = Offered("BALANCE");
    ASSERT_TRUE(scales);
    EXPECT_TRUE(scales->atPoint);
    test::ExpectVec3(scales->standAt, {50, 0, 0});
    EXPECT_EQ(scales->action, "") << "stood on, nothing pressed";
    EXPECT_EQ(scales->takes.size(), 2u);
    auto* pulley = Find<zot::PulleyItem>("PULLEY");
    ASSERT_NE(pulley, nullptr);
    pulley->SetCurrenWeight(1.0f);  // as the scales tell it of a hero standing on them
    Step(60);
    EXPECT_FALSE(Offered("BALANCE")->done) << "weighing";
    Step(60 * 4);
    ASSERT_FALSE(Find<zot::ElevatorItem>("LIFT")->isUp());
    EXPECT_TRUE(Offered("BALANCE")->done) << "the lift is down";
    pulley->SetCurrenWeight(0.0f);
    Step(60 * 4);
    EXPECT_TRUE(Find<zot::ElevatorItem>("LIFT")->isUp());
    EXPECT_TRUE(Offered("BALANCE")->done) << "it has done its part, and the lift rises again";

    EXPECT_FALSE(Offered("TR_EXIT")) << "its step is still to come";
    EXPECT_FALSE(Offered("TR_PANEL"));
    zot::LevelLogic::Instance()->GoTo("TR_EXIT");
    Step(2);
    const auto exit = Offered("TR_EXIT");
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->action, "Grab");
    test::ExpectVec3(exit->standAt, {60, 0, 0});  // the middle of the area
    EXPECT_EQ(exit->face, 0.0f) << "facing any way";
    EXPECT_FALSE(exit->done);
    EXPECT_FALSE(Offered("TR_PANEL"));
    // The partner at the panel before its turn: the level takes no notice, and neither does the view.
    auto* panelDevice = Find<zot::ActivatorByInteraction>("TR_PANEL");
    ASSERT_NE(panelDevice, nullptr);
    panelDevice->BeginCharacterInteraction(zot::LevelManager::instance()->orvanel.Get());
    Step(30);
    zot::LevelLogic::Instance()->GoTo("TR_PANEL");
    Step(2);
    EXPECT_FALSE(Offered("TR_EXIT")) << "its step is over";
    const auto panel = Offered("TR_PANEL");
    ASSERT_TRUE(panel);
    test::ExpectVec3(panel->standAt, {64.8f, 0, 0});
    EXPECT_EQ(panel->face, 1.0f);
    EXPECT_EQ(panel->action, "Grab");
    EXPECT_FALSE(panel->done) << "the use before its turn did not count";
}

class Devices2Playthrough : public test::DirectLevelRun, public ::testing::WithParamInterface<playthrough::Run> {
protected:
    Devices2Playthrough() : DirectLevelRun("zot-devices2-run") {}
};

TEST_P(Devices2Playthrough, EveryDeviceIsUsedAndTheBikersAreBeatenOnTheWayToTheEnd) {
    const playthrough::Run run = GetParam();
    zot::PlayerSlotsPreset::humanPlayersOverride = run.humans;
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_DEVICESTEST2"));
    auto* door = eng::World::FindByName("HITDOOR")->GetComponent<zot::DamagerDoor>();
    auto* cart = eng::World::FindByName("CART")->GetComponent<zot::DamagerCartItem>();
    auto* fist = eng::World::FindByName("FIST")->GetComponent<zot::InvisibleFist>();
    auto* lift = eng::World::FindByName("LIFT")->GetComponent<zot::ElevatorItem>();
    auto* timeBar = eng::World::FindByName("TIMEBAR")->GetComponent<zot::TimeBar>();
    eng::GameObject* fallen = eng::World::FindByName("PLATFORM")->transform()->Find("Fallen")->gameObject();
    eng::GameObject* bar = eng::World::FindByName("ROPE_BAR");
    const float barStart = bar->transform()->position().y;
    playthrough::PlaythroughDriver driver(run.seed);
    std::vector<eng::Ref<zot::Character>> bikers;
    bool rode = false, swung = false, punched = false, rolled = false, timed = false, lowered = false, raised = false;
    for (long frame = 0; frame < 60 * 240 && driver.outcome() == playthrough::PlaythroughDriver::Outcome::Playing;
         ++frame) {
        driver.Step(frame);
        Step();
        if (zot::LevelManager* lm = zot::LevelManager::instance())
            for (const auto& cc : lm->GetCommanders())
                if (zot::Character* c = cc ? cc->character() : nullptr; c && zot::CharacterStats_BIKER::Get(c)) {
                    if (std::none_of(bikers.begin(), bikers.end(), [&](auto& r) { return r.Get() == c; }))
                        bikers.emplace_back(c);
                    rode |= dynamic_cast<zot::CharacterState_BIKER_MOVE*>(c->currentState()) != nullptr;
                }
        swung |= door->_hitting;
        punched |= fist->_hitting;
        rolled |= cart->speed > 1.0f;
        timed |= timeBar->isStarted;
        lowered |= !lift->isUp();
        raised |= bar->transform()->position().y > barStart + 2.0f;
    }
    ASSERT_EQ(driver.outcome(), playthrough::PlaythroughDriver::Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_TRUE(rode) << "the bikers rode";
    ASSERT_EQ(bikers.size(), 2u);
    for (const auto& b : bikers) {
        ASSERT_TRUE(b) << "a beaten biker is kept, switched off";
        zot::CharacterStats_BIKER* s = zot::CharacterStats_BIKER::Get(b.Get());
        EXPECT_TRUE(s->dropped());
        EXPECT_TRUE(s->IsDead()) << "its rider was beaten";
    }
    EXPECT_TRUE(swung) << "the door swung";
    EXPECT_TRUE(punched) << "the fist swept";
    EXPECT_TRUE(rolled) << "the cart rolled";
    EXPECT_TRUE(fallen->activeSelf()) << "the platform fell";
    EXPECT_TRUE(lowered) << "the scales sent the lift down";
    EXPECT_TRUE(raised) << "and the bar on its rope up";
    EXPECT_TRUE(timed) << "the time bar ran over the exit area";
}

INSTANTIATE_TEST_SUITE_P(Runs, Devices2Playthrough, playthrough::LevelRuns(), playthrough::DescribeRun);

}  // namespace
