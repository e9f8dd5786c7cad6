// The button lessons with both heroes on a small level: cutscenes without a timeline end at
// once, so each lesson runs straight to its next prompt, and keys pressed the way the window brings them
// in answer the prompts. A lesson waits for the press of the hero it names, on the frame of the press,
// takes the player through the hero switches, and at its end switches on the enemies it held back and
// hands the level logic on.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/HeroesLevel.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/CharacterAttack_CHARGED.h"
#include "game/devtools/PlayerView.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/CharacterSwitcher.h"
#include "game/levels/tutorials/LVL01_VILLAGE_Tutorial01.h"
#include "game/levels/tutorials/LVL01_VILLAGE_Tutorial02.h"
#include "game/levels/tutorials/LVL02_MARKET_Tutorial01.h"
#include "support/HeldKey.h"

namespace {

using zot::LVL01_VILLAGE_Tutorial01;
using zot::LVL01_VILLAGE_Tutorial02;
using T1 = LVL01_VILLAGE_Tutorial01::TUTORIAL_STATE;
using T2 = LVL01_VILLAGE_Tutorial02::TUTORIAL_STATE;
using zot::LVL02_MARKET_Tutorial01;
using TM = LVL02_MARKET_Tutorial01::TUTORIAL_STATE;

// The first keyboard layout's keys.
constexpr SDL_Scancode kAttack0 = SDL_SCANCODE_G;
constexpr SDL_Scancode kAttack1 = SDL_SCANCODE_H;
constexpr SDL_Scancode kBlock = SDL_SCANCODE_J;
constexpr SDL_Scancode kSwitch = SDL_SCANCODE_TAB;

class ButtonLessons : public test::HeroesLevel {
protected:
    // One player on the heavy hero, or two players.
    void Level(bool twoPlayers) {
        zot::PlayerManager::Join(0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
        if (twoPlayers) zot::PlayerManager::Join(1, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::ORVANEL);
        Build();
        enemy = Spawn("Characters/ENEMY_BASE", {6, 0, 0});
        ASSERT_TRUE(enemy);
        enemy->SetEnabled(false);
        for (const char* name : {"TR_LESSON", "TR_AFTER"}) {
            auto* item = eng::GameObject::Create(name)->AddComponent<zot::LTrigger>();
            item->GoOnPassX = false;
            (name[3] == 'L' ? lesson : after) = item;
        }
        zot::LevelLogic::currentCheckpoint = "TR_LESSON";
        eng::GameObject::Create("_LOGIC")->AddComponent<zot::LevelLogic>();
        Step();
    }
    zot::Cutscene* Scene(const char* name) { return eng::GameObject::Create(name)->AddComponent<zot::Cutscene>(); }
    template <class L>
    L* Lesson() {
        eng::GameObject* go = eng::GameObject::Create("Lesson");
        go->SetActive(false);
        L* l = go->AddComponent<L>();
        l->FromLogicItem = lesson;
        l->GoOnEndTutorial = after;
        l->enemies = {enemy};
        return l;
    }
    void Press(SDL_Scancode key) {
        test::HoldKey(true, key);
        Step();
        test::HoldKey(false, key);
        Step();
    }
    std::string Current() const {
        zot::LogicItem* i = zot::LevelLogic::Instance()->currentLogicItem();
        return i ? i->gameObject()->name() : std::string();
    }
    bool QuabHuman() const { return zot::PlayerManager::IsQuabHumanPlayer(); }

    zot::Character* enemy = nullptr;
    zot::LTrigger* lesson = nullptr;
    zot::LTrigger* after = nullptr;
};

TEST_F(ButtonLessons, OnePlayerPunchesAndStrikesWithEachHeroSwitchingBetweenTheSteps) {
    Level(false);
    auto* l = Lesson<LVL01_VILLAGE_Tutorial01>();
    l->CS_tutorial01 = Scene("CS1");
    // Held from before the step, the button counts only when it goes down again.
    test::HoldKey(true, kAttack0);
    Step();
    l->gameObject()->SetActive(true);
    Step(2);
    EXPECT_FALSE(lesson->isEnabled) << "the item that started it is off";
    EXPECT_EQ(l->_startingCharacter.Get(), quab);
    ASSERT_EQ(l->_state, T1::HIT_QUAB) << "the player already has the heavy hero: the switch passes";
    EXPECT_NE(dynamic_cast<zot::CharacterState_CUTSCENE*>(quab->currentState()), nullptr) << "frozen";
    EXPECT_NE(dynamic_cast<zot::CharacterState_CUTSCENE*>(orvanel->currentState()), nullptr);
    Step(3);
    EXPECT_EQ(l->_state, T1::HIT_QUAB);
    test::HoldKey(false, kAttack0);
    Step();
    Press(kAttack1);
    EXPECT_EQ(l->_state, T1::HIT_QUAB) << "the other button does nothing";
    Press(kAttack0);
    ASSERT_EQ(l->_state, T1::SWITCH_CHAR) << "on to take over the agile hero";
    EXPECT_EQ(l->_switchToChar.Get(), orvanel);
    Step(3);
    EXPECT_EQ(l->_state, T1::SWITCH_CHAR) << "it waits for the player to switch";
    zot::PlayerManager::Switch();
    Step(2);
    ASSERT_EQ(l->_state, T1::HIT_ORVANEL);
    EXPECT_FALSE(lm->canSwitchCharacters) << "a passed switch step takes switching away again";
    Press(kAttack0);
    EXPECT_EQ(l->_state, T1::HIT_ORVANEL2) << "the agile hero is the player's already";
    Press(kAttack1);
    ASSERT_EQ(l->_state, T1::SWITCH_CHAR);
    EXPECT_EQ(l->_switchToChar.Get(), quab);
    zot::PlayerManager::Switch();
    Step(2);
    ASSERT_EQ(l->_state, T1::HIT_QUAB2);
    EXPECT_EQ(Current(), "TR_LESSON");
    Press(kAttack1);
    EXPECT_TRUE(l->ended());
    EXPECT_EQ(Current(), "TR_AFTER") << "the level logic goes on";
    EXPECT_TRUE(enemy->enabled()) << "the held-back enemy comes on";
    EXPECT_FALSE(enemy->destroyOnDeath);
    EXPECT_TRUE(QuabHuman()) << "the player ends on the hero he started with";
}

// On a pad or keys the switch card cannot be touched away and holds off the pause menu: the level's switch
// button is the player's only way past it, and it swaps only while the level allows it.
TEST_F(ButtonLessons, AtASwitchStepTheSwitchButtonTakesOverTheOtherHero) {
    Level(false);
    eng::GameObject::Create("Switcher")->AddComponent<zot::CharacterSwitcher>();
    auto* l = Lesson<LVL01_VILLAGE_Tutorial01>();
    l->gameObject()->SetActive(true);
    Step(2);
    ASSERT_EQ(l->_state, T1::HIT_QUAB);
    Press(kAttack0);
    ASSERT_EQ(l->_state, T1::SWITCH_CHAR);
    lm->canSwitchCharacters = false;
    Press(kSwitch);
    EXPECT_EQ(l->_state, T1::SWITCH_CHAR);
    EXPECT_TRUE(QuabHuman()) << "no swap while the level forbids it";
    lm->canSwitchCharacters = true;
    Press(kSwitch);
    EXPECT_FALSE(QuabHuman());
    EXPECT_EQ(l->_state, T1::HIT_ORVANEL);
}

// The first player's attack key is also the pause menu's confirm: choosing Resume is no answer to a prompt.
TEST_F(ButtonLessons, AKeyPressedInThePauseMenuDoesNotAnswerThePrompt) {
    Level(false);
    auto* l = Lesson<LVL01_VILLAGE_Tutorial01>();
    l->gameObject()->SetActive(true);
    Step(2);
    ASSERT_EQ(l->_state, T1::HIT_QUAB);
    level.game->Pause();
    ASSERT_TRUE(level.game->IsState<zot::GameState_PAUSE>());
    Press(kAttack0);
    EXPECT_EQ(l->_state, T1::HIT_QUAB);
    level.game->Resume();
    Step();
    Press(kAttack0);
    EXPECT_EQ(l->_state, T1::SWITCH_CHAR);
}

TEST_F(ButtonLessons, WithTwoPlayersEverySwitchPassesAtOnceAndNothingIsGivenBack) {
    Level(true);
    auto* l = Lesson<LVL01_VILLAGE_Tutorial01>();
    l->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(l->_state, T1::HIT_QUAB);
    EXPECT_EQ(l->_startingCharacter.Get(), nullptr);
    for (zot::Character* hero : {orvanel, quab}) {
        l->SwitchCharTutorial(hero, T1::HIT_ORVANEL2);
        Step();
        EXPECT_EQ(l->_state, T1::HIT_ORVANEL2) << "each hero has a player: no switch step waits";
        EXPECT_EQ(l->switchCharacterTutorial.Get(), nullptr) << "and no card opens";
    }
    l->ChangeState(T1::FIGHT);
    Step();
    EXPECT_TRUE(l->ended());
    EXPECT_EQ(Current(), "TR_AFTER");
    EXPECT_TRUE(zot::PlayerManager::IsQuabHumanPlayer() && zot::PlayerManager::IsOrvanelHumanPlayer());
}

TEST_F(ButtonLessons, TheBlockLessonHandsThePlayerEachHeroInTurnAndGivesHisOwnBack) {
    Level(false);
    auto* l = Lesson<LVL01_VILLAGE_Tutorial02>();
    l->CS_tutorial06 = Scene("CS6");
    l->gameObject()->SetActive(true);
    Step(2);
    ASSERT_EQ(l->_state, T2::DODGE_ORVANEL);
    EXPECT_FALSE(QuabHuman()) << "the player has the agile hero to block with";
    EXPECT_FALSE(lm->canSwitchCharacters);
    Press(kAttack0);
    EXPECT_EQ(l->_state, T2::DODGE_ORVANEL) << "only the block counts";
    Press(kBlock);
    ASSERT_EQ(l->_state, T2::AUTOFIST_QUAB) << "the cutscene ended at once";
    EXPECT_TRUE(QuabHuman()) << "then the heavy hero";
    Press(kBlock);
    EXPECT_TRUE(l->ended());
    EXPECT_EQ(Current(), "TR_AFTER");
    EXPECT_TRUE(enemy->enabled());
    EXPECT_TRUE(enemy->destroyOnDeath) << "this lesson leaves it as it was";
    EXPECT_TRUE(QuabHuman());
    // Its last cutscene is missing: nothing else would let the heroes go.
    for (zot::Character* hero : {quab, orvanel})
        EXPECT_EQ(dynamic_cast<zot::CharacterState_CUTSCENE*>(hero->currentState()), nullptr)
            << hero->gameObject()->name();
}

// The market's charged blow, on the heavy hero's charged attack of `longest` seconds at most.
class ChargedBlowLesson : public ButtonLessons {
protected:
    void SetUp() override {
        ButtonLessons::SetUp();
        Level(false);
        // The lesson works on the heavy hero's own charged blow.
        charged = dynamic_cast<zot::CharacterAttack_CHARGED*>(quab->attacks->GetByName("ChargedHeavyFist"));
        ASSERT_NE(charged, nullptr);
        captain = Spawn("Characters/ENEMY_BASE", {4, 0, 0});
        ASSERT_TRUE(captain);
        after->LogicEvents.OnExecute.Add([this] { ++executed; });
        eng::GameObject* go = eng::GameObject::Create("Lesson");
        go->SetActive(false);
        l = go->AddComponent<LVL02_MARKET_Tutorial01>();
        l->FromLogicItem = lesson;
        l->GoOnEndTutorial = after;
        l->CharCaptain = captain;
        l->hudButtonHint = eng::TemplateRef("HUD/HUDButtonHint");
        panel = eng::GameObject::Create("Panel");
        l->chargedAttackQuabTutorial = panel;
        go->SetActive(true);
        Step(2);
        EXPECT_EQ(l->_state, TM::SHOW_PANEL) << "the opening cutscene is missing: on at once";
        EXPECT_TRUE(zot::PlayerView::Read().cardOpen) << "the panel holds the play as a card does";
        EXPECT_FALSE(zot::PlayerView::Read().hudCard) << "the set piece's own panel, no card of the HUD's";
        Press(kAttack0);  // any button closes the panel
        EXPECT_FALSE(zot::PlayerView::Read().cardOpen);
        EXPECT_EQ(l->_state, TM::HIT_QO);
        EXPECT_EQ(l->_tutorialCharacter.Get(), quab);
        EXPECT_EQ(l->attackName, "ChargedHeavyFist");
        EXPECT_FALSE(panel->activeSelf());
    }
    // Holds the heavy button for about `seconds`, then lets go.
    void Hold(float seconds) {
        test::HoldKey(true, kAttack1);
        Step(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f);
        test::HoldKey(false, kAttack1);
        Step(2, 1.0f / 60.0f);
    }
    zot::CharacterAttack_CHARGED* charged = nullptr;
    eng::Ref<zot::Character> captain;
    int executed = 0;
    LVL02_MARKET_Tutorial01* l = nullptr;
    eng::GameObject* panel = nullptr;
};

TEST_F(ChargedBlowLesson, AHoldTooShortOrIntoTheEndOfTheChargeIsTriedAgainAndOneInTimeLaunchesTheCaptain) {
    struct Try {
        float longest, hold;
        bool launches;
    };
    for (const Try& t : {Try{4.0f, 0.4f, false}, Try{2.0f, 1.8f, false}, Try{4.0f, 1.2f, true}}) {
        charged->maxChargeTimeToPerformAttack = t.longest;
        Hold(t.hold);
        EXPECT_EQ(l->ended(), t.launches) << "charge of " << t.longest << " s held " << t.hold << " s";
        if (t.launches) break;
        EXPECT_EQ(l->_state, TM::HIT_QO);
        EXPECT_FALSE(l->_pressed);
        EXPECT_EQ(l->chargeDuration, 0.0f);
    }
    EXPECT_EQ(executed, 1) << "the next item runs";
    Step();
    EXPECT_EQ(captain.Get(), nullptr) << "the captain is gone";
    EXPECT_TRUE(quab->commander->input()->active()) << "the player has his hero back";
    EXPECT_TRUE(lm->canSwitchCharacters);
}

// The view shows the prompt over the hero as one to hold, for as long as lands inside the charge he has: a
// hold that long launches the captain, even where the charge leaves little time to let go in.
TEST_F(ChargedBlowLesson, ThePromptAsksAHoldThatLaunchesTheCaptainForTheChargeTheHeroHas) {
    charged->maxChargeTimeToPerformAttack = 1.6f;
    float holdFor = 0.0f;
    for (const zot::PlayerView::Prompt& p : zot::PlayerView::Read().prompts)
        if (p.over == quab->InstanceId() && p.action == "Attack1") holdFor = p.holdFor;
    ASSERT_GT(holdFor, 0.0f) << "a prompt to hold, over the heavy hero";
    Hold(holdFor);
    EXPECT_TRUE(l->ended()) << "held " << holdFor << " s";
}

TEST_F(ChargedBlowLesson, TheHeroWindsUpHisOwnChargedBlowWhileTheButtonIsHeld) {
    test::HoldKey(true, kAttack1);
    Step(60, 1.0f / 60.0f);
    auto* attacking = dynamic_cast<zot::CharacterState_ATTACK0*>(quab->currentState());
    ASSERT_NE(attacking, nullptr);
    EXPECT_EQ(attacking->attackState(), zot::CharacterState_ATTACK0::STATE::CHARGING);
    EXPECT_EQ(quab->attacks->GetCurrentAttack(), charged);
    EXPECT_EQ(l->chargeDuration, charged->maxChargeTimeToPerformAttack);
    EXPECT_GT(l->chargeDuration, 1.0f) << "a charge this short leaves no time to let go in";
}

TEST_F(ChargedBlowLesson, HeldPastThreeSecondsItCountsAsLetGo) {
    charged->maxChargeTimeToPerformAttack = 4.0f;
    test::HoldKey(true, kAttack1);
    Step(195, 1.0f / 60.0f);  // 3.25 s, the button still down
    EXPECT_TRUE(l->ended());
}

}  // namespace
