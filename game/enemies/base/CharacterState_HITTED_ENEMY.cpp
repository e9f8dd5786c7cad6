/*
 * Runs an enemy's reaction to being hit. A blow from an attack comes in through SelectAnimation
 * and one from another damager through Initialize; both pick a hit type, start it and settle
 * whether a knock-down follows. The hit type in _currentHit then plays the clips, moves the body
 * and asks for idle when it is done. LeaveHit turns the outcome into death or a stun, or returns
 * false when neither applies. _enemyAttack links these steps, because the stun, push and ignore
 * rules look at which attack struck.
 */
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/combat/states/ReactionSteps.h"
#include "game/core/Game.h"
#include "game/core/GameStats.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using Self = CharacterState_HITTED_ENEMY;
constexpr auto HITTED = CharacterAnimation::HITTED;

// The attack's own phase, as its running attack reports it.
CharacterAttack::STATE PhaseOf(CharacterAttack* a) { return a ? a->currentState() : CharacterAttack::STATE::END; }

// Holding attacks of the heroes carry their own values; read by name so this state needs no header of
// theirs. Missing fields give the fallback.
float FloatField(CharacterAttack* a, const char* name, float fallback) {
    if (!a) return fallback;
    if (eng::FieldView f = eng::FieldOf(*a, name)) {
        if (auto v = f.Get<float>()) return *v;
    }
    return fallback;
}

}  // namespace

// A null object belongs to no class, so callers can pass a reference's Get() without testing it.
bool Self::IsA(const eng::Reflected* obj, const char* className) { return obj && eng::Registry::IsA(*obj, className); }

// ---- hit type helpers ----

Character* Self::HitType::character() const { return _parentState ? _parentState->character() : nullptr; }

void Self::HitType::Play(const std::string& clip, float fps) {
    if (_parentState) _parentState->PlayAnimationByName(HITTED, clip, fps);
}

bool Self::HitType::ClipStopped() const { return !_parentState || _parentState->HitClipStopped(); }

// Leaving the state can end this hit type, so the hit types call this as their last step or return
// right after it.
void Self::HitType::BackToIdle() {
    if (_parentState) _parentState->ChangeState<CharacterState_IDLE>();
}

// The push gives the direction alone; the speed is 2 units a second whatever its strength. A push
// of (3, 0, 4) at dt 0.02 moves the enemy by (0.024, 0, 0.032).
void Self::HitType::DriftAlongPush(float dt) {
    if (Character* c = character()) reaction::PushMove(c, _parentState->push().Normalized() * 2.0f * dt);
}

// ---- hit types ----

void Self::HitSimple::Begin(Self* p) {
    HitType::Begin(p);
    Play(p->defaultHitAnimationName, 8.0f);
}
void Self::HitSimple::Update() {
    DriftAlongPush(eng::Time::Delta());
    if (ClipStopped()) BackToIdle();
}
void Self::HitParry::Begin(Self* p) {
    HitType::Begin(p);
    Play("hitParry", 8.0f);
}
void Self::HitFallAndStandup::Begin(Self* p) {
    HitType::Begin(p);
    Play("fallAndStandUp", 8.0f);
}

// Keeps the flat direction and drops the strength: (0, 1, 2) becomes (0, 0, 1). The state's push
// is then cleared, which leaves the slide to _hitPushVector and pushSpeed.
void Self::HitPush::Begin(Self* p) {
    HitType::Begin(p);
    eng::Vec3 v = p->push();
    v.y = 0.0f;
    _hitPushVector = v.Normalized();
    p->push() = {};
    Play("hit_push", 10.0f);
    if (Character* c = character(); c && c->drawer) c->drawer->HasEvent("STOP");  // drop a stale one
}
void Self::HitPush::Update() {
    Character* c = character();
    const float gdt = Game::deltaTime();
    // The clip's STOP event ends the slide, but the enemy stays in the hit until the clip itself
    // has stopped.
    if (c && c->drawer && c->drawer->HasEvent("STOP")) {
        _stop = true;
        _hitPushVector = {};
    }
    // Eases the slide towards zero: at 0.02 seconds about 5.3 percent goes in the step. The clamp
    // keeps a long frame from reversing it.
    _hitPushVector = _hitPushVector + (eng::Vec3{} - _hitPushVector) * std::clamp(2.666f * gdt, 0.0f, 1.0f);
    if (!_stop && c) reaction::PushMove(c, _hitPushVector * gdt * pushSpeed);
    if (ClipStopped()) BackToIdle();
}

