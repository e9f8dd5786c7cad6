/*
 * Runs the ordinary death, then gives the boxer's nav agent a different avoidance setting and the
 * flash a delay of its own.
 */
#include "game/enemies/boxer/states/CharacterState_DEAD_BOXER.h"

#include "engine/core/Registry.h"
#include "engine/nav/NavAgent.h"
#include "game/characters/Character.h"

namespace zot {

void CharacterState_DEAD_BOXER::Begin() {
    CharacterState_DEAD::Begin();
    Character* c = character();
    if (eng::NavAgent* a = c ? c->navMeshAgent() : nullptr) a->SetObstacleAvoidance(eng::ObstacleAvoidance::None);
}

void CharacterState_DEAD_BOXER::PlayAnimation() {
    CharacterState_DEAD::PlayAnimation();
    // Set after the base call, so this delay holds whatever that call left there.
    _timeBeforeFlash = 1.666f;
}

static const auto kReg = eng::Register<CharacterState_DEAD_BOXER, CharacterState_DEAD>("CharacterState_DEAD_BOXER");

}  // namespace zot
