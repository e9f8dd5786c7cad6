// The film set's climbing sequence: the damagers' pictures by heading, what a touch does to a climbing
// and to a standing hero, the branches' release, turning and toggling, and the way over the set's ladders.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/movement/CharacterState_LADDER.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/devtools/StateDump.h"
#include "game/enemies/EnemyFixture.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/level/filmset/MG_DKbivio.h"
#include "game/minigames/level/filmset/MG_DKdamager.h"
#include "support/DirectLevelRun.h"
#include "tests/support/playthrough/PlaythroughDriver.h"

namespace {

using zot::MG_DKbivio;
using zot::MG_DKdamager;

class BarrelsAndBranches : public test::EnemyLevel {
protected:
    void SetUp() override {
        EnemyLevel::SetUp();
        Ground(-30, 30);  // the heroes' navigation agents need ground to stand on
    }
    // A damager with its three pictures, switched off like a template unless `live`.
    MG_DKdamager* Damager(bool live = true) {
        eng::GameObject* go = eng::GameObject::Create("Barrel");
        go->SetActive(false);
        auto* d = go->AddComponent<MG_DKdamager>();
        d->rotate = eng::GameObject::Create("Rotate", go->transform());
        d->falling = eng::GameObject::Create("Falling", go->transform());
        d->exploding = eng::GameObject::Create("Burst", go->transform());
        d->exploding->SetActive(false);
        if (live) go->SetActive(true);
        return d;
    }
    MG_DKbivio* Branch(const eng::Vec3& at, const eng::Vec3& target, MG_DKdamager* model = nullptr) {
        eng::GameObject* go = eng::GameObject::Create("Bivio");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* b = go->AddComponent<MG_DKbivio>();
        eng::GameObject* t = eng::GameObject::Create("Target");
        t->transform()->SetPosition(target);
        b->dirTarget = t->transform();
        b->damagerModel = model;
        return b;
    }
    static std::size_t LiveDamagers() {
        std::size_t n = 0;
        for (MG_DKdamager* d : eng::World::FindAll<MG_DKdamager>())
            if (!d->gameObject()->IsDestroyPending()) ++n;
        return n;
    }
    static eng::Collider* BodyOf(zot::Character* c) { return c->gameObject()->GetComponent<eng::Collider>(); }
};

TEST_F(BarrelsAndBranches, ADamagerShowsFallingOnlyStraightDownAndMirrorsByItsHeading) {
    const struct {
        eng::Vec3 dir;
        bool falling;
        float scaleX;
    } cases[] = {{{0, -1, 0}, true, 1},
                 {{-1, 0, 0}, false, 1},
                 {{1, 0, 0}, false, -1},
                 {{0, 1, 0}, false, -1},
                 {{-0.6f, -0.8f, 0}, false, 1}};
    MG_DKdamager* d = Damager();
    for (const auto& k : cases) {
        d->direction = k.dir;
        Step(1);
        EXPECT_EQ(d->falling->activeSelf(), k.falling) << k.dir.x << "," << k.dir.y;
        EXPECT_EQ(d->rotate->activeSelf(), !k.falling) << k.dir.x << "," << k.dir.y;
        EXPECT_FLOAT_EQ(d->transform()->localScale().x, k.scaleX) << k.dir.x << "," << k.dir.y;
    }
}

TEST_F(BarrelsAndBranches, ADamagerRollsAtItsSpeedStopsWhenBurstAndGoesWhenOffTheCourse) {
    MG_DKdamager* d = Damager();
    d->transform()->SetPosition({25, 5, 8});  // out of the heroes' way
    d->direction = {-1, 0, 0};
    d->speed = 3.0f;
    Step(60);
    EXPECT_NEAR(d->transform()->position().x, 22.0f, 0.1f);
    d->ApplyDamage(1.0f, {}, nullptr);
    EXPECT_TRUE(d->exploded);
    EXPECT_TRUE(d->exploding->activeSelf());
    EXPECT_FALSE(d->rotate->activeSelf());
    const float x = d->transform()->position().x;
    Step(30);
    EXPECT_FLOAT_EQ(d->transform()->position().x, x) << "a burst damager stays where it burst";

    eng::Ref<MG_DKdamager> lost = Damager();
    lost->transform()->SetPosition({25, -49, 8});
    lost->direction = {0, -1, 0};
    lost->speed = 10.0f;
    Step(20);
    EXPECT_EQ(lost.Get(), nullptr) << "one that fell off the course is taken away";
}

// A climbing hero only loses health (never below none, never more by a hit); a standing hero takes a
// hit. Either way the damager bursts.
TEST_F(BarrelsAndBranches, ATouchHurtsAClimbingHeroWithoutAHitReaction) {
    ASSERT_NE(BodyOf(orvanel), nullptr);
    const struct { float health, damage, left; } cases[] = {{5.0f, 1.0f, 4.0f}, {1.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.0f}};
    for (const auto& k : cases) {
        ASSERT_NE(orvanel->stateMachine->ChangeState<zot::CharacterState_LADDER>(), nullptr);
        orvanel->stats->health = k.health;
        MG_DKdamager* d = Damager();
        d->damage = k.damage;
        d->OnTriggerEnter(BodyOf(orvanel));
        EXPECT_FLOAT_EQ(orvanel->stats->health, k.left) << k.health;
        EXPECT_TRUE(d->exploded);
        EXPECT_TRUE(dynamic_cast<zot::CharacterState_LADDER*>(orvanel->currentState())) << "no hit reaction";
        d->OnTriggerEnter(BodyOf(orvanel));
        EXPECT_FLOAT_EQ(orvanel->stats->health, k.left) << "a burst damager hurts nobody";
    }

    const float before = quab->stats->health;
    MG_DKdamager* d = Damager();
    d->damage = 10.0f;
    d->OnTriggerEnter(BodyOf(quab));
    EXPECT_TRUE(d->exploded);
    EXPECT_LT(quab->stats->health, before) << "a standing hero takes the hit";
}

TEST_F(BarrelsAndBranches, AWorkingBranchTurnsDamagersAndANonWorkingOneLetsThemPass) {
    MG_DKbivio* b = Branch({0, 0, 0}, {0, -4, 0});
    b->gameObject()->SetActive(true);
    Step(1);
    for (const bool working : {true, false}) {
        b->working = working;
        MG_DKdamager* d = Damager();
        d->transform()->SetPosition({1, 0, 0});
        d->direction = {-1, 0, 0};
        eng::Collider* body = d->GetComponent<eng::Collider>();
        ASSERT_NE(body, nullptr) << "a damager brings its own box";
        b->OnTriggerEnter(body);
        EXPECT_EQ(d->direction, working ? eng::Vec3(0, -1, 0) : eng::Vec3(-1, 0, 0)) << working;
        EXPECT_EQ(d->transform()->position(), eng::Vec3(1, 0, 0)) << "only the heading changes";
    }
}

// Without ranges a branch releases only when told; with a range it releases at once and then within
// the range, and it toggles its working state within the other range.
TEST_F(BarrelsAndBranches, ABranchReleasesWhenToldOrOnItsTimerAndToggles) {
    MG_DKdamager* model = Damager(false);
    MG_DKbivio* quiet = Branch({0, 10, 0}, {-5, 10, 0}, model);
    quiet->gameObject()->SetActive(true);
    Step(120);
    EXPECT_EQ(LiveDamagers(), 0u);
    quiet->genera = true;
    Step(1);
    ASSERT_EQ(LiveDamagers(), 1u);
    EXPECT_FALSE(quiet->genera);

    MG_DKbivio* timed = Branch({0, 20, 0}, {5, 20, 0}, model);
    timed->minMaxRandomGeneration = {1.0f, 1.0f};
    timed->minMaxRandomTimeWorking = {0.5f, 0.5f};
    timed->gameObject()->SetActive(true);
    Step(1);
    EXPECT_EQ(LiveDamagers(), 2u) << "one at once";
    Step(40);
    EXPECT_FALSE(timed->working) << "toggled after half a second";
    Step(30);
    EXPECT_EQ(LiveDamagers(), 3u) << "the next a second later";
    EXPECT_TRUE(timed->working);
    MG_DKdamager* released = timed->Release();
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(released->direction, eng::Vec3(1, 0, 0));
    EXPECT_EQ(released->transform()->position(), eng::Vec3(0, 20, 0));
}

// Through the physics: a damager rolling into a working branch's zone is turned, and one rolling into
// a standing hero bursts on him.
TEST_F(BarrelsAndBranches, RollingIntoAZoneTurnsItAndIntoAHeroBurstsIt) {
    MG_DKbivio* b = Branch({20, 0.8f, 0}, {20, 10, 0});
    b->gameObject()->AddComponent<eng::BoxCollider>()->SetSize({1.2f, 1.2f, 2});
    b->GetComponent<eng::BoxCollider>()->SetTrigger(true);
    b->gameObject()->AddComponent<eng::RigidBody>()->SetKinematic(true);
    b->gameObject()->SetActive(true);
    MG_DKdamager* d = Damager();
    d->transform()->SetPosition({24, 0.8f, 0});
    d->direction = {-1, 0, 0};
    d->speed = 4.0f;
    Step(90);
    EXPECT_EQ(d->direction, eng::Vec3(0, 1, 0)) << "turned by the zone";

    MG_DKdamager* at = Damager();
    const eng::Vec3 hero = orvanel->GetPosition();
    at->transform()->SetPosition(hero + eng::Vec3{4, 1, 0});
    at->direction = {-1, 0, 0};
    at->speed = 4.0f;
    Step(90);
    EXPECT_TRUE(at->exploded) << "burst on the hero";
}

}  // namespace

