// The roof test level played in process: the danger grid and the partner stepping out of it, a chimney's
// stick sweep, the sweep's damage cap and states, the falling food and its puddle, the explosive hot dog
// thrown back at the helicopter, the helicopter's sub-phases, the two phases of the fight to the level's
// end, and a retry from the checkpoint before it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/ai/AI.h"
#include "game/bosses/chimneysweep/BOSS04_CHIMNEYSWEEP_Chimney.h"
#include "game/bosses/chimneysweep/BOSS04_CHIMNEYSWEEP_Food.h"
#include "game/bosses/chimneysweep/BOSS04_CHIMNEYSWEEP_Helicopter.h"
#include "game/bosses/chimneysweep/BossFight_BOSS04_CHIMNEYSWEEP.h"
#include "game/bosses/chimneysweep/CharacterState_DEAD_CHIMNEYSWEEP.h"
#include "game/bosses/chimneysweep/CharacterStats_CHIMNEYSWEEP.h"
#include "game/bosses/chimneysweep/ExplosiveHotDog.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_SPAWN.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/devtools/PlayerView.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/pools/PoolManager.h"
#include "game/props/Placement.h"
#include "support/EngineFixture.h"
#include "support/LevelTestHelpers.h"
#include "support/ScriptedPad.h"

namespace {

using Fight = zot::BossFight_BOSS04_CHIMNEYSWEEP;
using Heli = zot::BOSS04_CHIMNEYSWEEP_Helicopter;
using zot::Character;

template <class T>
T* StateOf(Character* c) {
    return c ? dynamic_cast<T*>(c->currentState()) : nullptr;
}

class RoofTestLevel : public test::BossTestLevelFixture {
protected:
    void Load(int humans = 2) {
        LoadBossLevel("LVL_ROOFTEST", humans);
        Bind();
    }
    void Bind() {
        BindBossLevel();
        FindFight("BOSS04_CHIMNEYSWEEP", fight);
        sweep = fight->chimneysweep.Get();
        heli = fight->helicopter.Get();
        ASSERT_TRUE(sweep && heli);
    }
    bool WalkIntoTheFight() {
        for (int i = 0; i < 600 && !fight->isRunning(); ++i) {
            quabPad->state().moveVector = {1, 0, 0};
            if (orvanelPad) orvanelPad->state().moveVector = {1, 0, 0};
            Step();
        }
        quabPad->state().moveVector = {};
        if (orvanelPad) orvanelPad->state().moveVector = {};
        return fight->isRunning();
    }
    Fight::Phase1* P1() const { return dynamic_cast<Fight::Phase1*>(fight->currentPhase()); }
    Fight::Phase2* P2() const { return dynamic_cast<Fight::Phase2*>(fight->currentPhase()); }
    // Out of the camera's keep-in-view clamp too, so that a hero can be put anywhere on the roof.
    static void Put(Character* c, const eng::Vec3& at) {
        if (auto* clamp = c->gameObject()->GetComponent<zot::ClampInCameraArea>()) clamp->SetEnabled(false);
        zot::BossFightPhase::SetCharacterPosition(c, at);
    }
    eng::Vec3 Center() const { return fight->center->position(); }
    // Every henchman out of the fight.
    void BeatTheHenchmen() {
        for (auto& h : fight->_henchmens)
            if (h) h->gameObject()->SetActive(false);
    }
    // The henchmen would beat two heroes who only stand and watch.
    void KeepTheHeroesUp() {
        for (Character* hero : {quab, orvanel}) hero->stats->health = hero->stats->maxHealth;
    }
    // The first phase brought to its end: the sweep beaten for good after his men.
    void WinPhase1() {
        P1()->_subPhase = Fight::Phase1::SUBPHASE::LAST_SUBPHASE;
        sweep->gameObject()->SetActive(true);
        Step();  // his stats start up on his first activation
        sweep->stats->health = 0.0f;
        Step(2);
    }
    template <class P>
    bool StepUntilHeliIn(int frames) {
        for (int i = 0; i < frames && !dynamic_cast<P*>(heli->currentPhase()); ++i) Step();
        return dynamic_cast<P*>(heli->currentPhase()) != nullptr;
    }

