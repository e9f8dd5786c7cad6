// The bowling hall's breakable props with a life of their own on top of the common hits, shakes and
// breaking: the arcade cabinet that tilts and plays a reaction for a while, the pool rack that shakes
// its balls and scatters them when it breaks, and the vending machine that gives items until it is empty
// (its fixed items certain to come out).
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/items/breakables/BreakableItem.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class BreakableItem_Arcade : public BreakableItem {
public:
    eng::Ref<eng::SpriteAnimator> animator;
    std::vector<eng::Ref<eng::SpriteAnimator>> animators;  // every part under the main one's parent
    std::vector<std::string> animations;                   // reactions
    std::vector<std::string> idleAnimations;
    std::string _currentIdle;
    float timeout = 4.0f;  // how long a reaction lasts
    std::string sfxLoop;   // "Tilt" 0 at rest, 1 while reacting
    eng::AudioInstance _evtLoop;

    void Initialize() override;
    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    void OnMyDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetIdle();
    void PlayAnimation(const std::string& animation);
    void TimeOut();

private:
    void SetTilt(float value);
    bool _initializedOnce = false;
};

class BreakableItem_PoolTriangle : public BreakableItem {
public:
    static constexpr float kShakeTime = 0.25f;
    static constexpr float kScatterForce = 400.0f;

    std::vector<ActivatorByHP> gameObjectsToToggleOnShake;  // their thresholds are not used
    std::vector<eng::Ref<PickableItem>> pickableItemsToRelease;

    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    void UpdateShakers(const eng::Vec3&) override {}
    void ToggleOnShake();
    void TurnOffOnShake();
    void ThrowBalls();
};

class BreakableItem_VendingMachine : public BreakableItem {
public:
    int maxSpawnablePickables = 0;  // items it still gives
    int fixedPickables = 0;         // how many of those come from the fixed list
    std::vector<eng::TemplateRef> spawnablePickables;
    std::vector<eng::TemplateRef> fixedSpawnablePickables;
    std::string sfxSpawnItem;
    std::string sfxEmpty;

    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    PickableItem* Spawn(const eng::TemplateRef& item);
};

}  // namespace zot
