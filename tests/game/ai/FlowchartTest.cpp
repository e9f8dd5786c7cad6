// The flowchart framework without a level: chart reading and refusal, the node registry, parameter
// binding, succession (RESTART, CHANGECHART, the step cap), exec-always order, and the utility nodes
// whose answers depend only on time and chance.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/ai/AI.h"
#include "game/ai/NodeParams.h"
#include "game/ai/nodes/Nodes.h"
#include "support/EngineFixture.h"

namespace {

using zot::AI_FC;
using zot::AIContext;
using zot::AITemplate;
using zot::ZFC::AINodeTemplate;
using zot::ZFC::BASETYPE;

// Shared at file scope because charts create their marks through the registry, by class name, so a
// mark has no pointer to the fixture. Frame() empties it before each run, so it holds one frame's
// labels in running order.
std::vector<std::string> marks;
// Called by a mark labelled "replug" from inside its own Do(). The tests store lambdas that
// capture the fixture, so SetUp resets it before the next test could call into a destroyed one.
std::function<void()> onReplug;

// Writes its label into `marks` each time it runs.
class TEST_MARK : public zot::ZFC::Task {
public:
    std::string label;
    bool stopAfter = false;
    void Do() override {
        marks.push_back(label);
        // Assigned on every run, not just set, so the flag follows stopAfter each time. In the
        // exec-always pass a true value keeps the nodes after this one from running.
        dontExecNextNode = stopAfter;
        // Must stay last: the hook may drop this very node from the runner, and by then the label
        // is already recorded and no member is read afterwards.
        if (label == "replug" && onReplug) onReplug();
    }
};
// Runs at static initialization, so the class can be found by name before any chart is built. The
// indices are positions in the template's data lists: label reads strings[0], stopAfter reads
// bools[0].
const auto kRegMark = eng::Register<TEST_MARK, zot::ZFC::Task>("TEST_MARK")
                          .Field("label", &TEST_MARK::label, zot::ZFC::StringParam(0))
                          .Field("stopAfter", &TEST_MARK::stopAfter, zot::ZFC::BoolParam(0));

// Sets just the fields that each kind of node shares; callers fill in yes, no, restartFrom,
// labelName or data themselves. An empty `next` ends the chain.
AINodeTemplate Node(std::string id, std::string type, BASETYPE kind, std::string next = {}) {
    AINodeTemplate t;
    t.ID = std::move(id);
    t.typeName = std::move(type);
    t.baseType = kind;
    t.next = std::move(next);
    return t;
}
// Each list gets exactly one entry, at index 0, to match the parameter positions registered for
// TEST_MARK.
AINodeTemplate Mark(std::string id, std::string label, std::string next = {}, bool stop = false) {
    AINodeTemplate t = Node(std::move(id), "TEST_MARK", BASETYPE::TASK, std::move(next));
    t.data.strings = {std::move(label)};
    t.data.bools = {stop};
    return t;
}
// `first` is the ID of the node the entry node leads to. An empty one gives a chart without a main
// chain, which leaves just the exec-always nodes to observe.
AITemplate Chart(std::string first, std::vector<AINodeTemplate> nodes, std::vector<AINodeTemplate> always = {}) {
    AITemplate c;
    c.startingNode.next = std::move(first);
    c.nodeTemplates = std::move(nodes);
    c.nodesTemplatesExecAlways = std::move(always);
    return c;
}

class Flowchart : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        marks.clear();
        onReplug = nullptr;
        // The cache is static and keeps both stored charts and remembered refusals, so without
        // this one test's charts would still be found by the next.
        AITemplate::ClearCache();
    }
    // One call is one Exec of the runner. It does not step the engine, so game time stands still
    // between these frames. The context is kept, and with it a pending restart target.
    std::vector<std::string> Frame() {
        marks.clear();
        runner.Exec(context);
        return marks;
    }
    AI_FC runner;
    AIContext context;
};

using Marks = std::vector<std::string>;

