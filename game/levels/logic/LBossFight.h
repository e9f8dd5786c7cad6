// The logic item that hands the level to a boss fight and goes on by the fight's result: one exit when
// the boss is beaten, another when the heroes lose.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "game/levels/logic/LTrigger.h"

namespace zot {

class BossFight;

class LBossFight : public LTrigger {
public:
    eng::Ref<BossFight> bossFight;
    std::string GoOnFailed;
    std::string GoOnSuccess;

    void Execute() override;
    void Success();
    void Fail();
    void OnDestroy() override;

    std::optional<LogicItemType> logicItemType() const override { return LogicItemType::BOSSFIGHT; }

private:
    // The fight this item listens to, between an execution and its result.
    void Unhook();
    eng::Ref<BossFight> hooked_;
};

}  // namespace zot
