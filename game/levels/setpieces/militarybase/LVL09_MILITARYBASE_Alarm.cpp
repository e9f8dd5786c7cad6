/*
 * One alarm is shared through Alarm::instance(), and its AlarmON and AlarmOFF events carry its
 * state to the listeners. Noisy props call TriggerAlarmON, and the button calls TurnAlarmOFF
 * through its OnActivate event. Items and the button subscribe on Awake and keep their tokens
 * together with the alarm that issued them, so that they can unsubscribe later. Both switches
 * ignore repeats and do nothing after DisableAlarm. The jail has no subscription of its own and
 * follows calls to On and Off.
 */
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_Alarm.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Effects.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/core/platform/Achievements.h"
#include "game/devtools/StateDump.h"
#include "game/items/devices/sensors/Movable.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/ui/hud/HUDArrowDirection.h"

namespace zot {

using Alarm = LVL09_MILITARYBASE_Alarm;

// ---- the alarm ----

Alarm* Alarm::instance() {
    // An alarm waiting to be destroyed isn't handed out; the search by name runs again instead.
    // Callers must expect null, and while no alarm is found each call repeats the search.
    if (Alarm* a = _instance.Get(); a && !a->IsDestroyPending()) return a;
    eng::GameObject* go = eng::World::FindByName(kObjectName);
    _instance = go ? go->GetComponent<Alarm>() : nullptr;
    return _instance.Get();
}

void Alarm::Awake() {
    if (!alarmSiren.empty()) _eventInstance = AudioManager::PlayEvent(alarmSiren, transform()->position(), 1.0f);
    // Created, not started: the siren sounds only while the alarm rings.
    if (_eventInstance.IsValid()) _eventInstance.Stop(eng::AudioStopMode::Immediate);
}

void Alarm::TriggerAlarmON(LVL09_MILITARYBASE_AlarmTriggerer* triggerer) {
    if (_disabled || _alarmOn) return;
    // Set before the event is raised, so a listener that asks IsAlarmOn already gets the new
    // answer. The early return above also means that a second triggerer plays no particles while
    // the alarm rings.
    _alarmOn = true;
    for (const auto& l : alarmLights) SetActive(l, true);
    AlarmON.Raise();
    if (_eventInstance.IsValid()) _eventInstance.Start();
    eng::Log::Info("//>>>>>>>>>>>>>>>>>>>>>>>> ALARM ON <<<<<<<<<<<<<<<<<<<<<<<<<<//");
    StateDump::NoteMilestone("alarm on");
    if (LevelLogic* logic = LevelLogic::Instance())
        if (HUDArrowDirection* arrow = logic->arrow()) arrow->gameObject()->SetActive(false);
    if (triggerer) triggerer->TriggererFx();
    _achievement = false;
}

void Alarm::TurnAlarmOFF() {
    if (_disabled || !_alarmOn) return;
    _alarmOn = false;
    for (const auto& l : alarmLights) SetActive(l, false);
    AlarmOFF.Raise();
    if (_eventInstance.IsValid()) _eventInstance.Stop(eng::AudioStopMode::AllowFadeout);
    eng::Log::Info("//>>>>>>>>>>>>>>>>>>>>>>>> ALARM OFF <<<<<<<<<<<<<<<<<<<<<<<<<<//");
    StateDump::NoteMilestone("alarm off");
    for (const auto& m : movables)
        if (Movable* mv = m.Get()) mv->UpdatePos(true);
    if (LevelLogic* logic = LevelLogic::Instance())
        if (HUDArrowDirection* arrow = logic->arrow()) arrow->gameObject()->SetActive(true);
}

void Alarm::DisableAlarm() {
    // This freezes the alarm and doesn't reset it: only the siren stops. _alarmOn and the lights
    // keep their values, no event is raised, and later calls to either switch return at once.
    _disabled = true;
    if (_eventInstance.IsValid()) _eventInstance.Stop(eng::AudioStopMode::Immediate);
}

void Alarm::CheckAchievement() {
    // One accepted TriggerAlarmON clears the flag, and no method of the alarm sets it back.
    // Triggers refused after DisableAlarm leave it alone, so they don't cost the unlock.
    if (!_achievement) return;
    eng::Log::Error(" ALARM SECTION ");
    Achievements::UnlockAchievement("ACHIEVEMENT_12");
}

void Alarm::OnDestroy() {
    if (_eventInstance.IsValid()) {
        _eventInstance.Stop(eng::AudioStopMode::Immediate);
        _eventInstance.Release();
    }
    // Another alarm may already be cached, and its entry must survive the end of this one.
    if (_instance.Get() == this) _instance = nullptr;
}

struct AlarmStatics {
    static void Reset() { Alarm::_instance = nullptr; }
};
// The comma expression yields true after the call, which lets the registration run while the
// statics are initialised.
static const bool kStatics = (eng::Statics::Register(&AlarmStatics::Reset), true);

// ---- alarm items ----

void LVL09_MILITARYBASE_AlarmItem::Initialize() {
    Alarm* a = Alarm::instance();
    if (!a) return;
    _alarm = a;
    // The private handlers forward to the virtual OnAlarmON and OnAlarmOFF, so a derived class
    // reacts by overriding those and needs no alarm subscription of its own.
    _onToken = a->AlarmON.Add(this, &LVL09_MILITARYBASE_AlarmItem::hAlarmON);
    _offToken = a->AlarmOFF.Add(this, &LVL09_MILITARYBASE_AlarmItem::hAlarmOFF);
}

void LVL09_MILITARYBASE_AlarmItem::RemoveAlarmListeners() {
    // The tokens belong to the alarm remembered in _alarm, so that one is used and not instance().
    // Zeroing them makes a second call do nothing, as when a zone completes and is destroyed
    // later.
    if (Alarm* a = _alarm.Get()) {
        if (_onToken) a->AlarmON.Remove(_onToken);
        if (_offToken) a->AlarmOFF.Remove(_offToken);
    }
    _onToken = _offToken = 0;
}

// ---- triggerers ----

void LVL09_MILITARYBASE_AlarmTriggerer::TriggererFx() {
    for (const auto& p : borderParticles)
        if (eng::ParticleSystem* ps = p.Get()) ps->Play();
}

void LVL09_MILITARYBASE_NoiseObstacle::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    // The layer is read from the body's object when there is one, since the collider may sit on a
    // child with another layer.
    eng::GameObject* o = other->attachedBody() ? other->attachedBody()->gameObject() : other->gameObject();
    const auto& k = ZotCONSTS::Get();
    if (o->layer() != k.LAYER_CHARACTER_GOOD && o->layer() != k.LAYER_CHARACTER_EVIL) return;
    if (Alarm* a = Alarm::instance()) a->TriggerAlarmON(this);
    if (type == NOISE_TYPE::CHAIN) {
        for (const auto& rb : chainRB)
            if (eng::RigidBody* b = rb.Get()) b->WakeUp();
    } else if (!_shaking) {
        // The flag holds off a new shake for the 0.1666 s of the current one, which would
        // otherwise begin from a displaced position. The callback captures a Ref, so it does
        // nothing if the prop is destroyed before the tween ends.
        _shaking = true;
        _shakeTW.Kill();
        eng::Ref<LVL09_MILITARYBASE_NoiseObstacle> self(this);
        _shakeTW = eng::Tweens::ShakePosition(transform(), 0.1666f, eng::Vec3{0.15f, 0.1f, 0}, 66, 90.0f, false, true)
                       .SetEase(eng::Ease::Linear)
                       .OnComplete([self] {
                           if (self) self->_shaking = false;
                       });
    }
    // Played on each entry by a character, even when the alarm already rings or the box is still
    // shaking.
    if (!noiseEvt.empty()) AudioManager::PlayOneShot(noiseEvt, gameObject());
}

