// The poacher test level played in process: the cages and how the lion's cage takes the last place, the
// henchmen's cap, the steak's safe area and its landing on the ring, the ring cutscene and bout, the
// bulldozer chase with its speeds and its losing line, the ending, and a retry from the checkpoint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/bosses/poacher/BossFight_BOSS01_POACHER.h"
#include "game/bosses/poacher/BreakableItem_LionCage.h"
#include "game/bosses/poacher/Bulldozer.h"
#include "game/bosses/poacher/CharacterState_CAGED_LION.h"
#include "game/bosses/poacher/CharacterState_GETOFFJACKET.h"
#include "game/bosses/poacher/CharacterState_ROAR_LION.h"
#include "game/bosses/poacher/PickableItem_Steak.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/core/GameStats.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/devtools/PlayerView.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/props/ring/RingRope.h"
#include "support/EngineFixture.h"
#include "support/LevelTestHelpers.h"
#include "support/ScriptedPad.h"

namespace {

using Fight = zot::BossFight_BOSS01_POACHER;
using Cage = zot::BreakableItem_LionCage;
using View = zot::PlayerView;

// The things to strike the view lists by that name.
std::vector<View::Affordance> Struck(const View& v, const std::string& name) {
    std::vector<View::Affordance> out;
    for (const View::Affordance& a : v.affordances)
        if (a.name == name && a.strikeFrom > 0.0f) out.push_back(a);
    return out;
}

class PoacherTestLevel : public test::BossTestLevelFixture {
protected:
    void Load() {
        LoadBossLevel("LVL_POACHERTEST");
        Bind();
    }
    void Bind() {
        BindBossLevel();
        fight = Fight::instance.Get();
        ASSERT_NE(fight, nullptr);
        dozer = fight->bulldozer.Get();
        ASSERT_NE(dozer, nullptr);
    }
    // The heavy hero walks in until the fight begins, and the walk to the fight's marks is let run.
    bool WalkIntoTheFight() {
        for (int i = 0; i < 900 && !fight->isRunning(); ++i) {
            quabPad->state().moveVector = {1, 0, 0};
            Step();
        }
        quabPad->state().moveVector = {};
        Step(240);
        return fight->isRunning();
    }
    // A quick run of hero blows, the way a player mashes: each lands before the door sinks far.
    void Hammer(Cage* cage, zot::Character* by, int blows, int framesBetween) {
        for (int i = 0; i < blows && cage->enabled(); ++i) {
            cage->ApplyDamage(1.0f, {1, 0, 0}, by);
            Step(framesBetween);
        }
    }
    float Door(Cage* cage) const { return cage->doorRoot->localPosition().y; }
    // Opens the decoys and the lion's cage, and lets the lion out.
    void OpenEveryCage() {
        for (const auto& c : fight->firstLionCages) Hammer(c.Get(), quab, 20, 4);
        Step(30);
        Hammer(fight->cage.Get(), quab, 20, 4);
        Step(60);
    }
    // The steak dropped onto the ring's floor from above.
    void DropSteakOnTheRing() {
        zot::PickableItem_Steak* steak = fight->steak.Get();
        ASSERT_NE(steak, nullptr);
        // The ring must be in view: a steak never leaves the camera's view.
        zot::BossFightPhase::SetCharacterPosition(quab, {-6, 0, -1});
        zot::BossFightPhase::SetCharacterPosition(orvanel, {-6, 0, 1});
        Step(120);
        steak->transform()->SetPosition({5, 3, 0});
        steak->Drop({0, -1, 0});
        for (int i = 0; i < 120 && fight->currentPhaseID() == 0; ++i) Step();
    }
    // Through the ring cutscene to the bout.
    void ToTheBout() {
        OpenEveryCage();
        DropSteakOnTheRing();
        ASSERT_EQ(fight->currentPhaseID(), 1);
        for (int i = 0; i < 1800 && fight->currentPhase()->cutsceneIsRunning(); ++i) Step();
        ASSERT_FALSE(fight->currentPhase()->cutsceneIsRunning());
        SplashOver();
        Step(200);  // the brawlers wake two seconds after the fade, the poacher drops his jacket
    }
    void ToTheChase() {
        ToTheBout();
        zot::Character* boss = fight->enemyBoss.Get();
        boss->stats->health = 1.0f;
        Step();
        ASSERT_EQ(fight->currentPhaseID(), 2);
        for (int i = 0; i < 2400 && fight->currentPhase()->cutsceneIsRunning(); ++i) Step();
        ASSERT_FALSE(fight->currentPhase()->cutsceneIsRunning());
        SplashOver();
    }
    // A phase's splash holds the game still for a moment once its cutscene is over.
    void SplashOver() {
        Step(2);
        for (int i = 0; i < 600 && eng::Time::Scale() < 0.99f; ++i) Step();
    }
    template <class T>
    bool GameIs() const {
        return zot::Game::instance()->IsState<T>();
    }

