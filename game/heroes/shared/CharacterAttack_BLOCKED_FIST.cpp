/*
 * Runs a hold on one enemy as a small state machine. Begin picks the victim, puts him in his hit
 * state and fixes the spot where he is held. Exec keeps him there in ATTACK until a press or the
 * computer's wait starts HIT, where he kicks out, takes the final blow or is let go when the clip
 * ends. The timers advance only in Exec, so it has to run on each frame. A hold that finishes sets
 * END, and the next Exec, End or the destructor lowers the static prompt flag.
 */
#include "game/heroes/shared/CharacterAttack_BLOCKED_FIST.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;

// A switched-off character counts as gone just like a null one, so callers need a single test
// before they touch the target.
bool Gone(Character* c) { return !c || !c->gameObject() || !c->gameObject()->activeInHierarchy(); }

// With no mesh within 10 units the point comes back unchanged, so the result can still lie off the
// mesh.
eng::Vec3 OnMesh(const eng::Vec3& p) {
    const auto s = eng::Nav::SamplePosition(p, 10.0f);
    return s ? s->position : p;
}

// The enemies that fight their way out of a hold, told by the class of their hit state.
bool IsNinja(CharacterState* s) { return CharacterState_HITTED_ENEMY::IsA(s, "CharacterState_HITTED_NINJA"); }
bool IsBlackWidow(CharacterState* s) { return CharacterState_HITTED_ENEMY::IsA(s, "CharacterState_HITTED_BLACKWIDOW"); }

}  // namespace

// The flag is static and outlives the attack, so a hold destroyed midway has to lower it or the
// hint would stay up.
CharacterAttack_BLOCKED_FIST::~CharacterAttack_BLOCKED_FIST() { LowerRunningFlag(); }

// Forgetting the pointer makes repeated calls harmless: a second one cannot lower a flag that
// another hold has raised since.
void CharacterAttack_BLOCKED_FIST::LowerRunningFlag() {
    if (_runningFlag) *_runningFlag = false;
    _runningFlag = nullptr;
}

bool CharacterAttack_BLOCKED_FIST::IsQuab() const {
    return LevelManager::exists() && character() && LevelManager::instance()->quab.Get() == character();
}

// The early exits for no owner or no target come before the flag is raised, so an empty grab
// raises no hint.
void CharacterAttack_BLOCKED_FIST::Begin(bool dontAddCharge) {
    CharacterAttack::Begin(dontAddCharge);
    _state = STATE::ATTACK;
    _syncTime = 0.0f;
    _blockTime = 0.0f;
    Character* c = character();
    if (!c) {
        _state = STATE::END;
        return;
    }
    AttackArea* area = targetAreas.empty() ? nullptr : &targetAreas[0];
    _currentAttackArea = area;
    // The search below reads worldPosition, so the area has to be moved to the hero first.
    if (area) area->UpdateWorldPosition(c, true);

    Character* found = nullptr;
    if (area && LevelManager::exists()) {
        LevelManager* lm = LevelManager::instance();
        const auto inArea = lm->GetCharactersInArea(lm->GetOppositeCharacters(c), area->worldPosition, area->radius,
                                                    area->maxHittedCharacter, nullptr, false, false, 1.0f);
        eng::Log::Warning("BLOCKED FIST found " + std::to_string(inArea.size()));
        if (!inArea.empty()) found = inArea.front().Get();
    }
    // A forced target wins even over an enemy found in the area. It is used up here, so the next
    // hold searches again.
    if (found && !_forceNextTarget) {
        _target = found;
    } else if (_forceNextTarget) {
        _target = _forceNextTarget;
        _forceNextTarget = nullptr;
    } else {
        _target = nullptr;
    }

    Character* t = _target.Get();
    if (Gone(t)) {
        _target = nullptr;
        _state = STATE::END;
        return;
    }
    _animationGroup = GetAnimation();
    if (CharacterDrawer* d = c->drawer.Get()) {
        d->SetAnimationClipName(_animationGroup, animationClipName_attack, true);
        d->PlayAnimation(_animationGroup, 10.0f, 0.0f);
    }
    // The hit state has to be entered before the ninja and black widow test below, which goes by
    // the class of the victim's current state.
    if (t->stateMachine)
        if (auto* hit = t->stateMachine->ChangeState<CharacterState_HITTED>()) hit->Initialize(this, area);
    _targetPosition = t->GetPosition();
    _direction = t->GetPosition().x < c->GetPosition().x ? eng::Vec3::left() : eng::Vec3::right();
    // Read only for ninjas and black widows: they are held 4 units away, or 5.5 from the heavy
    // hero.
    float d = 4.0f;
    if (IsQuab()) {
        // The heavy hero steps back to make room for his swings; a hero without an agent is set there.
        const float s = c->direction().x >= 0.0f ? 1.0f : -1.0f;
        // Facing right at x = 10 he asks for x = 8; facing left, for x = 12.
        const eng::Vec3 back = OnMesh(c->GetPosition() + eng::Vec3::left() * s * 2.0f);
        if (eng::NavAgent* agent = c->navMeshAgent(); agent && agent->enabled()) agent->SetNextPosition(back);
        else c->transform()->SetPosition(back);
        d = 5.5f;
    }
    if (IsNinja(t->currentState()) || IsBlackWidow(t->currentState())) {
        // They are set apart on the side they face him from, room for the kick they will answer with.
        const float side = t->direction().x <= 0.0f ? 1.0f : -1.0f;
        // An enemy looking left goes to the hero's right and so still faces him: hero at x = 10
        // and d = 4 gives x = 14.
        _targetPosition = OnMesh(c->GetPosition() + eng::Vec3::right() * d * side);
    }
    LowerRunningFlag();
    _runningFlag = IsQuab() ? &runningQuab : &runningOrvanel;
    *_runningFlag = true;
    if (eng::NavAgent* agent = c->navMeshAgent()) {
        // Saved before it is overwritten, because End puts this value back.
        _originalAvoidance = agent->avoidancePriority();
        agent->SetAvoidancePriority(1);
    }
}

