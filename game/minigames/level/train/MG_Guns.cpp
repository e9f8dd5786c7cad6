/*
 * Switches the two heroes between normal play and aim mode. StartAimMode, reached by its
 * registered name or through the debug flag that Update reads, puts a handler that ignores its
 * input in charge of both heroes' attack buttons, and OnSuccess takes the same handler out again.
 * _aimMode ties the two together: it tells whether the handlers are in place.
 */
#include "game/minigames/level/train/MG_Guns.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/combat/Director.h"
#include "game/core/Utils.h"
#include "game/ui/hud/HUDArrowDirection.h"
#include "game/ui/hud/HUDManager.h"

namespace zot {

void MG_Guns::Start() {
    LMinigame::Start();
    _quab = Quab();
    _orvanel = Orvanel();
}

void MG_Guns::Execute() { LMinigame::Execute(); }

void MG_Guns::Update() {
    if (!DebugStartAimMode) return;
    // Cleared before the call, so that ticking the flag starts aim mode once and not on every
    // frame.
    DebugStartAimMode = false;
    StartAimMode();
}

void MG_Guns::StartAimMode() {
    if (HUDArrowDirection* arrow = HUDArrowDirection::Instance()) arrow->Hide();
    if (HUDManager* hud = HUDManager::instance()) hud->Hide();
    for (Character* h : {_quab.Get(), _orvanel.Get()})
        if (h && h->interactions) h->interactions->DropAllItems(1.0f);
    if (Director::exists()) Director::instance()->ToggleRules(false);
    for (Character* h : {_quab.Get(), _orvanel.Get()}) {
        // Installed once: a second start must not leave a copy behind after the success.
        if (!h || !h->stateMachine || _aimMode) continue;
        h->stateMachine->TakeAttackInputControl(this, &MG_Guns::ProcessAttackInput);
    }
    // Set after the loop: set inside it at the first hero, it would make the loop skip the second.
    _aimMode = true;
}

void MG_Guns::ProcessAttackInput(Character*, InputState*) {}

void MG_Guns::OnSuccess() {
    if (Director::exists()) Director::instance()->ToggleRules(true);
    // The object and method given here must stay the same pair that StartAimMode installed.
    for (Character* h : {_quab.Get(), _orvanel.Get()})
        if (h && h->stateMachine) h->stateMachine->LeaveInputControl(this, &MG_Guns::ProcessAttackInput);
    _aimMode = false;
    LMinigame::OnSuccess();
}

static const auto kRegGuns = eng::Register<MG_Guns, LMinigame>("MG_Guns")
                                 .Field("DebugStartAimMode", &MG_Guns::DebugStartAimMode)
                                 .Method("StartAimMode", &MG_Guns::StartAimMode)
                                 .Method("OnSuccess", &MG_Guns::OnSuccess);

}  // namespace zot
