// Something that boards a banana boat and weighs on it until a character deals with it: a crocodile
// biting the side, a bird on the deck, a leak that grows while it is left alone. It says which role may
// remove it, counts the presses still needed and shows the repair hint to a person standing near.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class ParticleSystem;
class SpriteAnimator;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class BananaboatWeight;
class MGBananaboat_Player;
class MGButtonHint;

class BananaboatObstacle : public eng::Component {
public:
    enum class BananaboatObstacleType : int { CROCCOSAURUS_REX = 0, ANGEL_OF_DEATH = 1, KLEE_BOMB = 2 };

    BananaboatObstacleType obstacleType = BananaboatObstacleType::CROCCOSAURUS_REX;
    bool canBeRepairedByQuab = false;                        // the Nuffel role
    bool canBeRepairedByOrvanel = false;                     // the Teskan role
    eng::Ref<eng::ToolkitSprite> mySpriteRenderer;           // the crocodile's biting picture
    eng::Ref<eng::ParticleSystem> fxParticle;                // set: the obstacle has water particles
    std::vector<eng::Ref<eng::ParticleSystem>> fxParticles;  // one per leak level
    std::string actionButtonToRepair = "Grab";
    float repairDistance = 1.666f;
    int difficulty = 6;  // presses per level
    int resistance = 6;
    float maxDuration = 6.666f;
    float _timer = 0.0f;
    eng::Ref<BananaboatWeight> bananaboatWeight;
    eng::Ref<eng::GameObject> nuffelIcon, teskanIcon;
    eng::Ref<MGButtonHint> nuffelHintButton, teskanHintButton;  // optional
    bool isNuffelNear = false;
    bool isTeskanNear = false;
    bool growOverTime = false;
    float growAfterSeconds = 5.0f;
    float _growTimer = 0.0f;
    int maxGrowWeight = 4;
    eng::Ref<eng::SpriteAnimator> spriteAnimator;
    float achievementRepairTimer = 0.0f;

    bool CanBeRepaired() const;
    bool CanPressButton(const MGBananaboat_Player* player) const;
    const char* GetStateByWeight() const;
    bool OnFixInput();
    bool OnFixInputAI();
    void ZephrunForceRepair();
    void OnWeightIntroEnd();
    void EnableRepairIcons();
    void DisableRepairIcons();
    void EnableWaterParticles(int level);
    void DisableWaterParticles();
    void ShowNuffelButton(bool isCpu);
    void ShowTeskanButton(bool isCpu);
    void HideNuffelButton();
    void HideTeskanButton();
    void UpdatePlayerInRange(MGBananaboat_Player* player);
    void PlayState(const char* state);

    void OnEnable() override;
    void Update() override;

private:
    bool Press(bool byComputer);
    void LevelChanged();
    void Removal();
};

}  // namespace zot
