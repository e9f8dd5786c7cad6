/*
 * Lets a numeric option be changed in two modes, told apart by the manager's toggle. Outside
 * editing, the stick nudges the value of the selected slider; ConfirmDown turns the toggle off,
 * and from then on Update takes pointer drags as well, until a confirm or abort turns it back on.
 * Both modes go through MoveBy, which marks the options as unsaved, and SaveIfChanged writes them
 * later, once the stick is at rest outside editing or the slider is disabled.
 */
#include "game/ui/menu/GUIOptionSlider.h"

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/Utils.h"
#include "game/localization/Localization.h"
#include "game/save/Options.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/menu/GUIOptionEnumButton.h"

namespace zot {

void GUIOptionSlider::Initialize() {
    Options* options = Options::instance();
    _optionFloat = options ? options->GetFloatOption(optionFieldName) : nullptr;
    if (!_optionFloat) eng::Log::Error(OptionNotFoundMessage(optionFieldName));
    GUIButton::Initialize();
    if (!textToken_) textToken_ = Localization::OnLanguageChanged().Add([this] { UpdateText(); });
    UpdateText();
}

void GUIOptionSlider::OnDestroy() {
    GUIButton::OnDestroy();
    if (textToken_ && Localization::exists()) Localization::OnLanguageChanged().Remove(textToken_);
    textToken_ = 0;
    _optionFloat = nullptr;
}

void GUIOptionSlider::OnDisable() {
    GUIButton::OnDisable();
    // Leaving the screen mid-edit gives the stick back to the menu and keeps the change.
    if (GUIManager::exists()) GUIManager::instance()->toggle = true;
    SaveIfChanged();
}

// Saving hangs on the flag, so a long push that changes the value many times ends in one write.
void GUIOptionSlider::SaveIfChanged() {
    if (!_mustSave) return;
    _mustSave = false;
    if (Options* o = Options::instance()) o->Save();
}

void GUIOptionSlider::UpdateText() {
    std::string text = Localization::GetSentence(localizedSentenceID) + ":";
    if (_optionFloat) text += std::to_string(_optionFloat->valueInt());
    SetText(text);
}

// There is no separate editing flag: a selected slider counts as editing whenever the manager's
// navigation is switched off.
bool GUIOptionSlider::editing() const { return _isSelected && GUIManager::exists() && !GUIManager::instance()->toggle; }

void GUIOptionSlider::ConfirmDown() {
    // The press that ended editing must not start it again when the menu updates after the slider.
    if (eng::Time::Frame() == endedFrame_) return;
    _skipOneFrame = 0.0f;
    GUIManager::instance()->toggle = false;
    GUIButton::ConfirmDown();
}

// Only a change of the whole number is shown, saved and announced. At 60 frames a second the stick
// adds about 0.67 a frame, so going from 50.0 to 50.67 stays silent and reaching 51.33 redraws.
void GUIOptionSlider::MoveBy(float amount) {
    if (!_optionFloat || amount == 0.0f) return;
    const int before = _optionFloat->valueInt();
    _optionFloat->Add(amount);
    if (_optionFloat->valueInt() == before) return;
    UpdateText();
    _mustSave = true;
    OnValueChanged.Raise();
    // Update raises this counter every frame and a tick sets it to -0.5, which keeps ticks at
    // least about half a second apart during a long slide.
    if (_sfxTime > 0.0f) {
        eng::Audio::PlayOneShot("event:/GUI/RollOver", transform()->position());
        _sfxTime = -0.5f;
    }
}

void GUIOptionSlider::Update() {
    GUIButton::Update();
    const bool isEditing = editing();
    if (eng::GameObject* arrows = arrowGO.Get(); arrows && arrows->activeSelf() != isEditing)
        arrows->SetActive(isEditing);
    _sfxTime += eng::Time::Delta();
    if (!isEditing) {
        // Selected, the stick's left and right move the value too, without entering editing first.
        const float x = GUIManager::GetMove().x;
        if (_isSelected && GUIManager::exists() && GUIManager::instance()->toggle)
            MoveBy(x * kStickSpeed * eng::Time::UnscaledDelta());
        // Saving waits for a centred stick so that a held push does not write the options at every
        // step.
        if (x == 0.0f) SaveIfChanged();  // once the stick is let go
        return;
    }

    eng::Vec3 delta;
    const eng::Vec2 pointer = eng::Mouse::Position();
    // The press only records where the drag starts, so the value does not jump to the pointer.
    if (eng::Mouse::GetButtonDown(0)) {
        lastPointerPos = {pointer.x, pointer.y, 0.0f};
        sliding = true;
    } else if (eng::Mouse::GetButtonUp(0)) {
        sliding = false;
    } else if (sliding) {
        // Each frame measures from the last position, and both axes are summed below: 10 pixels in
        // x and 5 in y give (10 + 5) * 0.2 = 3 units.
        delta = {(pointer.x - lastPointerPos.x) * mobileSlideSensitivity,
                 (pointer.y - lastPointerPos.y) * mobileSlideSensitivity, 0.0f};
        lastPointerPos = {pointer.x, pointer.y, 0.0f};
    }
    // The menu stick's left and right only: up and down stay with the menu's own meaning.
    delta.x += GUIManager::GetMove().x * kStickSpeed * eng::Time::UnscaledDelta();

    MoveBy(delta.x + delta.y);
    // The count is tested before it is raised, so a confirm ends editing only from the third pass
    // on (0, 1, then 2). An abort ends it at once.
    if ((GUIManager::GetConfirmDown() && _skipOneFrame > 1.0f) || GUIManager::GetAbortDown()) {
        GUIManager::instance()->toggle = true;
        endedFrame_ = eng::Time::Frame();
    }
    _skipOneFrame += 1.0f;
}

// Drag sensitivity is a field and can differ from slider to slider, while the stick speed is one
// constant for them all.
static const auto kReg = eng::Register<GUIOptionSlider, GUIButton>("GUIOptionSlider")
                             .Field("optionFieldName", &GUIOptionSlider::optionFieldName)
                             .Field("OnValueChanged", &GUIOptionSlider::OnValueChanged)
                             .Field("arrowGO", &GUIOptionSlider::arrowGO)
                             .Field("mobileSlideSensitivity", &GUIOptionSlider::mobileSlideSensitivity)
                             .Method("UpdateText", &GUIOptionSlider::UpdateText);

}  // namespace zot
