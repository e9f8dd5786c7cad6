// The end of a level: the map's buttons before and after the points screen, the backdrop's darkening and
// the title's rise, the shipped screen's title and statistics rows, and the scores reaching the platform's
// boards.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/GameLevel.h"
#include "game/core/Game.h"
#include "game/core/platform/Leaderboards.h"
#include "game/core/platform/Platform.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/save/GameConfig.h"
#include "game/ui/hud/HUDLevelCompleteStats.h"
#include "game/ui/menu/GUIContainer.h"
#include "game/ui/screens/boards/GUILevelSelection.h"
#include "support/EngineFixture.h"

namespace {

using zot::GUILevelButton;

// The screen every level places, made from its template.
zot::GameState_LEVELCOMPLETE* ShippedScreen() {
    auto t = eng::Resources::Load<eng::Template>("HUD/HUDLevelComplete");
    eng::GameObject* screen = t ? eng::Instantiate(t, eng::Vec3{}, eng::Quat{}) : nullptr;
    return screen ? screen->GetComponent<zot::GameState_LEVELCOMPLETE>() : nullptr;
}

class LevelComplete : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        ASSERT_TRUE(level.Load());
        zot::GameConfig* config = zot::GameConfig::instance();
        ASSERT_NE(config, nullptr);
        auto Level = [](const char* id, const char* scene, const char* next) {
            zot::GameConfig::Level l;
            l.ID = id;
            l.sceneName = scene;
            l.nextLevelID = next;
            l.unlocked = true;
            return l;
        };
        // The test bed plays the second level of four.
        config->levels = {Level("LVL_0", "LVL_ZERO", "LVL_A"), Level("LVL_A", "LVL_TESTBED", "LVL_B"),
                          Level("LVL_B", "LVL_BEE", "LVL_C"), Level("LVL_C", "LVL_SEA", "")};
        for (const char* id : {"LVL_0", "LVL_A", "LVL_B", "LVL_C"}) buttons.push_back(Button(id));
        for (GUILevelButton* b : buttons) level.levelComplete->levels.emplace_back(b);
        hand = eng::GameObject::Create("Hand");
        level.levelComplete->hand = hand;
        level.levelComplete->levelSelectionMenu = eng::GameObject::Create("Map")->AddComponent<zot::GUIVerticalMenu>();
    }
    static GUILevelButton* Button(const char* id) {
        eng::GameObject* go = eng::GameObject::Create(id);
        auto* b = go->AddComponent<GUILevelButton>();
        b->levelID = id;
        b->lockSprite = eng::GameObject::Create("Lock", go->transform());
        b->levelSprite = eng::GameObject::Create("Picture", go->transform())->AddComponent<eng::ToolkitSprite>();
        return b;
    }
    // Shown with its picture, clickable or not; or locked.
    static bool Open(GUILevelButton* b, bool clickable) {
        return b->gameObject()->activeSelf() && b->enabled() == clickable && !b->lockSprite->activeSelf() &&
               b->levelSprite->enabled();
    }
    static bool Locked(GUILevelButton* b) {
        return b->gameObject()->activeSelf() && b->lockSprite->activeSelf() && !b->levelSprite->enabled();
    }

    test::GameLevel level;
    std::vector<GUILevelButton*> buttons;
    eng::GameObject* hand = nullptr;
};

TEST_F(LevelComplete, TheNextLevelIsShownAtOnceAndBecomesTheSelectedChoiceOnTheMap) {
    zot::Game::instance()->LevelCompleteState();
    Step(1, 0.1f);
    EXPECT_TRUE(Open(buttons[0], false));
    EXPECT_TRUE(Open(buttons[1], false));
    EXPECT_TRUE(Open(buttons[2], false)) << "the next level shows, but cannot be chosen yet";
    EXPECT_TRUE(Locked(buttons[3]));

    Step(45, 0.1f);
    level.levelComplete->hConfirmButton();
    const eng::Vec3 before = buttons[2]->transform()->position();
    Step(15, 0.1f);  // a frame, then a second of real time
    EXPECT_TRUE(Open(buttons[2], true));
    EXPECT_TRUE(buttons[2]->isSelected());
    EXPECT_EQ(buttons[2]->transform()->position(), before + eng::Vec3(-3, 0, 0));
    EXPECT_EQ(hand->transform()->position(), buttons[2]->transform()->position());
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_TRUE(Open(buttons[1], false));
    EXPECT_TRUE(Locked(buttons[3]));
}

