// One of the three skill icons of the chase HUD (horn, nitro, super horn): the bound button's prompt, a
// green light when ready, a red one while cooling down, and a bar that empties over the skill's use and
// fills over its cooldown. The heroes' car writes the countdown number into `myText`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class SlicedSprite;
class SpriteRendererBase;
class TextMesh;
}  // namespace eng

namespace zot {

class HUDPlayerSkillButton;

class ChaseSkillIcon : public eng::Component {
public:
    eng::Ref<HUDPlayerSkillButton> hudButton;  // found among the icon's children on the first frame
    eng::Ref<eng::SpriteRendererBase> myButtonSprite;
    eng::Ref<eng::SlicedSprite> myButtonSprite_Green, myButtonSprite_Red, myButtonSprite_Bg;
    eng::Ref<eng::TextMesh> myText;
    eng::Ref<eng::SpriteRendererBase> greenLight, redLight;
    bool isInCooldown = false;

    void Start() override;
    void SetPressed();
    void SetReleased();
    void InUse(bool inCooldown, float useDuration);
    void InCooldown(bool inCooldown, float cooldownDuration);

    // The ready light is on (what a player reads off the icon).
    bool Ready() const;
};

}  // namespace zot
