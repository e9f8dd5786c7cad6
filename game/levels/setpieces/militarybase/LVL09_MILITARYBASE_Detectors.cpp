/*
 * Runs two kinds of detector that raise the shared alarm and a barrier that only reacts to it. The
 * camera and the guard poll targetFound on their cone in Update; the camera plays a short
 * detection sequence before it calls TriggerAlarmON, the guard calls it directly. OnAlarmON then
 * blinds both, and OnAlarmOFF clears the stale targetFound and starts them afresh. The barrier
 * follows its plate while the alarm is silent and stays up while it rings, remembering in _locked
 * what the plate asked for. Waits and fades outlive single frames, so routines check their owner
 * again after each wait and fades kill their forerunners.
 */
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_Detectors.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Effects.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/devices/sensors/SensorCone.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

using Alarm = LVL09_MILITARYBASE_Alarm;

namespace {
// With no alarm in the level this is false, so cameras keep sweeping and the barrier simply
// follows its plate.
bool AlarmRings() {
    Alarm* a = Alarm::instance();
    return a && a->IsAlarmOn();
}
eng::Tween LightTo(eng::Light* l, float intensity, float time) {
    return eng::Tweens::Member<float>(
        l, [](eng::Light* x) { return x->intensity; }, [](eng::Light* x, float v) { x->intensity = v; }, intensity,
        time);
}
}  // namespace

// ---- the laser camera ----

using Cam = LVL09_MILITARYBASE_LaserCam;

void Cam::Initialize() {
    LVL09_MILITARYBASE_AlarmItem::Initialize();
    if (eng::SpriteAnimator* a = camAnimator.Get())
        if (const eng::SpriteClip* c = a->defaultClip()) a->PlayAtFrame(c->name, 0);
    if (SensorCone* s = sensor.Get()) {
        // This is the centre of the sweep: Update adds its offset to these angles and not to the
        // current ones, so no error builds up.
        _originalRotation = s->transform()->localEulerAngles();
        _laserRenderers.clear();
        if (auto* own = s->gameObject()->GetComponent<eng::Renderer>()) _laserRenderers.emplace_back(own);
        // The search can return the cone's own renderer too; it was already added in first place,
        // so it is left out here.
        for (eng::Renderer* r : s->gameObject()->GetComponentsInChildren<eng::Renderer>(true))
            if (r->gameObject() != s->gameObject()) _laserRenderers.emplace_back(r);
        // The colour of the second renderer stands for the whole laser: OnAlarmOFF writes it back
        // to the full list.
        if (_laserRenderers.size() > 1)
            if (eng::Renderer* r = _laserRenderers[1].Get(); r && r->material() && r->material()->HasProperty("_Color"))
                _laserOriginalColor = r->material()->GetColor("_Color");
    }
    if (eng::Light* l = camLight.Get()) {
        _camLightIntensity = l->intensity;
        _camOriginalColor = l->color;
    }
    SetActive(ActiveOnFound, false);
    // This replaces whatever value the registered field was given, so the blind time is tuned
    // through laserOnFxTime. The camera can then detect again only once its cone has had time to
    // grow back.
    safeCooldown = laserOnFxTime;
}

void Cam::SetLaserColor(const eng::Color& c) {
    for (const auto& ref : _laserRenderers)
        if (eng::Renderer* r = ref.Get(); r && r->material() && r->material()->HasProperty("_Color"))
            r->material()->SetColor("_Color", c);
}

// Both running tweens are killed first, because a grow-back started by OnAlarmOFF may still be
// pulling scale and light the other way.
void Cam::Shrink() {
    _scaleTW.Kill();
    _lightTW.Kill();
    if (SensorCone* s = sensor.Get()) _scaleTW = eng::Tweens::Scale(s->transform(), 0.0f, laserOffFxTime);
    if (eng::Light* l = camLight.Get()) _lightTW = LightTo(l, 0.0f, laserOffFxTime);
}

