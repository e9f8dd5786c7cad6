// A level loaded behind the loading screen: the tip it shows, and the hold at 90 % until a key goes down.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/core/LoadingScreen.h"
#include "game/core/Main.h"
#include "game/core/platform/Platform.h"
#include "game/localization/Localization.h"
#include "game/save/GameConfig.h"
#include "support/EngineFixture.h"

namespace {

using zot::LoadingScreen;
using zot::Main;

class Loading : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        folder = std::filesystem::temp_directory_path() / ("zot-loading-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(zot::Platform::Start(folder));
        ASSERT_NE(Main::StartDirect(), nullptr);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        zot::Platform::Stop();
        std::filesystem::remove_all(folder);
    }
    static void Key(const char* upDown) {
        ASSERT_TRUE(eng::Input::LoadScriptText(std::to_string(eng::Time::Frame() + 1) + " key Space " + upDown));
    }
    // Steps until the level behind the loading screen is held at 90 %.
    LoadingScreen* HoldAtNinetyPercent() {
        for (int i = 0; i < 100; ++i) {
            Step(1, 0.01f);
            const auto& load = Main::instance()->asyncLoading();
            if (load && load->progress() >= 0.9f) return eng::World::FindFirst<LoadingScreen>();
        }
        return nullptr;
    }
    static bool PromptShown(LoadingScreen* s) { return s->textStartContainer->activeSelf(); }

    std::filesystem::path folder;
};

TEST_F(Loading, HeldAtNinetyPercentThePromptWaitsAndOnlyAFreshKeyLetsTheLevelIn) {
    Key("down");  // held from before the level has loaded: never counts
    Main::LoadLevelWithLoading("LVL_CAMERA_draft", true);
    LoadingScreen* screen = HoldAtNinetyPercent();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "LOADING");

    // The prompt comes 1.666 s after 90 %, give or take the frame that reached it.
    Step(80, 0.02f);
    EXPECT_FALSE(PromptShown(screen));
    Step(5, 0.02f);
    EXPECT_TRUE(PromptShown(screen));
    EXPECT_FALSE(screen->loadingText->activeSelf());

    Key("up");
    Step(3, 0.02f);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "LOADING") << "letting go of the old key is not a press";
    Key("down");
    Step(3, 0.02f);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "LVL_CAMERA_draft");
}

// The loader of the last played level: the level the progress records comes in behind the loading screen
// and waits for a key; nothing recorded, or an ID that no level has (a hand-edited save), leaves the
// scene as it is.
TEST_F(Loading, TheLastPlayedLevelComesInBehindTheLoadingScreen) {
    zot::GameConfig* config = zot::GameConfig::instance();
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->levels.empty());
    const std::string before = eng::SceneManager::ActiveSceneName();
    for (const char* id : {"", "NO_SUCH_LEVEL"}) {
        config->lastPlayedLevel = id;
        Main::LoadLastPlayedLevel();
        Step(3, 0.02f);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), before) << "\"" << id << "\" loads nothing";
    }
    const zot::GameConfig::Level level = config->levels.front();
    config->lastPlayedLevel = level.ID;
    Main::LoadLastPlayedLevel();
    ASSERT_NE(HoldAtNinetyPercent(), nullptr);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "LOADING");
    Step(90, 0.02f);
    Key("down");
    Step(3, 0.02f);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), level.sceneName);
    config->lastPlayedLevel.clear();
}

TEST_F(Loading, ShowsOneOfItsTipsWhenItWaitsForAKeyAndNoneOtherwise) {
    Main::LoadLevelWithLoading("LVL_CAMERA_draft", true);
    LoadingScreen* screen = HoldAtNinetyPercent();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->tutorialsIDs.empty());
    const std::string title = screen->tutorialTitleText->text();
    const auto tip = std::find_if(screen->tutorialsIDs.begin(), screen->tutorialsIDs.end(), [&](const std::string& id) {
        return zot::Localization::GetSentence(id + "_TITLE") == title;
    });
    ASSERT_NE(tip, screen->tutorialsIDs.end()) << title;
    EXPECT_NE(title, *tip + "_TITLE") << "every tip has its title in the tables";
    EXPECT_NE(screen->tutorialDescText->text(), *tip + "_DESC");
    // The tips name their buttons with sprite tags (two players: one per seat), which only a rich text
    // draws as pictures; spelt out, a line of them ran off both sides of the screen.
    EXPECT_TRUE(screen->tutorialDescText->richText());
    EXPECT_GT(screen->tutorialDescText->wrapWidth(), 0.0f);

    // Without the key wait the level follows on its own, and the tip and bar are hidden.
    LoadingScreen::waitInputAtEnd = false;
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LOADING"));
    Step(1, 0.01f);
    LoadingScreen* plain = eng::World::FindFirst<LoadingScreen>();
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->tutorialTitleText->gameObject()->activeSelf());
    EXPECT_FALSE(plain->bar->activeSelf());
}

}  // namespace