void Self::HitPushWithTarget::Begin(Self* p) {
    HitType::Begin(p);
    Play("hit_push", 24.0f);
}
void Self::HitPushWithTarget::Update() {
    Character* c = character();
    if (c && c->drawer && c->drawer->HasEvent("STOP")) {
        _stop = true;
        _parentState->push() = {};
    }
    if (!_stop && c) {
        // The bounce slides the enemy along the floor to the other hero. The target is that hero's front
        // slot, which is as high as the hero: one lifted off the floor (swinging round a pole) must not
        // draw the enemy up into the air, where no blow reaches him and he never comes down again.
        const eng::Vec3 pos = c->GetPosition();
        const eng::Vec3 target{_target.x, pos.y, _target.z};
        // Covers a share of the remaining distance: 14 percent at dt 0.02, so the slide starts
        // fast and slows near the target. With the clamp at 1 it cannot overshoot.
        reaction::PushMove(c, (target - pos) * std::clamp(7.0f * eng::Time::Delta(), 0.0f, 1.0f));
    }
    if (ClipStopped()) {
        // A handler may change this character's state, which ends this hit type: run a copy.
        const std::vector<EVENT> handlers = OnEnd;
        // Read before the handlers run, because this hit type may be gone afterwards. The
        // comparison below uses these locals, and BackToIdle is reached just when the character is
        // still in the same state.
        Self* parent = _parentState;
        CharacterStateMachine* m = parent->stateMachine();
        for (const EVENT& h : handlers)
            if (h) h();
        if (m && m->currentState() == parent) BackToIdle();
    }
}

void Self::Hit90::Begin(Self* p) {
    HitType3Times::Begin(p);
    _loopTime = static_cast<float>(eng::Random::Int(2, 6));  // whole seconds, 2 to 5
    Play("hit90_intro", 0.0f);
}
// The three phases move themselves on: the intro when its clip stops, the loop when _loopTime has
// passed, and the outro back to idle when its clip stops.
void Self::Hit90::Intro() {
    if (!ClipStopped()) return;
    Play(loopClip(), 0.0f);
    _state = STATE::LOOP;
}
void Self::Hit90::Loop() {
    _time += eng::Time::Delta();
    if (_time <= _loopTime) return;
    Play(outroClip(), 0.0f);
    _state = STATE::OUTRO;
}
void Self::Hit90::Outro() {
    if (ClipStopped()) BackToIdle();
}
// Takes its loop time from Hit90 and then replaces the intro clip that Hit90 started.
void Self::HitDouble::Begin(Self* p) {
    Hit90::Begin(p);
    Play("hitDouble_intro", 0.0f);
}
void Self::HitDoublePants::Begin(Self* p) {
    HitDouble::Begin(p);
    // Replaces the 2 to 5 seconds set by Hit90 with a fraction of a second, so it has to follow
    // the base call.
    _loopTime = eng::Random::Float(0.2f, 0.4f);
}

// The replay slows in steps of 4 fps as time runs out. With a maximum of 4 seconds, 1.5 seconds in
// gives 4 * floor(3.5) = 12, and 3.9 seconds in gives 4.
float Self::HitPungiball::ReplayFps(float hitTime, float hitTimeMax) {
    return 4.0f * std::floor(hitTimeMax - hitTime + 1.0f);
}
void Self::HitPungiball::Begin(Self* p) {
    HitType::Begin(p);
    Play("pungiball", SlapRate(_attack.Get()));
}
void Self::HitPungiball::Update() {
    _hitTime += eng::Time::Delta();
    // Tested before the replay, so ReplayFps sees a positive remainder and returns at least 4.
    if (_hitTime >= _hitTimeMax) {
        BackToIdle();
        return;
    }
    if (ClipStopped()) {
        if (Character* c = character(); c && c->drawer) c->drawer->StopAnimation();
        Play("pungiball", ReplayFps(_hitTime, _hitTimeMax));
    }
}

void Self::HitStepOn::Begin(Self* p) {
    HitType::Begin(p);
    Play(clip(), 0.0f);
}
void Self::HitStepOn::Update() {
    _time += eng::Time::Delta();
    // Either condition is enough: a clip still running after 4 seconds is cut short.
    if (_time > 4.0f || ClipStopped()) BackToIdle();
}

