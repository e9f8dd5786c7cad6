// The behaviour-tree framework: trees written in code as nested factory calls
// (`ROOT({SELECTOR({SEQUENCE({...}), ...})})`), run from the root once per frame. Each node answers a
// RESULT, composites combine their children's answers, a tag mask on the context lets nodes switch
// themselves off, and node memories live in the context's blackboard, so one tree serves many contexts.
//
// Nodes are shared: a node's children are the node entries of its parameter list, which owns them. A tree
// keeps its root; the root keeps the rest.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "game/ai/BTContext.h"

namespace zot::ZBT {

class NODE;
class BT;

// One entry of a node's parameter list: a child node or a plain value. Copies share one value object,
// which is what an FSM's ID is matched by (see FSM::GetByID): the ID passed to CHANGE_STATE must be a
// copy of the one the FSM was built with, not an equal value made anew.
class BTParam {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string, std::shared_ptr<NODE>>;

    BTParam() = default;
    template <class T>
    requires std::is_base_of_v<NODE, T> BTParam(std::shared_ptr<T> node)
        : data_(std::make_shared<const Value>(std::shared_ptr<NODE>(std::move(node)))) {}
    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) BTParam(T v)
        : data_(std::make_shared<const Value>(static_cast<std::int64_t>(v))) {}
    BTParam(double v) : data_(std::make_shared<const Value>(v)) {}
    BTParam(float v) : data_(std::make_shared<const Value>(static_cast<double>(v))) {}
    BTParam(const char* v) : data_(std::make_shared<const Value>(std::string(v ? v : ""))) {}
    BTParam(std::string v) : data_(std::make_shared<const Value>(std::move(v))) {}

    bool empty() const { return !data_ || std::holds_alternative<std::monostate>(*data_); }
    NODE* node() const;
    std::optional<double> number() const;
    const std::string* text() const;
    // The same value object (copies of one parameter).
    bool SameAs(const BTParam& other) const { return data_ && data_ == other.data_; }
    // Equal values (nodes by identity).
    bool Equals(const BTParam& other) const;
    std::string ToText() const;

private:
    std::shared_ptr<const Value> data_;
};

using ParamList = std::vector<BTParam>;

class NODE : public std::enable_shared_from_this<NODE> {
public:
    enum class RESULT : std::int32_t { SUCCESS = 0, FAILURE = 1, RUNNING = 2, IGNORED = 3 };

    ParamList paramList;

    NODE() = default;
    NODE(const NODE&) = delete;
    NODE& operator=(const NODE&) = delete;
    virtual ~NODE() = default;

    virtual RESULT Exec(BTContext& context);
    virtual void Begin() {}
    virtual RESULT Do() { return RESULT::SUCCESS; }
    virtual void End(RESULT) {}
    virtual bool CheckTags();

    // Builders: they return the node so that a tree's text can append them to a factory call.
    std::shared_ptr<NODE> ExclusiveTags(std::uint32_t tagMask);
    std::shared_ptr<NODE> ForbiddenTags(std::uint32_t tagMask);
    bool HasExclusiveTags(std::uint32_t tagMask) const;
    bool HasForbiddenTags(std::uint32_t tagMask) const;

    BTContext* currentContext() const { return _currentContext; }

protected:
    template <class T>
    std::shared_ptr<T> Self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    BTContext* _currentContext = nullptr;  // the execution in progress (nodes are shared by contexts)
    std::uint32_t _exclusiveTag = 0;
    std::uint32_t _forbiddenTag = 0;
};

using RESULT = NODE::RESULT;

class NODE_WITH_CHILDS : public NODE {
public:
    enum class NODE_WITH_CHILDS_VARIABLES : std::int32_t { LAST_RUNNING_NODE = 0 };
    // The node entries of the parameter list, in order; built on first use and kept.
    const std::vector<NODE*>& childs();

protected:
    std::vector<NODE*> _childs;
    bool _childsBuilt = false;
    std::int32_t _childCount = 0;  // kept for tree dumps; nothing counts on it
};

class NODE_WITH_ONE_CHILD : public NODE {
public:
    // The first parameter, when it is a node; taken on first use.
    NODE* child();

protected:
    NODE* _child = nullptr;
    bool _childTaken = false;
};

class ROOT : public NODE_WITH_CHILDS {
public:
    RESULT Do() override;
};

class SELECTOR : public NODE_WITH_CHILDS {
public:
    RESULT Do() override;
};

class SEQUENCE : public NODE_WITH_CHILDS {
public:
    RESULT Do() override;
    // Next frame begins at the child that last failed or ran instead of the first.
    std::shared_ptr<SEQUENCE> BeginFromRunningNode() {
        _beginFromRunningNode = true;
        return Self<SEQUENCE>();
    }

protected:
    bool _beginFromRunningNode = false;
};

class PARALLEL : public NODE_WITH_CHILDS {
public:
    RESULT Do() override;
};

class BLOCK : public PARALLEL {};
class AND : public SEQUENCE {};
class OR : public SELECTOR {};

class NOT : public NODE_WITH_ONE_CHILD {
public:
    RESULT Do() override;
};

class TRUE : public NODE_WITH_ONE_CHILD {
public:
    RESULT Do() override;
};

class FALSE : public NODE_WITH_ONE_CHILD {
public:
    RESULT Do() override;
};

class ACTION : public NODE {
public:
    RESULT Do() override;
};

class STATE : public BLOCK {
public:
    // The first parameter; the children are the node entries after it.
    const BTParam& ID() const;
};

class FSM : public NODE_WITH_CHILDS {
public:
    static constexpr const char* CURRENT_STATE_VARNAME = "CURRENT_STATE";

