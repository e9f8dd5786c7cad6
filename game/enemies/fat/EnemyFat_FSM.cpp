/*
 * Runs one step of a small state loop per call of Do: pick a corner, walk to it, then wait until
 * the charge is over. The target type set on the way tells other AIs whether to attack this enemy
 * or avoid it. A slap on the walk is only requested, by writing into the input pad.
 */
#include "game/enemies/fat/EnemyFat_FSM.h"

#include "engine/core/Registry.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

using nodeutil::InState;
using TT = CharacterStats::TARGET_TYPE;

namespace {

void SetTargetType(Character* c, TT type) {
    if (CharacterStats* s = c->stats.Get()) s->targetTypeForOtherAIs = type;
}

}  // namespace

void EnemyFat_FSM::Do() {
    // Cleared on each call, so a yes from an earlier frame cannot linger.
    _result = false;
    Character* me = character();
    if (!me) return;
    switch (_state) {
        case STATE::SELECT_CORNER: SelectCorner(160.0f, 8.0f); break;
        case STATE::GOTO_CORNER: GoToCorner(me); break;
        case STATE::CHARGE:
            SetTargetType(me, TT::TO_AVOID);
            // Leaving ATTACK0 for whatever reason ends the charge; the next call picks a new
            // corner.
            if (!InState<CharacterState_ATTACK0>(me)) _state = STATE::SELECT_CORNER;
            break;
    }
}

void EnemyFat_FSM::GoToCorner(Character* me) {
    SetTargetType(me, TT::TO_ATTACK);
    // On false no hero is considered in this call.
    if (!StillWalking(me)) return;
    if (LevelManager::exists()) {
        LevelManager* lm = LevelManager::instance();
        // The agile hero goes second, so when both qualify he decides the direction.
        AttackPlayerIfNear(me, lm->quab.Get());
        AttackPlayerIfNear(me, lm->orvanel.Get());
    }
}

void EnemyFat_FSM::AttackPlayerIfNear(Character* me, Character* hero) {
    if (!hero) return;
    bool hitByHero = false;
    if (auto* hit = dynamic_cast<CharacterState_HITTED*>(me->currentState()))
        hitByHero = hit->attack() && hit->attack()->character() == hero;
    // Either condition is enough: a hero 5 units away whose hit it is still reeling from gets the
    // slap as well.
    if ((hero->GetPosition() - me->GetPosition()).Length() < 2.0f || hitByHero) AttackPlayer(me, hero);
}

void EnemyFat_FSM::AttackPlayer(Character* me, Character* hero) {
    InputState* pad = nodeutil::Pad(*this);
    if (!pad) return;
    pad->moveVector = (hero->GetPosition() - me->GetPosition()).Normalized();
    pad->lookVector = pad->moveVector;
    if (CharacterAttackManager* m = me->attacks.Get()) m->SetAttack("Slap");
    pad->attack0 = InputState::ButtonState::DOWN;
}

static const auto kReg = eng::Register<EnemyFat_FSM, ZFC::YesNo>("EnemyFat_FSM");

}  // namespace zot
