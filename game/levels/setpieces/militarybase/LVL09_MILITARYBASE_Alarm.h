// The military base's stealth alarm: one level-wide alarm that detectors and noisy props raise and the
// zone's alarm button silences, the base of everything that reacts to it, the noisy props themselves and
// the jail's lights and gates. While it rings the alarm zones send their waves (AlarmZone.h), the
// detectors go blind (LVL09_MILITARYBASE_Detectors.h), lights flash and the siren plays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/tween/Tween.h"
#include "game/devtools/ShownInTheView.h"
#include "game/items/devices/ActivatorByAttack.h"

namespace eng {
class GameObject;
class ParticleSystem;
class RigidBody;
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class LVL09_MILITARYBASE_AlarmTriggerer;
class Movable;

class LVL09_MILITARYBASE_Alarm : public eng::Component {
public:
    static constexpr const char* kObjectName = "MILITARYBASE_ALARM";

    bool _alarmOn = false;
    bool _disabled = false;  // frozen for the rest of the level
    std::vector<eng::Ref<eng::GameObject>> alarmLights;
    std::vector<eng::Ref<Movable>> movables;  // hiding props forgotten when the alarm stops
    eng::SceneEvent<> AlarmON;
    eng::SceneEvent<> AlarmOFF;
    bool _achievement = true;  // no alarm has rung yet
    std::string alarmSiren;    // event path; empty: silent
    eng::AudioInstance _eventInstance;

    // The cached alarm, else the one on the object named "MILITARYBASE_ALARM".
    static LVL09_MILITARYBASE_Alarm* instance();
    bool IsAlarmOn() const { return _alarmOn; }

    void TriggerAlarmON(LVL09_MILITARYBASE_AlarmTriggerer* triggerer);
    void TurnAlarmOFF();
    void DisableAlarm();
    void CheckAchievement();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline eng::Ref<LVL09_MILITARYBASE_Alarm> _instance;
    friend struct AlarmStatics;
};

// Whatever reacts to the alarm: subscribes its own reactions when created and drops them when destroyed.
class LVL09_MILITARYBASE_AlarmItem : public eng::Component {
public:
    virtual void Initialize();
    virtual void OnAlarmON() {}
    virtual void OnAlarmOFF() {}
    virtual void RemoveAlarmListeners();

    void Awake() override { Initialize(); }
    void OnDestroy() override { RemoveAlarmListeners(); }

private:
    void hAlarmON() { OnAlarmON(); }
    void hAlarmOFF() { OnAlarmOFF(); }
    eng::EventToken _onToken = 0, _offToken = 0;
    eng::Ref<LVL09_MILITARYBASE_Alarm> _alarm;
};

// Something that gives the heroes away; its border particles flash when it does.
class LVL09_MILITARYBASE_AlarmTriggerer : public eng::Component {
public:
    std::vector<eng::Ref<eng::ParticleSystem>> borderParticles;
    void TriggererFx();
};

// A box that rattles or a chain that swings when anybody walks into it, and the alarm rings.
class LVL09_MILITARYBASE_NoiseObstacle : public LVL09_MILITARYBASE_AlarmTriggerer {
public:
    enum class NOISE_TYPE : std::int32_t { BOX = 0, CHAIN = 1 };
    NOISE_TYPE type = NOISE_TYPE::BOX;
    std::vector<eng::Ref<eng::RigidBody>> chainRB;
    bool _shaking = false;
    eng::Tween _shakeTW;
    std::string noiseEvt;

    void OnTriggerEnter(eng::Collider* other) override;
};

// The zone's button: a hero's blow silences a ringing alarm.
class LVL09_MILITARYBASE_AlarmButton : public ActivatorByAttack, public ShownInTheView {
public:
    eng::Ref<eng::SpriteAnimator> animator;
    std::string onAnim, offAnim;  // empty: nothing played
    eng::Ref<eng::GameObject> HUDArrow;

    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    void OnAlarmON();
    void OnAlarmOFF();
    void DisableButton();
    // Its arrow while it shows (while the alarm rings).
    void ShowIn(PlayerView& view) override { ShowTheArrow(view, HUDArrow.Get()); }

    void Awake() override;
    void OnDestroy() override;

private:
    void hTurnOff();
    eng::EventToken _onToken = 0, _offToken = 0, _activateToken = 0;
    eng::Ref<LVL09_MILITARYBASE_Alarm> _alarm;
};

// The jail: its lights flash and its gates drop while the alarm rings (wired by the alarm's events).
class LVL09_MILITARYBASE_AlarmPrison : public eng::Component {
public:
    static constexpr float kGatesDown = 22.84f, kGatesUp = 28.95f;
    std::vector<eng::Ref<eng::GameObject>> lights;
    std::vector<eng::Ref<eng::Transform>> prisonGates;
    std::string alarmEvent;
    eng::AudioInstance _alarmEventInstance;

    void On();
    void Off();
};

}  // namespace zot
