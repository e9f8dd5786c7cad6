// The smaller front-end screens on boards built in code: the level board and its checkpoints, the
// leaderboards against a service that answers when told to, the pause pages about the players, the party
// entry, the hero guide's attack demos, the swatch and song-list buttons, and the test menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/bosses/fight/BossFight.h"
#include "game/core/Utils.h"
#include "game/core/VersionScript.h"
#include "game/core/platform/Leaderboards.h"
#include "game/devtools/Cheats.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/localization/Localization.h"
#include "game/minigames/party/PartyGameManager.h"
#include "game/save/GameConfig.h"
#include "game/ui/menu/GUIButton.h"
#include "game/ui/menu/GUIColorButton.h"
#include "game/ui/menu/GUIContainer.h"
#include "game/ui/menu/GUIElement.h"
#include "game/ui/menu/GUIJukeButton.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/screens/CharacterSelector.h"
#include "game/ui/screens/GUIPausePages.h"
#include "game/ui/screens/GUIWikiContainer.h"
#include "game/ui/screens/MainMenu.h"
#include "game/ui/screens/MenuTemp.h"
#include "game/ui/screens/WishlistSplash.h"
#include "game/ui/screens/boards/GUILeaderboard.h"
#include "game/ui/screens/boards/GUILevelSelection.h"
#include "game/ui/screens/boards/GUIPartygameSelectionContainer.h"
#include "support/EngineFixture.h"
#include "support/HeldKey.h"

namespace {

using namespace zot;

// A null parent leaves the object at the root of the scene.
eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* go = eng::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

// A board service that keeps each request until the test answers it.
class HeldBoards final : public eng::PlatformServices {
public:
    // One outstanding fetch: the board asked for and the callback that will deliver its rows.
    struct Request {
        std::string board;
        LeaderboardCallback callback;
    };
    std::vector<Request> requests;

    // Answers the newest request at once, in the caller's frame, with ranks from 1 and the score
    // 12345 in each row. The request stays in the list, so its size counts the fetches made so
    // far. It is copied before the call because a callback that asks for another board would grow
    // the vector and leave a reference to the element dangling.
    void Answer(int scores) {
        std::vector<eng::LeaderboardEntry> entries;
        for (int i = 0; i < scores; ++i)
            entries.push_back({i + 1, "id" + std::to_string(i), "P" + std::to_string(i), 12345});
        Request r = requests.back();
        r.callback(entries, {});
    }

    // Of the service's calls only GetLeaderboard matters to these tests; the others give fixed or
    // empty answers to satisfy the interface.
    const eng::PlatformUser& user() const override { return user_; }
    bool UnlockAchievement(std::string_view) override { return false; }
    bool SetAchievementProgress(std::string_view, float) override { return false; }
    bool IsAchievementUnlocked(std::string_view) const override { return false; }
    float AchievementProgress(std::string_view) const override { return 0; }
    void ListAchievements(std::vector<eng::AchievementState>&) const override {}
    void SetLeaderboardRule(std::string_view, eng::ScoreRule) override {}
    eng::ScoreRule leaderboardRule(std::string_view) const override { return eng::ScoreRule::KeepHighest; }
    bool AddScore(std::string_view, std::int64_t) override { return false; }
    void ReadLeaderboard(std::string_view, std::vector<eng::LeaderboardEntry>& out, int, int) const override {
        out.clear();
    }
    // The callback is kept instead of called, which holds the screen in its loading state for as
    // long as the test likes. The range asked for is ignored, so the number of rows is the test's
    // choice.
    void GetLeaderboard(std::string_view board, LeaderboardCallback callback, int, int) override {
        requests.push_back({std::string(board), std::move(callback)});
    }
    void SetSubmissionsBlocked(bool) override {}
    bool submissionsBlocked() const override { return false; }
    eng::Notifications& notifications() override { return notifications_; }
    void Poll() override {}

private:
    eng::PlatformUser user_;
    eng::Notifications notifications_;
};

// Base of the tests on hand-built boards: fresh player slots, a main camera and a level list that
// the expectations below count on.
class FrontEnd : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        // The slots are static, so players joined by an earlier test would still sit in them.
        PlayerManager::Clear();
        eng::GameObject* cam = eng::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        // The camera looks from z = -10, so a viewport point at depth 10 lies on the plane z = 0
        // where the boards stand.
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>();

        // Four story levels: the first with three checkpoints, the last still locked.
        GameConfig* config = GameConfig::instance();
        // The config is one shared instance, so its levels are replaced before each test,
        // including any that a test has unlocked.
        config->levels.clear();
        for (const char* id : {"L1", "L2", "L3", "L4"}) {
            GameConfig::Level level;
            level.ID = id;
            level.sceneName = std::string("LVL_") + id;
            // L4 is the locked level and L2 the one without a leaderboard; the level board and the
            // leaderboard switcher are each checked against one of these exceptions.
            level.unlocked = std::string(id) != "L4";
            level.leaderboard = std::string(id) != "L2";
            config->levels.push_back(level);
        }
        // The first number is the checkpoint's ID, the one a level button names, and the string is
        // what LevelLogic is told to start from.
        config->levels[0].checkpoints = {{0, true, "TR_START"}, {1, true, "TR_CP1"}, {2, true, "TR_CP2"}};
    }
    void TearDown() override {
        // The service is a local object of the test that set it and is already gone here, so the
        // static pointer is cleared before anything is torn down.
        Leaderboards::SetService(nullptr);
        EngineFixture::TearDown();
    }

    static eng::TextMesh* Text(eng::GameObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<eng::TextMesh>();
    }
    // A level button with its name, picture and padlock. The level and the checkpoint are not
    // checked, so tests can ask for ones that do not exist; y is the button's height on the board.
    static GUILevelButton* LevelButton(eng::GameObject* root, const std::string& level, int checkpoint, float y) {
        // Wired while inactive, as a scene is: the button initializes once its parts are set.
        eng::GameObject* go = Child(root, "Button_" + level + "_" + std::to_string(checkpoint));
        go->SetActive(false);
        go->transform()->SetLocalPosition({0, y, 0});
        auto* b = go->AddComponent<GUILevelButton>();
        b->levelID = level;
        b->checkPointID = checkpoint;
        b->textMesh = Text(go, "Name");
        b->levelSprite = Child(go, "Picture")->AddComponent<eng::ToolkitSprite>();
        b->lockSprite = Child(go, "Lock");
        // The padlock begins hidden, so one that is seen later was shown by the board.
        b->lockSprite->SetActive(false);
        go->SetActive(true);
        return b;
    }
};

