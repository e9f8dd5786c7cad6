// The pause menu flow on a level: who opens it, who drives it, how it is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tween.h"
#include "game/GameLevel.h"
#include "game/bosses/fight/BossFight.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/menu/GUIContainer.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/screens/GUIPausePages.h"
#include "game/ui/touch/MobileMoveButtons.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"
#include "support/DirectLevelRun.h"
#include "support/EngineFixture.h"

namespace {

using zot::Game;
using zot::GameState_PAUSE;

// Whether any of the player's "Menu" maps is on.
bool MenuOn(int player) {
    // A player may have several maps in the category, and one that is enabled is enough. False
    // therefore means that all of them are off, which is what the tests rely on for a player who
    // must not drive the menu.
    const int menu = eng::Input::CategoryId("Menu");
    for (const auto& m : eng::Input::Player(player)->maps())
        if (m->categoryId() == menu && m->enabled()) return true;
    return false;
}

// Every test starts in play on a freshly loaded level, and `level` gives it the pause and play
// states to act on directly.
class Pause : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        ASSERT_TRUE(level.Load());
    }
    // A failed ASSERT in a helper returns from the helper only: the test is marked as failed but
    // runs on.
    void Script(const std::string& text) { ASSERT_TRUE(eng::Input::LoadScriptText(text)); }
    // Frame number the next Step will run.
    static long NextFrame() { return static_cast<long>(eng::Time::Frame()) + 1; }
    test::GameLevel level;
};

TEST_F(Pause, OpenMenuPausesAndBackIsIgnoredForTheFirstSecondThenFadesBack) {
    // A script line names the frame it acts on, so it has to be loaded before the Step that runs
    // that frame.
    Script(std::to_string(NextFrame()) + " P0 tap OpenMenu");
    Step(1, 0.1f);
    Game* game = Game::instance();
    ASSERT_TRUE(game->IsState<GameState_PAUSE>());
    EXPECT_EQ(GameState_PAUSE::caller, 0);
    EXPECT_TRUE(level.pause->mainWindow->gameObject()->activeSelf());
    EXPECT_FALSE(level.beatEmUp->gameObject()->activeSelf()) << "play objects stop under the pause";
    // The pause stops play by switching the play objects off, not by slowing time. The menu's own
    // first second and its fade go on counting in normal time.
    EXPECT_EQ(eng::Time::Scale(), 1.0f);

    Step(5, 0.1f);
    level.pause->hBackFromMain();  // 0.5 s in: ignored
    Step(1, 0.1f);
    EXPECT_FALSE(level.pause->fading());
    // With the six steps before, this brings the pause to about 1.2 s, past the second in which
    // going back is ignored.
    Step(6, 0.1f);
    level.pause->hBackFromMain();
    EXPECT_TRUE(level.pause->fading());
    EXPECT_TRUE(game->IsState<GameState_PAUSE>());
    // Four steps are 0.4 s of the fade, so the state is still the pause; two more make 0.6 s, and
    // play is back.
    Step(4, 0.1f);
    EXPECT_TRUE(game->IsState<GameState_PAUSE>()) << "the fade lasts half a second";
    Step(2, 0.1f);
    EXPECT_TRUE(game->IsState<zot::GameState_BEATEMUP>());
    EXPECT_TRUE(level.beatEmUp->gameObject()->activeSelf());
    EXPECT_FALSE(MenuOn(0));

    // Every pause gets its first second: the release of the key that opened a later one must not close it.
    Script(std::to_string(NextFrame()) + " P0 tap OpenMenu");
    Step(1, 0.1f);
    ASSERT_TRUE(game->IsState<GameState_PAUSE>());
    // The first pause lasted well over a second. If its count were carried over, this early
    // attempt would start the fade.
    Step(5, 0.1f);
    level.pause->hBackFromMain();
    Step(1, 0.1f);
    EXPECT_FALSE(level.pause->fading());
    EXPECT_TRUE(game->IsState<GameState_PAUSE>());
    Step(6, 0.1f);
    level.pause->hBackFromMain();
    EXPECT_TRUE(level.pause->fading());
}

