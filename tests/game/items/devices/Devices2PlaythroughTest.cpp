// The second devices test level played by the playthrough driver, for two players and for one with the
// computer partner, on three seeds each: both bikers ride in and drop their riders, who are beaten; the
// cart rolls along its rail; the fist sweeps; the door swings into the enemies behind it; the platform
// falls; the scales send the lift down and the bar on its rope up while a hero stands on them; the time
// bar runs over the exit area; and the run ends at the level-complete screen without an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/enemies/biker/CharacterState_BIKER.h"
#include "game/enemies/biker/CharacterStats_BIKER.h"
#include "game/items/devices/ElevatorItem.h"
#include "game/items/devices/hazards/DamagerCartItem.h"
#include "game/items/devices/hazards/DamagerDoor.h"
#include "game/items/devices/hazards/InvisibleFist.h"
#include "game/items/devices/platforms/RotatingPlatformItem.h"
#include "game/items/devices/timers/TimeBar.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/DirectLevelRun.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughRuns.h"

namespace {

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