// The look vector is overwritten along with the direction, so the state syncs to the side Begin
// chose and not to the stick.
void CharacterAttack_BLOCKED_FIST::SyncDirection() {
    Character* c = character();
    if (!c) return;
    c->SetDirection(_direction);
    if (CharacterState* s = c->currentState()) {
        s->inputState().lookVector = _direction;
        s->SyncDirection();
    }
}

// Other enemies get false and are left untouched, so HIT goes on to the final blow for them.
bool CharacterAttack_BLOCKED_FIST::CounterKick(Character* target) {
    CharacterState* s = target->currentState();
    const bool ninja = IsNinja(s);
    if (!ninja && !IsBlackWidow(s)) return false;
    // The selector's field is reached by name; a selector without it is skipped and the kick is
    // still set below.
    if (ninja && target->attacks)
        if (CharacterAttackSelector* sel = target->attacks->selector())
            if (eng::FieldView f = eng::FieldOf(*sel, "type")) f.FromJson(eng::Json("BLOCKED"));
    if (target->attacks) target->attacks->SetAttack(ninja ? "KickL_blocked" : "Kick_blocked");
    if (target->stateMachine) target->stateMachine->ChangeState<CharacterState_ATTACK0>();
    CharacterCommander_CPU::ToggleInput(target, true);
    _state = STATE::END;
    return true;
}

// The hero's own position stands in when the attack has no area.
void CharacterAttack_BLOCKED_FIST::PlayHitSound() {
    if (sfxHit.empty()) return;
    const eng::Vec3 at = _currentAttackArea ? _currentAttackArea->worldPosition
                                            : (character() ? character()->GetPosition() : eng::Vec3{});
    AudioManager::PlayEvent(sfxHit, at);
}

void CharacterAttack_BLOCKED_FIST::FinalBlow(Character* target) {
    // The held enemy's hit state lets this blow pass without damage; what counts is the state it leaves.
    if (target->commander) target->commander->ProcessAttacked(this);
    // Read after the blow has been processed and before the state changes. A target without stats
    // counts as alive.
    const float health = target->stats ? target->stats->health : 1.0f;
    if (target->stateMachine)
        if (auto* stun = target->stateMachine->ChangeState<CharacterState_STUNNED>()) {
            if (health <= 0.0f) stun->GoingToDie();
            stun->AddPushForce(eng::Vec3{0, -2, 0}, -1.0f);
        }
    _state = STATE::END;
    PlayHitSound();
}

void CharacterAttack_BLOCKED_FIST::Exec() {
    SyncDirection();
    Character* c = character();
    Character* t = _target.Get();
    switch (_state) {
        case STATE::END: LowerRunningFlag(); break;
        case STATE::ATTACK: {
            _blockTime += eng::Time::Delta();
            if (Gone(t) || (t->stats && t->stats->IsDead())) {
                _state = STATE::END;
                return;
            }
            // Only ATTACK pins him; once HIT has begun his position is no longer reset.
            t->transform()->SetPosition(_targetPosition);
            CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
            // _blockTime keeps counting during the grab clip, so if that lasts longer than 0.85
            // seconds a computer hero punches as soon as it ends.
            if (!IsQuab() && d && d->IsAnimationPlaying(_animationGroup)) return;  // he takes hold first
            CharacterState* s = c ? c->currentState() : nullptr;
            const bool pressed = s && s->inputState().attack0 == BS::DOWN;
            const bool computer = c && c->commander && !c->commander->isHuman();
            if (pressed || (computer && _blockTime > CPU_HOLD_TIME)) {
                PlayAttackAnimation(animationClipName_hit);
                _state = STATE::HIT;
            }
            break;
        }
        case STATE::HIT: {
            _syncTime += eng::Time::Delta();
            if (Gone(t)) {
                _state = STATE::END;
                return;
            }
            if (CounterKick(t)) return;
            const bool weak = t->stats && t->stats->health <= SURE_BLOW_HEALTH;
            // Rolled anew on each frame, so a stronger enemy gets another chance of about one half
            // per frame once 0.3 seconds of punching are over.
            const bool allowed = weak || eng::Random::Int(0, 100) <= 49;
            if (allowed && _syncTime > 0.3f) {
                FinalBlow(t);
                return;
            }
            CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
            // If the clip runs out before a roll succeeds, the hold ends with the sound alone and
            // the enemy is not stunned.
            if (!d || !d->IsAnimationPlaying(_animationGroup)) {
                _state = STATE::END;
                PlayHitSound();
            }
            break;
        }
        default: break;
    }
}

// A forced target that was not used is dropped too, so one meant for the next hold must be set
// after this call.
void CharacterAttack_BLOCKED_FIST::End() {
    LowerRunningFlag();
    _forceNextTarget = nullptr;
    _target = nullptr;
    if (Character* c = character(); c && c->navMeshAgent()) c->navMeshAgent()->SetAvoidancePriority(_originalAvoidance);
    CharacterAttack::End();
}

// The hit is worked through without the hit state, so a blow does not break the hold.
bool CharacterAttack_BLOCKED_FIST::ProcessAttacked(CharacterAttack* attack) {
    ProcessAttackedWithoutEnterInHitState(attack);
    return true;
}

static const auto kReg = eng::Register<CharacterAttack_BLOCKED_FIST, CharacterAttack>("CharacterAttack_BLOCKED_FIST");

}  // namespace zot
