// The behaviour-tree framework on probe nodes: the composites' result table, a sequence resuming at its
// running child (per context), tag masks, ENABLE_TAGS, state machines and the tree's node list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ai/bt/BT.h"

namespace {

using namespace zot::ZBT;

// Answers a set result and records each of its hooks.
class PROBE : public NODE {
public:
    RESULT answer = RESULT::SUCCESS;
    std::string name;
    std::vector<std::string>* trace = nullptr;
    void Begin() override { Note("B"); }
    RESULT Do() override {
        Note("D");
        ++runs;
        return answer;
    }
    void End(RESULT) override { Note("E"); }
    int runs = 0;

private:
    void Note(const char* hook) {
        if (trace) trace->push_back(name + hook);
    }
};

class BehaviourTree : public ::testing::Test, protected BTValueFactories {
protected:
    std::shared_ptr<PROBE> Probe(RESULT r, std::string name = "") {
        auto p = TASK<PROBE>({});
        p->answer = r;
        p->name = std::move(name);
        p->trace = &trace;
        return p;
    }
    std::vector<std::shared_ptr<PROBE>> Probes(const std::vector<RESULT>& results) {
        std::vector<std::shared_ptr<PROBE>> out;
        for (RESULT r : results) out.push_back(Probe(r));
        return out;
    }
    static ParamList List(const std::vector<std::shared_ptr<PROBE>>& probes) {
        ParamList l;
        for (const auto& p : probes) l.emplace_back(p);
        return l;
    }
    // Which probes ran, as a string of 0 and 1.
    static std::string Ran(const std::vector<std::shared_ptr<PROBE>>& probes) {
        std::string s;
        for (const auto& p : probes) s += p->runs ? '1' : '0';
        return s;
    }
    std::vector<std::string> trace;
    BTContext ctx;
};

constexpr RESULT S = RESULT::SUCCESS, F = RESULT::FAILURE, R = RESULT::RUNNING, I = RESULT::IGNORED;

TEST_F(BehaviourTree, CompositeResultTable) {
    using Make = std::shared_ptr<NODE> (*)(ParamList);
    struct Case {
        const char* name;
        Make make;
        std::vector<RESULT> children;
        RESULT expected;
        const char* ran;
    } cases[] = {
        {"root", [](ParamList p) -> std::shared_ptr<NODE> { return ROOT(std::move(p)); }, {F, R, I}, S, "111"},
        {"parallel", [](ParamList p) -> std::shared_ptr<NODE> { return PARALLEL(std::move(p)); }, {F, F}, S, "11"},
        {"block", [](ParamList p) -> std::shared_ptr<NODE> { return BLOCK(std::move(p)); }, {}, S, ""},
        {"selector",
         [](ParamList p) -> std::shared_ptr<NODE> { return SELECTOR(std::move(p)); },
         {I, F, R, S},
         R,
         "1110"},
        {"selector success",
         [](ParamList p) -> std::shared_ptr<NODE> { return SELECTOR(std::move(p)); },
         {F, S, R},
         S,
         "110"},
        {"selector spent",
         [](ParamList p) -> std::shared_ptr<NODE> { return SELECTOR(std::move(p)); },
         {F, I},
         F,
         "11"},
        {"empty selector", [](ParamList p) -> std::shared_ptr<NODE> { return SELECTOR(std::move(p)); }, {}, F, ""},
        {"or", [](ParamList p) -> std::shared_ptr<NODE> { return OR(std::move(p)); }, {F, F}, F, "11"},
        {"sequence", [](ParamList p) -> std::shared_ptr<NODE> { return SEQUENCE(std::move(p)); }, {S, I, S}, S, "111"},
        {"sequence fails",
         [](ParamList p) -> std::shared_ptr<NODE> { return SEQUENCE(std::move(p)); },
         {S, F, S},
         F,
         "110"},
        {"sequence runs", [](ParamList p) -> std::shared_ptr<NODE> { return SEQUENCE(std::move(p)); }, {R, S}, R, "10"},
        {"empty and", [](ParamList p) -> std::shared_ptr<NODE> { return AND(std::move(p)); }, {}, S, ""},
        {"not success", [](ParamList p) -> std::shared_ptr<NODE> { return NOT(std::move(p)); }, {S}, F, "1"},
        {"not failure", [](ParamList p) -> std::shared_ptr<NODE> { return NOT(std::move(p)); }, {F}, S, "1"},
        {"not running", [](ParamList p) -> std::shared_ptr<NODE> { return NOT(std::move(p)); }, {R}, R, "1"},
        {"not ignored", [](ParamList p) -> std::shared_ptr<NODE> { return NOT(std::move(p)); }, {I}, R, "1"},
        {"empty not", [](ParamList p) -> std::shared_ptr<NODE> { return NOT(std::move(p)); }, {}, S, ""},
        {"true", [](ParamList p) -> std::shared_ptr<NODE> { return TRUE(std::move(p)); }, {F}, S, "1"},
        {"false", [](ParamList p) -> std::shared_ptr<NODE> { return FALSE(std::move(p)); }, {S}, F, "1"},
        {"empty false", [](ParamList p) -> std::shared_ptr<NODE> { return FALSE(std::move(p)); }, {}, F, ""},
    };
    for (const Case& c : cases) {
        auto probes = Probes(c.children);
        ParamList params = List(probes);
        // Values among the children are not children.
        params.insert(params.begin(), BTParam(7));
        if (c.children.size() == 1) params.erase(params.begin());  // a one-child node takes the first entry
        auto node = c.make(std::move(params));
        EXPECT_EQ(node->Exec(ctx), c.expected) << c.name;
        EXPECT_EQ(Ran(probes), c.ran) << c.name;
    }
}

TEST_F(BehaviourTree, SequenceResumesAtTheRunningOrFailingChild) {
    auto a = Probe(S), b = Probe(R), c = Probe(S);
    auto seq = SEQUENCE({a, b, c})->BeginFromRunningNode();
    BTContext other;
    EXPECT_EQ(seq->Exec(ctx), R);
    EXPECT_EQ(Ran({a, b, c}), "110");
    // Next frame starts at the running child; once all succeed the frame after starts at the first.
    b->answer = S;
    EXPECT_EQ(seq->Exec(ctx), S);
    EXPECT_EQ(a->runs, 1);
    EXPECT_EQ(b->runs, 2);
    EXPECT_EQ(c->runs, 1);
    EXPECT_EQ(seq->Exec(ctx), S);
    EXPECT_EQ(a->runs, 2);
    // A failing child is resumed from too.
    b->answer = F;
    EXPECT_EQ(seq->Exec(ctx), F);
    const int aRuns = a->runs;
    seq->Exec(ctx);
    EXPECT_EQ(a->runs, aRuns);
    // The resume index is the context's: another context starts at the first child.
    seq->Exec(other);
    EXPECT_EQ(a->runs, aRuns + 1);
    // Without the builder every frame starts at the first child.
    auto x = Probe(S), y = Probe(R);
    auto plain = SEQUENCE({x, y});
    plain->Exec(ctx);
    plain->Exec(ctx);
    EXPECT_EQ(x->runs, 2);
}

TEST_F(BehaviourTree, ExclusiveAndForbiddenTags) {
    struct Case {
        std::uint32_t exclusive, forbidden, tags;
        bool runs;
    } cases[] = {
        {0, 0, 0, true},   // untagged nodes always run
        {4, 0, 0, false},  // a context without tags runs no tagged node
        {4, 0, 4, true},  {4, 0, 6, true},
        {4, 0, 2, false}, {4, 2, 6, false},                      // a shared forbidden bit switches it off
        {4, 2, 4, true},  {0x80000000u, 0, 0x80000000u, false},  // the top bit alone reads as negative
    };
    for (const Case& c : cases) {
        trace.clear();
        auto p = Probe(S, "p");
        p->ExclusiveTags(c.exclusive)->ForbiddenTags(c.forbidden);
        ctx.SetTags(c.tags);
        const RESULT r = p->Exec(ctx);
        EXPECT_EQ(r, c.runs ? S : I) << c.exclusive << " " << c.tags;
        // An ignored node runs none of its hooks.
        const std::vector<std::string> hooks =
            c.runs ? std::vector<std::string>{"pB", "pD", "pE"} : std::vector<std::string>{};
        EXPECT_EQ(trace, hooks) << c.exclusive << " " << c.tags;
    }
}

TEST_F(BehaviourTree, EnableTagsSetsOrAddsAndSwitchesLaterNodes) {
    ctx.SetTags(4);
    EXPECT_EQ(ENABLE_TAGS(2)->Append()->Exec(ctx), S);
    EXPECT_EQ(ctx.GetTags(), 6u);
    EXPECT_EQ(ENABLE_TAGS(2)->Exec(ctx), S);
    EXPECT_EQ(ctx.GetTags(), 2u);
    // In a tree, a tag set by an earlier node lets a later tagged node run in the same frame.
    auto gated = Probe(S);
    gated->ExclusiveTags(8);
    BT tree(ROOT({ENABLE_TAGS(0), SELECTOR({gated}), ENABLE_TAGS(8), SELECTOR({gated})}));
    tree.Exec(ctx);
    EXPECT_EQ(gated->runs, 1);
}

TEST_F(BehaviourTree, StateMachinesAndTheNodeList) {
    BTParam machine("brain");
    auto idle = Probe(S), walk = Probe(S);
    auto changeToWalk = CHANGE_STATE(machine, "walk");
    auto fsm = FSM({machine, STATE({"idle", idle}), STATE({"walk", walk})});
    auto strangerChange = CHANGE_STATE(BTParam("brain"), "walk");  // equal text, another value object
    auto root = ROOT({fsm, SEQUENCE({NOT({strangerChange})})});
    BT tree(root);
    // Parents before their children, depth first.
    const auto& nodes = tree.nodes();
    ASSERT_EQ(nodes.size(), 9u);
    EXPECT_EQ(nodes[0], root.get());
    EXPECT_EQ(nodes[1], fsm.get());
    EXPECT_EQ(nodes[3], idle.get());
    EXPECT_EQ(nodes[8], strangerChange.get());

    tree.Exec(ctx);  // the first state runs until a change
    EXPECT_EQ(idle->runs, 1);
    EXPECT_EQ(walk->runs, 0);
    EXPECT_EQ(FSM::GetByID(ctx, machine), fsm.get());
    EXPECT_EQ(FSM::GetByID(ctx, BTParam("brain")), nullptr);  // matched by identity only
    EXPECT_EQ(strangerChange->Exec(ctx), F);
    EXPECT_EQ(changeToWalk->Exec(ctx), S);
    tree.Exec(ctx);
    EXPECT_EQ(walk->runs, 1);
    EXPECT_EQ(idle->runs, 1);
    // The current state is the context's; BeginFromState picks where a fresh context starts.
    BTContext fresh;
    fsm->BeginFromState("walk");
    tree.Exec(fresh);
    EXPECT_EQ(walk->runs, 2);
    // A change with a missing ID fails and changes nothing.
    EXPECT_EQ(BT::CHANGE_STATE({machine})->Exec(ctx), F);
}

TEST_F(BehaviourTree, GetKeepsOneTreePerClass) {
    struct Tagger : BT {
        Tagger() : BT(ROOT({ENABLE_TAGS(1)->Append()})) {}
    };
    EXPECT_EQ(&BT::Get<Tagger>(), &BT::Get<Tagger>());
    BT::Get<Tagger>().Exec(ctx);
    EXPECT_EQ(ctx.currentBT(), &BT::Get<Tagger>());
    EXPECT_EQ(ctx.GetTags(), 1u);
}

}  // namespace
