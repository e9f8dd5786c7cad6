/*
 * Draws the kind of the next attack at random and stores it in the selector, where the other chart
 * nodes compare it with their own kind. CheckSpaces runs between the draw and the first reading of
 * the result. The selector is thus the only state the nodes share.
 */
#include "game/enemies/ninja/EnemyNinja_FSM.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/enemies/ninja/states/CharacterState_SCREAM_NINJA.h"

namespace zot {

using nodeutil::InState;
using TYPE = CharacterAttackSelector_NINJA::TYPE;

CharacterAttackSelector_NINJA* EnemyNinja_Node::Selector() {
    // The lookup is repeated for as long as the handle is empty, so a selector that appears later
    // is still found.
    if (!_attackSelector) _attackSelector = CharacterAttackSelector_NINJA::Of(character());
    return _attackSelector.Get();
}

void EnemyNinja_FSM::Do() {
    _result = false;
    Character* me = character();
    // During an attack the answer is no and the drawn kind is left untouched, so the running
    // attack keeps its selection.
    if (!me || InState<CharacterState_ATTACK0>(me)) return;
    // From here the answer is yes, even when no selector is found.
    _result = true;
    CharacterAttackSelector_NINJA* s = Selector();
    if (!s) return;
    // The number is cast straight to TYPE, so the draw depends on the numeric order of that enum.
    s->type = static_cast<TYPE>(eng::Random::Int(0, 4));
    s->CheckSpaces(me);
    const bool busy = InState<CharacterState_STUNNED>(me) || InState<CharacterState_HITTED>(me) ||
                      InState<CharacterState_ATTACK0>(me);
    // The type is read after CheckSpaces. An ignorable or busy ninja skips the scream, but the
    // selection stands.
    if (s->type == TYPE::VOID && !me->IsIgnorable() && !busy && me->stateMachine)
        me->stateMachine->ChangeState<CharacterState_SCREAM_NINJA>();
}

static const auto kReg = eng::Register<EnemyNinja_FSM, ZFC::YesNo>("EnemyNinja_FSM");
static const auto kRegNear =
    eng::Register<EnemyNinja_IS_SELECTED_ATTACK_NEAR, ZFC::YesNo>("EnemyNinja_IS_SELECTED_ATTACK_NEAR");
static const auto kRegMid =
    eng::Register<EnemyNinja_IS_SELECTED_ATTACK_MID, ZFC::YesNo>("EnemyNinja_IS_SELECTED_ATTACK_MID");
static const auto kRegFar =
    eng::Register<EnemyNinja_IS_SELECTED_ATTACK_FAR, ZFC::YesNo>("EnemyNinja_IS_SELECTED_ATTACK_FAR");
static const auto kRegVoid =
    eng::Register<EnemyNinja_IS_SELECTED_ATTACK_VOID, ZFC::YesNo>("EnemyNinja_IS_SELECTED_ATTACK_VOID");

}  // namespace zot
