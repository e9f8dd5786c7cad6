// Node execution, the composites' result rules, state machines and the tree's node list.
#include "game/ai/bt/BT.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace zot::ZBT {

namespace {

// Runs behaviour trees. BT::Exec makes itself the context's current tree and executes the root;
// NODE::Exec checks the tags, then runs Begin, Do and End, and composites call Exec on their
// children and combine the results. The resume point of a SEQUENCE and the state of an FSM sit in
// the context's blackboard under the node's address, so they differ per context, while child and
// state lists are built once and kept in the nodes. CHANGE_STATE reaches its machine through the
// current tree's node list. The constant below is what accessors return by reference when a
// parameter is absent.
const BTParam kNoParam;

}  // namespace

// ---- parameters ----

NODE* BTParam::node() const {
    if (!data_) return nullptr;
    const auto* n = std::get_if<std::shared_ptr<NODE>>(data_.get());
    return n ? n->get() : nullptr;
}

std::optional<double> BTParam::number() const {
    if (!data_) return std::nullopt;
    if (const auto* i = std::get_if<std::int64_t>(data_.get())) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(data_.get())) return *d;
    return std::nullopt;
}

const std::string* BTParam::text() const { return data_ ? std::get_if<std::string>(data_.get()) : nullptr; }

bool BTParam::Equals(const BTParam& other) const {
    if (empty() || other.empty()) return empty() && other.empty();
    if (SameAs(other)) return true;
    const auto a = number(), b = other.number();
    // Integers and floating values meet here, so 3 equals 3.0. Anything else must match in both
    // kind and value: the text "3" is not the number 3.
    if (a && b) return *a == *b;
    return *data_ == *other.data_;
}

std::string BTParam::ToText() const {
    if (const std::string* s = text()) return *s;
    // Taken before number() so that integers keep their digits: 1234567 prints in full, while the
    // double 1234567.0 goes through %g and gives 1.23457e+06.
    if (const auto* i = data_ ? std::get_if<std::int64_t>(data_.get()) : nullptr) return std::to_string(*i);
    if (const auto d = number()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", *d);
        return buf;
    }
    if (node()) return "<node>";
    return {};
}

// ---- NODE ----

RESULT NODE::Exec(BTContext& context) {
    // Stored first because CheckTags and Do read it. An ignored node runs neither Begin nor End.
    _currentContext = &context;
    if (!CheckTags()) return RESULT::IGNORED;
    Begin();
    const RESULT r = Do();
    End(r);
    return r;
}

bool NODE::CheckTags() {
    if (_exclusiveTag == 0) return true;
    const auto t = _currentContext ? _currentContext->GetTags() : 0u;
    // The mask is read as a signed number: a context with no tags, or only the top bit, runs no tagged node.
    if (static_cast<std::int32_t>(t) <= 0) return false;
    // With exclusive mask 6 and forbidden mask 8, context tags 2 let the node run (6 & 2 = 2),
    // tags 10 block it (8 & 10 = 8), and tags 1 share no exclusive bit.
    return HasExclusiveTags(t) && !HasForbiddenTags(t);
}

std::shared_ptr<NODE> NODE::ExclusiveTags(std::uint32_t tagMask) {
    _exclusiveTag = tagMask;
    return shared_from_this();
}

std::shared_ptr<NODE> NODE::ForbiddenTags(std::uint32_t tagMask) {
    _forbiddenTag = tagMask;
    return shared_from_this();
}

bool NODE::HasExclusiveTags(std::uint32_t tagMask) const {
    return static_cast<std::int32_t>(_exclusiveTag & tagMask) > 0;
}

// Any shared bit blocks: a forbidden mask says which tags switch the node off.
bool NODE::HasForbiddenTags(std::uint32_t tagMask) const { return (_forbiddenTag & tagMask) != 0; }

// ---- children ----

const std::vector<NODE*>& NODE_WITH_CHILDS::childs() {
    // The list is taken once, skipping parameters that are not nodes; parameters added after the
    // first call are not seen. The raw pointers own nothing: paramList keeps the children alive.
    if (!_childsBuilt) {
        _childsBuilt = true;
        for (const BTParam& p : paramList)
            if (NODE* n = p.node()) _childs.push_back(n);
    }
    return _childs;
}

