// The level-logic graph in frames: a level runs start -> checkpoint -> end, restarts from its saved
// checkpoint, and graphs with pass-through items, bad links and loops behave and report as they should.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "game/CameraTestRig.h"
#include "game/GameLevel.h"
#include "game/bosses/fight/BossFight.h"
#include "game/bosses/fight/BossFightPhase.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/levels/logic/LBossFight.h"
#include "game/levels/logic/LMinigame.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/save/GameConfig.h"
#include "game/save/Options.h"
#include "game/ui/hud/HUDArrowDirection.h"
#include "support/EngineFixture.h"
#include "support/LevelTestHelpers.h"
#include "support/TestShaders.h"

namespace {

using zot::LevelLogic;
using zot::LTrigger;

// Fixture for tests that play the level scene LVL_LOGIC with its heroes. A test calls
// LoadLogicLevel first, which fills logic and lm; then it moves a hero, steps frames and compares
// Current() with the name of the item the level should be at. A test that wants another starting
// item sets LevelLogic::currentCheckpoint before the load, because the runner picks its start
// within the frames that the load runs.
class LogicLevel : public test::EngineFixture {
protected:
    // The test level of named triggers, with a progress entry of its own so checkpoints can be saved.
    void LoadLogicLevel() {
        // A failed ASSERT returns from this helper, so the level is not started on a scene that
        // did not load.
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_LOGIC"));
        StartLogicLevel();
    }
    // The level just loaded: its progress entry, then its first frames (its runner starts).
    void StartLogicLevel() {
        // The progress entry has to exist before the frames run: the start trigger unlocks its
        // checkpoint in them, and Unlocked looks the checkpoint up in that same entry.
        test::ListLogicLevel();
        Step(2);
        logic = LevelLogic::Instance();
        ASSERT_NE(logic, nullptr);
        lm = zot::LevelManager::instance();
    }
    // Gives an empty string both without a runner and without a current item, so a comparison with
    // a name fails in the test instead of crashing it.
    std::string Current() const {
        zot::LogicItem* item = logic ? logic->currentLogicItem() : nullptr;
        return item ? item->gameObject()->name() : std::string();
    }
    // Changes x and keeps y and z. No frame runs here, so the triggers react to the new place in
    // the caller's next Step.
    void MoveQuabTo(float x) {
        auto p = lm->quab->transform()->position();
        p.x = x;
        lm->quab->transform()->SetPosition(p);
    }
    bool Unlocked(const std::string& name) {
        // The level's entry is used without a null check, so the level must have been listed by
        // StartLogicLevel before. A checkpoint missing from the entry counts as locked.
        auto* cp = zot::GameConfig::instance()->GetLevelBySceneName("LVL_LOGIC")->GetCheckPointByName(name);
        return cp && cp->unlocked;
    }

