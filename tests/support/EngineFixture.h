// Test fixture: a fresh headless runtime per test, stepped with a fixed frame time, with the log captured.
// A test that uses a missing reference fails unless it says it expects to.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector.h"

namespace test {

// Component-wise closeness of two points, one failure line per axis.
inline void ExpectVec3(const eng::Vec3& a, const eng::Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// What a test executable adds to every test's fresh runtime: `setUp` runs right after the runtime is
// reset for the test, `tearDown` after it is reset again at the end. The game's executables hand the
// settings documents a save store of the test's own this way, as the game's start-up does.
using FreshRunHook = void (*)();
void AddFreshRunHooks(FreshRunHook setUp, FreshRunHook tearDown);

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs whole frames of `dt` seconds each.
    void Step(int frames = 1, float dt = 1.0f / 60.0f);
    void ExpectMissingRefs() { missingRefsExpected_ = true; }
    int CountLogged(const std::string& fragment) const;

    std::vector<std::string> errors;  // Error, Assert and Exception lines
    std::vector<std::string> warnings;
    std::vector<std::string> infos;

private:
    eng::Log::Token token_ = 0;
    bool missingRefsExpected_ = false;
};

}  // namespace test
