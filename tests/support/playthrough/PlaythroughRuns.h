// The runs every test level's playthrough is played on: seeds 1-3, for two players and for one player
// beside the computer partner, named so that a failing entry says which.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/EngineFixture.h"

namespace playthrough {

struct Run {
    std::uint64_t seed;
    int humans;  // 2: two players; 1: one player and the computer partner
};

inline std::string DescribeRun(const ::testing::TestParamInfo<Run>& info) {
    return "seed" + std::to_string(info.param.seed) + (info.param.humans == 2 ? "_TwoPlayers" : "_CpuPartner");
}

inline auto LevelRuns() { return ::testing::Values(Run{1, 2}, Run{2, 2}, Run{3, 2}, Run{1, 1}, Run{2, 1}, Run{3, 1}); }

// The first of them alone: a test level whose other runs play in zot_playthrough, in the optimized build
// where there is one (tests/app/BossTestLevelRunTest.cpp), plays this one in process under the sanitizers.
inline auto FirstLevelRun() { return ::testing::Values(Run{1, 2}); }

// A test played on one run: the game's generator seeded and the players' count set for the level's load.
class LevelRunTest : public test::EngineFixture, public ::testing::WithParamInterface<Run> {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        eng::Random::Seed(GetParam().seed);
        zot::PlayerSlotsPreset::humanPlayersOverride = GetParam().humans;
    }
    void TearDown() override {
        zot::PlayerSlotsPreset::humanPlayersOverride = -1;
        test::EngineFixture::TearDown();
    }
};

}  // namespace playthrough