    Fight* fight = nullptr;
    zot::Bulldozer* dozer = nullptr;
};

TEST_F(PoacherTestLevel, ACageDoorRisesOnlyUnderQuickHeroBlowsAndFallsBackAlone) {
    Load();
    Cage* cage = fight->firstLionCages.front().Get();
    zot::Character* guard = fight->enemiesAtGuard.front().Get();
    cage->ApplyDamage(1.0f, {1, 0, 0}, guard);
    Step(12);
    EXPECT_FLOAT_EQ(Door(cage), 0.0f) << "the poacher's men never raise a door";

    cage->ApplyDamage(1.0f, {1, 0, 0}, quab);
    Step(12);
    const float raised = Door(cage);
    EXPECT_GT(raised, 0.4f);
    Step(240);
    EXPECT_LT(Door(cage), raised * 0.25f) << "left alone it sinks back";

    Hammer(cage, quab, 30, 60);
    EXPECT_TRUE(cage->enabled()) << "a blow a second never gets it open";
    EXPECT_FALSE(cage->isOpened());
    EXPECT_GT(cage->hp, 0.0f) << "and it never wears out";

    Hammer(cage, quab, 20, 4);
    EXPECT_TRUE(cage->isOpened());
    EXPECT_FALSE(cage->enabled());
}

TEST_F(PoacherTestLevel, TheLionsCageTakesThePlaceOfTheLastDecoyWhicheverOrderTheyOpen) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    eng::GameObject* container = fight->lionContainer.Get();
    EXPECT_FALSE(container->activeSelf()) << "hidden at the start";
    Cage* a = fight->firstLionCages[2].Get();
    Cage* b = fight->firstLionCages[0].Get();
    Cage* last = fight->firstLionCages[1].Get();
    Hammer(a, quab, 20, 4);
    Step(2);
    EXPECT_FALSE(container->activeSelf()) << "two decoys are still shut";
    Hammer(b, quab, 20, 4);
    Step(2);
    ASSERT_TRUE(container->activeSelf());
    test::ExpectVec3(container->transform()->position(), last->transform()->parent()->position());
    EXPECT_FALSE(last->gameObject()->activeInHierarchy()) << "the last decoy gives way to the lion's cage";

    zot::Character* lion = fight->lion.Get();
    EXPECT_NE(dynamic_cast<zot::CharacterState_CAGED_LION*>(lion->currentState()), nullptr);
    // Blows and thrown bodies through the bars leave it in its cage, unhurt.
    const float health = lion->stats->health;
    lion->commander->ProcessAttacked(quab->attacks->GetByName("Punch1"));
    lion->commander->ProcessHit(orvanel, {1, 0, 0}, zot::DamagerHitType::HEAVY);
    Step(2);
    EXPECT_NE(dynamic_cast<zot::CharacterState_CAGED_LION*>(lion->currentState()), nullptr);
    EXPECT_FLOAT_EQ(lion->stats->health, health);
    Hammer(fight->cage.Get(), quab, 20, 4);
    Step(3);
    EXPECT_TRUE(fight->steak->gameObject()->activeInHierarchy()) << "the steak is there to take";
    bool roared = false;
    for (int i = 0; i < 300 && !roared; ++i, Step())
        roared = dynamic_cast<zot::CharacterState_ROAR_LION*>(lion->currentState()) != nullptr;
    EXPECT_TRUE(roared) << "out of the cage the lion roars";
    EXPECT_NE(lion->transform()->parent(), fight->cage->transform());
}