void Cam::Update() {
    // _t stands still during a detection or an alarm, so the sweep later resumes from the angle
    // where it stopped.
    if (AlarmRings() || _laserHasFoundTarget) return;
    SensorCone* s = sensor.Get();
    if (!s) return;
    // A target seen during the cooldown is not lost: if the cone still reports it when the time
    // has run out, the detection starts then.
    if (_cooldown <= 0.0f && s->targetFound) {
        eng::GameObject* target = s->target.Get();
        // The target need not carry this component; the detection then runs without the
        // triggerer's effect.
        LVL09_MILITARYBASE_AlarmTriggerer* by =
            target ? target->GetComponent<LVL09_MILITARYBASE_AlarmTriggerer>() : nullptr;
        // The routine belongs to the LevelManager, so TurnOff has to stop it there as well.
        if (LevelManager* lm = LevelManager::instance()) _LaserCR = lm->StartRoutine(DetectionCR(this, by));
        SetActive(ActiveOnFound, true);
        return;
    }
    const float dt = eng::Time::Delta();
    _t += dt;
    _cooldown -= dt;
    // With the default freq of 1.5 a full swing takes 2 * pi / 1.5, about 4.2 seconds, and with
    // amp 50 the cone turns up to 50 degrees to either side.
    const float sweep = std::sin(_t * freq);
    s->transform()->SetLocalEulerAngles({_originalRotation.x, _originalRotation.y + sweep * amp, _originalRotation.z});
    if (eng::SpriteAnimator* a = camAnimator.Get())
        if (const eng::SpriteClip* c = a->defaultClip()) {
            // Maps the sweep to a frame, with the middle fixed at 7. For a clip of 15 frames half
            // is 7: sweep 1 gives 7 - 7 = 0, sweep 0 gives 7, and sweep -1 gives 7 + 6 = 13, since
            // -6.5 is cut towards zero.
            const int half = c->frameCount() / 2;
            a->SetFrame(7 - static_cast<int>(std::trunc(sweep * float(half) + 0.5f)));
        }
}

// From sighting to alarm takes 0.3 + 0.05 + 0.05 + 0.3 = 0.7 seconds of unpaused time: a pause,
// the red flash with one blink of the cone, and a last pause. Setting _laserHasFoundTarget at the
// start keeps Update from launching a second detection meanwhile.
eng::Routine Cam::DetectionCR(eng::Ref<Cam> self, eng::Ref<LVL09_MILITARYBASE_AlarmTriggerer> triggerer) {
    if (!self) co_return;
    self->_laserHasFoundTarget = true;
    if (SensorCone* s = self->sensor.Get()) s->SetEnabled(false);
    self->_cooldown = 0.0f;
    co_await Game::WaitForSecondsWithPause(0.3f);
    if (!self) co_return;
    if (auto* t = triggerer.Get()) t->TriggererFx();
    if (eng::Light* l = self->camLight.Get()) l->color = {1, 0, 0, 1};
    self->SetLaserColor({1, 0, 0, 1});
    co_await Game::WaitForSecondsWithPause(0.05f);
    if (!self) co_return;
    SetActive(self->sensor, false);
    co_await Game::WaitForSecondsWithPause(0.05f);
    if (!self) co_return;
    SetActive(self->sensor, true);
    co_await Game::WaitForSecondsWithPause(0.3f);
    if (!self) co_return;
    // The shrink is done here because OnAlarmON skips it for a camera whose _laserHasFoundTarget
    // is set.
    self->Shrink();
    if (Alarm* a = Alarm::instance()) a->TriggerAlarmON(nullptr);
    self->_LaserCR = {};
}

void Cam::OnAlarmON() {
    if (SensorCone* s = sensor.Get()) s->SetEnabled(false);
    _cooldown = 0.0f;
    if (!_laserHasFoundTarget) Shrink();
}