    // Both are null until StartLogicLevel sets them, and a fixture that loads the level again gets
    // fresh ones through the same call.
    LevelLogic* logic = nullptr;
    zot::LevelManager* lm = nullptr;
};

TEST_F(LogicLevel, RunsFromStartThroughTheCheckpointToTheEnd) {
    LoadLogicLevel();
    EXPECT_EQ(Current(), "TR_START");
    EXPECT_TRUE(Unlocked("TR_START"));  // the start trigger always unlocks itself
    // Placed beside the start, to its left, so the first trigger waits.
    EXPECT_FLOAT_EQ(lm->quab->transform()->position().x, -9.0f);
    EXPECT_FLOAT_EQ(lm->orvanel->transform()->position().x, -10.0f);

    // -5.5 lies past the start trigger and short of the checkpoint, so one frame moves the level
    // on by exactly one item. 0.5, further down, lies past the checkpoint.
    MoveQuabTo(-5.5f);
    Step();
    EXPECT_EQ(Current(), "TR_CHECK");
    EXPECT_EQ(LevelLogic::currentCheckpoint, "TR_CHECK");
    EXPECT_TRUE(Unlocked("TR_CHECK"));

    // Plants leftovers of a boss fight (3 and true), so that the 0 and false expected at the end
    // can come from nothing but the level's completion clearing them.
    zot::BossFight::restartFromPhaseID = 3;
    zot::BossFight::lastPlayedNodeWasABossFight = true;
    MoveQuabTo(0.5f);
    Step(2);
    EXPECT_EQ(Current(), "TR_END");
    zot::Game* game = zot::Game::instance();
    EXPECT_TRUE(game->IsState<zot::GameState_LEVELCOMPLETE>());
    // The saved restart point goes back from TR_CHECK to the start; otherwise the next run of the
    // level would begin at the checkpoint.
    EXPECT_EQ(LevelLogic::currentCheckpoint, "TR_START");
    EXPECT_EQ(zot::BossFight::restartFromPhaseID, 0);
    EXPECT_FALSE(zot::BossFight::lastPlayedNodeWasABossFight);
}

TEST_F(LogicLevel, ALevelWithoutItsCompleteScreenSaysSoWhereItEnds) {
    LoadLogicLevel();
    // What a level placing an empty level-complete template has: the reference finds nothing.
    zot::Game::instance()->levelCompleteState = nullptr;
    MoveQuabTo(-5.5f);
    Step();
    MoveQuabTo(0.5f);
    Step(2);
    EXPECT_EQ(Current(), "TR_END");
    // Two frames ran after the last move, so a count of 1 also shows that the line is not repeated
    // frame after frame.
    EXPECT_EQ(CountLogged("Game: the level is complete at (TR_END) but has no level-complete screen"), 1);
}

TEST_F(LogicLevel, ARestartFromACheckpointStartsThere) {
    // The name is static, so it can be set before a runner exists. Set after the load it would
    // come too late, as the runner would have started already.
    LevelLogic::currentCheckpoint = "TR_CHECK";
    LoadLogicLevel();
    EXPECT_EQ(Current(), "TR_CHECK");
    // Starting at TR_START puts this hero at -9; here it stands at -3, so the place of the heroes
    // follows from the item the level starts at.
    EXPECT_FLOAT_EQ(lm->quab->transform()->position().x, -3.0f);
    EXPECT_FALSE(logic->Triggers().empty());
}

TEST_F(LogicLevel, AMissingStartIsReportedAndNothingRuns) {
    LevelLogic::currentCheckpoint = "TR_NOWHERE";
    // The load itself still succeeds, because the runner exists; what is missing is its current
    // item.
    LoadLogicLevel();
    EXPECT_EQ(CountLogged("START GO NOT FOUND startNode: currentCheckPoint:TR_NOWHERE"), 1);
    EXPECT_EQ(logic->currentLogicItem(), nullptr);
}

// The trigger's ways of waiting for the heroes, on a volume of the test level the heroes step into.
class TriggerModes : public LogicLevel {
protected:
    // Begin runs once here for the tests without a table. A table test calls it again at the top
    // of each round and drops this first world.
    void SetUp() override {
        LogicLevel::SetUp();
        Begin();
    }
    // A fresh run of the level, for each case of a table, with a volume 2 wide at x -14 that leaves to
    // "AFTER" (both made before the level's runner starts, so that it knows them) and the fade image a
    // level's screen camera carries.
    void Begin() {
        // Reset comes before the load so that a round does not meet the objects of the round
        // before. Pointers taken earlier go stale with it, which is why volume, fade, logic and lm
        // are all assigned again by the end of Begin.
        eng::World::ResetForTests();
        test::RegisterTestShaders();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_LOGIC"));
        eng::GameObject* go = eng::GameObject::Create("TR_VOLUME");
        go->transform()->SetPosition({-14, 0, 0});
        // With the object at x -14 the box spans x -15 to -13 and z -5 to 5. The centre raised by
        // half the height makes it span y 0 to 3, standing on the ground. In (-14) is therefore
        // the middle of it, and Out (-18) is 3 units left of its edge.
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->SetSize({2, 3, 10});
        box->SetCenter({0, 1.5f, 0});
        box->SetTrigger(true);
        // Kinematic and without gravity, the volume stays where it was put instead of falling away
        // from the heroes.
        auto* body = go->AddComponent<eng::RigidBody>();
        body->SetKinematic(true);
        body->SetUseGravity(false);
        volume = go->AddComponent<LTrigger>();
        // With this exit off, GoOnEnter below is the one exit set here, so a move to AFTER means
        // that the trigger accepted a hero inside its box.
        volume->GoOnPassX = false;
        volume->enableHUDArrow = false;
        volume->GoOnEnter = "AFTER";
        auto* after = eng::GameObject::Create("AFTER")->AddComponent<LTrigger>();
        after->GoOnPassX = false;
        eng::GameObject* screen = eng::World::FindByName("ScreenCamera");
        ASSERT_NE(screen, nullptr);
        fade = eng::GameObject::Create("FadeImage", screen->transform())->AddComponent<eng::PlainSprite>();
        StartLogicLevel();
        // Both heroes to the left of the volume, and so of the level's own triggers, which keep watching.
        Out(lm->quab.Get());
        Out(lm->orvanel.Get());
    }
    // Makes the volume the current item and checks that it waits. The tests set the trigger's
    // flags before this call, so that the trigger already has them when it executes.
    void Watch() {
        logic->GoTo("TR_VOLUME");
        Step();
        ASSERT_EQ(Current(), "TR_VOLUME");
    }
    // Teleports the hero and puts y and z back to 0. The three frames give the physics time to
    // report the hero entering or leaving, and the logic time to act on it.
    void Place(zot::Character* c, float x) {
        c->transform()->SetPosition({x, 0, 0});
        Step(3);
    }
    void In(zot::Character* c) { Place(c, -14.0f); }
    void Out(zot::Character* c) { Place(c, -18.0f); }

