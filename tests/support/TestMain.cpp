// Entry point of every test executable: headless SDL, quiet console log, and the tests' own scenes and
// templates (tests/content) laid over the game's content.
//
// ctest runs many tests in one process (cmake/TestShards.cmake), so the program also names the test that
// a crash or a hang ended, and checks that its filter selected the tests the entry was written for.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>

#include <unistd.h>

#include "engine/core/ContentPath.h"

// A sanitizer's report ends in abort() rather than a plain exit, so that the handler below can add the
// test's name to it. (gcc keeps AddressSanitizer and UBSan in two runtimes, each with its own death
// callback; abort() is the one way out both take.)
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

namespace {

// Copied in while a test starts: a dying process may only write out what is already there.
char gRunningTest[512] = "";
std::mutex gRunningMutex;
std::condition_variable gRunningChanged;
unsigned gTestsStarted = 0;
bool gAllDone = false;

void OnFatalSignal(int sig) {
    if (gRunningTest[0] != '\0') {
        const char* parts[] = {"\n[  DIED    ] ", gRunningTest, " (", strsignal(sig), ")\n"};
        for (const char* part : parts)
            if (write(STDERR_FILENO, part, std::strlen(part)) < 0) break;
    }
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Signals nobody else handles: the sanitizers keep their own for memory faults, and report those first.
void CatchFatalSignals() {
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) std::signal(sig, OnFatalSignal);
    }
}

// ctest kills a hung entry without a word, so every minute one test runs its name is written out: the
// end of a timed-out entry's output says which test hung.
void WatchForHangs() {
    std::unique_lock lock(gRunningMutex);
    while (!gAllDone) {
        const unsigned test = gTestsStarted;
        const auto start = std::chrono::steady_clock::now();
        for (int minutes = 1;; ++minutes) {
            if (gRunningChanged.wait_until(lock, start + std::chrono::minutes(minutes),
                                           [&] { return gAllDone || gTestsStarted != test; }))
                break;
            if (gRunningTest[0] != '\0') std::fprintf(stderr, "\n[  RUNNING ] %s for %d min\n", gRunningTest, minutes);
        }
    }
}

class RunningTestListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& info) override {
        std::lock_guard lock(gRunningMutex);
        std::snprintf(gRunningTest, sizeof gRunningTest, "%s.%s", info.test_suite_name(), info.name());
        ++gTestsStarted;
        gRunningChanged.notify_all();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::lock_guard lock(gRunningMutex);
        gRunningTest[0] = '\0';
    }
};

// `--zot_expected_tests=N`, written by the ctest entry; -1 when absent.
int TakeExpectedTests(int& argc, char** argv) {
    constexpr std::string_view kFlag = "--zot_expected_tests=";
    int expected = -1;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).substr(0, kFlag.size()) == kFlag) expected = std::atoi(argv[i] + kFlag.size());
        else argv[kept++] = argv[i];
    }
    argc = kept;
    return expected;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef ZOT_TEST_FIXTURE_CONTENT_DIR
    eng::ContentPath::SetOverlays({ZOT_TEST_FIXTURE_CONTENT_DIR});
#endif
    ::testing::InitGoogleTest(&argc, argv);
    const int expected = TakeExpectedTests(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RunningTestListener);
    CatchFatalSignals();
    std::thread watchdog(WatchForHangs);

    const int result = RUN_ALL_TESTS();
    {
        std::lock_guard lock(gRunningMutex);
        gAllDone = true;
        gRunningChanged.notify_all();
    }
    watchdog.join();
    // A filter that selects nothing would pass with no test run.
    const int selected = ::testing::UnitTest::GetInstance()->test_to_run_count();
    if (expected >= 0 && selected != expected) {
        std::fprintf(stderr, "The filter selected %d tests where the entry expects %d: rebuild to list them again.\n",
                     selected, expected);
        return 1;
    }
    return result;
}