TEST_F(Pause, FirstPlayerInTheListWinsAndOnlyTheCallerDrivesTheMenu) {
    eng::Input::Player(1)->AddController(eng::Input::KeyboardController(), false);
    // Both taps fall on the same frame and P1 is written first. A caller of 0 shows that the order
    // of the players decides, not the order of the lines.
    Script(std::to_string(NextFrame()) + " P1 tap OpenMenu\n" + std::to_string(NextFrame()) + " P0 tap OpenMenu");
    Step(1, 0.1f);
    EXPECT_EQ(GameState_PAUSE::caller, 0);

    Game* game = Game::instance();
    // Play is put back directly, without the menu's way out and its fade, to set up a second pause
    // that player 1 opens alone.
    game->ChangeState(level.beatEmUp);
    Step(1, 0.1f);  // the taps are released
    Script(std::to_string(NextFrame()) + " P1 tap OpenMenu");
    Step(1, 0.1f);
    ASSERT_TRUE(game->IsState<GameState_PAUSE>());
    EXPECT_EQ(GameState_PAUSE::caller, 1);
    EXPECT_TRUE(MenuOn(1));
    EXPECT_FALSE(MenuOn(0));
}

// The menus may still be open to everyone when play starts (hero selection opens them so): the first pause
// must answer only its caller, as every later one does.
TEST_F(Pause, OnlyTheCallerDrivesTheMenuThoughEveryonesMenuWasOnBefore) {
    eng::Input::Player(1)->AddController(eng::Input::KeyboardController(), false);
    // Everyone's menu is switched on first, so that player 0's being off at the end has to be the
    // work of the pause. Without this call the last check could pass with nothing done.
    zot::GUIManager::EnableMenuInputs();
    Script(std::to_string(NextFrame()) + " P1 tap OpenMenu");
    Step(1, 0.1f);
    ASSERT_TRUE(Game::instance()->IsState<GameState_PAUSE>());
    ASSERT_EQ(GameState_PAUSE::caller, 1);
    EXPECT_TRUE(MenuOn(1));
    EXPECT_FALSE(MenuOn(0));
}

TEST_F(Pause, CallerWhosePadIsGoneHandsTheMenuToEveryone) {
    eng::Input::ConnectVirtualPad("Pad A");
    // Only the second pad's number is kept: the test counts on that pad going to player 1, who
    // opens the menu and then loses it.
    const int padB = eng::Input::ConnectVirtualPad("Pad B");
    Step(1, 0.1f);
    ASSERT_EQ(eng::Input::Player(1)->joystickCount(), 1);
    Script(std::to_string(NextFrame()) + " P1 tap OpenMenu");
    Step(1, 0.1f);
    ASSERT_EQ(GameState_PAUSE::caller, 1);
    EXPECT_FALSE(MenuOn(0));
    // The menu answers its caller alone, so with the caller's pad gone nobody could leave it. One
    // step later player 0 must be able to.
    eng::Input::DisconnectPad(padB);
    Step(1, 0.1f);
    EXPECT_TRUE(MenuOn(0));
}

TEST_F(Pause, PauseIgnoredWhenNotAllowedOrNotPlaying) {
    Game* game = Game::instance();
    game->canPause = false;
    game->Pause();
    EXPECT_TRUE(game->IsState<zot::GameState_BEATEMUP>());
    // Pausing is allowed again before the second half, so the refusal there can only come from the
    // level being complete.
    game->canPause = true;
    game->LevelCompleteState();
    game->Pause();
    EXPECT_TRUE(game->IsState<zot::GameState_LEVELCOMPLETE>());
}

