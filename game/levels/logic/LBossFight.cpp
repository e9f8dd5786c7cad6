// The fight begins when the item executes; its success and failure events lead out of the item.
#include "game/levels/logic/LBossFight.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/bosses/fight/BossFight.h"

namespace zot {

void LBossFight::Execute() {
    LTrigger::Execute();
    BossFight* fight = bossFight.Get();
    if (!fight) {
        // Nothing to fight would hold the level here for good: it goes on as if the fight were won.
        eng::Log::Error("LBossFight " + gameObject()->name() +
                        ": bossFight names no boss fight; going on by GoOnSuccess");
        Success();
        return;
    }
    // Added on every execution, as the fight's result is meant to leave once per execution; before the
    // fight begins, since a fight with nothing to play ends inside BeginFight.
    fight->events.OnFailed.Add(this, &LBossFight::Fail);
    fight->events.OnSuccess.Add(this, &LBossFight::Success);
    fight->BeginFight();
}

void LBossFight::Success() { Leave(GoOnSuccess, ": GoOnSuccess->"); }
void LBossFight::Fail() { Leave(GoOnFailed, ": GoOnFailed->"); }

static const auto kRegBoss = eng::Register<LBossFight, LTrigger>("LBossFight")
                                 .Field("bossFight", &LBossFight::bossFight)
                                 .Field("GoOnFailed", &LBossFight::GoOnFailed)
                                 .Field("GoOnSuccess", &LBossFight::GoOnSuccess)
                                 .Method("Success", &LBossFight::Success)
                                 .Method("Fail", &LBossFight::Fail);

}  // namespace zot
