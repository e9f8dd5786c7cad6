// The big button prompt of the slap-burst minigames: one of four fighting actions, in the look of the
// device the character's player uses; on a touch screen the pad letters stand for the touch buttons.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class SpriteAnimator;
class SpriteClip;
class TextMesh;
}  // namespace eng

namespace zot {

class Character;

class HUDButtonMG : public eng::Component {
public:
    enum class Action : std::int32_t { Attack0 = 0, Attack1 = 1, Block = 2, Grab = 3 };

    bool ShowHUD = false;  // a request, set by animations: the prompt shows itself and clears it
    eng::Ref<eng::SpriteAnimator> gamepadButton;
    eng::Ref<eng::SpriteAnimator> keyboardButton;
    eng::Ref<eng::TextMesh> keyboardText;
    int startFrame = 0;
    eng::Ref<Character> character;  // none: the level's heavy hero
    Action action = Action::Attack0;
    float offsetText = 1.0f;
    eng::Vec3 startPosText{0, 0, 0};
    int _labelFontSize = 0;  // the label's size in the template, before a long name made it smaller

    static const char* ActionName(Action a);
    void Show();
    void Hide();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void hKeyFrame(eng::SpriteAnimator*, const eng::SpriteClip*, int frame);
    eng::EventToken frameToken_ = 0;
};

}  // namespace zot