TEST_F(Flowchart, MalformedChartsAreRefusedWhole) {
    // The brackets balance, so the text is well-formed JSON and its problem is the nesting, 3000
    // levels of it.
    const std::string deep = std::string(3000, '[') + std::string(3000, ']');
    // The string alone fills the permitted size, so the JSON around it pushes the text over the
    // limit.
    const std::string huge = "{\"nodeTemplates\": [\"" + std::string(AITemplate::kMaxFileBytes, 'x') + "\"]}";
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "{nodeTemplates: ["},
        {"not an object", "[1, 2]"},
        {"node list of the wrong kind", R"({"nodeTemplates": {"a": 1}})"},
        {"node that is a number", R"({"nodeTemplates": [3]})"},
        {"ID of the wrong kind", R"({"nodeTemplates": [{"ID": 5, "typeName": "Task"}]})"},
        {"floats holding a text",
         R"({"nodeTemplates": [{"ID": "a", "typeName": "RANDOM", "data": {"floats": ["x"]}}]})"},
        {"bools holding a number", R"({"nodeTemplates": [{"ID": "a", "typeName": "TIMER", "data": {"bools": [1]}}]})"},
        {"unknown node class", R"({"nodeTemplates": [{"ID": "a", "typeName": "NO_SUCH_NODE"}]})"},
        {"a class that is no node", R"({"nodeTemplates": [{"ID": "a", "typeName": "Character"}]})"},
        {"kind that does not fit", R"({"nodeTemplates": [{"ID": "a", "typeName": "TIMER", "baseType": "TASK"}]})"},
        {"kind out of range", R"({"nodeTemplates": [{"ID": "a", "typeName": "Task", "baseType": 9}]})"},
        {"missing ID", R"({"nodeTemplates": [{"typeName": "Task"}]})"},
        {"entry node of the wrong kind", R"({"startingNode": [], "nodeTemplates": []})"},
        {"too deep", deep},
        {"too large", huge},
        // Chains that could never end: each frame would run round them until the chain is cut.
        {"tasks in a circle", R"({"startingNode": {"next": "a"}, "nodeTemplates": [
            {"ID": "a", "typeName": "Task", "next": "b"}, {"ID": "b", "typeName": "Task", "next": "a"}]})"},
        {"a decision whose ways both lead back",
         R"({"nodeTemplates": [{"ID": "a", "typeName": "RANDOM", "baseType": 2, "yes": "a", "no": "b"},
                               {"ID": "b", "typeName": "Task", "next": "a"}]})"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by an earlier refusal cannot satisfy the check
        // that this one gave a reason.
        std::string problem;
        EXPECT_FALSE(AITemplate::Parse(c.text, problem)) << c.what;
        EXPECT_FALSE(problem.empty()) << c.what;
    }
    std::string problem;
    // The counterpart to the refusals: an unknown class name on the entry node is accepted, and so
    // is the "ZFC." prefix. Node "c" leads back to itself on yes but has no way for no, so its
    // chain can end, unlike the decision above whose ways both return.
    auto ok = AITemplate::Parse(
        R"({"startingNode": {"next": "a", "typeName": "Whatever"},
            "nodeTemplates": [{"ID": "a", "typeName": "ZFC.RESTART"}, {"ID": "b", "typeName": "RANDOM", "baseType": 2},
                              {"ID": "c", "typeName": "RANDOM", "baseType": 2, "yes": "c"}]})",
        problem);
    ASSERT_TRUE(ok) << problem;
    EXPECT_EQ(ok->nodeTemplates[0].baseType, BASETYPE::RESTART);  // the class's own kind when left out
}

TEST_F(Flowchart, MissingChartLeavesTheCharacterIdle) {
    EXPECT_EQ(AITemplate::Get("Nowhere/Main"), nullptr);
    EXPECT_EQ(AITemplate::Get("Nowhere/Main"), nullptr);  // refused once, remembered
    runner.Initialize("Nowhere/Main", false);
    context.inputState.moveVector = {1, 0, 0};
    runner.Exec(context);
    EXPECT_EQ(runner.currentFCTemplate(), nullptr);
    EXPECT_EQ(context.firstNode, nullptr);
}

TEST_F(Flowchart, ShippedChartsLoadAndAreShared) {
    for (const char* name : {"EnemyBase/Main", "EnemyBase/Idle", "SearchTarget", "Player/Main"}) {
        auto a = AITemplate::Get(name);
        ASSERT_NE(a, nullptr) << name;
        // Compares pointers, not contents: a second Get must hand out the same chart object. That
        // is why runners may not write into it.
        EXPECT_EQ(a, AITemplate::Get(name)) << name;
        EXPECT_EQ(a->startingNode.typeName, "Task");
        EXPECT_EQ(a->startingNode.labelName, "ENTRY NODE");
    }
}

