/*
 * Picks the sprite for a player's bound button, then holds it on a still frame that changes when
 * the skill is pressed or released. `Show` has to come before the frame calls, because it stores
 * the device kind that tells `ShowFrame` which sprite to change; until then the kind is Custom and
 * nothing moves. `Start` keeps the label's rest position, the base from which a key's label sinks.
 */
#include "game/ui/prompts/HUDPlayerSkillButton.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/text/TextMesh.h"
#include "game/core/Game.h"
#include "game/fx/ZotGFXS.h"
#include "game/ui/prompts/PromptSprites.h"

namespace zot {

void HUDPlayerSkillButton::Start() {
    if (eng::TextMesh* t = keyboardText.Get()) _startPosText = t->transform()->localPosition();
}

// The icons stand still: they only change frame when the skill is used.
void HUDPlayerSkillButton::Show(eng::InputPlayer* player, std::string_view actionName) {
    eng::ControllerType type = eng::ControllerType::Custom;
    const std::string button = ActionButtonOf(player, actionName, type);
    _controllerType = type;
    // Stays null in the cabinet branch and for a kind that is neither joystick nor keyboard, so
    // the `Stop` at the end concerns pad and key sprites alone.
    eng::SpriteAnimator* shown = nullptr;
    if (Game::IS_CAB) {
        const auto [color, label] = Game::GetActionCabBtn(actionName, 0);
        ShowPromptSprite(keyboardButton.Get(), gamepadButton.Get(), "cabSmall", 0, true, color);
        if (eng::TextMesh* t = keyboardText.Get()) t->SetText(label);
    } else if (type == eng::ControllerType::Joystick) {
        shown = ShowPromptSprite(gamepadButton.Get(), keyboardButton.Get(), ZotGFXS::GetButtonAnimationName(button));
    } else if (type == eng::ControllerType::Keyboard) {
        // Names of up to two characters use the small cap: "F1" gets keybSmall, while "Tab" has
        // three and gets keybLong.
        shown =
            ShowPromptSprite(keyboardButton.Get(), gamepadButton.Get(), button.size() > 2 ? "keybLong" : "keybSmall");
        if (eng::TextMesh* t = keyboardText.Get()) t->SetText(button);
    }
    if (shown) shown->Stop();
}

void HUDPlayerSkillButton::ShowFrame(int frame) {
    eng::SpriteAnimator* a = _controllerType == eng::ControllerType::Joystick   ? gamepadButton.Get()
                             : _controllerType == eng::ControllerType::Keyboard ? keyboardButton.Get()
                                                                                : nullptr;
    if (a) a->SetFrame(frame);
    // Only a key cap carries a label that must follow the pressed frame; a pad glyph changes its
    // frame and nothing else.
    if (_controllerType == eng::ControllerType::Keyboard)
        SinkKeyLabel(keyboardText.Get(), _startPosText, offsetText, frame);
}

void HUDPlayerSkillButton::Hide() {
    gameObject()->SetActive(false);
    _transform = nullptr;
}

static const auto kReg = eng::Register<HUDPlayerSkillButton, eng::Component>("HUDPlayerSkillButton")
                             .Field("gamepadButton", &HUDPlayerSkillButton::gamepadButton)
                             .Field("keyboardButton", &HUDPlayerSkillButton::keyboardButton)
                             .Field("keyboardText", &HUDPlayerSkillButton::keyboardText)
                             .Field("offsetText", &HUDPlayerSkillButton::offsetText);

}  // namespace zot