    LTrigger* volume = nullptr;
    eng::PlainSprite* fade = nullptr;
};

TEST_F(TriggerModes, TheBothHeroesModesCountEachHeroAtItsOwnTime) {
    struct Case {
        bool stayIn;  // NeedsBothPlayersStayIn, else NeedsBothPlayersEnter
        bool leavesOnOrvanel;
    };
    // Both cases walk the same path: quab goes in and out, then orvanel goes in. Where each has to
    // enter once, that is two heroes counted and the level leaves. Where both must stay in,
    // orvanel is alone inside, and the level leaves after quab has come back.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.stayIn ? "both inside together" : "both entered, each at any time");
        // The round before has used up its trigger and stands at AFTER, so this one needs a new
        // level.
        Begin();
        volume->NeedsBothPlayersEnter = !c.stayIn;
        volume->NeedsBothPlayersStayIn = c.stayIn;
        Watch();
        In(lm->quab.Get());
        EXPECT_EQ(Current(), "TR_VOLUME") << "one hero is not both";
        Out(lm->quab.Get());
        In(lm->orvanel.Get());
        EXPECT_EQ(Current() == "AFTER", c.leavesOnOrvanel);
        // In this mode the level is already at AFTER, and bringing the other hero in would show
        // nothing more.
        if (c.leavesOnOrvanel) continue;
        In(lm->quab.Get());
        EXPECT_EQ(Current(), "AFTER") << "both inside at last";
    }
}

TEST_F(TriggerModes, AComputerHeroCountsOnlyWhereTheTriggerAllowsIt) {
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        Begin();
        zot::PlayerManager::Leave(1);  // the agile hero's player drops out: the computer drives him
        // The change of driver is given two frames, and the ASSERT confirms it; with a human still
        // driving the hero, the flag under test would not matter.
        Step(2);
        ASSERT_TRUE(zot::PlayerManager::IsOrvanelCPU());
        volume->triggerableFromPlayerAI = allowed;
        Watch();
        In(lm->orvanel.Get());
        // The hero goes to the same place in both rounds, so the flag alone decides whether the
        // level moves on.
        EXPECT_EQ(Current() == "AFTER", allowed);
    }
}

