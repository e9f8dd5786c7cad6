// The train-roof fight in frames on a small floor: waves per wagon and difficulty, the bell's freeze and
// Block window, the beam that knocks down whoever did not duck, the wagon change with the camera mark
// and the heroes run after it, the press of Block a player's view shows while the bell rings, and the
// success exit after the fourth wagon with the heroes' inputs given back.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/InputState.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/GameStats.h"
#include "game/devtools/PlayerView.h"
#include "game/items/ItemsLevel.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/setpieces/train/LVL_TRAIN_RoofDamager.h"
#include "game/minigames/level/train/Minigame_TRAINROOF.h"
#include "support/ScriptedPad.h"

namespace {

using zot::Minigame_TRAINROOF;
using Phase = Minigame_TRAINROOF::TrainRoofPhase;

class TrainRoof : public test::ItemsLevel {
protected:
    void SetUp() override {
        ItemsLevel::SetUp();
        BuildFloor();
        Build();
    }
    void TearDown() override {
        zot::GameStats::SetCurrentDifficulty(1);
        eng::Time::SetScale(1.0f);
        ItemsLevel::TearDown();
    }

    // A player at the heavy hero's keys beside the computer's hero: his pad.
    test::Pad* PlayerBesideTheComputer() {
        quab->SetCommander<zot::CharacterCommander_PLAYER>();
        test::Pad* pad = test::PlugPad(quab);
        orvanel->SetCommander<zot::CharacterCommander_CPU>();
        Step();
        return pad;
    }
    // The fight with its camera point at x 0, wagon marks 13 apart, and the beam parked far away.
    Minigame_TRAINROOF* Make() {
        eng::GameObject* go = eng::GameObject::Create("ROOF");
        go->SetActive(false);
        auto* mg = go->AddComponent<Minigame_TRAINROOF>();
        mg->FadeOnExecute = false;
        mg->GoOnSuccess = "AFTER";
        mg->cameraFollow = eng::GameObject::Create("CameraFollow");
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* mark = eng::GameObject::Create("Wagon" + std::to_string(i));
            mark->transform()->SetPosition({13.0f * static_cast<float>(i), 0, 0});
            mg->cameraPos.emplace_back(mark->transform());
        }
        mg->enemyTemplates.emplace_back("Characters/TEST_Thug");
        eng::GameObject* beam = eng::GameObject::Create("Beam");
        beam->transform()->SetPosition({-1000, 1, 0});
        auto* body = beam->AddComponent<eng::RigidBody>();
        body->SetKinematic(true);
        body->SetUseGravity(false);
        auto* box = beam->AddComponent<eng::BoxCollider>();
        box->SetTrigger(true);
        box->SetSize({0.6f, 3, 20});
        auto* damager = beam->AddComponent<zot::LVL_TRAIN_RoofDamager>();
        damager->minigame = mg;
        mg->roofDamager = damager;
        go->SetActive(true);
        auto* after = eng::GameObject::Create("AFTER")->AddComponent<zot::LTrigger>();
        after->GoOnPassX = false;
        roof = mg;
        return mg;
    }
    void Run() {
        zot::LevelLogic::currentCheckpoint = "ROOF";
        eng::GameObject::Create("_LOGIC")->AddComponent<zot::LevelLogic>();
        Step();
    }
    // Steps until the phase is reached; false after `seconds` without it.
    bool StepUntil(Phase p, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (roof->state == p) return true;
            Step();
        }
        return roof->state == p;
    }
    static bool InMinigame(zot::Character* c) { return dynamic_cast<zot::CharacterState_MINIGAME*>(c->currentState()); }
    static bool InputOn(zot::Character* c) { return c->commander->input() && c->commander->input()->active(); }

    Minigame_TRAINROOF* roof = nullptr;
};

