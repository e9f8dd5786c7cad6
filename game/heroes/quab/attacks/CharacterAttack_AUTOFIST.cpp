/*
 * Runs two holds that start alike: Begin looks for an enemy in area 0, ends at once if there is
 * none, and otherwise puts it into its hit state and moves on to HIT, where Exec works frame by
 * frame. When the auto fist runs out it leaves a callback in the attacking state, which starts the
 * attack named "Disarm" on the same enemy. The disarm then ends in a stun or with its clip.
 */
#include "game/heroes/quab/attacks/CharacterAttack_AUTOFIST.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;
using TT = CharacterStats::TARGET_TYPE;

// The holds set BUSY while a character is taken up and TO_ATTACK once it is free again. A missing
// character or missing stats is passed over, so callers need not test first.
void MarkTarget(Character* c, TT t) {
    if (c && c->stats) c->stats->targetTypeForOtherAIs = t;
}

// Puts the held enemy into its hit state while the hold is still in its ATTACK phase, so that its
// reaction plays the intro clip.
void SeizeTarget(CharacterAttack* attack, Character* target) {
    // The area test has to come before the state change, because the hit state is given a pointer
    // to area 0. An attack without areas leaves the enemy as it was.
    if (!target || !target->stateMachine || attack->targetAreas.empty()) return;
    if (auto* hit = target->stateMachine->ChangeState<CharacterState_HITTED>())
        hit->Initialize(attack, &attack->targetAreas[0]);
}

void PlayHoldClip(CharacterAttack* attack, std::int32_t slot) {
    Character* c = attack->character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    // Without a hit clip nothing is started in the slot. The disarm then sees no clip playing and
    // ends, while the auto fist still starts the slot on its first Exec.
    if (!d || attack->animationClipName_hit.empty()) return;
    d->SetAnimationClipName(slot, attack->animationClipName_hit, true);
    d->PlayAnimation(slot, 12.0f, 0.0f);
}

}  // namespace

Character* FindHeldTarget(CharacterAttack* attack) {
    Character* c = attack ? attack->character() : nullptr;
    if (!c || attack->targetAreas.empty() || !LevelManager::exists()) return nullptr;
    CharacterAttack::AttackArea& area = attack->targetAreas[0];
    // The search below reads area.worldPosition, so the area has to be moved to the hero first.
    area.UpdateWorldPosition(c, true);
    LevelManager* lm = LevelManager::instance();
    const auto found = lm->GetCharactersInArea(lm->GetOppositeCharacters(c), area.worldPosition, area.radius,
                                               area.maxHittedCharacter, nullptr, true, false, 1.0f);
    // References in the result can be empty, so the first live one is taken rather than simply the
    // first.
    for (const eng::Ref<Character>& r : found)
        if (Character* t = r.Get()) return t;
    return nullptr;
}

// ---- auto fist ----

void CharacterAttack_AUTOFIST::Begin(bool dontAddCharge) {
    CharacterAttack::Begin(dontAddCharge);
    _state = STATE::ATTACK;
    _syncTime = 0.0f;
    _target = nullptr;
    _idleTime = 0.0f;
    if (!targetAreas.empty()) _currentAttackArea = &targetAreas[0];
    Character* target = FindHeldTarget(this);
    if (!target) {
        _state = STATE::END;
        return;
    }
    _target = target;
    _animationGroup = GetAnimation();
    SeizeTarget(this, target);
    MarkTarget(target, TT::BUSY);
    PlayHoldClip(this, _animationGroup);
    _state = STATE::HIT;
    // Counts as a first tap, so the first Exec throws a punch without waiting for the player.
    _pressedDown = true;
    _nextTimeEnd = false;
    if (Character* c = character()) _originalPosition = c->GetPosition();
}