TEST_F(Flowchart, FolderIsTheTextUpToTheLastSlash) {
    AITemplate::Store("SearchTarget", Chart("", {}));
    AITemplate::Store("A/B/Main", Chart("", {}));
    struct Case {
        const char* name;
        const char* folder;
    } cases[] = {{"SearchTarget", ""}, {"EnemyBase/Main", "EnemyBase/"}, {"A/B/Main", "A/B/"}};
    for (const Case& c : cases) {
        // The same runner is initialized again for each case, so the folder must be replaced each
        // time. The last slash counts and is kept: "A/B/Main" gives "A/B/", and a name without a
        // slash gives an empty folder.
        runner.Initialize(c.name, false);
        EXPECT_EQ(runner.relativePath(), c.folder) << c.name;
    }
}

TEST_F(Flowchart, ParametersBindOnACopy) {
    AINodeTemplate r = Node("r", "RANDOM", BASETYPE::YESNO);
    r.data.floats = {5};  // randomMAX and randomVALUE are missing: they read 0
    AITemplate::Store("P/Main", Chart("r", {r}));
    runner.Initialize("P/Main", false);
    // GetNode returns the base type; the cast shows that the registry really built the class named
    // in the template.
    auto* node = dynamic_cast<zot::RANDOM*>(runner.GetNode("r"));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->randomMIN, 5.0f);
    EXPECT_EQ(node->randomMAX, 0.0f);
    EXPECT_EQ(node->randomVALUE, 0.0f);
    // Still one float: the zeros read for the two missing parameters were not appended to the
    // template that other runners use.
    EXPECT_EQ(AITemplate::Get("P/Main")->nodeTemplates[0].data.floats.size(), 1u);  // the shared chart is untouched
}

TEST_F(Flowchart, RestartMakesLaterFramesBeginAtItsTarget) {
    AINodeTemplate back = Node("back", "RESTART", BASETYPE::RESTART);
    back.restartFrom = "b";
    AINodeTemplate top = Node("top", "RESTART", BASETYPE::RESTART);  // empty: the chart's first node
    AITemplate::Store("R/Main",
                      Chart("a", {Mark("a", "a", "back"), back, Mark("b", "b", "c"), Mark("c", "c", "top"), top}));
    runner.Initialize("R/Main", false);
    // RESTART ends the frame's chain and its target is used from the next frame on, so "b" is
    // absent here. The second frame runs b and c and meets "top", which sends the third back to
    // "a".
    EXPECT_EQ(Frame(), (Marks{"a"}));
    EXPECT_EQ(Frame(), (Marks{"b", "c"}));
    EXPECT_EQ(Frame(), (Marks{"a"}));
}

TEST_F(Flowchart, ChangeChartIsRelativeToTheFolderAndKeepsNodes) {
    AINodeTemplate toIdle = Node("m-change", "CHANGECHART", BASETYPE::CHANGECHART);
    // For CHANGECHART the label is the target's name, looked up in the current chart's folder:
    // "Idle" asked for from "C/Main" becomes "C/Idle".
    toIdle.labelName = "Idle";
    AINodeTemplate toMain = Node("i-change", "CHANGECHART", BASETYPE::CHANGECHART);
    toMain.labelName = "Main";
    AITemplate::Store("C/Main", Chart("m", {Mark("m", "main", "m-change"), toIdle}, {Mark("x", "always")}));
    AITemplate::Store("C/Idle", Chart("i", {Mark("i", "idle", "i-change"), toMain}));
    runner.Initialize("C/Main", false);
    // Taken before the first change, to compare with the node found after going to C/Idle and
    // back.
    zot::ZFC::AINode* mainNode = runner.GetNode("m");
    // The exec-always nodes of the frame that asked for the change still run before it is applied.
    EXPECT_EQ(Frame(), (Marks{"main", "always"}));
    // The change is applied before Exec returns, so the name is already the new one although no
    // node of C/Idle has run yet.
    EXPECT_EQ(runner.templateName(), "C/Idle");
    // C/Idle lists no exec-always nodes, so this "always" comes from the one C/Main brought in: a
    // change made through CHANGECHART keeps them.
    EXPECT_EQ(Frame(), (Marks{"idle", "always"}));
    EXPECT_EQ(Frame(), (Marks{"main", "always"}));
    EXPECT_EQ(runner.GetNode("m"), mainNode);  // the same objects after the round trip
    // The request is cleared once applied; otherwise it would still be pending in the next frame.
    EXPECT_TRUE(context.changeChartName.empty());
}