TEST_F(TriggerModes, AFadingTriggerBlackensTheScreenForASecondBeforeTheNextItem) {
    volume->fadeOnSwitchState = true;
    ASSERT_EQ(zot::CameraManager::existing()->fadeImage(), fade);
    // Waits until the picture is clear. With the level's own fade-in still running, a dark screen
    // further down could not be put down to the trigger.
    Step(130);  // the level's own fade-in is over
    EXPECT_LT(fade->color().a, 0.1f);
    Watch();
    In(lm->quab.Get());
    // The trigger is off and yet still the current item: leaving has begun, but the next item
    // executes after the fade.
    EXPECT_FALSE(volume->IsEnabled()) << "switched off as it leaves";
    EXPECT_EQ(Current(), "TR_VOLUME");
    // In already ran 3 frames, so this reaches frame 58 after the move, and the 10 frames below
    // reach frame 68. The second of fading ends between the two.
    Step(55);
    EXPECT_EQ(Current(), "TR_VOLUME") << "the next item waits out the fade";
    EXPECT_GT(fade->color().a, 0.8f);
    Step(10);
    EXPECT_EQ(Current(), "AFTER");
}

TEST_F(TriggerModes, ADifficultyCheckpointMovesTheRestartOnlyOnItsDifficultiesAndSavesNothing) {
    struct Case {
        int difficulty;  // EASY 0, MEDIUM 1, HARD 2
        bool easy;       // isEasyCheckpoint, else isMediumCheckpoint
        bool moves;
    };
    // An easy checkpoint moves the restart on EASY alone, while a medium one moves it on MEDIUM
    // and HARD alike. On HARD (2), for example, the easy row expects no move and the medium row
    // expects one.
    const Case cases[] = {{0, true, true},   {1, true, false}, {2, true, false},
                          {0, false, false}, {1, false, true}, {2, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.difficulty) + (c.easy ? " easy" : " medium"));
        Begin();
        zot::Options* o = zot::Options::instance();
        ASSERT_NE(o, nullptr);
        // The option is built if the options came without it. The value is then set in either
        // case, as an option that was already there may hold another difficulty.
        if (!o->difficultyLevel)
            o->difficultyLevel = std::make_unique<zot::OptionsEnum_DIFFICULTYLEVEL>("EASY,MEDIUM,HARD", c.difficulty);
        o->difficultyLevel->valueInt = c.difficulty;
        zot::GameConfig::Level* progress = zot::GameConfig::instance()->GetLevelBySceneName("LVL_LOGIC");
        // Adds the volume to the level's progress, still locked. Without an entry Unlocked would
        // return false for a missing checkpoint, and the last expectation would say nothing about
        // saving.
        if (!progress->GetCheckPointByName("TR_VOLUME")) progress->checkpoints.push_back({2, false, "TR_VOLUME"});
        volume->isEasyCheckpoint = c.easy;
        volume->isMediumCheckpoint = !c.easy;
        Watch();
        // No hero has entered the volume by now: executing the trigger is enough to move the
        // restart point.
        EXPECT_EQ(LevelLogic::currentCheckpoint == "TR_VOLUME", c.moves);
        EXPECT_FALSE(Unlocked("TR_VOLUME")) << "only a level checkpoint is saved";
    }
}