namespace {

class FilmSetCourse : public test::DirectLevelRun {
protected:
    FilmSetCourse() : DirectLevelRun("zot-filmset-course") {}
};

// The film set's own course: once the level reaches it, barrels come down from the scaffold, are turned
// by the floor branch and roll along the heroes' way.
TEST_F(FilmSetCourse, BarrelsComeDownAndRollAlongTheHeroesWay) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_SET_draft"));
    Step(2);
    zot::LevelLogic* logic = zot::LevelLogic::Instance();
    ASSERT_NE(logic, nullptr);
    logic->GoTo("MG_DK");
    Step(1);
    ASSERT_NE(eng::World::FindByName("DK_COURSE"), nullptr) << "switched on by the sequence";
    bool rolledLeft = false;
    std::size_t most = 0;
    for (int i = 0; i < 60 * 12; ++i) {
        Step(1);
        const auto all = eng::World::FindAll<MG_DKdamager>();
        most = std::max(most, all.size());
        for (MG_DKdamager* d : all)
            if (d->direction.x < -0.99f && d->transform()->position().y < 1.5f) rolledLeft = true;
    }
    EXPECT_GE(most, 2u) << "released again and again";
    EXPECT_TRUE(rolledLeft) << "one was sent along the floor";
}

}  // namespace