void Cam::OnAlarmOFF() {
    if (SensorCone* s = sensor.Get()) {
        // The old sighting must be cleared before the cone is enabled, or Update could take it for
        // a new one after the cooldown.
        s->targetFound = false;
        s->SetEnabled(true);
    }
    _laserHasFoundTarget = false;
    _cooldown = safeCooldown;
    SetActive(ActiveOnFound, false);
    SetLaserColor(_laserOriginalColor);
    _scaleTW.Kill();
    _lightTW.Kill();
    if (SensorCone* s = sensor.Get()) _scaleTW = eng::Tweens::Scale(s->transform(), 1.0f, laserOnFxTime);
    if (eng::Light* l = camLight.Get()) {
        l->color = _camOriginalColor;
        _lightTW = LightTo(l, _camLightIntensity, laserOnFxTime);
    }
}

// Takes the camera out of service. Without stopping the detection routine a sighting already under
// way would still raise the alarm, and without removing the listeners the next OnAlarmOFF would
// enable the sensor and regrow the laser.
void Cam::TurnOff() {
    SetEnabled(false);
    SetActive(sensor, false);
    SetActive(camLight, false);
    if (_LaserCR)
        if (LevelManager* lm = LevelManager::instance()) lm->StopRoutine(_LaserCR);
    _LaserCR = {};
    SetActive(ActiveOnFound, false);
    RemoveAlarmListeners();
}

// ---- the torch guard ----

using Torch = LVL09_MILITARYBASE_TorchSupervisor;

void Torch::Play(const char* clip) {
    if (eng::SpriteAnimator* a = enemyLight.Get()) a->Play(clip);
}

void Torch::Initialize() {
    LVL09_MILITARYBASE_AlarmItem::Initialize();
    SetActive(sensor, false);
    _startDelay = startDelay;
    StartPatrol();
    Play("enemyLight_turnBack");
}

// Each routine plays one round and ends by calling this again, so _patrolCR is renewed every round
// and OnAlarmON can stop the one now running.
void Torch::StartPatrol() {
    if (Game* g = Game::existing()) _patrolCR = g->StartRoutine(PatrolCR(this));
}

// One round: back turned, turn to the front, cone on, turn back. The turns are taken out of
// idleTime and patrolTime, so with the defaults the waits are 1.8334 + 0.1666 + 1.8334 + 0.1666 =
// 4 seconds, of which the cone is on for 1.8334. _alarmCooldown and _startDelay are zeroed once
// waited, so they lengthen only the first round after creation or after an alarm.
eng::Routine Torch::PatrolCR(eng::Ref<Torch> self) {
    co_await eng::EndOfFrame;
    if (!self) co_return;
    co_await Game::WaitForSecondsWithPause(self->_alarmCooldown);
    if (!self) co_return;
    self->_alarmCooldown = 0.0f;
    self->Play("enemyLight_turnBack");
    co_await Game::WaitForSecondsWithPause(self->idleTime - self->_turnTime);
    if (!self) co_return;
    co_await Game::WaitForSecondsWithPause(self->_startDelay);
    if (!self) co_return;
    self->_startDelay = 0.0f;
    self->Play("enemyLight_turnFront");
    co_await Game::WaitForSecondsWithPause(self->_turnTime);
    if (!self) co_return;
    SetActive(self->sensor, true);
    co_await Game::WaitForSecondsWithPause(self->patrolTime - self->_turnTime);
    if (!self) co_return;
    SetActive(self->sensor, false);
    self->Play("enemyLight_turnBack");
    co_await Game::WaitForSecondsWithPause(self->_turnTime);
    if (!self) co_return;
    self->StartPatrol();
}

void Torch::Update() {
    SensorCone* s = sensor.Get();
    // A sighting counts only while the cone is active and enabled; OnAlarmON switches its object
    // off, which ends the calls below.
    if (!s || !s->gameObject()->activeInHierarchy() || !s->enabled() || !s->targetFound) return;
    if (Alarm* a = Alarm::instance()) a->TriggerAlarmON(nullptr);
}