TEST_F(TrainRoof, WavesAndTheBellsWindowFollowTheDifficulty) {
    struct Row {
        int difficulty;
        float window;
        int wave;
    } rows[] = {{0, 3.0f, 1}, {1, 2.0f, 2}, {2, 1.0f, 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.difficulty);
        zot::GameStats::SetCurrentDifficulty(r.difficulty);
        EXPECT_FLOAT_EQ(Minigame_TRAINROOF::QuickTimeDuration(), r.window);
        EXPECT_EQ(Minigame_TRAINROOF::SpawnEnemiesBasedOnDifficulty(), r.wave);
    }
    // On hard the first wave of the last wagon is six strong, and reinforcements of three come every 4 s.
    zot::GameStats::SetCurrentDifficulty(2);
    Minigame_TRAINROOF* mg = Make();
    mg->carrozza = 3;
    mg->state = Phase::SPAWN;
    Step();
    EXPECT_EQ(mg->state, Phase::FIGHT);
    EXPECT_EQ(mg->SpawnedEnemiesList.size(), 6u);
    Step(4 * 60 + 2);
    EXPECT_EQ(mg->SpawnedEnemiesList.size(), 9u);
}

TEST_F(TrainRoof, TheFightGoesFromWagonToWagonAndLeavesByItsSuccessExit) {
    // The phases alone, with computer-played heroes and nobody to fight.
    quab->SetCommander<zot::CharacterCommander_CPU>();
    orvanel->SetCommander<zot::CharacterCommander_CPU>();
    Step();
    Minigame_TRAINROOF* mg = Make();
    mg->enemyTemplates.clear();
    Run();
    ASSERT_EQ(mg->state, Phase::FIGHT) << "the level logic executes it";
    int bells = 0;
    for (int wagon = 0; wagon < 4; ++wagon) {
        SCOPED_TRACE(wagon);
        for (int bell = 0; bell < 2; ++bell) {
            ASSERT_TRUE(StepUntil(Phase::QUICKTIME, 16.0f));
            ++bells;
            EXPECT_TRUE(InMinigame(quab) && InMinigame(orvanel));
            ASSERT_TRUE(StepUntil(Phase::DAMAGER, 2.1f));
            EXPECT_TRUE(mg->quabDodge && mg->orvanelDodge) << "computer-played heroes always duck";
            ASSERT_TRUE(StepUntil(bell == 0 ? Phase::FIGHT : Phase::WAIT, 2.0f));
            EXPECT_FALSE(InMinigame(quab));
        }
        if (wagon == 3) break;
        EXPECT_EQ(mg->carrozza, wagon + 1);
        EXPECT_FALSE(InputOn(quab) || InputOn(orvanel)) << "the wagon change drives them";
        ASSERT_TRUE(StepUntil(Phase::FIGHT, 6.0f));
        const float target = 13.0f * static_cast<float>(wagon + 1);
        EXPECT_NEAR(mg->cameraFollow->transform()->position().x, target, 0.01f);
        EXPECT_TRUE(InputOn(quab) && InputOn(orvanel));
        for (zot::Character* h : {quab, orvanel})
            EXPECT_GT(h->GetPosition().x, target - 8.0f) << h->gameObject()->name() << " was run after the camera";
    }
    EXPECT_EQ(bells, 8);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.4f);
    EXPECT_FALSE(InputOn(quab) || InputOn(orvanel)) << "the jump off the last wagon";
    Step(2 * 60 + 10);
    EXPECT_EQ(mg->state, Phase::END);
    EXPECT_FALSE(mg->enabled());
    EXPECT_TRUE(InputOn(quab) && InputOn(orvanel)) << "the end hands the heroes back";
    Step(10);
    EXPECT_EQ(zot::LevelLogic::Instance()->currentLogicItem()->gameObject()->name(), "AFTER");
}

