// The skin selection scene "MENU_SKINCOLORSELECTOR": one hero outfit at a time (shown by its own model),
// one recolourable part of it at a time, and a grid of colour swatches for that part. Picking a swatch
// records and saves the choice in the skin document, whose listeners recolour the heroes. Each outfit
// has its backdrop, cross-faded when the outfit changes.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"

namespace eng {
class GameObject;
class Renderer;
class SpriteRendererBase;
class Transform;
}  // namespace eng

namespace zot {

class CharacterSkinSet;
class CharacterSkinSetElement;
class CharacterSkinSetsLibrary;
class GUIButton;
class GUIColorButton;
class GUISelectableElement;

class CharacterSkinSelector : public eng::Component {
public:
    eng::Ref<eng::Transform> colorsRoot;
    // An inactive swatch of the scene, copied per colour.
    eng::Ref<GUIColorButton> colorButtonPrefab;
    std::vector<eng::Ref<GUIColorButton>> colorButtons;
    eng::Ref<GUIButton> setSwticher;
    eng::Ref<GUIButton> elementSwitcher;
    // One model per outfit, named like the outfit's ID.
    std::vector<eng::Ref<eng::GameObject>> characters;
    eng::Ref<eng::Renderer> jungleBackground, overallsBackground, policeBackground, miamiBackground;
    eng::Ref<eng::Renderer> lastBackground, currentBackground;
    eng::Ref<eng::SpriteRendererBase> darkQuad;
    eng::Color cityColor{0.2f, 0.2f, 0.35f, 0.5f};
    eng::Color westernColor{0.45f, 0.3f, 0.1f, 0.5f};
    eng::Color jungleColor{0.1f, 0.35f, 0.15f, 0.5f};

    CharacterSkinSet* set() const;
    CharacterSkinSetElement* element() const;
    int setIndex() const { return setIndex_; }
    int elementIndex() const { return elementIndex_; }

    void CreateSetWindow(int setIndex);
    void CreateSetElementWindow(int elementIndex);
    void CreateSetElementColorsWindow();
    void SwitchSet();
    void SwitchElement();
    void hOnClickOnColor(GUISelectableElement* source);
    void hOnClickBack();
    void MobileButtonClicked(int idColorButton);
    void MobileButtonSelect(int idColorButton);
    void MobileButtonDeselect(int idColorButton);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SwitchBackground();
    eng::Routine FadeBackground(eng::Ref<eng::Renderer> old);
    GUIColorButton* ButtonAt(int index) const;

    CharacterSkinSetsLibrary* library() const;
    // Indices rather than pointers: the document may be read again while the scene lives.
    int setIndex_ = -1;
    int elementIndex_ = -1;
    eng::Color tintFrom_, tintTo_;
    float tintElapsed_ = 1.0f;
};

}  // namespace zot