// Items built in code inside the test level, with the runner started on the next frame.
class LogicGraph : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(level.Load());
    }
    // Makes an object with one logic item on it. Links are names, so goOnEnable may name an item
    // made later. With a goOnEnable the item passes straight on; without one, and with GoOnPassX
    // off, it holds the level until the test sets another exit or calls GoTo. Items have to be
    // made before Run, so that the runner knows them when it starts.
    template <class T = LTrigger>
    T* Item(const std::string& name, const std::string& goOnEnable = {}) {
        eng::GameObject* go = eng::GameObject::Create(name);
        T* item = go->AddComponent<T>();
        item->GoOnEnable = goOnEnable;
        item->GoOnPassX = false;
        return item;
    }
    // Starts a runner at the named item. The name goes into the checkpoint first, because the
    // runner reads its start from there in the frame stepped here. A second call in one test adds
    // a new runner and returns whichever one Instance() then gives.
    LevelLogic* Run(const std::string& start) {
        LevelLogic::currentCheckpoint = start;
        eng::GameObject::Create("_LOGIC")->AddComponent<LevelLogic>();
        Step();
        return LevelLogic::Instance();
    }
    test::GameLevel level;
};

TEST_F(LogicGraph, APassThroughStartEndsItselfInsideTheNextItemsExecution) {
    std::vector<std::string> calls;
    LTrigger* a = Item("A", "B");
    LTrigger* b = Item("B");
    a->LogicEvents.OnExecute.Add([&] { calls.push_back("A execute"); });
    a->LogicEvents.OnEnd.Add([&] { calls.push_back("A end"); });
    b->LogicEvents.OnExecute.Add([&] { calls.push_back("B execute"); });
    LevelLogic* logic = Run("A");
    // All three calls happen in the one frame that Run steps: A executes, passes on by GoOnEnable,
    // and is ended before B executes. By the time Run returns, B is current and A is switched off.
    EXPECT_EQ(calls, (std::vector<std::string>{"A execute", "A end", "B execute"}));
    EXPECT_EQ(logic->currentLogicItem(), b);
    EXPECT_FALSE(a->IsEnabled());
    EXPECT_TRUE(b->IsEnabled());
    EXPECT_EQ(CountLogged("A: GoOnEnable->B"), 1);
}

TEST_F(LogicGraph, GoToAnUnknownOrEmptyNameEndsTheCurrentItemAndRunsNothing) {
    int ends = 0;
    LTrigger* a = Item("A");
    a->LogicEvents.OnEnd.Add([&] { ++ends; });
    LevelLogic* logic = Run("A");
    EXPECT_EQ(logic->GoTo(""), nullptr);
    EXPECT_EQ(logic->GoTo("ghost"), nullptr);
    // Each of the two failed calls raised A's OnEnd, hence 2. The name of the current item moves
    // on to the ghost while the item itself remains A.
    EXPECT_EQ(ends, 2);  // the ended item stays current
    EXPECT_EQ(LevelLogic::currentLogicItemName, "ghost");
    // Nothing moves the level on any more, which is worth an error; an empty name leads nowhere on purpose.
    EXPECT_EQ(CountLogged("LOGIC: no item (ghost) to go to; the level stands at (A)"), 1);
    // This shorter text also matches the ghost line counted above, so a total of 1 proves that the
    // empty name logged nothing.
    EXPECT_EQ(CountLogged("LOGIC: no item"), 1);
}

TEST_F(LogicGraph, CheckReportsDuplicatesAndBadLinks) {
    Item("A");
    LTrigger* b = Item("B");
    b->GoOnEnter = "MISSING";
    LevelLogic* logic = Run("A");
    EXPECT_FALSE(logic->CheckLogic());
    // Counted twice: once from the runner's start inside Run, and once from the CheckLogic call
    // above.
    EXPECT_EQ(CountLogged("LOGIC CHECK: trigger Item B contains an inconsistent link (MISSING)"), 2);
    // A second item of the same name in the same level. B's bad link is still there and makes the
    // check fail by itself, so the log line below is what shows that the duplicate was found.
    Item("A");
    LevelLogic* again = Run("B");
    EXPECT_FALSE(again->CheckLogic());
    EXPECT_GE(CountLogged("LOGIC CHECK: Logic levels with same name (A) found"), 1);
}

