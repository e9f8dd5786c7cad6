/*
 * Drives the text of a menu button and, in the enum variant, a list of values the player steps
 * through. Localized sentences, language changes and new list entries all reach the text mesh
 * through SetText, so the upper-casing and trimming settings apply to each of them. Select and
 * Deselect set the colour at once, and Update then eases it towards a target that depends on
 * _isSelected. Initialize has to run before the size pulse, because it records the scale that the
 * pulse is added to.
 */
#include "game/ui/menu/GUIButton.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/text/RichText.h"
#include "engine/text/TextMesh.h"
#include "game/localization/Localization.h"
#include "game/ui/menu/GUIManager.h"

namespace zot {

void GUIButton::SetText(std::string_view text) {
    // Upper-casing comes before the search, so with textToUpper set, a separator that contains
    // letters has to be given in capitals.
    std::string shown = textToUpper ? eng::RichText::ToUpperInvariant(text) : std::string(text);
    if (textRemoveBeforeSeparator && !textSeparator.empty()) {
        // Keeps what lies between the first and second separator, or everything after the first
        // when there is no second. With ":" the text "A:B:C" gives first = 1, from = 2, next = 3
        // and so "B". A text without the separator stays whole.
        const std::size_t first = shown.find(textSeparator);
        if (first != std::string::npos) {
            const std::size_t from = first + textSeparator.size();
            const std::size_t next = shown.find(textSeparator, from);
            shown = shown.substr(from, next == std::string::npos ? std::string::npos : next - from);
        }
    }
    if (eng::TextMesh* t = textMesh.Get()) t->SetText(shown);
}

void GUIButton::hLanguageChanged() { SetText(Localization::GetSentence(localizedSentenceID)); }

void GUIButton::Initialize() {
    GUISelectableElement::Initialize();
    if (eng::TextMesh* t = textMesh.Get()) t->SetColor(_colorDeselected);
    if (!localizedSentenceID.empty()) {
        hLanguageChanged();
        // The token check keeps a second Initialize from subscribing twice. The handler captures
        // this, so OnDestroy has to remove it.
        if (!languageToken_) languageToken_ = Localization::OnLanguageChanged().Add([this] { hLanguageChanged(); });
    }
    if (GUIManager::IsTouchMode() && SelectOnStart) Select();
    _originalScale = transform()->localScale();
}

void GUIButton::OnDestroy() {
    GUISelectableElement::OnDestroy();
    if (languageToken_) Localization::OnLanguageChanged().Remove(languageToken_);
    languageToken_ = 0;
}

eng::Bounds GUIButton::GetBounds() const {
    if (const eng::TextMesh* t = textMesh.Get()) return t->bounds();
    return {};
}

// Fits a new box to the text's bounds at the time of the call; a later SetText does not resize it.
// A collider already on the object keeps its own size.
void GUIButton::CreateCollider() {
    eng::TextMesh* t = textMesh.Get();
    if (!t) {
        GUISelectableElement::CreateCollider();
        return;
    }
    eng::Collider* c = gameObject()->GetComponent<eng::Collider>();
    if (!c) {
        auto* box = gameObject()->AddComponent<eng::BoxCollider>();
        box->SetSize(t->localBounds().size());
        box->SetCenter(t->localBounds().center);
        c = box;
    }
    gameObject()->SetLayer(t->gameObject()->layer());
    _mouseCollider = c;
}

void GUIButton::Select() {
    GUISelectableElement::Select();
    if (eng::TextMesh* t = textMesh.Get()) t->SetColor(_colorSelected);
    // On a touch screen only the last touched button shows as selected.
    if (GUIManager::IsTouchMode())
        for (GUIButton* other : eng::World::FindAll<GUIButton>(false))
            if (other != this) other->Deselect();
}

void GUIButton::Deselect() {
    GUISelectableElement::Deselect();
    if (eng::TextMesh* t = textMesh.Get()) t->SetColor(_colorDeselected);
}

void GUIButton::Update() {
    // Unscaled time keeps the colour pulsing while the game is paused; _SelectedFX and the size
    // below follow game time and hold still.
    const float c = std::cos(20.0f * static_cast<float>(eng::Time::UnscaledNow()));
    if (eng::TextMesh* t = textMesh.Get()) {
        eng::Color target = _colorDeselected;
        if (_isSelected) {
            // Negative cosines clamp to 0, so the target rests on the selected colour for half of
            // each cycle and swings towards the deselected one in the other half; c = 0.5 lies
            // midway.
            target = eng::Color::Lerp(_colorSelected, _colorDeselected, eng::Mathf::Clamp01(c));
            target.a = 1.0f;
        }
        t->SetColor(eng::Color::Lerp(t->color(), target, eng::Mathf::Clamp01(eng::Time::UnscaledDelta() * 10.0f)));
        _selectedFx += ((_isSelected ? 1.0f : 0.0f) - _selectedFx) * eng::Mathf::Clamp01(eng::Time::Delta() * 10.0f);
        if (eng::Material* m = t->material()) m->SetFloat("_SelectedFX", _selectedFx);
    }
    if (scaleOnSelect) {
        // The target is an addition to the original size, from 0 to 20 %: with |cos| = 0.5, a
        // scale of 1 aims for 1.1. Once deselected it aims for no addition, so the button eases
        // back.
        const eng::Vec3 target =
            _isSelected ? _originalScale * (std::fabs(std::cos(5.0f * static_cast<float>(eng::Time::Now()))) * 0.2f)
                        : eng::Vec3{};
        _selectedScale = eng::Vec3::Lerp(_selectedScale, target, eng::Mathf::Clamp01(eng::Time::Delta() * 20.0f));
        transform()->SetLocalScale(_originalScale + _selectedScale);
    }
}

// An index outside the list yields a static entry, so the reference is valid even for an empty
// list. A reference into _values lasts only until Set replaces them.
const KeyValue& GUIEnumButton::currentValue() const {
    static const KeyValue kEmpty{"EMPTY", ""};
    if (_index < 0 || _index >= int(_values.size())) return kEmpty;
    return _values[_index];
}

GUIEnumButton& GUIEnumButton::Set(std::vector<KeyValue> values) {
    _values = std::move(values);
    _index = 0;
    UpdateText();
    return *this;
}

void GUIEnumButton::UpdateText() { SetText(Localization::GetSentence(currentValue().key)); }

void GUIEnumButton::Lock() {
    if (eng::TextMesh* t = textMesh.Get()) t->gameObject()->SetActive(false);
    _locked = true;
}

void GUIEnumButton::Unlock() {
    if (eng::TextMesh* t = textMesh.Get()) t->gameObject()->SetActive(true);
    _locked = false;
}

void GUIEnumButton::Initialize() {
    GUIButton::Initialize();
    // Comes after the base, which may have shown localizedSentenceID, so that the current value is
    // what ends up displayed.
    UpdateText();
}

void GUIEnumButton::Step(int by) {
    // An empty list is content gone wrong: keep the index at the neutral first entry.
    const int n = int(_values.size());
    // In C++ the remainder keeps the sign, hence the added n: with n = 3, index 0 and by = -1, -1
    // % 3 is -1, and adding 3 gives 2, the last entry.
    _index = n == 0 ? 0 : ((_index + by) % n + n) % n;
    UpdateText();
}

void GUIEnumButton::ConfirmDown() {
    if (_locked) return;
    // Stepping comes first, so whatever the base sets off on confirm already reads the new value.
    Step(1);
    GUIButton::ConfirmDown();
    OnChange.Raise(this);
}

void GUIEnumButton::Update() {
    GUIButton::Update();
    const bool listening = _isSelected && !_locked && GUIManager::exists() && GUIManager::instance()->toggle;
    // While the button is not listening, side_ is reset each frame, so a direction tracked earlier
    // does not carry over to the next selection.
    const int side = listening ? GUIManager::GetSideStep(side_) : (side_ = {}, 0);
    if (side == 0) return;
    Step(side);
    OnChange.Raise(this);
}

static const auto kRegButton = eng::Register<GUIButton, GUISelectableElement>("GUIButton")
                                   .Field("localizedSentenceID", &GUIButton::localizedSentenceID)
                                   .Field("textMesh", &GUIButton::textMesh)
                                   .Field("textToUpper", &GUIButton::textToUpper)
                                   .Field("textRemoveBeforeSeparator", &GUIButton::textRemoveBeforeSeparator)
                                   .Field("textSeparator", &GUIButton::textSeparator)
                                   .Field("SelectOnStart", &GUIButton::SelectOnStart)
                                   .Field("scaleOnSelect", &GUIButton::scaleOnSelect)
                                   .Field("arrowDirection", &GUIButton::arrowDirection);

static const auto kRegKeyValue =
    eng::RegisterRecord<KeyValue>("KeyValue").Field("key", &KeyValue::key).Field("value", &KeyValue::value);

// The list usually comes from the scene; screens that build it at run time replace it with Set.
static const auto kRegEnum = eng::Register<GUIEnumButton, GUIButton>("GUIEnumButton")
                                 .Field("_values", &GUIEnumButton::_values)
                                 .Field("_index", &GUIEnumButton::_index)
                                 .Method("Lock", &GUIEnumButton::Lock)
                                 .Method("Unlock", &GUIEnumButton::Unlock)
                                 .Method("UpdateText", &GUIEnumButton::UpdateText);

}  // namespace zot
