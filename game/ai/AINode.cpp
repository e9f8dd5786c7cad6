// Node execution and parameter binding for the flowchart framework classes.
#include "game/ai/AINode.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/ai/AI.h"
#include "game/ai/AITemplate.h"
#include "game/characters/CharacterCommander.h"

namespace zot::ZFC {

// Runs flowchart nodes: Exec hands the node to RunChain, which loops over RunOnce and Successor
// until a node has nowhere to go. A node keeps a pointer to the context it last ran with, and
// character, Yes, No, RESTART and CHANGECHART reach the execution through it. RESTART and
// CHANGECHART only leave a request in that context. DumpTemplateParams fills the marked fields of
// a node from its chart record.
Character* AINode::character() const { return _context ? _context->character() : nullptr; }

void AINode::RunOnce(AIContext& context) {
    // Set before Begin because the hooks take no argument and read the context from the node. It
    // stays set after End, so AfterChain can still use it.
    _context = &context;
    Begin();
    Do();
    End();
}

void AINode::Exec(AIContext& context) { RunChain(this, context); }

void AINode::RunChain(AINode* first, AIContext& context) {
    // Nodes that asked to run code once the rest of their chain is done, innermost last.
    std::vector<AINode*> after;
    AINode* node = first;
    int steps = 0;
    while (node) {
        // The count goes up before the node runs, so nodes 1 to 256 run and the 257th does not;
        // AfterChain still follows for those that ran.
        if (++steps > kMaxChainSteps) {
            if (!first->reportedCut_) {
                first->reportedCut_ = true;
                eng::Log::Error("Flow chart chain cut after " + std::to_string(kMaxChainSteps) +
                                " steps: it loops without a RESTART or CHANGECHART");
            }
            break;
        }
        node->RunOnce(context);
        if (node->wantsAfterChain()) after.push_back(node);
        // Asked only after RunOnce, so a decision can set its result in Do and have it pick the
        // branch.
        node = node->Successor();
    }
    for (auto it = after.rbegin(); it != after.rend(); ++it) (*it)->AfterChain();
}

void AINode::DumpTemplateParams(const AINodeTemplate& t) {
    const eng::ClassInfo* cls = eng::Registry::Of(*this);
    if (!cls) return;
    // A copy: padding for short lists must not change the chart every runner shares.
    Params data = t.data;
    for (const auto& f : cls->AllFields()) {
        if (!f || f->flags.paramMark == 0 || f->flags.paramIndex < 0) continue;
        const auto index = static_cast<std::size_t>(f->flags.paramIndex);
        eng::FieldView view(f->OwnerOf(*this), f.get());
        switch (f->flags.paramMark) {
            case 'f':
                // A one-entry list read at index 2 grows to three entries and gives 0.
                if (data.floats.size() <= index) data.floats.resize(index + 1, 0.0f);
                view.Set<float>(data.floats[index]);
                break;
            case 's':
                if (data.strings.size() <= index) data.strings.resize(index + 1);
                view.Set<std::string>(data.strings[index]);
                break;
            case 'b':
                if (data.bools.size() <= index) data.bools.resize(index + 1, false);
                view.Set<bool>(data.bools[index]);
                break;
            default: break;
        }
    }
}

void YesNo::Yes() {
    if (yes && _context) yes->Exec(*_context);
}

void YesNo::No() {
    if (no && _context) no->Exec(*_context);
}

void RESTART::Do() {
    if (_context) _context->firstNode = firstNode;
}

void CHANGECHART::Do() {
    if (_context) _context->changeChartName = otherChartName;
}

namespace {

const auto kRegNode = eng::Register<AINode>("ZFC.AINode");
const auto kRegTask = eng::Register<Task, AINode>("ZFC.Task");
const auto kRegYesNo = eng::Register<YesNo, AINode>("ZFC.YesNo");
const auto kRegRestart = eng::Register<RESTART, AINode>("ZFC.RESTART");
const auto kRegChange = eng::Register<CHANGECHART, AINode>("ZFC.CHANGECHART");

}  // namespace

}  // namespace zot::ZFC
