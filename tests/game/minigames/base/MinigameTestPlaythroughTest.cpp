// The minigame test level played closed-loop by the playthrough driver, on several seeds, for two
// players and for one beside the computer partner: into the zone, the game given up and left by the
// failure exit, back into the zone, the game won and left by the success exit, on to the level's end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Main.h"
#include "game/core/platform/Platform.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/PlaythroughDriver.h"

namespace {

struct Party {
    int humans;
    std::uint64_t seed;
};

class MinigameTestPlaythrough : public test::EngineFixture, public ::testing::WithParamInterface<Party> {
protected:
    // Started the way the game starts a level directly: with the application object and a save folder
    // of the test's own.
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        folder = std::filesystem::temp_directory_path() / ("zot-minigametest-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(zot::Platform::Start(folder));
        ASSERT_NE(zot::Main::StartDirect(), nullptr);
    }
    void TearDown() override {
        zot::PlayerSlotsPreset::humanPlayersOverride = -1;
        EngineFixture::TearDown();
        zot::Platform::Stop();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_P(MinigameTestPlaythrough, ReachesTheEndThroughBothExits) {
    const Party run = GetParam();
    zot::PlayerSlotsPreset::humanPlayersOverride = run.humans;
    eng::Random::Seed(run.seed);
    std::vector<std::string> errors, items;
    const auto token = eng::Log::Subscribe(
        [&errors](const std::string& message, const std::string&, eng::LogType type) {
            if (type == eng::LogType::Error || type == eng::LogType::Exception) errors.push_back(message);
        },
        true);
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_MINIGAMETEST"));
    playthrough::PlaythroughDriver driver(run.seed);
    for (long f = 0; f < 60 * 90 && driver.outcome() == playthrough::PlaythroughDriver::Outcome::Playing; ++f) {
        driver.Step(static_cast<long>(eng::Time::Frame()));
        Step();
        const zot::LogicItem* item = zot::LevelLogic::Instance()->currentLogicItem();
        const std::string name = item ? item->gameObject()->name() : std::string();
        if (items.empty() || items.back() != name) items.push_back(name);
    }
    eng::Log::Unsubscribe(token);
    std::string path;
    for (const std::string& i : items) path += i + " ";
    ASSERT_EQ(driver.outcome(), playthrough::PlaythroughDriver::Outcome::LevelComplete)
        << driver.WhereItStands() << "; items: " << path;
    const std::vector<std::string> expected = {"MG_TEST", "TR_LOST", "MG_TEST", "TR_WON", "TR_END"};
    EXPECT_EQ(std::vector<std::string>(items.end() - std::min(items.size(), expected.size()), items.end()), expected)
        << path;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MinigameTestPlaythrough,
                         ::testing::Values(Party{2, 1}, Party{2, 2}, Party{2, 3}, Party{1, 1}, Party{1, 2},
                                           Party{1, 3}),
                         [](const ::testing::TestParamInfo<Party>& i) {
                             return std::to_string(i.param.humans) + "Players_Seed" + std::to_string(i.param.seed);
                         });

}  // namespace
