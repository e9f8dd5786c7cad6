/*
 * Both kinds go from an opening clip through a slapping phase to a closing clip, and Exec moves on
 * as the clips on their slot end. While slapping, SlapOnAreaEvent waits for the clip event of the
 * next hand area and strikes with it. The series also runs two clocks there, one for the slack
 * between presses and one for its whole length. Only reaching the whole length sets _doHeavySlap,
 * which makes the end of the closing clip hand DoHeavySlap to the attack state.
 */
#include "game/heroes/orvanel/attacks/CharacterAttack_SLAPS.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/Game.h"

namespace zot {
namespace {

// The slot starts its clip over at the given rate; one already running keeps its place and takes the rate.
void PlayOnSlot(Character* c, std::int32_t slot, const std::string& clip, float fps, bool replace) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    d->SetAnimationClipName(slot, clip, replace);
    d->PlayAnimation(slot, fps, 0.0f);
}

bool SlotPlaying(Character* c, std::int32_t slot) { return c && c->drawer && c->drawer->IsAnimationPlaying(slot); }

// Both slap kinds open their four hand areas in turn on the areas' own clip events.
template <class A>
void SlapOnAreaEvent(A& a, Character* c, int& areaIndex) {
    if (a.targetAreas.empty() || !c || !c->drawer) return;
    // areaIndex counts 0 to 3 and starts again whatever the number of areas; with only two of
    // them, steps 2 and 3 both use the second.
    const int index = std::clamp(areaIndex, 0, static_cast<int>(a.targetAreas.size()) - 1);
    CharacterAttack::AttackArea& area = a.targetAreas[static_cast<std::size_t>(index)];
    // One area is waited for at a time, and the index moves on only after its slap, which keeps
    // the hands in order.
    if (!c->drawer->HasEvent(area.animationEventName)) return;
    if (!a.sfxMiss.empty()) AudioManager::PlayEvent(a.sfxMiss, c->GetPosition());
    // Steps 0 and 1 belong to the right hand, 2 and 3 to the left. The limb is set before
    // PerformAttack so that the blow is made with it.
    a.limb = areaIndex > 1 ? CharacterAttack::LIMB::HAND_L : CharacterAttack::LIMB::HAND_R;
    a.PerformAttack(true, &area);
    areaIndex = areaIndex + 1 > 3 ? 0 : areaIndex + 1;
}

// He slaps on the spot unless he rides something that carries him (a block being dragged).
void HoldPlace(Character* c, const eng::Vec3& at) {
    if (!c) return;
    if (!(c->interactions && c->interactions->currentDraggableElement())) c->transform()->SetPosition(at);
    if (CharacterState* s = c->currentState()) s->SyncDirection();
}

}  // namespace

void CharacterAttack_SLAPS::BeginCharge() { CharacterAttack_CHARGED::BeginCharge(); }
bool CharacterAttack_SLAPS::UpdateCharge(float chargingTime) {
    // The base still gets the charging time, but its result is dropped: the answer is false
    // however long the charge lasts.
    CharacterAttack_CHARGED::UpdateCharge(chargingTime);
    return false;
}

void CharacterAttack_SLAPS::Begin(bool dontAddCharge) {
    CharacterAttack_CHARGED::Begin(dontAddCharge);
    _state = STATE::ATTACK;
    _syncTime = 0.0f;
    _attackTime = 0.0f;
    // The slaps start at 8, and the first press lifts them to at least 10; the opening clip has
    // its own rate of 18.
    _animSpeed = 8.0f;
    Character* c = character();
    PlayOnSlot(c, _animationGroup, animationClipName_attack, 18.0f, true);
    if (!targetAreas.empty() && c) {
        _currentAttackArea = &targetAreas[0];
        targetAreas[0].UpdateWorldPosition(c, true);
    }
    points = 0.1f;
    // HoldPlace puts him back on this spot in each Exec, so it has to be taken before the first
    // one.
    _originalPosition = c ? c->GetPosition() : eng::Vec3{};
    _areaIndex = 0;
    _doHeavySlap = false;
}

