// Routines, waits and named timers, on a fixed step.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

// Checks coroutines, waits, named timers and events by advancing frames by hand, so each expected
// frame number can be worked out on paper. Host counts its calls and is reached both directly and
// by its registered method names; the Routines fixture makes a new one for each test. Most
// routines report through pointers to the test's locals, so those locals have to outlive the
// routine, or the routine has to be stopped first. The Event tests need no world and use no
// fixture. The last tests cover the reset of class-wide state and the release of captures held by
// a wait.
class Host : public eng::Component {
public:
    void Ping() {
        ++pings;
        ++allPings;
    }
    // Static, so it can still be read after the component that did the counting has been
    // destroyed.
    static inline int allPings = 0;
    eng::Routine Counter() {
        // The first pass runs inside the start call, so ticks is 1 after starting and grows by one
        // for each frame the routine is resumed.
        for (;;) {
            ++ticks;
            co_await eng::NextFrame;
        }
    }
    int pings = 0;
    int ticks = 0;
};
// Runs during static initialization, before any test. StartRoutine("Counter") and Invoke("Ping")
// find their methods through these strings, so a renamed string breaks them at run time, not at
// compile time.
const auto regHost =
    eng::Register<Host, eng::Component>("Host").Method("Ping", &Host::Ping).Method("Counter", &Host::Counter);

// Awaited directly as *f or Flag{false}: a keepWaiting() member is all this type offers to act as
// a wait.
struct Flag {
    bool waiting = true;
    bool keepWaiting() const { return waiting; }
};

class Routines : public test::EngineFixture {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        host = eng::GameObject::Create("Host")->AddComponent<Host>();
    }
    // Frame on which `wait` lets the routine go on (0 = inside the start call).
    template <class MakeWait>
    int ResumeFrame(MakeWait make, float scale = 1.0f, int maxFrames = 200) {
        // 0 is a real answer (resumed inside the start call), so -1 stands for "not resumed", and
        // is also what comes back when maxFrames runs out.
        int resumed = -1;
        int frame = 0;
        eng::Time::SetScale(scale);
        // The lambda captures nothing and takes all it needs as parameters. Parameters are copied
        // into the coroutine's own frame, while captures would stay in the temporary closure,
        // which is gone once this statement ends.
        host->StartRoutine([](MakeWait mk, int* out, int* f) -> eng::Routine {
            co_await mk();
            *out = *f;
        }(make, &resumed, &frame));
        // The frame number goes up before the step, so a routine resumed by the first Step writes
        // 1. One that finished during the start call has already written 0 and the loop is
        // skipped.
        while (resumed < 0 && frame < maxFrames) {
            ++frame;
            Step(1, 0.1f);
        }
        eng::Time::SetScale(1.0f);
        host->StopAllRoutines();  // the routine points at our locals
        return resumed;
    }
};

TEST_F(Routines, FirstStepRunsInsideStart) {
    int step = 0;
    auto h = host->StartRoutine([](int* s) -> eng::Routine {
        *s = 1;
        co_await eng::NextFrame;
        *s = 2;
    }(&step));
    EXPECT_EQ(step, 1);
    EXPECT_TRUE(h.IsRunning());
    Step();
    EXPECT_EQ(step, 2);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, WaitKindsResumeOnTheExpectedFrame) {
    // Frames are 0.1 s long.
    EXPECT_EQ(ResumeFrame([] { return eng::NextFrame; }), 1);
    // Three frames give 0.1, 0.2, 0.3: the third is the first to reach 0.25.
    EXPECT_EQ(ResumeFrame([] { return eng::Seconds(0.25f); }), 3);
    // A zero wait still gives up the current step, unlike a condition that is already met, which
    // costs no frame.
    EXPECT_EQ(ResumeFrame([] { return eng::Seconds(0.0f); }), 1);
    // At half scale a frame adds 0.05 s, so 0.25 s takes five frames.
    EXPECT_EQ(ResumeFrame([] { return eng::Seconds(0.25f); }, 0.5f), 5);
    EXPECT_EQ(ResumeFrame([] { return eng::Seconds(0.1f); }, 0.0f, 20), -1) << "scaled time frozen";
    // The same three frames as at normal speed, although scaled time stands still.
    EXPECT_EQ(ResumeFrame([] { return eng::RealSeconds(0.25f); }, 0.0f), 3);
    EXPECT_EQ(ResumeFrame([] { return eng::Until([] { return true; }); }), 0) << "already over: same step";
    EXPECT_EQ(ResumeFrame([] { return Flag{false}; }), 0);
    EXPECT_EQ(ResumeFrame([] { return eng::EndOfFrame; }), 1);
}

TEST_F(Routines, CustomWaitIsPolledEachPass) {
    Flag flag;
    int done = 0;
    host->StartRoutine([](Flag* f, int* d) -> eng::Routine {
        co_await *f;
        *d = 1;
    }(&flag, &done));
    Step(3);
    EXPECT_EQ(done, 0);
    flag.waiting = false;
    Step();
    EXPECT_EQ(done, 1);
}

