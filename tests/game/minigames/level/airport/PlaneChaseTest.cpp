// The plane chase in frames: how fast the riders close on the plane at each difficulty, what the stick
// does to a motorcycle, the plane's and the track's places, the end when the lead drops below zero or the
// countdown runs out, barrels that strike only the people's riders, and the motorcycles a player's view
// shows.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/devtools/PlayerView.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/setpieces/trainchase/RollingBarrel.h"
#include "game/minigames/level/airport/Minigame_PLANECHASE.h"
#include "game/save/Options.h"

namespace {

using zot::Minigame_PLANECHASE;
using zot::LVL_PLANECHASE::Motorcycle;
using State = Minigame_PLANECHASE::MINIGAME_STATE;

// Writes the difficulty as an index into EASY, MEDIUM, HARD: 0, 1 or 2. The option is created on
// first use, and the assignment after it covers an option left from an earlier call. With no
// Options instance nothing is written.
void SetDifficulty(int difficulty) {
    zot::Options* o = zot::Options::instance();
    if (!o) return;
    if (!o->difficultyLevel)
        o->difficultyLevel = std::make_unique<zot::OptionsEnum_DIFFICULTYLEVEL>("EASY,MEDIUM,HARD", difficulty);
    o->difficultyLevel->valueInt = difficulty;
}

// Make builds the stage without starting the chase, so a test can call the chase's or a
// motorcycle's methods on fields it has set itself. Run, called after Make, starts the chase
// through the level logic.
class PlaneChase : public test::HeroesLevel {
protected:
    // The chase's stage at the origin: the two motorcycles on the road (each with its trigger box), the
    // plane, the hidden heroes' spot and the item after the chase.
    Minigame_PLANECHASE* Make() {
        Build();
        eng::GameObject* go = eng::GameObject::Create("MG_PLANECHASE");
        // Kept inactive while its fields are filled, so that activation finds the motorcycles, the
        // plane and the spawn point already in place.
        go->SetActive(false);
        auto* mg = go->AddComponent<Minigame_PLANECHASE>();
        mg->FadeOnExecute = false;
        mg->HideHUD = false;
        mg->GoOnSuccess = "AFTER";
        eng::GameObject* stage = eng::GameObject::Create("Stage");
        mg->objToActivate = stage;
        mg->quabMoto = Moto("QuabMoto", stage, {22, 0, -7});
        mg->orvanelMoto = Moto("OrvanelMoto", stage, {22, 0, -3});
        mg->airplane = eng::GameObject::Create("Airplane", stage->transform());
        mg->endSpawnPoint = eng::GameObject::Create("EndSpawn")->transform();
        mg->endSpawnPoint->SetPosition({5, 0, 0});
        go->SetActive(true);
        // Bears the name given in GoOnSuccess, so the level logic has an item to go on to.
        eng::GameObject::Create("AFTER")->AddComponent<zot::LTrigger>()->GoOnPassX = false;
        return mg;
    }
    static Motorcycle* Moto(const char* name, eng::GameObject* stage, eng::Vec3 at) {
        eng::GameObject* go = eng::GameObject::Create(name, stage->transform());
        go->transform()->SetLocalPosition(at);
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->SetSize({2.2f, 1.2f, 0.7f});
        box->SetTrigger(true);
        auto* body = go->AddComponent<eng::RigidBody>();
        body->SetKinematic(true);
        auto* moto = go->AddComponent<Motorcycle>();
        // Both starting places, z -7 and z -3 at x 22, lie inside these road limits.
        moto->roadMin = {-100, 0, -10};
        moto->roadMax = {100, 0, 0};
        return moto;
    }
    void Run(Minigame_PLANECHASE*, int difficulty = 1) {
        SetDifficulty(difficulty);
        // Set before the logic is created, so that it begins at the chase; after the one step the
        // chase has been entered.
        zot::LevelLogic::currentCheckpoint = "MG_PLANECHASE";
        eng::GameObject::Create("_LOGIC")->AddComponent<zot::LevelLogic>();
        Step(1, 0.02f);
    }
    // Call it before Run, so the chase starts with the computer already in command of this hero.
    void MakeOrvanelTheComputers() {
        auto* cpu = orvanel->SetCommander<zot::CharacterCommander_CPU>();
        cpu->AI_FC_TemplateName = "Player/Main";
        Step(1);
        cpu->PlugAI("Player/Main");
    }
};

TEST_F(PlaneChase, TwoRidersFullyRightCloseTheGapByTheirDifficultysShare) {
    // The leading 2 counts the riders, each adding an equal share. The expected speeds correspond
    // to multipliers of 0.75, 1 and 1.25: on easy, 2 × (0.5 / 0.75 + 1/12) = 1.5.
    struct Case {
        int difficulty;
        float perSecond;  // 2 × (0.5 / multiplier + 1/12)
    };
    for (const Case c : {Case{0, 1.5f}, Case{1, 1.1667f}, Case{2, 0.9667f}}) {
        SCOPED_TRACE(c.difficulty);
        SetDifficulty(c.difficulty);
        Minigame_PLANECHASE* mg = Make();
        // Copied by hand because the chase is never entered here; SetDifficulty has to come first
        // for the value to match the case.
        mg->difficultyMultiplier = Minigame_PLANECHASE::GetDifficulty();
        mg->state = State::PLANE_FAR;
        mg->SetEnabled(false);  // not entered: only the riders' own share moves the heroes on
        Step(1, 0.02f);
        const float before = mg->playersX;
        // 50 frames of 0.02 s make one second, so the distance gained is directly the speed per
        // second.
        for (int i = 0; i < 50; ++i) {
            Step(1, 0.02f);
            for (zot::Character* hero : {quab, orvanel}) {
                zot::InputState in;
                in.moveVector = {1, 0, 0};
                mg->ProcessInput(hero, in);
            }
        }
        EXPECT_NEAR(mg->playersX - before, c.perSecond, 1e-3f);
        // Each case builds its own stage, so the level is loaded again before the next one.
        ASSERT_TRUE(level.Load());
    }
}

TEST_F(PlaneChase, TheStickIsLimitedBackwardsAndAcrossAndAStallRollsTheRiderBack) {
    Minigame_PLANECHASE* mg = Make();
    Motorcycle* moto = mg->quabMoto.Get();
    struct Case {
        const char* name;
        eng::Vec3 stick;
        bool stalled;
        eng::Vec3 settles;  // where the smoothed move ends up
    };
    const Case cases[] = {
        {"full back", {-1, 0, 0}, false, {-0.5f, 0, 0}},
        {"full right and across", {1, 0, 1}, false, {1, 0, 0.5f}},
        {"stalled while pushing right", {1, 0, 0}, true, {-0.5f, 0, 0}},
    };
    // One motorcycle serves all cases, so each starts from the move the last one settled on: the
    // stalled case has to come down from x 1 to -0.5, and from z 0.5 to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on the field and not through Hit, whose stall would run out long before the 4 s of
        // frames below.
        moto->_stopped = c.stalled;
        zot::InputState in;
        for (int i = 0; i < 200; ++i) {
            Step(1, 0.02f);
            // Given anew each frame, because ProcessInput overwrites it with the smoothed move;
            // otherwise the next frame would be fed its own output.
            in.moveVector = c.stick;
            moto->ProcessInput(in);
        }
        EXPECT_NEAR(moto->_moveVector.x, c.settles.x, 1e-3f);
        EXPECT_NEAR(moto->_moveVector.z, c.settles.z, 1e-3f);
        EXPECT_NEAR(in.moveVector.x, c.settles.x, 1e-3f) << "the input carries the smoothed move on";
    }
    // A hit stalls it for the difficulty's time (medium: 0.5 s), then it throttles on.
    moto->_stopped = false;
    moto->Hit();
    EXPECT_TRUE(moto->_stopped);
    // 20 frames are 0.4 s, just short of the stall's end; the 10 after them reach 0.6 s, just past
    // it.
    Step(20, 0.02f);
    EXPECT_TRUE(moto->_stopped);
    Step(10, 0.02f);
    EXPECT_FALSE(moto->_stopped);
}

