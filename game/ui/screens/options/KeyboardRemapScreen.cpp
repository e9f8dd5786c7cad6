/*
 * Builds both players' columns from one binding table and edits the KeyboardRemap document through
 * them. Buttons keep a label and a player number and look their binding up afresh on each use, so
 * texts and writes meet the current record. A click hands the button to the modal; the modal's
 * Update passes the pressed key to the button's ReplaceKey, which checks, stores and saves it and
 * calls back into the screen to close the modal. The screen's state decides whether going back
 * closes the modal or leaves for the main menu.
 */
#include "game/ui/screens/options/KeyboardRemapScreen.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/RichText.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"
#include "game/localization/Localization.h"
#include "game/save/KeyboardRemap.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/screens/MainMenu.h"

namespace zot {

// The order here is the order of the rows on screen. Each name also serves as the button's label,
// as the key for finding the member again in remapKey, and as the tail of the localization ID, so
// renaming one affects all three.
const std::vector<KeyboardRemapBinding>& KeyboardRemapBindings() {
    using P = KeyboardRemapPlayer;
    static const std::vector<KeyboardRemapBinding> bindings = {{"moveRight", &P::moveRight},
                                                               {"moveLeft", &P::moveLeft},
                                                               {"moveUp", &P::moveUp},
                                                               {"moveDown", &P::moveDown},
                                                               {"attack0", &P::attack0},
                                                               {"attack1", &P::attack1},
                                                               {"block", &P::block},
                                                               {"grab", &P::grab},
                                                               {"run", &P::run},
                                                               {"switchPlayer", &P::switchPlayer}};
    return bindings;
}

namespace {
std::string Upper(std::string s) {
    // The unsigned char parameter matters: passing a negative char to toupper is undefined.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}
// Returns a pointer into the live document, so writes through it change what Save stores. An ID
// other than 0 gives the second player's record.
KeyboardRemapPlayer* RecordOf(int playerID) {
    KeyboardRemap* remap = KeyboardRemap::instance();
    if (!remap) return nullptr;
    return playerID == 0 ? &remap->player1 : &remap->player2;
}
}  // namespace

// "attack0" looks up the sentence "ACTION_ATTACK0"; the result is upper-cased again because the
// localized sentence may be in any case.
std::string KeyboardRemapActionText(const std::string& label) {
    return eng::RichText::ToUpperInvariant(Localization::GetSentence("ACTION_" + Upper(label)));
}

// ---- binding button -----------------------------------------------------------------------------------

KeyboardRemapKey* KeyboardRemapButton::remapKey() const {
    KeyboardRemapPlayer* record = RecordOf(playerID);
    if (!record) return nullptr;
    // Applies the table's member pointer to the player's record, so the address returned is that
    // of the binding itself and not of a copy.
    for (const KeyboardRemapBinding& b : KeyboardRemapBindings())
        if (label == b.name) return &(record->*b.key);
    return nullptr;
}

// The label and the player must be set before UpdateText, which finds the binding through both.
void KeyboardRemapButton::SetRemapKey(KeyboardRemapScreen* owner, const std::string& name, int player) {
    screen = owner;
    label = name;
    playerID = player;
    UpdateText();
}

std::string KeyboardRemapButton::KeyText() const {
    const KeyboardRemapKey* key = remapKey();
    if (!key) return {};
    if (key->isUserAssigned()) return std::string(eng::KeyCodeName(key->keyCode()));
    KeyboardRemap* remap = KeyboardRemap::instance();
    return remap ? remap->GetCurrentKeyName(playerID, *key) : std::string();
}

// A button whose binding cannot be found keeps the text it has, instead of being blanked by the
// empty string KeyText returns in that case.
void KeyboardRemapButton::UpdateText() {
    if (remapKey()) SetText(KeyText());
}

// Walks the screen's buttons rather than the table, so it covers the bindings that have a button.
// Buttons of the same player are skipped: a key repeated within one player is not reported here.
// Without an owning screen the answer is no conflict.
bool KeyboardRemapButton::CheckConflictsByLabel(int keyCode) const {
    KeyboardRemapScreen* owner = screen.Get();
    if (!owner) return false;
    const KeyboardRemap* remap = KeyboardRemap::instance();
    for (const eng::Ref<KeyboardRemapButton>& other : owner->remapButtonList) {
        const KeyboardRemapButton* b = other.Get();
        if (!b || b->playerID == playerID) continue;
        // The key the other player presses for that action now, its default one included: two players on
        // one key would both act on every press.
        const KeyboardRemapKey* key = b->remapKey();
        if (key && remap && remap->GetCurrentKeyCode(b->playerID, *key) == keyCode) return true;
    }
    return false;
}

// Both checks run before the write, so a refused key leaves the binding and the saved document
// unchanged. The steps after saving expect the modal to be open: hClickBack then brings the list
// back, and this button is selected once its panel is showing. With the state at KEY_SELECTION the
// same call would leave the screen.
bool KeyboardRemapButton::ReplaceKey(int keyCode) {
    KeyboardRemap* remap = KeyboardRemap::instance();
    KeyboardRemapKey* key = remapKey();
    if (!remap || !key) return false;
    if (remap->CheckConflicts(keyCode, playerID) || CheckConflictsByLabel(keyCode)) return false;
    key->keyCodeInt = keyCode;
    remap->Save();
    UpdateText();
    if (KeyboardRemapScreen* owner = screen.Get()) owner->hClickBack();
    GUIManager::instance()->SelectElement(this);
    return true;
}

// ---- modal --------------------------------------------------------------------------------------------

void KeyboardRemapModal::SetRemapKey(KeyboardRemapButton* key) {
    remapKey = key;
    // Update ignores this frame: opened in frame 100, the modal accepts a key from frame 101 on.
    openedFrame_ = eng::Time::Frame();
    if (!key) return;
    if (eng::TextMesh* caption = labelTextMesh.Get()) caption->SetText(KeyboardRemapActionText(key->label));
    SetText(key->KeyText());
    if (eng::TextMesh* error = errorText.Get()) error->SetText("");
}

void KeyboardRemapModal::ShowError(const std::string& sentenceID) {
    eng::TextMesh* error = errorText.Get();
    if (!error) return;
    error->gameObject()->SetActive(true);
    error->SetText(Localization::GetSentence(sentenceID));
    eng::Transform* t = error->transform();
    // Starting again from almost nothing makes the message grow in anew on each refusal, even when
    // it is already at its full scale of 14.
    t->SetLocalScale({0.001f, 0.001f, 0.001f});
    eng::Tweens::Scale(t, 14.0f, 0.25f).SetEase(eng::Ease::InCubic);
}

void KeyboardRemapModal::Update() {
    GUIButton::Update();
    KeyboardRemapButton* key = remapKey.Get();
    if (!_isSelected || !key || eng::Time::Frame() == openedFrame_ || !eng::Input::AnyKeyDown()) return;
    std::vector<eng::KeyCode> pressed;
    eng::Keyboard::KeysDown(pressed);
    // front() on an empty vector is undefined, so a frame that reports no keyboard key ends here.
    // When several keys go down together, the first one listed is taken.
    if (pressed.empty()) return;
    const eng::KeyCode code = pressed.front();
    // Escape stays the way out of menus: it is never a game key.
    if (code == eng::KeyCode::Escape) return;
    if (!key->ReplaceKey(static_cast<int>(code))) ShowError("ERROR_ALREADY_ASSIGNED_KEY_OTHER_PLAYER");
}

// ---- screen -------------------------------------------------------------------------------------------

eng::GameObject* KeyboardRemapScreen::keyListScreen() const {
    // The panel is found through the first player's column, so the second column must sit under
    // the same parent to be shown and hidden with it.
    eng::Transform* column = player1.Get();
    eng::Transform* parent = column ? column->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

eng::GameObject* KeyboardRemapScreen::modalScreen() const {
    KeyboardRemapModal* modal = remapModal.Get();
    eng::Transform* parent = modal ? modal->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

void KeyboardRemapScreen::Start() {
    GUIManager::EnableMenuInputs();
    if (built_) return;
    built_ = true;
    // Player 0 is built first because SelectFirstKey takes the front of remapButtonList as the
    // starting position.
    InitPlayer(0, player1.Get());
    InitPlayer(1, player2.Get());
    SelectFirstKey();
}

void KeyboardRemapScreen::SelectFirstKey() {
    // The screen opens with the cursor on the first player's first key.
    if (remapButtonList.empty() || !remapButtonList.front().Get()) return;
    GUIManager::instance()->SelectElement(remapButtonList.front().Get());
}

void KeyboardRemapScreen::OnEnable() {
    // Opened again from the menu: the lists come back, the modal stays shut, the texts show the document.
    if (!built_) return;
    // The state is reset together with the panels: left at KEY_MODAL after a close with the modal
    // open, the next hClickBack would act on the modal instead of leaving.
    state = STATE::KEY_SELECTION;
    SetActive(keyListScreen(), true);
    SetActive(modalScreen(), false);
    for (const eng::Ref<KeyboardRemapButton>& b : remapButtonList)
        if (KeyboardRemapButton* button = b.Get()) button->UpdateText();
    SelectFirstKey();
}

void KeyboardRemapScreen::InitPlayer(int playerID, eng::Transform* playerRoot) {
    KeyboardRemapButton* prefab = buttonPrefab.Get();
    if (!playerRoot || !prefab) {
        eng::Log::Warning("The keyboard-remap screen has no column or button template", this);
        return;
    }
    // k counts the buttons made, so a skipped binding leaves no gap: rows lie at y = 0, -50, -100
    // and so on.
    int k = 0;
    for (const KeyboardRemapBinding& binding : KeyboardRemapBindings()) {
        const std::string name = binding.name;
        // The switch-hero key belongs to the first player only.
        if (playerID == 1 && Upper(name).find("SWITCH") != std::string::npos) continue;
        KeyboardRemapButton* button = eng::Instantiate(prefab, playerRoot);
        if (!button) continue;
        button->gameObject()->SetName("Key_" + name);
        button->transform()->SetLocalPosition({0, -50.0f * float(k), 0});
        button->gameObject()->SetActive(true);
        // The captions are made once, beside the first column. Both columns line up with them
        // because the binding the second player lacks is the last in the table; moving it up would
        // shift that player's later rows against the captions.
        if (playerID == 0)
            if (eng::GameObject* caption = eng::Instantiate(actionPrefab.Get(), playerRoot)) {
                caption->transform()->SetLocalPosition({-415, -50.0f * float(k), 0});
                caption->SetActive(true);
                if (auto* text = caption->GetComponentInChildren<eng::TextMesh>(true))
                    text->SetText(KeyboardRemapActionText(name));
            }
        button->SetRemapKey(this, name, playerID);
        // The handler holds the screen as a plain pointer, so it must not run after the screen is
        // destroyed.
        button->OnConfirmDown.Add([this](GUISelectableElement* source) { hClickOnButton(source); });
        remapButtonList.emplace_back(button);
        ++k;
    }
    // Scaling the column scales its spacing too: rows 50 apart end up 37.5 apart in the parent's
    // units.
    playerRoot->SetLocalScale({0.75f, 0.75f, 0.75f});
}

// The modal is filled before it is selected, so it has its target button and its opening frame by
// the time it can react to keys. A source that is not a binding button is ignored, with the list
// left showing.
void KeyboardRemapScreen::hClickOnButton(GUISelectableElement* source) {
    auto* button = dynamic_cast<KeyboardRemapButton*>(source);
    KeyboardRemapModal* modal = remapModal.Get();
    if (!button || !modal) return;
    SetActive(keyListScreen(), false);
    SetActive(modalScreen(), true);
    modal->SetRemapKey(button);
    GUIManager::instance()->SelectElement(modal);
    state = STATE::KEY_MODAL;
}

// Closing the modal by this route stores nothing by itself; ReplaceKey has already saved when it
// calls here.
void KeyboardRemapScreen::hClickBack() {
    if (state == STATE::KEY_MODAL) {
        SetActive(keyListScreen(), true);
        SetActive(modalScreen(), false);
        state = STATE::KEY_SELECTION;
        return;
    }
    if (MainMenu* m = menu.Get()) m->hBackFromKayboardRemap();
}

// Both players are reset before the single Save. The texts come last because they are read from
// the document, and refreshing them sooner would show the old keys.
void KeyboardRemapScreen::hOnClickReset() {
    KeyboardRemap* remap = KeyboardRemap::instance();
    if (!remap) return;
    remap->Apply(0, true);
    remap->Apply(1, true);
    remap->Save();
    for (const eng::Ref<KeyboardRemapButton>& b : remapButtonList)
        if (KeyboardRemapButton* button = b.Get()) button->UpdateText();
}

static const auto kRegButton = eng::Register<KeyboardRemapButton, GUIButton>("KeyboardRemapButton")
                                   .Field("label", &KeyboardRemapButton::label)
                                   .Field("playerID", &KeyboardRemapButton::playerID);
static const auto kRegModal = eng::Register<KeyboardRemapModal, GUIButton>("KeyboardRemapModal")
                                  .Field("labelTextMesh", &KeyboardRemapModal::labelTextMesh)
                                  .Field("errorText", &KeyboardRemapModal::errorText);
// remapButtonList is left out because InitPlayer fills it at run time; the references listed here
// are the ones the screen expects to be given.
static const auto kReg = eng::Register<KeyboardRemapScreen, eng::Component>("KeyboardRemapScreen")
                             .Field("menu", &KeyboardRemapScreen::menu)
                             .Field("player1", &KeyboardRemapScreen::player1)
                             .Field("player2", &KeyboardRemapScreen::player2)
                             .Field("buttonPrefab", &KeyboardRemapScreen::buttonPrefab)
                             .Field("actionPrefab", &KeyboardRemapScreen::actionPrefab)
                             .Field("remapModal", &KeyboardRemapScreen::remapModal)
                             .Method("hClickBack", &KeyboardRemapScreen::hClickBack)
                             .Method("hOnClickReset", &KeyboardRemapScreen::hOnClickReset);

}  // namespace zot
