// The boss-fight framework in the boss test level (game controller, HUD and heroes present): a recording
// fight of three phases, added in code, begun by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/ai/AI.h"
#include "game/ai/AINode.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/fight/BossFight.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterState.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/hud/HUDManager.h"
#include "support/EngineFixture.h"
#include "tests/game/RandomPin.h"

namespace {

using zot::BossFight;
using zot::BossFightPhase;
using zot::HUDBossFightBar;

// The recording phases write here. SetUp points it at the fixture's own trace, and TearDown clears
// it again. It stays null in BossFightWithoutController, where the same phases run without being
// recorded.
std::vector<std::string>* gTrace = nullptr;

// A flowchart node that counts its runs, in the count it is given.
class CountingNode : public zot::ZFC::AINode {
public:
    // The node writes through a pointer it does not own, so the counter must live for as long as
    // the flowchart may run the node.
    explicit CountingNode(int* runs) : runs_(runs) {}
    void Initialize() override { initialized = true; }
    void Exec(zot::AIContext&) override { ++*runs_; }
    bool initialized = false;

private:
    int* runs_;
};

// Turns phase hooks into trace entries made of the hook's word and the phase index, such as
// "begin2". Begin and End run the base work first and record afterwards. The other three hooks
// record only, so the base versions of those do not run in these tests.
class RecPhase : public BossFightPhase {
public:
    explicit RecPhase(int id) : id_(id) {}
    void Begin() override {
        BossFightPhase::Begin();
        Note("begin");
    }
    void End() override {
        BossFightPhase::End();
        Note("end");
    }
    void ClearPreviousPhase() override { Note("clear"); }
    void SetupPlayersAIs() override { Note("ais"); }
    void BeginAfterCutscene(zot::Cutscene*) override { Note("after"); }
    // Runs beside a cutscene and gives the phase back after `seconds`; never when negative.
    eng::Routine During(float seconds) {
        // A condition that stays false keeps the coroutine suspended here for good, so the flag
        // below is not cleared and the phase stays handed over.
        if (seconds < 0.0f) co_await eng::Until([] { return false; });
        co_await eng::Seconds(seconds);
        // Clearing this flag is how the routine hands the phase back. StartCutscene's wait depends
        // on it even when the cutscene itself has already ended.
        _duringCutsceneRoutineRunning = false;
    }

private:
    void Note(const char* what) {
        // The null test lets a phase run its hooks outside the recording fixture, or during
        // teardown, without touching a trace that is not there.
        if (gTrace) gTrace->push_back(std::string(what) + std::to_string(id_));
    }
    int id_;
};

class RecFight : public BossFight {
public:
    // Read once inside BeginFight, so a test that wants a piece for the last phase has to change
    // it before beginning the fight.
    bool lastWithoutPiece = true;
    int afterRestart = 0;
    void BeginFight() override {
        // The list must be filled before the base BeginFight, which picks the starting phase from
        // it. The phases are appended, so a second call on the same object would leave six of
        // them, with ids 0 to 2 repeated.
        for (int i = 0; i < 3; ++i) _phases.push_back(std::make_unique<RecPhase>(i));
        if (lastWithoutPiece) _phases.back()->addToBar = false;
        BossFight::BeginFight();
    }
    void SetupAfterRestart() override { ++afterRestart; }
};

class BossFightFramework : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        gTrace = &trace;
        // A recording output with the music's global sections, to read the "Boss" section back.
        eng::AudioSettings settings;
        // The recording output is what lets BossMusic read parameter values back. With no startup
        // banks, the parameters the tests use come from the small text bank loaded next.
        settings.output = eng::AudioOutputKind::Recording;
        settings.startupBanks = {};
        // A fatal failure in SetUp makes gtest skip the test body, which is why the tests can use
        // the fight pointer without checking it first.
        ASSERT_TRUE(eng::Audio::Init(settings));
        ASSERT_TRUE(eng::Audio::LoadBankFromText("BossTest", R"({"globalParameters": {"Orde": {"min": 0, "max": 1},
            "Boss": {"min": 0, "max": 2}, "CutScene": {"min": 0, "max": 1}, "Mute": {"min": 0, "max": 1}}})"));
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_BOSSTEST"));
        Step();
        auto* go = eng::GameObject::Create("REC");
        fight = go->AddComponent<RecFight>();
        // A value other than 0, so that the tests can tell the music set at the beginning (1) from
        // the music dropped at the end (0).
        fight->musicParamOnBegin = 1;
        fight->events.OnSuccess.Add([this] { trace.push_back("success"); });
        // The entry also captures the bar's state at the moment the event is raised. "onEnd
        // hiding" means the bar had already started to leave by then; a missing bar or one still
        // in place gives plain "onEnd".
        fight->events.OnEnd.Add([this] {
            trace.push_back(std::string("onEnd") + (fight->bar() && fight->bar()->hiding() ? " hiding" : ""));
        });
    }
    void TearDown() override {
        // Cleared before the base teardown, so that a phase ended while the world is taken down
        // adds nothing to the trace. Audio is shut down last, the reverse of the order in SetUp.
        gTrace = nullptr;
        test::EngineFixture::TearDown();
        eng::Audio::Shutdown();
    }
    static float BossMusic() { return eng::Audio::GetGlobalParameter("Boss"); }
    // An empty result covers three cases alike: no bar, no splash object, or a splash that is
    // switched off. Tests that need to know the bar exists assert that separately.
    std::string SplashText() const {
        zot::HUDBossPhaseText* splash = fight->bar() ? fight->bar()->phaseText.Get() : nullptr;
        if (!splash || !splash->gameObject()->activeSelf()) return {};
        return splash->text->text();
    }
    int GameErrors() const { return static_cast<int>(errors.size()); }
    std::vector<std::string> trace;
    RecFight* fight = nullptr;
};

