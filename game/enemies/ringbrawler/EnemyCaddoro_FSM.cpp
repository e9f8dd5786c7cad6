/*
 * Steers the brawler by writing to his input pad, one step per Do: choose a corner, walk to it, or
 * hold the heading of a running charge. On the way to the corner a hero's free melee slot close by
 * makes him attack. When the charge is no longer his current attack, he starts over with a new
 * corner.
 */
#include "game/enemies/ringbrawler/EnemyCaddoro_FSM.h"

#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Utils.h"
#include "game/enemies/ringbrawler/CharacterAttack_CADDORO_RUNCHARGE.h"
#include "game/enemies/ringbrawler/CharacterStats_CADDORO.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

using nodeutil::InState;
using TT = CharacterStats::TARGET_TYPE;

void EnemyCaddoro_FSM::Do() {
    _result = false;
    Character* me = character();
    if (!me) return;
    switch (_state) {
        case STATE::SELECT_CORNER: SelectCorner(21.0f, 3.0f); break;
        case STATE::GOTO_CORNER: GoToCorner(me); break;
        case STATE::CHARGE: Charge(me); break;
    }
    // Comes after the step, so that it works on the directions the step has just written.
    if (InputState* pad = nodeutil::Pad(*this)) pad->AntiDirectionFlickeringV2(*me);
}

void EnemyCaddoro_FSM::GoToCorner(Character* me) {
    CharacterStats_CADDORO* stats = CharacterStats_CADDORO::Get(me);
    // Set again on each walking step, which also replaces the TO_AVOID that a bounce leaves
    // behind.
    if (CharacterStats* s = me->stats.Get())
        s->targetTypeForOtherAIs = stats && stats->canBounceOnRing ? TT::TO_AVOID_PASSIVE : TT::TO_ATTACK;
    if (StillWalking(me)) AttackPlayerIfNear(me);
}

void EnemyCaddoro_FSM::Charge(Character* me) {
    CharacterAttackManager* m = me->attacks.Get();
    // Both conditions are needed: he must be in the attack state, and the current attack must be
    // the charge and not another one.
    const bool charging = InState<CharacterState_ATTACK0>(me) && m &&
                          dynamic_cast<CharacterAttack_CADDORO_RUNCHARGE*>(m->GetCurrentAttack()) != nullptr;
    if (!charging) {
        _state = STATE::SELECT_CORNER;
        return;
    }
    if (InputState* pad = nodeutil::Pad(*this)) pad->lookVector = me->direction().Normalized();
}

void EnemyCaddoro_FSM::AttackPlayerIfNear(Character* me) {
    if (!LevelManager::exists()) return;
    CharacterSlot* slot = LevelManager::instance()->GetNearestOppositeFreeSlot(me, CharacterSlot::Type::MELEE);
    // A free slot 0.8 units away triggers the attack; at 1.2 he keeps walking.
    if (slot && (slot->GetPosition() - me->GetPosition()).Length() < 1.0f) AttackPlayer(me, slot->owner());
}

void EnemyCaddoro_FSM::AttackPlayer(Character* me, Character* player) {
    InputState* pad = nodeutil::Pad(*this);
    if (!pad || !player) return;
    const bool busy = InState<CharacterState_ATTACK0>(me) || InState<CharacterState_HITTED>(me) ||
                      InState<CharacterState_STUNNED>(me);
    // Only turning and moving are held back while he is busy or ignorable; the attack button below
    // is pressed either way.
    if (!me->IsIgnorable() && !busy) {
        // Relies on AttackPlayerIfNear having checked that the level manager exists.
        CharacterSlot* slot = LevelManager::instance()->GetNearestOppositeFreeSlot(me, CharacterSlot::Type::MELEE);
        // Slides him onto the slot within 0.2 seconds, but only from idle or walking, so that no
        // other state is disturbed.
        if (slot && (InState<CharacterState_IDLE>(me) || InState<CharacterState_WALK>(me)))
            eng::Tweens::Move(me->transform(), slot->GetPosition(), 0.2f);
        pad->moveVector = (player->GetPosition() - me->GetPosition()).Normalized();
        pad->lookVector = pad->moveVector;
        // Turns him at once, so the attack pressed below starts towards the hero.
        if (CharacterState* s = me->currentState()) s->ForceDirection(pad->moveVector);
    }
    pad->attack0 = InputState::ButtonState::DOWN;
    pad->AntiDirectionFlickering(*me);
}

static const auto kReg = eng::Register<EnemyCaddoro_FSM, ZFC::YesNo>("EnemyCaddoro_FSM");

}  // namespace zot
