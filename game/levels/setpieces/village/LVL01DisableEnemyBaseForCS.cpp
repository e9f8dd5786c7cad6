// Every enable switches the enemy's parts off again, since a cutscene may reuse the same enemy twice.
#include "game/levels/setpieces/village/LVL01DisableEnemyBaseForCS.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavAgent.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"

namespace zot {

void LVL01DisableEnemyBaseForCS::OnEnable() {
    Character* c = character.Get();
    if (!c) return;
    if (eng::NavAgent* agent = c->navMeshAgent()) agent->SetEnabled(false);
    if (CharacterCommander* commander = c->commander.Get()) commander->SetEnabled(false);
    if (CharacterStateMachine* machine = c->stateMachine.Get()) machine->SetEnabled(false);
}

namespace {

const auto kReg = eng::Register<LVL01DisableEnemyBaseForCS, eng::Component>("LVL01DisableEnemyBaseForCS")
                      .Field("character", &LVL01DisableEnemyBaseForCS::character);

}  // namespace

}  // namespace zot
