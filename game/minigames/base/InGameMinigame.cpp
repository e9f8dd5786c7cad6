#include "game/minigames/base/InGameMinigame.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/base/MinigameTrigger.h"
#include "game/ui/hud/HUDArrowDirection.h"
#include "game/ui/hud/HUDManager.h"

namespace zot {

Character* InGameMinigame::Quab() { return LevelManager::exists() ? LevelManager::instance()->quab.Get() : nullptr; }
Character* InGameMinigame::Orvanel() {
    return LevelManager::exists() ? LevelManager::instance()->orvanel.Get() : nullptr;
}

void InGameMinigame::Start() {
    state = MinigameState::WAIT_FOR_PLAYERS;
    TriggersList.clear();
    for (MinigameTrigger* t : gameObject()->GetComponentsInChildren<MinigameTrigger>(false))
        TriggersList.emplace_back(t);
    // A hero the game does not need counts as inside from the start.
    if (!isQuabNeeded) isQuabReady = true;
    if (!isOrvanelNeeded) isOrvanelReady = true;
    Init();
    // An item the logic already reached keeps its zones on.
    if (!isEnabled) SetZones(false);
}

void InGameMinigame::SetZones(bool on) {
    for (auto& r : TriggersList) {
        MinigameTrigger* t = r.Get();
        if (!t) continue;
        // A zone on the item's own object goes by its component: switching the object would take the
        // item down with it.
        if (t->gameObject() == gameObject()) t->SetEnabled(on);
        else t->gameObject()->SetActive(on);
    }
}

void InGameMinigame::Execute() {
    // The logic may come back to a game that ended (a retry after a loss): it starts over, or its zones
    // would hand the heroes to a game that no longer runs.
    if (state == MinigameState::END) {
        state = MinigameState::WAIT_FOR_PLAYERS;
        isQuabReady = !isQuabNeeded;
        isOrvanelReady = !isOrvanelNeeded;
        EnteredCharacter.clear();
        SetEnabled(true);
    }
    LMinigame::Execute();
    eng::Log::Info("Activate triggers " + gameObject()->name());
    SetZones(true);
}

// Unlike the party minigames' item, music stays as it is until the game really runs.
void InGameMinigame::Enter() { BeginEntry(); }

MinigameTrigger* InGameMinigame::EnteredBy(const Character* hero) const {
    for (const auto& [c, t] : EnteredCharacter)
        if (c.Get() == hero) return t.Get();
    return nullptr;
}

void InGameMinigame::OnCharacterEnter(Character* hero, MinigameTrigger* zone) {
    if (!hero) return;
    const bool known = std::any_of(EnteredCharacter.begin(), EnteredCharacter.end(),
                                   [hero](const auto& e) { return e.first.Get() == hero; });
    if (!known) EnteredCharacter.emplace_back(hero, zone);
    PlayerReady(hero);
    OnEnter(hero, zone);
}

void InGameMinigame::OnCharacterLeave(Character* hero) {
    std::erase_if(EnteredCharacter, [hero](const auto& e) { return e.first.Get() == hero || e.first == nullptr; });
    PlayerLeave(hero);
    OnLeave(hero);
}

void InGameMinigame::PlayerReady(Character* player) {
    if (!player) return;
    if (player == Quab()) isQuabReady = true;
    else if (player == Orvanel()) isOrvanelReady = true;
    else return;
    // A hero who steps out and back in while the game runs does not start it over.
    if (isQuabReady && isOrvanelReady && state == MinigameState::WAIT_FOR_PLAYERS) RunMinigame();
}

// Also for a hero the game does not need: it walked out, so it is no longer where the game wants it.
void InGameMinigame::PlayerLeave(Character* player) {
    if (!player) return;
    if (player == Quab()) isQuabReady = false;
    else if (player == Orvanel()) isOrvanelReady = false;
}

void InGameMinigame::RunMinigame() {
    state = MinigameState::RUNNING;
    if (HUDArrowDirection* arrow = HUDArrowDirection::Instance()) arrow->Hide();
    if (HideHUD)
        if (HUDManager* hud = HUDManager::instance()) hud->Hide();
    Character* quab = Quab();
    Character* orvanel = Orvanel();
    if (isQuabNeeded && quab) OnStart(quab);
    if (isOrvanelNeeded && orvanel) OnStart(orvanel);
    for (Character* c : {quab, orvanel})
        if (c && c->interactions != nullptr) c->interactions->DropAllItems(1.0f);
    if (muteParamOnBegin != -1)
        AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Mute, static_cast<float>(muteParamOnBegin));
}

void InGameMinigame::Update() {
    if (state == MinigameState::RUNNING) MinigameUpdate();
}

void InGameMinigame::ProcessInput(Character* sender, InputState& inputState) {
    if (!sender) return;
    if (sender == Quab()) QuabInputEvent(inputState);
    else if (sender == Orvanel()) OrvanelInputEvent(inputState);
}

void InGameMinigame::EndMinigame() { Close(true); }

void InGameMinigame::Close(bool success) {
    // Every end sequence of a two-hero game may ask for the end: the level must go on only once.
    if (state == MinigameState::END) return;
    state = MinigameState::END;
    SetZones(false);
    Character* quab = Quab();
    Character* orvanel = Orvanel();
    if (isQuabNeeded && quab) OnEnd(quab);
    if (isOrvanelNeeded && orvanel) OnEnd(orvanel);
    // The heroes are handed back before the exit: the item that comes next may take them at once and
    // must not have its own states undone afterwards.
    if (HUDManager* hud = HUDManager::instance()) hud->Show();
    if (orvanel && orvanel->interactions != nullptr) orvanel->interactions->lookInAir = false;
    for (Character* c : {orvanel, quab})
        if (c && c->stateMachine != nullptr) c->stateMachine->ChangeState<CharacterState_IDLE>();
    SetEnabled(false);
    if (success) OnSuccess();
    else OnFail();
}

using MS = InGameMinigame::MinigameState;
static const bool kRegEnums =
    (eng::RegisterEnum<MS>("InGameMinigame.MinigameState",
                           {{"WAIT_FOR_PLAYERS", MS::WAIT_FOR_PLAYERS}, {"RUNNING", MS::RUNNING}, {"END", MS::END}}),
     true);
static const auto kReg = eng::Register<InGameMinigame, LMinigame>("InGameMinigame")
                             .Field("isQuabNeeded", &InGameMinigame::isQuabNeeded)
                             .Field("isOrvanelNeeded", &InGameMinigame::isOrvanelNeeded)
                             .Method("RunMinigame", &InGameMinigame::RunMinigame)
                             .Method("EndMinigame", &InGameMinigame::EndMinigame);

}  // namespace zot