// The intro is played just while the attack is in its ATTACK phase. If it is further on, or gone,
// the enemy goes straight to the loop.
void Self::HitAutoFist::Begin(Self* p) {
    HitType3Times::Begin(p);
    if (PhaseOf(_attack.Get()) == CharacterAttack::STATE::ATTACK) {
        Play("autoFist_intro", 0.0f);
    } else {
        // The rate is close to zero because Loop sets the frame itself.
        Play("autoFist_loop", 0.00001f);
        _state = STATE::LOOP;
    }
}
void Self::HitAutoFist::Intro() {
    if (!ClipStopped()) return;
    Play("autoFist_loop", 0.00001f);
    _state = STATE::LOOP;
}
void Self::HitAutoFist::Loop() {
    Character* c = character();
    // Takes the frame position from the attack's _syncTime, so the victim's clip follows the
    // attack's timing instead of its own.
    if (c && c->drawer) c->drawer->SetAnimationFrame(HITTED, FloatField(_attack.Get(), "_syncTime", 0.0f), true);
    if (!_attack || _attack->IsEnded()) {
        // Released: the enemy staggers back from its own momentum, never knocked down.
        CharacterStateMachine* m = _parentState->stateMachine();
        // The enemy is passed as its own damager. In this class's Initialize that case picks
        // HitPush at 0.4 and clears _goingToStunned, after the general rule for characters had set
        // it.
        if (auto* hit = m ? m->ChangeState<CharacterState_HITTED>() : nullptr)
            hit->Initialize(c, eng::Vec3{}, DamagerHitType::STANDARD);
    }
}

void Self::HitDisarm::Begin(Self* p) {
    HitType3Times::Begin(p);
    if (PhaseOf(_attack.Get()) == CharacterAttack::STATE::ATTACK) {
        Play("fistDisarmed_intro", 0.0f);
    } else {
        Play("fistDisarmed_loop", 0.0f);
        _state = STATE::LOOP;
    }
}
void Self::HitDisarm::Intro() {
    if (!ClipStopped()) return;
    Play("fistDisarmed_loop", 0.0f);
    _state = STATE::LOOP;
}
// Waits for the attack to strike or end. PhaseOf reports END for a missing attack, so the enemy is
// released if the attack disappears.
void Self::HitDisarm::Loop() {
    const auto ph = PhaseOf(_attack.Get());
    if (ph != CharacterAttack::STATE::HIT && ph != CharacterAttack::STATE::END) return;
    Play("fistDisarmed_outro", 0.0f);
    _state = STATE::OUTRO;
}
void Self::HitDisarm::Outro() {
    // The way out hangs on the attack being over, not on the outro clip.
    if (!_attack || _attack->IsEnded()) BackToIdle();
}

// One clip serves the whole hit; the phases below just follow the attack's progress and start no
// clip of their own.
void Self::HitBlockedFist::Begin(Self* p) {
    HitType3Times::Begin(p);
    Play("hit_blocked_fist", 8.0f);
    if (PhaseOf(_attack.Get()) != CharacterAttack::STATE::ATTACK) _state = STATE::LOOP;
}
void Self::HitBlockedFist::Intro() {
    if (ClipStopped()) _state = STATE::LOOP;
}
void Self::HitBlockedFist::Loop() {
    const auto ph = PhaseOf(_attack.Get());
    if (ph == CharacterAttack::STATE::HIT || ph == CharacterAttack::STATE::END) _state = STATE::OUTRO;
}
void Self::HitBlockedFist::Outro() {
    if (!_attack || _attack->IsEnded()) BackToIdle();
}

void Self::HitBatman::Begin(Self* p) {
    HitType::Begin(p);
    if (PhaseOf(_attack.Get()) == CharacterAttack::STATE::ATTACK) Play("hit_push", 0.0f);
    _hitTime = 0.0f;
}
void Self::HitBatman::Update() {
    _hitTime += Game::deltaTime();
    // Both are required here: at least 4 seconds of game time and a clip that has stopped.
    if (_hitTime > 4.0f && ClipStopped()) BackToIdle();
}

void Self::HitDoubleFist::Begin(Self* p) {
    HitType::Begin(p);
    Play(p->defaultHitAnimationName, 0.0f);
}
void Self::HitDoubleFist::Update() {
    _hitTime += eng::Time::Delta();
    if (_hitTime > 4.0f) {
        BackToIdle();
        return;
    }
    // The default clip plays once, then pungiball repeats until the 4 seconds are up.
    if (ClipStopped()) Play("pungiball", 0.0f);
}

// ---- the state ----

void Self::Initialize(CharacterAttack* attack, CharacterAttack::AttackArea* area) {
    CharacterState_HITTED::Initialize(attack, area);
}

void Self::FaceAttacker(CharacterAttack* attack) {
    Character* c = character();
    Character* attacker = attack ? attack->character() : nullptr;
    if (!c || !attacker) return;
    c->SetDirection((attacker->GetPosition() - c->GetPosition()).Normalized());
}

