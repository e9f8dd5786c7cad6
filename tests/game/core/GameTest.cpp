// The game controller, its clock and waits, its presentation tables and the shared constants.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/GameLevel.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/core/states/GameState_BEATEMUP.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/core/states/GameState_MINIGAME.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/minigames/base/Minigame.h"
#include "support/EngineFixture.h"

namespace {

using zot::Game;

// Loads the test level before each test, giving the tests its state objects (beatEmUp, pause,
// minigame) to hand to ChangeState and compare against.
class GameController : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on state
        // pointers that were never filled.
        ASSERT_TRUE(level.Load());
    }
    test::GameLevel level;
};

// Records the order of Begin and End calls.
struct Trace {
    // Static, so both traced states write to one list and their relative order shows. It outlives
    // a test, hence the clear before use.
    static inline std::vector<std::string> calls;
};
class TracedState : public zot::GameState {
public:
    // Records before handing on to the base class, so the list shows the order in which the
    // controller makes its calls, whatever the base does in them.
    void Begin() override {
        Trace::calls.push_back("Begin " + name());
        GameState::Begin();
    }
    void End() override {
        Trace::calls.push_back("End " + name());
        GameState::End();
    }
};

TEST_F(GameController, StartsInPlayWithoutBeginAndSwitchesEndThenBegin) {
    Game* game = Game::instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsState<zot::GameState_BEATEMUP>());
    EXPECT_TRUE(Game::exists());

    // Two instances of the same class, so the switches below depend on which object is current,
    // not on its type.
    auto* a = eng::GameObject::Create("A", game->transform())->AddComponent<TracedState>();
    auto* b = eng::GameObject::Create("B", game->transform())->AddComponent<TracedState>();
    // Drops anything recorded while the states were being built, leaving just the calls made by
    // ChangeState.
    Trace::calls.clear();
    game->ChangeState(a);
    game->ChangeState(a);  // already current: nothing
    game->ChangeState(b);
    EXPECT_EQ(Trace::calls, (std::vector<std::string>{"Begin A", "End A", "Begin B"}));
    EXPECT_FALSE(level.beatEmUp->gameObject()->activeSelf()) << "the old state's object goes off";
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(b->gameObject()->activeSelf());
}