void Torch::OnAlarmON() {
    SetActive(sensor, false);
    if (Game* g = Game::existing(); g && _patrolCR) g->StopRoutine(_patrolCR);
    _patrolCR = {};
    eng::SpriteAnimator* a = enemyLight.Get();
    // The turnFront clip stays current while the guard watches, so its name tells which way he
    // faces when the alarm comes.
    const bool facing = a && a->currentClip() && a->currentClip()->name == "enemyLight_turnFront";
    Play(facing ? "enemyLight_idleLook" : "enemyLight_idleBackLook");
}

// The patrol starts over with one extra second. With the default times and no startDelay the cone
// returns after 1 + 1.8334 + 0.1666 = 3 seconds.
void Torch::OnAlarmOFF() {
    if (SensorCone* s = sensor.Get()) s->targetFound = false;
    _startDelay = startDelay;
    _alarmCooldown = 1.0f;
    StartPatrol();
}

// ---- the laser barrier ----

using Barrier = LVL09_MILITARYBASE_LaserBarrier;

void Barrier::Initialize() {
    LVL09_MILITARYBASE_AlarmItem::Initialize();
    // A barrier set up as unlocked starts lowered; a locked one keeps the look it was given in the
    // level.
    if (!_locked) TurnOff();
}

void Barrier::Fade(float curtain, float cables) {
    _twBarrier.Kill();
    if (eng::SpriteRendererBase* s = BarrierSprite.Get())
        _twBarrier = eng::Tweens::MemberAlpha(s, &eng::SpriteRendererBase::color, &eng::SpriteRendererBase::SetColor,
                                              curtain, kFadeTime)
                         .SetEase(eng::Ease::InOutBounce);
    for (const auto& ref : cableSprites) {
        eng::SpriteRendererBase* cable = ref.Get();
        if (!cable) continue;
        // The tween below is owned by its cable, so this ends the cable's earlier fade before a
        // new one starts from the present alpha.
        eng::TweenSystem::KillFor(cable);
        const eng::Ref<Barrier> self(this);
        const eng::Ref<eng::SpriteRendererBase> c(cable);
        eng::Tweens::Virtual(cable->color().a, cables, kFadeTime, [self, c](float a) {
            if (!self || !c) return;
            // cableColor is shared by the cables. Each step sets the alpha just before using it,
            // so the field keeps only the last value written, while red, green and blue come from
            // it for every cable.
            self->cableColor.a = a;
            c->SetColor(self->cableColor);
        }).SetOwner(eng::Ref<eng::Object>(cable));
    }
}

void Barrier::TurnOn() {
    SetActive(BarrierObstacle, true);
    SetActive(button, true);
    Fade(1.0f, kCableAlpha);
}

void Barrier::TurnOff() {
    SetActive(BarrierObstacle, false);
    SetActive(button, false);
    Fade(0.0f, 0.0f);
}

// Ends the barrier's part for good: with the listeners gone the alarm no longer raises it, and
// with the component disabled the trigger methods return early.
void Barrier::DisableBarrier() {
    RemoveAlarmListeners();
    if (BarrierSprite) SetActive(BarrierSprite->gameObject(), false);
    SetActive(BarrierObstacle, false);
    if (eng::Collider* c = buttonCollider.Get()) c->SetEnabled(false);
    SetEnabled(false);
    for (const auto& c : cableSprites)
        if (c) SetActive(c->gameObject(), false);
}