    Fight* fight = nullptr;
    Character* sweep = nullptr;
    Heli* heli = nullptr;
};

// ---- the danger grid ----

TEST_F(RoofTestLevel, TheGridTruncatesTowardTheCentreAndKeysItsCells) {
    Load();
    struct Case {
        float dx;
        float dz;
        const char* key;
    };
    for (const Case& c :
         {Case{4, 0, "1_0"}, Case{-3, 0, "0_0"}, Case{-3.4f, 0, "-1_0"}, Case{-7, 4, "-2_1"}, Case{3.3f, -3.3f, "0_0"}})
        EXPECT_EQ(fight->GetMapKey(Center() + eng::Vec3{c.dx, 0, c.dz}), c.key) << c.dx << "," << c.dz;
}

TEST_F(RoofTestLevel, TheNearestFreeCellFacesTheCentreAndEveryRegistrationCounts) {
    Load();
    eng::GameObject* bomb = eng::World::FindByName("RoofCenter");
    bool bad = true;
    EXPECT_EQ(fight->GetNearestFreeCell(Center(), bad).x, Center().x);
    EXPECT_FALSE(bad);
    fight->AddObjectToAvoid(bomb);
    fight->AddObjectToAvoid(bomb);
    const eng::Vec3 free = fight->GetNearestFreeCell(Center(), bad);
    EXPECT_TRUE(bad);
    EXPECT_NEAR(free.x, Center().x - Fight::CELL_SIZE, 1e-4f);  // (-1, 0) before (1, 0) in scan order
    EXPECT_NEAR(free.z, Center().z, 1e-4f);
    // From far outside the block, an occupied cell still sends the hero back into it.
    const std::string farKey = fight->GetMapKey(Center() + eng::Vec3{27, 0, 0});
    ASSERT_EQ(farKey, "8_0");
    fight->GetMapCell(farKey).emplace_back(bomb);
    const eng::Vec3 back = fight->GetNearestFreeCell(Center() + eng::Vec3{27, 0, 0}, bad);
    EXPECT_TRUE(bad);
    EXPECT_NEAR(back.x, Center().x + 4 * Fight::CELL_SIZE, 1e-4f);
    fight->RemoveObjectToAvoid(bomb);
    fight->GetNearestFreeCell(Center(), bad);
    EXPECT_TRUE(bad) << "one removal of a twice-registered object leaves it in its cell";
    fight->RemoveObjectToAvoid(bomb);
    fight->GetNearestFreeCell(Center(), bad);
    EXPECT_FALSE(bad);
}

TEST_F(RoofTestLevel, TheComputerPartnerStepsOutFromUnderFallingFood) {
    Load(1);
    ASSERT_FALSE(zot::IsHuman(orvanel));
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    ASSERT_NE(P2(), nullptr);
    Step(30);
    // Something lies in the partner's cell, the double-wide one at the centre.
    eng::GameObject* bomb = heli->ground->gameObject();
    Put(orvanel, Center() + eng::Vec3{1, 0, 0});
    Step();
    fight->AddObjectToAvoid(bomb);
    const std::string cell = fight->GetMapKey(orvanel->GetPosition());
    ASSERT_EQ(cell, "0_0");
    for (int i = 0; i < 600 && fight->GetMapKey(orvanel->GetPosition()) == cell; ++i) Step();
    EXPECT_NE(fight->GetMapKey(orvanel->GetPosition()), cell) << "the partner stayed under the hot dog";
}

// The helicopter's cut-scene gives the partner his own chart anew, which drops the nodes he had; the
// avoidance has to be his from the cut-scene's end on.
TEST_F(RoofTestLevel, ThePartnerKeepsAvoidingTheFoodPastTheHelicoptersCutscene) {
    Load(1);
    ASSERT_FALSE(zot::IsHuman(orvanel));
    ASSERT_TRUE(WalkIntoTheFight());
    eng::GameObject* go = eng::GameObject::Create("CS_HELICOPTER_TEST");
    go->SetActive(false);
    go->AddComponent<eng::TimelineDirector>()->SetAsset(
        eng::TimelineAsset::Parse(R"({ "duration": 1, "tracks": [] })", "helicopter"));
    fight->csPhase1ToPhase2 = go->AddComponent<zot::Cutscene>();
    go->SetActive(true);
    WinPhase1();
    ASSERT_NE(P2(), nullptr);
    ASSERT_TRUE(P2()->cutsceneIsRunning());
    for (int i = 0; i < 60 * 10 && P2()->cutsceneIsRunning(); ++i) Step();
    ASSERT_FALSE(P2()->cutsceneIsRunning());
    auto* commander = dynamic_cast<zot::CharacterCommander_CPU*>(orvanel->commander.Get());
    ASSERT_NE(commander, nullptr);
    auto* runner = commander->flowchartInput() ? dynamic_cast<zot::AI_FC*>(commander->flowchartInput()->ai()) : nullptr;
    ASSERT_NE(runner, nullptr);
    bool avoids = false;
    for (const auto& [id, node] : runner->execAlwaysNodesByID())
        avoids |= dynamic_cast<Fight::MOVE_AWAY_FROM_BOMBS*>(node.get()) != nullptr;
    EXPECT_TRUE(avoids) << "the partner lost his avoidance of the falling food";
}

// ---- the chimney ----

TEST_F(RoofTestLevel, AChimneysStickStrikesTheHeroInItsWedgeAndNeverAnEnemy) {
    Load();
    zot::BOSS04_CHIMNEYSWEEP_Chimney* chimney = fight->chimneyList.front().Get();
    ASSERT_TRUE(chimney && chimney->hitAreas.size() == 4);
    const eng::Vec3 c = chimney->transform()->position();
    eng::Vec3 toPoint0 = chimney->hitAreas[0]->position() - c;
    toPoint0.y = 0;
    Put(quab, c + toPoint0.Normalized() * 3.0f);
    Put(orvanel, c + eng::Vec3{30, 0, 0});
    Step(2);
    EXPECT_EQ(chimney->ProcessAttack(2), 0) << "a point 90 degrees away missed him";
    const float before = quab->stats->health;
    EXPECT_EQ(chimney->ProcessAttack(0), 1);
    Step();
    EXPECT_LT(quab->stats->health, before);
    // A thug standing in the same wedge is never struck.
    Character* thug = fight->SpawnHenchman();
    ASSERT_NE(thug, nullptr);
    Put(quab, c + eng::Vec3{30, 0, 0});
    Put(thug, c + toPoint0.Normalized() * 3.0f);
    Step(2);
    EXPECT_EQ(chimney->ProcessAttack(0), 0);
}

// ---- the sweep ----

TEST_F(RoofTestLevel, TheSweepTakesCappedDamageAndGetsUpAtOnceWhileHealthIsLeft) {
    Load();
    for (const auto& [damage, cap, taken] :
         {std::tuple{20.0f, 8.0f, 8.0f}, std::tuple{5.0f, 8.0f, 5.0f}, std::tuple{-3.0f, 8.0f, 0.0f}})
        EXPECT_EQ(zot::CharacterStats_CHIMNEYSWEEP::Cap(damage, cap), taken) << damage;
    sweep->gameObject()->SetActive(true);
    Step(2);
    sweep->stats->health = 30.0f;
    sweep->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
    Step(2);
    EXPECT_EQ(StateOf<zot::CharacterState_STUNNED>(sweep), nullptr) << "he stayed down with health left";
    // Beaten, he stands in his stunned pose, held for the cutscene, with his stick broken.
    sweep->stateMachine->ChangeState<zot::CharacterState_DEAD_CHIMNEYSWEEP>();
    Step();
    EXPECT_TRUE(StateOf<zot::CharacterState_CUTSCENE>(sweep) || StateOf<zot::CharacterState_DEAD_CHIMNEYSWEEP>(sweep));
    auto* stats = zot::CharacterStats_CHIMNEYSWEEP::Get(sweep);
    ASSERT_TRUE(stats && stats->brokenStick);
    EXPECT_TRUE(stats->brokenStick->activeSelf());
    EXPECT_EQ(test::CountGameErrors(errors), 0) << errors.front();
}

// ---- phase 1 ----

TEST_F(RoofTestLevel, ThePhaseStrikesFromTheChimneysThenBringsTheSweepOntoTheRoof) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    ASSERT_NE(P1(), nullptr);
    EXPECT_FALSE(sweep->gameObject()->activeSelf());
    // With inChimneyTimes 2: three strikes, then the jump out after the third's pause.
    int strikes = 0;
    bool wasShown = false;
    for (int i = 0; i < 60 * 40 && P1()->chimneySweepMode == Fight::Phase1::CHYMNEYSWEEP_MODE::IN_CHYMNEY; ++i) {
        bool shown = false;
        for (const auto& ch : fight->chimneyList)
            shown |= ch && ch->chimneysweepAnimator && ch->chimneysweepAnimator->gameObject()->activeSelf();
        if (shown && !wasShown) ++strikes;
        wasShown = shown;
        KeepTheHeroesUp();
        Step();
    }
    EXPECT_EQ(strikes, 3);
    EXPECT_EQ(P1()->chimneySweepMode, Fight::Phase1::CHYMNEYSWEEP_MODE::ON_ROOF);
    for (int i = 0; i < 60 * 4 && !sweep->gameObject()->activeSelf(); ++i) {
        KeepTheHeroesUp();
        Step();
    }
    EXPECT_TRUE(sweep->gameObject()->activeSelf()) << "the sweep never landed on the roof";
    EXPECT_TRUE(fight->smokeRendererContainer->activeSelf());
}

