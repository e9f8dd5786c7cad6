// The football test level played in process: the first phase's three conditions, Wembric beaten but never
// dead, the line-up and the football run (the ball's passes, a computer carrier's kick, the tackles, the
// camera ahead of the heroes, the run's end at its area), the last wave, and a retry from the checkpoint.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/bosses/football/BossFight_BOSS03_FOOTBALL.h"
#include "game/bosses/football/CharacterState_FOOTBALL.h"
#include "game/bosses/football/CharacterState_WEMBRIC.h"
#include "game/bosses/football/CharacterStats_WEMBRIC.h"
#include "game/camera/CameraArea.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/devtools/PlayerView.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "support/EngineFixture.h"
#include "support/LevelTestHelpers.h"
#include "support/ScriptedPad.h"

namespace {

using Fight = zot::BossFight_BOSS03_FOOTBALL;
using zot::CharacterState_FOOTBALL;
using zot::CharacterState_FOOTBALL_WEMBRIC;
using Sub = CharacterState_FOOTBALL::SUB_STATE;

// Gives the character's current state as a T, or null when there is no character, no state or a
// state of another type. States derived from T match as well. The tests ask again after stepping
// instead of keeping the pointer, since a step can change the state.
template <class T>
T* StateOf(zot::Character* c) {
    return c ? dynamic_cast<T*>(c->currentState()) : nullptr;
}

// The helpers build on each other: Load, then WalkIntoTheFight, then IntoTheRun, each starting
// where the one before it stopped. The last two return whether they got there, so a test asserts
// on them before it goes on.
class FootballTestLevel : public test::BossTestLevelFixture {
protected:
    // With one human, orvanel is left to the computer partner.
    void Load(int humans = 2) {
        LoadBossLevel("LVL_FOOTBALLTEST", humans);
        Bind();
    }
    // Kept apart from Load because a retry needs it too: after a restart the heroes, the fight and
    // Wembric have to be looked up again.
    void Bind() {
        BindBossLevel();
        FindFight("BOSS03_FOOTBALL", fight);
        wembric = fight->wembric.Get();
        ASSERT_NE(wembric, nullptr);
    }
    bool WalkIntoTheFight() {
        // Gives up after 600 frames, ten seconds at 60 frames a second, so a fight that does not
        // start fails the test instead of hanging it.
        for (int i = 0; i < 600 && !fight->isRunning(); ++i) {
            quabPad->state().moveVector = {1, 0, 0};
            Step();
        }
        // The stick goes back to rest, or quab would walk on through whatever the test does next.
        quabPad->state().moveVector = {};
        Step(2);  // Wembric, woken by the fight, starts up
        return fight->isRunning();
    }
    static void Down(zot::Character* c) {
        c->stats->health = 0.0f;
        // A character with cantDie set, as Wembric has, loses his health but is not put into the
        // dead state.
        if (!c->stats->cantDie) c->stateMachine->ChangeState<zot::CharacterState_DEAD>();
    }
    void DownAll(const std::vector<eng::Ref<zot::Character>>& list) {
        for (const auto& e : list)
            if (e) Down(e.Get());
    }
    // Wembric beaten the way a blow does it: no health, knocked down.
    void BeatWembric() {
        wembric->stats->health = 0.0f;
        auto* s = wembric->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
        ASSERT_NE(s, nullptr);
        // The push belongs to the stun state just entered, so it can be given only after the
        // change of state.
        s->AddPushForce({0, 0.3f, 0}, -1.0f);
    }
    // From the first phase's end to the run: the line-up routine hands over to the football states.
    bool IntoTheRun() {
        // Meets the three conditions of the first phase together: Wembric beaten, his team down,
        // his summons down. The phase holds while one of them is open.
        BeatWembric();
        DownAll(fight->phase1_Enemies);
        if (auto* stats = fight->GetWembricStats())
            for (auto& list : stats->enemiesLists)
                for (auto& e : list.GetSpawnedEnemies())
                    if (e) Down(e.Get());
        // Waits for quab alone; the return below checks both heroes, after the banner has gone.
        for (int i = 0; i < 900 && !StateOf<CharacterState_FOOTBALL>(quab); ++i) Step();
        SplashOver();
        return StateOf<CharacterState_FOOTBALL>(quab) && StateOf<CharacterState_FOOTBALL>(orvanel);
    }
    // A new phase's banner slows the game to a stop for a moment; the clocks below want it gone.
    void SplashOver() {
        // A missing bar or phase text counts as not showing, which leaves the waits below to their
        // frame limits.
        const auto showing = [&] {
            zot::HUDBossFightBar* bar = fight->bar();
            return bar && bar->phaseText && bar->phaseText->showing();
        };
        // The banner may not be up yet, and without this first wait the second loop could end
        // before it appears. The second loop then waits for the banner to go and for the time
        // scale to be back at 1.
        for (int i = 0; i < 120 && !showing(); ++i) Step();
        for (int i = 0; i < 900 && (showing() || eng::Time::Scale() < 1.0f); ++i) Step();
    }
    std::string Current() const { return test::CurrentLogicItemName(); }