// Over two seconds the last game frame darkens along the backdrop's curve; then the title rises along its
// own, 200 units a step.
TEST_F(LevelComplete, TheBackdropDarkensAndThenTheTitleRises) {
    zot::GameState_LEVELCOMPLETE* state = level.levelComplete;
    state->screenQuad = eng::GameObject::Create("Backdrop")->AddComponent<eng::MeshRenderer>();
    eng::TextMesh* title = eng::GameObject::Create("Title")->AddComponent<eng::TextMesh>();
    title->transform()->SetLocalPosition({0, -100, 0});
    state->mainText = title;
    state->animCurveBG = eng::Curve::Linear(0, 0, 1, 0.8f);
    state->animCurveText = eng::Curve::Linear(0, 0, 1, 1);
    auto fade = [&] { return state->screenQuad->material()->GetFloat("_FadeOut"); };

    zot::Game::instance()->LevelCompleteState();
    Step(10, 0.1f);  // half way through the fade
    EXPECT_NEAR(fade(), 0.4f, 0.05f);
    EXPECT_FLOAT_EQ(title->transform()->localPosition().y, -100.0f);
    Step(11, 0.1f);
    EXPECT_NEAR(fade(), 0.8f, 1e-3f) << "held dark";
    Step(9, 0.1f);  // the pause, and the title's first steps up
    EXPECT_GT(title->transform()->localPosition().y, -100.0f);
    Step(10, 0.1f);
    EXPECT_NEAR(title->transform()->localPosition().y, 100.0f, 1e-3f);
}

// The screen every level places: its panel is handed to the state of the test bed, here the last level.
TEST_F(LevelComplete, TheShippedScreenTitlesTheLastLevelAndCountsEveryRowWithoutAnError) {
    zot::GameState_LEVELCOMPLETE* shipped = ShippedScreen();
    ASSERT_NE(shipped, nullptr);
    ASSERT_NE(shipped->stats, nullptr);
    ASSERT_NE(shipped->mainText, nullptr);
    zot::GameState_LEVELCOMPLETE* state = level.levelComplete;
    state->statsContainer = shipped->statsContainer;
    state->stats = shipped->stats;
    state->mainText = shipped->mainText;
    zot::GameConfig::instance()->GetLevelByID("LVL_A")->nextLevelID.clear();
    // The rows count the heroes' figures, which a level manager holds.
    eng::GameObject::Create("_LEVEL")->AddComponent<zot::LevelManager>();
    errors.clear();

    zot::Game::instance()->LevelCompleteState();
    Step(1, 0.1f);
    EXPECT_FALSE(state->mainText->text().empty());
    EXPECT_FALSE(state->statsContainer->activeSelf()) << "the statistics wait for the fade";
    Step(80, 0.1f);
    EXPECT_TRUE(state->statsContainer->activeSelf());
    zot::HUDLevelCompleteStats* stats = state->stats.Get();
    for (zot::HUDLevelCompleteStatsEntry* row :
         {&stats->attacks, &stats->damages, &stats->powerups, &stats->points, &stats->totals}) {
        ASSERT_NE(row->root, nullptr);
        EXPECT_TRUE(row->root->activeSelf());
        ASSERT_NE(row->quabText, nullptr);
        EXPECT_EQ(row->quabText->text(), "+0") << row->root->name() << ": no hero played, every figure is none";
    }
    EXPECT_EQ(state->nextLevel(), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The shipped screen's map after each level of the story: the level it leads to is made clickable and
// selected with the hand at it, the levels before show, the ones after are locked. The test bed stands in
// for the finished level.
constexpr const char* kStory[] = {"LVL01_VILLAGE",      "LVL02_MARKET",      "LVL03_ESTATE",  "LVL04_CIA",
                                  "LVL05_CHINATOWN",    "LVL06_SPORTCENTER", "LVL07_BOWLING", "LVL08_THEATER",
                                  "LVL09_MILITARYBASE", "LVL10_CUBA"};

class StoryMap : public test::EngineFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        ASSERT_TRUE(level.Load());
    }
    test::GameLevel level;
};