TEST_F(RoofTestLevel, AtATenthOfHisHealthTheSweepHidesUntilHisMenAreBeaten) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    Step(120);
    ASSERT_FALSE(fight->_henchmens.empty()) << "no henchman climbed up";
    sweep->gameObject()->SetActive(true);
    Step();
    sweep->stats->health = sweep->stats->maxHealth * 0.1f;
    Step();
    EXPECT_EQ(P1()->_subPhase, Fight::Phase1::SUBPHASE::WAIT_FREE_FROM_ENEMIES);
    sweep->stats->health = 3.0f;
    Step();
    EXPECT_EQ(sweep->stats->health, 50.0f) << "damage while he hides is undone";
    // Left alone, he runs to a chimney's foot and jumps in.
    Put(quab, Center() + eng::Vec3{-18, 0, -3});
    Put(orvanel, Center() + eng::Vec3{18, 0, -3});
    for (int i = 0; i < 60 * 10 && sweep->gameObject()->activeSelf(); ++i) {
        KeepTheHeroesUp();
        Step();
    }
    EXPECT_FALSE(sweep->gameObject()->activeSelf()) << "he never got into a chimney";
    const std::size_t men = fight->_henchmens.size();
    Step(120);
    EXPECT_LE(fight->_henchmens.size(), men) << "no new henchmen while he hides";
    BeatTheHenchmen();
    Step();
    EXPECT_EQ(P1()->_subPhase, Fight::Phase1::SUBPHASE::LAST_SUBPHASE);
    for (int i = 0; i < 60 * 4 && !sweep->gameObject()->activeSelf(); ++i) Step();
    EXPECT_TRUE(sweep->gameObject()->activeSelf());
    sweep->stats->health = 0.0f;
    Step(2);
    EXPECT_NE(P2(), nullptr);
}