    // Plain pointers into the loaded level, good until the next load; Bind sets them afresh.
    zot::Character* wembric = nullptr;
    Fight* fight = nullptr;
};

TEST_F(FootballTestLevel, ThePitchPhaseWaitsForTheTeamWembricAndHisSummons) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_EQ(zot::LevelLogic::currentCheckpoint, "TR_FOOTBALL");
    EXPECT_TRUE(wembric->gameObject()->activeSelf());
    EXPECT_TRUE(wembric->stats->cantDie);
    auto* stats = fight->GetWembricStats();
    ASSERT_NE(stats, nullptr);

    // Every condition but one met, in turn: the phase holds.
    DownAll(fight->phase1_Enemies);
    Step(30);
    EXPECT_EQ(fight->currentPhaseID(), 0) << "Wembric still has health";
    // Men alive now, summed over all his lists.
    const auto summons = [&] {
        int n = 0;
        for (auto& list : stats->enemiesLists) n += list.GetCurrentSpawnedQty();
        return n;
    };
    // A summon has to be standing before Wembric is beaten. With the team already down, beating
    // him with no summon alive would leave no condition open, and the next check would have
    // nothing to hold the phase.
    for (int i = 0; i < 600 && summons() == 0; ++i) Step();
    ASSERT_GT(summons(), 0) << "standing on the pitch, he calls a player in";
    BeatWembric();
    Step(30);
    EXPECT_EQ(fight->currentPhaseID(), 0) << "one of his summons is alive";
    for (auto& list : stats->enemiesLists)
        for (auto& e : list.GetSpawnedEnemies())
            if (e) Down(e.Get());
    for (int i = 0; i < 120 && fight->currentPhaseID() == 0; ++i) Step();
    EXPECT_EQ(fight->currentPhaseID(), 1);
    EXPECT_TRUE(wembric->stats->dontStandUpAfterStun) << "beaten, he stays down";
    // Zero health alone must not lead to the dead state, because he is still needed as the ball of
    // the run.
    EXPECT_FALSE(wembric->currentState() && dynamic_cast<zot::CharacterState_DEAD*>(wembric->currentState()));
}

TEST_F(FootballTestLevel, WembricFallsWithHisOwnClipsAndOnlyAStunWithNoHealthLeftIsDeadly) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    struct Case {
        // A push straight up picks angelFall; one mostly sideways, 1 along x against 0.1 up, picks
        // pigeonFall.
        eng::Vec3 push;
        const char* clip;
    };
    for (const Case& c : {Case{{0, 0.5f, 0}, "angelFall"}, Case{{1, 0.1f, 0}, "pigeonFall"}}) {
        zot::CharacterState_STUNNED_WEMBRIC s;
        EXPECT_EQ(s.SelectAnimation(c.push), c.clip);
    }
    wembric->stats->health = 50.0f;
    // The plain stun is asked for and the cast checks that his own variant came back.
    auto* stun = dynamic_cast<zot::CharacterState_STUNNED_WEMBRIC*>(
        wembric->stateMachine->ChangeState<zot::CharacterState_STUNNED>());
    ASSERT_NE(stun, nullptr) << "his template maps the stun to his own";
    // The same stun object is asked twice with only the health changed in between, 50 and then 0,
    // so the answer must follow the health at the time of asking and not the health when the stun
    // began.
    EXPECT_FALSE(stun->GoingToDie()->goingToDie());
    wembric->stats->health = 0.0f;
    EXPECT_TRUE(stun->GoingToDie()->goingToDie());
    for (int i = 0; i < 600; ++i) Step();
    EXPECT_EQ(StateOf<zot::CharacterState_DEAD>(wembric), nullptr) << "he cannot die: he lies and waits";
}