TEST_F(BossFightFramework, PhasesRunInOrderWithTheSplashFromTheSecondAndSuccessEndsLast) {
    fight->BeginFight();
    ASSERT_NE(fight->bar(), nullptr);
    EXPECT_EQ(fight->currentPhaseID(), 0);
    EXPECT_TRUE(fight->currentPhase()->isFirstPhase);
    EXPECT_FLOAT_EQ(BossMusic(), 1.0f);
    Step(3);
    EXPECT_EQ(SplashText(), "");

    fight->GoToNextPhase();
    EXPECT_EQ(SplashText(), "") << "the splash waits for the phase's first update";
    Step();
    EXPECT_EQ(SplashText(), "ROUND TWO") << "phase 1 is the second round: the first has no splash";
    EXPECT_FLOAT_EQ(fight->bar()->piece(0)->value, 0.0f) << "the ended phase's piece empties";
    // 300 frames of 1/60 s make 5 s, enough for this splash to be gone before the next phase
    // raises its own.
    Step(300, 1.0f / 60.0f);  // the splash leaves after about 3 s of real time

    fight->GoToNextPhase();
    Step();
    EXPECT_NE(SplashText().find("FINAL ROUND!"), std::string::npos) << SplashText();
    EXPECT_FALSE(fight->bar()->piece(2)->gameObject()->activeSelf()) << "a phase without a piece keeps its slot hidden";

    trace.clear();
    // As the ending cutscene the result leads to does: its music value must stand after the fight's end.
    fight->events.OnSuccess.Add(
        [] { zot::AudioManager::SetMusicParam(zot::AudioManager::MUSIC_PARAM::CutScene, 1.0f); });
    // Phase 2 is the last, so moving on from it ends the fight within this call. Success is raised
    // while the phase is still current, then the phase ends, then OnEnd follows. No Step is needed
    // before the checks.
    fight->GoToNextPhase();
    EXPECT_EQ(trace, (std::vector<std::string>{"success", "end2", "onEnd hiding"}));
    EXPECT_FALSE(fight->isRunning());
    EXPECT_EQ(fight->currentPhase(), nullptr);
    EXPECT_FLOAT_EQ(BossMusic(), 0.0f);
    EXPECT_FLOAT_EQ(eng::Audio::GetGlobalParameter("CutScene"), 1.0f) << "the ending cutscene's music";
    Step(300);  // the final splash gives the time back, then the bar slides away
    EXPECT_EQ(fight->bar(), nullptr) << "the bar destroys itself at the end of its slide";
    EXPECT_EQ(GameErrors(), 0);
}