TEST_F(PoacherTestLevel, HenchmenKeepComingUpToTheCapAndReplaceTheFallen) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    Step(200);
    ASSERT_EQ(static_cast<int>(fight->henchmens().size()), fight->maxHenchemenQty);
    Step(120);
    EXPECT_EQ(static_cast<int>(fight->henchmens().size()), fight->maxHenchemenQty) << "none past the cap";
    zot::Character* gone = fight->henchmens().front().Get();
    gone->gameObject()->SetActive(false);
    Step(70);
    EXPECT_EQ(static_cast<int>(fight->henchmens().size()), fight->maxHenchemenQty) << "a new one within a second";
    for (const auto& h : fight->henchmens()) EXPECT_NE(h.Get(), gone);
}

TEST_F(PoacherTestLevel, TheSteakStaysInViewAboveTheFloorAndIsNeverWornOut) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    OpenEveryCage();
    zot::PickableItem_Steak* steak = fight->steak.Get();
    ASSERT_TRUE(steak->gameObject()->activeInHierarchy());
    const float before = steak->health;
    steak->SubtractHealth(100.0f);
    EXPECT_FLOAT_EQ(steak->health, before);

    zot::CameraManager* cm = zot::CameraManager::instance();
    const float right = cm->GetCameraBorderMaxX();
    steak->transform()->SetPosition({right + 15.0f, -2.0f, 0.0f});
    Step(2);
    const eng::Vec3 p = steak->transform()->position();
    EXPECT_GE(p.y, 0.0f) << "lifted out of the floor";
    EXPECT_LE(p.x, right + 0.01f) << "brought back into view";
    EXPECT_EQ(fight->currentPhaseID(), 0);
}

// A throw with the stick held in depth sends the steak high over the back wall: off the floor it must
// come back onto it, at rest where a hero can pick it up, instead of sliding away behind the scene.
TEST_F(PoacherTestLevel, ASteakThrownOverTheBackWallComesBackOntoTheFloor) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    OpenEveryCage();
    zot::PickableItem_Steak* steak = fight->steak.Get();
    ASSERT_TRUE(steak->gameObject()->activeInHierarchy());
    steak->transform()->SetPosition({-9.0f, 4.0f, 1.0f});
    steak->Throw({});
    ASSERT_NE(steak->rigidBody(), nullptr);
    steak->rigidBody()->SetVelocity({33.0f, 5.0f, 19.0f});  // as a running throw leaves the hand
    Step(240);
    const eng::Vec3 p = steak->transform()->position();
    EXPECT_LT(std::fabs(p.z), 5.0f) << "back on the floor, at z " << p.z;
    EXPECT_EQ(steak->state, zot::PickableItem::STATE::DEFAULT) << "lying still";
}

TEST_F(PoacherTestLevel, TheSteakOnTheRingBringsTheLionToEatAndTheBoutBegins) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    ToTheBout();
    zot::Character* lion = fight->lion.Get();
    EXPECT_FALSE(lion->gameObject()->activeInHierarchy()) << "the lion has eaten and gone";
    EXPECT_FALSE(fight->steak->gameObject()->activeInHierarchy());
    EXPECT_TRUE(fight->steak->placedOnRing);
    EXPECT_LT(std::fabs(quab->GetPosition().x - fight->onRingQuabPoint->position().x), 1.5f) << "on the ring";
    EXPECT_TRUE(fight->ringWallsContainer->activeSelf());
    EXPECT_TRUE(fight->jacket->activeSelf()) << "the poacher has taken off his jacket";
    zot::Character* caddoro = fight->enemyCaddoro.Get();
    EXPECT_EQ(caddoro->faction, zot::Character::Faction::EVIL);
    EXPECT_TRUE(caddoro->stats->cantDie);

    caddoro->stats->health = caddoro->stats->maxHealth * 0.2f;
    const float low = caddoro->stats->health;
    Step(60);
    EXPECT_NEAR(caddoro->stats->health - low, 40.0f, 2.0f) << "the brawler climbs back at 40 a second";

    fight->enemyBoss->stats->health = 1.0f;
    Step();
    EXPECT_EQ(fight->currentPhaseID(), 2) << "the poacher at 1 health ends the bout";
    EXPECT_FALSE(caddoro->stats->cantDie);
    auto* stunned = dynamic_cast<zot::CharacterState_STUNNED*>(caddoro->currentState());
    ASSERT_NE(stunned, nullptr);
    EXPECT_TRUE(stunned->goingToDie()) << "the brawler goes down for good";
}