namespace {

// The way over the set: its wall closes the street, so the driver's heroes (and the computer partner by
// his own areas) go up the left ladder, along the deck and down the right one on their way on, whatever
// barrels meet them there.
struct OverTheSet {
    const char* what;
    int humans;
};
void PrintTo(const OverTheSet& o, std::ostream* out) { *out << o.what; }

class FilmSetLadders : public test::DirectLevelRun, public ::testing::WithParamInterface<OverTheSet> {
protected:
    FilmSetLadders() : DirectLevelRun("zot-filmset-ladders") {}
    void SetUp() override {
        zot::PlayerSlotsPreset::humanPlayersOverride = GetParam().humans;
        DirectLevelRun::SetUp();
    }
    static void Place(zot::Character* c, const eng::Vec3& at) {
        c->transform()->SetPosition(at);
        if (eng::NavAgent* agent = c->navMeshAgent()) agent->Warp(at);
    }
};

TEST_P(FilmSetLadders, BothHeroesClimbOverTheSetAndGoOn) {
    constexpr float kWallX = 79.0f, kDeckY = 4.0f;
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_SET_draft"));
    Step(2);
    zot::LevelManager* lm = zot::LevelManager::instance();
    ASSERT_NE(lm, nullptr);
    zot::Character* heroes[] = {lm->quab.Get(), lm->orvanel.Get()};
    ASSERT_TRUE(heroes[0] && heroes[1]);
    // The level under way (its logic waiting at the first trigger), then the heroes where the café's
    // brawl leaves them, short of the course, as the sequence starts.
    zot::LevelLogic* logic = zot::LevelLogic::Instance();
    ASSERT_NE(logic, nullptr);
    const auto waiting = [&] {
        return zot::StateDump::GameStateName() == "BEATEMUP" && logic->currentLogicItem() &&
               logic->currentLogicItem()->gameObject()->name() == "TR_STREET";
    };
    for (int i = 0; i < 1200 && !waiting(); ++i) Step(1);
    ASSERT_TRUE(waiting());
    // The street's trigger, left waiting, would see them pass.
    eng::World::FindByName("TR_STREET")->SetActive(false);
    logic->GoTo("MG_DK");
    Step(1);
    ASSERT_EQ(logic->currentLogicItem()->gameObject()->name(), "TR_DK_END");
    Place(heroes[0], {64, 0, -1});
    Place(heroes[1], {63, 0, 1});
    playthrough::PlaythroughDriver driver(1);
    bool climbed[2] = {false, false};
    float highest[2] = {0, 0};
    const auto over = [&](zot::Character* h) { return h->GetPosition().x > kWallX + 1 && h->GetPosition().y < 0.5f; };
    long frame = 0;
    for (; frame < 60 * 120 && !(over(heroes[0]) && over(heroes[1])); ++frame) {
        driver.Step(frame);
        Step(1);
        for (int i = 0; i < 2; ++i) {
            climbed[i] |= dynamic_cast<zot::CharacterState_LADDER*>(heroes[i]->currentState()) != nullptr;
            highest[i] = std::max(highest[i], heroes[i]->GetPosition().y);
        }
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(heroes[i]->gameObject()->name());
        EXPECT_TRUE(over(heroes[i])) << driver.WhereItStands();
        EXPECT_TRUE(climbed[i]);
        EXPECT_GT(highest[i], kDeckY - 0.5f) << "over the deck, not through the wall";
    }
}

INSTANTIATE_TEST_SUITE_P(Heroes, FilmSetLadders,
                         ::testing::Values(OverTheSet{"two players", 2}, OverTheSet{"a player and the partner", 1}));

}  // namespace
