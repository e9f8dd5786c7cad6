// The cut-scene player in the cut-scene test level, whose logic runs start -> opening cut-scene -> end:
// the heroes are calmed, revived and brought to their marks, the timeline plays and pauses with the game,
// and the level is handed back (and the next item executed) 0.2 s before the timeline's end.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/Director.h"
#include "game/core/Game.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/hud/HUDManager.h"
#include "support/EngineFixture.h"

namespace {

using zot::Cutscene;

class CutsceneLevel : public test::EngineFixture {
protected:
    // Loads the level without running a frame: the logic (and so the cut-scene) starts on the first step.
    void Load() {
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_CUTSCENETEST"));
        lm = zot::LevelManager::instance();
        ASSERT_TRUE(lm && lm->quab != nullptr && lm->orvanel != nullptr);
        eng::GameObject* go = eng::World::FindByName("CS_OPENING");
        ASSERT_NE(go, nullptr);
        cs = go->GetComponent<Cutscene>();
        director = go->GetComponent<eng::TimelineDirector>();
        ASSERT_TRUE(cs && director);
    }
    std::string Current() const {
        zot::LevelLogic* logic = zot::LevelLogic::Instance();
        zot::LogicItem* item = logic ? logic->currentLogicItem() : nullptr;
        return item ? item->gameObject()->name() : std::string();
    }
    // Steps until the timeline plays; false after ten seconds of frames.
    bool UntilPlaying() {
        for (int i = 0; i < 600 && !cs->directorPlay(); ++i) Step();
        return cs->directorPlay();
    }
    static bool InputOn(zot::Character* c) { return c->commander->input()->active(); }
    template <class S>
    static bool In(zot::Character* c) {
        return dynamic_cast<S*>(c->currentState()) != nullptr;
    }
    eng::Vec3 Mark(const char* name) const { return eng::World::FindByName(name)->transform()->position(); }