TEST_F(Routines, SharedSecondsValueCountsFromEachYield) {
    // Both routines await this one object, so the moment a wait began has to be kept per wait and
    // not in the Seconds value; otherwise the second start would shift the first routine's end.
    static const eng::Seconds half(0.5f);
    std::vector<int> endFrames;
    int frame = 0;
    auto waiter = [](std::vector<int>* out, int* f) -> eng::Routine {
        co_await half;
        out->push_back(*f);
    };
    host->StartRoutine(waiter(&endFrames, &frame));
    for (frame = 1; frame <= 12; ++frame) {
        // Started before step 3 runs, when two frames have passed: 2 + 5 frames of 0.1 s ends it
        // on frame 7, while the first, started at 0, ends on frame 5.
        if (frame == 3) host->StartRoutine(waiter(&endFrames, &frame));
        Step(1, 0.1f);
    }
    EXPECT_EQ(endFrames, (std::vector<int>{5, 7}));
}

TEST_F(Routines, NestedRoutineResumesParentInTheSamePass) {
    std::vector<std::string> log;
    auto child = [](std::vector<std::string>* l) -> eng::Routine {
        l->push_back("child start");
        co_await eng::NextFrame;
        l->push_back("child end");
    };
    auto instant = [](std::vector<std::string>* l) -> eng::Routine {
        l->push_back("instant");
        co_return;
    };
    host->StartRoutine([](auto c, auto i, std::vector<std::string>* l) -> eng::Routine {
        // The inner routine ends without yielding, so the parent carries on within the same start
        // call and reaches the child before StartRoutine returns.
        co_await i(l);
        l->push_back("after instant");
        co_await c(l);
        l->push_back("parent resumed");
    }(child, instant, &log));
    EXPECT_EQ(log, (std::vector<std::string>{"instant", "after instant", "child start"}));
    Step();
    // One Step both ends the child and resumes the parent; a parent resumed only on the following
    // frame would leave "child end" as the last entry.
    EXPECT_EQ(log.back(), "parent resumed");
    EXPECT_EQ(log[3], "child end");
}

TEST_F(Routines, DeactivationStopsForGoodWhileDisablingDoesNot) {
    auto h = host->StartRoutine("Counter");
    EXPECT_EQ(host->ticks, 1);
    // Disabling the component leaves the routine running: one tick from the start plus two steps
    // makes 3.
    host->SetEnabled(false);
    Step(2);
    EXPECT_EQ(host->ticks, 3);
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    // Activating the object again does not revive the routine, so ticks stays at 3.
    host->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(host->ticks, 3);
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->StartRoutine("Counter").IsRunning()) << "refused on an inactive object";
    EXPECT_EQ(CountLogged("inactive"), 1);
}

TEST_F(Routines, StepThatDeactivatesItsHostRunsToItsNextYield) {
    int reached = 0;
    host->StartRoutine([](Host* h, int* r) -> eng::Routine {
        // This happens inside the routine's own first step. The step is not cut short: it still
        // writes 1, but the yield that follows is never resumed, even after the object is active
        // again.
        h->gameObject()->SetActive(false);
        *r = 1;
        co_await eng::NextFrame;
        *r = 2;
    }(host, &reached));
    EXPECT_EQ(reached, 1);
    host->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(reached, 1);
}

TEST_F(Routines, StopByHandleAndByName) {
    auto h = host->StartRoutine("Counter");
    host->StopRoutine(h);
    host->StartRoutine("Counter");
    host->StopRoutine("Counter");
    Step(2);
    // Each start ticks once before it is stopped. With both still running, two more steps would
    // have made 6.
    EXPECT_EQ(host->ticks, 2);
    EXPECT_EQ(eng::Routines::RunningCount(), 0u);
}

TEST_F(Routines, TimersFireFromTheNextFrameAndDieWithTheirComponent) {
    // Scheduled from the routine pass of frame 1, just before that frame's timer pass.
    host->StartRoutine([](Host* h) -> eng::Routine {
        co_await eng::NextFrame;
        h->Invoke("Ping", 0.0f);
        // The two delays differ but both are due by the next frame's timer pass, so pings goes
        // from 0 straight to 2.
        h->Invoke("Ping", 0.001f);
    }(host));
    Step(1, 0.1f);
    EXPECT_TRUE(host->IsInvoking("Ping"));
    EXPECT_EQ(host->pings, 0) << "never in the frame it was scheduled";
    Step(1, 0.1f);
    EXPECT_EQ(host->pings, 2);

    host->InvokeRepeating("Ping", 0.1f, 0.2f);
    // Calls fall on steps 1, 3, 5, 7 and 9, which is five in ten steps.
    Step(10, 0.1f);  // first after 0.1 s, then every 0.2 s: at most one call per pass
    EXPECT_EQ(host->pings, 2 + 5);
    host->CancelInvoke("Ping");
    EXPECT_FALSE(host->IsInvoking());

    // Due after five of the ten steps below. It fires in spite of the inactive object and takes
    // pings from 7 to 8.
    host->Invoke("Ping", 0.5f);
    host->gameObject()->SetActive(false);
    Step(10, 0.1f);
    EXPECT_EQ(host->pings, 8) << "kept while the object is inactive";
    host->gameObject()->SetActive(true);
    host->Invoke("Ping", 0.25f);
    const int before = Host::allPings;
    eng::Destroy(host);
    // Three steps make 0.3 s, past the 0.25 s delay, so a surviving timer would have shown up in
    // allPings.
    Step(3, 0.1f);
    EXPECT_EQ(Host::allPings, before) << "cancelled with its component";
    EXPECT_EQ(eng::World::FindAll<Host>(true).size(), 0u);
}

