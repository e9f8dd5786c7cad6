/*
 * Carries a character through one attack, from the button press to the return to idle or the next
 * blow. Begin takes the attack already chosen in the attack manager and either performs it at once
 * or leaves the state waiting; Update then turns a short press into the normal attack and a long
 * hold into a charged one. A started attack is run by Update and LateUpdate until it reports its
 * end, when backState decides what follows. The attack must be chosen before the change into this
 * state. Follow-up presses pass to the next state through flags on the character's interactions.
 */
#include "game/characters/states/CharacterState_ATTACK0.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;
using GROUP = CharacterAttack::GROUP;

// A character without stats has no charge, so an attack that needs any is refused.
float Charge(Character* c) { return c && c->stats ? c->stats->specialAttackCharge : 0.0f; }

}  // namespace

void CharacterState_ATTACK0::Begin() {
    CharacterState::Begin();
    SyncDirection();
    Character* c = character();
    CharacterAttackManager* manager = c ? c->attacks.Get() : nullptr;
    _currentAttack = manager ? manager->GetCurrentAttack() : nullptr;
    CharacterAttack* attack = _currentAttack.Get();
    if (!attack) {
        // Nothing to perform: back on the feet next frame (a change made inside Begin would be overtaken).
        WarnStuck("no attack to perform");
        return;
    }
    // The comparison is strict: an attack that needs 0.5 is refused at exactly 0.5 and allowed
    // just above it.
    _allowed = attack->specialChargeNeeded < Charge(c);
    CharacterInteractions* i = c->interactions.Get();
    const bool queued = i && i->attackInputsDownToConcatenate;
    // Waiting for the button only makes sense where a hold could become a charged attack. Combos,
    // computers that may not charge, the double hero, two-handed items, refused attacks and queued
    // follow-ups skip it; otherwise the state stays in NONE and Update watches the button.
    const bool atOnce = attack->group == GROUP::COMBO0 || (IsComputer(c) && !_canCPUuseChargeAttacks()) ||
                        dynamic_cast<CharacterCommander_PLAYER_DOUBLE*>(c->commander.Get()) != nullptr ||
                        (i && i->IsItemInHand_TWO_HANDS()) || !_allowed || queued;
    if (atOnce) {
        BeginAttack();
        // Cleared only after BeginAttack, which reads the flag to choose between a concatenated
        // and a plain start.
        if (i) i->attackInputsDownToConcatenate = false;
    }
}

void CharacterState_ATTACK0::Subscribe() {
    // Dropping the old subscription first keeps at most one alive, so a swapped attack cannot
    // raise the events twice.
    Unsubscribe();
    if (CharacterAttack* a = _currentAttack.Get()) {
        _actionToken = a->OnAction.Add([this] { hOnAction(); });
        // Remembered separately because _currentAttack may point to another attack by the time of
        // Unsubscribe.
        _subscribedTo = a;
    }
}

void CharacterState_ATTACK0::Unsubscribe() {
    // The handler captures this state, so it has to be removed while the state is alive. If the
    // attack is already gone, or the token was cleared by hOnAction, there is nothing to remove.
    if (CharacterAttack* a = _subscribedTo.Get(); a && _actionToken) a->OnAction.Remove(_actionToken);
    _actionToken = 0;
    _subscribedTo = nullptr;
}

void CharacterState_ATTACK0::hOnAction() {
    _actionToken = 0;  // the attack drops its subscribers after raising
    OnAttack.Raise();
    OnAction.Raise(character());
}

void CharacterState_ATTACK0::BeginAttack() {
    Character* c = character();
    if (_allowed) {
        Subscribe();
        BeginAttack(_currentAttack.Get(), false);
    } else if (c) {
        c->events.CallNotEnoughSpecialCharge();
        if (CharacterAttackManager* m = c->attacks.Get()) {
            // The dedicated fallback group is tried first, the plain ATTACK0 group only when that
            // choice fails. If neither yields an attack, _currentAttack is empty and Update
            // returns to idle.
            if (!m->ChooseSetAndAttack(GROUP::ATTACK1_FALLBACK)) m->ChooseSetAndAttack(GROUP::ATTACK0);
            _currentAttack = m->GetCurrentAttack();
        }
        // Comes after the swap, so the events follow the attack that is really performed.
        Subscribe();
        BeginAttack(_currentAttack.Get(), true);
        // The fallback counts as allowed; left false, the next Update would drop it for idle.
        _allowed = true;
    }
    _state = STATE::STARTED;
}

void CharacterState_ATTACK0::BeginAttack(CharacterAttack* attack, bool dontAddCharge) {
    if (!attack) return;
    Character* c = character();
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    // Still sees the queued flag, because Begin clears it only after this call.
    if (i && i->attackInputsDownToConcatenate) attack->BeginConcatenated(dontAddCharge);
    else attack->Begin(dontAddCharge);
}