    zot::LevelManager* lm = nullptr;
    Cutscene* cs = nullptr;
    eng::TimelineDirector* director = nullptr;
};

TEST_F(CutsceneLevel, PreparesTheHeroesWalksThemToTheirMarksAndPlays) {
    Load();
    // The level waits at its start; the cut-scene is begun by hand once the heroes are set up.
    eng::World::FindByName("TR_START")->GetComponent<zot::LTrigger>()->GoOnEnable.clear();
    Step(2);
    lm->quab->stats->health = 0.0f;  // knocked out when the cut-scene begins
    auto* box = eng::GameObject::Create("Box")->AddComponent<zot::PickableItem>();
    box->SetPickable();  // only an item in reach is taken
    ASSERT_TRUE(lm->orvanel->interactions->PutInHand(box));
    zot::LevelLogic::Instance()->GoTo("CS_OPENING");
    EXPECT_EQ(Current(), "CS_OPENING");
    EXPECT_EQ(Cutscene::currentCutscene(), cs);
    ASSERT_TRUE(zot::Director::isCutscenePlaying);
    EXPECT_TRUE(zot::Director::isCutscenePlaying());
    EXPECT_FLOAT_EQ(lm->quab->stats->health, 10.0f) << "stood up at 10";
    EXPECT_FALSE(lm->canPlayerJoinOrLeave);
    EXPECT_FALSE(zot::HUDManager::instance()->visible());
    Step(3);
    EXPECT_FALSE(InputOn(lm->quab.Get())) << "the players let go while the heroes walk";
    EXPECT_TRUE(lm->orvanel->interactions->AreAllHandsFree()) << "items dropped";
    EXPECT_FALSE(cs->directorPlay());
    const float startX = lm->quab->GetPosition().x;
    Step(20);
    EXPECT_GT(lm->quab->GetPosition().x, startX + 0.5f) << "walking, not warped";
    ASSERT_TRUE(UntilPlaying());
    test::ExpectVec3(lm->quab->GetPosition(), Mark("MarkQuab"), 1e-3f);
    test::ExpectVec3(lm->orvanel->GetPosition(), Mark("MarkOrvanel"), 1e-3f);
    EXPECT_TRUE(In<zot::CharacterState_CUTSCENE>(lm->quab.Get()));
    EXPECT_TRUE(In<zot::CharacterState_CUTSCENE>(lm->orvanel.Get()));
    EXPECT_TRUE(director->isPlaying());
}

TEST_F(CutsceneLevel, AComputerPartnerLeftOnAnAreasScriptChartGetsHisOwnMainChart) {
    zot::PlayerManager::Join(0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
    zot::PlayerManager::Join(1, zot::Player::CONTROLLER::CPU, zot::Player::CHARACTER::ORVANEL);
    Load();
    eng::World::FindByName("TR_START")->GetComponent<zot::LTrigger>()->GoOnEnable.clear();
    Step(2);
    auto* cpu = dynamic_cast<zot::CharacterCommander_CPU*>(lm->orvanel->commander.Get());
    ASSERT_NE(cpu, nullptr);
    // As an AI area with a script delegate does, the partner at a crank while the last thug goes down.
    struct Idle : zot::IAIScriptDelegate {
        bool ProcessAI(zot::AIContext&) override { return false; }
    } idle;
    ASSERT_TRUE(zot::CharacterCommander_CPU::PlugAIWithScript(lm->orvanel.Get(), "Common/ScriptDelegate", &idle));
    zot::LevelLogic::Instance()->GoTo("CS_OPENING");
    Step(3);
    EXPECT_EQ(cpu->currentAIFlowchartName(), "Player/Main");
    EXPECT_EQ(CountLogged("not found in resources"), 0);
}

TEST_F(CutsceneLevel, WarpIntroPutsTheHeroesOnTheirMarksAtOnce) {
    Load();
    cs->quabAndOrvanelIntroType = zot::QuabAndOrvanelIntroType::WARP;
    Step(4);
    test::ExpectVec3(lm->quab->GetPosition(), Mark("MarkQuab"), 1e-3f);
    test::ExpectVec3(lm->orvanel->GetPosition(), Mark("MarkOrvanel"), 1e-3f);
}

TEST_F(CutsceneLevel, TimelinePausesWithTheGameAndHandsBackJustBeforeItsEnd) {
    Load();
    Step();
    ASSERT_TRUE(UntilPlaying());
    Step(30);
    zot::Game* game = zot::Game::instance();
    game->Pause();
    Step(2);
    EXPECT_EQ(director->state(), eng::DirectorState::Paused);
    const double held = director->time();
    Step(30);
    EXPECT_DOUBLE_EQ(director->time(), held);
    game->Resume();
    Step(2);
    EXPECT_EQ(director->state(), eng::DirectorState::Playing);

    double lastTime = 0.0;
    for (int i = 0; i < 1200 && Current() == "CS_OPENING"; ++i) {
        lastTime = director->time();
        Step();
    }
    EXPECT_EQ(Current(), "TR_END");
    EXPECT_GT(lastTime + 1.0 / 60.0 * 1.5, director->duration() - Cutscene::END_MARGIN);
    EXPECT_LT(lastTime, director->duration() - Cutscene::END_MARGIN + 1e-6) << "handed back before the last frames";
    EXPECT_EQ(Cutscene::currentCutscene(), nullptr);
    EXPECT_FALSE(zot::Director::isCutscenePlaying());
    EXPECT_TRUE(lm->canPlayerJoinOrLeave);
    EXPECT_TRUE(InputOn(lm->quab.Get()));
    EXPECT_TRUE(In<zot::CharacterState_IDLE>(lm->quab.Get()));
    EXPECT_TRUE(zot::HUDManager::instance()->visible());
}

TEST_F(CutsceneLevel, AMissingTimelineIsReportedAndTheLevelMovesOn) {
    Load();
    director->SetAsset(std::shared_ptr<const eng::TimelineAsset>());
    Step(2);
    EXPECT_EQ(CountLogged("Missing timeline"), 1);
    EXPECT_EQ(Current(), "TR_END");
    EXPECT_EQ(Cutscene::currentCutscene(), nullptr);
    EXPECT_TRUE(lm->canPlayerJoinOrLeave);
}

TEST_F(CutsceneLevel, ACutsceneBegunByTheFirstOnesExitKeepsItsMark) {
    Load();
    eng::GameObject* second = eng::GameObject::Create("CS_SECOND");
    second->SetActive(false);
    auto* d2 = second->AddComponent<eng::TimelineDirector>();
    d2->SetAsset(eng::TimelineAsset::Parse(R"({ "duration": 3, "tracks": [] })", "second"));
    Cutscene* cs2 = second->AddComponent<Cutscene>();
    auto* item2 = second->AddComponent<zot::LCutscene>();
    item2->GoOnCutsceneEnd = "TR_END";
    second->SetActive(true);
    cs->GetComponent<zot::LCutscene>()->GoOnCutsceneEnd = "CS_SECOND";
    Step();
    ASSERT_TRUE(UntilPlaying());
    director->SetTime(director->duration() - 0.1);
    Step(2);
    EXPECT_EQ(Current(), "CS_SECOND");
    EXPECT_EQ(Cutscene::currentCutscene(), cs2);
    EXPECT_TRUE(zot::Director::isCutscenePlaying());
}

// A secondary actor that cannot reach its mark holds the timeline back for ten seconds at most, or until
// a boss-fight phase says everyone is placed. The timeline starts there; the end watch follows 0.5 s later.
TEST_F(CutsceneLevel, AnActorThatCannotReachItsMarkHoldsTheTimelineTenSecondsOrUntilReleased) {
    for (bool released : {false, true}) {
        SCOPED_TRACE(released ? "released" : "timed out");
        Load();
        eng::World::FindByName("TR_START")->GetComponent<zot::LTrigger>()->GoOnEnable.clear();
        auto t = eng::Resources::Load<eng::Template>("Characters/TEST_Thug");
        ASSERT_NE(t, nullptr);
        zot::Character* actor = eng::Instantiate(t, eng::Vec3{4, 0, 0}, eng::Quat{})->GetComponent<zot::Character>();
        Cutscene::ActorToPlace a;
        a.character = actor;
        a.target = eng::GameObject::Create("FarAway")->transform();
        a.target->SetPosition({500, 0, 500});
        cs->actorsToPlace.push_back(a);
        Step(2);
        zot::LevelLogic::Instance()->GoTo("CS_OPENING");
        Step(300, 1.0f / 60.0f);  // 5 s
        EXPECT_FALSE(director->isPlaying()) << "still waiting for the actor";
        EXPECT_FALSE(cs->actorsToPlace[0].destinationOK);
        if (released) {
            cs->SetAllActorPlaced();
            Step(2, 1.0f / 60.0f);
            EXPECT_TRUE(director->isPlaying());
        } else {
            Step(290, 1.0f / 60.0f);  // 9.83 s
            EXPECT_FALSE(director->isPlaying());
            Step(20, 1.0f / 60.0f);  // 10.17 s
            EXPECT_TRUE(director->isPlaying());
        }
        EXPECT_FALSE(cs->directorPlay());
        Step(40, 1.0f / 60.0f);
        EXPECT_TRUE(cs->directorPlay()) << "the end watch begins half a second after the start";
    }
}

}  // namespace
