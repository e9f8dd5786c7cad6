/*
 * Drives cars across the street in repeated passes and steers the partner out of their way. Start
 * hides the car and hands its routine to the game controller; each pass dresses the car, shows it,
 * tweens it along a diagonal, hides it and starts the routine for the next. Touching a character
 * or an item during a pass goes through the street-hit helper. On the other side, the partner's
 * delegate reads the positions of its listed cars each frame and overrides the following behaviour
 * for a short time when one is near.
 */
#include "game/levels/setpieces/cuba/LVL10_CUBA_CubaCar.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/setpieces/cuba/LVL10_CUBA_StreetHit.h"

namespace zot {

namespace {

constexpr const char* kPunchSound = "event:/Characters/Quab/Actions/Punch";
const eng::Vec3 kRight{1, 0, 0};
const eng::Vec3 kBack{0, 0, -1};

}  // namespace

// ---- the car ----

void LVL10_CUBA_CubaCar::Start() {
    _startPos = transform()->position();
    gameObject()->SetActive(false);
    // The routine gets a reference instead of the bare pointer, because it lives on the controller
    // and can outlast the car; it checks that reference after its waits.
    if (Game* game = Game::instance()) _moveCR = game->StartRoutine(CarMoving(eng::Ref<LVL10_CUBA_CubaCar>(this)));
    if (sfxLoop.empty()) return;
    _evtLoop = eng::Audio::GetEvent(sfxLoop).CreateInstance();
    AudioManager::Follow(_evtLoop, transform());
    if (_evtLoop.IsValid()) _evtLoop.SetParameter("Veichle_Speed", 0.5f);
}

eng::Vec3 LVL10_CUBA_CubaCar::GetPosition() { return transform()->position(); }

// One call is one pass. With distance 20 and duration 5, a car starting at (0, 0, 0) ends at (20,
// 0, -20), about 28.3 units away; one second after it is hidden the next pass is started.
eng::Routine LVL10_CUBA_CubaCar::CarMoving(eng::Ref<LVL10_CUBA_CubaCar> self) {
    if (!self) co_return;
    if (self->initialDelay > 0.0f) {
        co_await eng::Seconds(self->initialDelay);
        co_await Game::StopOnPause{};
        if (!self) co_return;
        // Cleared so that the passes after this one, which run the same routine, skip the delay.
        self->initialDelay = 0.0f;
    }
    self->transform()->SetPosition(self->_startPos);
    // Roof and colour are chosen while the car is still hidden, so the change is not seen.
    self->CarSetUp();
    self->gameObject()->SetActive(true);
    // Under a parent that is switched off the car can never be seen: no more passes.
    if (!self->gameObject()->activeInHierarchy()) co_return;
    // The loop starts anew on each pass; hiding the car at the end of the pass stops it through
    // OnDisable.
    if (self->_evtLoop.IsValid()) self->_evtLoop.Start();
    const float duration = self->duration;
    eng::Tweens::Move(self->transform(), self->_startPos + eng::Vec3{self->distance, 0, -self->distance}, duration)
        .SetEase(eng::Ease::Linear);
    co_await eng::Seconds(duration);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    self->gameObject()->SetActive(false);
    co_await eng::Seconds(1.0f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    if (Game* game = Game::instance()) self->_moveCR = game->StartRoutine(CarMoving(self));
}

void LVL10_CUBA_CubaCar::CarSetUp() {
    if (eng::GameObject* top = topBody.Get()) top->SetActive(eng::Random::Unit() > 0.5f);
    if (carColors.empty()) return;
    const eng::Color colour =
        carColors[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(carColors.size())))];
    for (const auto& s : bodyToColor)
        if (eng::SpriteRendererBase* sprite = s.Get()) sprite->SetColor(colour);
}

void LVL10_CUBA_CubaCar::Update() {
    _t += eng::Time::Delta();
    // A frame in which no time passes leaves the flicker as it is; any positive step switches it
    // over and starts the count again.
    if (_t <= 0.0f) return;
    _t = 0.0f;
    if (eng::GameObject* flicker = moveAnimation.Get()) flicker->SetActive(!flicker->activeSelf());
}

void LVL10_CUBA_CubaCar::OnDisable() {
    // Stopped but not released, since the next pass starts the same instance again; OnDestroy is
    // where it is released.
    if (_evtLoop.IsValid()) _evtLoop.Stop(eng::AudioStopMode::Immediate);
}

void LVL10_CUBA_CubaCar::OnDestroy() {
    if (!_evtLoop.IsValid()) return;
    _evtLoop.Stop(eng::AudioStopMode::Immediate);
    _evtLoop.Release();
}

