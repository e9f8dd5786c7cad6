// A sentence shown with the button glyphs of the device player 0 is using: bracketed placeholders
// ("[ATK_BTN]", "[OK_BTN]" ...) become key sprites on the keyboard and pad sprites on a gamepad. A
// controller-dependent text checks the device every `pollingTime` seconds and translates again when it
// changed; every text translates again when the language changes.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {
class TextMesh;
class UIText;
}  // namespace eng

namespace zot {

class UILocalization : public eng::Component {
public:
    enum class CONTROLLERTYPE { KEYBOARD = 0, XBOX = 1, PS = 2, MOUSE = 3, SWITCH = 4, PS4_CONSOLE = 5 };

    // Scene settings.
    std::string TextID;
    bool ControllerDependent = false;
    float pollingTime = 10.0f;
    bool onlyIcons = false;  // no sentence: the 3D rich text's own text is converted

    // Pad element names shown for the actions, shared by every text; GetActionSpriteId fills them from
    // the pad in use.
    static inline std::string ATK_BTN = "X";                 // "AttackStandard"
    static inline std::string HEAVYATK_BTN = "B";            // "AttackHeavy"
    static inline std::string JUMP_BTN = "A";                // "Jump"
    static inline std::string HOOK_BTN = "Y";                // "Hook"
    static inline std::string RANGED_BTN = "Right Trigger";  // "Fire"
    static inline std::string HEAL_BTN = "Left Shoulder";    // "Heal"
    static inline std::string DASH_BTN = "Right Shoulder";   // "Dash"
    static inline std::string MAG_BTN = "Left Trigger";      // "Magic"
    static inline std::string PAUSE_BTN = "Start";           // "Pause"
    static inline std::string OK_BTN = "A";                  // "Ok"
    static inline std::string CANCEL_BTN = "B";              // "Cancel"
    static inline std::string SKIP_BTN = "Y";                // "Skip"
    static inline std::string TAB_RIGHT = "Tab";             // "TabRight"
    static inline std::string TAB_LEFT = "Tab";              // "TabLeft"
    // Back to the names above.
    static void ResetGlyphNames();

    void Translate();
    static std::string ConvertTextToIcons(std::string text);
    static std::string KeyCodeToSprite(std::string code);
    static void GetActionSpriteId();
    static std::string GetKeyboardKeyString(std::string_view action);
    static std::string GetMouseString(std::string_view action);
    static CONTROLLERTYPE GetControllerType();

    CONTROLLERTYPE lastControllerType() const { return lastType_; }

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine Polling();
    void StartPolling();
    eng::RoutineHandle polling_;
    bool pollingStarted_ = false;
    bool subscribed_ = false;
    CONTROLLERTYPE lastType_ = CONTROLLERTYPE::KEYBOARD;
};

}  // namespace zot