// The sweep brought down to a tenth just as a henchman appears on his point, before the man's walk in has
// begun: the spawning stops, but that man still walks in and fights, and the fight goes on once he is
// beaten (left in his entrance he took no blow and the fight waited for him for good).
TEST_F(RoofTestLevel, AHenchmanSpawnedAsTheSpawningStopsStillWalksIn) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    sweep->gameObject()->SetActive(true);
    Step();
    Character* fresh = nullptr;
    for (int i = 0; i < 600 && !fresh; ++i) {
        const std::size_t before = fight->_henchmens.size();
        KeepTheHeroesUp();
        Step();
        if (fight->_henchmens.size() > before) fresh = fight->_henchmens.back().Get();
    }
    ASSERT_NE(fresh, nullptr) << "no henchman came";
    ASSERT_FALSE(fresh->drawer->gameObject()->activeSelf()) << "still hidden on his point, his walk not begun";
    sweep->stats->health = sweep->stats->maxHealth * 0.1f;
    Step();
    ASSERT_EQ(P1()->_subPhase, Fight::Phase1::SUBPHASE::WAIT_FREE_FROM_ENEMIES);
    const auto entering = [&] { return !fresh->currentState() || StateOf<zot::CharacterState_SPAWN>(fresh); };
    for (int i = 0; i < 60 * 10 && entering(); ++i) {
        KeepTheHeroesUp();
        Step();
    }
    EXPECT_FALSE(entering()) << "he stayed in his entrance";
    EXPECT_TRUE(fresh->drawer->gameObject()->activeSelf());
}

