/*
 * Each test runs between two world resets, with its log lines sorted by severity into three lists.
 * Registered hooks run after each reset, in order of registration going in and in reverse coming
 * out.
 */
#include "support/EngineFixture.h"

#include "engine/core/Time.h"
#include "support/TestShaders.h"

namespace test {
namespace {

struct Hooks {
    FreshRunHook setUp;
    FreshRunHook tearDown;
};

// Built on the first call, so a hook can be registered from another file's static initializer,
// whatever the order.
std::vector<Hooks>& AllHooks() {
    static std::vector<Hooks> hooks;
    return hooks;
}

}  // namespace

void AddFreshRunHooks(FreshRunHook setUp, FreshRunHook tearDown) { AllHooks().push_back({setUp, tearDown}); }

void EngineFixture::SetUp() {
    eng::World::ResetForTests();
    RegisterTestShaders();
    eng::Log::SetConsole(false);
    eng::Log::SetEnabled(true);
    // Before the capture: what the hooks log is no line of the test's.
    for (const Hooks& h : AllHooks())
        if (h.setUp) h.setUp();
    token_ = eng::Log::Subscribe(
        [this](const std::string& msg, const std::string&, eng::LogType type) {
            switch (type) {
                case eng::LogType::Warning: warnings.push_back(msg); break;
                case eng::LogType::Log: infos.push_back(msg); break;
                default: errors.push_back(msg); break;
            }
        },
        true);
}

void EngineFixture::TearDown() {
    eng::World::ResetForTests();
    for (auto h = AllHooks().rbegin(); h != AllHooks().rend(); ++h)
        if (h->tearDown) h->tearDown();
    // Unsubscribing waits for the reset and the hooks, so errors they log are still in the list
    // checked below.
    eng::Log::Unsubscribe(token_);
    eng::Log::SetConsole(true);
    if (!missingRefsExpected_) {
        for (const std::string& e : errors)
            EXPECT_EQ(e.find("Missing reference"), std::string::npos) << "unexpected use of a missing reference: " << e;
    }
}

void EngineFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) eng::World::Frame(dt);
}

// A line counts once however often it holds the fragment, and an empty fragment matches every
// line.
int EngineFixture::CountLogged(const std::string& fragment) const {
    int n = 0;
    for (const auto* list : {&errors, &warnings, &infos})
        for (const std::string& s : *list)
            if (s.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace test