TEST_F(PoacherTestLevel, ASteakLandingOnTheRingAfterTheCagesOnlyStops) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    ToTheChase();
    zot::PickableItem_Steak* steak = fight->steak.Get();
    steak->gameObject()->SetActive(true);
    steak->placedOnRing = false;
    steak->OnGround(fight->ringAreaTrigger.Get());
    EXPECT_EQ(fight->currentPhaseID(), 2);
}

// The machine waits out of sight while the cages and the ring are fought (parked in view, it stood in front
// of the cages and hid the lion) and shows once the chase turns it on.
TEST_F(PoacherTestLevel, TheBulldozerShowsOnlyOnceTheChaseTurnsItOn) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    const auto shown = [this] { return dozer->GetComponentInChildren<eng::Renderer>() != nullptr; };
    EXPECT_FALSE(shown()) << "among the cages";
    ToTheChase();
    EXPECT_TRUE(shown()) << "in the chase";
}

// The view shows the shut cages as things a run of blows opens, for either hero, the lion's once it stands
// among them; while a hero carries the steak (its hint over the ring), the ring's floor it is to land on.
TEST_F(PoacherTestLevel, TheViewShowsTheCagesToStrikeAndTheRingTheSteakIsThrownOnto) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    View v = View::Read();
    const std::vector<View::Affordance> cages = Struck(v, "Cage");
    ASSERT_EQ(cages.size(), 3u) << "the decoys";
    EXPECT_TRUE(Struck(v, "LionCage").empty()) << "hidden at the start";
    Cage* first = fight->firstLionCages.front().Get();
    const auto seen = std::find_if(cages.begin(), cages.end(), [&](const View::Affordance& a) {
        return std::fabs(a.position.x - first->transform()->position().x) < 0.01f;
    });
    ASSERT_NE(seen, cages.end());
    EXPECT_EQ(seen->action, "Attack0");
    EXPECT_EQ(seen->press, View::Affordance::Press::MASH);
    EXPECT_NEAR(seen->body.y, 1.5f, 0.3f) << "the middle of the cage's body";
    EXPECT_GT(seen->strikeFrom, 1.0f);
    EXPECT_EQ(seen->takes.size(), 2u) << "either hero opens it";
    EXPECT_TRUE(seen->inView);
    EXPECT_TRUE(v.landings.empty()) << "no one carries the steak";

    for (const auto& c : fight->firstLionCages) Hammer(c.Get(), quab, 20, 4);
    Step(30);
    v = View::Read();
    EXPECT_TRUE(Struck(v, "Cage").empty()) << "the opened ones are done with";
    ASSERT_EQ(Struck(v, "LionCage").size(), 1u) << "the lion's cage in the last one's place";
    Hammer(fight->cage.Get(), quab, 20, 4);
    Step(60);
    EXPECT_TRUE(Struck(View::Read(), "LionCage").empty());

    fight->ToggleSteakThrowHint(true);
    v = View::Read();
    ASSERT_EQ(v.landings.size(), 1u);
    const View::Landing& ring = v.landings.front();
    EXPECT_EQ(ring.thing, fight->steak->gameObject()->name());
    const eng::Bounds floor = fight->ringAreaTrigger->bounds();
    EXPECT_NEAR(ring.position.x - ring.halfWidth, floor.min().x, 0.01f) << "its near edge";
    EXPECT_NEAR(ring.position.x + ring.halfWidth, floor.max().x, 0.01f);
    EXPECT_NEAR(ring.halfDepth, floor.extents.z, 0.01f);
    fight->ToggleSteakThrowHint(false);
    EXPECT_TRUE(View::Read().landings.empty());
}

