// The bowling hall's pulley lift: the lift stays up while the weight on the pulley is below what it
// needs and goes down once the weight reaches it; a counterweight platform moves the other way, a row of
// lights shows the weight one light per unit, and the ropes follow the moving parts. Also the partner's
// behaviour beside it: the computer's heavy hero walks on to the right while the agile hero climbs.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/ai/delegates/AIScriptDelegate.h"

namespace eng {
class LineRenderer;
class MeshRenderer;
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class ElevatorItem;

class LVL07_BOWLING_Pulley : public eng::Component {
public:
    static constexpr float kLightTime = 0.25f;
    static constexpr const char* SFX_LIGHT = "event:/Levels/07_Bowling/Objects/PlatformLight";

    int _weightNeeded = 3;
    float _currentWeight = 0.0f;
    int _lastWeight = 0;  // the weight before the last change, truncated
    eng::Ref<ElevatorItem> elevator;
    eng::Ref<eng::Transform> elevatorPlatform;  // its height tells where the lift is
    float startElevatorY = 0.0f;
    eng::Ref<eng::Transform> movingPlatform;  // the counterweight
    eng::Vec3 startPlatform{0, 0, 0};
    float platformMovingMultiplier = 1.0f;
    float movetime = 4.0f;
    float moveDownDelay = 0.25f;
    float moveUpDelay = 0.25f;
    std::vector<eng::Ref<eng::MeshRenderer>> indicatorLights;  // "_Color" alpha 1 lit, 0 dark
    eng::RoutineHandle lightsCR;
    eng::Tween _lightsTween;
    std::vector<eng::Ref<eng::SpriteAnimator>> animatedRopes;
    std::vector<std::string> _startAnimRopes;  // each rope's default clip name up to its first "_"
    std::vector<eng::Ref<eng::LineRenderer>> linedRopes;
    std::vector<eng::Vec3> _targetLinesPos;  // each straight rope's far end, fixed in the world
    bool _allowLightsSfx = false;            // the set-up switches lights silently

    float CurrenWeight() const { return _currentWeight; }
    void SetCurrenWeight(float value);
    void CheckWeight();
    void DelayedElevatorMoveUP();
    void DelayedElevatorMoveDOWN();
    void SyncRopes(bool isUp);
    bool CheckAlpha(int i, float alpha) const;
    void ResetIndicatorLights();
    void InitializeRopes();
    void AllowLightsSfx() { _allowLightsSfx = true; }

    void Start() override;
    void Update() override;

private:
    static eng::Routine IndicatorLightsCR(eng::Ref<LVL07_BOWLING_Pulley> self);
    void CheckLights();
    void CheckElevator();
    eng::MeshRenderer* Light(int i) const;
};

class AIScriptDelegate_LVL07_ElevatorPulleyQuab : public AIScriptDelegate {
public:
    // Where the heavy hero stops, past the pulley: a place of the level's layout, so level data.
    float walkUntilX = 434.0f;
    bool ProcessAI(AIContext& context) override;
};

}  // namespace zot