void CharacterState_ATTACK0::ForceTargets(const std::vector<Character*>& targets) {
    if (CharacterAttack* a = _currentAttack.Get()) a->ForceTargets(targets);
}

bool CharacterState_ATTACK0::AttackButtonReleased() {
    CharacterAttack* a = _currentAttack.Get();
    // With no attack there is nothing to hold for, so the wait ends.
    if (!a) return true;
    // Waits for OFF, not UP: for DOWN, PRESSING, UP, OFF the release is reported on the fourth
    // frame.
    if (a->group == GROUP::ATTACK0) return _inputState.attack0 == BS::OFF;
    if (a->group == GROUP::ATTACK1) return _inputState.attack1 == BS::OFF;
    // Other groups have no button here and never report a release, so their charge ends through
    // UpdateCharge or the time limit.
    return false;
}

void CharacterState_ATTACK0::BackToPreviousState(Character* who) {
    if (!who) return;
    // A cutscene that has already taken the character over must not be replaced by idle or another
    // blow.
    if (dynamic_cast<CharacterState_CUTSCENE*>(who->currentState())) return;
    CharacterAttack* a = _currentAttack.Get();
    CharacterInteractions* i = who->interactions.Get();
    // A queued press continues only if this attack permits it. The flag stays set through the
    // change, so the next state's Begin finds it and starts the blow at once as a concatenated
    // one.
    if (a && a->canConcatenate && i && i->attackInputsDownToConcatenate) {
        if (CharacterAttackManager* m = who->attacks.Get())
            m->ChooseSetAndAttack(i->attackInputsDownToConcatenate_group);
        SyncDirection();
        ChangeState<CharacterState_ATTACK0>();
        return;
    }
    ChangeState<CharacterState_IDLE>();
}

