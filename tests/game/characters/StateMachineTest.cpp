// The state machine: states made by class name, the exact order of a change, overrides, the change made
// inside Begin, and replaced states that keep running until the frame is over.
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "engine/core/Registry.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_STUNNED.h"

namespace {

using test::CharacterLevel;
using test::Trace;
using zot::CharacterState;

// States that write their hooks into the trace.
template <class Base>
class Traced : public Base {
public:
    // The name is recorded before the base hook runs, so a change made further down the call shows
    // up later in the trace. TypeName(*this) goes by the object's real class, which lets one
    // template log each state under its own registered name.
    void Begin() override {
        Trace::calls.push_back("Begin " + eng::Registry::TypeName(*this));
        Base::Begin();
    }
    void End() override {
        Trace::calls.push_back("End " + eng::Registry::TypeName(*this));
        Base::End();
    }
};
class CharacterState_TESTIDLE_A : public Traced<zot::CharacterState_IDLE> {};
class CharacterState_TESTIDLE_B : public Traced<zot::CharacterState_IDLE> {};
// Derives from TESTIDLE_A, so it is a valid replacement both for IDLE and for TESTIDLE_A. The "one
// level only" case needs that: its second override is ignored because of the depth, not because of
// the type.
class CharacterState_TESTIDLE_C : public CharacterState_TESTIDLE_A {};
class CharacterState_TESTOUTER : public Traced<CharacterState> {};
class CharacterState_TESTINNER : public Traced<CharacterState> {};
class CharacterState_TESTCURRENT : public Traced<CharacterState> {};
// Changes state inside its own Begin, as several enemy and boss states do.
class CharacterState_TESTREENTRANT : public Traced<CharacterState> {
public:
    void Begin() override {
        // The traced Begin has to come first, so that the trace shows this state's Begin ahead of
        // the End and Begin caused by the nested change.
        Traced<CharacterState>::Begin();
        ChangeState<CharacterState_TESTINNER>();
    }
};
// Asks for a change in its update and then goes on with its own fields.
class CharacterState_TESTCHANGER : public CharacterState {
public:
    // Written after this state has been replaced. Filling 64 ints allocates through the member, so
    // a state freed too early would be caught as a use after free.
    std::vector<int> notes;
    void Update() override {
        CharacterState::Update();
        ChangeState<zot::CharacterState_BLOCK>();
        notes.assign(64, 7);  // the replaced object must still be ours
        // By now BLOCK is current and this object is the previous state. This second change pushes
        // it out of both places, and it must still outlive the rest of the function.
        ChangeState<zot::CharacterState_IDLE>();
        notes.push_back(8);
    }
};

// Runs during static initialisation, before any test, because states are made by name from the
// registry. The second template argument must match the C++ base, since override checks rely on
// that relation. These classes are also met by the test that walks the whole registry.
const bool kRegTestStates = [] {
    eng::Register<CharacterState_TESTIDLE_A, zot::CharacterState_IDLE>("CharacterState_TESTIDLE_A");
    eng::Register<CharacterState_TESTIDLE_B, zot::CharacterState_IDLE>("CharacterState_TESTIDLE_B");
    eng::Register<CharacterState_TESTIDLE_C, CharacterState_TESTIDLE_A>("CharacterState_TESTIDLE_C");
    eng::Register<CharacterState_TESTOUTER, CharacterState>("CharacterState_TESTOUTER");
    eng::Register<CharacterState_TESTINNER, CharacterState>("CharacterState_TESTINNER");
    eng::Register<CharacterState_TESTCURRENT, CharacterState>("CharacterState_TESTCURRENT");
    eng::Register<CharacterState_TESTREENTRANT, CharacterState>("CharacterState_TESTREENTRANT");
    eng::Register<CharacterState_TESTCHANGER, CharacterState>("CharacterState_TESTCHANGER");
    return true;
}();

class StateMachine : public CharacterLevel {
protected:
    void SetUp() override {
        CharacterLevel::SetUp();
        // The trace is static and outlives a test, so it is emptied after the base set-up, which
        // drops anything recorded until then.
        Trace::calls.clear();
    }
    // A hero whose machine gets these template values before it first runs.
    zot::Character* HeroWith(std::vector<zot::CharacterStateOverride> overrides,
                             std::string entry = "CharacterState_IDLE") {
        zot::Character* c = Hero();
        c->stateMachine->statesOverrides = std::move(overrides);
        c->stateMachine->entryState = std::move(entry);
        // The first step enters the entry state, so both template values must be in place before
        // it. The caller gets a hero that already has a current state.
        Step(1);
        return c;
    }
    static std::string Name(const CharacterState* s) { return s ? eng::Registry::TypeName(*s) : "none"; }
};

TEST_F(StateMachine, EveryStateClassIsKnownByItsOwnNameAndMakesItsOwnClass) {
    int states = 0;
    const eng::ClassInfo* base = eng::Registry::Of(typeid(CharacterState));
    ASSERT_NE(base, nullptr);
    for (const eng::ClassInfo* c : eng::Registry::All()) {
        // The registry also holds classes that are not states, and the base itself is not a state
        // to be made by name.
        if (c == base || !c->IsSubclassOf(base)) continue;
        ++states;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test.
        EXPECT_EQ(c->name.rfind("CharacterState_", 0), 0u) << c->name;
        std::unique_ptr<CharacterState> made = eng::Registry::Create<CharacterState>(c->name);
        ASSERT_NE(made, nullptr) << c->name << " has no factory";
        // Compares the real class of the made object with the name asked for. A registration
        // copied from another state with only one of the two changed fails here.
        EXPECT_EQ(eng::Registry::TypeName(*made), c->name) << "registered under another class's name";
    }
    // A lower bound, so new states can be added without touching the test, while a large loss of
    // registrations is noticed.
    EXPECT_GE(states, 17);
}

TEST_F(StateMachine, ChangesByNameMakeAFreshStateEveryTime) {
    zot::Character* hero = HeroWith({});
    zot::CharacterStateMachine* m = hero->stateMachine.Get();
    CharacterState* first = m->ChangeState("CharacterState_BLOCK");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Name(m->previousState()), "CharacterState_IDLE");
    CharacterState* second = m->ChangeState("CharacterState_BLOCK");
    // The first state is still alive as the previous one, so different addresses really mean
    // different objects and not reused memory.
    EXPECT_NE(first, second) << "states are never reused";
    EXPECT_EQ(m->previousState(), first);