// His men beaten while he is still running to his chimney, the fight brings him out again just as he jumps
// in: the jump is called off, and he stays on the roof to be beaten.
TEST_F(RoofTestLevel, TheSweepBroughtOutAsHeJumpsInStaysOnTheRoof) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    ASSERT_NE(P1(), nullptr);
    sweep->gameObject()->SetActive(true);
    Step();
    zot::BOSS04_CHIMNEYSWEEP_Chimney* chimney = fight->chimneyList.front().Get();
    ASSERT_NE(chimney, nullptr);
    chimney->EnterInChimney(sweep);
    const auto alive = std::make_shared<int>(0);  // the routine's phase stays for the whole test
    zot::Game::existing()->StartRoutine(Fight::Phase1::SpawnChimneysweep(P1(), alive, chimney, false));
    for (int i = 0; i < 60; ++i) {
        KeepTheHeroesUp();
        Step();
    }
    EXPECT_TRUE(sweep->gameObject()->activeSelf()) << "the jump he had begun took him off the roof for good";
    // A jump in left alone still takes him off it.
    chimney->EnterInChimney(sweep);
    Step(30);
    EXPECT_FALSE(sweep->gameObject()->activeSelf());
}

TEST_F(RoofTestLevel, TheHenchmenStopAtTheirCapAndAFallenOneFreesHisPlace) {
    Load();
    fight->maxHenchemenQty = 2;
    ASSERT_NE(fight->SpawnHenchman(), nullptr);
    ASSERT_NE(fight->SpawnHenchman(), nullptr);
    EXPECT_EQ(fight->SpawnHenchman(), nullptr);
    fight->_henchmens.front()->gameObject()->SetActive(false);
    EXPECT_NE(fight->SpawnHenchman(), nullptr);
    EXPECT_FALSE(fight->AreAllEnemiesDead());
}

// ---- the helicopter and its food ----

TEST_F(RoofTestLevel, AHotDogFallsInAboutASecondAndHitsWhoeverDoesNotBlock) {
    Load();
    Put(quab, Center());
    Put(orvanel, Center() + eng::Vec3{12, 0, 0});
    Step(2);
    auto* dog = zot::PoolManager::instance()->Get<zot::BOSS04_CHIMNEYSWEEP_HotDog>("HelicopterHotDog");
    ASSERT_NE(dog, nullptr);
    heli->hotDogSpawnPosition->SetPosition(Center() + eng::Vec3{0.5f, 10, 0});
    const float before = quab->stats->health;
    dog->Drop(heli);
    int frames = 0;
    while (dog->gameObject()->activeSelf() && frames < 180) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 1.1f, 0.1f);
    Step();
    EXPECT_LT(quab->stats->health, before);
    EXPECT_EQ(orvanel->stats->health, orvanel->stats->maxHealth);
}

TEST_F(RoofTestLevel, AMayoPuddleDrainsAHumanHeroOverItsSecondsButNotTheComputerPartner) {
    Load(1);
    // Only the puddle may touch their health: no henchman comes to hit the partner meanwhile.
    fight->maxHenchemenQty = 0;
    BeatTheHenchmen();
    Put(quab, Center() + eng::Vec3{-10, 0, 0});
    Put(orvanel, Center() + eng::Vec3{10, 0, 0});
    Step(2);
    auto* pool = zot::PoolManager::instance();
    const float quabBefore = quab->stats->health;
    const float orvanelBefore = orvanel->stats->health;
    for (Character* hero : {quab, orvanel}) {
        auto* splash = pool->Get<zot::BOSS04_CHIMNEYSWEEP_MayoSplash>("HelicopterMayoSplash");
        ASSERT_NE(splash, nullptr);
        splash->duration = splash->_statsModifier.duration = 4.0f;  // the class's own length, not the roof's
        splash->transform()->SetPosition(hero->GetPosition());
    }
    Step(2);
    EXPECT_EQ(quab->stats->health, quabBefore - 5.0f);
    EXPECT_EQ(orvanel->stats->health, orvanelBefore) << "the computer partner loses nothing in the puddle";
    Put(quab, Center() + eng::Vec3{-16, 0, 0});  // out of the puddle at once: the drain goes on
    Step(60 * 4);
    EXPECT_EQ(quab->stats->health, quabBefore - 20.0f);
    EXPECT_EQ(orvanel->stats->health, orvanelBefore) << "nor once the drain is over";
}

