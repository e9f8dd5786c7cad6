// The devices test level, played the way players play it: the heavy hero walks up to each device, is
// offered it by the hint row, presses its button and watches it answer (the lever opens the door, the
// button's punch opens the shutter, the panel's use moves the level on), then walks on to the level's end
// with the agile hero following.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/core/platform/Platform.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/devtools/PlayerView.h"
#include "game/items/devices/ActivatorByAttack.h"
#include "game/items/devices/AnimatedDoor.h"
#include "game/items/devices/SwitchItem.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/prompts/HUDButtonHint.h"
#include "game/ui/prompts/HintManager.h"
#include "support/DirectLevelRun.h"
#include "support/ScriptedPad.h"
#include "tests/support/playthrough/PlaythroughDriver.h"

namespace {

using BS = zot::InputState::ButtonState;

class DevicesLevelRun : public test::DirectLevelRun {
protected:
    DevicesLevelRun() : DirectLevelRun("zot-devices") {}
};

class DevicesLevel : public DevicesLevelRun {
protected:
    void SetUp() override {
        DevicesLevelRun::SetUp();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_DEVICESTEST"));
        Step(2);
        lm = zot::LevelManager::instance();
        ASSERT_NE(lm, nullptr);
        quab = lm->quab.Get();
        ASSERT_NE(quab, nullptr);
        orvanel = lm->orvanel.Get();
        ASSERT_NE(orvanel, nullptr);
        pad = test::PlugPad(quab);
        friendPad = test::PlugPad(orvanel);
    }
    template <class T>
    static T* Find(const char* name) {
        eng::GameObject* go = eng::World::FindByName(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // One frame with the stick along x towards `x` (or still) and a button pressed; the pad is cleared
    // after every frame, so whatever is held is written again.
    void Frame(float move, BS grab = BS::OFF, BS attack = BS::OFF) {
        pad->state().moveVector = {move, 0, 0};
        pad->state().lookVector = {move, 0, 0};
        pad->state().grab = grab;
        pad->state().attack0 = attack;
        // The second player keeps up, a few steps behind: the camera holds both heroes on screen.
        const float behind = quab->GetPosition().x - 3.0f - orvanel->GetPosition().x;
        const float follow = std::fabs(behind) > 1.0f ? (behind > 0 ? 1.0f : -1.0f) : 0.0f;
        friendPad->state().moveVector = {follow, 0, 0};
        friendPad->state().lookVector = {follow, 0, 0};
        Step();
    }
    // Walks to x, then stands facing right; false when it takes too long.
    bool WalkTo(float x) {
        for (int i = 0; i < 600; ++i) {
            const float dx = x - quab->GetPosition().x;
            if (std::fabs(dx) < 0.25f) break;
            Frame(dx > 0 ? 1.0f : -1.0f);
        }
        Frame(0.3f);  // a touch to the right: face the devices ahead
        for (int i = 0; i < 10; ++i) Frame(0.0f);
        return std::fabs(x - quab->GetPosition().x) < 0.6f;
    }
    // The button the hint row offers the heavy hero over `device`, or "" when it offers nothing there.
    std::string Offered(eng::Component* device) {
        for (int i = 0; i < 3; ++i) Frame(0.0f);
        eng::Ref<zot::HUDButtonHint>* h = lm->hintManager->cachedButtonsHints.Find(quab);
        if (!h || !h->Get() || !(*h)->visible() || (*h)->_gameElement.Get() != device) return "";
        return (*h)->actionName;
    }
    bool UntilIdle() {
        for (int i = 0; i < 300; ++i) {
            if (dynamic_cast<zot::CharacterState_IDLE*>(quab->currentState())) return true;
            Frame(0.0f);
        }
        return false;
    }

    zot::LevelManager* lm = nullptr;
    zot::Character* quab = nullptr;
    zot::Character* orvanel = nullptr;
    test::Pad* pad = nullptr;
    test::Pad* friendPad = nullptr;
};

TEST_F(DevicesLevel, TheHeroWorksEachDeviceFromWhereAPlayerWouldAndTheLevelEnds) {
    auto* lever = Find<zot::SwitchItem>("LEVER");
    auto* door = Find<zot::AnimatedDoor>("DOOR");
    auto* button = Find<zot::ActivatorByAttack>("BUTTON");
    auto* shutter = Find<zot::AnimatedDoor>("SHUTTER");
    auto* panel = Find<zot::SwitchItem>("TR_PANEL");
    ASSERT_TRUE(lever && door && button && shutter && panel);

    ASSERT_TRUE(WalkTo(-7.6f));
    EXPECT_EQ(Offered(lever), "Grab");
    Frame(0.0f, BS::DOWN);
    ASSERT_TRUE(UntilIdle());
    EXPECT_TRUE(lever->IsON);
    EXPECT_TRUE(door->IsOpen()) << "the lever opened the door";

    ASSERT_TRUE(WalkTo(3.0f));
    EXPECT_EQ(Offered(button), "Attack0");
    Frame(0.0f, BS::OFF, BS::DOWN);
    for (int i = 0; i < 40; ++i) Frame(0.0f);
    EXPECT_TRUE(shutter->IsOpen()) << "the punch on the button opened the shutter";
    EXPECT_FALSE(button->GetComponent<eng::Collider>()->enabled()) << "it takes one hit";

    ASSERT_TRUE(WalkTo(11.0f));
    EXPECT_EQ(Offered(panel), "Grab");
    EXPECT_EQ(zot::LevelLogic::Instance()->currentLogicItem()->gameObject()->name(), "TR_PANEL");
    Frame(0.0f, BS::DOWN);
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(zot::LevelLogic::Instance()->currentLogicItem()->gameObject()->name(), "TR_LADDER");
    EXPECT_EQ(Find<zot::SwitchItem>("TR_PANEL"), nullptr) << "the panel served its trigger once";

    WalkTo(21.0f);
    EXPECT_TRUE(zot::Game::instance()->IsState<zot::GameState_LEVELCOMPLETE>());
}

// What the view tells a program that plays the level of each device, read off the devices themselves: the
// lever and the panel are worked from their points facing them, the button is struck from along the street;
// each names the button its hint row shows and whom it takes, until it has answered.
TEST_F(DevicesLevel, TheViewTellsWhereEachDeviceIsUsedWithWhatButtonUntilItHasAnswered) {
    const auto named = [](const zot::PlayerView& v, const std::string& name) -> const zot::PlayerView::Affordance* {
        for (const zot::PlayerView::Affordance& a : v.affordances)
            if (a.name == name) return &a;
        return nullptr;
    };
    const auto takes = [](const zot::PlayerView::Affordance& a, zot::Character* hero) {
        return std::find(a.takes.begin(), a.takes.end(), hero->InstanceId()) != a.takes.end();
    };
    zot::PlayerView v = zot::PlayerView::Read();
    ASSERT_EQ(v.affordances.size(), 3u);
    const zot::PlayerView::Affordance* lever = named(v, "LEVER");
    ASSERT_NE(lever, nullptr);
    EXPECT_TRUE(lever->atPoint);
    EXPECT_NEAR(lever->standAt.x, -7.2f, 1e-4f);
    EXPECT_EQ(lever->face, 1.0f);
    EXPECT_EQ(lever->action, "Grab");
    EXPECT_TRUE(takes(*lever, quab) && takes(*lever, orvanel)) << "both heroes are players'";
    EXPECT_FALSE(lever->done);
    const zot::PlayerView::Affordance* button = named(v, "BUTTON");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->atPoint);
    EXPECT_GT(button->strikeFrom, 1.0f);
    EXPECT_EQ(button->action, "Attack0");
    EXPECT_EQ(button->press, zot::PlayerView::Affordance::Press::TAP);
    const zot::PlayerView::Affordance* panel = named(v, "TR_PANEL");
    ASSERT_NE(panel, nullptr);
    EXPECT_NEAR(panel->standAt.x, 11.2f, 1e-4f);
    EXPECT_FALSE(panel->done);

    ASSERT_TRUE(WalkTo(-7.6f));
    Frame(0.0f, BS::DOWN);
    bool usedByHim = false;
    for (int i = 0; i < 30 && !usedByHim; ++i, Frame(0.0f))
        usedByHim = named(zot::PlayerView::Read(), "LEVER")->user == quab->InstanceId();
    EXPECT_TRUE(usedByHim) << "in use while he works it";
    ASSERT_TRUE(UntilIdle());
    v = zot::PlayerView::Read();
    EXPECT_TRUE(named(v, "LEVER")->done) << "thrown, the lever asks nothing more";
    EXPECT_EQ(named(v, "LEVER")->user, 0u);
    EXPECT_FALSE(named(v, "BUTTON")->done);

    ASSERT_TRUE(WalkTo(3.0f));
    Frame(0.0f, BS::OFF, BS::DOWN);
    for (int i = 0; i < 40; ++i) Frame(0.0f);
    v = zot::PlayerView::Read();
    EXPECT_TRUE(named(v, "BUTTON")->done) << "a button that takes one blow is done once struck";
    EXPECT_TRUE(named(v, "BUTTON")->takes.empty());
}

// The playthrough driver at the players' keys, for two players and for one with the computer partner, on
// three seeds each: it has no play of its own for this level, only what the view says each device asks;
// each device answers the way a player works it, the computer partner keeping up is handed the ladder's
// delegate by its AI area (its climb is the partner delegates' play test's), and the run reaches the
// level-complete screen without an error.
// The player slots a level start sets stay for the process's later levels (as after hero selection):
// each number of players is a test of its own.
class DevicesPlaythrough : public DevicesLevelRun {
protected:
    void PlayOnThreeSeeds(int humans) {
        zot::PlayerSlotsPreset::humanPlayersOverride = humans;
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_DEVICESTEST"));
            zot::Character* partner = zot::LevelManager::instance()->orvanel.Get();
            auto* lever = eng::World::FindByName("LEVER")->GetComponent<zot::SwitchItem>();
            auto* door = eng::World::FindByName("DOOR")->GetComponent<zot::AnimatedDoor>();
            auto* shutter = eng::World::FindByName("SHUTTER")->GetComponent<zot::AnimatedDoor>();
            playthrough::PlaythroughDriver driver(seed);
            bool leverPulled = false, doorOpened = false, shutterOpened = false, partnerHandedTheClimb = false;
            auto* cpu = dynamic_cast<zot::CharacterCommander_CPU*>(partner->commander.Get());
            for (long frame = 0; frame < 3600 && driver.outcome() == playthrough::PlaythroughDriver::Outcome::Playing;
                 ++frame) {
                driver.Step(frame);
                Step();
                leverPulled |= lever->IsON;
                doorOpened |= door->IsOpen();
                shutterOpened |= shutter->IsOpen();
                partnerHandedTheClimb |= cpu && cpu->currentAIFlowchartName() == "Common/ScriptDelegate";
            }
            ASSERT_EQ(driver.outcome(), playthrough::PlaythroughDriver::Outcome::LevelComplete)
                << driver.WhereItStands();
            EXPECT_TRUE(leverPulled && doorOpened) << "the lever opened the door";
            EXPECT_TRUE(shutterOpened) << "the button opened the shutter";
            EXPECT_EQ(eng::World::FindByName("TR_PANEL")->GetComponent<zot::SwitchItem>(), nullptr)
                << "the panel was used for the level's way on";
            if (humans == 1) {
                EXPECT_TRUE(partnerHandedTheClimb) << "the computer partner kept up and took the ladder's delegate";
            }
        }
        zot::PlayerSlotsPreset::humanPlayersOverride = -1;
    }
};

TEST_F(DevicesPlaythrough, TwoPlayersWorkEveryDeviceAndReachTheEnd) { PlayOnThreeSeeds(2); }

TEST_F(DevicesPlaythrough, OnePlayerWorksEveryDeviceWithThePartnerAlongside) { PlayOnThreeSeeds(1); }

}  // namespace