TEST_F(Flowchart, ExecAlwaysNodesRunInOrderUntilOneStopsThem) {
    // From a chart a class comes in once (the first record wins); code adds its own under other keys.
    AITemplate::Store("E/Main", Chart("", {}, {Mark("A", "A"), Mark("A2", "not added")}));
    runner.Initialize("E/Main", false);
    auto make = [](const char* label, bool stop) {
        auto n = std::make_unique<TEST_MARK>();
        n->label = label;
        n->stopAfter = stop;
        return n;
    };
    // B and C are of the same class as A, yet both are accepted because their keys differ. A2 from
    // the chart is left out because its class is already there.
    runner.AddExecAlwaysNodes("B", make("B", true));
    runner.AddExecAlwaysNodes("C", make("C", false));
    // B records itself and then stops the pass, so C never gets its turn.
    EXPECT_EQ(Frame(), (Marks{"A", "B"}));
    EXPECT_EQ(Frame(), (Marks{"A", "B"}));
    // Switches off the whole pass. The chart has no main chain either, so nothing at all is
    // recorded.
    context.execAlwaysNodes = false;
    EXPECT_EQ(Frame(), Marks{});
}

TEST_F(Flowchart, ALoopWithoutRestartIsCutAndTheFrameEnds) {
    // Parse refuses such a circle, but Store takes a chart built in code, so the step cap is what
    // ends the frame here.
    AITemplate::Store("L/Main", Chart("a", {Mark("a", "a", "b"), Mark("b", "b", "a")}));
    runner.Initialize("L/Main", false);
    const Marks m = Frame();
    // Each step of this chain runs one mark, so the number of marks equals the number of steps
    // allowed.
    EXPECT_EQ(m.size(), static_cast<std::size_t>(zot::ZFC::AINode::kMaxChainSteps));
    EXPECT_EQ(Frame().size(), m.size());  // every frame, without growing
}

TEST_F(Flowchart, NodesDroppedInTheMiddleOfAFrameOutliveIt) {
    // A node rebuilds the runner's chart from scratch while its own chain is running.
    AITemplate::Store("M/Main", Chart("a", {Mark("a", "replug", "b"), Mark("b", "b")}, {Mark("x", "always")}));
    AITemplate::Store("M/Other", Chart("o", {Mark("o", "other")}));
    runner.Initialize("M/Main", false);
    // Changes the chart at once, in the middle of the chain, whereas a CHANGECHART node has its
    // request applied after the exec-always pass.
    onReplug = [this] { runner.ChangeChart("Other", false); };
    // "always" is missing because this rebuild also dropped the exec-always node x, and M/Other
    // has none of its own.
    EXPECT_EQ(Frame(), (Marks{"replug", "b"}));  // the old chain finishes on nodes kept for the frame
    // The frame's first node belonged to the dropped chart: the new chart starts from its own.
    EXPECT_EQ(Frame(), (Marks{"other"}));
    EXPECT_EQ(runner.templateName(), "M/Other");

    // An exec-always node that empties the table while the pass runs.
    AITemplate::Store("M/Clear", Chart("", {}, {Mark("c1", "replug"), Mark("c2", "never")}));
    runner.Initialize("M/Clear", false);
    onReplug = [this] { runner.ClearExecAlwaysNodes(); };
    EXPECT_EQ(Frame(), (Marks{"replug"}));
    // The table stays empty after the clearing and the chart has no main chain, so nothing is left
    // to run.
    EXPECT_EQ(Frame(), Marks{});
}

TEST_F(Flowchart, ChartNamesStayInsideTheChartFolder) {
    for (const char* name : {"", "../Settings/OPTIONS", "EnemyBase/../../x", "/etc/x", "EnemyBase//Main", "C:/x",
                             "EnemyBase\\Main", "./Main"}) {
        EXPECT_EQ(AITemplate::Get(name), nullptr) << name;
    }
    // An ordinary name still loads, so the refusals above do not come from a chart folder that
    // cannot be read.
    EXPECT_NE(AITemplate::Get("EnemyBase/Main"), nullptr);
}

TEST_F(Flowchart, YesNoWithoutAnswerFollowsNo) {
    // This node class used directly never sets an answer. Both ways lead to a mark, so the
    // recorded label shows which one was taken.
    AINodeTemplate yn = Node("q", "YesNo", BASETYPE::YESNO);
    yn.yes = "y";
    yn.no = "n";
    AITemplate::Store("Y/Main", Chart("q", {yn, Mark("y", "yes"), Mark("n", "no")}));
    runner.Initialize("Y/Main", false);
    EXPECT_EQ(Frame(), (Marks{"no"}));
}

// ---- time and chance ----

