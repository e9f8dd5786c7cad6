// Hero selection, between the choice of a level and its loading. Each of the two input players moves an
// arrow to the heavy hero (left), the agile hero (right) or back to the centre; a confirm starts a 3 s
// countdown, at whose end the two player slots are bound (humans on their heroes, the computer on what is
// left) and the chosen level loads behind the loading screen. Under each hero a panel shows the controls of
// the player holding it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace eng {
class BloomEffect;
class GameObject;
class Renderer;
class TextMesh;
class Transform;
}  // namespace eng

namespace zot {

class CharacterSelector;
class GUIContainer;

// One arrow per input player: the selected look while the player holds a hero, the centre look otherwise.
class CharacterSelectorArrow : public eng::Component {
public:
    eng::Ref<eng::GameObject> selectedArrow;
    std::vector<eng::Ref<eng::GameObject>> centerArrows;

    void SetValue(int value);
};

// The panel under one hero: slides in while a player holds that hero, in that player's colour, with
// that player's controls.
class CharacterSelectorCharacterInfo : public eng::Component {
public:
    static inline const eng::Color P1COLOR{0.3f, 0.0f, 0.0f, 0.8f};
    static inline const eng::Color P2COLOR{0.0f, 0.0f, 0.3f, 0.8f};

    eng::Ref<eng::Transform> bgRoot;
    eng::Ref<eng::Transform> gamePadRoot;
    eng::Ref<eng::Transform> keyboardRoot;
    eng::Ref<eng::Transform> joyconRoot;
    eng::Ref<eng::Transform> mobileRoot;
    eng::Ref<eng::Transform> cabRoot;
    eng::Ref<eng::Renderer> cabJoystick;
    eng::Vec3 hidePosition;
    eng::Ref<eng::Renderer> bgSprite;
    bool visible = false;
    int playerIndex = 0;
    bool animate = true;
    bool changeBGColor = true;
    eng::Ref<eng::GameObject> pulseGO;

    void Show(int playerIndex, bool forceRefresh);
    void Hide(int playerIndex);
    void Pulse();
    void UnPulse();

    void Awake() override;

private:
    void SlideChildren(eng::Transform* root, float x);
    void SetUpPrompts(eng::Transform* group, int p);
    eng::Routine BlinkBorder();
};

class CharacterSelector : public eng::Component {
public:
    // The hero a player holds: -1 the heavy hero, 0 none, +1 the agile hero.
    class PlayerAssignmentState {
    public:
        enum class STATE { LISTEN_INPUT = 0, LISTEN_NO_INPUT = 1, LOCK = 2 };

        PlayerAssignmentState(int index, CharacterSelector* manager) : index(index), manager(manager) {}

        int index = 0;
        int value = 0;
        int oldValue = 0;
        STATE state = STATE::LISTEN_INPUT;
        CharacterSelector* manager = nullptr;

        int otherPlayerIndex() const { return 1 - index; }
        PlayerAssignmentState& other() const;
        // One frame of this player's stick and buttons.
        void Listen();
        void Lock() { state = STATE::LOCK; }
        void UnLock() { state = STATE::LISTEN_INPUT; }
        // A move during the countdown: take the hero the other player does not hold.
        void AutoAssign();
        void FlashCharacter();
        static eng::Routine FlashCharacterDo(eng::Ref<eng::Renderer> renderer, eng::Color color);
    };

    // The scene to load; written by the main menu before the screen shows.
    static inline std::string nextLevelName;

    eng::Ref<eng::GameObject> quabPH;
    eng::Ref<eng::GameObject> orvanelPH;
    std::vector<eng::Ref<eng::GameObject>> centerPHs;
    std::vector<eng::Ref<CharacterSelectorArrow>> playerArrows;
    eng::Ref<eng::GameObject> nameText_quab;
    eng::Ref<eng::GameObject> nameText_orvanel;
    eng::Ref<eng::Renderer> quabRenderer;
    eng::Ref<eng::Renderer> orvanelRenderer;
    eng::Ref<GUIContainer> menu;
    eng::Ref<eng::TextMesh> countDown;
    eng::Ref<CharacterSelectorCharacterInfo> quabInfo;
    eng::Ref<CharacterSelectorCharacterInfo> orvanelInfo;
    // Keyboard movement hints of the two players, shown until each has chosen.
    eng::Ref<eng::GameObject> keybMoveP1;
    eng::Ref<eng::GameObject> keybMoveP2;
    eng::Ref<eng::BloomEffect> bloom;
    eng::Ref<eng::GameObject> confirmHintButton;
    float mobileCharSelection = 0.0f;
    eng::Ref<eng::GameObject> pulseGO;

    // Both players choose with pads (or the keyboard); false: only the first player, by touch.
    bool gamepadMode = true;

    bool countDownFlag() const { return countDownFlag_; }
    std::array<std::unique_ptr<PlayerAssignmentState>, 2> playersAssignment;

    void hClickOnConfirm();
    void hClickOnBack();
    void MobileSelectQuab();
    void MobileSelectOrvanel();
    void MobileConfirmQuab();
    void MobileConfirmOrvanel();
    void AssignPlayersAndLoadTheGame();

    void Start() override;
    void OnEnable() override;
    void ShowKeyboardHints();
    void Update() override;

private:
    friend class PlayerAssignmentState;
    float ReadStick(int index);
    bool ReadConfirm(int index);
    CharacterSelectorArrow* Arrow(int index) const;
    void MoveArrow(int index);
    void UpdateMenu();
    void UpdatePanels();
    eng::Routine CountDown();
    void CountDownPulse();

    bool countDownFlag_ = false;
    bool menuOpen_ = false;
    bool started_ = false;
    float startTime_ = 0.0f;
    std::int64_t shownFrame_ = -1;  // the press that opened the screen is not a confirm on it
};

}  // namespace zot
