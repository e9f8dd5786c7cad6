// The banana boat's dressing: the danger sign that pulses and beeps on the side the bananas slide to, the
// splashes and sinking bananas where banana particles meet the water, the crocodile's sprite syncs, the
// upright obstacle character, and each boat's progress display (the boat icon along the distance bar, a
// row of banana pictures and the share of bananas left).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Effects.h"

namespace eng {
class GameObject;
class TextMesh;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class Bananaboat;

class BananaboatDanger : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> pulseSprite;
    float consecutivePulse = 0.0f;  // beeps since the sign came on

    float SfxVolume() const;
    eng::Routine Pulse_CR();
    void OnEnable() override;
};

class BananaboatParticleHandler : public eng::Component, public eng::ParticleCollisionHandler {
public:
    eng::Ref<eng::ParticleSystem> part;
    std::vector<eng::ParticleCollisionEvent> collisionEvents;
    eng::Ref<eng::GameObject> splash;
    eng::Ref<eng::GameObject> underWaterBanana;

    void Start() override;
    void OnParticleCollision(eng::GameObject* other) override;
};

class BananaboatCroccoMask : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> syncSprite, mySprite;
    void Update() override;
};

class BananaboatCrocodileFoam : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> spriteRenderer, crocodileToFollow;
    void Update() override;
};

class Bananaboat_Hambrisk : public eng::Component {
public:
    void LateUpdate() override;
};

class MGBananaboat_UI_Boat : public eng::Component {
public:
    eng::Ref<Bananaboat> myBoat;
    std::vector<eng::Ref<eng::ToolkitSprite>> bananaQuantitySprites;
    float percentageOfBananasForEachSprite = 0.0f;
    int cachedBananaQuantity = 0;
    eng::Ref<eng::ToolkitSprite> myBar;
    eng::Vec3 myLocalPos;
    float barLeght = 0.0f;
    float totalDistance = 0.0f;
    float distanceToBar = 0.0f;
    eng::Ref<eng::TextMesh> bananaPercentageText;

    // Red at 0, through orange to 0.5, yellow just above it, green at 1.
    static eng::Color ColorOf(float f);
    void Start() override;
    void Update() override;
    void ShowBananas(int total, int starting);
};

}  // namespace zot
