// Prompts that draw the control of an input action as bound for one player: a pad glyph, a key cap
// with the key's name, four caps for a pair of movement axes (arrow keys show arrows), or, in touch
// play, the coloured touch button. Hero selection, HUD hints and tutorials place them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/InputMap.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/text/TextMesh.h"

namespace zot {

class GamepadButtonIcon : public eng::Component {
public:
    int playerIndex = 0;
    std::string actionID;
    std::string sentencesID;
    std::vector<eng::Ref<eng::TextMesh>> texts;
    eng::Ref<eng::SpriteAnimator> button;
    bool staticAnim = false;
    bool destroyIfJoystickNotFound = false;
    bool destroyIcons = true;  // gone when no pad is in use

    void Initialize();
    void Sync();
    void SyncTexts();
    static void RefreshAll();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool swapped_ = false;  // the confirm/abort swap is applied once
    eng::EventToken languageToken_ = 0;
};

class KeyboardButtonIcon : public eng::Component {
public:
    std::string actionID;
    std::string sentencesID;
    eng::Ref<eng::SpriteAnimator> button;
    eng::Ref<eng::TextMesh> buttonText;
    std::vector<eng::Ref<eng::TextMesh>> texts;
    bool staticAnim = false;
    int playerID = 0;
    bool alreadyShow = false;

    void Initialize(int pID);
    bool IsMobileButton();
    void UpdateText();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::EventToken languageToken_ = 0;
    int labelFontSize_ = 0;  // the label's size from the scene, kept once a name is first written
};

class KeyboardAxisIcon : public eng::Component {
public:
    std::string actionX = "AxisX", actionY = "AxisY";
    std::string sentencesID;
    eng::Ref<eng::SpriteAnimator> buttonR, buttonL, buttonU, buttonD;
    // Key names; each carries an arrow sprite as its first child.
    eng::Ref<eng::TextMesh> buttonTextR, buttonTextL, buttonTextU, buttonTextD;
    std::vector<eng::Ref<eng::TextMesh>> texts;
    bool staticAnim = false;

    void Initialize(int pID);
    static bool IsControllerConnected();
    void SetAxis(int pID, const std::string& action, eng::Pole pole, eng::SpriteAnimator* cap, eng::TextMesh* text);

    void Awake() override;
};

// Hides every child object; prompts wake blank and draw themselves once they know the device.
void DeactivateChildren(eng::Component* c);
void ActivateChildren(eng::Component* c);

}  // namespace zot