TEST(Event, HandlerMayRemoveItselfAndAddAnotherDuringARaise) {
    eng::Event<int> ev;
    std::vector<std::string> calls;
    // Declared before the handler so the lambda can refer to it; it holds the real token by the
    // time Raise runs.
    eng::EventToken self = 0;
    self = ev.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        ev.Remove(self);
        // A handler added during a raise is not called by that raise: "added" is missing for 1 and
        // first appears for 2.
        ev.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    eng::EventToken second = ev.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    ev.Raise(1);
    ev.Remove(second);
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "added 2"}));
}

TEST(Event, RemoveAllDuringRaiseSkipsTheRest) {
    eng::Event<> ev;
    int later = 0;
    // Clearing from inside a handler also drops handlers the running raise has not reached yet.
    ev.Add([&] { ev.Clear(); });
    ev.Add([&] { ++later; });
    ev.Raise();
    EXPECT_EQ(later, 0);
}

int g_classWide = 0;
// The comma expression turns the registration into an initializer, so the reset function is
// registered before any test runs.
const bool regStatic = (eng::Statics::Register([] { g_classWide = 0; }), true);

TEST_F(Routines, ClassWideStateIsResetBetweenTests) {
    EXPECT_EQ(g_classWide, 0);
    g_classWide = 42;
    eng::World::ResetForTests();
    EXPECT_EQ(g_classWide, 0);
    EXPECT_EQ(eng::Time::Frame(), 0);
}

// Shared state captured by a wait's predicate is handed back exactly once, however the wait ends: met at
// the yield, met later, stopped, or its host destroyed. Where the compiler would destroy the captures of a
// lambda written inside the co_await twice, such a predicate is named first, and writing it in place does
// not compile.
template <class F>
concept WaitableInPlace = requires(F f) {
    // std::move passes the predicate as a temporary, just as a lambda written inside the call
    // would be. A named predicate is an lvalue and is not what this concept tests.
    eng::Until(std::move(f));
};
using OwningPredicate = decltype([s = std::shared_ptr<int>()] { return bool(s); });
static_assert(WaitableInPlace<OwningPredicate> == !eng::kCoAwaitDestroysTemporaryCapturesTwice);
// A predicate without captures owns nothing to release, so it has to be accepted in place on every
// compiler.
static_assert(WaitableInPlace<decltype([] { return true; })>);

TEST_F(Routines, PredicateWaitKeepsSharedCaptureCountsBalanced) {
    enum class End { AtYield, Later, Stopped, HostDestroyed };
    for (End end : {End::AtYield, End::Later, End::Stopped, End::HostDestroyed}) {
        SCOPED_TRACE(static_cast<int>(end));
        // With 1 the first wait is over as soon as it is reached and the routine stops at the
        // second; with 0 it stops at the first.
        auto state = std::make_shared<int>(end == End::AtYield ? 1 : 0);
        std::weak_ptr<int> watch = state;
        int done = 0;
        Host* h = eng::GameObject::Create("Waiter")->AddComponent<Host>();
        auto handle = h->StartRoutine([](std::shared_ptr<int> s, int* d) -> eng::Routine {
            auto started = [s] { return *s != 0; };
            auto unfinished = [s] { return *s < 2; };
            co_await eng::Until(started);
            co_await eng::While(unfinished);
            *d = 1;
        }(state, &done));
        Step(2);
        if (end == End::AtYield) *state = 2;
        if (end == End::Later) {
            *state = 1;
            // This step lets the routine pass the first wait and settle in the second before the
            // value moves on to 2.
            Step();
            *state = 2;
        }
        if (end == End::Stopped) h->StopRoutine(handle);
        if (end == End::HostDestroyed) eng::Destroy(h->gameObject());
        Step(3);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(done, end == End::AtYield || end == End::Later ? 1 : 0);
        // If a capture were released once too often, the count could reach zero while state still
        // points at the object. This has to stop the test before use_count is read.
        ASSERT_FALSE(watch.expired());
        // Only the test's own pointer is left: the routine's parameter, both named lambdas and the
        // copies inside the waits have let go.
        EXPECT_EQ(state.use_count(), 1);
    }
}

}  // namespace