void CharacterState_ATTACK0::Update() {
    Character* c = character();
    CharacterStateMachine* machine = stateMachine();
    if (!c || !machine) return;
    // Lowered by WarnStuck or by a charged attack that needs more than the character has. It is
    // tested first, so the return to idle is tried on each update until it succeeds.
    if (!_allowed) {
        ChangeState<CharacterState_IDLE>();
        return;
    }
    // Nothing left to run: a fallback that found no attack, or an attack that ended while its hand-over
    // (a back-state action that refused or was refused) left the character here.
    if (_state == STATE::STARTED && !_currentAttack) {
        WarnStuck("no attack to perform");
        ChangeState<CharacterState_IDLE>();
        return;
    }
    if (_state == STATE::ENDED) {
        WarnStuck("its attack ended and nothing took over");
        ChangeState<CharacterState_IDLE>();
        return;
    }
    const float dt = Game::deltaTime();

    if (_state == STATE::NONE) {
        // Uses the time gathered in earlier frames, so the hold limit is tested before this
        // frame's time is added.
        if (_chargeTime > CHARGE_HOLD_TIME) {
            Unsubscribe();
            CharacterAttack* first = _currentAttack.Get();
            if (first) first->End();
            CharacterAttackManager* m = c->attacks.Get();
            CharacterAttack* answer = m && first ? m->GetChargedAttack(first->group) : nullptr;
            _currentAttack = answer;
            if (auto* charged = dynamic_cast<CharacterAttack_CHARGED*>(answer)) {
                _state = STATE::CHARGING;
                _allowed = charged->specialChargeNeeded < Charge(c);
                // Kept so that a charge let go too early can still end in the normal attack the
                // press began with.
                charged->fallbackAttack = first;
                charged->BeginCharge();
                eng::Log::Info("---> CHARGE ATTACK " + std::to_string(_chargeTime));
                // Charging is first updated on the next frame.
                return;
            }
            if (!answer) {
                // No attack left to perform.
                ChangeState<CharacterState_IDLE>();
                return;
            }
        } else {
            PlayAnimationByName(CharacterAnimation::ATTACK0, "idle", 0.0f);
        }
        _chargeTime += dt;
        // The override lets outside code keep the attack waiting even though the button is up.
        if (AttackButtonReleased() && !overrideButtonReleasedListening) {
            eng::Log::Info("BeginAttack on buttonRelease(STATE.NONE: ) _chargeTime:" + std::to_string(_chargeTime));
            BeginAttack();
        }
    } else if (_state == STATE::CHARGING) {
        // Repeated each frame, so the character can turn while charging.
        SyncDirection();
        // The clock is not restarted when charging begins, so the minimum and maximum charge times
        // include the hold that led here.
        _chargeTime += dt;
        auto* charged = dynamic_cast<CharacterAttack_CHARGED*>(_currentAttack.Get());
        bool fire = false;
        // Any of four things ends the charge: the attack's own decision, the released button, the
        // time limit, or an attack that is not a charged one.
        if (charged && charged->UpdateCharge(_chargeTime)) fire = true;
        else if (AttackButtonReleased() && !overrideButtonReleasedListening) fire = true;
        else if (charged && _chargeTime > charged->maxChargeTimeToPerformAttack) fire = true;
        else if (!charged) fire = true;
        if (fire) {
            // Firing outside the window performs a fallback instead. With a window of 1 to 2 s,
            // say, 1.5 s fires the charged attack and 0.8 s the original one. At 2.1 s the
            // time-exceeded fallback is used if there is one, except for EVIL characters or a
            // switched-off input, which get the original.
            if (charged && (_chargeTime < charged->minChargeTimeToPerformAttack ||
                            _chargeTime > charged->maxChargeTimeToPerformAttack)) {
                eng::Log::Info("ABORT CHARGING " + std::to_string(_chargeTime));
                Unsubscribe();
                charged->End();
                const bool tooShort = _chargeTime < charged->minChargeTimeToPerformAttack;
                const bool inputOff = c->commander && c->commander->input() && !c->commander->input()->active();
                if (c->faction == Character::Faction::EVIL || inputOff || tooShort ||
                    !charged->fallbackAttackOnChargeTimeExceeded)
                    _currentAttack = charged->fallbackAttack.Get();
                else _currentAttack = charged->fallbackAttackOnChargeTimeExceeded.Get();
                // Keeps the manager's current attack in step with the one this state is about to
                // perform.
                if (CharacterAttackManager* m = c->attacks.Get()) m->SetAttack(_currentAttack.Get());
            }
            BeginAttack();
        }
    }

    bool handedOver = false;
    // Fetched after the branches above, so an attack begun in this update is run in the same
    // frame.
    CharacterAttack* attack = _currentAttack.Get();
    if (_state == STATE::STARTED && attack) {
        attack->Exec();
        if (attack->IsEnded()) {
            // Without a handler set from outside, the default one continues a queued blow or
            // returns to idle.
            if (!backState) backState = [this](Character* who) { BackToPreviousState(who); };
            // Copied: a handler may replace itself while it runs.
            auto back = backState;
            back(c);
            // If the hand-over was refused and this state is still current, the next update sees
            // ENDED and goes to idle.
            _state = STATE::ENDED;
            handedOver = machine->currentState() != this;
        }
    }

    // Follow-up input and movement act on the character even after the hand-over.
    CharacterInteractions* i = c->interactions.Get();
    if (IsHuman(c) && attack) {
        const bool a0 = _inputState.attack0 == BS::DOWN;
        const bool a1 = _inputState.attack1 == BS::DOWN;
        // The not-enough-charge fallback takes no follow-up presses, so it cannot be chained.
        if ((a0 || a1) && attack->group != GROUP::ATTACK1_FALLBACK) {
            // Noted even outside the concatenation window; only a press inside it also queues the
            // next blow.
            if (i) i->attackInputsDownFromPreviousState = true;
            CharacterDrawer* d = c->drawer.Get();
            // Once handed over, the window belongs to a finished blow: queuing now would leave the flag
            // for whatever attack comes next.
            if (!handedOver && attack->canConcatenate && d && d->HasEvent("CONCATENATE") && i) {
                i->attackInputsDownToConcatenate = true;
                // When both buttons go down in the same frame, the second attack wins.
                i->attackInputsDownToConcatenate_group = a1 ? GROUP::ATTACK1 : GROUP::ATTACK0;
            }
        }
    }
    ApplyAttackMovement();

    if (canListenCombos) {
        if (!handedOver) {
            ListenAttackComboInput<CharacterState_ATTACK0>(_inputState.buffer(), GROUP::COMBO0);
            return;
        }
        // This state is no longer current: a change from here would free it while it runs, so the
        // combo goes through the machine alone.
        CharacterAttack* combo = FindComboAttack(_inputState.buffer(), GROUP::COMBO0);
        if (!combo) return;
        // Done before the change, since the new state's Begin takes its attack from the manager.
        BeforeComboChange(_inputState.buffer(), combo);
        machine->ChangeState<CharacterState_ATTACK0>();
        // The combo state starts with combo listening off.
        if (auto* next = dynamic_cast<CharacterState_ATTACK0*>(machine->currentState())) next->canListenCombos = false;
    }
}

