// What every slap-burst brawl keeps: where the knocked-out enemies fly from and how they fall, the shared
// power bar, the button prompts, each hero's slap count and points, and the steps of the flow the
// family's helpers (SlapsburstParts.h) drive: a slap hits the enemy in front, enough of them throw him
// out, a full bar wins and an empty one loses.
#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/minigames/base/SlapsburstMinigame.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class HUDButtonMG;
class MinigameSlapsBurstSlider;

// A throw point: where a knocked-out enemy starts his flight, and its push.
struct Minigame_SLAPSBURST_ThrowEnemyPoint {
    eng::Ref<eng::GameObject> go;
    eng::Vec3 force{0, 0, 0};
};

class SlapsburstBrawl : public SlapsburstMinigame {
public:
    static constexpr const char* DEFAULT_FALLS[] = {"angelFall", "backFlip", "doubleFlipFall", "flipFall",
                                                    "pigeonFall"};

    std::vector<Minigame_SLAPSBURST_ThrowEnemyPoint> ThrowPoints;
    std::vector<std::string> EnemiesFallAnimations{std::begin(DEFAULT_FALLS), std::end(DEFAULT_FALLS)};
    eng::Ref<MinigameSlapsBurstSlider> slapsSlider;  // may be none: then the throws alone decide
    eng::Ref<HUDButtonMG> btnAplayer1, btnBplayer1, btnAplayer2, btnBplayer2;
    eng::Ref<eng::GameObject> btnMobile;
    eng::Ref<eng::Transform> btnMobileGreen, btnMobileBlue;
    float pointsQuab = 0.0f, pointsOrvanel = 0.0f;
    bool canProcessInput = false;
    float totalEndAnimationTimer = 1.0f;  // the end walks share it
    int hitToKillAnEnemy = 6;
    int iOrvanelHit = 0, iQuabHit = 0;
    int enemyThrowed = 0;

    // The heroes' input reaches the brawl only while it takes it.
    void ProcessInput(Character* sender, InputState& inputState) override;

    // A slap lands on the enemy in front; enough of them throw him out.
    virtual void HitEnemy() = 0;
    virtual void ThrowEnemy() = 0;
    virtual void Win() = 0;
    virtual void Fail() = 0;
    virtual void ShowButtons();
    virtual void HideButtons();
};

}  // namespace zot