NODE* NODE_WITH_ONE_CHILD::child() {
    // A flag apart from _child, since null is also a possible answer; the warning then comes once,
    // not on every run.
    if (!_childTaken) {
        _childTaken = true;
        if (!paramList.empty()) {
            _child = paramList.front().node();
            if (!_child && !paramList.front().empty())
                eng::Log::Warning("Behaviour tree: a one-child node's first parameter is not a node; it runs alone");
        }
    }
    return _child;
}

// ---- composites ----

RESULT ROOT::Do() {
    for (NODE* c : childs()) c->Exec(*_currentContext);
    return RESULT::SUCCESS;
}

RESULT PARALLEL::Do() {
    for (NODE* c : childs()) c->Exec(*_currentContext);
    return RESULT::SUCCESS;
}

RESULT SELECTOR::Do() {
    for (NODE* c : childs()) {
        const RESULT r = c->Exec(*_currentContext);
        // FAILURE and IGNORED both move on to the next child, so an empty list, or one with only
        // ignored children, ends as FAILURE.
        if (r == RESULT::SUCCESS || r == RESULT::RUNNING) return r;
    }
    return RESULT::FAILURE;
}

RESULT SEQUENCE::Do() {
    using V = NODE_WITH_CHILDS_VARIABLES;
    BTContext& ctx = *_currentContext;
    const auto& list = childs();
    std::size_t start = 0;
    if (_beginFromRunningNode) {
        // If the second of three children returns RUNNING, 1 is stored and the next run starts
        // there, without executing the first again. A FAILURE is stored in the same way.
        const int stored = ctx.Get<int>(this, V::LAST_RUNNING_NODE, 0);
        // A stored index past the list (it cannot shrink, but the memory is the context's) starts over.
        start = stored > 0 && static_cast<std::size_t>(stored) < list.size() ? static_cast<std::size_t>(stored) : 0;
    }
    for (std::size_t i = start; i < list.size(); ++i) {
        const RESULT r = list[i]->Exec(ctx);
        // IGNORED counts as passed: a child switched off by its tags does not hold up the
        // sequence.
        if (r == RESULT::FAILURE || r == RESULT::RUNNING) {
            if (_beginFromRunningNode) ctx.Set<int>(this, V::LAST_RUNNING_NODE, static_cast<int>(i));
            return r;
        }
    }
    if (_beginFromRunningNode) ctx.Set<int>(this, V::LAST_RUNNING_NODE, 0);
    return RESULT::SUCCESS;
}

RESULT NOT::Do() {
    NODE* c = child();
    if (!c) return RESULT::SUCCESS;
    switch (c->Exec(*_currentContext)) {
        case RESULT::SUCCESS: return RESULT::FAILURE;
        case RESULT::FAILURE: return RESULT::SUCCESS;
        default: return RESULT::RUNNING;
    }
}

RESULT TRUE::Do() {
    if (NODE* c = child()) c->Exec(*_currentContext);
    return RESULT::SUCCESS;
}

RESULT FALSE::Do() {
    if (NODE* c = child()) c->Exec(*_currentContext);
    return RESULT::FAILURE;
}

RESULT ACTION::Do() {
    eng::Log::Info(paramList.empty() ? std::string() : paramList.front().ToText());
    return RESULT::SUCCESS;
}

// ---- state machines ----

const BTParam& STATE::ID() const { return paramList.empty() ? kNoParam : paramList.front(); }

const BTParam& FSM::ID() const { return paramList.empty() ? kNoParam : paramList.front(); }

void FSM::Begin() {
    if (_statesBuilt) return;
    _statesBuilt = true;
    for (NODE* c : childs()) {
        auto* s = dynamic_cast<STATE*>(c);
        if (!s) continue;
        if (s->ID().empty()) {
            eng::Log::Warning("Behaviour tree: a state without an ID is left out of its state machine");
            continue;
        }
        bool replaced = false;
        // A repeated ID keeps its place in the list but leads to the later state. The place
        // matters because the front entry is the fallback start state.
        for (auto& [id, state] : _statedByID)
            if (id.Equals(s->ID())) {
                state = s;
                replaced = true;
            }
        if (!replaced) _statedByID.emplace_back(s->ID(), s);
    }
}

