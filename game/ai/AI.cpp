// The flowchart runner: node objects from a chart, one frame of the chain plus the exec-always nodes,
// chart changes relative to the chart's folder.
#include "game/ai/AI.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"

namespace zot {

// Resolved through the commander handle on every call, so it gives null once the handle no longer
// leads to a commander. Callers must test the result, as Exec does before the flicker filter.
Character* AIContext::character() const {
    CharacterCommander* c = commander.Get();
    return c ? c->character() : nullptr;
}

// The folder is the name up to and including its last slash: "Common/Void" gives "Common/", and a
// name without a slash gives an empty folder. Later chart changes are added to that folder. If no
// template comes back, the first node ID ends up empty, so Exec finds no chain to start.
void AI_FC::Initialize(const std::string& flowChartTemplateName, bool cache) {
    templateName_ = flowChartTemplateName;
    _debugCurrentChartName = flowChartTemplateName;
    _flowChartTemplate = AITemplate::Get(flowChartTemplateName);
    const auto slash = flowChartTemplateName.rfind('/');
    _relativePath = slash == std::string::npos ? std::string() : flowChartTemplateName.substr(0, slash + 1);
    InitializeNodeInstances(cache);
    _firstNodeID = _flowChartTemplate ? _flowChartTemplate->startingNode.next : std::string();
}

// Gives null when the template has no class or the registry creates nothing, and the callers then
// skip that node. The node's Initialize runs before it receives the template's parameters, so it
// can't rely on them.
std::unique_ptr<ZFC::AINode> AI_FC::MakeNode(const ZFC::AINodeTemplate& t) const {
    const eng::ClassInfo* cls = t.GetInstanceType();
    if (!cls) return nullptr;
    auto node = eng::Registry::Create<ZFC::AINode>(cls->name);
    if (!node) return nullptr;
    node->Initialize();
    node->DumpTemplateParams(t);
    return node;
}

// Outside a frame the node is destroyed right here, when the parameter goes out of scope.
void AI_FC::Retire(std::unique_ptr<ZFC::AINode> node) {
    if (node && executing_ > 0) retired_.push_back(std::move(node));
}

void AI_FC::ClearExecAlwaysNodes() {
    for (auto& [key, n] : _execAlwaysNodesByID) Retire(std::move(n));
    _execAlwaysNodesByID.clear();
}

void AI_FC::InitializeNodeInstances(bool cache) {
    if (!cache) {
        for (auto& [id, n] : _nodeInstancesByID) Retire(std::move(n));
        _nodeInstancesByID.clear();
        // Must be emptied together with the map: Exec uses this set to recognise a context's
        // pointer into the old nodes.
        live_.clear();
        ClearExecAlwaysNodes();
    }
    const AITemplate* chart = _flowChartTemplate.get();
    if (!chart) return;
    for (const auto& t : chart->nodeTemplates) {
        // With the cache on, a node built earlier under this ID keeps its object and parameters;
        // just its links are redone below.
        if (_nodeInstancesByID.count(t.ID)) continue;
        if (auto node = MakeNode(t)) {
            live_.insert(node.get());
            _nodeInstancesByID.emplace(t.ID, std::move(node));
        }
    }
    // Links are set again on every build, also on nodes kept from an earlier one. The casts guard against
    // an ID that another chart gave to a node of another kind.
    using ZFC::BASETYPE;
    // A second pass, because a link may name a node further down the list or loop back to an
    // earlier one. An empty or unknown ID becomes a null link.
    for (const auto& t : chart->nodeTemplates) {
        ZFC::AINode* node = GetNode(t.ID);
        switch (t.baseType) {
            case BASETYPE::TASK:
                if (auto* task = dynamic_cast<ZFC::Task*>(node)) task->next = GetNode(t.next);
                break;
            case BASETYPE::YESNO:
                if (auto* yn = dynamic_cast<ZFC::YesNo*>(node)) {
                    yn->no = GetNode(t.no);
                    yn->yes = GetNode(t.yes);
                }
                break;
            case BASETYPE::RESTART:
                if (auto* r = dynamic_cast<ZFC::RESTART*>(node)) r->firstNode = GetNode(t.restartFrom);
                break;
            case BASETYPE::CHANGECHART:
                if (auto* c = dynamic_cast<ZFC::CHANGECHART*>(node)) c->otherChartName = t.labelName;
                break;
            case BASETYPE::EMPTY: break;
        }
    }
    for (const auto& t : chart->nodesTemplatesExecAlways) {
        const eng::ClassInfo* cls = t.FindInstanceType();
        if (!cls) continue;
        bool present = false;
        // Keyed by class name, so the chart adds no second node of a class already present,
        // whether it came from an earlier chart or was added by other code under that key.
        for (const auto& [key, n] : _execAlwaysNodesByID) present = present || key == cls->name;
        if (present) continue;
        if (auto node = MakeNode(t)) _execAlwaysNodesByID.emplace_back(cls->name, std::move(node));
    }
}

ZFC::AINode* AI_FC::GetNode(const std::string& nodeID) const {
    if (nodeID.empty()) return nullptr;
    auto it = _nodeInstancesByID.find(nodeID);
    return it == _nodeInstancesByID.end() ? nullptr : it->second.get();
}

void AI_FC::AddExecAlwaysNodes(const std::string& id, std::unique_ptr<ZFC::AINode> node) {
    if (!node) return;
    for (auto& [key, n] : _execAlwaysNodesByID)
        if (key == id) {
            Retire(std::move(n));
            // The new node takes over the old one's slot, so its place in the running order stays
            // the same.
            n = std::move(node);
            return;
        }
    _execAlwaysNodesByID.emplace_back(id, std::move(node));
}

InputState& AI_FC::Exec(AIContext& context) {
    ++executing_;
    // The pointer is just looked up here, not followed, since its node may already be destroyed.
    if (context.firstNode && !live_.count(context.firstNode)) context.firstNode = nullptr;
    if (!context.firstNode) context.firstNode = GetNode(_firstNodeID);
    if (ZFC::AINode* first = context.firstNode) first->Exec(context);
    if (context.execAlwaysNodes) {
        // By index: a node may add exec-always nodes of its own while the pass runs.
        for (std::size_t i = 0; i < _execAlwaysNodesByID.size(); ++i) {
            // The raw pointer outlives changes to the list made by the node itself: growing the
            // vector moves the owners and not the nodes, and a replaced node waits in retired_.
            // Reading dontExecNextNode afterwards depends on that.
            ZFC::AINode* n = _execAlwaysNodesByID[i].second.get();
            n->Exec(context);
            if (n->dontExecNextNode) break;
        }
    }
    // Comes after both passes, so a new chart's first node runs in the next frame.
    ExecChangeChart(context);
    if (Character* c = context.character()) context.inputState.AntiDirectionFlickeringV2(*c);
    // The counter allows for nested calls: the outermost one alone may free the retired nodes.
    if (--executing_ == 0) retired_.clear();
    return context.inputState;
}

// With both names set, both charts load in turn and the runner's own wins. Its folder is then the
// one the first change left: from "Boss/", a context name "P2/Main" followed by "Rage" ends at
// "Boss/P2/Rage".
void AI_FC::ExecChangeChart(AIContext& context) {
    if (!context.changeChartName.empty()) {
        Initialize(_relativePath + context.changeChartName, true);
        context.firstNode = nullptr;
    }
    if (!_changeChartName.empty()) {
        Initialize(_relativePath + _changeChartName, true);
        context.firstNode = nullptr;
    }
    context.changeChartName.clear();
    _changeChartName.clear();
}

}  // namespace zot