void CharacterState_ATTACK0::WarnStuck(const char* why) {
    _allowed = false;  // idle from the next update on, however often a change is refused meanwhile
    // The warning is logged once per state, while the flag above is lowered on each call.
    if (_stuckWarned) return;
    _stuckWarned = true;
    Character* c = character();
    eng::Log::Warning(std::string("ATTACK0: ") + (c ? c->gameObject()->name() : std::string("?")) + " has " + why +
                      ": back to idle");
}

// Moves the character by its own input during the attack, scaled by the attack's curve at the
// current point of the animation. Computers move only when _aiCanMove is set.
void CharacterState_ATTACK0::ApplyAttackMovement() {
    Character* c = character();
    CharacterAttack* attack = _currentAttack.Get();
    if (!c || !attack || !(IsHuman(c) || _aiCanMove)) return;
    // A charged attack lets the character move while it is charging, but not during the blow
    // itself.
    if (dynamic_cast<CharacterAttack_CHARGED*>(attack) && _state != STATE::CHARGING) return;
    if (attack->animationMoveMultiplier.length() == 0) return;
    CharacterDrawer* d = c->drawer.Get();
    const float t = d ? d->GetCurrentAnimationPercentage(attack->GetAnimation()) : 0.0f;
    float m = attack->animationMoveMultiplier.Evaluate(t);
    if (attack->moveSpeedClamp01) m = std::clamp(m, 0.0f, 1.0f);
    // Frozen animation frames hold the character in place too.
    if (d && d->IsInStillFrame()) m = 0.0f;
    if (m == 0.0f) return;
    const float walk = c->stats ? c->stats->walkSpeed : 0.0f;
    // At most one unit per frame before the curve is applied: 0.02 s at walk speed 5 gives 0.1,
    // while a long frame of 0.5 s gives 1 instead of 2.5.
    const float step = std::clamp(Game::deltaTime() * walk, 0.0f, 1.0f);
    const eng::Vec3 mv = _inputState.moveVector;
    // Depth moves at half speed. With a step of 0.1, a curve value of 0.5 and input (1,0,1), the
    // offset is (0.05, 0, 0.025).
    const eng::Vec3 target = c->GetPosition() + eng::Vec3{mv.x, mv.y, mv.z * 0.5f} * (m * step);
    const eng::Vec3 p = Utils::GetNavMeshPoint(target, 10.0f);
    // The nav mesh point is used only if its height is within one unit of the target, so the
    // character is not pulled onto a floor far above or below.
    const eng::Vec3 place = std::fabs(p.y - target.y) < 1.0f ? p : target;
    eng::NavAgent* agent = c->navMeshAgent();
    // An enabled agent is moved through Warp so that its own position stays in step; the transform
    // is set directly only without one.
    if (agent && agent->enabled()) agent->Warp(place);
    else c->transform()->SetPosition(place);
}

void CharacterState_ATTACK0::LateUpdate() {
    // An attack still waiting or charging has no late step, and one that has ended gets none
    // either.
    if (_state == STATE::STARTED)
        if (CharacterAttack* a = _currentAttack.Get()) a->LateExec();
}

void CharacterState_ATTACK0::End() {
    OnEnd.Raise();
    Unsubscribe();
    // An attack that ended by itself is not ended twice; one cut off by a state change is closed
    // here.
    if (CharacterAttack* a = _currentAttack.Get(); a && a->isRunning()) a->End();
}

void CharacterState_ATTACK0::ProcessAttacked(CharacterAttack* attack) {
    CharacterAttack* own = _currentAttack.Get();
    // The running attack sees the incoming one first and, by returning true, keeps the base state
    // from reacting.
    if (own && own->ProcessAttacked(attack)) return;
    CharacterState::ProcessAttacked(attack);
}

float CharacterState_ATTACK0::FilterAttackDamage(CharacterAttack* attack, float damage) {
    CharacterAttack* own = _currentAttack.Get();
    // Ignoring hits cancels only blockable attacks; damage from an unblockable one, or with no
    // attack given, goes on to the filters below.
    if (own && own->ignoreHits() && attack && attack->isBlockable) return 0.0f;
    // The filters are chained: the base state receives what the running attack has left of the
    // damage.
    if (own) damage = own->FilterAttackDamage(attack, attack ? attack->GetCurrentArea() : nullptr, damage);
    return CharacterState::FilterAttackDamage(attack, damage);
}

void CharacterState_ATTACK0::ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) {
    CharacterAttack* own = _currentAttack.Get();
    // Environmental hits get through even while the running attack ignores hits.
    if (hitType == DamagerHitType::ENVIRONMENTAL || !own || !own->ignoreHits())
        CharacterState::ProcessHit(damager, pushVector, hitType);
}

static const auto kReg = eng::Register<CharacterState_ATTACK0, CharacterState>("CharacterState_ATTACK0");

}  // namespace zot