TEST_F(FrontEnd, LevelBoardSelectsTheFurthestUnlockedEntryAndPopsThePadlocksInTurn) {
    eng::GameObject* screen = Child(nullptr, "LevelSelection");
    eng::GameObject* root = Child(screen, "root");
    auto* board = screen->AddComponent<GUILevelSelectionContainer>();
    std::vector<GUILevelButton*> buttons;
    int i = 0;
    for (const char* id : {"L1", "L2", "L3", "L4", "NO_SUCH_LEVEL"})
        buttons.push_back(LevelButton(root, id, 0, 2.0f - float(i++)));
    for (GUILevelButton* b : buttons) board->levelButtons.push_back(b);

    board->Open();
    // Opening drops the root to 2.5 and lets it slide up; the last position check finds it at rest
    // at 3.
    test::ExpectVec3(root->transform()->localPosition(), {0, 2.5f, 0});
    Step(2, 0.005f);
    // L4 is locked and the fifth button has no level, which leaves L3 as the furthest entry that
    // can be chosen.
    EXPECT_EQ(GUIManager::instance()->currentElement.Get(), buttons[2]);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(buttons[k]->index, k);
        EXPECT_FALSE(buttons[k]->lockSprite->activeSelf());
        EXPECT_EQ(buttons[k]->levelSprite->color(), (eng::Color{1, 1, 1, 1}));
    }
    // Locked, or naming no level: not selectable, blacked out, the padlock beside the button.
    for (int k = 3; k < 5; ++k) {
        EXPECT_FALSE(buttons[k]->enabled());
        EXPECT_FALSE(buttons[k]->addedToManager());
        EXPECT_EQ(buttons[k]->levelSprite->color(), (eng::Color{0, 0, 0, 1}));
        EXPECT_TRUE(buttons[k]->lockSprite->activeInHierarchy());
        // The padlock is moved from its button to the board's root, so it no longer depends on the
        // button it belongs to.
        EXPECT_EQ(buttons[k]->lockSprite->transform()->parent(), root->transform());
    }
    // The fourth padlock starts after 0.375 s, the fifth 0.025 s later.
    Step(75, 0.005f);
    // With the two frames above, 77 x 0.005 = 0.385 s have passed: the fourth padlock has begun to
    // shrink from 0.666 and the fifth, due at 0.4 s, has not moved.
    EXPECT_LT(buttons[3]->lockSprite->transform()->localScale().x, 0.666f);
    EXPECT_FLOAT_EQ(buttons[4]->lockSprite->transform()->localScale().x, 0.666f);
    // Another second lets both pops run out, and both padlocks must end at the same size whatever
    // their delay.
    Step(100, 0.01f);
    for (int k = 3; k < 5; ++k) EXPECT_NEAR(buttons[k]->lockSprite->transform()->localScale().x, 0.3595671f, 1e-4f);
    test::ExpectVec3(root->transform()->localPosition(), {0, 3, 0});

    // The selected entry shows its name; the others keep it hidden.
    EXPECT_TRUE(buttons[2]->textMesh->gameObject()->activeSelf());
    EXPECT_FALSE(buttons[0]->textMesh->gameObject()->activeSelf());
}

TEST_F(FrontEnd, ChoosingAnEntrySetsTheCheckpointTheLevelStartsFromAndForgetsTheFight) {
    eng::GameObject* screen = Child(nullptr, "LevelSelection");
    auto* board = screen->AddComponent<GUILevelSelectionContainer>();
    struct Case {
        int checkpoint;
        const char* start;
    };
    // The checkpoint is found by its ID. L1 has no checkpoint 7, so that entry falls back to the
    // level's start.
    for (const Case& c : {Case{0, "TR_START"}, Case{2, "TR_CP2"}, Case{1, "TR_CP1"}, Case{7, "TR_START"}}) {
        SCOPED_TRACE(c.checkpoint);
        // Both statics are spoiled on each round, so a value left by the round before cannot pass
        // for a fresh one.
        LevelLogic::currentCheckpoint = "SOMEWHERE_ELSE";
        BossFight::restartFromPhaseID = 2;  // a fight lost on an earlier visit
        GUILevelButton* b = LevelButton(screen, "L1", c.checkpoint, 0);
        board->HOnConfirm(b);
        EXPECT_EQ(LevelLogic::currentCheckpoint, c.start);
        EXPECT_EQ(BossFight::restartFromPhaseID, 0) << "a level chosen on the board begins its fights afresh";
        EXPECT_EQ(b->sceneName(), "LVL_L1");
    }
    // The log names the checkpoint once, for the single round that chose it, so a confirm sets it
    // one time only.
    EXPECT_EQ(CountLogged("SET CHECKPOINT NAME :TR_CP2"), 1);
    GUILevelButton* minigame = LevelButton(screen, "L2", 0, 0);
    // A button's own minigame scene wins over the scene of its level, which would have been
    // LVL_L2.
    minigame->overrideMinigameSceneName = "MG_SOMETHING";
    EXPECT_EQ(minigame->sceneName(), "MG_SOMETHING");
}

TEST_F(FrontEnd, ValueButtonTakesItsEntriesFromSceneDataAndCyclesThem) {
    // Scene data fills the fields by name: the text is found by the child's path, the entries
    // become key and value pairs, and _index 1 makes the second entry the current one.
    const eng::Json root = eng::Json::parse(R"({
        "name": "Difficulty",
        "components": [{"class": "GUIEnumButton", "fields": {
            "textMesh": {"path": "Value", "component": "TextMesh"},
            "_values": [{"key": "OPTION_EASY", "value": "0"}, {"key": "OPTION_NORMAL", "value": "1"},
                        {"key": "OPTION_HARD", "value": "2"}],
            "_index": 1}}],
        "children": [{"name": "Value", "components": [{"class": "TextMesh"}]}]})");
    eng::GameObject* go = eng::Instantiate(eng::Template("test/Difficulty", root));
    ASSERT_NE(go, nullptr);
    auto* button = go->GetComponent<GUIEnumButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->_values.size(), 3u);
    EXPECT_EQ(button->currentValue().value, "1");
    int changes = 0;
    button->OnChange.Add([&](GUISelectableElement*) { ++changes; });
    // From index 1 the presses go to 2, wrap to 0 and return to 1, each telling OnChange once.
    for (const char* expected : {"2", "0", "1"}) {
        button->ConfirmDown();
        EXPECT_EQ(button->currentValue().value, expected);
    }
    EXPECT_EQ(changes, 3);
    // A locked button swallows the press: the value stays, no change is told, and the value's text
    // is hidden.
    button->Lock();
    button->ConfirmDown();
    EXPECT_EQ(button->currentValue().value, "1");
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(button->textMesh->gameObject()->activeSelf());
}

TEST_F(FrontEnd, LeaderboardLocksItsSwitcherWhileFetchingAndShowsAtMostElevenRows) {
    HeldBoards service;
    // Set before the board opens, since opening already sends the first request.
    Leaderboards::SetService(&service);
    eng::GameObject* screen = Child(nullptr, "Leaderboards");
    auto* boards = screen->AddComponent<GUILeaderboardContainer>();
    eng::GameObject* switcherGo = Child(screen, "Switcher");
    auto* switcher = switcherGo->AddComponent<GUIEnumButton>();
    switcher->textMesh = Text(switcherGo, "Value");
    boards->leaderboardSwitcher = switcher;
    boards->loading = Child(screen, "Loading")->AddComponent<GUIButton>();
    boards->flags = Child(screen, "Flags");
    boards->listRoot = Child(screen, "List")->transform();
    eng::GameObject* row = Child(screen, "Row");
    auto* entry = row->AddComponent<GUILeaderboardEntry>();
    entry->rank = Text(row, "Rank");
    entry->playerName = Text(row, "Name");
    entry->score = Text(row, "Score");
    // The child text under the score is its shadow, and it must get the same string as the score
    // itself.
    Text(entry->score->gameObject(), "Shadow");
    // The row is only a template, copied for each entry; inactive, it does not appear as a row of
    // its own.
    row->SetActive(false);
    boards->entryPrefab = entry;

    boards->Open();
    ASSERT_EQ(service.requests.size(), 1u);
    EXPECT_EQ(service.requests[0].board, "GLOBAL");
    // The list is built on opening. L4 is left out as locked and L2 as having no leaderboard, so
    // only L1 and L3 follow the global board.
    ASSERT_EQ(switcher->_values.size(), 3u);  // the global board, then the unlocked levels that have one
    EXPECT_EQ(switcher->_values[1].key, "L1");
    EXPECT_EQ(switcher->_values[2].key, "L3");
    EXPECT_TRUE(switcher->locked());
    EXPECT_TRUE(boards->loading->gameObject()->activeSelf());
    EXPECT_FALSE(boards->flags->activeSelf());
    // The switcher is locked while a fetch is out. Without that the player could ask for a second
    // board, and its rows could arrive in the wrong order.
    switcher->ConfirmDown();
    EXPECT_EQ(service.requests.size(), 1u) << "no second request while one is outstanding";

    // Twelve scores come back and eleven rows appear, 0.3 units apart, so the last one stands at y
    // = -3.
    service.Answer(12);
    ASSERT_EQ(boards->listRoot->childCount(), 11);
    for (int i = 0; i < 11; ++i) EXPECT_FLOAT_EQ(boards->listRoot->GetChild(i)->localPosition().y, -0.3f * float(i));
    auto* first = boards->listRoot->GetChild(0)->gameObject()->GetComponent<GUILeaderboardEntry>();
    EXPECT_EQ(first->score->text(), "12345");
    EXPECT_EQ(first->score->transform()->GetChild(0)->gameObject()->GetComponent<eng::TextMesh>()->text(), "12345");
    EXPECT_EQ(first->rank->text(), "1");
    EXPECT_FALSE(switcher->locked());
    EXPECT_FALSE(boards->loading->gameObject()->activeSelf());
    EXPECT_TRUE(boards->flags->activeSelf());

    // The switcher moves on to the next board and the old rows go.
    switcher->ConfirmDown();
    // The value has moved from GLOBAL to the next entry, and the board asked for is that entry's
    // level.
    ASSERT_EQ(service.requests.size(), 2u);
    EXPECT_EQ(service.requests[1].board, "L1");
    // The old rows are counted a frame later, once they have left the list; the new request is
    // still unanswered, so the list is empty.
    Step(1);
    EXPECT_EQ(boards->listRoot->childCount(), 0);

    // The race board counts hundredths of a second.
    boards->RequestLeaderboard(GUILeaderboardContainer::kTimeBoard);
    service.Answer(1);
    first = boards->listRoot->GetChild(0)->gameObject()->GetComponent<GUILeaderboardEntry>();
    // The score 12345 is read as hundredths: 12345 / 100 = 123.45 s, shown as a timer and not as a
    // plain number.
    EXPECT_EQ(first->score->text(), Utils::FloatToTimerString(123.45f));
}

