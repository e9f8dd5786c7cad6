// Three small pieces of the airboat shooter's picture: the aiming marker glued to a boat's crosshair in
// the player's colour, the arrow over a seat's boat for the first seconds of the game, and the pool of
// wake ripples that boats and sinking boxes leave behind.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class ToolkitSprite;
class Transform;
}  // namespace eng

namespace zot {

class MGAirboats_Airboat;
class MGPlayer;

class MGAirboats_AimUI : public eng::Component {
public:
    eng::Ref<eng::Transform> positionToFollow, rotationToFollow, applyPositionTo, applyRotationTo;
    eng::Vec3 positionOffset;
    eng::Quat rotationOffset = eng::Quat::identity();
    eng::Ref<eng::GameObject> syncEnable;
    eng::Ref<eng::ToolkitSprite> spriteToSync;
    eng::Ref<MGPlayer> usePlayerColor;

    // The marker's tint: the seat's colour, grey for a computer seat inside a story level.
    static eng::Color Tint(const eng::Color& playerColor, bool party, bool human);

    void Start() override;
    void LateUpdate() override;
};

class MGAirboats_PlayerSelector : public eng::Component {
public:
    eng::Ref<eng::SpriteAnimator> animator;
    eng::Ref<MGAirboats_Airboat> _target;
    eng::Vec3 offset{0, 0, 3};

    static constexpr float SHOWN = 6.666f;  // seconds after the start

    void Start() override;
    void LateUpdate() override;

private:
    eng::Routine Hide_CR();
};

class MGAirboats_WaterRipples : public eng::Component {
public:
    static inline eng::Ref<MGAirboats_WaterRipples> instance;
    std::vector<eng::Ref<eng::SpriteAnimator>> waterRippleTemplates;
    std::vector<eng::Ref<eng::SpriteAnimator>> disabledWaterRipples;
    std::vector<eng::Ref<eng::SpriteAnimator>> activeWaterRipples;

    eng::SpriteAnimator* GetOne(const eng::Vec3& position);
    void ReturnOne(eng::SpriteAnimator* ripple);
    void InstantiateNewWaterRipple();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace zot
