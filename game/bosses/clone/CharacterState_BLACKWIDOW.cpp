/*
 * These states carry the widow through her fight, and the bunches counted in her stats tie them
 * together. The pre-counter stance on its way out and the counter's hold in its loop each attach a
 * hero's bunch; idle reads the count and, at the limit, starts the flight, which locks the state
 * machine. Idle also starts the throw, which returns to idle when its clip ends. In the hit state
 * a hero's counter gets its own strategy object, which Update steps from intro to outro, while
 * other blows take the base path.
 */
#include "game/bosses/clone/CharacterState_BLACKWIDOW.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"
#include "game/bosses/clone/BossFight_BOSS06_CLONES.h"
#include "game/bosses/clone/CharacterStats_BLACKWIDOW.h"
#include "game/bosses/clone/PickableItem_BALLOON.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"
#include "game/heroes/shared/CharacterAttack_BLOCKED_FIST.h"
#include "game/items/pickables/AcidCherry.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

PickableItem_BALLOON* BunchInHands(Character* c) {
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    return i ? dynamic_cast<PickableItem_BALLOON*>(i->GetFirstItemInHands()) : nullptr;
}

void Face(Character* c, const eng::Vec3& at) {
    if (!c) return;
    const eng::Vec3 d = at - c->GetPosition();
    // At a distance of 0.00001 or less there is no usable direction, so a zero vector is passed on
    // instead of dividing by almost nothing.
    c->SetDirection(d.Length() <= 1e-5f ? eng::Vec3{} : d.Normalized());
}

}  // namespace

// ---- idle ----

void CharacterState_IDLE_BLACKWIDOW::PlayIdleAnimation() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    const char* clip = "idle";
    // Without stats or below 0.1 adrenaline she keeps the calm clip. From 0.1 on a draw decides:
    // 49 gives idleFight, 50 gives idleJump.
    if (c->stats && c->stats->adrenaline >= FIGHT_ADRENALINE)
        clip = eng::Random::Int(0, 100) < 50 ? "idleFight" : "idleJump";
    // The clip goes into the IDLE slot before the slot is played, since PlayAnimation is asked for
    // the slot and not for a clip.
    d->SetAnimationClipName(CharacterAnimation::IDLE, clip, true);
    d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
}

void CharacterState_IDLE_BLACKWIDOW::Begin() {
    CharacterState_IDLE_ENEMY::Begin();
    // Looked up once per entry; Update reads this reference each frame and skips the balloon test
    // if it is empty.
    _blackWidowStats = CharacterStats_BLACKWIDOW::Get(character());
}

void CharacterState_IDLE_BLACKWIDOW::Update() {
    CharacterState_IDLE_ENEMY::Update();
    CharacterStateMachine* m = stateMachine();
    if (!m) return;
    // Enough bunches carry her off from this frame even when her AI has just sent her on (a walk, a kick,
    // a grab): otherwise a busy widow could put the flight off for good.
    if (CharacterStats_BLACKWIDOW* s = _blackWidowStats.Get();
        s && s->attachedBalloonsQty >= BossFight_BOSS06_CLONES::MAX_BALLOONS_TO_ATTACH) {
        m->ChangeState<CharacterState_FLY_BACKWIDOW>();
        return;
    }
    // The base update may already have moved her to another state, and a throw started from here
    // would replace it. The flight test stands above this line because it must win even then.
    if (m->currentState() != this) return;
    if (_inputState.grab == InputState::ButtonState::DOWN) ChangeState<CharacterState_THROW_BLACKWIDOW>();
}

// ---- the cherry bomb ----

Character* CharacterState_THROW_BLACKWIDOW::GetRandomPlayerTarget() {
    if (!LevelManager::exists()) return nullptr;
    LevelManager* lm = LevelManager::instance();
    Character* quab = lm->quab.Get();
    Character* orvanel = lm->orvanel.Get();
    // A draw of 51 or more picks orvanel, 50 or less picks quab.
    Character* target = eng::Random::Int(0, 100) > 50 ? orvanel : quab;
    // The swap is made once and the second hero is not tested in turn, so callers must be ready
    // for null, as Begin is.
    if (target && target->IsIgnorable()) target = target == orvanel ? quab : orvanel;
    return target;
}

