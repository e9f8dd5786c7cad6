// The keyboard-remap screen: a column of binding buttons per keyboard player, each showing its key; a
// button opens a modal that takes the next key pressed, refuses a key the other player already uses,
// and saves the bindings document. The keys reach the input maps the next time the bindings are
// applied (main menu, hero selection, a player joining), and at once for a reset.
#pragma once

#include <string>
#include <vector>

#include "game/ui/menu/GUIButton.h"

namespace eng {
class TextMesh;
class Transform;
}  // namespace eng

namespace zot {

class KeyboardRemapKey;
class KeyboardRemapPlayer;
class KeyboardRemapScreen;
class MainMenu;

// The ten bindings of a player's record in their order: field name and member.
struct KeyboardRemapBinding {
    const char* name;
    KeyboardRemapKey KeyboardRemapPlayer::*key;
};
const std::vector<KeyboardRemapBinding>& KeyboardRemapBindings();

class KeyboardRemapButton : public GUIButton {
public:
    std::string label;  // the binding's field name ("attack0")
    eng::Ref<KeyboardRemapScreen> screen;
    int playerID = 0;

    // The binding in the loaded bindings document; none when the label names no binding.
    KeyboardRemapKey* remapKey() const;
    void SetRemapKey(KeyboardRemapScreen* owner, const std::string& name, int player);
    void UpdateText();
    // The key's name as shown: the chosen key, else the key the input map binds by default.
    std::string KeyText() const;
    // Stores the key unless the other player holds it; true when stored.
    bool ReplaceKey(int keyCode);
    bool CheckConflictsByLabel(int keyCode) const;
};

class KeyboardRemapModal : public GUIButton {
public:
    eng::Ref<eng::TextMesh> labelTextMesh;
    eng::Ref<eng::TextMesh> errorText;
    eng::Ref<KeyboardRemapButton> remapKey;

    void SetRemapKey(KeyboardRemapButton* key);
    void ShowError(const std::string& sentenceID);
    void Update() override;

private:
    // The press that opened the modal is not the key being chosen.
    std::int64_t openedFrame_ = -1;
};

class KeyboardRemapScreen : public eng::Component {
public:
    enum class STATE { KEY_SELECTION = 0, KEY_MODAL = 1 };

    STATE state = STATE::KEY_SELECTION;
    eng::Ref<MainMenu> menu;
    eng::Ref<eng::Transform> player1;
    eng::Ref<eng::Transform> player2;
    eng::Ref<KeyboardRemapButton> buttonPrefab;
    eng::Ref<eng::GameObject> actionPrefab;
    eng::Ref<KeyboardRemapModal> remapModal;
    std::vector<eng::Ref<KeyboardRemapButton>> remapButtonList;

    void InitPlayer(int playerID, eng::Transform* playerRoot);
    void hClickOnButton(GUISelectableElement* source);
    void hClickBack();
    void hOnClickReset();

    void Start() override;
    void OnEnable() override;

private:
    eng::GameObject* keyListScreen() const;
    eng::GameObject* modalScreen() const;
    void SelectFirstKey();
    bool built_ = false;
};

// "ACTION_" and the binding's name, upper case, as localized, upper case.
std::string KeyboardRemapActionText(const std::string& label);

}  // namespace zot