// Hiding the HUD takes the boss bar away with it; showing the HUD brings the bar back.
TEST_F(BossFightFramework, TheBarLeavesWithTheHiddenHudAndComesBackWithIt) {
    zot::HUDManager* hud = zot::HUDManager::instance();
    ASSERT_NE(hud, nullptr);
    fight->BeginFight();
    ASSERT_NE(fight->bar(), nullptr);
    // The resting height has to be read after the slide in. Taken earlier, it would be a point on
    // the way, and both comparisons below would be off.
    Step(150);  // slid in
    // The same transform is used through hiding and showing, so the test also relies on the bar
    // being moved and not rebuilt.
    eng::Transform* t = fight->bar()->transform();
    const float shown = t->localPosition().y;
    hud->Hide();
    Step(60);
    EXPECT_NEAR(t->localPosition().y, shown - HUDBossFightBar::SLIDE, 0.5f);
    hud->Show();
    Step(60);
    EXPECT_NEAR(t->localPosition().y, shown, 0.5f);
}

TEST_F(BossFightFramework, ARetryBeginsAtTheCheckpointPhaseWithoutSplash) {
    // These are static values that outlive a level load, which is how a retry learns its phase.
    // They must be set before BeginFight, which uses the index up and puts it back to 0.
    BossFight::restartFromPhaseID = 2;
    BossFight::lastPlayedNodeWasABossFight = true;
    fight->lastWithoutPiece = false;
    fight->BeginFight();
    EXPECT_EQ(fight->currentPhaseID(), 2);
    EXPECT_EQ(fight->startingPhaseID, 2);
    EXPECT_EQ(BossFight::restartFromPhaseID, 0);
    // Only the starting phase appears: the AIs are set up, then what earlier phases left is
    // cleared, then the phase begins. Phases 0 and 1 are passed over without a begin or an end.
    EXPECT_EQ(trace, (std::vector<std::string>{"ais2", "clear2", "begin2"}));
    EXPECT_EQ(fight->afterRestart, 1);
    Step(30);
    EXPECT_EQ(SplashText(), "");
    // The pieces of skipped phases stand full, unlike the piece of a phase left through
    // GoToNextPhase, which drops to 0.
    EXPECT_FLOAT_EQ(fight->bar()->piece(0)->value, 1.0f);
    EXPECT_FLOAT_EQ(fight->bar()->piece(1)->value, 1.0f);
}

TEST_F(BossFightFramework, ARestartIndexPastTheListEndsTheFightForGood) {
    // The list holds indices 0 to 2, so 7 selects no phase. The fight still reports success and
    // its end, but there is no "end" entry because no phase was current.
    BossFight::restartFromPhaseID = 7;
    fight->BeginFight();
    EXPECT_EQ(trace, (std::vector<std::string>{"success", "onEnd hiding"}));
    EXPECT_FALSE(fight->isRunning());
    EXPECT_FLOAT_EQ(BossMusic(), 0.0f) << "a fight that ended at once leaves the music alone";
}

TEST_F(BossFightFramework, WithoutAMusicValueTheBeginLeavesTheMusicAndTheEndStillDropsIt) {
    // 2 is a value that neither the beginning (1 in SetUp) nor the end (0) writes, so reading it
    // back after BeginFight shows that the music was not touched.
    eng::Audio::SetGlobalParameter("Boss", 2.0f);
    fight->musicParamOnBegin = -1;
    fight->BeginFight();
    EXPECT_FLOAT_EQ(BossMusic(), 2.0f);
    fight->SkipToEnd();
    EXPECT_FLOAT_EQ(BossMusic(), 0.0f);
}

TEST_F(BossFightFramework, SkipToEndEndsThePhaseTwice) {
    fight->BeginFight();
    trace.clear();
    fight->SkipToEnd();
    // The current phase is ended once by the skip and once more by the fight's own ending, with
    // success between them. A phase's End must therefore bear being called twice. Phases 1 and 2
    // neither begin nor end.
    EXPECT_EQ(trace, (std::vector<std::string>{"end0", "success", "end0", "onEnd hiding"}));
}

