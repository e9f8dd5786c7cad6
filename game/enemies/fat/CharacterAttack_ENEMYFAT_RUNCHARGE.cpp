/*
 * Steps the charge through wind-up, run and stop: Exec acts on _chargeState and sets _state to END
 * when the stop is over. SetDirection fixes the heading at the start and again as the run begins;
 * Run then keeps to it, moving the body, striking through PEHPEH and testing whether to stop. The
 * camera shake repeats on its own timer from the start of the run until End cancels it.
 */
#include "game/enemies/fat/CharacterAttack_ENEMYFAT_RUNCHARGE.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

constexpr auto CUSTOM = CharacterAnimation::CUSTOM;

}  // namespace

void CharacterAttack_ENEMYFAT_RUNCHARGE::Begin(bool dontAddCharge) {
    CharacterAttack::Begin(dontAddCharge);
    _state = STATE::ATTACK;
    _chargeTime = 2.0f;
    _chargeState = CHARGE_STATE::PRE_CARGE;
    _preChargeTime = 0.0f;
    _stopTime = 0.0f;
    PlayCustom("idle_fight");
    SetDirection();
    // The first stop test in Run measures progress from this point, so one left from an earlier
    // charge could end the new run at once.
    if (Character* c = character()) _lastPosition = c->GetPosition();
}

void CharacterAttack_ENEMYFAT_RUNCHARGE::SetDirection() {
    Character* c = character();
    if (!c || !LevelManager::exists()) return;
    LevelManager* lm = LevelManager::instance();
    Character* hero = eng::Random::Int(0, 100) >= 50 ? lm->orvanel.Get() : lm->quab.Get();
    // When the hero drawn by chance is absent the other one is taken; with neither, the heading
    // stays as it was.
    if (!hero) hero = lm->quab.Get() ? lm->quab.Get() : lm->orvanel.Get();
    if (!hero) return;
    bool complete = false;
    const eng::Vec3 node = Utils::GetFirstPathNode(complete, c->GetPosition(), hero->GetPosition());
    // With a complete path the aim is its first node, which leads around obstacles; otherwise it
    // is the hero himself, in a straight line.
    const eng::Vec3 aim = complete ? node : hero->GetPosition();
    _direction = (aim - c->GetPosition()).Normalized() * 0.5f;
    if (CharacterState* s = c->currentState()) {
        s->inputState().moveVector = _direction;
        s->inputState().lookVector = _direction;
        s->SyncDirection();
    }
}

void CharacterAttack_ENEMYFAT_RUNCHARGE::PlayCustom(const char* clip) {
    Character* c = character();
    if (CharacterState* s = c ? c->currentState() : nullptr) s->PlayAnimationByName(CUSTOM, clip, 0.0f);
}

void CharacterAttack_ENEMYFAT_RUNCHARGE::Exec() {
    Character* c = character();
    if (!c) {
        _state = STATE::END;
        return;
    }
    const float dt = eng::Time::Delta();
    _time += dt;
    switch (_chargeState) {
        case CHARGE_STATE::PRE_CARGE:
            _preChargeTime += dt;
            if (_preChargeTime <= PRE_CHARGE_TIME) break;
            // The hero may have moved during the wind-up: aim again.
            SetDirection();
            _chargeTime = CHARGE_TIME;
            PlayCustom("run");
            _chargeState = CHARGE_STATE::CHARGE;
            Shake();
            InvokeRepeating("Shake", 1.0f, 1.0f);
            break;
        case CHARGE_STATE::CHARGE: Run(dt); break;
        case CHARGE_STATE::STOP: {
            _stopTime += dt;
            CharacterDrawer* d = c->drawer.Get();
            if (!d || !d->IsAnimationPlaying(CUSTOM) || _stopTime > MAX_STOP_TIME) _state = STATE::END;
            break;
        }
    }
}

void CharacterAttack_ENEMYFAT_RUNCHARGE::Run(float dt) {
    Character* c = character();
    const eng::Vec3 from = c->GetPosition();
    // The heading is half a unit long, so the factor 2 cancels it and the speed is _chargeTime +
    // 5: 9 units a second with 4 s left, about 5.2 near the end.
    const eng::Vec3 to = from + _direction * (dt * (_chargeTime + 5.0f) * 2.0f);
    // A wall or the edge of the walkable ground stops the run where it meets it; the stop test below then
    // ends the charge instead of carrying the fat enemy off the level.
    c->Move((Utils::IsOnNavMesh(from, 0.5f) ? Utils::GetNavMeshPoint(to, from, 0.0f) : to) - from);
    // Move shifted the body directly, so the agent is brought to the same place.
    if (eng::NavAgent* agent = c->navMeshAgent(); agent && agent->enabled()) agent->Warp(c->GetPosition());
    // Everybody in the way is struck once per charge, and not while still reeling.
    _inflictDamageAlsoIfTargetIsInHitState = false;
    _inflictDamageAlsoIfTargetAlreadyHit = false;
    PEHPEH(0.5f, false);
    if (CharacterStats* s = c->stats.Get()) s->specialAttackCharge -= 15.0f * dt;
    _chargeTime -= dt;
    const eng::Vec3 position = c->GetPosition();
    // Measured from the new position back to the old, so a straight advance gives -1 and a
    // sideways slide 0. Anything above -0.7, roughly 45 degrees off course, counts as being
    // stopped.
    const float along = eng::Vec3::Dot(_direction.Normalized(), (_lastPosition - position).Normalized());
    if (_chargeTime < 0.2f || along > -0.7f) {
        PlayCustom("stop");
        _chargeState = CHARGE_STATE::STOP;
    }
    // Updated only after the test, which needs the previous frame's position.
    _lastPosition = position;
}

// The flag outlives the call, so each caller passes the value it wants: the run passes false, a
// thrown fat enemy true. An attack without areas does nothing.
void CharacterAttack_ENEMYFAT_RUNCHARGE::PEHPEH(float radius, bool inflictDamageAlsoIfTargetAlreadyHit) {
    if (targetAreas.empty()) return;
    _inflictDamageAlsoIfTargetAlreadyHit = inflictDamageAlsoIfTargetAlreadyHit;
    targetAreas[0].radius = radius;
    PerformAttack(true, nullptr);
    targetAreas[0].UpdateWorldPosition(character(), false);
    PerformAttackOnOtherColliders(&targetAreas[0], 2.0f, 1.0f);
}

void CharacterAttack_ENEMYFAT_RUNCHARGE::Shake() {
    if (!gameObject()->activeInHierarchy()) {
        CancelInvoke("Shake");
        return;
    }
    CameraServices::Shake(0.1f, 0.04f, true);
}

void CharacterAttack_ENEMYFAT_RUNCHARGE::End() {
    // Without this the repeating shake would go on after the attack has ended.
    CancelInvoke();
    CharacterAttack::End();
}

// Shake is registered under the same name that InvokeRepeating and CancelInvoke use; the strings
// must stay alike.
static const auto kReg =
    eng::Register<CharacterAttack_ENEMYFAT_RUNCHARGE, CharacterAttack>("CharacterAttack_ENEMYFAT_RUNCHARGE")
        .Method("Shake", &CharacterAttack_ENEMYFAT_RUNCHARGE::Shake);

}  // namespace zot
