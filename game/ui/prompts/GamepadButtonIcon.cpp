/*
 * Draws pad, single-key and four-way axis prompts, all of which hide their children in Awake and
 * show them again in Initialize. The pad prompt runs Initialize from a short timer and the key
 * prompt from Start, while the axis prompt has no Start and waits for a caller. Initialize then
 * finds the player's binding for the action, picks a sprite clip and writes the key name where
 * there is one. Captions are separate: they are looked up by sentence id, and the pad and key
 * prompts write them again whenever the language changes.
 */
#include "game/ui/prompts/GamepadButtonIcon.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Timers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quat.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/core/Utils.h"
#include "game/fx/ZotGFXS.h"
#include "game/localization/Localization.h"
#include "game/ui/prompts/PromptSprites.h"
#include "game/ui/screens/MainMenu.h"

namespace zot {
namespace {

// The colour goes to the sprite renderer on the animator's own object; with no cap or no renderer
// nothing happens.
void TintCap(eng::SpriteAnimator* cap, const eng::Color& color) {
    if (!cap) return;
    if (auto* s = cap->gameObject()->GetComponent<eng::SpriteRendererBase>()) s->SetColor(color);
}

void SetCaptions(std::vector<eng::Ref<eng::TextMesh>>& texts, const std::string& sentenceId) {
    // Without a sentence id the texts keep whatever the scene gave them.
    if (sentenceId.empty()) return;
    const std::string line = Localization::GetSentence(sentenceId);
    for (auto& t : texts)
        if (eng::TextMesh* m = t.Get()) m->SetText(line);
}

// Null for a missing text as well as for one without children, so callers need a single test.
eng::Transform* ArrowOf(eng::TextMesh* text) {
    return text && text->transform()->childCount() > 0 ? text->transform()->GetChild(0) : nullptr;
}

// The name goes but its object stays: the arrow is its child and shows instead.
void ShowArrow(eng::TextMesh* text, float degrees) {
    text->SetEnabled(false);
    if (eng::Transform* arrow = ArrowOf(text)) {
        arrow->gameObject()->SetActive(true);
        // Angles turn about z from an arrow that points right: 0 is right, 90 up, 180 left and 270
        // down.
        arrow->SetLocalRotation(eng::Quat::AngleAxis(degrees, {0, 0, 1}));
    }
}

}  // namespace

void DeactivateChildren(eng::Component* c) {
    for (eng::Transform* t : c->transform()->children()) t->gameObject()->SetActive(false);
}

void ActivateChildren(eng::Component* c) {
    for (eng::Transform* t : c->transform()->children()) t->gameObject()->SetActive(true);
}

// ---- GamepadButtonIcon ----

void GamepadButtonIcon::Awake() { DeactivateChildren(this); }

// The timer calls the method by its name, so this string has to follow any renaming. Until it
// fires, the children stay hidden by Awake.
void GamepadButtonIcon::Start() { eng::Timers::Schedule(this, "Initialize", 0.1f, 0.0f); }

void GamepadButtonIcon::OnDestroy() {
    // The token is 0 when no pad was found and Initialize never subscribed.
    if (languageToken_) Localization::OnLanguageChanged().Remove(languageToken_);
}

void GamepadButtonIcon::Initialize() {
    ActivateChildren(this);
    const eng::InputPlayer* player = eng::Input::IsReady() ? eng::Input::Player(playerIndex) : nullptr;
    // Outside a level there is no Game to ask and the test passes; inside one, the game itself
    // must report a connected controller.
    const bool levelPad = !Game::exists() || (Game::instance() && Game::instance()->controllerConnected);
    MainMenu* menu = MainMenu::instance();
    // Works the same way for the menu: it counts only while a MainMenu exists.
    const bool menuPad = !menu || menu->MobileControllerConnected();
    if (!eng::Input::Players().empty() && player && player->joystickCount() > 0 && levelPad && menuPad) {
        Sync();
        SyncTexts();
        // Initialize can be called again by name; the check keeps it to one subscription, which is
        // all that OnDestroy removes.
        if (!languageToken_)
            languageToken_ = Localization::OnLanguageChanged().Add(this, &GamepadButtonIcon::SyncTexts);
        return;
    }
    // With destroyIcons off the object stays, its children shown, but without a glyph or captions
    // having been set.
    if (destroyIcons) eng::World::Destroy(gameObject());
}

void GamepadButtonIcon::Sync() {
    // Sync runs again on each RefreshAll, and a second swap would turn Menu_Abort back into
    // Menu_Confirm. The flag limits it to one.
    if (Main::invertedConfirmAbortButton && !swapped_) {
        if (actionID == "Menu_Confirm") actionID = "Menu_Abort";
        else if (actionID == "Menu_Abort") actionID = "Menu_Confirm";
        swapped_ = true;
    }
    if (!eng::Input::HasAction(actionID)) return;
    const eng::InputPlayer* player = eng::Input::Player(playerIndex);
    if (!player) return;
    // The glyph follows the controller the player used last, so a later Sync can give another
    // button name for the same action.
    auto binding = Utils::GetFirstIndexElementMapWithAction(*player, player->lastActiveController(), actionID, true);
    if (!binding) {
        if (destroyIfJoystickNotFound) eng::World::Destroy(gameObject());
        return;
    }
    if (eng::SpriteAnimator* b = button.Get()) {
        b->Play(ZotGFXS::GetButtonAnimationName(binding->elementName));
        // Stop comes after Play, so that the right clip is chosen before it is held still.
        if (staticAnim) b->Stop();
    }
}

void GamepadButtonIcon::SyncTexts() { SetCaptions(texts, sentencesID); }

void GamepadButtonIcon::RefreshAll() {
    // Only the glyphs are looked up again; captions do not depend on the binding.
    for (GamepadButtonIcon* g : eng::World::FindAll<GamepadButtonIcon>()) g->Sync();
}

// ---- KeyboardButtonIcon ----

void KeyboardButtonIcon::Awake() { DeactivateChildren(this); }

void KeyboardButtonIcon::Start() {
    // On a cabinet, a prompt that someone has already initialized, perhaps for another player, is
    // not redrawn here with the playerID field. Elsewhere Start always draws it.
    if (!Game::IS_CAB || !alreadyShow) Initialize(playerID);
    if (!languageToken_) languageToken_ = Localization::OnLanguageChanged().Add(this, &KeyboardButtonIcon::UpdateText);
}

void KeyboardButtonIcon::OnDestroy() {
    if (languageToken_) Localization::OnLanguageChanged().Remove(languageToken_);
}

void KeyboardButtonIcon::Initialize(int pID) {
    alreadyShow = true;
    ActivateChildren(this);
    if (eng::Input::HasAction(actionID)) {
        const eng::InputPlayer* player = eng::Input::Player(pID);
        std::vector<eng::ActionBinding> bindings;
        if (player) player->BindingsOf(eng::Input::ActionId(actionID), eng::ControllerType::Keyboard, true, bindings);
        // An action with no key for this player has nothing to show, so the whole prompt goes.
        // This is tested before the touch look.
        if (bindings.empty()) {
            eng::World::Destroy(gameObject());
            return;
        }
        // In touch play this call has already drawn the button and the captions, and carrying on
        // would put a key name over them.
        if (IsMobileButton()) return;
        const std::string& key = bindings.front().elementName;
        eng::SpriteAnimator* cap = button.Get();
        std::string label = key;
        if (Game::IS_CAB) {
            // The cabinet's own colour and label replace the key name found in the binding.
            auto [color, cabLabel] = Game::GetActionCabBtn(actionID, pID);
            if (cap) cap->Play("cabSmall");
            TintCap(cap, color);
            label = cabLabel;
        } else if (cap) {
            // Names of one or two characters, such as "Q" or "F1", fit the small cap; "Space",
            // with five, takes the long one.
            cap->Play(key.size() < 3 ? "keybSmall" : "keybLong");
        }
        // A long name ("Keypad 1") is written smaller, so that it stays on its cap.
        SetKeyCapText(buttonText.Get(), label, labelFontSize_);
        if (staticAnim && cap) cap->Stop();
    } else {
        // The action is unknown to the input system, but touch play can still draw its button.
        // Otherwise this does nothing and only the captions are set.
        IsMobileButton();
    }
    UpdateText();
}

// More than a test: outside touch play it returns false and changes nothing, but in touch play it
// draws the whole touch look, captions included, before returning true.
bool KeyboardButtonIcon::IsMobileButton() {
    if (!Game::TouchPlay()) return false;
    eng::SpriteAnimator* cap = button.Get();
    if (cap) cap->Play("cabSmall");
    TintCap(cap, Game::GetMobileColor(actionID));
    // Clears any key name, since the colour alone marks the button; Run and Move write their own
    // label just below.
    if (eng::TextMesh* t = buttonText.Get()) t->SetText("");
    if (actionID == "Run" || actionID == "Move") {
        // These touch controls are drawn as their sprite tag in the label, without a cap.
        if (cap)
            if (auto* s = cap->gameObject()->GetComponent<eng::SpriteRendererBase>()) s->SetEnabled(false);
        if (eng::TextMesh* t = buttonText.Get()) {
            t->SetText(Localization::MobileAction(actionID));
            t->SetFontSize(16);
        }
    }
    if (staticAnim && cap) cap->Stop();
    UpdateText();
    return true;
}

void KeyboardButtonIcon::UpdateText() { SetCaptions(texts, sentencesID); }

// ---- KeyboardAxisIcon ----

void KeyboardAxisIcon::Awake() { DeactivateChildren(this); }

// Asks only whether touch play is off, not whether any device is plugged in.
bool KeyboardAxisIcon::IsControllerConnected() { return !Game::TouchPlay(); }

void KeyboardAxisIcon::Initialize(int pID) {
    ActivateChildren(this);
    if (IsControllerConnected()) {
        // Each half of an axis has its own cap: positive X is right, negative X left, positive Y
        // up and negative Y down.
        SetAxis(pID, actionX, eng::Pole::Positive, buttonR.Get(), buttonTextR.Get());
        SetAxis(pID, actionX, eng::Pole::Negative, buttonL.Get(), buttonTextL.Get());
        SetAxis(pID, actionY, eng::Pole::Positive, buttonU.Get(), buttonTextU.Get());
        SetAxis(pID, actionY, eng::Pole::Negative, buttonD.Get(), buttonTextD.Get());
        SetCaptions(texts, sentencesID);
        return;
    }
    // Touch play has no movement keys to show.
    for (eng::SpriteAnimator* cap : {buttonR.Get(), buttonL.Get(), buttonU.Get(), buttonD.Get()}) SetActive(cap, false);
    for (auto& t : texts) SetActive(t.Get(), false);
}

void KeyboardAxisIcon::SetAxis(int pID, const std::string& action, eng::Pole pole, eng::SpriteAnimator* cap,
                               eng::TextMesh* text) {
    if (!IsControllerConnected() || !cap || !text) return;
    const eng::InputPlayer* player = eng::Input::Player(pID);
    // A negative id counts as an unknown action and leaves the list empty, so the cap and text
    // stay as they were.
    const int id = eng::Input::ActionId(action);
    std::vector<eng::ActionBinding> bindings;
    if (player && id >= 0) player->BindingsOf(id, eng::ControllerType::Keyboard, true, bindings);
    // The direction comes from the half of the axis, not from the key, so that the cabinet look
    // can draw an arrow whatever key is bound.
    const float poleAngle = action == actionX ? (pole == eng::Pole::Positive ? 0.0f : 180.0f)
                                              : (pole == eng::Pole::Positive ? 90.0f : 270.0f);
    // All keys on this half are drawn in turn, and the last one stays. With "Right Arrow" and then
    // "D", the arrow is shown first and then replaced by the letter.
    for (const eng::ActionBinding& b : bindings) {
        if (b.pole != pole) continue;
        // Undoes what ShowArrow did for an earlier key or an earlier call; otherwise a letter
        // would stay disabled behind the arrow.
        SetActive(text, true);
        text->SetEnabled(true);
        if (eng::Transform* arrow = ArrowOf(text)) arrow->gameObject()->SetActive(false);
        const std::string& key = b.elementName;
        if (Game::IS_CAB) {
            auto [color, label] = Game::GetActionCabBtn(key, pID);
            cap->Play("cabSmall");
            TintCap(cap, color);
            // Only the two default axis names get arrows; an axis with another name shows the
            // cabinet label.
            if (action == "AxisX" || action == "AxisY") {
                ShowArrow(text, poleAngle);
                text->SetText("");
            } else {
                text->SetText(label);
            }
            continue;  // keys other than the arrows keep the cabinet look
        }
        if (key == "Right Arrow") ShowArrow(text, 0.0f);
        else if (key == "Left Arrow") ShowArrow(text, 180.0f);
        else if (key == "Up Arrow") ShowArrow(text, 90.0f);
        else if (key == "Down Arrow") ShowArrow(text, 270.0f);
        else {
            // Same limit as for single keys: "W" gets the small cap, "Space" the long one. Arrow
            // keys skip this and keep the clip the cap had.
            cap->Play(key.size() > 2 ? "keybLong" : "keybSmall");
            text->SetText(key);
        }
    }
    if (staticAnim) cap->Stop();
}

// "Initialize" has to be listed because Start schedules it by that name.
static const auto kRegPad = eng::Register<GamepadButtonIcon, eng::Component>("GamepadButtonIcon")
                                .Field("playerIndex", &GamepadButtonIcon::playerIndex)
                                .Field("actionID", &GamepadButtonIcon::actionID)
                                .Field("sentencesID", &GamepadButtonIcon::sentencesID)
                                .Field("texts", &GamepadButtonIcon::texts)
                                .Field("button", &GamepadButtonIcon::button)
                                .Field("staticAnim", &GamepadButtonIcon::staticAnim)
                                .Field("destroyIfJoystickNotFound", &GamepadButtonIcon::destroyIfJoystickNotFound)
                                .Field("destroyIcons", &GamepadButtonIcon::destroyIcons)
                                .Method("Initialize", &GamepadButtonIcon::Initialize)
                                .Method("Sync", &GamepadButtonIcon::Sync);

// alreadyShow is left out: it is state that Initialize sets while running.
static const auto kRegKey = eng::Register<KeyboardButtonIcon, eng::Component>("KeyboardButtonIcon")
                                .Field("actionID", &KeyboardButtonIcon::actionID)
                                .Field("sentencesID", &KeyboardButtonIcon::sentencesID)
                                .Field("button", &KeyboardButtonIcon::button)
                                .Field("buttonText", &KeyboardButtonIcon::buttonText)
                                .Field("texts", &KeyboardButtonIcon::texts)
                                .Field("staticAnim", &KeyboardButtonIcon::staticAnim)
                                .Field("playerID", &KeyboardButtonIcon::playerID)
                                .Method("Initialize", &KeyboardButtonIcon::Initialize);

static const auto kRegAxis = eng::Register<KeyboardAxisIcon, eng::Component>("KeyboardAxisIcon")
                                 .Field("actionX", &KeyboardAxisIcon::actionX)
                                 .Field("actionY", &KeyboardAxisIcon::actionY)
                                 .Field("sentencesID", &KeyboardAxisIcon::sentencesID)
                                 .Field("buttonR", &KeyboardAxisIcon::buttonR)
                                 .Field("buttonL", &KeyboardAxisIcon::buttonL)
                                 .Field("buttonU", &KeyboardAxisIcon::buttonU)
                                 .Field("buttonD", &KeyboardAxisIcon::buttonD)
                                 .Field("buttonTextR", &KeyboardAxisIcon::buttonTextR)
                                 .Field("buttonTextL", &KeyboardAxisIcon::buttonTextL)
                                 .Field("buttonTextU", &KeyboardAxisIcon::buttonTextU)
                                 .Field("buttonTextD", &KeyboardAxisIcon::buttonTextD)
                                 .Field("texts", &KeyboardAxisIcon::texts)
                                 .Field("staticAnim", &KeyboardAxisIcon::staticAnim)
                                 .Method("Initialize", &KeyboardAxisIcon::Initialize);

}  // namespace zot