TEST_F(FootballTestLevel, TheRunPassesTheBallTacklesTheTeamAndEndsInTheLastWave) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    ASSERT_TRUE(IntoTheRun());
    ASSERT_EQ(fight->currentPhaseID(), 1);
    auto* carrier = StateOf<CharacterState_FOOTBALL>(quab);
    EXPECT_EQ(carrier->subState(), Sub::WITH_BALL);
    EXPECT_EQ(StateOf<CharacterState_FOOTBALL>(orvanel)->subState(), Sub::FREE_RUN);
    // Wembric is himself the ball: inactive while a hero holds him, active again from the kick on.
    EXPECT_FALSE(wembric->gameObject()->activeSelf()) << "the carrier holds the ball";

    // Held until the button goes down; the hint shows only while a hero carries.
    const float x0 = quab->GetPosition().x;
    // 90 frames are 1.5 seconds, scaled by timeMul to the game's clock. With a timeMul of 1 the
    // expected way would be 1.5 * 10 = 15 units, give or take one.
    Step(90);
    EXPECT_EQ(StateOf<CharacterState_FOOTBALL>(quab)->subState(), Sub::WITH_BALL) << "a human keeps the ball";
    EXPECT_NEAR(quab->GetPosition().x - x0, 1.5f * zot::Game::timeMul * 10.0f, 1.0f)
        << "and runs right at ten units a second of the game's clock";
    EXPECT_TRUE(quab->interactions->showHintAttack0);
    EXPECT_FALSE(orvanel->interactions->showHintAttack0);
    // The camera target is measured from the midpoint between the heroes, so it moves with both
    // and not with the carrier alone.
    const eng::Vec3 mid = (quab->GetPosition() + orvanel->GetPosition()) * 0.5f;
    EXPECT_NEAR(fight->phase2CameraTarget->position().x, mid.x + Fight::CAMERA_TARGET_AHEAD, 0.5f);

    // DOWN for a single step and then OFF makes one press of the button.
    quabPad->state().attack0 = zot::InputState::ButtonState::DOWN;
    Step();
    quabPad->state().attack0 = zot::InputState::ButtonState::OFF;
    EXPECT_TRUE(wembric->gameObject()->activeSelf());
    auto* ball = StateOf<CharacterState_FOOTBALL_WEMBRIC>(wembric);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->targetCharacter(), orvanel);
    int frames = 0;
    // The loop may run to 300 frames although 180, three seconds, is the limit checked below; a
    // late ball is then reported with its real frame count.
    while (frames < 300 && !(StateOf<CharacterState_FOOTBALL>(orvanel) &&
                             StateOf<CharacterState_FOOTBALL>(orvanel)->subState() == Sub::WITH_BALL)) {
        Step();
        ++frames;
    }
    EXPECT_LT(frames, 180) << "the ball reaches the other hero within a few seconds";
    EXPECT_EQ(StateOf<CharacterState_FOOTBALL>(quab)->subState(), Sub::FREE_RUN);

    // Passing on, the runners bowl the waiting team over; then the last wave comes on.
    for (int i = 0; i < 3000 && fight->currentPhaseID() == 1; ++i) {
        // The kick goes to the pad of whoever carries. While the ball is in flight quab is not
        // WITH_BALL, so orvanel's pad is the one driven.
        test::Pad* pad = StateOf<CharacterState_FOOTBALL>(quab) &&
                                 StateOf<CharacterState_FOOTBALL>(quab)->subState() == Sub::WITH_BALL
                             ? quabPad
                             : orvanelPad;
        // A press comes at i = 0, 40, 80 and so on, which leaves the runners time between kicks to
        // meet the team.
        pad->state().attack0 = i % 40 == 0 ? zot::InputState::ButtonState::DOWN : zot::InputState::ButtonState::OFF;
        Step();
    }
    ASSERT_EQ(fight->currentPhaseID(), 2) << "every enemy of the run is down";
    EXPECT_TRUE(Fight::AllDown(fight->phase2_Enemies));
    EXPECT_TRUE(fight->phase3_Enemies_Container->activeSelf());
    EXPECT_EQ(StateOf<CharacterState_FOOTBALL>(quab), nullptr) << "the heroes have their feet back for the wave";
    EXPECT_EQ(StateOf<CharacterState_FOOTBALL>(orvanel), nullptr);
    const zot::CameraArea* run = fight->phase2CameraArea.Get();
    // The area's right edge plus its extra margin bounds the run; the 0.01 allows for float
    // rounding.
    EXPECT_LE(quab->GetPosition().x, run->maxX + run->extraCameraMarginX + 0.01f) << "the run ends at its area";

    Step(2);  // the wave, just called on, starts up
    DownAll(fight->phase3_Enemies);
    for (int i = 0; i < 600 && !zot::Game::instance()->IsState<zot::GameState_LEVELCOMPLETE>(); ++i) Step();
    EXPECT_FALSE(fight->isRunning());
    EXPECT_EQ(Current(), "TR_END");
}

