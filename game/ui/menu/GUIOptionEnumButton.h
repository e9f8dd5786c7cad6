// A menu button bound by name to one list option of the player's options ("language", "vibration" ...):
// it shows the option's value and steps it on every confirm (or left and right), saving the options at once. Screens are
// assembled in scene data, one of these per option, with no code per option.
#pragma once

#include <string>

#include "engine/core/SceneEvent.h"
#include "game/ui/menu/GUIButton.h"
#include "game/ui/menu/GUIManager.h"

namespace zot {

class OptionsEnum;

class GUIOptionEnumButton : public GUIButton {
public:
    std::string optionFieldName;
    // When set, a sentence shown before the value, followed by ": ".
    std::string suffixTextID;
    bool parseText = false;
    eng::SceneEvent<> OnValueChanged;

    OptionsEnum* option() const { return _optionEnum; }

    void UpdateText();
    void hValueChanged(OptionsEnum& sender);

    void Initialize() override;
    void OnDestroy() override;
    void ConfirmDown() override;
    // Left and right step the value back and forth while the button is selected.
    void Update() override;

private:
    GUIManager::SideStep side_;
    // The options' own object, which lives as long as the loaded options (reset between runs only).
    OptionsEnum* _optionEnum = nullptr;
    eng::EventToken valueToken_ = 0;
    eng::EventToken textToken_ = 0;
};

// The error logged when a widget names an option the document does not hold.
std::string OptionNotFoundMessage(const std::string& fieldName);

}  // namespace zot
