// The debug read-outs and the debug party join screen: the damage label's lines and life, the on-screen
// log's lines and its switching off and on, and the join screen's hand-over, keyboard layouts, pads over a
// full table and hero button.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/core/Main.h"
#include "game/devtools/CombatDebugText.h"
#include "game/devtools/OnScreenLog.h"
#include "game/devtools/TempMinigamePlayerSelection.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/EngineFixture.h"
#include "support/HeldKey.h"

namespace {

using zot::CombatDebugText;
using zot::Player;
using zot::PlayerManager;

// Both functions take plain numbers and return text, so no scene or character is needed here.
TEST(CombatDebugTextLines, HealthIsClampedForShowAndTheItemBonusIsAppended) {
    EXPECT_EQ(CombatDebugText::DamageLine(12.5f), "-12.5");
    struct Case {
        float health, max, percentage, item;
        const char* line;
    };
    // The shown numbers are limited, not the inputs: 1500 health reads 1000 and -20 reads 0, while
    // health above its own maximum stays (1000/100). The percentage has a higher limit, so 1500
    // passes unchanged and 5000 reads 2000. An item bonus of 0 leaves the suffix out altogether.
    for (const Case c :
         {Case{1500, 100, 1500, 0, "1000/100 ( 1500% )"}, Case{-20, 100, -20, 0, "0/100 ( 0% )"},
          Case{50, 100, 5000, 0, "50/100 ( 2000% )"}, Case{40, 80, 50, 2.5f, "40/80 ( 50% ) +ITEM MELEE DMG FLAT:2.5"}})
        EXPECT_EQ(CombatDebugText::HealthLine(c.health, c.max, c.percentage, c.item), c.line);
}

class DebugReadouts : public test::EngineFixture {};

TEST_F(DebugReadouts, TheDamageLabelRisesOverTheCharacterAndGoesAfterTwoAndAHalfSeconds) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_PLAYTEST"));
    Step(2);
    zot::LevelManager* level = zot::LevelManager::instance();
    ASSERT_TRUE(level && level->quab != nullptr);
    zot::Character* quab = level->quab.Get();
    CombatDebugText* label = CombatDebugText::Create(quab, 7.0f, 0.0f);
    ASSERT_NE(label, nullptr);
    // The label destroys itself during the steps below, after which the raw pointer dangles. The
    // Ref compares equal to null once its object is gone, so the later checks go through it.
    eng::Ref<CombatDebugText> kept(label);
    // Taken once, at creation: the label starts 3 units over the character's position and its 4
    // unit rise is measured from there, ending 7 above.
    const float y0 = quab->transform()->position().y + 3.0f;
    EXPECT_NEAR(label->transform()->position().y, y0, 1e-4f);
    ASSERT_NE(label->damageText, nullptr);
    EXPECT_EQ(label->damageText->text(), "-7");
    // Only the slash is looked for, because the health figures come from the loaded level's
    // character.
    EXPECT_NE(label->hpText->text().find("/"), std::string::npos);
    Step(125);  // a little over two seconds: risen all the way
    ASSERT_NE(kept, nullptr);
    EXPECT_NEAR(kept->transform()->position().y, y0 + 4.0f, 1e-3f);
    // 165 steps in all, about 2.75 seconds at 60 steps a second, which is past the label's two and
    // a half.
    Step(40);
    EXPECT_EQ(kept, nullptr);
}

TEST_F(DebugReadouts, TheLogListsEveryLineWhileOnAndKeepsItsLinesWhenSwitchedOff) {
    eng::GameObject* canvas = eng::GameObject::Create("DebugCanvas");
    eng::GameObject* content = eng::GameObject::Create("Content", canvas->transform());
    eng::GameObject* line = eng::GameObject::Create("Line", canvas->transform());
    line->AddComponent<eng::TextMesh>();
    line->SetActive(false);
    // The canvas stays off while the component is added and its two references are set, so the log
    // first becomes active with its template and scroll content in place.
    canvas->SetActive(false);
    auto* log = canvas->AddComponent<zot::OnScreenLog>();
    log->logLineTemplate = line;
    log->logScrollRect = content->transform();
    canvas->SetActive(true);
    eng::Log::Info("first");
    eng::Log::Warning("second");
    eng::Log::Exception("thrown");
    Step(1);
    ASSERT_EQ(log->createdUILogGO.size(), 3u);
    // Names count from 1 while the list counts from 0.
    EXPECT_EQ(log->createdUILogGO[0]->name(), "Log1");
    EXPECT_EQ(log->createdUILogGO[2]->name(), "Log3");
    // Looks the list up at each call, so it also reads the fourth line, added further down.
    const auto text = [&](std::size_t i) { return log->createdUILogGO[i]->GetComponent<eng::TextMesh>()->text(); };
    EXPECT_NE(text(0).find("\n  [Log] : first"), std::string::npos) << text(0);
    EXPECT_NE(text(1).find("\n  [Warning] : second"), std::string::npos) << text(1);
    EXPECT_EQ(text(2).find("thrown"), std::string::npos) << "an exception shows only its stack trace";
    EXPECT_EQ(zot::OnScreenLog::LineOf("thrown", "at here", eng::LogType::Exception), "at here");
    EXPECT_EQ(log->createdUILogGO[0]->transform()->parent(), content->transform());
    // A line logged while the component is off is dropped, not queued: three lines before and
    // "back" after make four, and the printed total agrees.
    log->SetEnabled(false);
    eng::Log::Info("while off");
    Step(1);
    log->SetEnabled(true);
    eng::Log::Info("back");
    Step(1);
    ASSERT_EQ(log->createdUILogGO.size(), 4u);
    EXPECT_NE(text(3).find("back"), std::string::npos);
    EXPECT_EQ(log->totalLogPrinted, 4);
}