// ---- the button ----

void LVL09_MILITARYBASE_AlarmButton::Awake() {
    if (Alarm* a = Alarm::instance()) {
        _alarm = a;
        _onToken = a->AlarmON.Add(this, &LVL09_MILITARYBASE_AlarmButton::OnAlarmON);
        _offToken = a->AlarmOFF.Add(this, &LVL09_MILITARYBASE_AlarmButton::OnAlarmOFF);
    }
    // Silencing hangs on OnActivate and not on the blow itself, so clearing that event's listeners
    // in DisableButton cuts the button off from the alarm.
    _activateToken = OnActivate.Add(this, &LVL09_MILITARYBASE_AlarmButton::hTurnOff);
    showHint = false;
}

void LVL09_MILITARYBASE_AlarmButton::hTurnOff() {
    if (Alarm* a = Alarm::instance()) a->TurnAlarmOFF();
}

void LVL09_MILITARYBASE_AlarmButton::OnAlarmON() {
    if (eng::SpriteAnimator* a = animator.Get(); a && !onAnim.empty()) a->Play(onAnim);
    showHint = true;
}

void LVL09_MILITARYBASE_AlarmButton::OnAlarmOFF() {
    if (eng::SpriteAnimator* a = animator.Get(); a && !offAnim.empty()) a->Play(offAnim);
    showHint = false;
}

void LVL09_MILITARYBASE_AlarmButton::ApplyDamage(float, const eng::Vec3&, Character* character) {
    if (!IsHuman(character)) return;
    // A hero's blow plays the off clip even while the alarm is quiet; the rest needs it to ring.
    // The arrow is hidden below because OnAlarmOFF leaves it alone, while a zone shows it when the
    // alarm starts.
    if (eng::SpriteAnimator* a = animator.Get(); a && !offAnim.empty()) a->Play(offAnim);
    Alarm* alarm = Alarm::instance();
    if (!alarm || !alarm->IsAlarmOn()) return;
    showHint = false;
    SetActive(HUDArrow, false);
    Activate(character);
}

