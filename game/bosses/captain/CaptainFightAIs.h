// The scripts the captain fight plugs into its characters' AI contexts. Each frame the character's chart
// asks its script through the script-delegate node; the script writes the character's virtual pad and
// answers yes or no, and the chart branches on that (yes: the script has nothing for the character now).
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/bosses/captain/BossFight_MINIBOSS00_CAPTAIN.h"

namespace zot {

// Walks to an item and takes it: a MOVETO_PICKABLEITEM whose yes successor grabs it.
struct CaptainFightWalkToItem {
    MOVETO_PICKABLEITEM moveToPickable;
    GRAB_PICKABLEITEM grabPickable;
    void Run(AIContext& context, PickableItem* item, bool runByDistance);
};

class BossFight_MINIBOSS00_CAPTAIN::Phase1::JosparAI : public IAIScriptDelegate {
public:
    explicit JosparAI(BossFight_MINIBOSS00_CAPTAIN* fight) : _bossFight(fight) {}
    bool ProcessAI(AIContext& context) override;
    bool UpdateThrowItems(AIContext& context);

private:
    eng::Ref<BossFight_MINIBOSS00_CAPTAIN> _bossFight;
    std::unique_ptr<MOVETO_OBJECT> _moveTo;
    float _time = 0.0f, _throwItemTime = 0.0f, _phaseChangeTime = 0.0f;
};

class BossFight_MINIBOSS00_CAPTAIN::Phase1::CaptainAI : public IAIScriptDelegate {
public:
    explicit CaptainAI(BossFight_MINIBOSS00_CAPTAIN* fight) : _bossFight(fight) {}
    bool ProcessAI(AIContext& context) override;

private:
    eng::Ref<BossFight_MINIBOSS00_CAPTAIN> _bossFight;
    CaptainFightWalkToItem _walk;
    eng::Ref<eng::GameObject> _target;
    float _changeTargetTime = 20.0f;  // high: the first flight picks a target at once
};

class BossFight_MINIBOSS00_CAPTAIN::Phase2::QuabAI : public IAIScriptDelegate {
public:
    explicit QuabAI(BossFight_MINIBOSS00_CAPTAIN* fight) : _bossFight(fight) {}
    bool ProcessAI(AIContext& context) override;

private:
    eng::Ref<BossFight_MINIBOSS00_CAPTAIN> _bossFight;
    CaptainFightWalkToItem _walk;
};

class BossFight_MINIBOSS00_CAPTAIN::Phase2::OrvanelAI : public IAIScriptDelegate {
public:
    explicit OrvanelAI(BossFight_MINIBOSS00_CAPTAIN* fight) : _bossFight(fight) {}
    bool ProcessAI(AIContext& context) override;

private:
    eng::Ref<BossFight_MINIBOSS00_CAPTAIN> _bossFight;
    CaptainFightWalkToItem _walk;
};

class BossFight_MINIBOSS00_CAPTAIN::Phase2::JosparAI : public IAIScriptDelegate {
public:
    explicit JosparAI(BossFight_MINIBOSS00_CAPTAIN* fight) : _bossFight(fight) {}
    bool ProcessAI(AIContext& context) override;

private:
    eng::Ref<BossFight_MINIBOSS00_CAPTAIN> _bossFight;
    std::unique_ptr<MOVETO_OBJECT> _moveTo;
    float _changeTargetTime = 20.0f;
    eng::Ref<eng::GameObject> _targetGO;
    float _waitOnTargetTime = 10.0f;
    float _dropTime = 0.0f;
};

class BossFight_MINIBOSS00_CAPTAIN::Phase3::CaptainAI : public IAIScriptDelegate {
public:
    explicit CaptainAI(BossFight_MINIBOSS00_CAPTAIN* fight) : _bossFight(fight) {}
    bool ProcessAI(AIContext& context) override;

private:
    eng::Ref<BossFight_MINIBOSS00_CAPTAIN> _bossFight;
    std::unique_ptr<MOVETO_OBJECT> _moveToTarget;
    bool _done = false;
};

}  // namespace zot