TEST_F(PlaneChase, ThePlaneAndTheTrackStayInTheirRanges) {
    struct Lead {
        float lead, x;
    };
    // The place is 32 + 2 × lead, with the lead held between 0 and 7: a lead of 3 gives 38, while
    // 100 stops at 46 and -5 at 32.
    for (const Lead l : {Lead{100, 46}, Lead{7, 46}, Lead{3, 38}, Lead{0, 32}, Lead{-5, 32}})
        EXPECT_FLOAT_EQ(Minigame_PLANECHASE::PlaneLocalX(l.lead), l.x) << l.lead;
    // The mark moves evenly from 640 to 1215 as the second value falls from 60 to 0: at 30 it is
    // 640 + 575 × 0.5 = 927.5.
    EXPECT_FLOAT_EQ(Minigame_PLANECHASE::PlaneTickX(60, 60), 640.0f);
    EXPECT_FLOAT_EQ(Minigame_PLANECHASE::PlaneTickX(60, 30), 927.5f);
    EXPECT_FLOAT_EQ(Minigame_PLANECHASE::PlaneTickX(60, 0), 1215.0f);
}

TEST_F(PlaneChase, ALeadOfZeroGoesOnBelowZeroTheRidersRideOffAndTheLevelGoesOn) {
    Minigame_PLANECHASE* mg = Make();
    Run(mg);
    ASSERT_TRUE(mg->entered());
    EXPECT_NE(dynamic_cast<zot::CharacterState_MINIGAME*>(quab->currentState()), nullptr);
    mg->SetEnabled(false);  // each frame below is stepped by hand, with the values it is given
    mg->state = State::PLANE_FAR;
    // Every value is set again before each Update, so a frame is judged on the given lead alone
    // and not on what the last Update left. The two positions and airplaneDX must agree on that
    // lead.
    auto frame = [&](float lead) {
        Step(1, 0.02f);
        mg->scrollableBGSpeed = 30.0f;
        mg->airplaneX = 100.0f + lead;
        mg->playersX = 100.0f;
        mg->airplaneDX = lead;
        mg->Update();
    };
    frame(0.0f);
    EXPECT_EQ(mg->state, State::PLANE_FAR) << "level with the plane is not yet past it";
    EXPECT_EQ(quab->transform()->position(), mg->endSpawnPoint->position()) << "the hidden heroes wait there";
    frame(-0.01f);
    ASSERT_EQ(mg->state, State::END);
    const float x = mg->quabMoto->transform()->position().x;
    for (int i = 0; i < 150 && mg->IsEnabled(); ++i) {  // the closing ride lasts 2 s
        Step(1, 0.02f);
        mg->Update();
    }
    EXPECT_GT(mg->quabMoto->transform()->position().x, x) << "both ride off beside the plane";
    EXPECT_FALSE(mg->IsEnabled());
    EXPECT_FALSE(mg->quabMoto->gameObject()->activeSelf());
    EXPECT_NE(dynamic_cast<zot::CharacterState_IDLE*>(quab->currentState()), nullptr);
    // Leaves the level logic 1.2 s to move on to the next item.
    Step(60, 0.02f);
    EXPECT_EQ(zot::LevelLogic::Instance()->currentLogicItem()->gameObject()->name(), "AFTER");
}

