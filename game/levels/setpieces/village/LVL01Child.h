// One child on the village bus: a sprite figure with a random look (boy or girl, clothing colours) who
// sits inside, leans out of the window or cheers, and idles with random clips while nothing drives it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"

namespace zot {

class LVL01Child : public eng::Component {
public:
    enum class GENDER : std::int32_t { Male = 0, Female = 1 };

    GENDER gender = GENDER::Male;
    bool RandomGender = false;
    eng::Ref<eng::GameObject> maleObjs, femaleObjs;  // parts shown only for a boy / only for a girl
    eng::Ref<eng::SpriteRendererBase> shirt, shorts, skirt;
    std::vector<eng::Color> shirtColors, shortColors, skirtColors;  // may be empty: colours stay as drawn
    bool isPauseAnimation = false;                                  // idle with random clips instead of startAnimation
    std::string startAnimation;
    std::vector<std::string> pauseAnimations{"kid_idle", "kid_idleFinger", "kid_idleFlipHead", "kid_idle",
                                             "kid_idleFlipHead"};
    float startDirection = 1.0f;  // x scale of every sprite: -1 mirrors the child
    eng::Ref<eng::GameObject> inside, outside;
    eng::Ref<eng::SpriteAnimator> ousideMaleHair, ousideFemaleHair;
    eng::Ref<eng::SpriteRendererBase> inShirtLookOut, inShirtExult1, inShirtExult2, outShirt;
    bool IsCutscene = false;  // a cutscene drives this child's clips

    void BackInside();
    void LookOut();
    void Exult1();
    void Exult2();
    void PlayAnimation(std::string_view name);
    void StopPauseAnimation() { isPauseAnimation = false; }

    void Start() override;

private:
    void LeanOut(eng::SpriteRendererBase* poseShirt, std::string_view clip);
    void PlayUnder(eng::GameObject* root, std::string_view clip);
    eng::Routine PauseLoop();
};

}  // namespace zot