void CharacterState_THROW_BLACKWIDOW::Begin() {
    CharacterState::Begin();
    Character* c = character();
    Character* target = GetRandomPlayerTarget();
    if (!c || !target) {
        ChangeState<CharacterState_IDLE>();
        return;
    }
    CharacterState* ts = target->currentState();
    // Aims where the hero is heading: at x = 2 with a move vector of 1 along x the aim is x = 8. A
    // hero standing still, or without a state, is aimed at where he is.
    _targetPosition = target->GetPosition() + (ts ? ts->inputState().moveVector : eng::Vec3{}) * LEAD;
    // The distance is measured to the aim and not to the hero. One who is 7 away and runs straight
    // at her gives an aim 1 away, so she does not throw.
    if (eng::Vec3::Distance(_targetPosition, c->GetPosition()) < MIN_DISTANCE) {
        ChangeState<CharacterState_IDLE>();
        return;
    }
    Face(c, _targetPosition);
    PlayAnimationByName(CharacterAnimation::THROW, "throw", 0.0f);
}

void CharacterState_THROW_BLACKWIDOW::Update() {
    CharacterState::Update();
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    // The aim was fixed in Begin and is not updated, so a hero who changes course during the clip
    // can get away from it.
    Face(c, _targetPosition);
    SyncDirection();
    // The cherry leaves on the clip's own event, in step with her arm. Without a template the clip
    // still plays to its end and nothing is thrown.
    if (d->HasEvent("THROW")) {
        CharacterStats_BLACKWIDOW* s = CharacterStats_BLACKWIDOW::Get(c);
        auto t = s ? s->explosiveCherryTemplate.Get() : nullptr;
        if (eng::GameObject* go = t ? eng::Instantiate(t) : nullptr) {
            // Her own position is the starting value, so the cherry still has a sensible place if
            // the drawer leaves the hand unwritten.
            eng::Vec3 hand = c->GetPosition();
            d->GetHandPosition(0, hand);
            go->transform()->SetPosition(hand);
            // Switched on only after it has been placed, so it does not come alive at the
            // template's position.
            go->SetActive(true);
            if (Game* game = Game::existing()) game->AddToBeatEmUp(go->transform());
            if (auto* cherry = go->GetComponent<AcidCherry>()) {
                // The aim travels in targetPosition, which must be set before Throw; the vector
                // given to Throw is zero.
                cherry->targetPosition = _targetPosition;
                cherry->Throw(eng::Vec3{});
            }
        }
    }
    if (!d->IsAnimationPlaying(CharacterAnimation::THROW)) ChangeState<CharacterState_IDLE>();
}

// ---- the flight ----

void CharacterState_FLY_BACKWIDOW::Begin() {
    CharacterState::Begin();
    Character* c = character();
    // Set before the check for a character, so the lock holds in either case. Nothing in this
    // state takes it off again.
    if (CharacterStateMachine* m = stateMachine()) m->disableChangeState = true;
    if (!c) return;
    if (c->stats) c->stats->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_AVOID;
    // The agent would tie her to the walkable ground, while Update lifts her by moving the
    // transform directly.
    c->ToggleNavMeshAgent(false);
    PlayAnimationByName(CharacterAnimation::PICKED, "fly_intro", 0.0f);
}

void CharacterState_FLY_BACKWIDOW::Update() {
    CharacterState::Update();
    Character* c = character();
    if (!c) return;
    const eng::Vec3 p = c->GetPosition();
    if (p.y < TOP) {
        // At 2 units a second a rise from 0 to 18 takes about 9 seconds. The last step may pass
        // the top by up to one frame's rise, which is left as it is.
        c->transform()->SetPosition(p + eng::Vec3::up() * (RISE_SPEED * eng::Time::Delta()));
        return;
    }
    // From the top on these two lines run each frame and set the same values again.
    if (c->drawer) c->drawer->ToggleShadow(false);
    stopped = true;
}

// ---- the counter ----

void CharacterState_BLOCK_BLACKWIDOW_PREATTACKBACK::End() {
    CharacterState_BLOCK_ENEMY_PREATTACKBACK::End();
    // The bunch is tied on when she leaves the stance, whatever state comes next. Only the level's
    // quab is asked.
    Character* quab = LevelManager::exists() ? LevelManager::instance()->quab.Get() : nullptr;
    if (PickableItem_BALLOON* bunch = BunchInHands(quab))
        if (CharacterStats_BLACKWIDOW* s = CharacterStats_BLACKWIDOW::Get(character())) s->AttachBalloon(bunch);
}

void CharacterState_HITTED_BLACKWIDOW::HitBlockedFist_WIDOW::Begin(CharacterState_HITTED_ENEMY* parentState) {
    HitType3Times::Begin(parentState);
    Play("hit_blocked_fist", 8.0f);
    // If the counter is already past its attack phase there is no time for the intro, so she goes
    // straight to waiting for its outcome.
    if (CharacterAttack* a = _attack.Get(); a && a->_state != CharacterAttack::STATE::ATTACK) _state = STATE::LOOP;
}

