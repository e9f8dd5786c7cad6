/*
 * Draws the icon of the control bound to one named action, on either a gamepad or a keyboard
 * animator, and fills in the captions beside it. Initialize looks at once and again 0.01 s later
 * through Resync, which runs Show, Sync and SyncTexts in that order. Show picks the animator and
 * normally stores it in `button`; for a joystick Sync then replays the bound element on that same
 * animator, so it depends on Show having run. Language changes come back through SyncTexts alone
 * and leave the icon as it is.
 */
#include "game/ui/prompts/MGButtonHint.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/text/TextMesh.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/fx/ZotGFXS.h"
#include "game/localization/Localization.h"
#include "game/ui/prompts/HUDButtonHint.h"
#include "game/ui/prompts/PromptSprites.h"

namespace zot {

namespace {
// With no Game yet this answers false, so the prompt takes its touch look.
bool ControllerConnected() {
    Game* g = Game::existing();
    return g && g->controllerConnected;
}
}  // namespace

// The `else` matters: two separate tests would swap "Menu_Confirm" to "Menu_Abort" and straight
// back. Only the action held at this moment is swapped, not one assigned later.
void MGButtonHint::Awake() {
    if (!Main::invertedConfirmAbortButton) return;
    if (actionID == "Menu_Confirm") actionID = "Menu_Abort";
    else if (actionID == "Menu_Abort") actionID = "Menu_Confirm";
}

void MGButtonHint::Start() {
    // The label's rest position is read before the frame handler is attached, because hKeyFrame
    // passes it on as the base for every frame.
    if (eng::TextMesh* t = keyboardTextMesh.Get()) _startPosText = t->transform()->localPosition();
    if (eng::SpriteAnimator* k = keyboardButton.Get())
        frameToken_ = k->onFrameEvent.Add(this, &MGButtonHint::hKeyFrame);
    if (showAtStart) Initialize();
}

// Both events would otherwise keep a handler bound to a destroyed object. The language token stays
// zero until Initialize has run, hence its test.
void MGButtonHint::OnDestroy() {
    if (eng::SpriteAnimator* k = keyboardButton.Get()) k->onFrameEvent.Remove(frameToken_);
    if (languageToken_) Localization::OnLanguageChanged().Remove(languageToken_);
}

void MGButtonHint::hKeyFrame(eng::SpriteAnimator*, const eng::SpriteClip*, int frame) {
    SinkKeyLabel(keyboardTextMesh.Get(), _startPosText, offsetText, frame);
}

// May be called repeatedly: the token test keeps a second call from subscribing SyncTexts twice.
// The timer names Resync by the string it is registered under at the end, so the two must change
// together.
void MGButtonHint::Initialize() {
    Resync();
    if (!languageToken_) languageToken_ = Localization::OnLanguageChanged().Add(this, &MGButtonHint::SyncTexts);
    Invoke("Resync", 0.01f);
}

void MGButtonHint::Resync() {
    Show();
    Sync();
    SyncTexts();
}

std::string MGButtonHint::GetActionButton(std::string_view action) const {
    eng::ControllerType type{};
    return ActionButtonOf(eng::Input::Player(_playerIndex), action, type);
}

// The object is activated before any test, so it is switched on even when no player is available
// and the old sprites stay.
void MGButtonHint::Show() {
    gameObject()->SetActive(true);
    // Without an action there is no binding to look up, so a neutral clip is shown and `button`
    // keeps its former value.
    if (actionID.empty()) {
        ShowPromptSprite(gamepadButton.Get(), keyboardButton.Get(), "Generic");
        return;
    }
    eng::InputPlayer* player = eng::Input::IsReady() ? eng::Input::Player(_playerIndex) : nullptr;
    if (!player) return;
    eng::ControllerType type = eng::ControllerType::Keyboard;
    const std::string name = ActionButtonOf(player, actionID, type);
    const bool touch = !ControllerConnected();
    // On touch the device type found above is replaced by Keyboard, so a stray pad type cannot
    // steer the choice.
    PromptLook look =
        ChooseLook(touch, Game::IS_CAB, touch ? eng::ControllerType::Keyboard : type, name, actionID, _playerIndex);
    if (look.sprite == PromptLook::Sprite::UNCHANGED) return;
    // A cabinet button may carry the colour the minigame forced on it; touch buttons never do.
    if (!touch && Game::IS_CAB && _forceColor) look.color = _color;
    const bool key = look.sprite == PromptLook::Sprite::KEY;
    // The animator to show goes first and its counterpart second; the two swap places depending on
    // whether the look is a key.
    eng::SpriteAnimator* shown =
        ShowPromptSprite(key ? keyboardButton.Get() : gamepadButton.Get(),
                         key ? gamepadButton.Get() : keyboardButton.Get(), look.clip, 0, look.tint, look.color);
    if (look.setLabel)
        if (eng::TextMesh* t = keyboardTextMesh.Get()) t->SetText(look.label);
    if (stopAnimation && shown) shown->Stop();
    if (!touch) button = shown;
}

// Returns an empty string when there is no active controller, no such action or no binding. With
// elements 7 and 4 bound, the one numbered 4 wins; for "AxisX" an element named "Left Stick X"
// wins whatever its number, and the lowest number decides only if that name is absent.
std::string MGButtonHint::GetActionButton(eng::InputPlayer* player, std::string_view action) {
    eng::Controller* pad = Input_PLAYER::ActiveController(player);
    const int id = eng::Input::ActionId(action);
    if (!pad || id < 0) return {};
    std::vector<eng::ActionBinding> found;
    player->BindingsOf(id, pad, true, found);
    if (found.empty()) return {};
    if (found.size() >= 2) {
        const char* preferred = action == "AxisX" ? "Left Stick X" : action == "AimX" ? "Right Stick X" : nullptr;
        for (const auto& b : found)
            if (preferred && b.elementName == preferred) return b.elementName;
        return std::min_element(found.begin(), found.end(),
                                [](const auto& a, const auto& b) { return a.elementId < b.elementId; })
            ->elementName;
    }
    return found.front().elementName;
}

// Reads the binding again: the look of a pad follows the element bound now.
void MGButtonHint::Sync() {
    eng::InputPlayer* player = eng::Input::IsReady() ? eng::Input::Player(_playerIndex) : nullptr;
    if (!player || eng::Input::ActionId(actionID) < 0) {
        _syncDone = true;
        return;
    }
    eng::Controller* active = Input_PLAYER::ActiveController(player);
    const bool axis = actionID == "AxisX" || actionID == "AimX";
    // Tested before the cabinet case, so an active joystick decides the look even on a cabinet.
    if (active && active->type() == eng::ControllerType::Joystick) {
        const std::string element = GetActionButton(player, actionID);
        // An empty element means nothing is bound, and the look chosen by Show then stands.
        if (eng::SpriteAnimator* a = button.Get(); a && !element.empty()) {
            a->Play(ZotGFXS::GetButtonAnimationName(element));
            if (staticAnim) a->Stop();
        }
    } else if (Game::IS_CAB) {
        const auto [color, label] = Game::GetActionCabBtn(actionID, _playerIndex);
        // An axis gets the stick clip and keeps its label untouched; other actions get the small
        // button with the label for this player's slot.
        ShowPromptSprite(keyboardButton.Get(), gamepadButton.Get(), axis ? "cabJoystick" : "cabSmall", 0, true,
                         _forceColor ? _color : color);
        if (!axis)
            if (eng::TextMesh* t = keyboardTextMesh.Get()) t->SetText(label);
        if (stopAnimation)
            if (eng::SpriteAnimator* k = keyboardButton.Get()) k->Stop();
    } else if (!ControllerConnected()) {
        // A forced colour is ignored here, and the label is emptied so that no key name is left on
        // a touch button.
        ShowPromptSprite(keyboardButton.Get(), gamepadButton.Get(), "cabSmall", 0, true,
                         Game::GetMobileColor(actionID));
        if (eng::TextMesh* t = keyboardTextMesh.Get()) t->SetText("");
        if (stopAnimation)
            if (eng::SpriteAnimator* k = keyboardButton.Get()) k->Stop();
    }
    _syncDone = true;
}

void MGButtonHint::SyncTexts() {
    const std::string sentence = Localization::GetSentence(sentencesID);
    for (const auto& r : texts)
        if (eng::TextMesh* t = r.Get()) t->SetText(sentence);
}

void MGButtonHint::PlayOnce() {
    // The animator that is not on screen is skipped, so only the visible icon plays.
    for (eng::SpriteAnimator* a : {gamepadButton.Get(), keyboardButton.Get()})
        if (a && a->gameObject()->activeInHierarchy()) a->PlayOnce();
}

// Only stores the colour: it appears at the next Show or Sync, and only in their cabinet looks.
void MGButtonHint::ForceColor(eng::Color c) {
    _forceColor = true;
    _color = c;
}

static const auto kReg = eng::Register<MGButtonHint, eng::Component>("MGButtonHint")
                             .Field("gamepadButton", &MGButtonHint::gamepadButton)
                             .Field("keyboardButton", &MGButtonHint::keyboardButton)
                             .Field("keyboardTextMesh", &MGButtonHint::keyboardTextMesh)
                             .Field("stopAnimation", &MGButtonHint::stopAnimation)
                             .Field("offsetText", &MGButtonHint::offsetText)
                             .Field("_playerIndex", &MGButtonHint::_playerIndex)
                             .Field("actionID", &MGButtonHint::actionID)
                             .Field("sentencesID", &MGButtonHint::sentencesID)
                             .Field("texts", &MGButtonHint::texts)
                             .Field("staticAnim", &MGButtonHint::staticAnim)
                             .Field("showAtStart", &MGButtonHint::showAtStart)
                             .Method("Initialize", &MGButtonHint::Initialize)
                             .Method("Show", &MGButtonHint::Show)
                             .Method("Resync", &MGButtonHint::Resync)
                             .Method("PlayOnce", &MGButtonHint::PlayOnce);

}  // namespace zot