    // The first FSM of the context's current tree whose ID is that very parameter (copies of it).
    static FSM* GetByID(BTContext& context, const BTParam& fsmID);

    const BTParam& ID() const;
    // In the context of the execution in progress; the second form names the context.
    void ChangeState(const BTParam& stateID);
    void ChangeState(BTContext& context, const BTParam& stateID);
    std::shared_ptr<FSM> BeginFromState(BTParam stateID) {
        _beginFromStateID = std::move(stateID);
        return Self<FSM>();
    }

    void Begin() override;
    // Runs the current state and answers what it answers; FAILURE when there is no state to run.
    RESULT Do() override;
    STATE* CurrentState();

protected:
    std::vector<std::pair<BTParam, STATE*>> _statedByID;  // few states: a list searched by value
    bool _statesBuilt = false;
    BTParam _beginFromStateID;
};

class CHANGE_STATE : public NODE {
public:
    const BTParam& fsmID() const;
    const BTParam& stateID() const;
    RESULT Do() override;
};

class ENABLE_TAGS : public NODE {
public:
    enum class MODE : std::int32_t { SET = 0, ADD = 1 };
    MODE mode = MODE::SET;

    std::uint32_t tags() const;
    std::shared_ptr<ENABLE_TAGS> Append() {
        mode = MODE::ADD;
        return Self<ENABLE_TAGS>();
    }
    RESULT Do() override;
};

// The node factories. Each takes the node's parameter list; TASK and Task make any node class, also one
// whose default constructor is protected.
struct BTFactories {
    template <class T>
    static std::shared_ptr<T> TASK(ParamList params = {}) {
        std::shared_ptr<T> node;
        if constexpr (std::is_default_constructible_v<T>) {
            node = std::make_shared<T>();
        } else {
            struct Open : T {};
            node = std::make_shared<Open>();
        }
        node->paramList = std::move(params);
        return node;
    }
    template <class T>
    static std::shared_ptr<T> Task(ParamList params = {}) {
        return TASK<T>(std::move(params));
    }

    static std::shared_ptr<ZBT::ROOT> ROOT(ParamList p) { return TASK<ZBT::ROOT>(std::move(p)); }
    static std::shared_ptr<ZBT::SELECTOR> SELECTOR(ParamList p) { return TASK<ZBT::SELECTOR>(std::move(p)); }
    static std::shared_ptr<ZBT::SEQUENCE> SEQUENCE(ParamList p) { return TASK<ZBT::SEQUENCE>(std::move(p)); }
    static std::shared_ptr<ZBT::PARALLEL> PARALLEL(ParamList p) { return TASK<ZBT::PARALLEL>(std::move(p)); }
    static std::shared_ptr<ZBT::BLOCK> BLOCK(ParamList p) { return TASK<ZBT::BLOCK>(std::move(p)); }
    static std::shared_ptr<ZBT::AND> AND(ParamList p) { return TASK<ZBT::AND>(std::move(p)); }
    static std::shared_ptr<ZBT::OR> OR(ParamList p) { return TASK<ZBT::OR>(std::move(p)); }
    static std::shared_ptr<ZBT::NOT> NOT(ParamList p) { return TASK<ZBT::NOT>(std::move(p)); }
    static std::shared_ptr<ZBT::TRUE> TRUE(ParamList p) { return TASK<ZBT::TRUE>(std::move(p)); }
    static std::shared_ptr<ZBT::FALSE> FALSE(ParamList p) { return TASK<ZBT::FALSE>(std::move(p)); }
    static std::shared_ptr<ZBT::FSM> FSM(ParamList p) { return TASK<ZBT::FSM>(std::move(p)); }
    static std::shared_ptr<ZBT::STATE> STATE(ParamList p) { return TASK<ZBT::STATE>(std::move(p)); }
};

// Trees built by components and AIs name a state change by its two IDs and tags by their mask.
struct BTValueFactories : BTFactories {
    static std::shared_ptr<ZBT::CHANGE_STATE> CHANGE_STATE(BTParam fsmID, BTParam stateID) {
        return TASK<ZBT::CHANGE_STATE>({std::move(fsmID), std::move(stateID)});
    }
    static std::shared_ptr<ZBT::ENABLE_TAGS> ENABLE_TAGS(std::uint32_t tags) {
        return TASK<ZBT::ENABLE_TAGS>({static_cast<std::int64_t>(tags)});
    }
};

class BT : public BTFactories {
public:
    explicit BT(std::shared_ptr<ZBT::ROOT> root = nullptr) : _root(std::move(root)) {}
    virtual ~BT() = default;

    static std::shared_ptr<ZBT::CHANGE_STATE> CHANGE_STATE(ParamList p) {
        return TASK<ZBT::CHANGE_STATE>(std::move(p));
    }

    RESULT Exec(BTContext& context);
    // Every node of the tree, parents before their children; built on first use.
    const std::vector<NODE*>& nodes();
    void AddNode(NODE* node);
    ZBT::ROOT* root() const { return _root.get(); }

    // The one tree of class T for the whole run.
    template <class T>
    static T& Get() {
        auto& slot = _singletons[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }

protected:
    void SetRoot(std::shared_ptr<ZBT::ROOT> root) {
        _root = std::move(root);
        _nodes.clear();
        _nodesBuilt = false;
    }

private:
    std::shared_ptr<ZBT::ROOT> _root;
    std::vector<NODE*> _nodes;
    bool _nodesBuilt = false;
    static inline std::unordered_map<std::type_index, std::unique_ptr<BT>> _singletons;
};

// A scene component that builds trees with the same factories.
class BTComponent : public eng::Component, public BTValueFactories {};

}  // namespace zot::ZBT
