// What watches the military base's stealth section: a laser camera sweeping its cone from side to side,
// a guard who turns round with his torch at fixed times, and a laser barrier that stays up unless
// something stands on its plate. Cameras and guards raise the alarm when their cone sees somebody; all
// three react to the alarm (LVL09_MILITARYBASE_Alarm.h).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_Alarm.h"

namespace eng {
class Collider;
class Light;
class Renderer;
class SpriteRendererBase;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class CharacterDrawer;
class SensorCone;

class LVL09_MILITARYBASE_LaserCam : public LVL09_MILITARYBASE_AlarmItem {
public:
    eng::Ref<eng::SpriteAnimator> camAnimator;  // its default clip holds the sweep frames
    eng::Ref<SensorCone> sensor;
    eng::Vec3 _originalRotation;  // the cone's local angles when created, each in 0..360
    float amp = 50.0f;            // sweep amplitude, degrees
    float freq = 1.5f;
    float _t = 0.0f;
    eng::Ref<eng::Light> camLight;
    float _camLightIntensity = 0.0f;
    eng::Color _camOriginalColor;
    float laserOnFxTime = 0.666f;
    float laserOffFxTime = 0.166f;
    std::vector<eng::Ref<eng::Renderer>> _laserRenderers;
    eng::Color _laserOriginalColor;
    float safeCooldown = 1.0f;  // blind time after an alarm; the grow-back time once created
    float _cooldown = 0.0f;
    bool _laserHasFoundTarget = false;  // this camera raised the current alarm
    eng::Tween _scaleTW, _lightTW;
    eng::RoutineHandle _LaserCR{};
    eng::Ref<eng::GameObject> ActiveOnFound;  // may be none

    void TurnOff();
    void Initialize() override;
    void OnAlarmON() override;
    void OnAlarmOFF() override;
    void Update() override;

private:
    void Shrink();
    void SetLaserColor(const eng::Color& c);
    static eng::Routine DetectionCR(eng::Ref<LVL09_MILITARYBASE_LaserCam> self,
                                    eng::Ref<LVL09_MILITARYBASE_AlarmTriggerer> triggerer);
};

class LVL09_MILITARYBASE_TorchSupervisor : public LVL09_MILITARYBASE_AlarmItem {
public:
    eng::Ref<CharacterDrawer> supervisor;
    eng::Ref<eng::SpriteAnimator> enemyLight;
    float startDelay = 0.0f, idleTime = 2.0f, patrolTime = 2.0f;
    float _turnTime = 0.1666f;
    float _startDelay = 0.0f;  // the first delay still to wait
    float _alarmCooldown = 0.0f;
    eng::Ref<SensorCone> sensor;
    eng::RoutineHandle _patrolCR{};

    void Initialize() override;
    void OnAlarmON() override;
    void OnAlarmOFF() override;
    void Update() override;

private:
    void StartPatrol();
    void Play(const char* clip);
    static eng::Routine PatrolCR(eng::Ref<LVL09_MILITARYBASE_TorchSupervisor> self);
};

// Put the component on the plate's own object: the plate's trigger contacts come to it there.
class LVL09_MILITARYBASE_LaserBarrier : public LVL09_MILITARYBASE_AlarmItem {
public:
    static constexpr float kFadeTime = 0.666f;
    static constexpr float kCableAlpha = 0.4f;

    eng::Ref<eng::GameObject> BarrierObstacle;
    eng::Ref<eng::SpriteRendererBase> BarrierSprite;
    eng::Ref<eng::GameObject> button;        // may be none
    eng::Ref<eng::Collider> buttonCollider;  // may be none
    eng::Color cableColor{1, 0, 0, 1};
    std::vector<eng::Ref<eng::SpriteRendererBase>> cableSprites;
    bool _locked = true;
    std::vector<eng::Ref<eng::GameObject>> ButtonPressingObjs;
    eng::Tween _twBarrier;
    std::string pushsfx;

    void TurnOn();
    void TurnOff();
    void DisableBarrier();
    void Initialize() override;
    void OnAlarmON() override;
    void OnAlarmOFF() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

private:
    void Fade(float curtain, float cables);
};

}  // namespace zot