    EXPECT_EQ(m->ChangeState("CharacterState_NOSUCHSTATE"), nullptr);
    EXPECT_EQ(m->currentState(), second) << "an unknown class leaves the machine as it was";
    EXPECT_EQ(CountLogged("CharacterState_NOSUCHSTATE"), 1);
}

TEST_F(StateMachine, OverridesResolveOneLevelWithTheLaterEntryWinningAndSkipTheEntryState) {
    struct Case {
        const char* what;
        std::vector<zot::CharacterStateOverride> overrides;
        const char* expected;  // after a change to CharacterState_IDLE
    };
    // Overrides are written without the "CharacterState_" prefix, expected names with it. In the
    // third row IDLE becomes TESTIDLE_A and stops there, although TESTIDLE_A has an override of
    // its own.
    const Case cases[] = {
        {"no override", {}, "CharacterState_IDLE"},
        {"later entry wins", {{"IDLE", "TESTIDLE_A"}, {"IDLE", "TESTIDLE_B"}}, "CharacterState_TESTIDLE_B"},
        {"one level only", {{"IDLE", "TESTIDLE_A"}, {"TESTIDLE_A", "TESTIDLE_C"}}, "CharacterState_TESTIDLE_A"},
        {"not derived: ignored", {{"IDLE", "BLOCK"}}, "CharacterState_IDLE"},
        {"unknown: ignored", {{"IDLE", "TESTIDLE_NONE"}}, "CharacterState_IDLE"},
    };
    for (const Case& c : cases) {
        zot::Character* hero = HeroWith(c.overrides);
        zot::CharacterStateMachine* m = hero->stateMachine.Get();
        EXPECT_EQ(Name(m->currentState()), "CharacterState_IDLE") << c.what << ": the entry state ignores overrides";
        // The typed call returns an IDLE pointer, which is why a replacement must derive from
        // IDLE. BLOCK does not, so that row gets the plain state.
        auto* idle = m->ChangeState<zot::CharacterState_IDLE>();
        EXPECT_EQ(Name(idle), c.expected) << c.what;
        EXPECT_EQ(idle, m->currentState());
    }
    // The log adds up over all five heroes: one report from the BLOCK row and one from the
    // TESTIDLE_NONE row.
    EXPECT_EQ(CountLogged("ignored"), 2) << "each refused override is reported";

    zot::Character* hero = HeroWith({});
    hero->stateMachine->SetOverride<zot::CharacterState_IDLE, CharacterState_TESTIDLE_C>();
    EXPECT_EQ(Name(hero->stateMachine->ChangeState<zot::CharacterState_IDLE>()), "CharacterState_TESTIDLE_C")
        << "overrides added at run time apply to later changes";
}

