// The market's charged-attack lesson, step by step, and the timing of the hold.
#include "game/levels/tutorials/LVL02_MARKET_Tutorial01.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/CharacterAttack_CHARGED.h"
#include "game/core/Game.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/logic/LevelLogic.h"

namespace zot {

using TS = LVL02_MARKET_Tutorial01::TUTORIAL_STATE;

namespace {

const eng::Vec3 kRight{1, 0, 0};
const eng::Vec3 kPromptOffset{0, 6, 0};

// Null when the character, his commander or the commander's input is missing, so callers test just
// the result.
IInput* InputOf(Character* c) {
    CharacterCommander* cmd = c ? c->commander.Get() : nullptr;
    return cmd ? cmd->input() : nullptr;
}

// The longest charge of the hero's charged attacks of that name; 0 when he has none.
float LongestCharge(Character* hero, const std::string& name) {
    // Attacks are matched by the name of their game object. With two charged attacks named
    // ChargedFist at 1.5 and 2 seconds and another name at 3, asking for ChargedFist gives 2. A
    // null entry fails the dynamic_cast and is skipped before its name is read.
    float longest = 0.0f;
    if (CharacterAttackManager* m = hero ? hero->attacks.Get() : nullptr)
        for (CharacterAttack* a : m->allAttacks())
            if (auto* charged = dynamic_cast<CharacterAttack_CHARGED*>(a); charged && a->gameObject()->name() == name)
                longest = std::max(longest, charged->maxChargeTimeToPerformAttack);
    return longest;
}

}  // namespace

std::vector<Cutscene*> LVL02_MARKET_Tutorial01::Cutscenes() const {
    return {CS_quab_tutorial01.Get(), CS_orvanel_tutorial01.Get(), CS_quab_tutorial02.Get(),
            CS_orvanel_tutorial02.Get()};
}

// Tells which hero the player has: when the computer has Quab, the lesson uses Orvanel's cutscenes
// and attack, otherwise Quab's.
bool LVL02_MARKET_Tutorial01::QuabIsTheComputers() const { return IsComputer(Quab()); }

void LVL02_MARKET_Tutorial01::Start() {
    ChangeState(_state);
    if (LogicItem* from = FromLogicItem.Get()) from->DisableLogicItem();
}

void LVL02_MARKET_Tutorial01::ChangeState(TUTORIAL_STATE state) {
    _state = state;
    switch (state) {
        case TS::CS_MOVEQO:
            AllowSwitching(false);
            Freeze(false);
            Play((QuabIsTheComputers() ? CS_orvanel_tutorial01 : CS_quab_tutorial01).Get(), [this] {
                // Both heroes are turned along positive x when the opening ends, the same
                // direction ChargeCheck gives the hero as the charge starts.
                for (Character* hero : {Quab(), Orvanel()})
                    if (CharacterState* s = hero ? hero->currentState() : nullptr) s->ForceDirection(kRight);
                ChangeState(TS::SHOW_PANEL);
            });
            break;
        // Nothing is played here; the state just waits until Update sees a button or a touch.
        case TS::SHOW_PANEL: Freeze(false); break;
        case TS::HIT_QO:
            // Hero and attack are chosen once, on entry, and kept in fields, so the prompt, the
            // charge, a retry and ShowIn all speak of the same pair.
            if (QuabIsTheComputers()) {
                _tutorialCharacter = Orvanel();
                attackName = "ChargedFist";
            } else {
                _tutorialCharacter = Quab();
                attackName = "ChargedHeavyFist";
            }
            Freeze(false);
            // A press in the opening's last moments comes before its timeline has stopped, and the stop
            // would put the card back up over the charge.
            for (Cutscene* opening : {CS_quab_tutorial01.Get(), CS_orvanel_tutorial01.Get()})
                if (eng::TimelineDirector* d = opening ? opening->director.Get() : nullptr)
                    if (d->state() != eng::DirectorState::Stopped) d->Stop();
            // Comes after the openings are stopped, since stopping one could turn its panel on
            // again. Both panels are hidden, whichever was up.
            for (const auto& panel : {chargedAttackQuabTutorial, chargedAttackOrvanelTutorial})
                if (eng::GameObject* p = panel.Get()) p->SetActive(false);
            ShowChargePrompt();
            break;
        case TS::LAUNCH_CAPTAIN:
            // The captain's navigation and his component are turned off before the closing
            // cutscene plays; End destroys his object once it is over.
            if (Character* captain = CharCaptain.Get()) {
                captain->ToggleNavMeshAgent(false);
                captain->SetEnabled(false);
            }
            Play((QuabIsTheComputers() ? CS_orvanel_tutorial02 : CS_quab_tutorial02).Get(), [this] { End(); });
            break;
    }
}

void LVL02_MARKET_Tutorial01::Update() {
    if (_ended) {
        // The lesson ends inside its closing cutscene's end, while that cutscene still counts as
        // playing: the heroes are let go once it is over.
        if (_releasePending && Cutscene::currentCutscene() == nullptr) {
            // Cleared at once, so the release happens a single time.
            _releasePending = false;
            Unfreeze();
        }
        return;
    }
    if (_state == TS::SHOW_PANEL) {
        bool any = Game::TouchPlay() && eng::Touch::Count() > 0;
        // Any player's button will do. The press that closes the panel does not also begin a
        // charge: ChargeCheck first runs on the next Update, when that button no longer counts as
        // just pressed.
        for (eng::InputPlayer* p : eng::Input::Players()) any = any || (p && p->GetAnyButtonDown());
        if (any) ChangeState(TS::HIT_QO);
    } else if (_state == TS::HIT_QO) {
        ChargeCheck();
    }
}

void LVL02_MARKET_Tutorial01::ShowIn(PlayerView& view) {
    if (_ended) return;
    if (_state == TS::SHOW_PANEL) view.cardOpen = true;
    Character* hero = _tutorialCharacter.Get();
    if (_state != TS::HIT_QO || !hero) return;
    // A hold counts once it outlasts the shortest charge and while it ends short of the blow going off by
    // itself: the middle of that span.
    const float longest = LongestCharge(hero, attackName);
    // With a longest charge of 2 seconds, ChargeCheck accepts a release after 0.5 and gives up
    // past 1.5, and the middle is 1.0, half the longest. At 1 second or less, or with no such
    // attack, that span is empty and the value is the middle of 0.5 and 3.0, which is 1.75.
    const float hold = longest > 2.0f * kHoldAtLeast ? 0.5f * longest : 0.5f * (kHoldAtLeast + kLongestHold);
    // Only the heavy-attack prompt over the lesson's hero gets the hold time; other prompts in the
    // view are left as they are.
    for (PlayerView::Prompt& p : view.prompts)
        if (p.over == hero->InstanceId() && p.action == "Attack1") p.holdFor = hold;
}

void LVL02_MARKET_Tutorial01::ShowChargePrompt() { ShowPrompt(_tutorialCharacter.Get(), "Attack1", kPromptOffset); }

// Runs each frame of HIT_QO. It first advances a hold already under way, which may start the
// charge or end it as too long, and only then reads the button for a new press or a release.
void LVL02_MARKET_Tutorial01::ChargeCheck() {
    Character* hero = _tutorialCharacter.Get();
    if (_pressed) {
        _t += eng::Time::Delta();
        // _charging makes this block run once per hold, in the first frame past half a second. A
        // shorter press never reaches it, so no attack starts.
        if (_t > kHoldAtLeast && !_charging) {
            _charging = true;
            DestroyPrompt();
            // The hero's own input is switched off because the lesson reads the button from the
            // players directly and decides itself what a release means.
            if (IInput* in = InputOf(hero)) in->SetActive(false);
            // The attack is selected before the state changes, so that it is already set when the
            // attack state begins.
            if (hero && hero->attacks != nullptr) hero->attacks->SetAttack(attackName);
            if (CharacterStateMachine* m = hero ? hero->stateMachine.Get() : nullptr)
                if (auto* attack = m->ChangeState<CharacterState_ATTACK0>())
                    attack->overrideButtonReleasedListening = true;  // the lesson decides when it ends
            if (CharacterState* s = hero ? hero->currentState() : nullptr) s->ForceDirection(kRight);
            chargeDuration = LongestCharge(hero, attackName);
        }
        // Held into the end of the charge: the blow would go off by itself.
        if (chargeDuration != 0.0f && _t > chargeDuration - kHoldAtLeast) {
            Retry();
            // Clearing _pressed means the button still held down counts for nothing; the player
            // has to let go and press afresh.
            ClearCharge();
            return;
        }
    }
    if (Game::TouchPlay()) {
        // The touch layout's heavy-blow button, the one the prompt shows (it has no button of the block's
        // name that a charge could be held on).
        const auto button = Input_PLAYER::GetMobileButtonState("Fire3");
        if (button == InputState::ButtonState::DOWN) Down();
        // While nothing is pressed _t is 0, so the time limit can only end a real hold.
        if (button == InputState::ButtonState::UP || _t > kLongestHold) Released();
        return;
    }
    // Every player's button is read, so it does not matter which of them drives the hero.
    for (eng::InputPlayer* p : eng::Input::Players()) {
        if (!p) continue;
        if (p->GetButtonDown("Attack1")) Down();
        if (p->GetButtonUp("Attack1") || _t > kLongestHold) Released();
        // A good release has just moved the lesson to LAUNCH_CAPTAIN; reading further players
        // could start a new hold in a step that is over.
        if (_state != TS::HIT_QO) return;
    }
}

void LVL02_MARKET_Tutorial01::Down() {
    _pressed = true;
    _charging = false;
    _t = 0.0f;
}

void LVL02_MARKET_Tutorial01::Released() {
    if (_pressed) {
        // Worked out before ClearCharge, which zeroes both values. With a charge of 2 seconds,
        // letting go at 1.2 is in time and at 0.3 is not. With a charge of 4 seconds, a hold that
        // passes the 3 second limit is let go for the player and still counts as in time.
        const bool inTime = _t > kHoldAtLeast && _t < chargeDuration;
        ClearCharge();
        if (inTime) {
            ChangeState(TS::LAUNCH_CAPTAIN);
            return;
        }
        Retry();
    }
    // A release without a press, such as one of a button held since before the step, only clears
    // and brings up no retry.
    ClearCharge();
}

void LVL02_MARKET_Tutorial01::ClearCharge() {
    _pressed = false;
    _charging = false;
    _t = 0.0f;
    // Back to 0 so that the next hold is not measured against this one's length before its own
    // charge starts.
    chargeDuration = 0.0f;
}

// Takes the hero out of the attack state, so the charge he was holding is dropped, and puts the
// prompt back, which ChargeCheck removed when the charge began. Both attack buttons are marked as
// let go, so his input state does not keep showing one as held.
void LVL02_MARKET_Tutorial01::Retry() {
    ShowChargePrompt();
    Character* hero = _tutorialCharacter.Get();
    if (CharacterStateMachine* m = hero ? hero->stateMachine.Get() : nullptr) m->ChangeState<CharacterState_CUTSCENE>();
    if (IInput* in = InputOf(hero)) {
        in->state().attack0 = InputState::ButtonState::UP;
        in->state().attack1 = InputState::ButtonState::UP;
    }
}

void LVL02_MARKET_Tutorial01::End() {
    // From here Update does nothing but wait to release the heroes.
    _ended = true;
    DestroyPrompt();
    if (CameraManager* cm = CameraManager::existing()) cm->ZoomIn(2.0f, false);
    AllowSwitching(true);
    if (Character* captain = CharCaptain.Get()) eng::Destroy(captain->gameObject());
    ForgetCutscenes();
    Unfreeze();
    _releasePending = true;
    // Comes last, so what follows the lesson starts with switching allowed, the prompt gone and
    // the captain already given up for destruction.
    if (LogicItem* next = GoOnEndTutorial.Get()) next->Execute();
}

namespace {

const bool kEnums =
    (eng::RegisterEnum<TS>("LVL02_MARKET_Tutorial01.TUTORIAL_STATE", {{"CS_MOVEQO", TS::CS_MOVEQO},
                                                                      {"SHOW_PANEL", TS::SHOW_PANEL},
                                                                      {"HIT_QO", TS::HIT_QO},
                                                                      {"LAUNCH_CAPTAIN", TS::LAUNCH_CAPTAIN}}),
     true);

// _releasePending is not registered, so it starts as false and is set by End alone.
const auto kReg = eng::Register<LVL02_MARKET_Tutorial01, ButtonTutorial>("LVL02_MARKET_Tutorial01")
                      .Field("_state", &LVL02_MARKET_Tutorial01::_state)
                      .Field("CS_quab_tutorial01", &LVL02_MARKET_Tutorial01::CS_quab_tutorial01)
                      .Field("CS_orvanel_tutorial01", &LVL02_MARKET_Tutorial01::CS_orvanel_tutorial01)
                      .Field("CS_quab_tutorial02", &LVL02_MARKET_Tutorial01::CS_quab_tutorial02)
                      .Field("CS_orvanel_tutorial02", &LVL02_MARKET_Tutorial01::CS_orvanel_tutorial02)
                      .Field("chargedAttackQuabTutorial", &LVL02_MARKET_Tutorial01::chargedAttackQuabTutorial)
                      .Field("chargedAttackOrvanelTutorial", &LVL02_MARKET_Tutorial01::chargedAttackOrvanelTutorial)
                      .Field("CharCaptain", &LVL02_MARKET_Tutorial01::CharCaptain)
                      .Field("_tutorialCharacter", &LVL02_MARKET_Tutorial01::_tutorialCharacter)
                      .Field("_pressed", &LVL02_MARKET_Tutorial01::_pressed)
                      .Field("_charging", &LVL02_MARKET_Tutorial01::_charging)
                      .Field("_t", &LVL02_MARKET_Tutorial01::_t)
                      .Field("chargeDuration", &LVL02_MARKET_Tutorial01::chargeDuration)
                      .Field("attackName", &LVL02_MARKET_Tutorial01::attackName);

}  // namespace

}  // namespace zot
