// The aimed-throw card of the Chinatown streets: it opens after its delay on the pausable clock, for the
// single human player, unless a drop-down ladder is already out.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/levels/setpieces/chinatown/LVL05_CHINATOWN_Tutorial01.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/tutorials/HUDTutorialSplash.h"
#include "tests/game/GameLevel.h"
#include "tests/support/EngineFixture.h"

namespace {

using zot::LVL05_CHINATOWN_Tutorial01;
using zot::Player;
using zot::PlayerManager;

// Sets up a HUD, one human player and a card with two ladders, then starts the card's delay under
// different ladder states and looks at whether a splash was created. Time is stepped once with the
// game paused and once with it running, so that only the second stretch may use up the delay.
class ChinatownThrowCard : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(level.Load());
        eng::Input::Initialize();
        eng::GameObject::Create("HUD")->AddComponent<zot::HUDManager>();
        PlayerManager::Join(0, Player::CONTROLLER::HUMAN, Player::CHARACTER::ORVANEL);
        eng::GameObject* go = eng::GameObject::Create("TUTORIAL_THROW");
        card = go->AddComponent<LVL05_CHINATOWN_Tutorial01>();
        card->delayTime = 1.0f;
        for (int i = 0; i < 2; ++i) {
            auto* ladder = eng::GameObject::Create("Ladder")->AddComponent<eng::BoxCollider>();
            // A ladder counts as out when its collider is enabled, so both begin as not out.
            ladder->SetEnabled(false);
            card->dropDownLadders.emplace_back(ladder);
        }
        Step();
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    test::GameLevel level;
    LVL05_CHINATOWN_Tutorial01* card = nullptr;
};

TEST_F(ChinatownThrowCard, OpensAfterItsDelayForTheSinglePlayerUnlessALadderIsOut) {
    struct Case {
        int ladderOut;  // -1 none
        bool opens;
    };
    // The refused case has to come first: once a card has opened, its pointer stays set and the
    // null check after the pause would fail in a later pass.
    for (const Case c : {Case{1, false}, Case{-1, true}}) {
        // Index 1 enables only the second ladder, so a look at the first alone would miss it; -1
        // matches no index and leaves both off.
        for (int i = 0; i < 2; ++i) card->dropDownLadders[std::size_t(i)]->SetEnabled(i == c.ladderOut);
        card->StartDelayTutorial();
        level.game->Pause();
        // Twice the 1 s delay, so a clock that ran on through the pause would have opened the card
        // by now.
        Seconds(2.0f);
        level.game->Resume();
        EXPECT_EQ(card->_switchCharacterTutorial, nullptr) << "the pause does not count";
        Seconds(1.1f);
        EXPECT_EQ(card->_switchCharacterTutorial != nullptr, c.opens) << c.ladderOut;
    }
    ASSERT_NE(card->_switchCharacterTutorial, nullptr);
    EXPECT_FALSE(card->_switchCharacterTutorial->lockHide);
    EXPECT_EQ(LVL05_CHINATOWN_Tutorial01::CardPlayer(), 0);
}

}  // namespace