TEST_F(TrainRoof, TheBeamKnocksDownWhoeverDidNotDuckAndABlockLateInTheWindowStillCounts) {
    test::Pad* pad = PlayerBesideTheComputer();
    Minigame_TRAINROOF* mg = Make();
    mg->state = Phase::SPAWN;
    Step();
    ASSERT_EQ(mg->SpawnedEnemiesList.size(), 2u);
    // Bring the wave onto the beam's path and start the bell at once.
    for (auto& e : mg->SpawnedEnemiesList) e->transform()->SetPosition({6, 0, 1});
    mg->_deltaTimeFight = 15.0f;
    Step();
    ASSERT_EQ(mg->state, Phase::QUICKTIME);
    EXPECT_FALSE(mg->quabDodge);
    for (auto& e : mg->SpawnedEnemiesList) EXPECT_FALSE(InputOn(e.Get())) << "the wave freezes with the bell";
    // The window closes without a Block: the sweep starts and no duck is played for the person's hero.
    ASSERT_TRUE(StepUntil(Phase::DAMAGER, 2.1f));
    EXPECT_FALSE(mg->quabDodge);
    EXPECT_TRUE(mg->orvanelDodge);
    // Pressed while the beam is still on its way (it starts 20 to the right): he escapes it.
    pad->state().block = zot::InputState::ButtonState::DOWN;
    Step();
    pad->state().block = zot::InputState::ButtonState::OFF;
    EXPECT_TRUE(mg->quabDodge);
    const float quabHp = quab->stats->health, orvanelHp = orvanel->stats->health;
    std::vector<float> enemyHp;
    for (auto& e : mg->SpawnedEnemiesList) enemyHp.push_back(e->stats->health);
    ASSERT_TRUE(StepUntil(Phase::FIGHT, 2.0f));
    EXPECT_EQ(quab->stats->health, quabHp);
    EXPECT_EQ(orvanel->stats->health, orvanelHp);
    for (std::size_t i = 0; i < enemyHp.size(); ++i)
        EXPECT_LT(mg->SpawnedEnemiesList[i]->stats->health, enemyHp[i]) << i;
    EXPECT_LT(mg->roofDamager->transform()->position().x, -900.0f) << "parked after the sweep";
}

TEST_F(TrainRoof, AHeroWhoDidNotDuckTakesTheBeamsHeavyHit) {
    Minigame_TRAINROOF* mg = Make();
    const float hp = quab->stats->health, orvanelHp = orvanel->stats->health;
    mg->quabDodge = false;
    mg->orvanelDodge = true;
    mg->OnCharacterHitted(quab, mg->roofDamager.Get());
    mg->OnCharacterHitted(orvanel, mg->roofDamager.Get());
    Step();
    EXPECT_LT(quab->stats->health, hp);
    EXPECT_EQ(orvanel->stats->health, orvanelHp);
}

TEST_F(TrainRoof, TheViewShowsTheBellsBlockAskedOfEachPlayersHeroUntilHeDucks) {
    test::Pad* pad = PlayerBesideTheComputer();
    Minigame_TRAINROOF* mg = Make();
    mg->state = Phase::SPAWN;
    Step();
    const auto blockAsked = [] {
        std::vector<zot::PlayerView::Affordance> asked;
        for (const auto& a : zot::PlayerView::Read().affordances)
            if (a.action == "Block") asked.push_back(a);
        return asked;
    };
    EXPECT_TRUE(blockAsked().empty()) << "nothing asked in the fight";
    mg->_deltaTimeFight = 15.0f;
    Step();
    ASSERT_EQ(mg->state, Phase::QUICKTIME);
    std::vector<zot::PlayerView::Affordance> asked = blockAsked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].takes, std::vector<std::uint64_t>{quab->InstanceId()}) << "the computer's hero ducks alone";
    EXPECT_FALSE(asked[0].done);
    pad->state().block = zot::InputState::ButtonState::DOWN;
    Step();
    pad->state().block = zot::InputState::ButtonState::OFF;
    ASSERT_EQ(mg->state, Phase::QUICKTIME);
    asked = blockAsked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].done) << "he ducked";
    EXPECT_TRUE(asked[0].takes.empty());
    ASSERT_TRUE(StepUntil(Phase::DAMAGER, 2.1f));
    EXPECT_TRUE(blockAsked().empty()) << "the window closed";
}

}  // namespace
