// The text button that nearly every menu element is, and the button that cycles through a list of values.
// The text shows a localized sentence (following language changes) and pulses in colour while selected;
// a button may also pulse in size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/math/Color.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/menu/GUISelectableElement.h"

namespace eng {
class TextMesh;
}

namespace zot {

class GUIButton : public GUISelectableElement {
public:
    static inline const eng::Color _colorSelected{1.0f, 0.85f, 0.0f, 1.0f};
    static inline const eng::Color _colorDeselected{0.8f, 0.4f, 0.0f, 1.0f};

    std::string localizedSentenceID;
    eng::Ref<eng::TextMesh> textMesh;
    bool textToUpper = false;
    bool textRemoveBeforeSeparator = false;
    std::string textSeparator = ":";
    // In touch mode the button shows as selected from the start.
    bool SelectOnStart = false;
    bool scaleOnSelect = false;
    eng::Vec3 arrowDirection{-1, 0, 0};

    void SetText(std::string_view text);
    void hLanguageChanged();

    void Initialize() override;
    void OnDestroy() override;
    eng::Bounds GetBounds() const override;
    void CreateCollider() override;
    void Select() override;
    void Deselect() override;
    eng::Vec3 GetSelectionArrowSide() const override { return arrowDirection; }
    void Update() override;

protected:
    eng::Vec3 _originalScale{1, 1, 1};
    eng::Vec3 _selectedScale;
    float _selectedFx = 0.0f;
    eng::EventToken languageToken_ = 0;
};

// One entry of a value list: the sentence shown and what it stands for.
struct KeyValue {
    std::string key;
    std::string value;
};

class GUIEnumButton : public GUIButton {
public:
    std::vector<KeyValue> _values{KeyValue{"EMPTY", ""}};
    int _index = 0;
    SELECTAB_ELEMENT_EVENT OnChange;

    const KeyValue& currentValue() const;
    GUIEnumButton& Set(std::vector<KeyValue> values);
    void UpdateText();
    // Locking hides the value and makes confirm do nothing.
    void Lock();
    void Unlock();
    bool locked() const { return _locked; }

    void Initialize() override;
    void ConfirmDown() override;
    // Left and right step the list back and forth while the button is selected.
    void Update() override;

private:
    void Step(int by);

    bool _locked = false;
    GUIManager::SideStep side_;
};

}  // namespace zot