TEST_F(Pause, RestartKeepsTheCheckpointAndMainMenuResetsIt) {
    // These values are static and outlive a scene load. They are set away from their starting
    // values, so that both keeping and resetting them can be seen.
    zot::LevelLogic::currentCheckpoint = "TR_BRIDGE";
    zot::BossFight::restartFromPhaseID = 2;
    zot::BossFight::lastPlayedNodeWasABossFight = true;
    Game* game = Game::instance();
    game->Pause();
    // The restart only asks for a load. No Step follows, so the scene is still there and the same
    // menu can take the second click.
    level.pause->hClickOnRestart();
    EXPECT_EQ(zot::LevelLogic::currentCheckpoint, "TR_BRIDGE");
    EXPECT_TRUE(eng::SceneManager::IsLoadPending());
    level.pause->hClickOnBackToMainMenu();
    EXPECT_EQ(zot::LevelLogic::currentCheckpoint, "TR_START");
    EXPECT_EQ(zot::BossFight::restartFromPhaseID, 0);
    EXPECT_FALSE(zot::BossFight::lastPlayedNodeWasABossFight);
}

TEST_F(Pause, PauseEventsComeBeforeTheSwitch) {
    Game* game = Game::instance();
    std::vector<std::string> seen;
    // Each listener notes the state at the moment it is called. "pause before" means that the game
    // was still in play, and "resume before" that it was still paused, so a listener must not
    // expect the new state yet.
    game->OnPause.Add([&] { seen.push_back(game->IsState<GameState_PAUSE>() ? "pause after" : "pause before"); });
    game->OnResume.Add([&] { seen.push_back(game->IsState<GameState_PAUSE>() ? "resume before" : "resume after"); });
    game->Pause();
    game->Resume();
    EXPECT_EQ(seen, (std::vector<std::string>{"pause before", "resume before"}));
}

TEST_F(Pause, CrtDirectionFirstFlipsAfterOneSecond) {
    auto* crt = eng::World::FindFirst<zot::H725>();
    ASSERT_NE(crt, nullptr);
    Game::instance()->Pause();
    EXPECT_EQ(crt->state, zot::H725::PLAY_STATE::PLAYBACK);
    // 0.125 has an exact binary form, so eight of them add up to 1 with no rounding. That lets the
    // test tell "past one second" from "at one second"; the ninth step makes 1.125 and flips the
    // direction.
    Step(8, 0.125f);  // 8 updates make exactly 1 s: not yet past the period
    EXPECT_EQ(crt->state, zot::H725::PLAY_STATE::PLAYBACK);
    Step(1, 0.125f);
    EXPECT_EQ(crt->state, zot::H725::PLAY_STATE::PLAYFWD);
}

}  // namespace

namespace {

TEST_F(Pause, TouchPadHidesOnPauseAndReturnsWithPlayUnlessTheHudIsHidden) {
    auto* mobile = eng::GameObject::Create("Mobile")->AddComponent<zot::MobileInputManager>();
    auto* pad = eng::GameObject::Create("Arrows");
    auto* buttons = eng::GameObject::Create("ActionButtons");
    auto* analog = eng::GameObject::Create("AnalogPad");  // the minigames' pad: play and pause leave it alone
    mobile->mobileMoveButtons = pad->AddComponent<zot::MobileMoveButtons>();
    mobile->mobileMultiTouchButtons = buttons->AddComponent<zot::MobileMultiTouchButtons>();
    // The analog pad is wired up like the other two, so that its staying on shows it was left
    // alone and not merely unknown to the manager.
    mobile->virtualPad = analog;
    Game* game = Game::instance();
    game->Pause();
    EXPECT_FALSE(pad->activeSelf());
    EXPECT_FALSE(buttons->activeSelf());
    EXPECT_TRUE(analog->activeSelf());
    game->Resume();
    EXPECT_TRUE(pad->activeSelf());
    EXPECT_TRUE(buttons->activeSelf());
    EXPECT_TRUE(analog->activeSelf());

    auto* hud = eng::GameObject::Create("HUD")->AddComponent<zot::HUDManager>();
    // The arrows are on at this point. The pause hides them, and the resume must not bring them
    // back while the HUD is hidden.
    hud->Hide();
    game->Pause();
    game->Resume();
    EXPECT_FALSE(pad->activeSelf());

    game->controllerConnected = true;  // with a pad nothing touches the touch controls
    // The check before left the arrows off, so they are switched on by hand; the pause then has to
    // leave them on.
    pad->SetActive(true);
    game->Pause();
    EXPECT_TRUE(pad->activeSelf());
}

}  // namespace