void CharacterAttack_SLAPS::Exec() {
    Character* c = character();
    if (!c) {
        _state = STATE::END;
        return;
    }
    HoldPlace(c, _originalPosition);
    CharacterState* s = c->currentState();
    CharacterStats* stats = c->stats.Get();
    const float dt = Game::deltaTime();
    switch (_state) {
        case STATE::ATTACK:
            if (!SlotPlaying(c, _animationGroup)) {
                if (s) s->PlayAnimationByName(_animationGroup, animationClipName_hit, _animSpeed);
                _state = STATE::HIT;
            }
            break;
        case STATE::HIT: {
            _syncTime += dt;
            _attackTime += dt;
            SlapOnAreaEvent(*this, c, _areaIndex);
            if (s && s->inputState().attack1 == InputState::ButtonState::DOWN) {
                // A press takes 0.6 seconds off the slack but never goes below zero, so presses
                // cannot be saved up: 0.7 falls to 0.1, 0.3 to 0.
                _syncTime = std::clamp(_syncTime - 0.6f, 0.0f, 2.0f);
                // The curve is read at the elapsed part of the series, 0.5 after 2 of 4 seconds; a
                // duration of zero reads it at 1 instead of dividing by zero.
                const float curve = inverseCurve.Evaluate(duration > 0.0f ? _attackTime / duration : 1.0f);
                _animSpeed = std::clamp(_animSpeed + curve, 10.0f, 20.0f);
                eng::Log::Info("SLAPS time " + std::to_string(_attackTime) + " speed " + std::to_string(_animSpeed) +
                               " curve " + std::to_string(curve));
                customStillFrameLen = 1.0f / _animSpeed;
                // At 4 a press, and with nothing else changing it, a charge of 40 runs out on the
                // tenth press, and the spent test below ends the series in that same frame.
                if (stats) stats->specialAttackCharge -= specialChargeDecrement;
            }
            // The slack allowed shrinks as the rate grows: 0.8 seconds at 10, 0.4 at 20. The
            // faster he slaps, the closer together the presses must come.
            const bool slack = _syncTime > 8.0f / _animSpeed;
            const bool spent = stats && stats->specialAttackCharge <= 0.0f;
            const bool full = _attackTime > duration;
            if (slack || spent || full) {
                PlayOnSlot(c, _animationGroup, animationClipName_miss, 0.0f, false);
                _state = STATE::MISS;
                // Slack or an empty charge ends the series without the heavy slap, unless the
                // duration ran out in the same frame.
                _doHeavySlap = full;
            } else if (s) {
                // Passed on again in every frame that goes on slapping, so that a rate raised by a
                // press reaches the clip.
                s->PlayAnimationByName(_animationGroup, animationClipName_hit, _animSpeed);
            }
            break;
        }
        case STATE::MISS:
            if (!SlotPlaying(c, _animationGroup)) {
                _state = STATE::END;
                // Only the attack state has a backState to fill; in another state the series ends
                // without a follow-up.
                if (auto* attacking = dynamic_cast<CharacterState_ATTACK0*>(s); attacking && _doHeavySlap)
                    attacking->backState = &CharacterAttack_SLAPS::DoHeavySlap;
            }
            break;
        case STATE::END: break;
    }
}

// Static and given only the character, so it needs nothing from the series that asked for it. The
// name is set and forced before the change of state, to be in place when the new attack state
// begins.
void CharacterAttack_SLAPS::DoHeavySlap(Character* character) {
    if (!character || !character->attacks || !character->stateMachine) return;
    character->attacks->SetAttack("HeavySlap");
    character->attacks->ForceNextAttackByName("HeavySlap");
    character->stateMachine->ChangeState<CharacterState_ATTACK0>();
}

void CharacterAttack_SLAPS_SINGLE::Begin(bool dontAddCharge) {
    CharacterAttack::Begin(dontAddCharge);
    _state = STATE::ATTACK;
    _syncTime = 0.0f;
    // The single run keeps this rate throughout; for the series 20 is the ceiling that presses
    // work up to.
    _animSpeed = 20.0f;
    Character* c = character();
    PlayOnSlot(c, _animationGroup, animationClipName_attack, 18.0f, true);
    if (!targetAreas.empty() && c) {
        _currentAttackArea = &targetAreas[0];
        targetAreas[0].UpdateWorldPosition(c, true);
    }
    points = 0.1f;
    _originalPosition = c ? c->GetPosition() : eng::Vec3{};
    _areaIndex = 0;
}

void CharacterAttack_SLAPS_SINGLE::Exec() {
    Character* c = character();
    if (!c) {
        _state = STATE::END;
        return;
    }
    HoldPlace(c, _originalPosition);
    CharacterState* s = c->currentState();
    switch (_state) {
        case STATE::ATTACK:
            if (!SlotPlaying(c, _animationGroup)) {
                if (s) s->PlayAnimationByName(_animationGroup, animationClipName_hit, _animSpeed);
                _state = STATE::HIT;
            }
            break;
        case STATE::HIT:
            _syncTime += Game::deltaTime();
            SlapOnAreaEvent(*this, c, _areaIndex);
            // The clip's own END event closes the slaps; neither presses nor charge are looked at
            // here.
            if (c->drawer && c->drawer->HasEvent("END")) {
                if (s) s->PlayAnimationByName(_animationGroup, animationClipName_miss, _animSpeed);
                _state = STATE::MISS;
            }
            break;
        case STATE::MISS:
            if (!SlotPlaying(c, _animationGroup)) _state = STATE::END;
            break;
        case STATE::END: break;
    }
}

using SL = CharacterAttack_SLAPS;
static const auto kReg = eng::Register<SL, CharacterAttack_CHARGED>("CharacterAttack_SLAPS")
                             .Field("specialChargeDecrement", &SL::specialChargeDecrement)
                             .Field("inverseCurve", &SL::inverseCurve)
                             .Field("duration", &SL::duration);
static const auto kRegSingle =
    eng::Register<CharacterAttack_SLAPS_SINGLE, CharacterAttack>("CharacterAttack_SLAPS_SINGLE");

}  // namespace zot
