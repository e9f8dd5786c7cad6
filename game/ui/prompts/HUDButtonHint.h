// Button prompts drawn over game elements, hero panels or screen points, in the look of the device the
// player uses: a pad glyph, a key cap with its name, a coloured touch button, or a cabinet button.
// HUDButtonCombo and HUDButtonPsychic lay out a row of prompts for a button sequence. The hint manager
// keeps one of each per character and only shows and hides them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/input/Controller.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/text/TextMesh.h"

namespace zot {

class Character;

// What a prompt looks like for one action on one device; `ChooseLook` is the one place that decides it.
struct PromptLook {
    enum class Sprite { UNCHANGED, KEY, GAMEPAD };
    Sprite sprite = Sprite::UNCHANGED;
    std::string clip;   // empty: the sprite keeps its clip
    bool tint = false;  // touch and cabinet buttons are coloured by action
    eng::Color color = eng::Color::white();
    bool setLabel = false;  // pad glyphs leave the label alone
    std::string label;
};

// Touch play first, then the cabinet build, then the bound element's kind of device.
PromptLook ChooseLook(bool touch, bool cab, eng::ControllerType type, std::string_view buttonName,
                      std::string_view actionName, int playerID);

class HUDButtonHint : public eng::Component {
public:
    eng::Ref<eng::SpriteAnimator> gamepadButton;
    eng::Ref<eng::SpriteAnimator> keyboardButton;  // also the touch and cabinet button
    eng::Ref<eng::TextMesh> keyboardTextMesh;
    float offsetText = 10.0f;  // the label sinks this far on the key's pressed frame
    eng::Ref<eng::Component> _gameElement;
    eng::Vec3 _offset;
    eng::Ref<eng::Transform> _transform;  // a hero panel followed instead of an element
    eng::Vec3 _startPosText;
    int _labelFontSize = 0;  // the label's size in the template, before a long name made it smaller
    bool stopAnimation = false;
    std::string autoSetActionName;
    eng::Color _originalGamepadButtonColor = eng::Color::white();
    eng::Color _originalKeyboardColor = eng::Color::white();

    // What the prompt shows now, for the HUD's own bookkeeping and the state dump.
    std::string actionName;
    eng::Ref<Character> character;

    // Element form: follows the element (a character, an item, a device).
    void Show(Character* who, eng::Component* gameElement, std::string_view action, const eng::Vec3& offset);
    // Panel form: over the hero's HUD panel.
    void Show(Character* who, std::string_view action, const eng::Vec3& offset, bool syncPosition);
    // Screen form: at a viewport point (zero: where it stands), for whichever hero a human drives.
    void Show(const eng::Vec3& viewportPosition, std::string_view action);
    void Hide();
    void AnimStop();
    void ToggleError(bool on);
    bool visible() const;

    // The look for an action of a character's player: its bound element and device kind.
    void SetAnimationAccordingToActionButton(eng::ControllerType type, std::string_view buttonName,
                                             std::string_view action, int playerID);
    // Where an element stands: its game-element position, else its object's.
    static bool ElementPosition(eng::Component* element, eng::Vec3& out);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool FindButtonAndSetLook(Character* who, std::string_view action);
    void hKeyFrame(eng::SpriteAnimator*, const eng::SpriteClip*, int frame);
    eng::EventToken frameToken_ = 0;
    bool errorOn_ = false;
    bool followsElement_ = false;
};

class HUDButtonCombo : public eng::Component {
public:
    std::vector<eng::Ref<HUDButtonHint>> hints;

    // Offsets of the first `count` prompts: a shift left, then a step right each.
    static std::vector<float> RowOffsets(int count, float shiftLeft, float stepRight);
    static bool ZoomedIn();

    void Show(Character* who, eng::Component* gameElement, const std::vector<std::string>& actionNames,
              const eng::Vec3& offset, bool sequence);
    void Hide();
    void AnimStop();
    void OnDestroy() override;
};

class HUDButtonPsychic : public eng::Component {
public:
    enum class STATE { STANDARD = 0, ERROR = 1 };
    std::vector<eng::Ref<HUDButtonHint>> hints;
    eng::Ref<eng::Component> _psychicAttack;  // the attack whose wrong-button cooldown is watched
    STATE _state = STATE::STANDARD;
    // Whether the watched attack is in its error cooldown; the psychic attack hooks itself in here.
    static inline bool (*inErrorCooldown)(eng::Component* attack) = nullptr;

    static bool ZoomedIn();

    void Show(Character* who, eng::Component* gameElement, const std::vector<std::string>& actionNames,
              const eng::Vec3& offset, bool sequence, eng::Component* psychicAttack);
    void Hide();
    void AnimStop();
    void Update() override;
    void OnDestroy() override;
};

}  // namespace zot