// The order matters: _enemyAttack is read by CheckStun, and CheckStun also looks at the type of
// _currentHit, so it comes last.
void Self::SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea*) {
    _enemyAttack = attack;
    SelectAnimationByAttack(attack);
    // Reached when there is no attack to judge by.
    if (!_currentHit) SetHit(std::make_unique<HitSimple>());
    FaceAttacker(attack);
    _currentHit->Begin(this);
    if (Character* c = character()) AudioManager::PlayOneShot(GRUNT, c->gameObject());
    CheckStun();
}

// The tests in this first block are separate, so a later match replaces an earlier one: a slaps
// attack on an object named DoubleFist ends up with HitDoubleFist.
void Self::SelectAnimationByAttack(CharacterAttack* attack) {
    if (!attack) return;
    if (IsA(attack, "CharacterAttack_AUTOFIST")) SetHit(std::make_unique<HitAutoFist>(attack));
    if (IsA(attack, "CharacterAttack_DISARM")) SetHit(std::make_unique<HitDisarm>(attack));
    if (IsA(attack, "CharacterAttack_BATMAN")) SetHit(std::make_unique<HitBatman>(attack));
    if (IsA(attack, "CharacterAttack_SLAPS")) SetHit(std::make_unique<HitPungiball>(attack));
    if (IsA(attack, "CharacterAttack_BLOCKED_FIST")) SetHit(std::make_unique<HitBlockedFist>(attack));
    if (attack->gameObject() && attack->gameObject()->name() == "DoubleFist")
        SetHit(std::make_unique<HitDoubleFist>(attack));
    if (IsA(attack, "CharacterAttack_RUNKICK")) SetHit(std::make_unique<HitPush>(0.666f));
    if (IsA(attack, "CharacterAttack_SHOVE")) SetHit(std::make_unique<HitPush>(1.55f));
    // Clip names are considered just when no hit type is set by now.
    if (_currentHit) return;

    const std::string& clip = attack->animationClipName_attack;
    // The attack type goes before the clip name: a DOWN attack whose clip is push still gets
    // Hit90.
    if (attack->type == CharacterAttack::TYPE::DOWN) SetHit(std::make_unique<Hit90>());
    else if (clip == "doubleSlap") SetHit(std::make_unique<HitDouble>());
    else if (clip == "push") SetHit(std::make_unique<HitPush>(1.0f));
    else if (clip == "stepOn") SetHit(std::make_unique<HitStepOn>());
    else if (clip == "fist_stick_down") SetHit(std::make_unique<HitHand>());
    else SetHit(std::make_unique<HitSimple>());
}

// Rules are applied in order and later ones override earlier ones. GameStats gives the first
// answer; an enemy stunned before, or one with a step-on hit, is then spared, unless its stats
// ignore the stunning rules. After that a charged attack other than slaps forces the stun, so with
// stunnedCount 1 such a blow still knocks the enemy down. A blocked fist has the last word and
// never stuns.
void Self::CheckStun() {
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    _goingToStunned = GameStats::CheckStun(c, _enemyAttack.Get());
    if (s && !s->ignoreStunningRules) {
        if (s->stunnedCount > 0) _goingToStunned = false;
        // HitHand is excepted by name, so it keeps the answer GameStats gave.
        if (dynamic_cast<HitStepOn*>(_currentHit.get()) && !dynamic_cast<HitHand*>(_currentHit.get()))
            _goingToStunned = false;
    }
    if (CharacterAttack* a = _enemyAttack.Get()) {
        if (dynamic_cast<CharacterAttack_CHARGED*>(a) && !IsA(a, "CharacterAttack_SLAPS")) _goingToStunned = true;
        if (IsA(a, "CharacterAttack_BLOCKED_FIST")) _goingToStunned = false;
    }
}