void Barrier::OnTriggerEnter(eng::Collider* other) {
    if (!other || !enabled()) return;
    // The object that owns the body stands for its colliders, so it is listed once however many of
    // them touch the plate.
    eng::GameObject* o = other->attachedBody() ? other->attachedBody()->gameObject() : other->gameObject();
    const auto& k = ZotCONSTS::Get();
    if (o->layer() != k.LAYER_CHARACTER_GOOD && o->layer() != k.LAYER_CHARACTER_EVIL && o->layer() != k.LAYER_GROUND)
        return;
    if (std::find(ButtonPressingObjs.begin(), ButtonPressingObjs.end(), eng::Ref<eng::GameObject>(o)) ==
        ButtonPressingObjs.end())
        ButtonPressingObjs.emplace_back(o);
    // Only the first object to press the plate gets past here. While the alarm rings _locked is
    // still cleared but the barrier stays up; OnAlarmOFF then lowers it.
    if (!_locked) return;
    _locked = false;
    if (!AlarmRings()) TurnOff();
    if (!pushsfx.empty()) AudioManager::PlayEvent(pushsfx, transform()->position());
}

void Barrier::OnTriggerExit(eng::Collider* other) {
    if (!other || !enabled()) return;
    eng::GameObject* o = other->attachedBody() ? other->attachedBody()->gameObject() : other->gameObject();
    // No layer test is needed here, as erasing an object that was never listed changes nothing.
    // The barrier locks again only when the last listed object has left.
    std::erase(ButtonPressingObjs, eng::Ref<eng::GameObject>(o));
    if (!ButtonPressingObjs.empty() || _locked) return;
    _locked = true;
    if (!AlarmRings()) TurnOn();
}

void Barrier::OnAlarmON() { TurnOn(); }

void Barrier::OnAlarmOFF() {
    // Objects destroyed or switched off on the plate may never report an exit; left in the list,
    // they would keep it from becoming empty.
    std::erase_if(ButtonPressingObjs, [](const eng::Ref<eng::GameObject>& o) { return !o || !o->activeInHierarchy(); });
    if (!_locked) TurnOff();
}

static const auto kRegCam = eng::Register<Cam, LVL09_MILITARYBASE_AlarmItem>("LVL09_MILITARYBASE_LaserCam")
                                .Field("camAnimator", &Cam::camAnimator)
                                .Field("sensor", &Cam::sensor)
                                .Field("amp", &Cam::amp)
                                .Field("freq", &Cam::freq)
                                .Field("camLight", &Cam::camLight)
                                .Field("laserOnFxTime", &Cam::laserOnFxTime)
                                .Field("laserOffFxTime", &Cam::laserOffFxTime)
                                .Field("safeCooldown", &Cam::safeCooldown)
                                .Field("ActiveOnFound", &Cam::ActiveOnFound)
                                .Method("TurnOff", &Cam::TurnOff);
static const auto kRegTorch = eng::Register<Torch, LVL09_MILITARYBASE_AlarmItem>("LVL09_MILITARYBASE_TorchSupervisor")
                                  .Field("supervisor", &Torch::supervisor)
                                  .Field("enemyLight", &Torch::enemyLight)
                                  .Field("startDelay", &Torch::startDelay)
                                  .Field("idleTime", &Torch::idleTime)
                                  .Field("patrolTime", &Torch::patrolTime)
                                  .Field("sensor", &Torch::sensor);
// _locked is registered too, so a level can place a barrier that starts lowered.
static const auto kRegBarrier = eng::Register<Barrier, LVL09_MILITARYBASE_AlarmItem>("LVL09_MILITARYBASE_LaserBarrier")
                                    .Field("BarrierObstacle", &Barrier::BarrierObstacle)
                                    .Field("BarrierSprite", &Barrier::BarrierSprite)
                                    .Field("button", &Barrier::button)
                                    .Field("buttonCollider", &Barrier::buttonCollider)
                                    .Field("cableColor", &Barrier::cableColor)
                                    .Field("cableSprites", &Barrier::cableSprites)
                                    .Field("_locked", &Barrier::_locked)
                                    .Field("pushsfx", &Barrier::pushsfx)
                                    .Method("TurnOn", &Barrier::TurnOn)
                                    .Method("TurnOff", &Barrier::TurnOff)
                                    .Method("DisableBarrier", &Barrier::DisableBarrier);

}  // namespace zot
