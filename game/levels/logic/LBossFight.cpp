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
    // One pair of handlers for this execution, so a fight fought again leaves once on its result; added
    // before the fight begins, since a fight with nothing to play ends inside BeginFight.
    Unhook();
    hooked_ = eng::Ref<BossFight>(fight);
    fight->events.OnFailed.Add(this, &LBossFight::Fail);
    fight->events.OnSuccess.Add(this, &LBossFight::Success);
    fight->BeginFight();
}

void LBossFight::Unhook() {
    if (BossFight* fight = hooked_.Get()) {
        fight->events.OnFailed.Remove(this, &LBossFight::Fail);
        fight->events.OnSuccess.Remove(this, &LBossFight::Success);
    }
    hooked_ = {};
}

void LBossFight::Success() {
    Unhook();
    Leave(GoOnSuccess, ": GoOnSuccess->");
}

void LBossFight::Fail() {
    Unhook();
    Leave(GoOnFailed, ": GoOnFailed->");
}

void LBossFight::OnDestroy() {
    Unhook();
    LTrigger::OnDestroy();
}

static const auto kRegBoss = eng::Register<LBossFight, LTrigger>("LBossFight")
                                 .Field("bossFight", &LBossFight::bossFight)
                                 .Field("GoOnFailed", &LBossFight::GoOnFailed)
                                 .Field("GoOnSuccess", &LBossFight::GoOnSuccess)
                                 .Method("Success", &LBossFight::Success)
                                 .Method("Fail", &LBossFight::Fail);

}  // namespace zot