TEST_F(LogicGraph, AnItemLoopWithoutAWaitIsReportedAndStopped) {
    // Both items pass on as soon as they execute, with no frame in between, so A -> B -> A would
    // go round for ever inside a single frame. The check names the loop once, and the running
    // logic reports it again where it breaks off.
    Item("A", "B");
    Item("B", "A");
    LevelLogic* logic = Run("A");
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(CountLogged("LOGIC CHECK: items pass straight on in a loop (A -> B -> A)"), 1);
    EXPECT_GE(CountLogged("LOGIC LOOP"), 1);
    Step(2);  // the level goes on running
}

TEST_F(LogicGraph, BossFightResultsTakeTheirExits) {
    eng::GameObject* fightGo = eng::GameObject::Create("Fight");
    auto* fight = fightGo->AddComponent<zot::BossFight>();
    // A fight without phases has nothing to play and would leave by GoOnSuccess at once, before
    // any result could be raised here.
    fight->GetPhases().push_back(std::make_unique<zot::BossFightPhase>());  // a phase that never ends
    auto* boss = Item<zot::LBossFight>("BOSS");
    boss->bossFight = fight;
    boss->GoOnSuccess = "WON";
    boss->GoOnFailed = "LOST";
    Item("WON");
    Item("LOST");
    LevelLogic* logic = Run("BOSS");
    EXPECT_EQ(logic->currentLogicItem(), boss);
    EXPECT_EQ(logic->BossFights().size(), 1u);
    // Raising the event by hand stands in for a lost fight. No Step follows, so the item has to
    // take its exit inside the event itself.
    fight->events.OnFailed.Raise();
    EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), "LOST");
    logic->GoTo("BOSS");
    fight->events.OnSuccess.Raise();
    EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), "WON");
    // Fought a second time, the fight still leaves once on its result, and one raised after the item
    // has left moves the level no more.
    EXPECT_EQ(CountLogged("BOSS: GoOnSuccess->WON"), 1);
    fight->events.OnFailed.Raise();
    EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), "WON");
    EXPECT_EQ(CountLogged("BOSS: GoOnFailed->LOST"), 1);
}

// A boss fight item with nothing to play leads on by its success exit, with an error line, instead of
// holding the level at the fight for good.
struct NothingToFight {
    // Becomes the end of the test's name, so it may hold letters, digits and underscores but no
    // spaces.
    const char* what;
    bool fight;  // the item names a fight at all
    // Counted from 0: with the two phases the test makes, 0 and 1 are valid. Ignored where fight
    // is false.
    int startingPhaseID;
    const char* error;
};

// LogicGraph already brings the gtest base class, so WithParamInterface adds GetParam alone;
// TestWithParam would bring that base in a second time.
class BossFightWayOut : public LogicGraph, public ::testing::WithParamInterface<NothingToFight> {};

TEST_P(BossFightWayOut, LeadsOnWithAnError) {
    const NothingToFight& c = GetParam();
    auto* boss = Item<zot::LBossFight>("BOSS");
    if (c.fight) {
        auto* fight = eng::GameObject::Create("Fight")->AddComponent<zot::BossFight>();
        for (int i = 0; i < 2; ++i) fight->GetPhases().push_back(std::make_unique<zot::BossFightPhase>());
        fight->startingPhaseID = c.startingPhaseID;
        boss->bossFight = fight;
    }
    boss->GoOnSuccess = "WON";
    Item("WON");
    // The one frame of Run is enough to get from BOSS to WON, since the item has nothing to wait
    // for.
    LevelLogic* logic = Run("BOSS");
    ASSERT_NE(logic->currentLogicItem(), nullptr);
    EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), "WON");
    EXPECT_EQ(CountLogged(c.error), 1);
}

