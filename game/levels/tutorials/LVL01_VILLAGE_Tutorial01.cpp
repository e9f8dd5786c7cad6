// The village's first lesson, step by step: each step's entry, its per-frame check, and the cutscene ends
// that move it on.
#include "game/levels/tutorials/LVL01_VILLAGE_Tutorial01.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/tutorials/HUDTutorialSplash.h"

namespace zot {

using TS = LVL01_VILLAGE_Tutorial01::TUTORIAL_STATE;

std::vector<Cutscene*> LVL01_VILLAGE_Tutorial01::Cutscenes() const {
    return {CS_tutorial01.Get(), CS_tutorial02.Get(), CS_tutorial03.Get(), CS_tutorial04.Get(), CS_tutorial05.Get()};
}

void LVL01_VILLAGE_Tutorial01::Start() {
    if (LogicItem* from = FromLogicItem.Get()) from->DisableLogicItem();
    // The rollback comes before RecordStartingHero, so the hero recorded is the one who stands as
    // starting hero after it.
    PlayerManager::CheckAndRollback();
    RecordStartingHero();
    // Entering the scene's own value through ChangeState is what starts its cutscene or prompt;
    // the field alone would only select a branch in Update.
    ChangeState(_state);
}

// Both fields are set before ChangeState, because the SWITCH_CHAR entry reads _switchToChar at
// once and SwitchCheck reads _nextState on a later frame.
void LVL01_VILLAGE_Tutorial01::SwitchCharTutorial(Character* switchToChar, TUTORIAL_STATE nextState) {
    _switchToChar = switchToChar;
    _nextState = nextState;
    ChangeState(TS::SWITCH_CHAR);
}

void LVL01_VILLAGE_Tutorial01::SwitchTo(Character* hero, TUTORIAL_STATE next) { SwitchCharTutorial(hero, next); }

// Stores the state, then runs its entry work once; waiting for the player is left to Update. The
// usual path from HIT_MEZCAL is: CS_tutorial01 ends, SWITCH_CHAR waits until the player has Quab,
// HIT_QUAB waits for the press, MEZCAL_HITTED plays CS_tutorial02, and its end goes to SWITCH_CHAR
// again, now for Orvanel. SWITCH_CHAR thus serves several places in the lesson, and _nextState
// tells it where to go on.
void LVL01_VILLAGE_Tutorial01::ChangeState(TUTORIAL_STATE state) {
    _state = state;
    switch (state) {
        case TS::HIT_MEZCAL: Play(CS_tutorial01.Get(), [this] { SwitchTo(Quab(), TS::HIT_QUAB); }); break;
        case TS::SWITCH_CHAR:
            Freeze(true);
            // The card is needed only while the computer has the wanted hero. If the player
            // already controls him, as he may after HIT_ORVANEL when HIT_ORVANEL2 wants Orvanel
            // again, no card opens and the next SwitchCheck passes straight on.
            if (IsComputer(_switchToChar.Get()))
                if (HUDManager* hud = HUDManager::instance()) {
                    HUDTutorialSplash* card =
                        hud->ShowTutorial("TUTORIAL_SWITCH_CHARACTER_TITLE", "TUTORIAL_SWITCH_CHARACTER_DESC", -1, 0.0f,
                                          "Hud/HUDTutorialSplashScreenSwitchCharacter", "tutorial_switch");
                    // Kept so that SwitchCheck can ask how far the card has come up and
                    // HideSwitchCard can close it.
                    switchCharacterTutorial = card;
                    // Input must not close it: it goes when the player has switched.
                    if (card) card->lockHide = true;
                }
            break;
        case TS::HIT_QUAB: PromptStep(Quab(), true, "Attack0", hintQuabPosition); break;
        case TS::MEZCAL_HITTED:
            CutsceneStep(CS_tutorial02.Get(), [this] { SwitchTo(Orvanel(), TS::HIT_ORVANEL); });
            break;
        case TS::HIT_ORVANEL:
            // SwitchCheck has already closed the card on the usual way here, and a second call
            // then finds no card and does nothing. It matters when this state is entered directly
            // through ChangeState.
            HideSwitchCard();
            PromptStep(Orvanel(), false, "Attack0", hintOrvanelPosition);
            break;
        case TS::HENCHMAN_CS:
            CutsceneStep(CS_tutorial03.Get(), [this] { SwitchTo(Orvanel(), TS::HIT_ORVANEL2); });
            break;
        case TS::HIT_ORVANEL2: PromptStep(Orvanel(), true, "Attack1", hintOrvanelPosition); break;
        case TS::HENCHMAN2_CS: CutsceneStep(CS_tutorial04.Get(), [this] { SwitchTo(Quab(), TS::HIT_QUAB2); }); break;
        case TS::HIT_QUAB2: PromptStep(Quab(), true, "Attack1", hintQuabPosition); break;
        case TS::FIGHT:
            CutsceneStep(CS_tutorial05.Get(), [this] {
                // Set before HandOver, so that Update does nothing more for this lesson from here
                // on.
                _ended = true;
                HandOver(true);
            });
            break;
        case TS::SWITCH_ORVANEL: break;  // a scene that starts here stays here
    }
}

// Polls only the states that wait for the player. The cutscene states fall to the default, since
// the callbacks given in ChangeState move them on.
void LVL01_VILLAGE_Tutorial01::Update() {
    if (_ended) return;
    switch (_state) {
        case TS::SWITCH_CHAR: SwitchCheck(); break;
        case TS::HIT_QUAB: PressStep(Quab(), "Attack0", "Fire1", TS::MEZCAL_HITTED); break;
        case TS::HIT_ORVANEL: PressStep(Orvanel(), "Attack0", "Fire1", TS::HENCHMAN_CS); break;
        case TS::HIT_ORVANEL2: PressStep(Orvanel(), "Attack1", "Fire3", TS::HENCHMAN2_CS); break;
        case TS::HIT_QUAB2: PressStep(Quab(), "Attack1", "Fire3", TS::FIGHT); break;
        default: break;
    }
}

void LVL01_VILLAGE_Tutorial01::PressStep(Character* hero, const char* action, const char* touch, TUTORIAL_STATE next) {
    if (!Pressed(hero, action, touch)) return;
    // Lifts the lock SwitchCheck put on for this step. It comes before ChangeState so that
    // anything the next state's entry sets about switching is not overwritten.
    AllowSwitching(true);
    ChangeState(next);
}

void LVL01_VILLAGE_Tutorial01::SwitchCheck() {
    Character* to = _switchToChar.Get();
    // Passes only for one of the two heroes, and only once the player controls him; with any other
    // character as target the state keeps waiting.
    if ((to == Quab() && IsHuman(Quab())) || (to == Orvanel() && IsHuman(Orvanel()))) {
        // Locked as soon as the right hero is taken over, so the player cannot swap away before
        // the press that the next step asks of this hero. PressStep unlocks it.
        AllowSwitching(false);
        HideSwitchCard();
        ChangeState(_nextState);
        // Without this return, a touch still held in the same frame would reach the Switch below
        // and take the hero away again.
        return;
    }
    // With no card there is nothing to wait for and a touch switches at once. With a card, a touch
    // counts only between the end of its showing and the start of its hiding.
    HUDTutorialSplash* card = switchCharacterTutorial.Get();
    // On a touch screen a touch anywhere takes over the other hero, once the card is fully up.
    if (Game::TouchPlay() && eng::Touch::Count() > 0 && (!card || (card->DoneShowing() && !card->IsHiding())))
        PlayerManager::Switch();
}

void LVL01_VILLAGE_Tutorial01::HideSwitchCard() {
    if (HUDTutorialSplash* card = switchCharacterTutorial.Get()) card->Hide();
    // Forgetting the card makes repeated calls harmless and lets SwitchCheck see that none is
    // open.
    switchCharacterTutorial = nullptr;
}

namespace {

// The comma expression runs the registration while statics are initialised, and the true merely
// gives the constant a value. Statics of one file are initialised from top to bottom, so the enum
// is registered before the class whose _state and _nextState use it. A new enumerator needs its
// own pair here.
const bool kEnums =
    (eng::RegisterEnum<TS>("LVL01_VILLAGE_Tutorial01.TUTORIAL_STATE", {{"HIT_MEZCAL", TS::HIT_MEZCAL},
                                                                       {"HIT_QUAB", TS::HIT_QUAB},
                                                                       {"MEZCAL_HITTED", TS::MEZCAL_HITTED},
                                                                       {"SWITCH_ORVANEL", TS::SWITCH_ORVANEL},
                                                                       {"HIT_ORVANEL", TS::HIT_ORVANEL},
                                                                       {"HENCHMAN_CS", TS::HENCHMAN_CS},
                                                                       {"HIT_ORVANEL2", TS::HIT_ORVANEL2},
                                                                       {"HENCHMAN2_CS", TS::HENCHMAN2_CS},
                                                                       {"HIT_QUAB2", TS::HIT_QUAB2},
                                                                       {"FIGHT", TS::FIGHT},
                                                                       {"SWITCH_CHAR", TS::SWITCH_CHAR}}),
     true);

// Each field is tied to a name written as text, so renaming a member does not rename its entry;
// the two have to be kept in step by hand.
const auto kReg = eng::Register<LVL01_VILLAGE_Tutorial01, VillageButtonTutorial>("LVL01_VILLAGE_Tutorial01")
                      .Field("_state", &LVL01_VILLAGE_Tutorial01::_state)
                      .Field("CS_tutorial01", &LVL01_VILLAGE_Tutorial01::CS_tutorial01)
                      .Field("CS_tutorial02", &LVL01_VILLAGE_Tutorial01::CS_tutorial02)
                      .Field("CS_tutorial03", &LVL01_VILLAGE_Tutorial01::CS_tutorial03)
                      .Field("CS_tutorial04", &LVL01_VILLAGE_Tutorial01::CS_tutorial04)
                      .Field("CS_tutorial05", &LVL01_VILLAGE_Tutorial01::CS_tutorial05)
                      .Field("switchCharacterTutorial", &LVL01_VILLAGE_Tutorial01::switchCharacterTutorial)
                      .Field("hintQuabPosition", &LVL01_VILLAGE_Tutorial01::hintQuabPosition)
                      .Field("hintOrvanelPosition", &LVL01_VILLAGE_Tutorial01::hintOrvanelPosition)
                      .Field("_switchToChar", &LVL01_VILLAGE_Tutorial01::_switchToChar)
                      .Field("_nextState", &LVL01_VILLAGE_Tutorial01::_nextState);

}  // namespace

}  // namespace zot
