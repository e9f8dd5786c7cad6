// The director's frame: the rule pass before any character gets its input, the hand-over of that input,
// the switches that stop the pass (rules off, a cutscene), the removal queue, the rule life cycle
// (RUNNING, inactive, exclusive) and the follow-only countdown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/characters/CharacterState.h"
#include "game/characters/input/IInput.h"
#include "game/combat/Director.h"
#include "game/combat/rules/DirectorConditions.h"

namespace {

using test::CombatLevel;
using test::Trace;
using zot::Character;
using zot::Director;
using zot::DirectorRule;
using BS = zot::InputState::ButtonState;

// Writes the heavy hero's attack 0 button in the input phase, as a human or flowchart source does.
class TestPad : public eng::Component {
public:
    static inline eng::Ref<Character> who;
    static inline BS press = BS::OFF;
    void Update() override {
        Character* c = who.Get();
        if (!c || press == BS::OFF) return;
        c->commander->input()->state().attack0 = press;
        Trace::calls.push_back("pad");
    }
};

// Writes what it receives and when it runs.
class CharacterState_TESTPROBE : public zot::CharacterState {
public:
    void ProcessInput(zot::InputState& source) override {
        Trace::calls.push_back(std::string("input ") + (source.attack0 == BS::DOWN ? "DOWN" : "-"));
        zot::CharacterState::ProcessInput(source);
    }
    void Begin() override {
        zot::CharacterState::Begin();
        Trace::calls.push_back("begin");
    }
    void Update() override { Trace::calls.push_back("state"); }
};

const bool kReg = [] {
    eng::Register<TestPad, eng::Component>("TestPad").Order(-200);
    eng::Register<CharacterState_TESTPROBE, zot::CharacterState>("CharacterState_TESTPROBE");
    return true;
}();

// A rule whose hooks are counted; `onBegin` replaces the base Begin when set.
class CountingRule : public DirectorRule {
public:
    int checks = 0, begins = 0, execs = 0;
    bool fire = true;
    std::function<void(CountingRule&)> onBegin;