// In the shipped main menu the cursor comes back where the player left it: on the main screen's entry after
// a page opened from it, on the options' entry after the audio or video page; back from the options it goes
// to New Game (or Continue), and the options open from the main screen on their first entry.
TEST_F(FrontEnd, MenuCursorComesBackToTheEntryThatOpenedAPage) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MENU"));
    Step(20);  // the menu selects its first entry a little after it starts
    MainMenu* menu = MainMenu::instance();
    ASSERT_NE(menu, nullptr);
    GUIManager* manager = GUIManager::instance();
    // Finds an entry by its object's name within a window. A child that is missing gives null,
    // which the callers assert on, so a renamed entry fails by name.
    auto entry = [](const eng::Ref<GUIContainer>& window, const char* name) -> GUISelectableElement* {
        eng::Transform* t = window->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<GUISelectableElement>() : nullptr;
    };
    auto current = [manager] { return manager->currentElement.Get(); };
    GUISelectableElement* newGame = entry(menu->mainWindow, "NewGame");
    ASSERT_NE(newGame, nullptr);
    EXPECT_EQ(current(), newGame);

    // A page's entry with the two handlers that leave the window for the page and come back. The
    // handlers are called directly, without a press on the entry.
    struct Page {
        const char* entry;
        std::function<void()> open, back;
    };
    for (const Page& page :
         {Page{"Leaderboards", [menu] { menu->hClickOnLeaderboards(); }, [menu] { menu->hBackFromLeaderboard(); }},
          Page{"Wiki", [menu] { menu->hClickOnWiki(); }, [menu] { menu->hBackFromWiki(); }},
          Page{"Quit", [menu] { menu->hClickOnQuit(); }, [menu] { menu->hBackFromQuit(); }}}) {
        SCOPED_TRACE(page.entry);
        GUISelectableElement* e = entry(menu->mainWindow, page.entry);
        ASSERT_NE(e, nullptr);
        // The handlers do not move the cursor themselves, so it is put on the entry first: what is
        // selected at the moment of opening is what the menu has to remember.
        manager->SelectElement(e);
        page.open();
        EXPECT_FALSE(menu->mainWindow->gameObject()->activeSelf());
        page.back();
        EXPECT_EQ(current(), e);
    }

    // The cursor leaves the main screen from Options, yet the way back is expected to end on New
    // Game: this window is the exception to the rule checked above.
    manager->SelectElement(entry(menu->mainWindow, "Options"));
    menu->hClickOnOptions();
    GUISelectableElement* language = entry(menu->optionsWindow, "Language");
    EXPECT_EQ(current(), language) << "the options open on their first entry";
    for (const Page& page :
         {Page{"Audio", [menu] { menu->hClickOnAudioOptions(); }, [menu] { menu->hBackFromAudioOptions(); }},
          Page{"Video", [menu] { menu->hClickOnVideoOptions(); }, [menu] { menu->hBackFromVideoOptions(); }}}) {
        SCOPED_TRACE(page.entry);
        GUISelectableElement* e = entry(menu->optionsWindow, page.entry);
        ASSERT_NE(e, nullptr);
        manager->SelectElement(e);
        page.open();
        EXPECT_FALSE(menu->optionsWindow->gameObject()->activeSelf());
        page.back();
        EXPECT_EQ(current(), e);
    }
    menu->hBackFromOptions();
    EXPECT_EQ(current(), newGame);
    // Opened again from the main screen, the options start at the top.
    manager->SelectElement(entry(menu->mainWindow, "Options"));
    // The cursor last left the options from Video. Opened from the main screen they must forget
    // that and begin at Language again.
    menu->hClickOnOptions();
    EXPECT_EQ(current(), language);
}

// The shipped main menu over the shipped levels.
class MenuScene : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        PlayerManager::Clear();
    }
    // The main menu, then the village chosen: hero selection shows after the fade.
    CharacterSelector* OpenHeroSelection() {
        // Failures come back as null because ASSERT macros work only in functions returning void;
        // each caller asserts on the result instead.
        if (!eng::SceneManager::LoadSceneNow("MENU")) return nullptr;
        Step(20);
        MainMenu* menu = MainMenu::instance();
        if (!menu) return nullptr;
        menu->LoadScene("LVL01_VILLAGE");
        // Choosing a level starts a fade first, so the screen is looked for only after enough
        // frames for it to end.
        Step(70);
        // If the selector is still hidden the fade or the handover failed, and null says so before
        // a test reads anything from an inactive screen.
        if (!menu->characterSelector->activeSelf()) return nullptr;
        return menu->characterSelector->GetComponentInChildren<CharacterSelector>();
    }
};

// Back from hero selection the level board shows again with the cursor on the level that was chosen, so
// that confirm chooses it again.
TEST_F(MenuScene, BackFromHeroSelectionPutsTheCursorOnTheChosenLevel) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MENU"));
    Step(20);
    MainMenu* menu = MainMenu::instance();
    ASSERT_NE(menu, nullptr);
    // Continue opens the level board, and the entry that the board selects by itself is taken as
    // the chosen one.
    menu->hClickOnContinue();
    Step(2);
    auto* board = dynamic_cast<GUILevelSelectionContainer*>(menu->levelSelectionWindow.Get());
    ASSERT_NE(board, nullptr);
    GUIManager* manager = GUIManager::instance();
    GUISelectableElement* chosen = manager->currentElement.Get();
    ASSERT_NE(chosen, nullptr);
    // Makes sure the cursor really moved to the board; an entry of the main window would make the
    // last check meaningless.
    ASSERT_TRUE(chosen->transform()->IsChildOf(board->transform()));
    menu->LoadScene("LVL01_VILLAGE");
    Step(70);  // the fade, then the hero selection
    ASSERT_TRUE(menu->characterSelector->activeSelf());
    // With the cursor cleared, finding it on the chosen entry again can only be the work of the
    // way back.
    manager->SelectElement(nullptr);  // the hero selection's buttons took the cursor
    menu->hBackFromCharacterSelector();
    Step(1);
    EXPECT_TRUE(board->gameObject()->activeInHierarchy());
    EXPECT_EQ(manager->currentElement.Get(), chosen);
}