void Self::Initialize(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) {
    CharacterState_HITTED::Initialize(damager, pushVector, hitType);
    // Kept from before the lifts below, so that the facing at the end comes from the blow itself.
    const eng::Vec3 passedIn = _pushVector;
    auto* reflected = dynamic_cast<eng::Reflected*>(damager);
    Character* self = character();
    const bool fromCharacter = dynamic_cast<Character*>(damager) != nullptr;
    if (IsA(reflected, "PickableBreakableItem")) _goingToStunned = true;
    if (fromCharacter || hitType == DamagerHitType::SLIDE) _goingToStunned = true;
    // The lifts add up: a CoopItem with an ENVIRONMENTAL hit gets 1.5 twice, 3 in all.
    if (IsA(reflected, "CoopItem")) {
        _goingToStunned = true;
        _pushVector = _pushVector + eng::Vec3{0, 1.5f, 0};
    }
    if (hitType == DamagerHitType::ENVIRONMENTAL) {
        _goingToStunned = true;
        _isFromEnviroment = true;
        _pushVector = _pushVector + eng::Vec3{0, 1.5f, 0};
    }
    if (IsA(reflected, "PoleKickItem")) SetHit(std::make_unique<HitHand>());
    // Has to follow the character rule above, because an enemy that is its own damager is also a
    // character and must not be knocked down for it.
    if (damager && self && dynamic_cast<Character*>(damager) == self) {
        SetHit(std::make_unique<HitPush>(0.4f));
        _goingToStunned = false;
    }
    if (LevelManager::exists() && damager == LevelManager::instance()->genericGroundDamager())
        SetHit(std::make_unique<HitHand>());
    if (!_currentHit) SetHit(std::make_unique<HitSimple>());
    _currentHit->Begin(this);
    if (self) {
        // Turns the enemy to face where the blow came from: a push of (1, 0, 0) gives the
        // direction (-1, 0, 0).
        self->SetDirection(passedIn * -1.0f);
        AudioManager::PlayOneShot(GRUNT, self->gameObject());
    }
}

// HitPush clears the state's push when it begins, so a shove needs a new one before a stun or
// death. An attacker facing (1, 0, 0) gives (3, 1, 0); with no attacker the push is straight up.
void Self::PushForceHardcodedExceptions() {
    CharacterAttack* a = _enemyAttack.Get();
    if (!IsA(a, "CharacterAttack_SHOVE")) return;
    Character* attacker = a->character();
    const eng::Vec3 f = attacker ? attacker->direction().Normalized() : eng::Vec3{};
    _pushVector = f * 3.0f + eng::Vec3{0, 1, 0};
}

// Returns true when the hit was left for death or a stun. Death is tested first, so an enemy that
// may die is not stunned instead.
bool Self::LeaveHit() {
    if (MayDieNow()) {
        Die();
        return true;
    }
    if (!_goingToStunned) return false;
    PushForceHardcodedExceptions();
    // Copied before ChangeState, since this state may no longer be usable once another has taken
    // over. Die does the same.
    const eng::Vec3 push = _pushVector;
    const bool charged = _fromChargedAttack, env = _isFromEnviroment;
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    if (auto* stunned = ChangeState<CharacterState_STUNNED>()) {
        stunned->fromChargedAttack = charged;
        stunned->AddPushForce(push, -1.0f);
        if (env) stunned->clampPushOnNavMesh = true;
        // CheckStun reads this count to spare the enemy from further ordinary stuns.
        if (s) s->stunnedCount += 1;
    }
    return true;
}

void Self::UpdatePushVector() { CharacterState_HITTED::UpdatePushVector(); }

void Self::Die() {
    PushForceHardcodedExceptions();
    const eng::Vec3 push = _pushVector;
    const bool charged = _fromChargedAttack;
    // The death state rolls the drop of a defeated enemy itself.
    if (auto* dead = ChangeState<CharacterState_DEAD>()) {
        dead->fromChargedAttack = charged;
        dead->AddPushForce(push);
    }
}

// While a blocked fist holds the enemy, new attacks are ignored. Others go directly to
// CharacterState, past any handling in CharacterState_HITTED. ProcessHit follows the same rule for
// damagers.
void Self::ProcessAttacked(CharacterAttack* attack) {
    if (IsA(_enemyAttack.Get(), "CharacterAttack_BLOCKED_FIST")) return;
    CharacterState::ProcessAttacked(attack);
}

void Self::ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) {
    if (IsA(_enemyAttack.Get(), "CharacterAttack_BLOCKED_FIST")) return;
    CharacterState::ProcessHit(damager, pushVector, hitType);
}

// Swaps the running hit for a step-on without calling CheckStun, so an earlier stun decision still
// stands.
void Self::SetStepOn() {
    SetHit(std::make_unique<HitStepOn>());
    _currentHit->Begin(this);
}

Self::HitPushWithTarget* Self::SetPushWithTarget(const eng::Vec3& targetPosition) {
    auto hit = std::make_unique<HitPushWithTarget>(targetPosition);
    // Taken before the move, as the unique_ptr is empty after it. The hit belongs to the state, so
    // the returned pointer is good just until that hit is replaced or the state ends; callers can
    // use it to add OnEnd handlers.
    HitPushWithTarget* raw = hit.get();
    SetHit(std::move(hit));
    raw->Begin(this);
    return raw;
}

static const auto kReg =
    eng::Register<CharacterState_HITTED_ENEMY, CharacterState_HITTED>("CharacterState_HITTED_ENEMY");

}  // namespace zot
