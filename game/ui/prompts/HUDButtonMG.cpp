/*
 * Shows and hides one large prompt for a set action, switching between a pad sprite and a key-cap
 * sprite with a label. `Update` turns the `ShowHUD` flag into one `Show` call, and `Show` asks the
 * hero's player input which button and device are bound. `Start` has to run first: it finds a
 * default hero, keeps the label's rest position and subscribes to the key sprite's frames, which
 * move the label. The shared `HintManager::toggle` switches the whole object off.
 */
#include "game/ui/prompts/HUDButtonMG.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/text/TextMesh.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/fx/ZotGFXS.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/prompts/HintManager.h"
#include "game/ui/prompts/PromptSprites.h"

namespace zot {

const char* HUDButtonMG::ActionName(Action a) {
    // The names serve as input action ids and as keys for the cabinet buttons, and the enum table
    // at the end of the file spells them the same way. A value outside the four gives an empty
    // name.
    switch (a) {
        case Action::Attack0: return "Attack0";
        case Action::Attack1: return "Attack1";
        case Action::Block: return "Block";
        case Action::Grab: return "Grab";
    }
    return "";
}

void HUDButtonMG::Start() {
    if (character == nullptr && LevelManager::exists()) character = LevelManager::instance()->quab;
    // Read before the frame handler is added, because the handler uses this position as the base
    // for sinking the label.
    if (eng::TextMesh* t = keyboardText.Get()) startPosText = t->transform()->localPosition();
    if (eng::SpriteAnimator* k = keyboardButton.Get()) frameToken_ = k->onFrameEvent.Add(this, &HUDButtonMG::hKeyFrame);
    if (!HintManager::toggle) gameObject()->SetActive(false);
}

void HUDButtonMG::OnDestroy() {
    // Ends the subscription made in `Start`, so the sprite cannot call into a destroyed prompt.
    if (eng::SpriteAnimator* k = keyboardButton.Get()) k->onFrameEvent.Remove(frameToken_);
}

void HUDButtonMG::Update() {
    if (!HintManager::toggle) {
        gameObject()->SetActive(false);
        return;
    }
    if (ShowHUD) {
        Show();
        // Cleared even when `Show` returned early for lack of a player, so one request means one
        // attempt and not a retry on each update.
        ShowHUD = false;
    }
}

void HUDButtonMG::hKeyFrame(eng::SpriteAnimator*, const eng::SpriteClip*, int frame) {
    SinkKeyLabel(keyboardText.Get(), startPosText, offsetText, frame);
}

void HUDButtonMG::Show() {
    Character* c = character.Get();
    auto* in = c && c->commander.Get() ? dynamic_cast<Input_PLAYER*>(c->commander->input()) : nullptr;
    if (!in) return;  // not a player's hero: the prompt keeps its look
    const std::string name = ActionName(action);
    eng::ControllerType type = eng::ControllerType::Keyboard;
    std::string button = in->GetActionButton(eng::Input::ActionId(name), type);
    int playerId = in->inputPlayer() ? in->inputPlayer()->id() : 0;
    // Without a connected controller the device found above is replaced by a joystick, so the
    // keyboard branch below needs `controllerConnected`. Attack1, for example, becomes "X" and
    // uses that button's animation name with "_big" added.
    if (!Game::existing() || !Game::existing()->controllerConnected) {
        // Touch: the pad letters stand for the touch buttons; block and grab keep what was found.
        if (action == Action::Attack0) button = "A";
        if (action == Action::Attack1) button = "X";
        type = eng::ControllerType::Joystick;
        playerId = 0;
    }
    // Tested before the device kind: the cabinet look depends on the action name and player id
    // alone, whatever `button` and `type` hold.
    if (Game::IS_CAB) {
        const auto [color, label] = Game::GetActionCabBtn(name, playerId);
        ShowPromptSprite(keyboardButton.Get(), gamepadButton.Get(), "key_big", startFrame, true, color);
        if (eng::TextMesh* t = keyboardText.Get()) t->SetText(label);
    } else if (type == eng::ControllerType::Joystick) {
        ShowPromptSprite(gamepadButton.Get(), keyboardButton.Get(), ZotGFXS::GetButtonAnimationName(button) + "_big",
                         startFrame);
    } else if (type == eng::ControllerType::Keyboard) {
        ShowPromptSprite(keyboardButton.Get(), gamepadButton.Get(), "key_big", startFrame);
        // "Keypad 1" in full runs into the cap beside it.
        SetKeyCapText(keyboardText.Get(), KeyCapLabel(button), _labelFontSize);
    }
}

void HUDButtonMG::Hide() {
    SetActive(gamepadButton, false);
    SetActive(keyboardButton, false);
}

using A = HUDButtonMG::Action;
// Statics in one file are initialized from top to bottom, so the enum's names are registered
// before the class whose `action` field uses them.
static const bool kRegEnums =
    (eng::RegisterEnum<A>("HUDButtonMG.Action",
                          {{"Attack0", A::Attack0}, {"Attack1", A::Attack1}, {"Block", A::Block}, {"Grab", A::Grab}}),
     true);
static const auto kReg = eng::Register<HUDButtonMG, eng::Component>("HUDButtonMG")
                             .Field("ShowHUD", &HUDButtonMG::ShowHUD)
                             .Field("gamepadButton", &HUDButtonMG::gamepadButton)
                             .Field("keyboardButton", &HUDButtonMG::keyboardButton)
                             .Field("keyboardText", &HUDButtonMG::keyboardText)
                             .Field("startFrame", &HUDButtonMG::startFrame)
                             .Field("character", &HUDButtonMG::character)
                             .Field("action", &HUDButtonMG::action)
                             .Field("offsetText", &HUDButtonMG::offsetText)
                             .Method("Show", &HUDButtonMG::Show)
                             .Method("Hide", &HUDButtonMG::Hide);

}  // namespace zot
