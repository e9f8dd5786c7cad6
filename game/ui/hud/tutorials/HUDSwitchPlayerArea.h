// The hero-switch notice: while a hero stands in a switch area and the two heroes are not both driven by
// people, a pulsing icon in the HUD says the heroes can be swapped here. The first time it shows in an
// area that asks for it, a card freezes the game and explains the switch until the player presses a key.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class SpriteRendererBase;
class TextMesh;
}  // namespace eng

namespace zot {

class HUDButtonHint;

class HUDSwitchPlayerArea : public eng::Component {
public:
    static constexpr const char* TITLE_ID = "SWITCHERAREA_TITLE";
    static constexpr const char* DESC_ID = "SWITCHERAREA_DESC";

    eng::Ref<eng::GameObject> iconRoot;
    eng::Ref<eng::SpriteRendererBase> iconSprite, iconFrameSprite;
    eng::Ref<eng::GameObject> splashRoot;
    eng::Ref<eng::SpriteRendererBase> splashBG;
    eng::Ref<eng::TextMesh> textTitle, textDesc;
    eng::Ref<HUDButtonHint> buttonHint;
    bool _splashShowed = false;  // the card is up and waits for a key

    void Update() override;
    void OnDestroy() override;

private:
    void SetIconRenderers(bool on);
    static eng::Routine SplashSequence(eng::Ref<HUDSwitchPlayerArea> self, float delay);
    static eng::Routine HideSequence(eng::Ref<HUDSwitchPlayerArea> self);
    bool frozen_ = false;  // this notice stopped the clock and has not given it back
};

}  // namespace zot
