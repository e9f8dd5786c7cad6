// The flowchart AI as the character framework sees it: an AI runs one frame and returns the virtual pad
// the computer input source takes; the context is the per-character memory its nodes share; the runner
// AI_FC builds node objects from a chart and runs them each frame.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/ai/AINode.h"
#include "game/ai/AITemplate.h"
#include "game/ai/BTContext.h"
#include "game/characters/input/InputState.h"

namespace zot {

class BreakableItem;
class Character;
class CharacterCommander;
class IAIScriptDelegate;
class InteractiveItem;
class PickableItem;

class AIContext : public ZBT::BTContext {
public:
    bool execAlwaysNodes = true;
    eng::Ref<CharacterCommander> commander;
    InputState inputState;             // the AI's own virtual pad
    ZFC::AINode* firstNode = nullptr;  // where the next frame's chain begins; none: the chart's first node
    float idleTime = 0.0f;
    std::string changeChartName;
    eng::Ref<PickableItem> pickableItem;
    eng::Ref<BreakableItem> breakableItem;
    eng::Ref<InteractiveItem> interactiveItem;
    IAIScriptDelegate* scriptDelegate = nullptr;
    // When the delegate is a scene object, its handle: a destroyed delegate then reads as none.
    eng::Ref<eng::Object> scriptDelegateObject;
    bool scriptDelegateIsObject = false;
    std::string debugStr;

    Character* character() const;
    void SetScriptDelegate(IAIScriptDelegate* delegate);
    // The handed-over delegate, or none when it was never set or its object is gone.
    IAIScriptDelegate* GetScriptDelegate() const;
    static AIContext* Wrap(ZBT::BTContext* context) { return dynamic_cast<AIContext*>(context); }
};

class IAI {
public:
    virtual ~IAI() = default;
    virtual InputState& Exec(AIContext& context) = 0;
    virtual std::string ToText() const { return {}; }
};

class AI_FC : public IAI {
public:
    // Loads the chart "AI/" + name and builds its nodes; with `cache` the nodes already built are kept.
    void Initialize(const std::string& flowChartTemplateName, bool cache);
    InputState& Exec(AIContext& context) override;
    std::string ToText() const override { return _debugCurrentChartName + " " + _currentContextDebugString; }

    ZFC::AINode* GetNode(const std::string& nodeID) const;
    // Other code's own exec-always nodes, under a key (it calls the node's Initialize itself).
    void AddExecAlwaysNodes(const std::string& id, std::unique_ptr<ZFC::AINode> node);
    void ClearExecAlwaysNodes();
    // A change to a chart of the current folder, applied at the end of the next Exec.
    void ChangeChartTemplate(const std::string& chartPrefabName) { _changeChartName = chartPrefabName; }
    // Loads a chart of the current folder at once; the context's first node is left as it is.
    void ChangeChart(const std::string& chartName, bool cache) { Initialize(_relativePath + chartName, cache); }
    void ExecChangeChart(AIContext& context);

    const AITemplate* currentFCTemplate() const { return _flowChartTemplate.get(); }
    const std::string& relativePath() const { return _relativePath; }
    const std::string& templateName() const { return templateName_; }
    // Kept for callers that knew the folder under this name.
    const std::string& folder() const { return _relativePath; }
    const std::vector<std::pair<std::string, std::unique_ptr<ZFC::AINode>>>& execAlwaysNodesByID() const {
        return _execAlwaysNodesByID;
    }

private:
    void InitializeNodeInstances(bool cache);
    std::unique_ptr<ZFC::AINode> MakeNode(const ZFC::AINodeTemplate& t) const;
    // A node dropped while a frame runs may still be on its way through the chain: it is kept until
    // the frame ends.
    void Retire(std::unique_ptr<ZFC::AINode> node);

    int executing_ = 0;
    std::vector<std::unique_ptr<ZFC::AINode>> retired_;
    // The chain nodes now built: a context's first node that is not among them (its chart was rebuilt
    // from scratch) is not run.
    std::unordered_set<const ZFC::AINode*> live_;

    std::shared_ptr<const AITemplate> _flowChartTemplate;
    std::unordered_map<std::string, std::unique_ptr<ZFC::AINode>> _nodeInstancesByID;
    std::string _firstNodeID;
    std::string _changeChartName;
    std::string _relativePath;
    std::vector<std::pair<std::string, std::unique_ptr<ZFC::AINode>>> _execAlwaysNodesByID;
    std::string _debugCurrentChartName;
    std::string _currentContextDebugString;
    std::string templateName_;
};

struct AI {
    // A new runner of that type on every call.
    template <class T>
    static std::unique_ptr<T> Get() {
        return std::make_unique<T>();
    }
    // The one shared runner of that type.
    template <class T>
    static T& GetStatic() {
        static T instance;
        return instance;
    }
};

}  // namespace zot