TEST_F(BossFightFramework, TheHintShowsOnceJustAfterFourSecondsOfPhaseTime) {
    fight->gameObject()->SetName("BOSSTEST");  // a fight whose hints the tables hold
    fight->BeginFight();
    eng::TextMesh* hint = fight->bar()->hintText.Get();
    // 240 frames of 1/60 s bring the phase clock to 4 s, which is not yet past the limit; the
    // single Step after it tips it over.
    Step(240, 1.0f / 60.0f);  // 4 s: not yet (strictly more than the hint time)
    EXPECT_FALSE(fight->currentPhase()->hintDone());
    Step();
    EXPECT_TRUE(fight->currentPhase()->hintDone());
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    EXPECT_NE(hint->text().find("first bar"), std::string::npos) << hint->text();

    // A fight without hint sentences shows none.
    fight->gameObject()->SetName("NO_SUCH_FIGHT");
    fight->GoToNextPhase();
    EXPECT_FALSE(hint->gameObject()->activeSelf()) << "a new phase hides the old hint";
    // The wait has to cover the second phase's splash, during which the phase clock stands still,
    // and then the hint time. hintDone turns true even with no sentence to show: it marks the
    // moment as passed, not a hint as displayed.
    Step(400);
    EXPECT_TRUE(fight->currentPhase()->hintDone());
    EXPECT_FALSE(hint->gameObject()->activeSelf());
}

TEST_F(BossFightFramework, TheSplashStopsThePhaseClockAndGivesTheTimeBack) {
    fight->BeginFight();
    fight->GoToNextPhase();
    Step();
    zot::HUDBossPhaseText* splash = fight->bar()->phaseText.Get();
    ASSERT_TRUE(splash->showing());
    Step(66);  // a little over a second of real time: the game stands still
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 0.0f);
    // Read only once the scale has reached 0. While time is still slowing down the clock may creep
    // on, and the equality after the next 30 frames would not hold.
    const float clock = fight->currentPhase()->phaseCurrentTime();
    Step(30);
    EXPECT_FLOAT_EQ(fight->currentPhase()->phaseCurrentTime(), clock);
    Step(120);  // past 2 s the splash leaves and the time comes back
    EXPECT_FALSE(splash->showing());
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_GT(fight->currentPhase()->phaseCurrentTime(), clock);
}

TEST_F(BossFightFramework, ALevelLeftDuringTheSplashDoesNotStayStopped) {
    fight->BeginFight();
    fight->GoToNextPhase();
    Step(40);
    EXPECT_LT(eng::Time::Scale(), 1.0f);
    // The time scale is global and not part of the scene, so a level left in mid-splash would hand
    // its slowed time to the next one unless it is put back on the way out.
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_BOSSTEST"));
    Step(2);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
}

TEST_F(BossFightFramework, APhaseHandedToACutsceneWaitsForTheRoutineBesideIt) {
    fight->BeginFight();
    // The cast holds because RecFight fills its list with RecPhase objects only.
    auto* phase = static_cast<RecPhase*>(fight->currentPhase());
    // A cutscene without a timeline ends as soon as it begins, which leaves the wait to the routine.
    auto* cs = eng::GameObject::Create("CS_TEST")->AddComponent<zot::Cutscene>();
    Step(30);
    const float clock = phase->phaseCurrentTime();
    trace.clear();
    phase->StartCutscene(cs, {}, phase->During(1.0f));
    EXPECT_TRUE(phase->cutsceneIsRunning());
    Step(30);
    EXPECT_TRUE(phase->cutsceneIsRunning());
    EXPECT_FLOAT_EQ(phase->phaseCurrentTime(), clock) << "the phase clock waits";
    Step(40);
    EXPECT_FALSE(phase->cutsceneIsRunning());
    // The phase resumes through BeginAfterCutscene alone; its Begin is not run a second time.
    EXPECT_EQ(trace, std::vector<std::string>{"after0"});
    EXPECT_GT(phase->phaseCurrentTime(), clock);

    trace.clear();
    phase->StartCutscene(cs, {}, phase->During(-1.0f));
    Step(300);
    EXPECT_TRUE(phase->cutsceneIsRunning()) << "a routine that never gives the phase back keeps it handed over";
    EXPECT_TRUE(trace.empty());
}

TEST_F(BossFightFramework, GameOverUnlessTheGameRefusesIt) {
    zot::Game* game = zot::Game::instance();
    fight->BeginFight();
    game->gameOverAllowed = false;
    fight->GameOver(nullptr);
    EXPECT_FALSE(game->IsState<zot::GameState_GAMEOVER>());
    game->gameOverAllowed = true;
    fight->GameOver(nullptr);
    EXPECT_TRUE(game->IsState<zot::GameState_GAMEOVER>());
    EXPECT_TRUE(fight->isRunning()) << "the game-over state takes over; the fight raises nothing";
}

