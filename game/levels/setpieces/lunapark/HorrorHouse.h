// The horror-house ride behind the funfair's last slap burst: carts leave the start point one after
// another, every four seconds, and glide to the end point, each with its rumbling sound. Every enemy the
// heroes knock out in the slap burst shows one more hidden figure in a cart, and a cart's rumble grows
// with the figures it carries.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Transform;
class ToolkitSprite;
}  // namespace eng

namespace zot::LVL_LUNAPARK_HORRORHOUSE {

// One cart of the ride and the enemy figures it may show.
class HorrorTrack : public eng::Component {
public:
    std::vector<eng::Ref<eng::ToolkitSprite>> DisabledHorrorTrackEnemies;  // still hidden
    int defeatedEnemyCount = 0;                                            // figures shown so far

    // Shows one hidden figure, picked at random; false when none is left.
    bool EnableEnemy();
};

class HorrorHouse : public eng::Component {
public:
    static constexpr const char* kRumble = "event:/LEVELS/LUNAPARK/ENVIROMENT/HorrorHouse_Barrow";
    static constexpr float kFirstStart = 1.0f;  // seconds to the first cart
    static constexpr float kStartEvery = 4.0f;  // seconds between carts
    static constexpr float kGlide = 30.0f;      // seconds from the start point to the end point

    eng::Ref<eng::Transform> horrorTraksStartPos;
    eng::Ref<eng::Transform> horrorTraksEndPos;
    std::vector<eng::Ref<HorrorTrack>> HorrorTraks;  // launched in list order, round and round
    int iHorrorTrack = 0;                            // the cart launched next

    void Start() override;
    // Sends the next cart off from the start point, stopping its glide when it still runs.
    void StartTrack();
    // The cart's rumble, following it, with "Intensity" set; the instance plays to its end on its own.
    virtual void PlayHorrorTrackEvent(float intensity, eng::GameObject* cart);
    // One more figure in the first cart that still hides one, from the next to launch on; false when every
    // figure shows already. The horror-house slap burst calls it at each knock-out.
    bool EnableEnemy();
    // The same, called by name: the slap burst reaches the ride through its object and asks for no answer.
    void EnableEnemyByName() { EnableEnemy(); }
};

}  // namespace zot::LVL_LUNAPARK_HORRORHOUSE