    CountingRule() {
        struct Gate : Condition {
            bool Check(DirectorRule& r) override {
                auto& self = static_cast<CountingRule&>(r);
                ++self.checks;
                return self.fire;
            }
        };
        AddCondition(std::make_unique<Gate>());
    }
    void Begin() override {
        ++begins;
        if (onBegin) onBegin(*this);
        else {
            DirectorRule::Begin();
            End();
        }
    }
    void Exec() override { ++execs; }
};
class OtherRule : public CountingRule {};

class DirectorFrame : public CombatLevel {
protected:
    void SetUp() override {
        CombatLevel::SetUp();
        Build();
        director = Director::instance();
        ASSERT_NE(director, nullptr);
        director->rules().clear();
        Trace::calls.clear();
        TestPad::who = quab;
        TestPad::press = BS::OFF;
        eng::GameObject::Create("_PAD")->AddComponent<TestPad>();
        Step(1);
    }
    void TearDown() override {
        Director::isCutscenePlaying = nullptr;
        TestPad::who = nullptr;
        CombatLevel::TearDown();
    }
    // The test keeps a share, so counters stay readable after the director dropped the rule.
    template <class R = CountingRule>
    std::shared_ptr<R> Add() {
        auto r = std::make_shared<R>();
        director->rules().push_back(r);
        return r;
    }
    Director* director = nullptr;
};

TEST_F(DirectorFrame, TheRuleSeesTheRawInputAndItsNewStateGetsItInTheSameFrame) {
    auto rule = Add();
    rule->AddCharacter("Quab", quab);
    rule->AddCondition(std::make_unique<zot::HasAttackInput>("Quab", false));
    rule->onBegin = [this](CountingRule& r) {
        Trace::calls.push_back("rule");
        quab->stateMachine->ChangeState<CharacterState_TESTPROBE>();
        r.End();
    };
    TestPad::press = BS::DOWN;
    Trace::calls.clear();
    Step(1);
    // A new state starts from the source as it stands; the director then hands it the frame's input.
    EXPECT_EQ(Trace::calls, (std::vector<std::string>{"pad", "rule", "input DOWN", "begin", "input DOWN", "state"}));
}

TEST_F(DirectorFrame, RulesOffStillHandsTheInputOver) {
    auto rule = Add();
    quab->stateMachine->ChangeState<CharacterState_TESTPROBE>();
    director->ToggleRules(false);
    TestPad::press = BS::DOWN;
    Trace::calls.clear();
    Step(1);
    EXPECT_EQ(rule->checks, 0);
    EXPECT_EQ(Trace::calls, (std::vector<std::string>{"pad", "input DOWN", "state"}));
}

TEST_F(DirectorFrame, ACutsceneFreezesThePassAndTheQueuedRemovals) {
    auto rule = Add();
    bool playing = true;
    Director::isCutscenePlaying = [&playing] { return playing; };
    director->RemoveRule(rule.get());
    Step(3);
    EXPECT_EQ(rule->checks, 0);
    ASSERT_EQ(director->rules().size(), 1u);
    playing = false;
    Step(1);
    EXPECT_EQ(rule->checks, 1);
    EXPECT_TRUE(director->rules().empty());
}

TEST_F(DirectorFrame, RemovalsHappenOnceAtTheEndOfThePass) {
    auto a = Add();
    auto b = Add<OtherRule>();
    auto c = Add<OtherRule>();
    // Queued from inside its own Begin, and twice: it still runs this pass and leaves once.
    a->onBegin = [this](CountingRule& r) {
        director->RemoveRule(&r);
        director->RemoveRule(&r);
    };
    director->RemoveRule<OtherRule>();  // the first OtherRule only
    Step(1);
    EXPECT_EQ(a->execs, 1);
    EXPECT_EQ(b->checks, 1);
    ASSERT_EQ(director->rules().size(), 1u);
    EXPECT_EQ(director->rules()[0], c);
    EXPECT_EQ(director->queuedRemovals(), 0u);
}

TEST_F(DirectorFrame, ARunningRuleIsNotCheckedAgainUntilItEnds) {
    auto rule = Add();
    rule->onBegin = [](CountingRule& r) { r.DirectorRule::Begin(); };  // leaves without End
    Step(3);
    EXPECT_EQ(rule->state(), DirectorRule::STATE::RUNNING);
    EXPECT_EQ(rule->checks, 1);
    EXPECT_EQ(rule->begins, 1);
    EXPECT_EQ(rule->execs, 3);
    rule->End();
    rule->fire = false;
    Step(2);
    EXPECT_EQ(rule->checks, 3);
    EXPECT_EQ(rule->execs, 3);
}

TEST_F(DirectorFrame, InactiveRulesAreSkippedAndExclusiveOnesHideTheRest) {
    auto off = Add();
    auto exclusive = Add();
    auto later = Add();
    off->Toggle(false);
    exclusive->isExclusive = true;
    director->RemoveRule(later.get());
    Step(2);
    EXPECT_EQ(off->checks, 0);
    EXPECT_EQ(exclusive->execs, 2);
    EXPECT_EQ(later->checks, 0);
    EXPECT_EQ(director->rules().size(), 3u);  // the queue waits for a pass that runs to its end
    exclusive->fire = false;
    Step(1);
    EXPECT_EQ(later->checks, 1);
    EXPECT_EQ(director->rules().size(), 2u);
}

TEST_F(DirectorFrame, FollowOnlyModeNeedsBlockAndGrabAndLastsFiveSecondsAfterRelease) {
    struct Case {
        BS block, grab;
        bool starts;
    };
    const Case cases[] = {{BS::DOWN, BS::DOWN, true},
                          {BS::PRESSING, BS::UP, true},
                          {BS::UP, BS::PRESSING, true},
                          {BS::OFF, BS::PRESSING, false},
                          {BS::PRESSING, BS::OFF, false}};
    for (const Case& c : cases) {
        director->makeEnemiesFollowOnlyOrvanel = false;
        zot::InputState in;
        in.block = c.block;
        in.grab = c.grab;
        EXPECT_EQ(director->ListenEnemiesFollowOnlyOrvanel(in), c.starts);
        EXPECT_EQ(director->makeEnemiesFollowOnlyOrvanel, c.starts);
    }
    zot::InputState both;
    both.block = both.grab = BS::PRESSING;
    // Held: set back to the full time every frame.
    for (int i = 0; i < 120; ++i) {
        director->ListenEnemiesFollowOnlyOrvanel(both);
        Step(1);
    }
    EXPECT_NEAR(director->enemiesFollowOnlyOrvanelTime, Director::FOLLOW_ONLY_ORVANEL_TIME - 1.0f / 60.0f, 1e-4f);
    Step(290);  // let go: the countdown runs on engine time
    EXPECT_TRUE(director->makeEnemiesFollowOnlyOrvanel);
    Step(12);
    EXPECT_FALSE(director->makeEnemiesFollowOnlyOrvanel);
    EXPECT_GT(CountLogged("Update Follow="), 0);
}

TEST(DirectorRegistration, FactoriesGiveTheRulesInTheirOrder) {
    // Checked without a level: the factory list alone decides the order and skips empty answers.
    auto& list = Director::ruleFactories();
    const auto saved = list;
    list.clear();
    std::vector<int> made;
    Director::RegisterRuleFactory(2, [&made] {
        made.push_back(2);
        return std::make_shared<OtherRule>();
    });
    Director::RegisterRuleFactory(1, [&made] {
        made.push_back(1);
        return std::make_shared<CountingRule>();
    });
    Director::RegisterRuleFactory(3, [&made] {
        made.push_back(3);
        return Director::RulePtr{};
    });
    eng::World::ResetForTests();
    Director* d = eng::GameObject::Create("_DIRECTOR")->AddComponent<Director>();
    eng::World::Frame(1.0f / 60.0f);
    EXPECT_EQ(made, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(d->rules().size(), 2u);
    EXPECT_EQ(dynamic_cast<OtherRule*>(d->rules()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<OtherRule*>(d->rules()[1].get()), nullptr);
    EXPECT_TRUE(Director::exists());
    eng::World::ResetForTests();
    list = saved;
}

}  // namespace