void CharacterState_HITTED_BLACKWIDOW::HitBlockedFist_WIDOW::Intro() {
    if (ClipStopped()) _state = STATE::LOOP;
}

void CharacterState_HITTED_BLACKWIDOW::HitBlockedFist_WIDOW::Loop() {
    CharacterAttack* a = _attack.Get();
    if (!a || (a->_state != CharacterAttack::STATE::HIT && a->_state != CharacterAttack::STATE::END)) return;
    // Moving on before the attach keeps it to once per hold. The bunch is taken from the hero who
    // owns the counter, whichever of the two he is.
    _state = STATE::OUTRO;
    if (PickableItem_BALLOON* bunch = BunchInHands(a->character()))
        if (CharacterStats_BLACKWIDOW* s = CharacterStats_BLACKWIDOW::Get(character())) s->AttachBalloon(bunch);
}

void CharacterState_HITTED_BLACKWIDOW::HitBlockedFist_WIDOW::Outro() {
    CharacterAttack* a = _attack.Get();
    // A counter that is gone has ended too: she would stay held for good.
    if (!a || a->IsEnded()) BackToIdle();
}

// While this is true, ProcessAttacked and ProcessHit drop further blows, so nothing can break the
// hold halfway.
bool CharacterState_HITTED_BLACKWIDOW::HeldByACounter() const {
    return dynamic_cast<CharacterAttack_BLOCKED_FIST*>(_attack.Get()) != nullptr;
}

void CharacterState_HITTED_BLACKWIDOW::Initialize(IDamagerItem* damager, const eng::Vec3& pushVector,
                                                  DamagerHitType hitType) {
    // Calls CharacterState_HITTED by name, so any Initialize of the enemy hit state in between is
    // passed over.
    CharacterState_HITTED::Initialize(damager, pushVector, hitType);
}

void CharacterState_HITTED_BLACKWIDOW::SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea*) {
    auto* counter = dynamic_cast<CharacterAttack_BLOCKED_FIST*>(attack);
    // For other attacks no strategy is set here, and Update then takes its plain path.
    if (!counter) return;
    _enemyAttack = counter;
    SetHit(std::make_unique<HitBlockedFist_WIDOW>(counter));
    // She is turned to the hero before the hold begins, so its first clip already plays facing
    // him.
    if (Character* attacker = counter->character()) Face(character(), attacker->GetPosition());
    _currentHit->Begin(this);
}

void CharacterState_HITTED_BLACKWIDOW::Update() {
    if (!_currentHit) {
        CharacterState_HITTED::Update();
        return;
    }
    // With a strategy running the base Update is not called, so the hit time and the push have to
    // be advanced here.
    _hitTime += eng::Time::Delta();
    UpdatePushVector();
    _currentHit->Update();
}

void CharacterState_HITTED_BLACKWIDOW::ProcessAttacked(CharacterAttack* attack) {
    if (HeldByACounter()) return;
    // Goes straight to CharacterState, past the handling of the hit states in between; ProcessHit
    // below does the same.
    CharacterState::ProcessAttacked(attack);
}

void CharacterState_HITTED_BLACKWIDOW::ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector,
                                                  DamagerHitType hitType) {
    if (HeldByACounter()) return;
    CharacterState::ProcessHit(damager, pushVector, hitType);
}

static const auto kRegIdle =
    eng::Register<CharacterState_IDLE_BLACKWIDOW, CharacterState_IDLE_ENEMY>("CharacterState_IDLE_BLACKWIDOW");
static const auto kRegThrow =
    eng::Register<CharacterState_THROW_BLACKWIDOW, CharacterState>("CharacterState_THROW_BLACKWIDOW");
static const auto kRegFly = eng::Register<CharacterState_FLY_BACKWIDOW, CharacterState>("CharacterState_FLY_BACKWIDOW");
static const auto kRegPre =
    eng::Register<CharacterState_BLOCK_BLACKWIDOW_PREATTACKBACK, CharacterState_BLOCK_ENEMY_PREATTACKBACK>(
        "CharacterState_BLOCK_BLACKWIDOW_PREATTACKBACK");
static const auto kRegHit =
    eng::Register<CharacterState_HITTED_BLACKWIDOW, CharacterState_HITTED_ENEMY>("CharacterState_HITTED_BLACKWIDOW");

}  // namespace zot