TEST_F(Flowchart, TimerAnswersOncePerPeriodOfItsOwnRuns) {
    zot::TIMER timer;
    timer.maxTime = 0.5f;
    std::vector<float> yesAt;
    float t = 0.0f, dt = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        Step(1);
        dt = eng::Time::Delta();
        t += dt;
        timer.Exec(context);
        if (timer.result()) yesAt.push_back(t);
    }
    // At least two answers are needed to measure a period; with fewer the loop below would check
    // nothing and pass.
    ASSERT_GE(yesAt.size(), 2u);
    for (std::size_t i = 1; i < yesAt.size(); ++i) {
        // The slack covers rounding in the summed frame times. The upper bound allows two frames
        // more, since the timer can answer only when it is run: with steps of 1/60 s a period may
        // last up to about 0.533 s.
        EXPECT_GE(yesAt[i] - yesAt[i - 1], 0.5f - 1e-4f);
        EXPECT_LE(yesAt[i] - yesAt[i - 1], 0.5f + 2 * dt);
    }
    // Frames in which the chart does not run it do not count.
    Step(120);
    // Had the skipped frames counted, this run would answer yes: at 1/60 s a step, 120 of them
    // last 2 s, four whole periods.
    timer.Exec(context);
    EXPECT_FALSE(timer.result());
}

TEST_F(Flowchart, RandomAnswersByWhereTheValueStands) {
    struct Case {
        float min, max, value;
        int expectYes;  // -1: some of each
    } cases[] = {{0, 100, 101, 100}, {0, 100, 0, 0}, {10, 20, 5, 0}, {0, 100, 50, -1}};
    // The answer is yes when the value lies above the number drawn: 101 is above any draw from 0
    // to 100, while 5 is below any from 10 to 20.
    for (const Case& c : cases) {
        zot::RANDOM r;
        r.randomMIN = c.min;
        r.randomMAX = c.max;
        r.randomVALUE = c.value;
        int yes = 0;
        for (int i = 0; i < 100; ++i) {
            r.Exec(context);
            yes += r.result() ? 1 : 0;
        }
        // The band for the even case is wide on purpose: 100 draws at one half give about 50 with
        // a standard deviation of 5, so leaving 21 to 79 takes a deviation of six times that.
        if (c.expectYes >= 0) EXPECT_EQ(yes, c.expectYes) << c.value;
        else EXPECT_TRUE(yes > 20 && yes < 80) << yes;
    }
}

TEST_F(Flowchart, IdleTimeEndsWithinItsRangeAndStartsAgain) {
    zot::_IS_IDLE_TIME_ENDED ended;
    ended.endTimeMIN = 1.0f;
    ended.endTimeMAX = 4.0f;
    for (int round = 0; round < 5; ++round) {
        float counted = 0.0f;
        // The first run of a round draws a new endTime and must not answer yes yet, or `counted`
        // would stay 0 and fail the lower bound.
        ended.Exec(context);
        EXPECT_GE(ended.endTime, 1.0f);
        EXPECT_LE(ended.endTime, 4.0f);
        // The limit of 10 lies well above the longest idle time of 4, so a node that never answers
        // fails the checks below and does not hang the test.
        while (!ended.result() && counted < 10.0f) {
            counted += 0.05f;
            context.idleTime += 0.05f;
            ended.Exec(context);
        }
        EXPECT_GE(counted, 1.0f);
        // The node is asked every 0.05, so it can notice the end late; 4.1 is the maximum plus two
        // such steps.
        EXPECT_LE(counted, 4.1f);
        // The node resets the idle time itself when it answers yes, which lets the next round
        // count from zero.
        EXPECT_EQ(context.idleTime, 0.0f);
    }
}

TEST_F(Flowchart, BlackboardKeepsOneValuePerTypeAndKey) {
    context.Set<int>(std::string("k"), 3);
    context.Set<std::string>(std::string("k"), std::string("three"));
    EXPECT_EQ(context.Get<int>(std::string("k"), 0), 3);
    EXPECT_EQ(context.Get<std::string>(std::string("k"), std::string()), "three");
    // Nothing was stored as float under "k", so the caller's default comes back; the int 3 is not
    // converted.
    EXPECT_EQ(context.Get<float>(std::string("k"), -1.0f), -1.0f);
    context.SetTags(4);
    context.AddTags(2);
    // AddTags keeps what SetTags stored: 4 with 2 added gives 6, where replacing would give 2.
    EXPECT_EQ(context.GetTags(), 6u);
}

}  // namespace