void LVL10_CUBA_CubaCar::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    const LVL10_CUBA_StreetHit hit(other, transform()->position().x);
    if (Character* c = hit.touched->GetComponent<Character>()) {
        // An ignorable character takes no hit, though the punch sound below still plays. The car
        // passes itself as the damager, so its damage comes from GetDamageValue.
        if (!c->IsIgnorable() && c->commander) c->commander->ProcessHit(this, hit.push, DamagerHitType::ENVIRONMENTAL);
        AudioManager::PlayEvent(kPunchSound, transform()->position());
        return;
    }
    hit.KnockAsideItem(damage);
}

// ---- the partner ----

eng::Vec3 AIScriptDelegate_LVL10_AvoidCars::SafePoint(const eng::Vec3& car, const eng::Vec3& p) {
    const eng::Vec3 a = car + kRight * 3.0f;
    const eng::Vec3 b = a + (kRight + kBack) * 3.0f;
    const eng::Vec3 onLine = b + (kRight + kBack) * (b.z - p.z);
    const float s = p.x > onLine.x ? 1.0f : -1.0f;
    const eng::Vec3 r = s > 0.0f ? kBack * 0.2f : (kRight + kBack).Normalized();
    return b + (eng::Vec3{1.5f * s, 0, 0} + r) * 6.0f;
}

bool AIScriptDelegate_LVL10_AvoidCars::ProcessAI(AIContext& context) {
    if (!_moveToFriend) _moveToFriend = std::make_unique<MOVETO_FRIEND>();
    Character* c = context.character();
    if (!c) return true;
    const eng::Vec3 p = c->transform()->position();
    for (const auto& ref : cars) {
        LVL10_CUBA_CubaCar* car = ref.Get();
        if (!car) continue;
        const eng::Vec3 at = car->transform()->position();
        const eng::Vec3 a = at + kRight * 3.0f;
        const eng::Vec3 b = a + (kRight + kBack) * 3.0f;
        // Two circles ahead of the car are tested, not the car's own position, so the hero reacts
        // before it reaches him.
        const bool near = (p - a).Length() < kNear || (p - b).Length() < kNear;
        // Setting the time to 1.2 makes this test fail for the cars that follow in the list, so
        // the first near car decides. The same point is then kept for about a second, which stops
        // the hero from wavering between goals.
        if (near && _avoidTime <= kRetakeBelow) {
            _safePoint = SafePoint(at, p);
            _avoidTime = kAvoidTime;
        }
    }
    InputState& pad = context.inputState;
    if (_avoidTime <= 0.0f) {
        _moveToFriend->Exec(context);
    } else {
        const eng::Vec3 d = _safePoint - p;
        _moveDir = d;
        const float len = d.Length();
        // Standing right on the point gives a zero direction instead of a division by zero.
        const eng::Vec3 u = len <= 0.00001f ? eng::Vec3{} : d / len;
        pad.moveVector = u;
        pad.lookVector = u;
        // He runs while more than 4 units away and walks the rest.
        pad.run = len > 4.0f ? InputState::ButtonState::PRESSING : InputState::ButtonState::OFF;
        if (len < 1.0f) {
            // Within one unit he stops pushing forward and is given a fixed end point on the
            // walkable area near the safe point; his look direction stays.
            Utils::SetCharacterMovementEndPoint(c, Utils::GetNavMeshPoint(_safePoint, 10.0f));
            pad.moveVector = {};
        }
    }
    // Counted down in both modes, so it drops below zero while he follows his partner; that is
    // harmless, as the tests above only compare it with small limits.
    _avoidTime -= eng::Time::Delta();
    return true;
}

static const auto kRegCar = eng::Register<LVL10_CUBA_CubaCar, eng::Component>("LVL10_CUBA_CubaCar")
                                .Field("topBody", &LVL10_CUBA_CubaCar::topBody)
                                .Field("bodyToColor", &LVL10_CUBA_CubaCar::bodyToColor)
                                .Field("carColors", &LVL10_CUBA_CubaCar::carColors)
                                .Field("moveAnimation", &LVL10_CUBA_CubaCar::moveAnimation)
                                .Field("initialDelay", &LVL10_CUBA_CubaCar::initialDelay)
                                .Field("distance", &LVL10_CUBA_CubaCar::distance)
                                .Field("duration", &LVL10_CUBA_CubaCar::duration)
                                .Field("damage", &LVL10_CUBA_CubaCar::damage)
                                .Field("sfxLoop", &LVL10_CUBA_CubaCar::sfxLoop);
static const auto kRegAvoid =
    eng::Register<AIScriptDelegate_LVL10_AvoidCars, AIScriptDelegate>("AIScriptDelegate_LVL10_AvoidCars")
        .Field("cars", &AIScriptDelegate_LVL10_AvoidCars::cars);

}  // namespace zot