TEST_F(RoofTestLevel, AMayoBottleThrownWhileTheRiderShowsNoFrameLeavesFromTheDropPoint) {
    Load();
    auto* mayo = zot::PoolManager::instance()->Get<zot::BOSS04_CHIMNEYSWEEP_Mayo>("HelicopterMayo");
    ASSERT_NE(mayo, nullptr);
    heli->charChimneySweepAnimator = nullptr;
    heli->hotDogSpawnPosition->SetPosition(Center() + eng::Vec3{2, 8, 0});
    mayo->Drop(heli);
    EXPECT_NEAR((mayo->transform()->position() - (Center() + eng::Vec3{2, 8, 0})).Length(), 0.0f, 1e-4f);
}

TEST_F(RoofTestLevel, OnlyASideDropLosesHitPointsAndItHandsOverToTheChargeAtForty) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    ASSERT_TRUE(StepUntilHeliIn<Heli::Phase_DROP_FROM_TOP>(120));
    heli->ExplosionHit();
    EXPECT_EQ(heli->hp, 100.0f) << "a top drop takes no hit points";
    heli->ChangePhase(std::make_unique<Heli::Phase_DROP_FROM_SIDE>(heli));
    for (int hit = 1; hit <= 5; ++hit) {
        heli->ExplosionHit();
        Step();
        EXPECT_NE(dynamic_cast<Heli::Phase_DROP_FROM_SIDE*>(heli->currentPhase()), nullptr) << "hit " << hit;
    }
    heli->ExplosionHit();
    Step();
    EXPECT_EQ(heli->hp, 40.0f);
    EXPECT_NE(dynamic_cast<Heli::Phase_FASTCHARGE*>(heli->currentPhase()), nullptr);
    heli->ExplosionHit();
    EXPECT_EQ(heli->hp, 40.0f) << "a charge takes no hit points";
}

TEST_F(RoofTestLevel, TheShadowDarkensWithHeightAndFadesAwayFromTheCentre) {
    struct Case {
        float height;
        float distance;
        float alpha;
    };
    for (const Case& c :
         {Case{5, 0, 0.5f}, Case{9, 0, 0.1334f}, Case{-1, 0, 1.0f}, Case{0, 7.5f, 0.5005f}, Case{0, 10.5f, 0.0f}})
        EXPECT_NEAR(Heli::ShadowAlpha(c.height, c.distance), c.alpha, 1e-3f) << c.height << " " << c.distance;
}

TEST_F(RoofTestLevel, AnExplosiveHotDogThrownBackHitsTheHelicopterAndOneLeftInHandGoesOffThere) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    ASSERT_TRUE(StepUntilHeliIn<Heli::Phase_DROP_FROM_TOP>(120));
    heli->ChangePhase(std::make_unique<Heli::Phase_DROP_FROM_SIDE>(heli));
    Step();
    auto t = heli->explosiveHotDogTemplate.Get();
    ASSERT_NE(t, nullptr);
    eng::GameObject* go = eng::Instantiate(t, quab->GetPosition() + eng::Vec3{0.5f, 0, 0}, eng::Quat::identity());
    go->SetActive(true);
    auto* dog = go->GetComponent<zot::ExplosiveHotDog>();
    ASSERT_NE(dog, nullptr);
    Step(2);
    ASSERT_TRUE(dog->TryToPick(quab, nullptr) || quab->interactions->PutInHand(dog));
    Step(2);
    const float hp = heli->hp;
    dog->Throw(eng::Vec3{1, 0, 0});
    EXPECT_TRUE(dog->_aimHelicopter);
    eng::Ref<zot::ExplosiveHotDog> thrown(dog);
    for (int i = 0; i < 600 && thrown && !thrown->exploded(); ++i) Step();
    EXPECT_EQ(heli->hp, hp - heli->explosionHitDMG);
    // A second one left in the hands until its fuse runs out: it goes off there and he lets go.
    go = eng::Instantiate(t, quab->GetPosition() + eng::Vec3{0.5f, 0, 0}, eng::Quat::identity());
    go->SetActive(true);
    eng::Ref<zot::ExplosiveHotDog> held(go->GetComponent<zot::ExplosiveHotDog>());
    Step(2);
    ASSERT_TRUE(held->TryToPick(quab, nullptr) || quab->interactions->PutInHand(held.Get()));
    held->_timer = 0.05f;
    Step(3);
    EXPECT_FALSE(held);
    EXPECT_EQ(quab->interactions->GetFirstItemInHands(), nullptr);
    // A third goes off in a henchman's hands as he swings to throw it: its blast makes him let go of it
    // first, and goes on hitting with the blow it began with.
    Character* thug = fight->_henchmens.empty() ? fight->SpawnHenchman() : fight->_henchmens.front().Get();
    ASSERT_NE(thug, nullptr);
    go = eng::Instantiate(t, thug->GetPosition() + eng::Vec3{0.5f, 0, 0}, eng::Quat::identity());
    go->SetActive(true);
    eng::Ref<zot::ExplosiveHotDog> swung(go->GetComponent<zot::ExplosiveHotDog>());
    Step(2);
    ASSERT_TRUE(thug->interactions->PutInHand(swung.Get()));
    ASSERT_NE(thug->stateMachine->ChangeState<zot::CharacterState_THROW>(), nullptr);
    const float before = thug->stats->health;
    swung->Explode();
    EXPECT_LT(thug->stats->health, before) << "the blast hit him";
    Step(3);
    EXPECT_FALSE(swung);
    EXPECT_EQ(thug->interactions->GetFirstItemInHands(), nullptr);
}

