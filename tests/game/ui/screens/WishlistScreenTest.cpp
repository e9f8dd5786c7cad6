// The end screen as its scene places it: both heroes are handed to the computer and cannot be beaten
// there, the hero switch and the pause are off, the arcade lights blink along the screen's curve, and the
// buttons beside the store's lead to the credits and back to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/CharacterSwitcher.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/menu/GUIButton.h"
#include "game/ui/screens/WishlistSplash.h"
#include "support/EngineFixture.h"

namespace {

using zot::PlayerManager;

class WishlistScreen : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        zot::Main::StartDirect();
    }
    // The screen reached with two players at the keys.
    void Load() {
        PlayerManager::Join(0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
        PlayerManager::Join(1, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::ORVANEL);
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("WISHLIST"));
        Step(3);
        splash = eng::World::FindFirst<zot::WishlistSplash>();
        ASSERT_NE(splash, nullptr);
    }
    zot::GUIButton* Button(const char* name) {
        eng::GameObject* go = eng::World::FindByName(name);
        return go ? go->GetComponent<zot::GUIButton>() : nullptr;
    }
    // Presses `name` and plays on until another scene is up; answers its name.
    std::string Press(const char* name) {
        zot::GUIButton* b = Button(name);
        if (!b) return "no button " + std::string(name);
        b->ConfirmDown();
        for (int i = 0; i < 200 && eng::SceneManager::ActiveSceneName() == "WISHLIST"; ++i) Step();
        return eng::SceneManager::ActiveSceneName();
    }

    zot::WishlistSplash* splash = nullptr;
};

TEST_F(WishlistScreen, TheHeroesStandForTheComputerUnbeatenWithTheSwitchAndThePauseOff) {
    Load();
    EXPECT_TRUE(PlayerManager::AreBothCPU());
    auto* switcher = eng::World::FindFirst<zot::CharacterSwitcher>(true);
    ASSERT_NE(switcher, nullptr);
    EXPECT_FALSE(switcher->enabled());
    EXPECT_FALSE(zot::Game::instance()->canPause);

    zot::LevelManager* lm = zot::LevelManager::instance();
    ASSERT_NE(lm, nullptr);
    zot::CharacterStats* stats = lm->quab->stats.Get();
    stats->health = 1.0f;
    Step();
    EXPECT_EQ(stats->health, stats->maxHealth);
}

TEST_F(WishlistScreen, TheArcadeLightsBlinkAlongTheCurve) {
    Load();
    ASSERT_EQ(splash->arcadeLight.size(), 2u);
    float low = 2.0f, high = -1.0f;
    for (int i = 0; i < 60; ++i) {
        Step();
        const float want = splash->arcadeLightCA.Evaluate(static_cast<float>(eng::Time::Now()));
        for (const auto& light : splash->arcadeLight) {
            ASSERT_NE(light.Get(), nullptr);
            EXPECT_NEAR(light->color().a, want, 0.02f);
        }
        low = std::min(low, splash->arcadeLight[0]->color().a);
        high = std::max(high, splash->arcadeLight[0]->color().a);
    }
    EXPECT_LT(low, 0.4f) << "a second of play sees them dim";
    EXPECT_GT(high, 0.8f) << "and bright";
}

TEST_F(WishlistScreen, TheButtonsBesideTheStoresLeadToTheCreditsAndToTheMenuFromTheStart) {
    Load();
    EXPECT_NE(Button("Store"), nullptr);
    EXPECT_EQ(Press("Credits"), "CREDITS_ZOT2");

    Load();
    zot::LevelLogic::currentCheckpoint = "TR_CHECKPOINT_01";
    EXPECT_EQ(Press("MainMenu"), "MENU");
    EXPECT_EQ(zot::LevelLogic::currentCheckpoint, "TR_START");
}

}  // namespace