TEST_F(PlaneChase, TheCountdownRunningOutIsAGameOver) {
    Minigame_PLANECHASE* mg = Make();
    Run(mg);
    mg->state = State::PLANE_FAR;
    mg->countdown = 0.1f;
    // Keeps the lead far above zero, so the chase cannot end by passing the plane first. The chase
    // stays enabled here, and 10 frames of 0.02 s outlast the 0.1 s countdown.
    mg->airplaneX = 1000.0f;  // nowhere near
    Step(10, 0.02f);
    EXPECT_EQ(mg->state, State::GAMEOVER);
    EXPECT_TRUE(level.game->IsState<zot::GameState_GAMEOVER>());
}

TEST_F(PlaneChase, BarrelsStrikeOnlyThePeoplesRidersAndStopTheRoad) {
    Minigame_PLANECHASE* mg = Make();
    MakeOrvanelTheComputers();
    Run(mg);
    mg->SetEnabled(false);
    mg->state = State::PLANE_FAR;
    mg->countdown = 30.0f;
    mg->_nextSpawnTime = 1e9f;  // only the barrels put here
    // Held as Refs because a smashed barrel is destroyed during the test: its Ref then compares
    // equal to null, where a plain pointer would dangle.
    std::vector<eng::Ref<zot::LVL_TRAINCHASE::RollingBarrel>> barrels;
    for (Motorcycle* moto : {mg->quabMoto.Get(), mg->orvanelMoto.Get()}) {
        auto* b = eng::GameObject::Create("Barrel")->AddComponent<zot::LVL_TRAINCHASE::RollingBarrel>();
        b->transform()->SetPosition(moto->transform()->position());
        // These barrels are not spawned by the chase, so its handler is attached by hand; it is
        // what takes a smashed barrel out of the list.
        b->OnExplode.Add(mg, &Minigame_PLANECHASE::hRemoveBarrel);
        // Without speed or vertical force the barrel stays on its motorcycle through the step
        // before Update.
        b->speed = 0.0f;
        b->_yForce = 0.0f;
        mg->_barrels.emplace_back(b);
        barrels.emplace_back(b);
    }
    Step(1, 0.02f);
    // Starts the road moving, so that a speed below 1 afterwards can only come from the strike.
    mg->scrollableBGSpeed = 30.0f;
    mg->Update();
    EXPECT_TRUE(mg->quabMoto->_stopped) << "the person's rider is struck";
    EXPECT_FALSE(mg->orvanelMoto->_stopped) << "the computer's never is";
    EXPECT_LT(mg->scrollableBGSpeed, 1.0f) << "the road stops";
    ASSERT_EQ(mg->_barrels.size(), 1u) << "the smashed barrel leaves the list";
    // The barrels were added in the order of the motorcycles, so the one left is the computer's.
    EXPECT_EQ(mg->_barrels[0], barrels[1]);
    // The destroyed barrel is looked for only after a further frame.
    Step(1, 0.02f);
    EXPECT_EQ(barrels[0], nullptr);
}

TEST_F(PlaneChase, TheViewShowsEachHerosMotorcycleWhileTheChaseRuns) {
    Minigame_PLANECHASE* mg = Make();
    EXPECT_TRUE(zot::PlayerView::Read().mounts.empty()) << "not before it runs";
    Run(mg);
    const std::vector<zot::PlayerView::Mount> v = zot::PlayerView::Read().mounts;
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].rider, quab->gameObject()->name());
    EXPECT_EQ(v[1].rider, orvanel->gameObject()->name());
    // The place shown must be the motorcycle's, since the hero himself waits hidden at the end
    // spawn point during the chase.
    test::ExpectVec3(v[0].position, mg->quabMoto->transform()->position());
    test::ExpectVec3(v[1].position, mg->orvanelMoto->transform()->position());
    EXPECT_TRUE(v[0].onTheGround);
}

}  // namespace