// ---- what a player sees of it ----

// The player's view shows the helicopter's body at each of its moves and whether its body hurts, each hot
// dog with its fuse, lying free or in a hero's hands, and the shadow of food coming down where it lands.
TEST_F(RoofTestLevel, TheViewShowsTheHelicopterAtItsMovesTheHotDogsAndWhatIsAboutToLand) {
    using Move = zot::PlayerView::Craft::Move;
    Load();
    EXPECT_TRUE(zot::PlayerView::Read().crafts.empty()) << "parked before the fight";
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    ASSERT_TRUE(StepUntilHeliIn<Heli::Phase_DROP_FROM_TOP>(120));
    const auto craft = [] {
        const zot::PlayerView v = zot::PlayerView::Read();
        EXPECT_EQ(v.crafts.size(), 1u);
        return v.crafts.empty() ? zot::PlayerView::Craft{} : v.crafts.front();
    };
    EXPECT_EQ(craft().move, Move::PASSES);
    EXPECT_NEAR((craft().position - heli->BodyPosition()).Length(), 0.0f, 1e-4f);
    using Side = Heli::Phase_DROP_FROM_SIDE;
    using Charge = Heli::Phase_FASTCHARGE;
    struct Case {
        bool side;
        int state;
        bool edge;
        Move seen;
    };
    for (const Case c : {Case{true, static_cast<int>(Side::STATE::REACH_TARGET), true, Move::FLIES},
                         Case{true, static_cast<int>(Side::STATE::STAY_AND_DROP), false, Move::HOVERS},
                         Case{false, static_cast<int>(Charge::STATE::REACH_TARGET), true, Move::FLIES},
                         Case{false, static_cast<int>(Charge::STATE::CHARGE_INTRO), false, Move::WINDS_UP},
                         Case{false, static_cast<int>(Charge::STATE::CHOO_CHOO), true, Move::CHARGES}}) {
        SCOPED_TRACE(std::string(c.side ? "side drop, state " : "charge, state ") + std::to_string(c.state));
        // Begun, then put in the state at hand.
        if (c.side) {
            heli->ChangePhase(std::make_unique<Side>(heli));
            static_cast<Side*>(heli->currentPhase())->_state = static_cast<Side::STATE>(c.state);
        } else {
            heli->ChangePhase(std::make_unique<Charge>(heli));
            static_cast<Charge*>(heli->currentPhase())->_state = static_cast<Charge::STATE>(c.state);
        }
        heli->damagerCollider->SetEnabled(c.edge);
        EXPECT_EQ(craft().move, c.seen);
        EXPECT_EQ(craft().hurts, c.edge);
    }
    heli->ChangePhase(std::make_unique<Side>(heli));
    Step();
    // A hot dog by the heavy hero: lying with its fuse burning, then in his hands.
    eng::GameObject* go = eng::Instantiate(heli->explosiveHotDogTemplate.Get(),
                                           quab->GetPosition() + eng::Vec3{0.5f, 0, 0}, eng::Quat::identity());
    go->SetActive(true);
    auto* dog = go->GetComponent<zot::ExplosiveHotDog>();
    ASSERT_NE(dog, nullptr);
    Step(2);
    const auto bomb = [] {
        const zot::PlayerView v = zot::PlayerView::Read();
        EXPECT_EQ(v.bombs.size(), 1u);
        return v.bombs.empty() ? zot::PlayerView::Bomb{} : v.bombs.front();
    };
    EXPECT_TRUE(bomb().lying);
    EXPECT_EQ(bomb().carrier, 0u);
    EXPECT_NEAR(bomb().fuse, dog->timer() / zot::ExplosiveHotDog::FUSE_SPEED, 1e-4f);
    EXPECT_EQ(bomb().blast, zot::ExplosiveHotDog::EXPLOSION_RADIUS);
    ASSERT_TRUE(dog->TryToPick(quab, nullptr) || quab->interactions->PutInHand(dog));
    Step(2);
    EXPECT_FALSE(bomb().lying);
    EXPECT_EQ(bomb().carrier, quab->InstanceId());
    go->SetActive(false);
    // Food coming down: its shadow on the floor below it, as wide as its landing hits.
    auto* food = zot::PoolManager::instance()->Get<zot::BOSS04_CHIMNEYSWEEP_HotDog>("HelicopterHotDog");
    ASSERT_NE(food, nullptr);
    heli->hotDogSpawnPosition->SetPosition(Center() + eng::Vec3{3, 10, 1});
    food->Drop(heli);
    Step();
    const zot::PlayerView v = zot::PlayerView::Read();
    ASSERT_FALSE(v.dangers.empty());
    EXPECT_NEAR(v.dangers[0].position.x, Center().x + 3.0f, 1e-3f);
    EXPECT_NEAR(v.dangers[0].position.z, Center().z + 1.0f, 1e-3f);
    EXPECT_NEAR(v.dangers[0].position.y, heli->ground->position().y, 1e-3f);
    EXPECT_EQ(v.dangers[0].radius, food->hitRadius);
}

