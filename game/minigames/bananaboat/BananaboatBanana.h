// One pile of bananas on a boat: it slides toward the low side, and at its edge while the boat leans that
// way it drops bananas one by one, its picture shrinking in six steps as it empties.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class ParticleSystem;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class Bananaboat;

class BananaboatBanana : public eng::Component {
public:
    eng::Ref<Bananaboat> myBoat;  // found two levels up when empty
    eng::Vec3 startPos;
    float maxMovement = 4.0f;
    bool isMoving = false;
    float moveSpeed = 1.666f;  // drawn again at start
    eng::Ref<eng::ParticleSystem> bananaPS;
    int bananaQuantity = 100;
    float _bananaMaxQuantity = 0.0f;
    std::vector<std::string> bananaSpriteList;
    std::vector<float> bananaSpriteThreashold;
    int iCurrentBananaSprite = 0;
    bool playSoundOnMove = false;
    eng::AudioInstance bananaDragSfx;  // nothing starts it; released with the pile
    eng::Vec3 tPostion;
    float _bananaTimer = 0.0f;
    float loseBananaAfterTime = 0.333f;
    int _sfxLostBananasCounter = 0;
    int sfxEveryLostBananas = 10;

    float bananaBalance() const;
    bool CanLooseBanana() const;
    void UpdateBaNanaPos(float balance);
    void UpdateBananaParticle(float zBoatRotation);
    void ForceUpdateBananaParticle(float lostBananas);
    void LooseBananas(float zBoatRotation);
    void ForceLooseBananas(int quantity);
    void UpdateBananaSprite();
    void SetBananaEmission(int n);
    void SetBananaEmissionDirection(float d);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoseStep(int n);
    eng::Ref<eng::ToolkitSprite> _sprite;
};

}  // namespace zot