// The last argument names each case by its what, giving for example
// Cases/BossFightWayOut.LeadsOnWithAnError/PastTheLastPhase in place of a bare index.
INSTANTIATE_TEST_SUITE_P(
    Cases, BossFightWayOut,
    ::testing::Values(NothingToFight{"PastTheLastPhase", true, 5,
                                     "BossFight Fight: startingPhaseID 5 is not one of its 2 phases (0..1)"},
                      NothingToFight{"NegativeStart", true, -1,
                                     "BossFight Fight: startingPhaseID -1 is not one of its 2 phases"},
                      NothingToFight{"NoFightNamed", false, 0,
                                     "LBossFight BOSS: bossFight names no boss fight; going on by GoOnSuccess"}),
    [](const ::testing::TestParamInfo<NothingToFight>& info) { return std::string(info.param.what); });

// The HUD's "go on" arrow, hidden as a scene would author it until the logic shows it.
zot::HUDArrowDirection* MakeArrow() {
    // Call this before Run, so that the arrow is there when the runner starts and arrow() can
    // return it.
    eng::GameObject* go = eng::GameObject::Create("Arrow");
    go->AddComponent<eng::ToolkitSprite>()->SetEnabled(false);
    return go->AddComponent<zot::HUDArrowDirection>();
}

TEST_F(LogicGraph, ATriggerPointsTheArrowAtItsWayOnAndTheNextItemTakesItDown) {
    using D = zot::HUDArrowDirection::DIRECTION;
    struct Case {
        const char* what;
        const char* goOnEnter;
        const char* goOnPressAction;
        bool enableHUDArrow;
        bool shown;
        // Read for the rows that are shown. The others leave the loop before direction and
        // atTrigger are compared, so their values there are fillers.
        D direction;
        bool atTrigger;
    };
    // The trigger's DefaultDirection is LEFT in all rows. With a GoOnEnter alone the arrow takes
    // that LEFT and has no target; with a GoOnPressAction it turns DOWN and targets the trigger,
    // even when a GoOnEnter is set too.
    const Case cases[] = {
        {"a way on: to the screen edge of its direction", "B", "", true, true, D::LEFT, false},
        {"a device to use: down at the trigger", "", "B", true, true, D::DOWN, true},
        {"both: the device wins", "B", "B", true, true, D::DOWN, true},
        {"the arrow switched off for the trigger", "B", "", false, false, D::RIGHT, false},
        {"nothing to wait for", "", "", true, false, D::RIGHT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row makes its own Arrow, A and B, and the graph finds items by name, so the level
        // is loaded anew before they are created.
        ASSERT_TRUE(level.Load());
        zot::HUDArrowDirection* arrow = MakeArrow();
        LTrigger* a = Item("A");
        a->GoOnEnter = c.goOnEnter;
        a->GoOnPressAction = c.goOnPressAction;
        a->enableHUDArrow = c.enableHUDArrow;
        a->enableArrowSound = false;
        a->DefaultDirection = D::LEFT;
        Item("B");
        LevelLogic* logic = Run("A");
        ASSERT_EQ(logic->arrow(), arrow);
        Step(40);  // the arrow shows half a second after it is asked to
        EXPECT_EQ(arrow->IsVisible(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(arrow->direction, c.direction);
        EXPECT_EQ(arrow->target.Get(), c.atTrigger ? a->transform() : nullptr);
        logic->GoTo("B");
        EXPECT_FALSE(arrow->IsVisible()) << "every item that executes takes the arrow down";
    }
}

TEST_F(LogicGraph, UsingTheDeviceOnATriggerTakesItsPressActionExitOnce) {
    MakeArrow();
    eng::GameObject* go = eng::GameObject::Create("A");
    // Device and trigger sit on the same object, and nothing else in the test connects the two.
    auto* device = go->AddComponent<zot::InteractiveItem>();
    auto* a = go->AddComponent<LTrigger>();
    a->GoOnPassX = false;
    a->GoOnPressAction = "B";
    Item("B");
    LevelLogic* logic = Run("A");
    ASSERT_EQ(logic->currentLogicItem(), a);
    Step(40);
    ASSERT_TRUE(logic->arrow()->IsVisible());

    device->BeginCharacterInteraction(nullptr);
    Step();
    EXPECT_EQ(logic->currentLogicItem(), a) << "the exit waits for the use to end";
    // No Step follows: the end of the use takes the exit directly, so B is current as soon as this
    // call returns.
    device->EndCharacterInteraction();
    EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), "B");
    EXPECT_FALSE(a->IsEnabled());
    EXPECT_FALSE(logic->arrow()->IsVisible());
    EXPECT_EQ(CountLogged("A: GoOnPressAction->B"), 1);
    // The device is destroyed by the next frame. A Ref then reads as null, where the raw pointer
    // would be left dangling.
    eng::Ref<zot::InteractiveItem> used(device);
    Step();
    EXPECT_EQ(used, nullptr) << "the device serves the trigger once";
}

TEST_F(LogicGraph, ADeviceUsedBeforeItsTriggersTurnNeitherJumpsTheOrderNorIsUsedUp) {
    eng::GameObject* go = eng::GameObject::Create("A");
    auto* first = go->AddComponent<LTrigger>();
    first->GoOnPassX = false;
    first->GoOnEnter = "B";
    eng::GameObject* later = eng::GameObject::Create("B");
    auto* device = later->AddComponent<zot::InteractiveItem>();
    auto* b = later->AddComponent<LTrigger>();
    b->GoOnPassX = false;
    b->GoOnPressAction = "C";
    Item("C");
    LevelLogic* logic = Run("A");
    // A complete use, begun and ended, of the device on B while A is still current. It must not
    // take B's exit to C.
    device->BeginCharacterInteraction(nullptr);
    device->EndCharacterInteraction();
    Step();
    EXPECT_EQ(logic->currentLogicItem(), first);
    eng::Ref<zot::InteractiveItem> kept(device);
    ASSERT_NE(kept, nullptr) << "the device waits for its trigger";

    // Now it is B's turn, and the same device, used in the same way, does lead on to C.
    logic->GoTo("B");
    device->BeginCharacterInteraction(nullptr);
    device->EndCharacterInteraction();
    EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), "C");
}