void CharacterAttack_AUTOFIST::Exec() {
    Character* c = character();
    if (!c) return;
    const eng::Vec3 p = c->GetPosition();
    // Holds him at the x and z where the hold began, while y stays free to follow his current
    // height.
    c->transform()->SetPosition({_originalPosition.x, p.y, _originalPosition.z});
    if (_state != STATE::HIT) return;
    CharacterDrawer* d = c->drawer.Get();
    CharacterState* s = c->currentState();
    if (IsComputer(c)) {
        // Rolled anew each frame, with a chance of roughly one in five. The punch rate therefore
        // depends on the frame rate: at 60 frames a second it comes to about 12 restarts.
        _pressedDown = eng::Random::Int(0, 100) < 20;
    } else if (s) {
        const InputState& in = s->inputState();
        if (in.block == BS::DOWN || in.attack0 == BS::DOWN || in.attack1 == BS::DOWN) _pressedDown = true;
    }
    if (_pressedDown) {
        if (d) {
            // The running clip is stopped before it is played again, so a tap renews the punch in
            // mid-swing instead of waiting for the clip to end.
            d->StopAnimation();
            d->PlayAnimation(_animationGroup, 0.0f, 0.0f);
        }
        _pressedDown = false;
        _idleTime = 0.0f;
    }
    Character* target = _target.Get();
    if (d && target && !targetAreas.empty() && d->HasEvent(targetAreas[0].animationEventName)) {
        _currentAttackArea = &targetAreas[0];
        if (CharacterCommander* comm = target->commander.Get()) comm->ProcessAttacked(this);
        // Read again because the blow may have removed the enemy; the pointer taken before
        // ProcessAttacked must not be used after it. A survivor is then set on the centre of the
        // freshly placed area, which keeps it in reach of the next punch.
        if (Character* still = _target.Get()) {
            targetAreas[0].UpdateWorldPosition(c, true);
            still->transform()->SetPosition(targetAreas[0].worldPosition);
            MarkTarget(still, TT::BUSY);
        }
        MarkTarget(c, TT::BUSY);
        ProcessItemsInHands();
    }
    if (d) _syncTime = d->GetAnimatorTime();
    // Idle time grows only while no punch clip plays, and a tap sets it back to zero. With frames
    // of 0.125 s after the clip, four add up to 0.5, which is not above the limit, so the fifth
    // ends the hold.
    if (!d || !d->IsAnimationPlaying(_animationGroup)) _idleTime += eng::Time::Delta();
    target = _target.Get();
    if (_idleTime > IDLE_END_TIME || !target || target->IsIgnorable()) {
        _state = STATE::END;
        MarkTarget(target, TT::TO_ATTACK);
        MarkTarget(c, TT::TO_ATTACK);
        if (auto* attacking = dynamic_cast<CharacterState_ATTACK0*>(c->currentState())) {
            // The callback may run after this attack is gone, so it captures a reference and
            // checks it instead of keeping a bare pointer.
            eng::Ref<CharacterAttack> self(this);
            attacking->backState = [self](Character* who) {
                if (auto* fist = dynamic_cast<CharacterAttack_AUTOFIST*>(self.Get())) fist->FallBackToDisarm(who);
            };
        }
    }
}

void CharacterAttack_AUTOFIST::End() {
    // Frees the hero also when the hold is cut short before Exec reached its own ending.
    MarkTarget(character(), TT::TO_ATTACK);
    CharacterAttack::End();
}

void CharacterAttack_AUTOFIST::FallBackToDisarm(Character* character) {
    if (!character || !character->attacks || !character->stateMachine) return;
    // The attack is chosen before the state is entered, so that the attacking state starts with
    // the disarm. The name has to be given here because the selector's random draw leaves "Disarm"
    // out. The old enemy is forced as target only if it still exists.
    character->attacks->SetAttack("Disarm");
    auto* attacking = character->stateMachine->ChangeState<CharacterState_ATTACK0>();
    if (attacking && _target) attacking->ForceTargets({_target.Get()});
    MarkTarget(character, TT::TO_ATTACK);
}

// ---- disarm ----

void CharacterAttack_DISARM::Begin(bool dontAddCharge) {
    CharacterAttack::Begin(dontAddCharge);
    _state = STATE::ATTACK;
    _syncTime = 0.0f;
    _blockTime = 0.0f;
    _target = nullptr;
    if (!targetAreas.empty()) _currentAttackArea = &targetAreas[0];
    Character* target = FindHeldTarget(this);
    if (!target) {
        _state = STATE::END;
        return;
    }
    _target = target;
    _animationGroup = GetAnimation();
    SeizeTarget(this, target);
    PlayHoldClip(this, _animationGroup);
    _state = STATE::HIT;
}

void CharacterAttack_DISARM::Exec() {
    if (_state != STATE::HIT) return;
    Character* c = character();
    // Here the sync time is a sum of frame times, unlike the auto fist, which copies the
    // animator's time. It also serves as the clock for MIN_HOLD_TIME.
    _syncTime += eng::Time::Delta();
    if (_syncTime > MIN_HOLD_TIME) {
        Character* target = _target.Get();
        // A target gone from the hold's hit state into one of its own (a boss back under his table, where
        // nothing touches him) is let go, not knocked down out of it: floored there, he would never hide again.
        if (!target || !dynamic_cast<CharacterState_HITTED*>(target->currentState())) {
            _state = STATE::END;
            return;
        }
        const bool weak = target->stats && target->stats->health <= SURE_KNOCKDOWN_HEALTH;
        // Past 0.2 s the roll is repeated each frame at about even odds, so a hold lasting four
        // more frames keeps its enemy up only about once in sixteen. Health of 5 or less skips the
        // roll; 6 still depends on it.
        if (weak || eng::Random::Int(0, 100) < 50) {
            if (target->stateMachine)
                if (auto* stunned = target->stateMachine->ChangeState<CharacterState_STUNNED>())
                    stunned->AddPushForce({0, -2, 0}, -1.0f);
            _state = STATE::END;
            return;
        }
    }
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    // A clip that ends first, even before the minimum hold time, lets the enemy go without a
    // knockdown.
    if (!d || !d->IsAnimationPlaying(_animationGroup)) _state = STATE::END;
}

static const auto kRegFist = eng::Register<CharacterAttack_AUTOFIST, CharacterAttack>("CharacterAttack_AUTOFIST");
static const auto kRegDisarm = eng::Register<CharacterAttack_DISARM, CharacterAttack>("CharacterAttack_DISARM");

}  // namespace zot