// In the chase the view shows the bulldozer charging behind the heroes, its body hurting until the ending's
// scene takes it over, the barricade and the last cage to strike until they give; in the ending, the
// stampede charging at them.
TEST_F(PoacherTestLevel, TheViewShowsWhatChargesInTheChaseAndWhatStandsInTheWay) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_TRUE(View::Read().chargers.empty()) << "the machine waits, out of sight";
    ToTheChase();
    Step(70);
    View v = View::Read();
    ASSERT_EQ(v.chargers.size(), 1u);
    const View::Charger& dozer = v.chargers.front();
    EXPECT_EQ(dozer.name, "Bulldozer");
    EXPECT_FLOAT_EQ(dozer.way, 1.0f);
    EXPECT_FLOAT_EQ(dozer.speed, this->dozer->speed);
    EXPECT_NEAR(dozer.position.x, this->dozer->GetPosition().x, 0.01f);
    EXPECT_NEAR(dozer.halfWidth, 3.0f, 0.01f);
    EXPECT_NEAR(dozer.halfDepth, 5.5f, 0.01f);
    EXPECT_TRUE(dozer.hurts);
    ASSERT_EQ(Struck(v, "Barricade").size(), 1u);
    ASSERT_EQ(Struck(v, "EndingCage").size(), 1u);
    EXPECT_NEAR(Struck(v, "Barricade")[0].position.x, fight->chaseWallObstacle->transform()->position().x, 0.01f);

    fight->chaseWallObstacle->GetComponent<zot::BreakableItem>()->Break({1, 0, 0});
    Step(2);
    EXPECT_TRUE(Struck(View::Read(), "Barricade").empty()) << "broken";
    this->dozer->EndingCutscene();
    EXPECT_FALSE(View::Read().chargers.front().hurts) << "the ending's scene drives it now";

    fight->runningAnimalsContainer->SetActive(true);
    Step();
    int animals = 0;
    for (const View::Charger& c : View::Read().chargers)
        if (c.way < 0.0f) {
            ++animals;
            EXPECT_TRUE(c.hurts);
            EXPECT_GT(c.speed, 0.0f);
            EXPECT_GT(c.halfDepth, 0.0f);
        }
    EXPECT_EQ(animals, 3) << "the stampede comes the other way";
}