void FSM::ChangeState(const BTParam& stateID) {
    if (_currentContext) ChangeState(*_currentContext, stateID);
}

void FSM::ChangeState(BTContext& context, const BTParam& stateID) {
    // Only records the ID; the new state runs the next time Do asks for CurrentState.
    context.Set<BTParam>(this, CURRENT_STATE_VARNAME, stateID);
}

STATE* FSM::CurrentState() {
    if (!_currentContext) return nullptr;
    // The stored ID comes first, then _beginFromStateID, then the first listed state. An ID that
    // matches no state gives null, and so FAILURE in Do, with no fallback to the first state.
    BTParam id = _currentContext->Get<BTParam>(this, CURRENT_STATE_VARNAME, BTParam());
    if (id.empty()) id = _beginFromStateID;
    if (id.empty()) return _statedByID.empty() ? nullptr : _statedByID.front().second;
    for (const auto& [key, state] : _statedByID)
        if (key.Equals(id)) return state;
    return nullptr;
}

RESULT FSM::Do() {
    STATE* s = CurrentState();
    return s ? s->Exec(*_currentContext) : RESULT::FAILURE;
}

FSM* FSM::GetByID(BTContext& context, const BTParam& fsmID) {
    // Only a tree sets itself as the current one (BT::Exec).
    auto* tree = static_cast<BT*>(const_cast<void*>(context.currentBT()));
    if (!tree) return nullptr;
    for (NODE* n : tree->nodes()) {
        auto* f = dynamic_cast<FSM*>(n);
        if (f && f->ID().SameAs(fsmID)) return f;
    }
    return nullptr;
}

const BTParam& CHANGE_STATE::fsmID() const { return paramList.size() >= 2 ? paramList[0] : kNoParam; }
const BTParam& CHANGE_STATE::stateID() const { return paramList.size() >= 2 ? paramList[1] : kNoParam; }

RESULT CHANGE_STATE::Do() {
    if (paramList.size() < 2) {
        eng::Log::Warning("Behaviour tree: CHANGE_STATE needs a state machine ID and a state ID");
        return RESULT::FAILURE;
    }
    FSM* fsm = FSM::GetByID(*_currentContext, fsmID());
    if (!fsm) return RESULT::FAILURE;
    // Into this context's memory: the machine may not have run in it yet.
    fsm->ChangeState(*_currentContext, stateID());
    return RESULT::SUCCESS;
}

// ---- tags ----

std::uint32_t ENABLE_TAGS::tags() const {
    const auto n = paramList.empty() ? std::nullopt : paramList.front().number();
    // The step through int64 gives negative values a defined result: -1 becomes a mask with all 32
    // bits set. A missing or non-number parameter gives 0, which changes nothing in ADD mode and
    // clears the tags otherwise.
    return n ? static_cast<std::uint32_t>(static_cast<std::int64_t>(*n)) : 0u;
}

RESULT ENABLE_TAGS::Do() {
    if (mode == MODE::ADD) _currentContext->AddTags(tags());
    else _currentContext->SetTags(tags());
    return RESULT::SUCCESS;
}

// ---- trees ----

RESULT BT::Exec(BTContext& context) {
    // Must precede the run: FSM::GetByID finds the tree through the context while nodes execute.
    context.SetCurrentBT(this);
    return _root ? _root->Exec(context) : RESULT::FAILURE;
}

const std::vector<NODE*>& BT::nodes() {
    if (!_nodesBuilt) {
        _nodesBuilt = true;
        AddNode(_root.get());
    }
    return _nodes;
}

void BT::AddNode(NODE* node) {
    if (!node) return;
    // A parent goes in before its children, and these in parameter order, so GetByID returns the
    // first match in that order.
    _nodes.push_back(node);
    if (auto* many = dynamic_cast<NODE_WITH_CHILDS*>(node)) {
        for (NODE* c : many->childs()) AddNode(c);
    } else if (auto* one = dynamic_cast<NODE_WITH_ONE_CHILD*>(node)) {
        AddNode(one->child());
    }
}

namespace {

const auto kRegBTComponent = eng::Register<BTComponent, eng::Component>("ZBT.BTComponent");

}  // namespace

}  // namespace zot::ZBT
