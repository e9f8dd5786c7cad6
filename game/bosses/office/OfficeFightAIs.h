// The office fight's small scripted behaviours. Three are script delegates that the fight hands to a
// character's AI context (the chart's script-delegate node asks them once a frame): one walks a character
// to its hiding place and puts it under the table, one takes the boss from strong box to strong box, one
// runs him to an elevator. The fourth is a node every summoned enemy runs each frame: it hurries to the
// box the boss is looting and keeps watch there while no hero is close to it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/ai/AINode.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/bosses/office/BossFight_BOSS02_CHINATOWN.h"

namespace zot {

class BossFight_BOSS02_CHINATOWN::MoveUnderTheTable : public IAIScriptDelegate {
public:
    MoveUnderTheTable(BossFight_BOSS02_CHINATOWN* bossFight, eng::Transform* target);
    bool ProcessAI(AIContext& context) override;

private:
    eng::Ref<BossFight_BOSS02_CHINATOWN> _bossFight;
    std::unique_ptr<MOVETO_OBJECT> _moveTo;
    eng::Ref<eng::Transform> _target;
};

class BossFight_BOSS02_CHINATOWN::CollectMoneyFromStrongBox : public IAIScriptDelegate {
public:
    static inline bool canChangeTarget = false;  // shared by every instance: the boss must pick another box

    CollectMoneyFromStrongBox(BossFight_BOSS02_CHINATOWN* bossFight, std::vector<StrongBox*> strongBoxes);
    void SelectStrongBox();
    bool ProcessAI(AIContext& context) override;
    StrongBox* currentStrongBox() const { return _currentStrongBox.Get(); }

private:
    eng::Ref<BossFight_BOSS02_CHINATOWN> _bossFight;
    std::unique_ptr<MOVETO_OBJECT> _moveTo;
    std::vector<eng::Ref<StrongBox>> _strongBoxes;
    eng::Ref<StrongBox> _currentStrongBox;
};

class BossFight_BOSS02_CHINATOWN::RunAwayToElevator : public IAIScriptDelegate {
public:
    RunAwayToElevator(BossFight_BOSS02_CHINATOWN* bossFight, ElevatorDoor* target);
    bool ProcessAI(AIContext& context) override;

private:
    eng::Ref<BossFight_BOSS02_CHINATOWN> _bossFight;
    std::unique_ptr<MOVETO_OBJECT> _moveTo;
    eng::Ref<ElevatorDoor> _target;
};

class BossFight_BOSS02_CHINATOWN::PatrolStrongBoxes : public ZFC::YesNo {
public:
    static constexpr float WATCH_TIME = 4.0f;

    PatrolStrongBoxes() = default;
    PatrolStrongBoxes(BossFight_BOSS02_CHINATOWN* bossFight, StrongBox* target);
    void Do() override;
    StrongBox* target() const { return _target.Get(); }

private:
    eng::Ref<BossFight_BOSS02_CHINATOWN> _bossFight;
    std::unique_ptr<MOVETO_OBJECT> _moveTo;
    eng::Ref<StrongBox> _target;
    float _reachedTime = 0.0f;
};

}  // namespace zot