class JoinScreen : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        // Seats are kept behind static calls and could outlast a test; a human left in one would
        // make the screen hand over on its first step.
        PlayerManager::Clear();
        minigame = eng::GameObject::Create("Minigame");
        // Starts inactive, so its active flag tells the tests whether the hand-over has happened.
        minigame->SetActive(false);
        screen = eng::GameObject::Create("Join")->AddComponent<zot::TempMinigamePlayerSelection>();
        screen->minigame = minigame;
    }
    // Holds the key for one step and releases it for another, so that a second tap of the same key
    // counts as a new press and not as one long hold.
    void Tap(SDL_Scancode key) {
        test::HoldKey(true, key);
        Step(1);
        test::HoldKey(false, key);
        Step(1);
    }
    eng::GameObject* minigame = nullptr;
    zot::TempMinigamePlayerSelection* screen = nullptr;
};

TEST_F(JoinScreen, PlayersBoundByTheMenusStartTheMinigameAtOnce) {
    // The seat has to be filled before the first step, since that step is where the screen finds
    // it and hands over.
    PlayerManager::Join(0, Player::CONTROLLER::HUMAN, Player::CHARACTER::QUAB);
    Step(1);
    EXPECT_TRUE(minigame->activeSelf());
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(JoinScreen, EachKeyboardLayoutJoinsOnceAndStartHandsOver) {
    // With no one seated the same first step must leave the minigame off.
    Step(1);
    ASSERT_FALSE(minigame->activeSelf());
    // The default layout's attack key, twice: one seat.
    Tap(SDL_SCANCODE_G);
    Tap(SDL_SCANCODE_G);
    EXPECT_EQ(PlayerManager::CountHUMAN(), 1);
    EXPECT_EQ(PlayerManager::player(0).keyboardMap, Player::KEYBOARDMAP::DEFAULT);
    EXPECT_EQ(PlayerManager::player(0).character, Player::CHARACTER::QUAB);
    // One message for two taps shows that the second was ignored, not that it seated the same
    // player again. The double space is part of the logged text.
    EXPECT_EQ(CountLogged("DEFAULT  LAYOUT KEY PRESSED... Assign to Player 0"), 1);
    // The other layout's key: the next free seat.
    Tap(SDL_SCANCODE_KP_1);
    EXPECT_EQ(PlayerManager::CountHUMAN(), 2);
    EXPECT_EQ(PlayerManager::player(1).keyboardMap, Player::KEYBOARDMAP::ALTERNATIVE);
    EXPECT_EQ(CountLogged("ALTERNATIVE LAYOUT KEY PRESSED... Assign to Player 1"), 1);
    screen->StartMinigame();
    EXPECT_TRUE(minigame->activeSelf());
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(JoinScreen, AFullTableSeatsTheNextDeviceOverTheFirstSlotAndTheHeroButtonCyclesSix) {
    for (int s = 0; s < 4; ++s) PlayerManager::Join(s, Player::CONTROLLER::HUMAN, Player::CHARACTER::QUAB);
    // A full table gives 0 and no error value, so a caller cannot tell from the result alone that
    // slot 0 is already taken.
    EXPECT_EQ(zot::TempMinigamePlayerSelection::GetFirstUnassignedPlayer(), 0);
    PlayerManager::Leave(2);
    EXPECT_EQ(zot::TempMinigamePlayerSelection::GetFirstUnassignedPlayer(), 2);
    Player::CHARACTER c = Player::CHARACTER::NONE;
    std::vector<Player::CHARACTER> seen;
    // Each result is fed into the next call, so six calls starting from NONE must visit the five
    // other values and come back to NONE.
    for (int i = 0; i < 6; ++i) seen.push_back(c = zot::TempMinigamePlayerSelection::NextCharacter(c));
    EXPECT_EQ(seen, (std::vector<Player::CHARACTER>{Player::CHARACTER::AUTO, Player::CHARACTER::QUAB,
                                                    Player::CHARACTER::ORVANEL, Player::CHARACTER::QUAB_ALT,
                                                    Player::CHARACTER::ORVANEL_ALT, Player::CHARACTER::NONE}));
}

}  // namespace