// The player's view shows both heroes carried along by the run, and the ball with the one who has it, from
// the kick on with the other; on their feet again for the last wave neither runs.
TEST_F(FootballTestLevel, TheViewShowsWhoTheRunCarriesAndWhoHasTheBall) {
    Load();
    // Reads the view afresh at each call and returns a copy of the figure with the character's id.
    // A character not in the view gives a default Figure.
    const auto seen = [](zot::Character* c) {
        for (const zot::PlayerView::Figure& f : zot::PlayerView::Read().figures)
            if (f.id == c->InstanceId()) return f;
        return zot::PlayerView::Figure{};
    };
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_FALSE(seen(quab).running);
    ASSERT_TRUE(IntoTheRun());
    EXPECT_TRUE(seen(quab).running);
    EXPECT_TRUE(seen(orvanel).running);
    EXPECT_TRUE(seen(quab).hasTheBall);
    EXPECT_FALSE(seen(orvanel).hasTheBall);
    quabPad->state().attack0 = zot::InputState::ButtonState::DOWN;
    Step();
    quabPad->state().attack0 = zot::InputState::ButtonState::OFF;
    for (int i = 0; i < 300 && !seen(orvanel).hasTheBall; ++i) Step();
    EXPECT_TRUE(seen(orvanel).hasTheBall);
    EXPECT_FALSE(seen(quab).hasTheBall);
    // The kicker stays in the run without the ball: running and having the ball are separate
    // flags.
    EXPECT_TRUE(seen(quab).running);
    for (int i = 0; i < 3000 && fight->currentPhaseID() == 1; ++i) {
        // The pad is chosen from the view itself, so the passing works only if the view names the
        // carrier correctly.
        test::Pad* pad = seen(quab).hasTheBall ? quabPad : orvanelPad;
        pad->state().attack0 = i % 40 == 0 ? zot::InputState::ButtonState::DOWN : zot::InputState::ButtonState::OFF;
        Step();
    }
    ASSERT_EQ(fight->currentPhaseID(), 2);
    EXPECT_FALSE(seen(quab).running);
    EXPECT_FALSE(seen(orvanel).hasTheBall);
}

TEST_F(FootballTestLevel, AComputerCarrierKicksAfterOneSecond) {
    Load(1);
    // Checked first, because a human carrier would keep the ball and the timing below would
    // measure nothing.
    ASSERT_FALSE(zot::IsHuman(orvanel));
    ASSERT_TRUE(WalkIntoTheFight());
    ASSERT_TRUE(IntoTheRun());
    // The human kicks at once, so the computer partner gets the ball.
    quabPad->state().attack0 = zot::InputState::ButtonState::DOWN;
    Step();
    quabPad->state().attack0 = zot::InputState::ButtonState::OFF;
    int frames = 0;
    while (frames < 300 && !(StateOf<CharacterState_FOOTBALL>(orvanel) &&
                             StateOf<CharacterState_FOOTBALL>(orvanel)->subState() == Sub::WITH_BALL)) {
        Step();
        ++frames;
    }
    ASSERT_LT(frames, 300);
    // Counts the frames from the catch to the kick; the limit of 200 ends the loop if no kick
    // comes.
    int held = 0;
    while (held < 200 && StateOf<CharacterState_FOOTBALL>(orvanel)->subState() == Sub::WITH_BALL) {
        Step();
        ++held;
    }
    // With a timeMul of 1, the bounds below would allow 60 to 66 held frames: 60 / 60 = 1.0 and 66
    // / 60 = 1.1 seconds.
    const float heldSeconds = static_cast<float>(held) / 60.0f * zot::Game::timeMul;  // on the game's clock
    EXPECT_GE(heldSeconds, 1.0f);
    EXPECT_LE(heldSeconds, 1.1f) << "a computer-driven carrier kicks just after one second";
    EXPECT_EQ(StateOf<CharacterState_FOOTBALL_WEMBRIC>(wembric)->targetCharacter(), quab);
}

TEST_F(FootballTestLevel, ARetryAfterAGameOverBeginsAtTheCheckpointBeforeTheFight) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    // Both heroes are emptied, and the game is left to reach the game over by itself within 900
    // frames.
    quab->stats->health = 0.0f;
    orvanel->stats->health = 0.0f;
    zot::Game* game = zot::Game::instance();
    for (int i = 0; i < 900 && !game->IsState<zot::GameState_GAMEOVER>(); ++i) Step();
    ASSERT_TRUE(game->IsState<zot::GameState_GAMEOVER>());
    game->Restart();
    Step(2);
    // The pointers from before the restart belong to the old level, so they are bound again before
    // anything is read through them.
    Bind();
    EXPECT_EQ(Current(), "TR_FOOTBALL") << "the level resumes at the checkpoint before the fight";
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_EQ(fight->currentPhaseID(), 0);
    // He was not hurt before the game over, so this checks that the new fight starts him at full
    // health, not that damage is undone.
    EXPECT_FLOAT_EQ(wembric->stats->health, wembric->stats->maxHealth);
}

}  // namespace