// On hero selection each player's marker carries that player's mark, the one the prompts put after a
// player's keys, so two players tell their markers apart before either has moved.
TEST_F(MenuScene, EachPlayersMarkerOnHeroSelectionShowsTheirMark) {
    CharacterSelector* selector = OpenHeroSelection();
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->playerArrows.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(selector->playerArrows[std::size_t(i)].Get(), nullptr);
        // The mark is a sprite tag in the text, P1 for the first player and P2 for the second, so
        // it is searched for as a string.
        const std::string mark = Localization::SpriteTag("P" + std::to_string(i + 1));
        int marks = 0;
        for (eng::TextMesh* t :
             selector->playerArrows[std::size_t(i)]->gameObject()->GetComponentsInChildren<eng::TextMesh>(false))
            marks += t->text().find(mark) != std::string::npos;
        // Exactly one text may carry the mark: none leaves the marker nameless, and two would draw
        // it double.
        EXPECT_EQ(marks, 1);
    }
}

// With the keyboard alone, hero selection names each player's movement keys at the foot of the screen, and
// does so again when it is shown a second time, though a player had chosen before going back.
TEST_F(MenuScene, HeroSelectionNamesEachKeyboardPlayersKeysEveryTimeItShows) {
    CharacterSelector* selector = OpenHeroSelection();
    ASSERT_NE(selector, nullptr);
    // Reads a player's hint as it is seen: a missing object, one switched off itself or by a
    // parent, or one without text gives "(hidden)". That word matches neither "A / D" nor "Arrow",
    // so a hidden hint fails the checks below.
    const auto hint = [&](int p) {
        eng::GameObject* go = (p == 0 ? selector->keybMoveP1 : selector->keybMoveP2).Get();
        eng::TextMesh* text = go && go->activeInHierarchy() ? go->GetComponent<eng::TextMesh>() : nullptr;
        return text ? text->text() : std::string("(hidden)");
    };
    // The first showing is kept word for word, since the second must repeat it and not just show
    // something.
    const std::string p1 = hint(0), p2 = hint(1);
    EXPECT_NE(p1.find("A / D"), std::string::npos) << p1;
    EXPECT_NE(p2.find("Arrow"), std::string::npos) << p2;
    // Player one chooses, so their hint goes; then back to the board and into the level again.
    selector->playersAssignment[0]->value = -1;
    // The value was set directly, so the screen needs a frame to notice the choice and hide the
    // hint.
    Step(1);
    EXPECT_EQ(hint(0), "(hidden)");
    // Nothing was confirmed, so no countdown is running and Back leaves the screen at once; the
    // assertion on the selector below relies on that.
    selector->hClickOnBack();
    Step(5);
    MainMenu* menu = MainMenu::instance();
    ASSERT_FALSE(menu->characterSelector->activeSelf());
    menu->LoadScene("LVL01_VILLAGE");
    Step(70);
    ASSERT_TRUE(menu->characterSelector->activeSelf());
    // Player one's choice must not outlast the first visit, or the hint would still be hidden
    // here.
    EXPECT_EQ(hint(0), p1);
    EXPECT_EQ(hint(1), p2);
}

// A hero's panel shows the controls of the player who holds the hero, as key caps: the two movement keys
// (the arrow keys as turned arrows) and the ready key, each with its caption. When the other player takes
// the hero the caps are his.
TEST_F(MenuScene, AHerosPanelShowsTheKeysOfThePlayerHoldingIt) {
    CharacterSelector* selector = OpenHeroSelection();
    ASSERT_NE(selector, nullptr);
    // A key pressed makes the keyboard both players' last device: their panels show the keyboard group.
    test::HoldKey(true);
    // The key is held over one frame and released over the next, so input sees both the press and
    // the release.
    Step(1);
    test::HoldKey(false);
    Step(1);
    CharacterSelectorCharacterInfo* panel = selector->quabInfo.Get();
    ASSERT_NE(panel, nullptr);
    eng::Transform* keys = panel->keyboardRoot.Get();
    ASSERT_NE(keys, nullptr);
    // Gives a cap's text only if it would be drawn: the object active, the text component present
    // and enabled. The arrow keys replace the letters by a picture, so for them "(hidden)" is the
    // right answer.
    const auto label = [&](const char* path) -> std::string {
        eng::Transform* t = keys->Find(path);
        eng::TextMesh* text = t ? t->gameObject()->GetComponent<eng::TextMesh>() : nullptr;
        return text && text->enabled() && t->gameObject()->activeInHierarchy() ? text->text() : "(hidden)";
    };
    // The turn of a cap's arrow in degrees, or -1 where no arrow is shown. Angles are brought into
    // 0 to 360 and those just under 360 count as 0; otherwise an arrow turned by -0.1 would read
    // 359.9 and miss the expected 0.
    const auto arrowTurn = [&](const char* cap) -> float {
        eng::Transform* arrow = keys->Find(std::string("Move/") + cap + "/Label/Arrow");
        if (!arrow || !arrow->gameObject()->activeInHierarchy()) return -1.0f;
        const float z = std::fmod(arrow->localRotation().eulerAngles().z + 360.0f, 360.0f);
        return z > 359.5f ? 0.0f : z;
    };
    // What the panel has to show for one holder: letters with turns of -1, or hidden letters with
    // arrow turns, then the ready key's label and cap.
    struct Holder {
        int player;
        const char* left;
        const char* right;
        float leftTurn, rightTurn;
        const char* ready;
        const char* readyClip;
    };
    // The first player has letter keys and a one-letter ready key on a small cap. The second has
    // arrow keys, the left one turned by 180 degrees, and a ready key whose long name takes the
    // long cap.
    for (const Holder& h : {Holder{0, "A", "D", -1.0f, -1.0f, "G", "keybSmall"},
                            Holder{1, "(hidden)", "(hidden)", 180.0f, 0.0f, "Keypad 1", "keybLong"}}) {
        SCOPED_TRACE(h.player);
        // The other player lets go before this one takes the hero, so the two are never both on
        // it, which would be a conflict to settle.
        selector->playersAssignment[std::size_t(1 - h.player)]->value = 0;
        selector->playersAssignment[std::size_t(h.player)]->value = -1;
        Step(40);  // the panel slides in and its prompts draw
        ASSERT_TRUE(keys->gameObject()->activeInHierarchy());
        // The same panel serves both rounds, so this also proves that it was handed on to the new
        // holder.
        EXPECT_EQ(panel->playerIndex, h.player);
        EXPECT_EQ(label("Move/Left/Label"), h.left);
        EXPECT_EQ(label("Move/Right/Label"), h.right);
        EXPECT_NEAR(arrowTurn("Left"), h.leftTurn, 0.5f);
        EXPECT_NEAR(arrowTurn("Right"), h.rightTurn, 0.5f);
        EXPECT_EQ(label("Move/Caption"), Localization::GetSentence("MENU_CHOOSE_A_HERO"));
        EXPECT_EQ(label("Ready/Caption"), Localization::GetSentence("MENU_READY"));
        auto* readyCap = keys->Find("Ready/Cap")->gameObject()->GetComponent<eng::SpriteAnimator>();
        ASSERT_TRUE(readyCap->currentClip());
        EXPECT_EQ(readyCap->currentClip()->name, h.readyClip);
        EXPECT_EQ(label("Ready/Cap/Label"), h.ready);
    }
}