TEST_F(BossFightFramework, APlayerChangeSetsThePhaseAIsUpAgainAndADestroyedFightRaisesNothing) {
    fight->BeginFight();
    // Beginning the fight has already recorded an "ais0" of its own, so the trace is emptied to
    // show that the next one comes from the player change.
    trace.clear();
    zot::PlayerManager::OnChange().Raise();
    EXPECT_EQ(trace, std::vector<std::string>{"ais0"});
    trace.clear();
    // The change event is static and outlives the fight. A destroyed fight must have left it, or
    // the second Raise would call into a dead object. The fight pointer must not be used after
    // this line.
    eng::World::DestroyImmediate(fight->gameObject());
    zot::PlayerManager::OnChange().Raise();
    EXPECT_TRUE(trace.empty());
}

TEST_F(BossFightFramework, FrozenHeroesWalkTheirVectorAndComeBackAfterRealSeconds) {
    zot::LevelManager* lm = zot::LevelManager::instance();
    // The heroes enter the cutscene state within the call, so the first check needs no Step. The
    // 70 frames that follow run a little past the one second asked for.
    fight->StopPlayersInputForSeconds(1.0f, {-1, 0, 0}, {1, 0, 0});
    for (zot::Character* hero : {lm->quab.Get(), lm->orvanel.Get()})
        EXPECT_NE(dynamic_cast<zot::CharacterState_CUTSCENE*>(hero->currentState()), nullptr);
    Step(70);
    for (zot::Character* hero : {lm->quab.Get(), lm->orvanel.Get()})
        EXPECT_NE(dynamic_cast<zot::CharacterState_IDLE*>(hero->currentState()), nullptr);
}

TEST_F(BossFightFramework, AnAlwaysRunNodeJoinsTheBossFlowchartAndReplacesOneOfItsClass) {
    zot::Character* boss = eng::World::FindByName("Boss")->GetComponent<zot::Character>();
    // The fight is not begun in this test, so the boss's computer input is switched on by hand to
    // get his flowchart running.
    zot::CharacterCommander_CPU::ToggleInput(boss, true);
    int first = 0, second = 0;
    auto node = std::make_unique<CountingNode>(&first);
    // Taken before the node is moved away, to look at it once the fight has handed it on. It is
    // not used after the second node replaces this one.
    CountingNode* raw = node.get();
    fight->AI_AddAlwaysExectNode(boss, std::move(node));
    EXPECT_TRUE(raw->initialized);
    Step(10);
    EXPECT_GT(first, 0);
    const int before = first;
    fight->AI_AddAlwaysExectNode(boss, std::make_unique<CountingNode>(&second));
    Step(10);
    EXPECT_EQ(first, before) << "the node of the same class was replaced";
    EXPECT_GT(second, 0);

    // A hero driven by a player has no flowchart to take it.
    int never = 0;
    fight->AI_AddAlwaysExectNode(zot::LevelManager::instance()->quab.Get(), std::make_unique<CountingNode>(&never));
    Step(5);
    EXPECT_EQ(never, 0);
}

TEST_F(BossFightFramework, TheRandomTargetFavoursTheHeavyHeroUpToFifty) {
    zot::LevelManager* lm = zot::LevelManager::instance();
    // The draws 50 and 51 sit on either side of the boundary: up to 50 gives quab, from 51 gives
    // orvanel. The first entry fixes the pair's type for the braced ones after it.
    for (const auto& [draw, agile] : {std::pair{0, false}, {50, false}, {51, true}, {99, true}}) {
        test::PinNextInt(0, 100, draw);
        EXPECT_EQ(fight->GetRandomPlayerTarget(), agile ? lm->orvanel.Get() : lm->quab.Get()) << draw;
    }
}

TEST_F(BossFightFramework, APieceShowsItsValueAndTheHintBackgroundItsLines) {
    fight->gameObject()->SetName("BOSSTEST");
    fight->BeginFight();
    HUDBossFightBar* bar = fight->bar();
    zot::HUDBossFightBarPiece* piece = bar->piece(0);
    Step();
    EXPECT_FLOAT_EQ(piece->positiveSprite->material()->GetFloat("_Toggle"), 1.0f) << "a full piece";
    // Not zero, yet small enough that the piece is drawn as empty: the positive layer goes at once
    // to nothing visible, and the negative layer needs the following frames to shrink after it.
    piece->value = 0.03f;
    Step(120);
    EXPECT_FALSE(piece->positiveSprite->gameObject()->activeSelf());
    EXPECT_FALSE(piece->negativeSprite->gameObject()->activeSelf()) << "once the trailing layer has caught up";
    EXPECT_FLOAT_EQ(piece->positiveSprite->material()->GetFloat("_Toggle"), 0.0f);

    for (const auto& [id, y] : {std::pair{"BOSSTEST_HINT0", HUDBossFightBar::HINT_BG_ONE_LINE},
                                {"BOSSTEST_HINT1", HUDBossFightBar::HINT_BG_TWO_LINES}}) {
        bar->ShowHint(id);
        // The background's height is compared within 1e-4, so any easing towards the new height
        // must have finished in these 60 frames.
        Step(60);
        EXPECT_NEAR(bar->hintTextBG->localScale().y, y, 1e-4f) << id;
    }
}

