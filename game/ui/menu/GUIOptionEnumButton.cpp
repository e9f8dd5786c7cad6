/*
 * Ties a button to a list option so that each change takes one path. Confirm and the stick only
 * step the option; its change event then comes back to hValueChanged, which redraws, saves and
 * notifies. A change made elsewhere through the same event therefore shows here too, and a change
 * of language redraws the text without touching the value.
 */
#include "game/ui/menu/GUIOptionEnumButton.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/localization/Localization.h"
#include "game/save/Options.h"

namespace zot {

std::string OptionNotFoundMessage(const std::string& fieldName) {
    return "OPTIONS ERROR:" + fieldName + " CAN'T BE FOUND IN 'OPTIONS' DEFAULT XML OR SAVED USER DATA";
}

// A token of 0 means not subscribed, so running this again adds no second listener. With an
// unknown option name the error is logged and the button stays usable, showing its prefix alone.
void GUIOptionEnumButton::Initialize() {
    Options* options = Options::instance();
    _optionEnum = options ? options->GetOption(optionFieldName) : nullptr;
    if (!_optionEnum) eng::Log::Error(OptionNotFoundMessage(optionFieldName));
    GUIButton::Initialize();
    if (_optionEnum && !valueToken_)
        valueToken_ = _optionEnum->OnValueChange.Add([this](OptionsEnum& sender) { hValueChanged(sender); });
    if (!textToken_) textToken_ = Localization::OnLanguageChanged().Add([this] { UpdateText(); });
    UpdateText();
}

void GUIOptionEnumButton::OnDestroy() {
    GUIButton::OnDestroy();
    // The options may have been dropped (a new run) before this scene went: only a bound option that is
    // still the loaded one is told.
    if (_optionEnum && valueToken_ && DocumentInstance<Options>::loaded() &&
        Options::instance()->GetOption(optionFieldName) == _optionEnum)
        _optionEnum->OnValueChange.Remove(valueToken_);
    if (textToken_ && Localization::exists()) Localization::OnLanguageChanged().Remove(textToken_);
    valueToken_ = textToken_ = 0;
    _optionEnum = nullptr;
}

// The option's value is itself a sentence ID. A prefix sentence "Sound" and a value sentence "On"
// give "Sound: On"; without a prefix ID only "On" is shown.
void GUIOptionEnumButton::UpdateText() {
    std::string prefix = suffixTextID.empty() ? std::string() : Localization::GetSentence(suffixTextID) + ": ";
    std::string value;
    if (_optionEnum) {
        const std::string id = _optionEnum->valueString();
        value = parseText ? Localization::GetParsedSentence(id) : Localization::GetSentence(id);
    }
    SetText(prefix + value);
}

// Steps first, so that listeners of the confirm already find the new value.
void GUIOptionEnumButton::ConfirmDown() {
    if (_optionEnum) _optionEnum->Next();
    GUIButton::ConfirmDown();
}

void GUIOptionEnumButton::Update() {
    GUIButton::Update();
    const bool listening = _isSelected && GUIManager::exists() && GUIManager::instance()->toggle;
    // While the button is not listening the record is cleared, so the next push counts as a new
    // one instead of continuing an old hold.
    const int side = listening ? GUIManager::GetSideStep(side_) : (side_ = {}, 0);
    if (!_optionEnum || side == 0) return;
    if (side > 0) _optionEnum->Next();
    else _optionEnum->Prev();
}

// Listeners are told last, when the text is up to date and the save has been requested.
void GUIOptionEnumButton::hValueChanged(OptionsEnum&) {
    UpdateText();
    if (Options* o = Options::instance()) o->Save();
    OnValueChanged.Raise();
}

static const auto kReg = eng::Register<GUIOptionEnumButton, GUIButton>("GUIOptionEnumButton")
                             .Field("optionFieldName", &GUIOptionEnumButton::optionFieldName)
                             .Field("suffixTextID", &GUIOptionEnumButton::suffixTextID)
                             .Field("parseText", &GUIOptionEnumButton::parseText)
                             .Field("OnValueChanged", &GUIOptionEnumButton::OnValueChanged)
                             .Method("UpdateText", &GUIOptionEnumButton::UpdateText);

}  // namespace zot