void LVL09_MILITARYBASE_AlarmButton::DisableButton() {
    if (Alarm* a = _alarm.Get()) {
        if (_onToken) a->AlarmON.Remove(_onToken);
        if (_offToken) a->AlarmOFF.Remove(_offToken);
    }
    _onToken = _offToken = _activateToken = 0;
    // This clears listeners added elsewhere too, not just hTurnOff. A completed zone and OnDestroy
    // both lead here, and the second pass finds the tokens at 0.
    OnActivate.RemoveAllListeners();
}

void LVL09_MILITARYBASE_AlarmButton::OnDestroy() { DisableButton(); }

// ---- the jail ----

void LVL09_MILITARYBASE_AlarmPrison::On() {
    for (const auto& l : lights) SetActive(l, true);
    // The targets are fixed heights, not offsets: between 28.95 and 22.84 a gate travels 6.11 in
    // half a second, and a repeated call sends it to the same place.
    for (const auto& g : prisonGates)
        if (eng::Transform* t = g.Get()) eng::Tweens::MoveY(t, kGatesDown, 0.5f);
    // A new instance is made by each call and released by Off, unlike the main siren, which is
    // created once and started again.
    if (!alarmEvent.empty()) _alarmEventInstance = AudioManager::PlayEvent(alarmEvent, transform()->position(), 1.0f);
}

void LVL09_MILITARYBASE_AlarmPrison::Off() {
    for (const auto& l : lights) SetActive(l, false);
    for (const auto& g : prisonGates)
        if (eng::Transform* t = g.Get()) eng::Tweens::MoveY(t, kGatesUp, 0.5f);
    if (_alarmEventInstance.IsValid()) {
        _alarmEventInstance.Stop(eng::AudioStopMode::AllowFadeout);
        _alarmEventInstance.Release();
    }
}

static const auto kRegAlarm = eng::Register<Alarm, eng::Component>("LVL09_MILITARYBASE_Alarm")
                                  .Field("alarmLights", &Alarm::alarmLights)
                                  .Field("movables", &Alarm::movables)
                                  .Field("AlarmON", &Alarm::AlarmON)
                                  .Field("AlarmOFF", &Alarm::AlarmOFF)
                                  .Field("alarmSiren", &Alarm::alarmSiren)
                                  .Method("TriggerAlarmON", &Alarm::TriggerAlarmON)
                                  .Method("TurnAlarmOFF", &Alarm::TurnAlarmOFF)
                                  .Method("DisableAlarm", &Alarm::DisableAlarm)
                                  .Method("CheckAchievement", &Alarm::CheckAchievement);
static const auto kRegItem =
    eng::Register<LVL09_MILITARYBASE_AlarmItem, eng::Component>("LVL09_MILITARYBASE_AlarmItem");
static const auto kRegTriggerer =
    eng::Register<LVL09_MILITARYBASE_AlarmTriggerer, eng::Component>("LVL09_MILITARYBASE_AlarmTriggerer")
        .Field("borderParticles", &LVL09_MILITARYBASE_AlarmTriggerer::borderParticles)
        .Method("TriggererFx", &LVL09_MILITARYBASE_AlarmTriggerer::TriggererFx);
using Noise = LVL09_MILITARYBASE_NoiseObstacle;
static const bool kRegNoiseType =
    (eng::RegisterEnum<Noise::NOISE_TYPE>("LVL09_MILITARYBASE_NoiseObstacle.NOISE_TYPE",
                                          {{"BOX", Noise::NOISE_TYPE::BOX}, {"CHAIN", Noise::NOISE_TYPE::CHAIN}}),
     true);
static const auto kRegNoise =
    eng::Register<Noise, LVL09_MILITARYBASE_AlarmTriggerer>("LVL09_MILITARYBASE_NoiseObstacle")
        .Field("type", &Noise::type)
        .Field("chainRB", &Noise::chainRB)
        .Field("noiseEvt", &Noise::noiseEvt);
using Button = LVL09_MILITARYBASE_AlarmButton;
static const auto kRegButton = eng::Register<Button, ActivatorByAttack>("LVL09_MILITARYBASE_AlarmButton")
                                   .Field("animator", &Button::animator)
                                   .Field("onAnim", &Button::onAnim)
                                   .Field("offAnim", &Button::offAnim)
                                   .Field("HUDArrow", &Button::HUDArrow)
                                   .Method("DisableButton", &Button::DisableButton);
using Prison = LVL09_MILITARYBASE_AlarmPrison;
static const auto kRegPrison = eng::Register<Prison, eng::Component>("LVL09_MILITARYBASE_AlarmPrison")
                                   .Field("lights", &Prison::lights)
                                   .Field("prisonGates", &Prison::prisonGates)
                                   .Field("alarmEvent", &Prison::alarmEvent)
                                   .Method("On", &Prison::On)
                                   .Method("Off", &Prison::Off);

}  // namespace zot
