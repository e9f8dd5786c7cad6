/*
 * Switches logging off between two messages and counts what two kinds of subscriber receive.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(Log, SwitchedOffOnlyAlwaysSinksHear) {
    int ordinary = 0, always = 0;
    auto a = eng::Log::Subscribe([&](const std::string&, const std::string&, eng::LogType) { ++ordinary; });
    auto b = eng::Log::Subscribe([&](const std::string&, const std::string&, eng::LogType) { ++always; }, true);
    eng::Log::SetConsole(false);
    eng::Log::Info("one");
    // "one" went out while logging was on, so both sinks counted it; "two" reaches only the sink
    // subscribed with true.
    eng::Log::SetEnabled(false);
    eng::Log::Warning("two");
    eng::Log::SetEnabled(true);
    eng::Log::SetConsole(true);
    eng::Log::Unsubscribe(a);
    eng::Log::Unsubscribe(b);
    EXPECT_EQ(ordinary, 1);
    EXPECT_EQ(always, 2);
}

}  // namespace
