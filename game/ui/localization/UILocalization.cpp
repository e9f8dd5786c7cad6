// Device-dependent button glyphs in interface texts.
#include "game/ui/localization/UILocalization.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/text/TextMesh.h"
#include "engine/text/UI.h"
#include "game/localization/Localization.h"

namespace zot {
namespace {

const auto kReg = eng::Register<UILocalization, eng::Component>("UILocalization")
                      .Field("TextID", &UILocalization::TextID)
                      .Field("ControllerDependent", &UILocalization::ControllerDependent)
                      .Field("pollingTime", &UILocalization::pollingTime)
                      .Field("onlyIcons", &UILocalization::onlyIcons)
                      .Method("Translate", &UILocalization::Translate);

// The comma expression gives the constant a value, so the reset is registered during static
// initialisation without anyone calling it.
const bool kReset = (eng::Statics::Register([] { UILocalization::ResetGlyphNames(); }), true);

const char* const kNotReady = "UILocalization: the input service is not initialised";

std::string Tag(std::string_view name) { return Localization::SpriteTag(name); }
std::string IndexTag(int index) { return "<sprite index=" + std::to_string(index) + ">"; }

// Null until the input service is ready; callers must check.
eng::InputPlayer* Player0() { return eng::Input::IsReady() ? eng::Input::Player(0) : nullptr; }

// The first binding of an action on one of player 0's devices (disabled maps skipped).
std::vector<eng::ActionBinding> BindingsOn(std::string_view action, const eng::Controller* device) {
    std::vector<eng::ActionBinding> out;
    eng::InputPlayer* p = Player0();
    const int id = eng::Input::IsReady() ? eng::Input::ActionId(action) : -1;
    // No player, no device or an unknown action all give an empty list, so callers need to test
    // only for that. Otherwise every enabled binding is returned, in the input service's order.
    if (p && device && id >= 0) p->BindingsOf(id, device, true, out);
    return out;
}

// A key binding's name as the key sprites are named ("Space", "LeftAlt", "Keypad1", "A").
std::string KeyName(const eng::ActionBinding& b) {
    // The key code's name is preferred because the sprites are named after it; the element name
    // serves only keys that have none.
    const std::string_view saved = eng::KeyCodeName(b.keyCode);
    return saved.empty() ? b.elementName : std::string(saved);
}

// "Key of" an action: the key sprite of its first keyboard binding.
std::string KeyOf(std::string_view action) {
    // An action without a key gives an empty name and so an empty string: its placeholder
    // disappears from the text.
    return UILocalization::KeyCodeToSprite(UILocalization::GetKeyboardKeyString(action));
}

// "Key of" one pole of an axis action: the last key bound to that pole (keys on an axis action are
// kept as that axis's contributions, so every keyboard binding of the pole is a key).
std::string KeyOfPole(std::string_view action, eng::Pole pole) {
    std::string name;
    for (const eng::ActionBinding& b :
         BindingsOn(action, eng::Input::IsReady() ? eng::Input::KeyboardController() : nullptr))
        if (b.pole == pole) name = KeyName(b);
    return UILocalization::KeyCodeToSprite(name);
}

// The tag of a name, nothing for no name.
std::string TagOrNothing(const std::string& name) { return name.empty() ? std::string() : Tag(name); }

// Ties an action to the shared string that holds its glyph name on the pad and to the name it
// starts with.
struct GlyphName {
    const char* action;
    std::string* name;
    const char* initial;
};
// One table serves both the reset and the refresh from the pad, so a new row is handled by both;
// its placeholder still has to be added in ConvertTextToIcons. The rows hold the addresses of the
// strings, not their text, so they stay valid as the names change.
const std::vector<GlyphName>& GlyphNames() {
    static const std::vector<GlyphName> table = {
        {"AttackStandard", &UILocalization::ATK_BTN, "X"},
        {"AttackHeavy", &UILocalization::HEAVYATK_BTN, "B"},
        {"Jump", &UILocalization::JUMP_BTN, "A"},
        {"Hook", &UILocalization::HOOK_BTN, "Y"},
        {"Fire", &UILocalization::RANGED_BTN, "Right Trigger"},
        {"Heal", &UILocalization::HEAL_BTN, "Left Shoulder"},
        {"Dash", &UILocalization::DASH_BTN, "Right Shoulder"},
        {"Magic", &UILocalization::MAG_BTN, "Left Trigger"},
        {"Pause", &UILocalization::PAUSE_BTN, "Start"},
        {"Ok", &UILocalization::OK_BTN, "A"},
        {"Cancel", &UILocalization::CANCEL_BTN, "B"},
        {"Skip", &UILocalization::SKIP_BTN, "Y"},
        {"TabRight", &UILocalization::TAB_RIGHT, "Tab"},
        {"TabLeft", &UILocalization::TAB_LEFT, "Tab"},
    };
    return table;
}

}  // namespace

void UILocalization::ResetGlyphNames() {
    for (const GlyphName& g : GlyphNames()) *g.name = g.initial;
}

// ---- life cycle ----

void UILocalization::OnEnable() {
    // A text that does not depend on the device has nothing to poll for.
    if (!ControllerDependent) return;
    // Coming back: whatever polled before starts over.
    if (pollingStarted_) StopAllRoutines();
    StartPolling();
}

void UILocalization::Start() {
    Translate();
    // OnEnable may have started the loop already; the check keeps two from running side by side.
    if (ControllerDependent && !polling_.IsRunning()) StartPolling();
    Localization::OnLanguageChanged().Add(this, &UILocalization::Translate);
    subscribed_ = true;
}

void UILocalization::OnDestroy() {
    // Skipped when Start never subscribed or the localization service is already gone.
    if (subscribed_ && Localization::exists())
        Localization::OnLanguageChanged().Remove(this, &UILocalization::Translate);
    subscribed_ = false;
}

void UILocalization::StartPolling() {
    // Never set back, so a later OnEnable knows there may be an old loop to stop before starting
    // another.
    pollingStarted_ = true;
    polling_ = StartRoutine(Polling());
}

eng::Routine UILocalization::Polling() {
    while (true) {
        // The text is rewritten only when the type differs from the last one seen, not on every
        // look. With a pollingTime of 0.5 the glyphs may trail a change of device by about half a
        // second.
        const CONTROLLERTYPE type = GetControllerType();
        if (type != lastType_) {
            Translate();
            lastType_ = type;
        }
        // A zero or negative period still lets a frame pass between two looks.
        if (pollingTime > 0.0f) co_await eng::Seconds(pollingTime);
        else co_await eng::NextFrame;
    }
}

// ---- translation ----

void UILocalization::Translate() {
    eng::TextMesh* rich3D = nullptr;
    // Only the first mesh with markup on is used; further ones keep their text.
    for (eng::TextMesh* t : gameObject()->GetComponents<eng::TextMesh>())
        if (t->richText()) {
            rich3D = t;
            break;
        }
    eng::UIText* uiText = GetComponent<eng::UIText>();
    // A sentence ID takes precedence over onlyIcons. The rich mesh and the interface text are both
    // optional here and receive the same string.
    if (!TextID.empty()) {
        std::string text = Localization::GetSentence(TextID);
        // The sentence must be fetched first, since the placeholders to convert are part of it.
        if (ControllerDependent) text = ConvertTextToIcons(std::move(text));
        if (rich3D) rich3D->SetText(text);
        if (uiText) uiText->SetText(text);
    } else if (onlyIcons) {
        if (!rich3D) {
            eng::Log::Warning("UILocalization on " + gameObject()->name() + ": icons only needs a rich text mesh");
            return;
        }
        // Without a sentence ID the mesh's own text is the source of the placeholders and is
        // written back in place.
        std::string text = rich3D->text();
        if (ControllerDependent) text = ConvertTextToIcons(std::move(text));
        rich3D->SetText(text);
    }
}

// XBOX is the fallback throughout: for input that is not ready, for no active device and for any
// name not recognised below. Callers therefore always get a usable type.
UILocalization::CONTROLLERTYPE UILocalization::GetControllerType() {
    eng::InputPlayer* p = Player0();
    if (!p) {
        eng::Log::Error(kNotReady);
        return CONTROLLERTYPE::XBOX;
    }
    const eng::Controller* c = p->lastActiveController();
    if (!c) return CONTROLLERTYPE::XBOX;
    if (c->name() == "Mouse") return CONTROLLERTYPE::MOUSE;
    std::string lower = c->name();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold for non-ASCII letters.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (lower.find("keyboard") != std::string::npos) return CONTROLLERTYPE::KEYBOARD;
    if (lower.find("sony") != std::string::npos) return CONTROLLERTYPE::PS;
    return CONTROLLERTYPE::XBOX;
}

// Rewrites the shared glyph names from the device last used. They are static, so the result
// applies to every UILocalization and not just to the one that asked.
void UILocalization::GetActionSpriteId() {
    eng::InputPlayer* p = Player0();
    if (!p) {
        eng::Log::Error(kNotReady);
        return;
    }
    const eng::Controller* c = p->lastActiveController();
    // The standard attack stands for the whole layout: a device without a binding for it leaves
    // all names as they were.
    if (!c || BindingsOn("AttackStandard", c).empty()) return;
    for (const GlyphName& g : GlyphNames()) {
        const auto bindings = BindingsOn(g.action, c);
        // An action with no binding on this device keeps its earlier name, at first the one from
        // the table.
        if (!bindings.empty()) *g.name = bindings.front().elementName;
    }
}

// Gives the bare key name of the first binding, such as "F" or "Space", not a sprite tag; empty
// when no key is bound.
std::string UILocalization::GetKeyboardKeyString(std::string_view action) {
    const auto bindings = BindingsOn(action, eng::Input::IsReady() ? eng::Input::KeyboardController() : nullptr);
    return bindings.empty() ? std::string() : KeyName(bindings.front());
}

std::string UILocalization::GetMouseString(std::string_view action) {
    const auto bindings = BindingsOn(action, eng::Input::IsReady() ? eng::Input::MouseController() : nullptr);
    // Mouse bindings are named by their element directly, without the key code lookup used for
    // keys.
    return bindings.empty() ? std::string() : bindings.front().elementName;
}

std::string UILocalization::KeyCodeToSprite(std::string code) {
    // Must run before the prefixes are stripped. "A" becomes "keyA", but "Alpha1" and "Keypad1"
    // are longer than one character here and end up as plain "1", sharing a sprite.
    if (code.size() == 1) code = "key" + code;
    eng::ReplaceAll(code, "Keypad", "");
    eng::ReplaceAll(code, "Alpha", "");
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    code.erase(code.begin(), std::find_if(code.begin(), code.end(), notBlank));
    // The reverse search finds the last character that is not blank, and base() turns it into the
    // position just after it, where the erasing starts.
    code.erase(std::find_if(code.rbegin(), code.rend(), notBlank).base(), code.end());
    // Without this an unbound key would produce a tag with no name.
    if (code.empty()) return {};
    // Wide keys are drawn from two halves.
    if (code == "LeftAlt" || code == "RightAlt") return Tag("Alt");
    // Left and right variants share the same picture, and the two halves must stay next to each
    // other in this order.
    if (code == "LeftControl" || code == "RightControl") return Tag("Ctrl1") + Tag("Ctrl2");
    if (code == "LeftShift" || code == "RightShift") return Tag("Shift1") + Tag("Shift2");
    if (code == "Space") return Tag("Space1") + Tag("Space2");
    if (code == "Return") return Tag("Return1") + Tag("Return2");
    return Tag(code);
}

std::string UILocalization::ConvertTextToIcons(std::string text) {
    // Every placeholder starts with a bracket, so a text without one skips the device check and
    // all the binding lookups.
    if (text.find('[') == std::string::npos) return text;
    const CONTROLLERTYPE type = GetControllerType();
    // Mouse and keyboard share one set of glyphs, so going from one to the other does not change
    // the hints.
    const bool keys = type == CONTROLLERTYPE::KEYBOARD || type == CONTROLLERTYPE::MOUSE;
    std::vector<std::pair<const char*, std::string>> rows;
    if (keys) {
        // Kept as a bare name because two rows below add the "key" prefix themselves: "F" gives
        // "keyF".
        const std::string fireKey = GetKeyboardKeyString("Fire");
        // All glyphs are looked up at each call, so a changed binding shows the next time the text
        // is converted. A direction pair is simply joined, negative pole first: with A and D
        // bound, "keyA" is followed by "keyD".
        rows = {
            {"[ATK_BTN]", KeyOf("AttackStandard")},
            {"[HEAVYATK_BTN]", KeyOf("AttackHeavy")},
            {"[JUMP_BTN]", KeyOf("Jump")},
            {"[HOOK_BTN]", KeyOf("Hook")},
            {"[RANGED_BTN]", TagOrNothing(GetMouseString("AttackStandard"))},
            {"[RANGED_BTN2]", Tag("key" + fireKey)},
            {"[HEAL_BTN]", KeyOf("Heal")},
            {"[UP_BTN]", KeyOfPole("MoveY", eng::Pole::Positive)},
            {"[DOWN_BTN]", KeyOfPole("MoveY", eng::Pole::Negative)},
            {"[RIGHT_BTN]", KeyOfPole("MoveX", eng::Pole::Positive)},
            {"[LEFT_BTN]", KeyOfPole("MoveX", eng::Pole::Negative)},
            {"[DASH_BTN]", KeyOf("Dash")},
            {"[RIGHT_STICK]", Tag("key" + fireKey) + Tag("MOUSE")},
            {"[MAG_BTN]", Tag("key" + GetKeyboardKeyString("Magic"))},
            {"[HORIZONTAL_BTN]", KeyOfPole("MoveX", eng::Pole::Negative) + KeyOfPole("MoveX", eng::Pole::Positive)},
            {"[CANCEL_BTN]", Tag("Escape")},
            {"[PAUSE_BTN]", Tag("Escape")},
            {"[OK_BTN]", Tag("Space1") + Tag("Space2")},
            {"[SKIP_BTN]", Tag("Space1") + Tag("Space2")},
            {"[TAB_RIGHT]", KeyOf("TabRight")},
            {"[TAB_LEFT]", KeyOf("TabLeft")},
            {"[ALL_DIRECTIONS]", Tag("keyW") + Tag("keyA") + Tag("keyS") + Tag("keyD")},
            {"[RESTORE_MAPPING]", Tag("Backspace")},
        };
    } else {
        // The names follow the pad in use.
        GetActionSpriteId();
        // The names are copied into the tags as the rows are built, which is why the refresh has
        // to come before. Directions and the right stick go by sprite number instead, so they do
        // not follow the bindings and rely on the order of the sprites. The placeholder for
        // restoring the mapping is removed on pads.
        rows = {
            {"[ATK_BTN]", Tag(ATK_BTN)},        {"[HEAVYATK_BTN]", Tag(HEAVYATK_BTN)},
            {"[JUMP_BTN]", Tag(JUMP_BTN)},      {"[HOOK_BTN]", Tag(HOOK_BTN)},
            {"[RANGED_BTN]", Tag(RANGED_BTN)},  {"[RANGED_BTN2]", Tag(RANGED_BTN)},
            {"[HEAL_BTN]", Tag(HEAL_BTN)},      {"[UP_BTN]", IndexTag(19)},
            {"[DOWN_BTN]", IndexTag(14)},       {"[RIGHT_BTN]", IndexTag(21)},
            {"[LEFT_BTN]", IndexTag(22)},       {"[DASH_BTN]", Tag(DASH_BTN)},
            {"[RIGHT_STICK]", IndexTag(13)},    {"[MAG_BTN]", Tag(MAG_BTN)},
            {"[HORIZONTAL_BTN]", IndexTag(25)}, {"[CANCEL_BTN]", Tag(CANCEL_BTN)},
            {"[PAUSE_BTN]", Tag(PAUSE_BTN)},    {"[OK_BTN]", Tag(OK_BTN)},
            {"[SKIP_BTN]", Tag(SKIP_BTN)},      {"[TAB_RIGHT]", Tag(TAB_RIGHT)},
            {"[TAB_LEFT]", Tag(TAB_LEFT)},      {"[ALL_DIRECTIONS]", Tag("Left Stick")},
            {"[RESTORE_MAPPING]", ""},
        };
    }
    // The closing bracket is part of each placeholder, so "[RANGED_BTN]" does not match inside
    // "[RANGED_BTN2]" and the order of the rows does not matter for them. Bracketed words that are
    // not in the table stay in the text as they are.
    for (const auto& [placeholder, glyph] : rows) eng::ReplaceAll(text, placeholder, glyph);
    return text;
}

}  // namespace zot