// The wait counts raw frame time: 16 frames of 0.125 s make 2 s for each multiplier, and even 0
// does not stall it. A step of 0.125 is exact in binary, so the frame count cannot drift through
// rounding.
TEST_F(GameController, PauseAwareWaitCountsOnlyUnpausedFrameTimeWhateverTheMultiplier) {
    for (float mul : {1.3f, 1.566f, 0.0f}) {
        // Each multiplier starts from a fresh world, so the level and the Game pointer have to be
        // fetched again after the reset.
        eng::World::ResetForTests();
        ASSERT_TRUE(level.Load());
        Game::timeMul = mul;
        Game* game = Game::instance();
        game->ChangeState(level.beatEmUp);
        int frames = 0;
        bool done = false;
        // The flag goes in as a parameter because a coroutine copies its parameters into its
        // frame. A capture would live in the temporary lambda, gone before the routine resumes.
        game->StartRoutine([](bool* d) -> eng::Routine {
            co_await Game::WaitForSecondsWithPause(2.0f);
            *d = true;
        }(&done));
        Step(1, 0.125f);
        game->ChangeState(level.pause);  // 10 s of pause
        Step(80, 0.125f);
        EXPECT_FALSE(done);
        game->ChangeState(level.beatEmUp);
        // The limit of 100 frames turns a wait that never ends into a failed expectation instead
        // of a hang.
        while (!done && frames < 100) {
            Step(1, 0.125f);
            ++frames;
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(frames, 15) << "1 frame before the pause + 15 after = 2 s, for timeMul " << mul;
    }
}

TEST_F(GameController, GameOverCountsAsPausedAndLevelCompleteBlocksIt) {
    Game* game = Game::instance();
    EXPECT_FALSE(Game::isPaused());
    game->GameOverState();
    EXPECT_TRUE(game->IsState<zot::GameState_GAMEOVER>());
    EXPECT_TRUE(Game::isPaused());

    game->ChangeState(level.beatEmUp);
    game->gameOverAllowed = false;
    game->GameOverState();
    EXPECT_TRUE(game->IsState<zot::GameState_BEATEMUP>());
    // Allowed again, so that the level-complete state is the one thing left to refuse the game
    // over.
    game->gameOverAllowed = true;
    game->LevelCompleteState();
    game->GameOverState();
    EXPECT_TRUE(game->IsState<zot::GameState_LEVELCOMPLETE>());
}

TEST_F(GameController, ClockAndMultiplier) {
    Step(1, 0.1f);
    EXPECT_NEAR(Game::deltaTime(), 0.1f * 1.3f, 1e-6);
    // ApplyTimeMul divides by the multiplier, 1.3 / 1.3 = 1, while deltaTime multiplies by it.
    EXPECT_NEAR(Game::ApplyTimeMul(1.3f), 1.0f, 1e-6);
    Game::FreezeTime(true);
    EXPECT_EQ(Game::timeMul, 0.0f);
    Game::FreezeTime(false);
    EXPECT_EQ(Game::timeMul, Game::BASE_TIME_MUL);
}

// Play time is unscaled: ten frames of 0.1 s give 1.0, not 1.3. The state's own clock restarts on
// the change and runs on in the pause, so it reads 1.0 rather than 2.0.
TEST_F(GameController, PlayTimeGrowsOnlyInPlay) {
    Game* game = Game::instance();
    Step(10, 0.1f);
    EXPECT_NEAR(game->playTime, 1.0f, 1e-4);
    game->ChangeState(level.pause);
    Step(10, 0.1f);
    EXPECT_NEAR(game->playTime, 1.0f, 1e-4);
    EXPECT_NEAR(game->gameStateTime(), 1.0f, 1e-4);
}

// RunMinigame enters the minigame state for the minigame parented under that state's object. The
// one outside is merely switched on and loses its party flag.
TEST_F(GameController, MinigameOutsideItsStateInALevelWithoutManagerKeepsTheState) {
    Game* game = Game::instance();
    auto* inside = eng::GameObject::Create("In", level.minigame->transform());
    auto* mgIn = inside->AddComponent<zot::Minigame>();
    auto* outside = eng::GameObject::Create("Out");
    auto* mgOut = outside->AddComponent<zot::Minigame>();
    // Starts inactive and flagged as a party game, so both later checks can pass only through what
    // RunMinigame does.
    outside->SetActive(false);
    mgOut->IsPartyGame = true;
    game->RunMinigame(mgOut);
    EXPECT_TRUE(game->IsState<zot::GameState_BEATEMUP>());
    EXPECT_TRUE(outside->activeSelf());
    EXPECT_FALSE(mgOut->IsPartyGame);
    game->RunMinigame(mgIn);
    EXPECT_TRUE(game->IsState<zot::GameState_MINIGAME>());
}

TEST(GameTables, CabinetLabelsAndTouchColours) {
    struct Case {
        const char* action;
        int player;
        const char* label;
    };
    for (const Case& c : {Case{"Grab", 1, "3"}, Case{"grab", 1, ""}, Case{"Menu_Confirm", 0, "1"},
                          Case{"Menu_Abort", 2, " "}, Case{"Steering Left", 3, "Left Arrow"}, Case{"AxisX", 0, ""}}) {
        auto [color, label] = Game::GetActionCabBtn(c.action, c.player);
        EXPECT_EQ(label, c.label) << c.action;
        // The colour follows the player number alone, whichever action is asked for.
        EXPECT_EQ(color, zot::ZotCONSTS::Get().PLAYER_COLORS[static_cast<std::size_t>(c.player)]) << c.action;
    }
    auto rgb = [](int r, int g, int b) { return eng::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
    EXPECT_EQ(Game::GetMobileColor("run"), rgb(231, 183, 47));
    EXPECT_EQ(Game::GetMobileColor("Attack0"), rgb(119, 229, 121));
    EXPECT_EQ(Game::GetMobileColor("ATTACK1"), rgb(43, 114, 218));
    EXPECT_EQ(Game::GetMobileColor("Block"), rgb(234, 32, 58));
    // A name without a colour of its own falls back to white.
    EXPECT_EQ(Game::GetMobileColor("Skip"), eng::Color::white());
}

class Constants : public test::EngineFixture {};

TEST_F(Constants, NamePlaceholdersDrawFromTheirPoolsOthersAreSentenceIds) {
    const auto& t = zot::ZotCONSTS::Get();
    // The name is drawn anew on each call, so one lucky pick would prove little; twenty must all
    // lie in the pool.
    for (int i = 0; i < 20; ++i) {
        const std::string alien = zot::ZotCONSTS::FilterCharacterName("%ENEMY_ALLIEN%", "x");
        EXPECT_NE(std::find(t.characterNames_EnemyAlien.begin(), t.characterNames_EnemyAlien.end(), alien),
                  t.characterNames_EnemyAlien.end());
    }
    // The placeholder has to match letter for letter: this spelling, with one L, is no placeholder
    // and comes back unchanged.
    EXPECT_EQ(zot::ZotCONSTS::FilterCharacterName("%ENEMY_ALIEN%", "x"), "%ENEMY_ALIEN%");
    EXPECT_EQ(zot::ZotCONSTS::FilterCharacterName("", "Default"), "Default");
}

TEST_F(Constants, LayersMasksAndWaitsFollowTheTables) {
    const auto& t = zot::ZotCONSTS::Get();
    EXPECT_EQ(t.LAYER_GROUND, 10);
    EXPECT_EQ(t.LAYER_BLOCKOUT, 3);
    // A layer's number is its bit position, so layers 10 and 3 give 1024 + 8 = 1032.
    EXPECT_EQ(t.RAYCAST_WALLS, (1u << 10) | (1u << 3));
    EXPECT_EQ(zot::ZotCONSTS::MaskOf(-1), 1u << 31) << "unknown layer";
    EXPECT_NEAR(t.WAIT_FOR_SECONDS_050.seconds, 0.5f / 1.3f, 1e-6);
    // Stops the test here if the size differs, since the next line reads the last element, index
    // 12.
    ASSERT_EQ(t.WAIT_FOR_SECONDS.size(), 13u);
    EXPECT_NEAR(t.WAIT_FOR_SECONDS[12].seconds, 1.2f / 1.3f, 1e-6);
}

TEST_F(Constants, WaitsTakeTheMultiplierOfTheirFirstUse) {
    // Must be set before the first Get() of this test, which fills the waits: 1 s / 2 = 0.5 s.
    Game::timeMul = 2.0f;
    EXPECT_NEAR(zot::ZotCONSTS::Get().WAIT_FOR_SECONDS_100.seconds, 0.5f, 1e-6);
    // Refilled waits would now read 1 / 1.3, about 0.77 s, so an unchanged 0.5 shows that the
    // table keeps its first values.
    Game::timeMul = 1.3f;
    EXPECT_NEAR(zot::ZotCONSTS::Get().WAIT_FOR_SECONDS_100.seconds, 0.5f, 1e-6) << "filled once";
}

}  // namespace