TEST_F(BossFightFramework, AHintsButtonTagShowsTheButton) {
    fight->gameObject()->SetName("BOSSTEST");
    fight->BeginFight();
    HUDBossFightBar* bar = fight->bar();
    bar->ShowHint("BOSSTEST_HINT1");  // "... knock him down with [Attack1] ..."
    // Read without a Step in between, so the tag must already be replaced when ShowHint returns.
    const std::string text = bar->hintText->text();
    EXPECT_EQ(text.find("[Attack1]"), std::string::npos) << text;
    EXPECT_NE(text.find("<sprite name=\""), std::string::npos) << "the button's glyph: " << text;
}

// A fight in a scene without a game controller (a tester's bare scene): the splash still leaves and gives
// the time back.
class BossFightWithoutController : public test::EngineFixture {};

TEST_F(BossFightWithoutController, TheSplashStillGivesTheTimeBack) {
    auto* fight = eng::GameObject::Create("REC")->AddComponent<RecFight>();
    Step();
    fight->BeginFight();
    ASSERT_NE(fight->bar(), nullptr);
    fight->GoToNextPhase();
    Step();
    ASSERT_TRUE(fight->bar()->phaseText->showing());
    Step(240);
    EXPECT_FALSE(fight->bar()->phaseText->showing());
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
}

// ---- bar arithmetic ----

TEST(BossFightBar, PiecesAreCentredWithTheFirstPhaseRightmost) {
    // Neighbours are 116.66 apart and x is ((n - 1) / 2 - i) * 116.66. For n = 3 and i = 0 that is
    // 116.66; for n = 2 and i = 1 it is -58.33. The first row goes on to index 2 with only two
    // pieces counted, because a phase without a piece still gets a slot, one step further left.
    const std::vector<std::pair<int, std::vector<float>>> cases = {
        {2, {58.33f, -58.33f, -174.99f}}, {3, {116.66f, 0.0f, -116.66f}}, {4, {174.99f, 58.33f, -58.33f, -174.99f}}};
    for (const auto& [n, xs] : cases)
        for (int i = 0; i < static_cast<int>(xs.size()); ++i)
            EXPECT_NEAR(HUDBossFightBar::PieceX(n, i), xs[i], 1e-3f) << n << " " << i;
}

// With sharing and three pieces, each covers 33 points of health: phase 0 starts at 66, phase 1 at
// 33, phase 2 at 0. Health 80 in phase 0 gives 14 / 33, about 0.42. At 66.5 the share is about
// 0.015 and is raised to the 0.05 minimum, but at exactly 66 it is 0. Health 100 in phase 2 is
// capped at 1. Without sharing the value is health / 100, so 80 gives 0.8 and 130 is capped at 1.
TEST(BossFightBar, AShareOfTheHealthPerPiece) {
    struct Case {
        float hp;
        bool share;
        int phase;
        float minCap, expected;
    };
    for (const Case& c :
         {Case{80, true, 0, 0.05f, (80.0f - 66.0f) / 33.0f}, Case{66, true, 0, 0.05f, 0.0f},
          Case{66.5f, true, 0, 0.05f, 0.05f}, Case{50, true, 1, 0.0f, (50.0f - 33.0f) / 33.0f},
          Case{100, true, 2, 0.0f, 1.0f}, Case{80, false, 2, 0.0f, 0.8f}, Case{130, false, 0, 0.0f, 1.0f}})
        EXPECT_NEAR(HUDBossFightBar::ValueFromHP(c.hp, c.share, 3, c.phase, c.minCap), c.expected, 1e-4f) << c.hp;
}

}  // namespace