// The menu's hand points at the entry beside it and, through the whole of its bob, never covers it: on each
// entry of the main screen and on the level board's first tile, the nearest to the screen's edge.
TEST_F(MenuScene, TheMenuHandStandsClearOfTheEntryItPointsAt) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MENU"));
    Step(20);
    MainMenu* menu = MainMenu::instance();
    ASSERT_NE(menu, nullptr);
    auto* main = dynamic_cast<GUIVerticalMenu*>(menu->mainWindow.Get());
    ASSERT_NE(main, nullptr);
    eng::GameObject* hand = main->hand.Get();
    ASSERT_NE(hand, nullptr);
    auto* picture = hand->GetComponent<eng::ToolkitSprite>();
    ASSERT_NE(picture, nullptr);
    GUIManager* manager = GUIManager::instance();
    // Lets the hand settle on an entry, then follows its right edge for 40 frames and keeps the
    // furthest point reached. An assertion that fails inside leaves only this lambda, and the next
    // entry is still checked.
    const auto clearOf = [&](GUISelectableElement* e) {
        SCOPED_TRACE(e->gameObject()->name());
        manager->SelectElement(e);
        Step(60);  // the hand's glide to the entry
        // Starts far to the left of anything on the screen, so the first frame measured always
        // replaces it.
        float nearest = -1e9f;
        for (int i = 0; i < 40; ++i) {  // more than a whole bob
            Step(1);
            ASSERT_TRUE(hand->activeInHierarchy());
            nearest = std::max(nearest, picture->bounds().max().x);
        }
        const float edge = e->GetBounds().min().x;
        EXPECT_LT(nearest, edge) << "the hand reaches " << nearest << ", the entry starts at " << edge;
        // The hand must also stay near. For an entry from x = 2 to x = 5, 3 wide, the furthest
        // point has to lie between -1 and 2.
        EXPECT_GT(nearest, edge - e->GetBounds().size().x) << "the hand stands by the entry";
    };
    std::vector<GUISelectableElement*> entries;
    for (GUISelectableElement* e : main->gameObject()->GetComponentsInChildren<GUISelectableElement>(false))
        entries.push_back(e);
    // Guards the loop below: with no entries found it would check nothing and still pass.
    ASSERT_GE(entries.size(), 5u);
    for (GUISelectableElement* e : entries) clearOf(e);

    menu->hClickOnContinue();
    Step(2);
    auto* board = dynamic_cast<GUIVerticalMenu*>(menu->levelSelectionWindow.Get());
    ASSERT_NE(board, nullptr);
    // Both menus share one hand, so the sprite taken from the main window can go on being measured
    // on the board.
    ASSERT_EQ(board->hand.Get(), hand);
    GUISelectableElement* first = nullptr;
    // Picks the leftmost entry and, of several at the same left edge, the one whose top is
    // highest: the first tile of the grid.
    for (GUISelectableElement* e : board->gameObject()->GetComponentsInChildren<GUISelectableElement>(false))
        if (!first || e->GetBounds().min().x < first->GetBounds().min().x ||
            (e->GetBounds().min().x == first->GetBounds().min().x &&
             e->GetBounds().max().y > first->GetBounds().max().y))
            first = e;
    ASSERT_NE(first, nullptr);
    const float edge = first->GetBounds().min().x;
    manager->SelectElement(first);
    Step(60);
    eng::Camera* camera = eng::Camera::main();
    ASSERT_NE(camera, nullptr);
    for (int i = 0; i < 40; ++i) {
        Step(1);
        // Here each frame is checked by itself, since the left side of the swing matters as much
        // as the right.
        EXPECT_LT(picture->bounds().max().x, edge);
        // The bob swings the hand out to the left of the tile: it swung out of the picture beside the first.
        EXPECT_GE(camera->WorldToViewportPoint(picture->bounds().min()).x, 0.0f) << "the hand leaves the screen";
    }
}

// The build's version shows on the menu, once, inside the screen and clear of the main page's entries.
TEST_F(MenuScene, TheBuildsVersionShowsInACornerOfTheMenu) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MENU"));
    Step(2);
    const std::string version = VersionUtils::GetVersion();
    // "no_version" is the answer when no version is known. A label could match that too, so it is
    // ruled out before the search.
    ASSERT_NE(version, "no_version");
    std::vector<eng::TextMesh*> labels;
    for (eng::TextMesh* t : eng::World::FindAll<eng::TextMesh>())
        if (t->text() == version) labels.push_back(t);
    // The label's text has to equal the version exactly. None means it is not shown, and two means
    // it is drawn twice.
    ASSERT_EQ(labels.size(), 1u);
    eng::Camera* camera = eng::Camera::main();
    ASSERT_NE(camera, nullptr);
    const eng::Bounds b = labels[0]->bounds();
    // Viewport coordinates run from 0 to 1 across the picture, so both corners inside that range
    // keep the label on the screen.
    for (const eng::Vec3& corner : {b.min(), b.max()}) {
        const eng::Vec3 v = camera->WorldToViewportPoint(corner);
        EXPECT_TRUE(v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f) << v.x << " " << v.y;
    }
    MainMenu* menu = MainMenu::instance();
    ASSERT_TRUE(menu && menu->mainWindow.Get());
    for (GUISelectableElement* e : menu->mainWindow->gameObject()->GetComponentsInChildren<GUISelectableElement>(false))
        EXPECT_FALSE(e->GetBounds().Intersects(b)) << e->gameObject()->name();
}

// Hero selection's own menu (start, back) opens only while someone holds a hero, and its hand goes and comes
// with it: no hand points at nothing over the first hero's picture.
TEST_F(MenuScene, HeroSelectionsHandShowsOnlyWithItsMenu) {
    CharacterSelector* selector = OpenHeroSelection();
    ASSERT_NE(selector, nullptr);
    auto* m = dynamic_cast<GUIVerticalMenu*>(selector->menu.Get());
    ASSERT_NE(m, nullptr);
    eng::GameObject* hand = m->hand.Get();
    ASSERT_NE(hand, nullptr);
    // Nobody holds a hero yet, so the menu is closed. The hand is checked through its parents as
    // well, as hiding any of them hides it.
    EXPECT_FALSE(hand->activeInHierarchy());
    // -1 puts the first player on a hero and 0 lets go again. The two frames after each change
    // give the screen time to open or close the menu and the hand to follow.
    selector->playersAssignment[0]->value = -1;
    Step(2);
    ASSERT_TRUE(m->gameObject()->activeSelf());
    EXPECT_TRUE(hand->activeInHierarchy());
    selector->playersAssignment[0]->value = 0;
    Step(2);
    ASSERT_FALSE(m->gameObject()->activeSelf());
    EXPECT_FALSE(hand->activeInHierarchy());
}

// The pause page about both players' controls, with a panel and a drop button for each. It stays
// inactive, so a test can fill the player slots before the page reads them.
class PausePages : public FrontEnd {
protected:
    void SetUp() override {
        FrontEnd::SetUp();
        page = Child(nullptr, "Controls")->AddComponent<GUIPausePlayerControlsContainer>();
        page->gameObject()->SetActive(false);
        for (int i = 0; i < 2; ++i) {
            auto* panel =
                Child(page->gameObject(), "Panel" + std::to_string(i))->AddComponent<CharacterSelectorCharacterInfo>();
            // Without the slide-in the tests can read a panel's place at once, with no frames
            // stepped.
            panel->animate = false;
            // An odd starting place: an x of -1, 0 or 1 can then only come from the page, while y
            // = 2 must be left as it was.
            panel->transform()->SetLocalPosition({5, 2, 0});
            (i == 0 ? page->p1 : page->p2) = panel;
            (i == 0 ? page->dropP1 : page->dropP2) =
                Child(page->gameObject(), "Drop" + std::to_string(i))->AddComponent<GUIButton>();
        }
    }
    // Reads the button's own switch and not its parents', so the answer does not depend on whether
    // the page is open.
    bool Shown(const eng::Ref<GUISelectableElement>& e) const { return e->gameObject()->activeSelf(); }
    GUIPausePlayerControlsContainer* page = nullptr;
};

