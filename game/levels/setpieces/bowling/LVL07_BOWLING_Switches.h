// The bowling hall's scripted switches, each wired by the level's scene events: the rotating platform a
// blow punches down to one side and a second blow punches up into its end place, the gatekeeper statues
// whose eyes glow after two hits, and the plain switch of two object lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Curve.h"
#include "game/items/devices/ActivatorByAttack.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class SpriteRendererBase;
class Transform;
}  // namespace eng

namespace zot {

class MultilanguageCutsceneSelector;

class LVL07_BOWLING_RotatingPlatform : public eng::Component {
public:
    enum class START_STATE : std::int32_t { UP = 0, SIDE = 1 };
    static constexpr float kDownTime = 1.0f;  // the fall to the side
    static constexpr float kUpTime = 0.5f;    // the swing up into the end place

    START_STATE startingPos = START_STATE::UP;
    eng::Ref<eng::SpriteAnimator> platformAnimator;
    eng::Ref<eng::Transform> targetAnimPos;  // where the turning picture shows when punched up
    std::string punchDown, punchLeft, punchRight;
    eng::Ref<eng::GameObject> activatorUp, activatorDown;
    eng::Ref<eng::GameObject> sidePlatform, endPlatform;  // walkable in the two resting places
    eng::Ref<eng::GameObject> navMeshObstacle;            // may be none

    void PunchDown();
    void PunchUp(Character* hitCharacter);
    void SetSidePlatform();
    void SetEndPlatform();
    void Start() override;
};

class LVL07_BOWLING_KeymasterGatekeeper : public ActivatorByAttackCounter {
public:
    eng::Ref<eng::SpriteRendererBase> redEyes;
    eng::Curve glowCurve;  // alpha over the glow's time, 0..1
    float glowTime = 3.0f;
    // Activations of every statue of the level: the first one's hero speaks, the second one rewards.
    static inline int activationCounter = 0;
    eng::Ref<MultilanguageCutsceneSelector> QuabCutscenes;
    eng::Ref<MultilanguageCutsceneSelector> OrvanelCutscenes;

    void Activate(Character* character) override;
    void OnDestroy() override;

private:
    static eng::Routine EyesCR(eng::Ref<LVL07_BOWLING_KeymasterGatekeeper> self, eng::Ref<Character> character);
};

class LVL07_BOWLING_GOSwitch : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> ObjectsToSwitchOff;
    std::vector<eng::Ref<eng::GameObject>> ObjectsToSwitchOn;

    void SwitchOffObjects();
    void SetStartSwitchObjects();
};

}  // namespace zot