// The start item may have shown the picture (a set piece clearing the fade image): the level still opens
// from black and fades in a second later.
TEST_F(LogicGraph, TheLevelStartsBlackWhateverItsFirstItemDidToTheScreen) {
    test::CameraRig rig;
    rig.Build({0, 4, 0}, {-1, 0, 0}, {1, 0, 0}, false);
    Step();
    LTrigger* a = Item("A");
    // The first item makes the fade image fully transparent as it executes. Alpha is 1 again when
    // Run returns, so the level must turn the screen black after its first item has run, not
    // before.
    a->LogicEvents.OnExecute.Add([&] { rig.fade->SetColor(eng::Color(0, 0, 0, 0)); });
    Run("A");
    EXPECT_NEAR(rig.fade->color().a, 1.0f, 1e-3f);
    Step(50);
    EXPECT_NEAR(rig.fade->color().a, 1.0f, 1e-3f) << "black until the fade-in a second in";
    // 120 frames in all since the check above: still black after the first 50, and the fade-in
    // over by the end.
    Step(70);
    EXPECT_NEAR(rig.fade->color().a, 0.0f, 1e-3f);
}

TEST_F(LogicGraph, TimeoutLeavesAfterItsTime) {
    LTrigger* a = Item("A");
    a->GoOnTimeout = "B";
    a->timeout = 0.5f;
    Item("B");
    LevelLogic* logic = Run("A");
    // 20 frames of 0.02 s are 0.4 s, short of the 0.5 s timeout. The 12 below bring it to 0.64 s,
    // past it.
    Step(20, 0.02f);
    EXPECT_EQ(logic->currentLogicItem(), a);
    Step(12, 0.02f);
    EXPECT_EQ(logic->currentLogicItem()->gameObject()->name(), "B");
}

}  // namespace