TEST_F(PausePages, DroppingTheSecondPlayerCentresTheFirstPanelAndLeavesOneDropButton) {
    PlayerManager::Join(0, Player::CONTROLLER::HUMAN, Player::CHARACTER::QUAB);
    PlayerManager::Join(1, Player::CONTROLLER::HUMAN, Player::CHARACTER::ORVANEL);
    // Activation lays the page out from the slots: with two humans the panels go to x = -1 and x =
    // 1, each drop button below its own.
    page->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(page->p1->transform()->localPosition().x, -1.0f);
    EXPECT_FLOAT_EQ(page->p2->transform()->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(page->p2->transform()->localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(page->dropP2->transform()->localPosition().x, 1.0f);
    EXPECT_TRUE(page->p2->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(page->dropP1));
    EXPECT_TRUE(Shown(page->dropP2));

    // Dropping hands the slot to the computer and lays the page out again in the same call, as no
    // frame is stepped before the checks.
    page->DropP2();
    EXPECT_TRUE(PlayerManager::player(1).isCPU());
    EXPECT_EQ(PlayerManager::player(1).character, Player::CHARACTER::ORVANEL) << "the slot keeps its hero";
    EXPECT_FALSE(page->p2->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(page->p1->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(page->dropP1->transform()->localPosition().x, 0.0f) << "the drop button stays under its panel";
    EXPECT_TRUE(Shown(page->dropP1));
    EXPECT_FALSE(Shown(page->dropP2));

    // The drop page follows the same slots.
    auto* drop = Child(nullptr, "Drop")->AddComponent<GUIPausePlayerDropContainer>();
    drop->p1 = Child(drop->gameObject(), "P1")->AddComponent<GUIButton>();
    drop->p2 = Child(drop->gameObject(), "P2")->AddComponent<GUIButton>();
    // Called by hand because this page was never opened; it shows a button for a human slot and
    // hides it for a computer's.
    drop->Sync();
    EXPECT_TRUE(Shown(drop->p1));
    EXPECT_FALSE(Shown(drop->p2));
    // No Sync follows, so a drop has to bring the buttons up to date by itself.
    drop->DropP1();
    EXPECT_FALSE(Shown(drop->p1));
    EXPECT_TRUE(PlayerManager::AreBothCPU());
}

// The drop page opens with the cursor on its first entry, confirm there drops that player, and the page
// goes back to the pause page as its back button does; opened again it offers the player who is left.
TEST_F(PausePages, TheDropPageOpensOnAnEntryAndConfirmDropsThatPlayerThenGoesBack) {
    PlayerManager::Join(0, Player::CONTROLLER::HUMAN, Player::CHARACTER::QUAB);
    PlayerManager::Join(1, Player::CONTROLLER::HUMAN, Player::CHARACTER::ORVANEL);
    auto* drop = Child(nullptr, "Drop")->AddComponent<GUIPausePlayerDropContainer>();
    // Kept closed until Open, which is the call that has to choose the button for the cursor.
    drop->gameObject()->SetActive(false);
    auto* p1 = Child(drop->gameObject(), "P1")->AddComponent<GUIButton>();
    auto* p2 = Child(drop->gameObject(), "P2")->AddComponent<GUIButton>();
    drop->p1 = p1;
    drop->p2 = p2;
    // The presses are joined to the page's drop methods here, so a confirm on the cursor's entry
    // runs the whole path from button to slot to OnBack.
    p1->OnConfirmDown.Add([drop](GUISelectableElement*) { drop->DropP1(); });
    p2->OnConfirmDown.Add([drop](GUISelectableElement*) { drop->DropP2(); });
    // The pause state's handler: close the page and open the pause page.
    int backs = 0;
    // The handler must close the page itself, as the page only tells that it wants to go back. The
    // count shows that each drop tells this once.
    drop->OnBack.Add([&backs](GUIContainer* page) {
        ++backs;
        page->Close(true);
    });
    GUIManager* manager = GUIManager::instance();

    drop->Open();
    ASSERT_EQ(manager->currentElement.Get(), p1);
    // The press goes through the cursor and not to p1 directly, so it fails if the page opened
    // without selecting an entry.
    manager->currentElement->ConfirmDown();
    EXPECT_TRUE(PlayerManager::player(0).isCPU());
    EXPECT_EQ(backs, 1) << "a drop leaves the page";
    EXPECT_FALSE(drop->gameObject()->activeSelf());

    // The first player is now the computer, so the first button is hidden and the cursor has to
    // pass over it to the second.
    drop->Open();
    EXPECT_FALSE(Shown(drop->p1));
    ASSERT_EQ(manager->currentElement.Get(), p2) << "the page opens on the player who is left";
    manager->currentElement->ConfirmDown();
    EXPECT_TRUE(PlayerManager::AreBothCPU());
    EXPECT_EQ(backs, 2);
}

TEST_F(FrontEnd, PartyEntryKeepsTheChoiceForThePartyScene) {
    auto* party = Child(nullptr, "Party")->AddComponent<GUIPartygameSelectionContainer>();
    // A way to choose, the mode it must set and the minigame it must force; an empty name forces
    // none.
    struct Case {
        std::function<void()> choose;
        PartyGameManager::MODE mode;
        const char* forced;
    };
    const std::vector<Case> cases{
        {[&] { party->SelectSequenceMode(); }, PartyGameManager::MODE::SEQUENCE, ""},
        {[&] { party->SelectSingleMode(); }, PartyGameManager::MODE::SINGLE, ""},
        {[&] { party->SelectPartygame("MG_BASKET"); }, PartyGameManager::MODE::SINGLE, "MG_BASKET"},
    };
    // Mode and forced name are static so that they survive the change to the party scene. No
    // frames are stepped, so the scene asked for is still pending when it is checked.
    for (const Case& c : cases) {
        c.choose();
        EXPECT_EQ(PartyGameManager::partyGameMode, c.mode);
        EXPECT_EQ(PartyGameManager::forceMinigameSceneName, c.forced);
        // Each choice asks for the party scene.
        EXPECT_TRUE(eng::SceneManager::IsLoadPending());
    }
}

// The main menu listens for the developers' unlock-all chord (hold U, press N); only with cheats on does
// it open every level and checkpoint.
TEST_F(FrontEnd, TheUnlockAllChordOpensEveryLevelOnlyWhileCheatsAreOn) {
    Child(nullptr, "MainMenu")->AddComponent<MainMenu>();
    // Lets the new menu run a frame before the script for the chord is written against the frame
    // counter.
    Step(1);
    GameConfig* config = GameConfig::instance();
    // A locked checkpoint on the locked level, to show that the chord opens both.
    config->levels[3].checkpoints = {{0, false, "TR_START"}};
    // The round without cheats has to come first: once opened, the level and its checkpoint stay
    // open and would fail the check for false.
    for (const bool cheats : {false, true}) {
        SCOPED_TRACE(cheats);
        Cheats::enabled = cheats;
        const auto f = eng::Time::Frame();
        // Writes a script line for the frame k after the current one; the line break lets several
        // be joined into one script.
        auto at = [&](int k, const char* line) { return std::to_string(f + k) + " " + line + "\n"; };
        // U goes down a frame before N and is released a frame after it, so N is pressed while U
        // is held. The five frames below play all four lines.
        ASSERT_TRUE(eng::Input::LoadScriptText(at(1, "key U down") + at(2, "key N down") + at(3, "key N up") +
                                               at(4, "key U up")));
        Step(5);
        EXPECT_EQ(config->GetLevelByID("L4")->unlocked, cheats);
        EXPECT_EQ(config->levels[3].checkpoints[0].unlocked, cheats);
    }
}

// The party scene ships: the main window's Party entry is one the cursor stops on, and it opens the
// party window. (Without the scene the entry would stay in sight, dimmed and passed by.)
TEST_F(FrontEnd, WithThePartySceneThePartyEntryOpensThePartyWindow) {
    // Says plainly that the scene is there; without it the entry would be dimmed and the checks
    // below would fail for a less obvious reason.
    ASSERT_TRUE(eng::SceneManager::HasScene(GUIPartygameSelectionContainer::kPartyScene));
    eng::GameObject* window = Child(nullptr, "MainWindow");
    eng::GameObject* entry = Child(window, "PartyGame");
    auto* button = entry->AddComponent<GUIButton>();
    // The label is needed because an entry that cannot be used would show it by a fainter text,
    // and full alpha is checked below.
    button->textMesh = Text(entry, "Label");
    eng::GameObject* partyWindow = Child(nullptr, "PartyGameWindow");
    partyWindow->SetActive(false);
    auto* menu = Child(nullptr, "MainMenu")->AddComponent<MainMenu>();
    menu->partyGameButton = entry;
    menu->partygameSelectionWindow = partyWindow->AddComponent<GUIContainer>();
    // The menu has its entry and window only now, after being added, so it is given a frame to
    // look for the party scene and set the entry up.
    Step(1);
    EXPECT_TRUE(button->enabled());
    EXPECT_TRUE(button->addedToManager());
    EXPECT_FLOAT_EQ(button->textMesh->alpha(), 1.0f);
    menu->hClickOnPartyGame();
    EXPECT_TRUE(partyWindow->activeSelf());
}

// The guide with a page and an attack view for each of two heroes. Both views share one library of
// made-up clips, whose known lengths let the tests reckon when an attack ends.
class HeroGuide : public FrontEnd {
protected:
    void SetUp() override {
        FrontEnd::SetUp();
        library = std::make_shared<eng::AnimationLibrary>("guide");
        // Five frames at 10 fps: half a second each, except the looping one.
        for (const char* name : {"idle", "a", "b", "c", "loop"}) {
            eng::SpriteClip clip;
            clip.name = name;
            clip.fps = 10.0f;
            clip.wrapMode = std::string(name) == "loop" || std::string(name) == "idle" ? eng::ClipWrapMode::Loop
                                                                                       : eng::ClipWrapMode::Once;
            // The frames are empty: the number, 5, and the rate, 10 a second, are all that the
            // timing needs.
            clip.frames.resize(5);
            library->AddClip(clip);
        }
        screen = Child(nullptr, "Wiki");
        // Built closed, so the guide's parts are all wired before Open uses them.
        screen->SetActive(false);
        guide = screen->AddComponent<GUIWikiContainer>();
        guide->background = Child(screen, "Background")->transform();
        for (int hero = 0; hero < 2; ++hero) {
            const std::string who = hero == 0 ? "Quab" : "Orvanel";
            eng::GameObject* page = Child(screen, who + "Wiki");
            auto* view = Child(page, who + "View")->AddComponent<GUICharacterAttackView>();
            auto* anim = view->gameObject()->AddComponent<eng::SpriteAnimator>();
            anim->SetLibrary(library);
            view->animators.push_back(anim);
            // Combo is a chain of three clips of 0.5 s, 1.5 s in all. Spin is a single looping
            // clip that never ends by itself, so the view has to stop it.
            view->attacks = {{"Combo", {"a", "b", "c"}}, {"Spin", {"loop"}}};
            auto* bio = Child(page, "Bio")->AddComponent<GUIButton>();
            // The biography stands above the attack button, which stays at y = 0.
            bio->transform()->SetLocalPosition({0, 3, 0});
            auto* combo = Child(page, "Combo")->AddComponent<GUIButton>();
            auto* text = Text(page, "Text");
            if (hero == 0) {
                guide->quab = view, guide->quabWiki = page, guide->quabBioBT = bio, guide->quabText = text;
                guide->quabAttackButtons.push_back(combo);
            } else {
                guide->orvanel = view, guide->orvanelWiki = page, guide->orvanelBioBT = bio, guide->orvanelText = text;
                guide->orvanelAttackButtons.push_back(combo);
            }
        }
    }
    // The name of the clip the view's first animator is playing, or an empty string if it has
    // none.
    std::string Clip(GUICharacterAttackView* v) const {
        const eng::SpriteClip* c = v->animators[0]->currentClip();
        return c ? c->name : "";
    }
    std::shared_ptr<eng::AnimationLibrary> library;
    eng::GameObject* screen = nullptr;
    GUIWikiContainer* guide = nullptr;
};

TEST_F(HeroGuide, OpeningShowsTheFirstHeroWithItsBiographySelected) {
    guide->Open();
    // The first visit ends on the second hero, so the second opening has to go back to the first
    // instead of keeping the last choice.
    guide->hSelectOrvanel();
    guide->Close(true);
    guide->Open();
    EXPECT_EQ(guide->currentCharacter(), guide->quab.Get());
    EXPECT_TRUE(guide->quabWiki->activeSelf());
    EXPECT_FALSE(guide->orvanelWiki->activeSelf());
    EXPECT_EQ(GUIManager::instance()->currentElement.Get(), guide->quabBioBT.Get());
    test::ExpectVec3(guide->backgroundTarget(), {8.6145f, 11.3144f, 0});
    // The background glides to its place: the target is known on opening, and the picture is
    // compared with it only after two seconds' worth of frames or so.
    Step(120);
    test::ExpectVec3(guide->background->localPosition(), guide->backgroundTarget(), 1e-3f);
}

// The description of an attack names its button by the player's key, not by the action's name in markup.
TEST_F(HeroGuide, AnAttacksTextShowsTheKeyOfItsButton) {
    // From the main menu: nobody has joined, the first player's keys are shown.
    auto* punch = Child(guide->quabWiki.Get(), "Punch1")->AddComponent<GUIButton>();
    // The button's name tells which attack it describes, so a button called Punch1 brings up that
    // attack's sentence from the game's own texts.
    guide->quabAttackButtons.push_back(punch);
    guide->Open();
    punch->ConfirmDown();
    const std::string text = guide->quabText->text();
    // The sentence holds the action as a mark in brackets. It has to be gone, and a sprite tag for
    // the key must stand in the text instead.
    EXPECT_EQ(text.find("[Attack"), std::string::npos) << text;
    EXPECT_NE(text.find("<sprite name="), std::string::npos) << text;
}

TEST_F(HeroGuide, AnAttackPlaysItsClipsBackToBackThenIdlesAndALoopIsCutAfterASecondAndAHalf) {
    guide->Open();
    guide->quabAttackButtons[0]->ConfirmDown();
    // The ID is put together from the hero and the button's name, here QUAB and Combo. No sentence
    // exists for this made-up attack, so the ID itself can be read.
    EXPECT_EQ(guide->quabText->text(), "WIKI_QUAB_Combo_TEXT") << "a missing sentence shows its ID";
    std::vector<std::string> seen;
    int idleFrame = -1;
    // Notes the clip on each frame but stores it only when it changes, which leaves the order of
    // play. The loop ends at the first idle after frame 0, or after 150 x 0.02 = 3 s if idle never
    // comes.
    for (int f = 0; f < 150 && idleFrame < 0; ++f) {
        const std::string c = Clip(guide->quab.Get());
        if (seen.empty() || seen.back() != c) seen.push_back(c);
        if (c == "idle" && f > 0) idleFrame = f;
        Step(1, 0.02f);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "idle"}));
    // Three clips of 0.5 s end near frame 75, and 75 x 0.02 = 1.5 s; the margin allows a few
    // frames for the changes between clips. If idle never came, idleFrame is still -1 and this
    // fails.
    EXPECT_NEAR(idleFrame * 0.02f, 1.5f, 0.15f);

    GUICharacterAttackView* view = guide->quab.Get();
    view->Play("Spin");
    int frames = 0;
    // The limit of 200 frames, 4 s, keeps a loop that is never cut from hanging the test; the cut
    // is expected near frame 75.
    while (Clip(view) == "loop" && frames < 200) {
        Step(1, 0.02f);
        ++frames;
    }
    EXPECT_NEAR(frames * 0.02f, 1.5f, 0.1f);
    // An attack the view does not know falls back to idle instead of leaving the last clip or
    // none.
    view->Play("NoSuchAttack");
    EXPECT_EQ(Clip(view), "idle");
}

TEST_F(FrontEnd, ColourSwatchBorderFollowsSelectionAndMarksTheDefaultEntry) {
    eng::GameObject* go = Child(nullptr, "Swatch");
    auto* swatch = go->AddComponent<GUIColorButton>();
    swatch->border = Child(go, "Border")->AddComponent<eng::PlainSprite>();
    swatch->defaultQuad = Child(go, "Default")->AddComponent<eng::PlainSprite>();
    // Hidden at first, so the marker seen after a frame was switched on by the swatch for its
    // colour.
    swatch->defaultQuad->gameObject()->SetActive(false);
    swatch->color = CharacterSkinSetElementColor{"0", "0", "0", "0", "0"};
    Step(1);
    EXPECT_TRUE(swatch->defaultQuad->gameObject()->activeSelf());
    // The border takes its colour in the same call, so no frame is needed between selecting and
    // checking.
    swatch->Select();
    EXPECT_EQ(swatch->border->color(), GUIColorButton::_colorSelected);
    swatch->Deselect();
    EXPECT_EQ(swatch->border->color(), GUIColorButton::_colorDeselected);

    // The argument is a delay. After 20 x 0.02 = 0.4 s the swatch still has no size, and by 60 x
    // 0.02 = 1.2 s it has grown to full scale.
    swatch->FadeIn(0.5f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.0f);
    Step(20, 0.02f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.0f);
    Step(40, 0.02f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
}

TEST_F(FrontEnd, SongEntryLeavingTheBottomWhileTheListRisesJumpsUpByTheListLength) {
    auto* jukebox = Child(nullptr, "Jukebox")->AddComponent<JukeboxV2>();
    jukebox->songsList.resize(8);  // 8 × 0.25: a jump of 2 units
    jukebox->SetEnabled(false);    // its frame would take the direction from the idle stick
    // A direction of 1 means that the list is rising. It decides the way of the jump, so it is set
    // by hand and kept from changing by the disabled jukebox.
    jukebox->lastListDirY = 1.0f;
    eng::Camera* cam = eng::Camera::main();
    eng::GameObject* go = Child(nullptr, "Song");
    auto* song = go->AddComponent<GUIJukeButton>();
    song->textMesh = Text(go, "Title");
    // Setup gives the entry its jukebox, to which it reports selection and confirm, and its song,
    // whose title goes on the label.
    song->Setup(jukebox, {"A song", "event:/Music/A"});
    EXPECT_EQ(song->textMesh->text(), "A song");

    // A fifth of the way up the picture is already outside the part of the list where entries
    // show. Depth 10 from the camera puts the point on z = 0.
    const eng::Vec3 low = cam->ViewportToWorldPoint({0.5f, 0.2f, 10});
    go->transform()->SetPosition(low);
    Step(1);
    EXPECT_FALSE(song->IsVisible());
    EXPECT_FALSE(song->textMesh->gameObject()->activeSelf());
    // The list is 8 x 0.25 = 2 units long, so the entry moves from low.y to low.y + 2 and comes in
    // again at the other end.
    EXPECT_NEAR(go->transform()->position().y, low.y + 2.0f, 1e-4f);

    // In the middle of the picture the entry shows and stays where it is.
    go->transform()->SetPosition(cam->ViewportToWorldPoint({0.5f, 0.5f, 10}));
    Step(1);
    EXPECT_TRUE(song->IsVisible());
    song->Select();
    // Selecting makes the entry the hovered one; only the confirm below makes it the playing one.
    EXPECT_EQ(jukebox->hoveredButton(), song);
    song->ConfirmDown();
    EXPECT_EQ(jukebox->playingButton(), song);
}

TEST_F(FrontEnd, EndScreenHandsBothHeroesToTheComputerAndBlinksItsLightsAlongTheCurve) {
    PlayerManager::Join(0, Player::CONTROLLER::HUMAN, Player::CHARACTER::QUAB);
    PlayerManager::Join(1, Player::CONTROLLER::HUMAN, Player::CHARACTER::ORVANEL);
    eng::GameObject* go = Child(nullptr, "Wishlist");
    auto* switcher = Child(go, "Switcher")->AddComponent<zot::GUIElement>();
    auto* light = Child(go, "Light")->AddComponent<eng::PlainSprite>();
    light->SetColor({1, 0, 0, 1});
    auto* splash = go->AddComponent<WishlistSplash>();
    splash->switcher = switcher;
    splash->arcadeLight.push_back(light);
    // A flat curve makes the expected alpha 0.25 whatever time it is read at. The light's red must
    // stay, as the blink touches the alpha alone.
    splash->arcadeLightCA = eng::Curve::Constant(0, 100, 0.25f);
    // The first frame does it all: both human slots go to the computer, the switcher is turned off
    // and the light follows the curve.
    Step(1);
    EXPECT_TRUE(PlayerManager::AreBothCPU());
    EXPECT_FALSE(switcher->enabled());
    EXPECT_EQ(light->color(), (eng::Color{1, 0, 0, 0.25f}));

    // Leaves traces of a run that ended midway; going back to the menu must clear both, or the
    // next game would start from that checkpoint and boss phase.
    LevelLogic::currentCheckpoint = "TR_CP1";
    BossFight::restartFromPhaseID = 2;
    splash->hClickOnBackToMainMenu();
    EXPECT_EQ(LevelLogic::currentCheckpoint, "TR_START");
    EXPECT_EQ(BossFight::restartFromPhaseID, 0);
}

TEST_F(FrontEnd, TestMenuHandsLevelsToHeroSelectionAndLoadsTheSkinSceneDirectly) {
    // The menu's root sits under a canvas of its own because both are checked: the root goes at
    // once, the canvas only when the fade is over.
    eng::GameObject* canvas = Child(nullptr, "Canvas");
    eng::GameObject* menuRoot = Child(canvas, "Menu");
    eng::GameObject* selector = Child(nullptr, "CharacterSelector");
    selector->SetActive(false);
    auto* menu = Child(nullptr, "MenuTemp")->AddComponent<MenuTemp>();
    menu->menu = menuRoot;
    menu->characterSelector = selector;
    // The name is static and other tests set it, so an old value could be taken for the menu's.
    CharacterSelector::nextLevelName.clear();

    menu->LoadLab();
    // The handover is visible at once, before any frame: the menu's root is hidden and the
    // selector's object switched on.
    EXPECT_FALSE(menuRoot->activeSelf());
    EXPECT_TRUE(selector->activeSelf());
    // 30 x 0.02 = 0.6 s is still inside the fade of one second; the 25 frames below bring it to
    // 1.1 s, and only then is the level's name set.
    Step(30, 0.02f);
    EXPECT_TRUE(CharacterSelector::nextLevelName.empty()) << "the fade lasts a second";
    Step(25, 0.02f);
    EXPECT_EQ(CharacterSelector::nextLevelName, "LVL_LAB");
    EXPECT_FALSE(canvas->activeSelf());
    // The level is only named here. Loading it is left to hero selection, so no load may be
    // waiting.
    EXPECT_FALSE(eng::SceneManager::IsLoadPending());

    // The skin scene loads at once after the fade, without the loading screen.
    menuRoot->SetActive(true);
    menu->LoadColors();
    // 55 x 0.02 = 1.1 s, again just past the fade; this time the scene itself has changed and hero
    // selection has no part in it.
    Step(55, 0.02f);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MENU_SKINCOLORSELECTOR");
}

}  // namespace