// Behind the pause menu the fight stands still: the thugs of the play test strike nobody, the heroes
// lose nothing, nobody moves; once the menu is left the fight goes on.
class PauseInAFight : public test::DirectLevelRun {
protected:
    PauseInAFight() : DirectLevelRun("zot-pausefight") {}
    static std::vector<zot::Character*> Fighters() { return eng::World::FindAll<zot::Character>(); }
};

TEST_F(PauseInAFight, TheFightStandsStillBehindThePauseMenu) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_PLAYTEST"));
    Step(100);  // the thugs are on the heroes
    ASSERT_TRUE(eng::Input::LoadScriptText(std::to_string(eng::Time::Frame() + 1) + " P0 tap OpenMenu\n"));
    Step(2);
    Game* game = Game::instance();
    ASSERT_TRUE(game->IsState<GameState_PAUSE>());
    // What a fighter had when the pause began; both the standstill and the later loss are measured
    // against it.
    struct Seen {
        zot::Character* c;
        float health;
        eng::Vec3 at;
    };
    std::vector<Seen> before;
    // Health is read through the stats, so a character without them is left out. At least three
    // must remain, or the loops below would pass with nobody to check.
    for (zot::Character* c : Fighters())
        if (c->stats.Get()) before.push_back({c, c->stats->health, c->transform()->position()});
    ASSERT_GE(before.size(), 3u);
    // Three times as long as the thugs had to reach the heroes, so a fight that went on unseen
    // would show.
    Step(300);
    for (const Seen& s : before) {
        EXPECT_FLOAT_EQ(s.c->stats->health, s.health) << s.c->gameObject()->name();
        EXPECT_LT((s.c->transform()->position() - s.at).Length(), 1e-3f) << s.c->gameObject()->name();
    }
    game->Resume();
    Step(300);
    // The loop before showed everyone's health unchanged, so whatever is missing now was lost
    // after the resume. The losses are summed because it does not matter who was hit.
    float lost = 0.0f;
    for (const Seen& s : before) lost += s.health - s.c->stats->health;
    EXPECT_GT(lost, 0.0f) << "after the pause the fight goes on";
}