TEST_P(StoryMap, TheMapSelectsTheLevelThatFollows) {
    const int finished = GetParam();
    zot::GameConfig* config = zot::GameConfig::instance();
    ASSERT_NE(config, nullptr);
    // The story as the configuration chains it (levels of their own lead nowhere).
    for (std::size_t i = 0; i + 1 < std::size(kStory); ++i) {
        zot::GameConfig::Level* l = config->GetLevelByID(kStory[i]);
        ASSERT_NE(l, nullptr) << kStory[i];
        ASSERT_EQ(l->nextLevelID, kStory[i + 1]) << "story order";
    }
    zot::GameConfig::Level& current = *config->GetLevelByID(kStory[finished]);
    current.sceneName = eng::SceneManager::ActiveSceneName();

    zot::GameState_LEVELCOMPLETE* shipped = ShippedScreen();
    ASSERT_NE(shipped, nullptr);
    shipped->SetEnabled(false);  // the level's own state plays the screen
    zot::GameState_LEVELCOMPLETE* state = level.levelComplete;
    state->levels = shipped->levels;
    state->hand = shipped->hand;
    state->levelSelectionMenu = shipped->levelSelectionMenu;
    state->pointsState = shipped->pointsState;
    state->nextLevelState = shipped->nextLevelState;
    ASSERT_TRUE(state->pointsState && state->nextLevelState && state->levelSelectionMenu);
    std::vector<GUILevelButton*> buttons;
    for (const auto& ref : state->levels) buttons.push_back(ref.Get());
    ASSERT_EQ(buttons.size(), std::size(kStory)) << "a button for every level of the story";
    const int layer = state->nextLevelState->layer();  // the one the HUD camera draws
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ASSERT_NE(buttons[i], nullptr) << kStory[i];
        EXPECT_EQ(buttons[i]->levelID, kStory[i]);
        EXPECT_EQ(buttons[i]->gameObject()->layer(), layer) << kStory[i] << " is drawn";
        EXPECT_EQ(buttons[i]->lockSprite->layer(), layer) << kStory[i] << "'s padlock is drawn";
        EXPECT_EQ(buttons[i]->levelSprite->gameObject()->layer(), layer) << kStory[i] << "'s picture is drawn";
    }

    zot::Game::instance()->LevelCompleteState();
    Step(46, 0.1f);
    state->hConfirmButton();
    Step(15, 0.1f);  // a frame, then a second of real time
    EXPECT_FALSE(state->pointsState->activeSelf());
    EXPECT_TRUE(state->nextLevelState->activeSelf());
    GUILevelButton* next = buttons[finished + 1];
    EXPECT_TRUE(next->gameObject()->activeSelf());
    EXPECT_TRUE(next->enabled()) << "clickable";
    EXPECT_FALSE(next->lockSprite->activeSelf());
    EXPECT_TRUE(next->isSelected());
    ASSERT_NE(state->hand, nullptr);
    EXPECT_TRUE(state->hand->activeSelf());
    // The hand bobs beside the button, on its left, no farther off than the button is wide and a bob more.
    const eng::Vec3 at = next->transform()->position();
    const eng::Vec3 hand = state->hand->transform()->position();
    const float width = next->GetBounds().size().x;
    EXPECT_LT(hand.x, at.x) << "the hand points at it from its left";
    EXPECT_LT(at.x - hand.x, width + 90.0f) << "the hand points at it";
    EXPECT_LT(std::fabs(hand.y - at.y), 30.0f) << "the hand points at it";
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        if (i == finished + 1) continue;
        SCOPED_TRACE(kStory[i]);
        EXPECT_FALSE(buttons[i]->enabled()) << "only the next level can be chosen";
        EXPECT_FALSE(buttons[i]->isSelected());
        EXPECT_EQ(buttons[i]->lockSprite->activeSelf(), i > finished + 1) << "locked only after the next level";
    }
    EXPECT_TRUE(config->GetLevelByID(kStory[finished + 1])->unlocked);
}

INSTANTIATE_TEST_SUITE_P(Story, StoryMap, ::testing::Range(0, static_cast<int>(std::size(kStory)) - 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string("After_") + kStory[info.param];
                         });

TEST(Leaderboards, ScoresGoToThePlatformBoardsOnceThePlatformIsOpen) {
    const auto folder = std::filesystem::temp_directory_path() / ("zot-boards-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(zot::Platform::Start(folder));
    ASSERT_EQ(zot::Leaderboards::service(), zot::Platform::services());
    zot::Leaderboards::AddScore("GLOBAL", 1234);
    std::vector<eng::LeaderboardEntry> rows;
    zot::Platform::services()->ReadLeaderboard("GLOBAL", rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].score, 1234);
    zot::Platform::Stop();
    EXPECT_EQ(zot::Leaderboards::service(), nullptr) << "no pointer to closed services";
    zot::Leaderboards::AddScore("GLOBAL", 1);  // only logged
    std::filesystem::remove_all(folder);
}

}  // namespace