// ---- the whole fight, and a retry ----

TEST_F(RoofTestLevel, TheCrashEndsTheFightFiveSecondsLaterAndTheLevelIsComplete) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    ASSERT_NE(P2(), nullptr);
    ASSERT_TRUE(StepUntilHeliIn<Heli::Phase_DROP_FROM_TOP>(120));
    EXPECT_TRUE(heli->gameObject()->activeSelf());
    EXPECT_FALSE(sweep->gameObject()->activeSelf());
    heli->ChangePhase(std::make_unique<Heli::Phase_FASTCHARGE>(heli));
    Step();
    EXPECT_EQ(P2()->_subPhase, Fight::Phase2::SUBPHASE::WAIT_FREE_FROM_ENEMIES);
    BeatTheHenchmen();
    Step(2);
    EXPECT_EQ(P2()->_subPhase, Fight::Phase2::SUBPHASE::LAST_SUBPHASE);
    EXPECT_NE(dynamic_cast<Heli::Phase_DROP_FROM_SIDE*>(heli->currentPhase()), nullptr) << "held in the side drop";
    heli->hp = 0.0f;
    Step();
    EXPECT_NE(dynamic_cast<Heli::Phase_ENDING*>(heli->currentPhase()), nullptr);
    Step(60 * 4);
    EXPECT_TRUE(fight->isRunning());
    zot::Game* game = zot::Game::instance();
    for (int i = 0; i < 60 * 6 && !game->IsState<zot::GameState_LEVELCOMPLETE>(); ++i) Step();
    EXPECT_TRUE(game->IsState<zot::GameState_LEVELCOMPLETE>());
}

TEST_F(RoofTestLevel, ARetryFromTheCheckpointBeginsTheFightAgainOnTheRoof) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    ASSERT_NE(P2(), nullptr);
    quab->stats->health = 0.0f;
    orvanel->stats->health = 0.0f;
    zot::Game* game = zot::Game::instance();
    for (int i = 0; i < 900 && !game->IsState<zot::GameState_GAMEOVER>(); ++i) Step();
    ASSERT_TRUE(game->IsState<zot::GameState_GAMEOVER>());
    game->Restart();
    Step(2);
    Bind();
    EXPECT_EQ(test::CurrentLogicItemName(), "TR_ROOF") << "the level resumes at the checkpoint before the fight";
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_NE(P1(), nullptr);
    EXPECT_FALSE(heli->gameObject()->activeSelf());
    EXPECT_LT(quab->GetPosition().x, Center().x);
    EXPECT_FLOAT_EQ(heli->hp, 100.0f);
}

}  // namespace