TEST_F(StateMachine, AnUnknownEntryStateFallsBackToIdleWithAnError) {
    // Differs from the real name only in case, so the lookup must be exact.
    zot::Character* hero = HeroWith({}, "CharacterState_Idle");
    EXPECT_EQ(Name(hero->currentState()), "CharacterState_IDLE");
    EXPECT_EQ(CountLogged("\"CharacterState_Idle\""), 1);
}

TEST_F(StateMachine, AChangeInsideBeginEndsTheOldStateTwiceAndLeavesTheOuterStateCurrent) {
    zot::Character* hero = HeroWith({});
    zot::CharacterStateMachine* m = hero->stateMachine.Get();
    m->ChangeState<CharacterState_TESTCURRENT>();
    Trace::calls.clear();
    auto* outer = m->ChangeState<CharacterState_TESTREENTRANT>();
    // The outer change ends TESTCURRENT and calls the new state's Begin while TESTCURRENT still
    // counts as current. The nested change therefore ends it again and begins TESTINNER. Then the
    // outer change finishes and puts its own state on top, with TESTINNER left as the previous
    // one.
    EXPECT_EQ(Trace::calls,
              (std::vector<std::string>{"End CharacterState_TESTCURRENT", "Begin CharacterState_TESTREENTRANT",
                                        "End CharacterState_TESTCURRENT", "Begin CharacterState_TESTINNER"}));
    EXPECT_EQ(outer, m->currentState());
    EXPECT_EQ(Name(m->currentState()), "CharacterState_TESTREENTRANT");
    EXPECT_EQ(Name(m->previousState()), "CharacterState_TESTINNER");
    Trace::calls.clear();
    m->ChangeState<zot::CharacterState_IDLE>();
    EXPECT_EQ(Trace::calls, (std::vector<std::string>{"End CharacterState_TESTREENTRANT"}))
        << "the inner state is never ended";
}

TEST_F(StateMachine, AReplacedStateKeepsRunningSafelyUntilTheFrameIsOver) {
    zot::Character* hero = HeroWith({});
    zot::CharacterStateMachine* m = hero->stateMachine.Get();
    m->ChangeState<CharacterState_TESTCHANGER>();
    Step(1);  // its update replaces it twice and then writes to itself (the sanitizers watch)
    EXPECT_EQ(Name(m->currentState()), "CharacterState_IDLE");
    EXPECT_EQ(Name(m->previousState()), "CharacterState_BLOCK");
    // The count is static, so it covers the machines of all characters, not just this hero's.
    EXPECT_EQ(zot::CharacterStateMachine::RetiredCount(), 0u) << "replaced states go at the end of the frame";
}

TEST_F(StateMachine, DisabledChangesAreRefusedWithoutEndingAnything) {
    zot::Character* hero = HeroWith({});
    zot::CharacterStateMachine* m = hero->stateMachine.Get();
    // A traced state, so an End called by the refused change would appear in the trace.
    auto* current = m->ChangeState<CharacterState_TESTCURRENT>();
    Trace::calls.clear();
    m->disableChangeState = true;
    EXPECT_EQ(m->ChangeState<zot::CharacterState_BLOCK>(), nullptr);
    EXPECT_EQ(m->currentState(), current);
    EXPECT_TRUE(Trace::calls.empty());
}

TEST_F(StateMachine, StateTimeRunsOnTheGameClock) {
    zot::Character* hero = HeroWith({});
    // The hero has already run a step, so only the difference is compared. With a multiplier of
    // 1.3, ten steps of 0.1 s add 1.3 s of state time.
    const float before = hero->currentState()->stateTime();
    Step(10, 0.1f);
    EXPECT_NEAR(hero->currentState()->stateTime() - before, 10 * 0.1f * zot::Game::timeMul, 1e-4f);
}

}  // namespace
