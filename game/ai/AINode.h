// The node classes of the flowchart framework. A node runs Begin, Do and End on each execution; task
// nodes pass on to `next`, decisions to `yes` or `no`, RESTART makes the next frame begin at its target
// and CHANGECHART asks the runner for another chart. Successors run one after the other in a loop (not
// nested calls), with a cap on the steps of one chain so that a chart looping without a RESTART cannot
// hang the frame; a node that needs code after the rest of its chain overrides AfterChain.
//
// Node parameters are registered fields with a float, string or bool mark and an index into the
// record's lists (see the registration blocks of the node files).
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace zot {

class AIContext;
class Character;

namespace ZFC {

struct AINodeTemplate;

class AINode : public eng::Reflected {
public:
    // Steps one chain may take before it is cut (and reported once per node).
    static constexpr int kMaxChainSteps = 256;

    AIContext* _context = nullptr;  // the execution in progress
    bool dontExecNextNode = false;  // exec-always nodes: skip the ones after this one for the frame

    ~AINode() override = default;
    // This node and the chain after it.
    virtual void Exec(AIContext& context);
    virtual void Initialize() {}
    virtual void Begin() {}
    virtual void Do() {}
    virtual void End() {}
    // Where the chain goes after End; none ends it.
    virtual AINode* Successor() const { return nullptr; }
    // Run after the rest of the chain when wantsAfterChain() is true.
    virtual bool wantsAfterChain() const { return false; }
    virtual void AfterChain() {}

    // Copies the record's parameters into the marked fields. Works on a copy of the lists: a short list
    // gives the default (0, "", false) without touching the shared chart.
    void DumpTemplateParams(const AINodeTemplate& t);

    Character* character() const;
    AIContext* context() const { return _context; }

protected:
    // One execution of this node alone: context, Begin, Do, End.
    virtual void RunOnce(AIContext& context);
    static void RunChain(AINode* first, AIContext& context);

private:
    bool reportedCut_ = false;
};

class Task : public AINode {
public:
    AINode* next = nullptr;
    AINode* Successor() const override { return next; }
};

class YesNo : public AINode {
public:
    AINode* yes = nullptr;
    AINode* no = nullptr;
    bool result() const { return _result; }
    AINode* Successor() const override { return _result ? yes : no; }
    // Run the yes or the no successor with the node's context, when it is set.
    void Yes();
    void No();

protected:
    bool _result = false;
};

class RESTART : public AINode {
public:
    AINode* firstNode = nullptr;
    RESTART() = default;
    explicit RESTART(AINode* first) : firstNode(first) {}
    void Do() override;
};

class CHANGECHART : public AINode {
public:
    std::string otherChartName;
    CHANGECHART() = default;
    explicit CHANGECHART(std::string name) : otherChartName(std::move(name)) {}
    void Do() override;
};

}  // namespace ZFC
}  // namespace zot