TEST_F(PoacherTestLevel, TheChaseSlowsOnceAtTheMarkAndIsLostAtTheFinishingLine) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    ToTheChase();
    const float start = zot::GameStats::instance()->BOSS01_POACHER_bulldozerStartSpeed.GetValueByCurrentDifficulty();
    const float slow = zot::GameStats::instance()->BOSS01_POACHER_bulldozerObstacleSpeed.GetValueByCurrentDifficulty();
    EXPECT_FLOAT_EQ(dozer->speed, start);
    EXPECT_EQ(dozer->state, zot::Bulldozer::STATE::WALK);
    EXPECT_EQ(zot::BossFight::restartFromPhaseID, 2) << "the chase is the checkpoint";
    EXPECT_TRUE(fight->chaseWallObstacle->activeSelf());

    eng::Transform* rail = dozer->transform()->parent();
    rail->SetPosition(rail->position() +
                      eng::Vec3{fight->bulldozerZoomout->position().x - dozer->GetPosition().x + 2.0f, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(dozer->speed, slow);
    dozer->speed = 7.0f;
    Step(5);
    EXPECT_FLOAT_EQ(dozer->speed, 7.0f) << "the mark slows it once only";

    rail->SetPosition(rail->position() +
                      eng::Vec3{fight->bulldozerFinishingLine->position().x - dozer->GetPosition().x + 2.0f, 0, 0});
    Step(3);
    EXPECT_TRUE(GameIs<zot::GameState_GAMEOVER>());
}

TEST_F(PoacherTestLevel, TheLastCageFreesTheLionAndSixteenSecondsLaterTheFightIsWon) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    ToTheChase();
    Hammer(fight->endingCage.Get(), quab, 20, 4);
    Step();
    ASSERT_EQ(fight->currentPhaseID(), 3);
    EXPECT_FALSE(dozer->canKillSlowChars) << "it crushes nobody from here on";
    // The machine close to the fences, so that the ending's cutscene plays out within the sixteen seconds.
    eng::Transform* rail = dozer->transform()->parent();
    rail->SetPosition(rail->position() + eng::Vec3{85.0f - dozer->GetPosition().x, 0, 0});
    ASSERT_EQ(fight->bar()->pieces().size(), 4u);
    EXPECT_FALSE(fight->bar()->pieces()[3]->gameObject()->activeSelf()) << "the ending has no piece on the bar";
    auto* ending = dynamic_cast<Fight::Phase4*>(fight->currentPhase());
    ASSERT_NE(ending, nullptr);
    for (int i = 0; i < 1500 && ending->_tempTimer < 15.5f; ++i) Step();
    EXPECT_TRUE(fight->isRunning());
    EXPECT_TRUE(fight->runningAnimalsContainer->activeSelf()) << "the stampede is on";
    EXPECT_FALSE(fight->fencesObstacle->activeSelf()) << "the fences are down";
    Step(40);
    EXPECT_FALSE(fight->isRunning()) << "won sixteen seconds into the ending";
    Step(5);
    EXPECT_EQ(zot::LevelLogic::Instance()->currentLogicItem()->gameObject()->name(), "TR_END");
}

TEST_F(PoacherTestLevel, ARetryBeginsAtTheChaseWithTheBulldozerShownFirst) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    ToTheChase();
    for (zot::Character* hero : {quab, orvanel}) hero->stats->health = 0.0f;
    for (int i = 0; i < 300 && !GameIs<zot::GameState_GAMEOVER>(); ++i) Step();
    ASSERT_TRUE(GameIs<zot::GameState_GAMEOVER>()) << "two players: either hero down ends the chase";
    zot::Game::instance()->Restart();
    Step(2);
    Bind();
    for (int i = 0; i < 900 && !fight->isRunning(); ++i) {
        quabPad->state().moveVector = {1, 0, 0};
        Step();
    }
    ASSERT_TRUE(fight->isRunning());
    EXPECT_EQ(fight->currentPhaseID(), 2);
    EXPECT_TRUE(fight->currentPhase()->isFirstPhase);
    EXPECT_FALSE(fight->currentPhase()->cutsceneIsRunning()) << "no second cutscene";
    EXPECT_FALSE(fight->enemyBoss->gameObject()->activeSelf());
    EXPECT_FALSE(fight->lionContainer->activeSelf());
    Step(16);
    const eng::Vec3 handler = zot::CameraManager::instance()->gameCameraHandler()->position();
    EXPECT_NEAR(handler.x, dozer->GetPosition().x + 10.0f, 0.5f) << "the camera shows the bulldozer first";
    EXPECT_FLOAT_EQ(dozer->speed, 2.0f);
    Step(120);
    const float start = zot::GameStats::instance()->BOSS01_POACHER_bulldozerStartSpeed.GetValueByCurrentDifficulty();
    Step(static_cast<int>((start - 2.0f) / 4.0f * 60.0f) + 10);
    EXPECT_FLOAT_EQ(dozer->speed, start) << "then it speeds up to its start speed";
    // Set down at the chase's start while the view still shows the machine, not pulled back into it.
    const float ringEnd = fight->ropeRight->transform()->position().x;
    for (zot::Character* hero : {quab, orvanel})
        EXPECT_GT(hero->GetPosition().x, ringEnd) << hero->gameObject()->name() << " starts out of the ring";
}

}  // namespace