// The main and drop pages set their entries on an opaque panel: the backdrop only dims the level, and over
// a busy street the entries were hard to read.
TEST_F(PauseInAFight, TheMainAndDropPagesSetEveryEntryOnAnOpaquePanel) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_PLAYTEST"));
    Step(30);
    ASSERT_TRUE(eng::Input::LoadScriptText(std::to_string(eng::Time::Frame() + 1) + " P0 tap OpenMenu\n"));
    Step(60);
    ASSERT_TRUE(Game::instance()->IsState<GameState_PAUSE>());
    const std::vector<GameState_PAUSE*> states = eng::World::FindAll<GameState_PAUSE>();
    ASSERT_EQ(states.size(), 1u);
    GameState_PAUSE* pause = states.front();
    // The panels are gathered from the whole pause object and not just from the page, as one may
    // sit beside the page it backs. They are gathered anew on each call, because opening another
    // page can change which are shown.
    auto onPanels = [&](zot::GUIContainer* page) {
        ASSERT_TRUE(page && page->gameObject()->activeInHierarchy());
        std::vector<eng::SlicedSprite*> panels;
        for (eng::SlicedSprite* s : pause->gameObject()->GetComponentsInChildren<eng::SlicedSprite>(false))
            if (s->enabled() && s->color().a >= 0.95f) panels.push_back(s);
        int entries = 0;
        for (eng::TextMesh* t : page->gameObject()->GetComponentsInChildren<eng::TextMesh>(false)) {
            if (t->text().empty()) continue;
            ++entries;
            const eng::Bounds b = t->bounds();
            bool on = false;
            for (eng::SlicedSprite* s : panels) {
                const eng::Bounds p = s->bounds();
                // One panel alone must hold the whole text: same layer, lower order so that it is
                // drawn beneath, and bounds around the text on all four sides. A panel from 0 to
                // 10 carries a text from 1 to 9, but not one from 1 to 11.
                on = on || (s->sortingLayerIndex() == t->sortingLayerIndex() && s->sortingOrder() < t->sortingOrder() &&
                            p.min().x <= b.min().x && p.min().y <= b.min().y && p.max().x >= b.max().x &&
                            p.max().y >= b.max().y);
            }
            EXPECT_TRUE(on) << page->gameObject()->name() << ": \"" << t->text() << "\" has no panel under it";
        }
        // Texts that are empty were skipped, so without this a page with nothing written on it
        // would pass.
        EXPECT_GE(entries, 2) << page->gameObject()->name();
    };
    onPanels(pause->mainWindow.Get());
    pause->hClickOnDrop();
    Step(30);
    onPanels(pause->dropWindow.Get());
}

// While the level lets nobody leave (a lesson waits for a hero's key), the drop page offers no drop: a hero
// dropped in the village's block lesson was left to the computer, who never blocks, and the lesson waited
// for good.
TEST_F(PauseInAFight, TheDropPageOffersNoDropWhileTheLevelLetsNobodyLeave) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_PLAYTEST"));
    Step(30);
    // Player 0 has to be human at the start, or finding them human after the refused drop would
    // prove nothing.
    ASSERT_TRUE(zot::PlayerManager::player(0).isHuman());
    zot::LevelManager::instance()->canPlayerJoinOrLeave = false;
    ASSERT_TRUE(eng::Input::LoadScriptText(std::to_string(eng::Time::Frame() + 1) + " P0 tap OpenMenu\n"));
    Step(60);
    const std::vector<GameState_PAUSE*> states = eng::World::FindAll<GameState_PAUSE>();
    ASSERT_EQ(states.size(), 1u);
    GameState_PAUSE* pause = states.front();
    pause->hClickOnDrop();
    Step(5);
    auto* page = dynamic_cast<zot::GUIPausePlayerDropContainer*>(pause->dropWindow.Get());
    ASSERT_TRUE(page);
    // Either entry may be missing here, and a missing one offers no drop either.
    for (const auto* entry : {page->p1.Get(), page->p2.Get()})
        if (entry) EXPECT_FALSE(entry->gameObject()->activeInHierarchy()) << entry->gameObject()->name();
    // The drop is called directly although its entry is hidden: hiding the button is not enough,
    // the action itself has to refuse.
    page->DropP1();
    EXPECT_TRUE(zot::PlayerManager::player(0).isHuman()) << "nobody leaves while the level holds the players";

    zot::LevelManager::instance()->canPlayerJoinOrLeave = true;
    // The page is asked for again after the flag changes, and its entry must then be back.
    pause->hClickOnDrop();
    Step(5);
    ASSERT_TRUE(page->p1.Get());
    EXPECT_TRUE(page->p1->gameObject()->activeInHierarchy());
    page->DropP1();
    // Dropping hands the hero to the computer and does not remove them, so the player is checked
    // as a CPU and not as absent.
    EXPECT_TRUE(zot::PlayerManager::player(0).isCPU());
}
