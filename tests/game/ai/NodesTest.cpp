// Library nodes in a level with both heroes: the search-book-and-approach composite, the give-way and
// avoidance corrections, attacks in range, the heroes' choice of how many attackers they take, and an
// enemy's slot switched off behind the edge of the floor and back on once its place is reachable.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "game/CameraTestRig.h"
#include "game/HeroesLevel.h"
#include "game/ai/AI.h"
#include "game/ai/nodes/Nodes.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/Game.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec3;
using test::ExpectVec3;
using zot::AIContext;
using zot::Character;
using zot::CharacterSlot;
using BS = zot::InputState::ButtonState;
using TT = zot::CharacterStats::TARGET_TYPE;

struct PadSeen {
    bool ran = false;
    bool booked = false;
    BS run = BS::OFF;
};
PadSeen continuationSaw, afterChainSaw;

// Notes what the pad and the booking look like where it runs.
class TEST_NODES_SPY : public zot::ZFC::Task {
public:
    bool afterChain = false;
    void Do() override {
        PadSeen& seen = afterChain ? afterChainSaw : continuationSaw;
        seen.ran = true;
        seen.booked = character() && character()->GetBookedSlot();
        if (context()->inputState.run == BS::PRESSING) seen.run = BS::PRESSING;
    }
};
const auto kRegSpy = eng::Register<TEST_NODES_SPY, zot::ZFC::Task>("TEST_NODES_SPY");

class Nodes : public test::HeroesLevel {
protected:
    void Floor(const Vec3& centre, const Vec3& size) {
        auto* f = eng::GameObject::Create("Floor");
        f->transform()->SetPosition(centre);
        f->AddComponent<eng::NavMeshSource>()->size = size;
    }
    void BuildNav() {
        eng::Nav::InvalidateAll();
        ASSERT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));
    }
    static void Place(Character* c, const Vec3& p) {
        c->transform()->SetPosition(p);
        if (eng::NavAgent* a = c->navMeshAgent()) a->Warp(p);
    }
    static zot::CharacterCommander_CPU* Cpu(Character* c) {
        return dynamic_cast<zot::CharacterCommander_CPU*>(c->commander.Get());
    }
    // A context of `c` that the test runs nodes with, outside the character's own AI.
    std::unique_ptr<AIContext> ContextOf(Character* c) {
        auto ctx = std::make_unique<AIContext>();
        ctx->commander = c->commander.Get();
        return ctx;
    }
    void StopAIs() {
        for (Character* c : {quab, orvanel}) zot::CharacterCommander_CPU::ToggleInput(c, false);
    }
    static void SetTarget(Character* c, TT type, float runAwayDist = 10.0f) {
        c->stats->targetTypeForOtherAIs = type;
        c->stats->targetParamsForOtherAIs_runAwayDist = runAwayDist;
    }
};

// ---- search, book and approach ----

zot::AITemplate ApproachChart(const std::string& name, bool farSlot, bool onlyWalk) {
    zot::AITemplate chart;
    zot::ZFC::AINodeTemplate go;
    go.ID = name + ":go";
    go.typeName = "SEARCH_BOOK_AND_MOVE_TO_SLOT";
    go.baseType = zot::ZFC::BASETYPE::TASK;
    go.data.bools = {farSlot, onlyWalk};
    go.next = name + ":spy";
    zot::ZFC::AINodeTemplate spy;
    spy.ID = name + ":spy";
    spy.typeName = "TEST_NODES_SPY";
    spy.baseType = zot::ZFC::BASETYPE::TASK;
    chart.startingNode.next = go.ID;
    chart.nodeTemplates = {go, spy};
    return chart;
}

TEST_F(Nodes, SearchBookAndMoveToSlotRunsAfterTheChartsContinuation) {
    Floor({0, -0.25f, 0}, {60, 0.5f, 20});
    Build();
    BuildNav();
    StopAIs();
    // The heroes' own managers would switch slots off by the crowd every two seconds; these cases want
    // every slot open.
    for (Character* hero : {quab, orvanel}) hero->slots->SetEnabled(false);
    quab->slots->GetSlots()[1]->type = CharacterSlot::Type::FAR_MELEE;
    orvanel->slots->GetSlots()[1]->type = CharacterSlot::Type::FAR_MELEE;
    struct Case {
        bool farSlot, onlyWalk;
        CharacterSlot::Type booked;
        bool runs;
    } cases[] = {
        {false, false, CharacterSlot::Type::MELEE, true},
        {false, true, CharacterSlot::Type::MELEE, false},
        {true, false, CharacterSlot::Type::FAR_MELEE, true},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i);
        Character* enemy = Thug({22, 0, 0});  // far beyond the run distance
        Step(2);
        const std::string name = "Approach" + std::to_string(i++) + "/Main";
        zot::AITemplate::Store(name, ApproachChart(name, c.farSlot, c.onlyWalk));
        Cpu(enemy)->PlugAI(name);
        auto* runner = dynamic_cast<zot::AI_FC*>(Cpu(enemy)->flowchartInput()->ai());
        ASSERT_NE(runner, nullptr);
        auto after = std::make_unique<TEST_NODES_SPY>();
        after->afterChain = true;
        runner->AddExecAlwaysNodes("TEST_NODES_SPY", std::move(after));
        continuationSaw = afterChainSaw = {};
        Step(1);
        // The continuation ran before the embedded search; the exec-always pass after it.
        EXPECT_TRUE(continuationSaw.ran);
        EXPECT_FALSE(continuationSaw.booked);
        EXPECT_TRUE(afterChainSaw.booked);
        ASSERT_NE(enemy->GetBookedSlot(), nullptr);
        EXPECT_EQ(enemy->GetBookedSlot()->type, c.booked);
        Step(60);
        EXPECT_EQ(afterChainSaw.run == BS::PRESSING, c.runs);
        EXPECT_LT(enemy->GetPosition().x, 21.0f);  // it walks all the same
        eng::Destroy(enemy->gameObject());
        Step(1);
    }
}

// ---- give way and avoidance ----

TEST_F(Nodes, EnemiesGiveWayToTheHeroes) {
    Build();
    StopAIs();
    Character* enemy = Thug({8, 0, 0});
    Step(2);
    zot::CharacterCommander_CPU::ToggleInput(enemy, false);
    const float dt = zot::Game::deltaTime();
    ASSERT_GT(dt, 0.0f);
    const Vec3 Q = quab->transform()->position();
    struct Case {
        const char* what;
        Vec3 offset;  // from the heavy hero
        bool heroWalks;
        Vec3 chartMove;
        Vec3 expect;  // while the push lasts
    } cases[] = {
        {"standing hero on the left, chart walks left", {0.5f, 0, 0}, false, {-0.5f, 0, 0}, {1, 0, 0}},
        {"standing hero on the right", {-0.5f, 0, 0}, false, {0, 0, 0}, {-1, 0, 0}},
        {"walking hero", {0.5f, 0, 0}, true, {-0.5f, 0, 0}, {0, 0, 0}},
        {"out of touch", {1.2f, 0, 0}, false, {-0.5f, 0, 0}, {-0.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zot::MOVE_AWAY_PLAYERS_AGENTS node;
        auto ctx = ContextOf(enemy);
        Place(enemy, Q + c.offset);
        quab->currentState()->inputState().moveVector = c.heroWalks ? Vec3{1, 0, 0} : Vec3{0, 0, 0};
        ctx->inputState.moveVector = c.chartMove;
        node.Exec(*ctx);
        ExpectVec3(ctx->inputState.moveVector, c.expect);
        // Out of touch again: the push goes on for 1.5 s of game clock, then the chart steers.
        Place(enemy, Q + Vec3{5, 0, 0});
        const int lasting = static_cast<int>(1.5f / dt) - 1;
        for (int f = 1; f < lasting; ++f) {
            ctx->inputState.moveVector = c.chartMove;
            node.Exec(*ctx);
        }
        ExpectVec3(ctx->inputState.moveVector, c.expect);
        for (int f = 0; f < 3; ++f) {
            ctx->inputState.moveVector = c.chartMove;
            node.Exec(*ctx);
        }
        ExpectVec3(ctx->inputState.moveVector, c.chartMove);
    }
    quab->currentState()->inputState().moveVector = {0, 0, 0};
}

TEST_F(Nodes, OpponentsToAvoidOrFleeBendTheSteering) {
    Floor({0, -0.25f, 0}, {60, 0.5f, 20});
    Build();
    BuildNav();
    StopAIs();
    Character* enemy = Thug({0, 0, 0});
    Step(2);
    zot::CharacterCommander_CPU::ToggleInput(enemy, false);
    Place(quab, {-20, 0, 0});  // a plain target, far away
    // A TO_AVOID character is ignorable unless it may not be ignored, and ignorable opponents are skipped.
    struct Case {
        const char* what;
        TT type;
        bool canBeIgnored;
        float runAwayDist;
        float heroX;  // the enemy stands at 0
        Vec3 chartMove;
        float expectX;  // sign of the move vector's x; 0: the chart's move kept
        BS block;
        BS run;
    } cases[] = {
        {"avoid at 3: drifts away", TT::TO_AVOID, false, 10, -3, {0, 0, 0}, 1, BS::OFF, BS::OFF},
        {"avoid at 3, ignorable: skipped", TT::TO_AVOID, true, 10, -3, {0, 0, 0}, 0, BS::OFF, BS::OFF},
        {"avoid at 2.5: blocks", TT::TO_AVOID_PASSIVE, true, 10, -2.5f, {0, 0, 0}, 1, BS::DOWN, BS::OFF},
        {"avoid at 1.5: runs", TT::TO_AVOID, false, 10, -1.5f, {0, 0, 0}, 1, BS::DOWN, BS::PRESSING},
        {"a flip of the chart's direction is dropped",
         TT::TO_AVOID_PASSIVE,
         true,
         10,
         3,
         {0.2f, 0, 0},
         0,
         BS::OFF,
         BS::OFF},
        {"avoid at 5: out of range", TT::TO_AVOID_PASSIVE, true, 10, -5, {0, 0, 0}, 0, BS::OFF, BS::OFF},
        {"flee within the run-away distance", TT::TO_RUN_AWAY, true, 5, -4.5f, {0, 0, 0}, 1, BS::OFF, BS::PRESSING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetTarget(orvanel, c.type, c.runAwayDist);
        orvanel->canBeIgnored = c.canBeIgnored;
        Place(orvanel, {c.heroX, 0, 0});
        zot::MOVE_AWAY_ENEMIES_TO_AVOID node;
        auto ctx = ContextOf(enemy);
        ctx->inputState.moveVector = c.chartMove;
        node.Exec(*ctx);
        const Vec3 m = ctx->inputState.moveVector;
        if (c.expectX == 0) ExpectVec3(m, c.chartMove);
        else EXPECT_GT(m.x * c.expectX, 0.5f) << m.x;
        EXPECT_EQ(ctx->inputState.block, c.block);
        EXPECT_EQ(ctx->inputState.run, c.run);
    }
    orvanel->canBeIgnored = true;
    // Fleeing blocks at most once per second of engine time.
    SetTarget(orvanel, TT::TO_RUN_AWAY, 5);
    Place(orvanel, {-4.5f, 0, 0});
    zot::MOVE_AWAY_ENEMIES_TO_AVOID node;
    auto ctx = ContextOf(enemy);
    int blocks = 0;
    const int frames = 200;
    for (int f = 0; f < frames; ++f) {
        ctx->inputState.Reset();
        node.Exec(*ctx);
        blocks += ctx->inputState.block == BS::DOWN ? 1 : 0;
    }
    const float seconds = frames * eng::Time::Delta();
    EXPECT_GE(blocks, static_cast<int>(seconds) - 1);
    EXPECT_LE(blocks, static_cast<int>(seconds) + 1);
    SetTarget(orvanel, TT::TO_ATTACK);
}

class ScreenBorders : public test::CharacterLevel {
protected:
    void SetUp() override {
        CharacterLevel::SetUp();
        rig.Build();  // the view spans world x -16..16 at the handler's height
        enemy = Thug({0, 4, 0});
        Step(2);
        zot::CharacterCommander_CPU::ToggleInput(enemy, false);
    }
    // Stands the enemy at viewport x `vx`.
    void At(float vx) {
        enemy->transform()->SetPosition({32.0f * vx - 16.0f, 4, 0});
        ASSERT_NEAR(rig.manager->WorldToViewportPoint(enemy->GetPosition()).x, vx, 1e-3f);
    }
    test::CameraRig rig;
    Character* enemy = nullptr;
};

TEST_F(ScreenBorders, PushStartsAtATenthFromAnEdgeAndGoesOnOnlyNearerThanItsFifteenth) {
    struct Case {
        float vx;
        const char* pushes;  // one letter per frame: Y pushed, N left alone
        float push;
    } cases[] = {
        {0.05f, "YYYY", 1}, {0.08f, "YNYN", 1}, {0.95f, "YYYY", -1}, {0.92f, "YNYN", -1}, {0.5f, "NNNN", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vx);
        At(c.vx);
        zot::MOVE_AWAY_FROM_SCREEN_BORDERS node;
        auto ctx = std::make_unique<AIContext>();
        ctx->commander = enemy->commander.Get();
        std::string seen;
        for (int f = 0; f < 4; ++f) {
            ctx->inputState.moveVector = {0, 0, 0.5f};
            node.Exec(*ctx);
            seen += node.result() ? 'Y' : 'N';
            ExpectVec3(ctx->inputState.moveVector, node.result() ? Vec3{c.push, 0, 0} : Vec3{0, 0, 0.5f});
        }
        EXPECT_EQ(seen, c.pushes);
    }
}

// ---- attacks in range ----

TEST_F(Nodes, AttacksInRangeAskEveryAreaOfTheCurrentAndTheFirstGroup) {
    Build();
    StopAIs();
    Character* enemy = Thug({8, 0, 0});
    Step(2);
    zot::CharacterCommander_CPU::ToggleInput(enemy, false);
    zot::CharacterAttackManager* m = enemy->attacks.Get();
    ASSERT_NE(m, nullptr);
    zot::CharacterAttack* jab = m->GetByName("Jab");
    zot::CharacterAttack* kick = m->GetByName("Kick");
    ASSERT_TRUE(jab && kick);
    ASSERT_EQ(jab->group, zot::CharacterAttack::GROUP::ATTACK0);
    ASSERT_NE(kick->group, zot::CharacterAttack::GROUP::ATTACK0);
    auto area = [](float x, float radius) {
        zot::CharacterAttack::AttackArea a;
        a.point = {x, 0, 0};
        a.radius = radius;
        return a;
    };
    // The jab reaches 1 unit ahead with its second area only; the kick reaches 4 ahead.
    jab->targetAreas = {area(-3, 0.3f), area(1, 0.5f)};
    kick->targetAreas = {area(4, 0.5f)};
    enemy->SetDirection({-1, 0, 0});
    ASSERT_TRUE(orvanel->slots->GetSlots()[0]->Book(enemy));
    const Vec3 E = enemy->transform()->position();
    struct Case {
        const char* what;
        float ownerAhead;
        zot::CharacterAttack* current;
        bool select;
        bool expect;
        zot::CharacterAttack* currentAfter;
    } cases[] = {
        {"jab reaches", 1, kick, false, true, kick},
        {"jab reaches and is selected", 1, kick, true, true, jab},
        {"only the current attack reaches: left as it is", 4, kick, true, true, kick},
        {"nothing reaches", 2.5f, kick, true, false, kick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(orvanel, E + Vec3{-c.ownerAhead, 0, 0});
        m->SetAttack(c.current);
        zot::_HAVE_I_ATTACKS_IN_RANGE node;
        node.selectAttack = c.select;
        auto ctx = ContextOf(enemy);
        node.Exec(*ctx);
        EXPECT_EQ(node.result(), c.expect);
        EXPECT_EQ(m->GetCurrentAttack(), c.currentAfter);
    }
    // Without a booked slot, or with an ignorable owner, there is nothing to reach.
    enemy->GetBookedSlot()->UnBook();
    Place(orvanel, E + Vec3{-1, 0, 0});
    zot::_HAVE_I_ATTACKS_IN_RANGE node;
    auto ctx = ContextOf(enemy);
    node.Exec(*ctx);
    EXPECT_FALSE(node.result());
}

TEST_F(Nodes, PlayAnimationStartsFromAFreshIdleStateUnlessTheCharacterIsIgnorable) {
    Build();
    StopAIs();
    Character* enemy = Thug({8, 0, 0});
    Step(2);
    zot::CharacterCommander_CPU::ToggleInput(enemy, false);
    for (bool ignorable : {true, false}) {
        SCOPED_TRACE(ignorable);
        SetTarget(enemy, ignorable ? TT::TO_AVOID : TT::TO_ATTACK);
        zot::CharacterState* before = enemy->currentState();
        zot::PLAY_ANIMATION node;
        node.animName = "Taunt";
        auto ctx = ContextOf(enemy);
        node.Exec(*ctx);
        EXPECT_EQ(enemy->currentState() == before, ignorable);
        EXPECT_NE(dynamic_cast<zot::CharacterState_IDLE*>(enemy->currentState()), nullptr);
    }
    // A clip the drawer does not have is not playing.
    zot::IS_ANIMATION_PLAYING playing;
    playing.animName = "NoSuchClip";
    auto ctx = ContextOf(enemy);
    playing.Exec(*ctx);
    EXPECT_FALSE(playing.result());
}

// ---- the heroes' attacker decisions ----

// A hero manager on its own child of `hero`: attack slots a0, a1 and a2, far-melee attack slot f,
// ranged slot rg; a2 is also the block group and the agile hero's melee group.
template <class M>
struct HeroSlots {
    M* manager = nullptr;
    CharacterSlot *a0 = nullptr, *a1 = nullptr, *a2 = nullptr, *f = nullptr, *rg = nullptr;

    void Build(Character* hero) {
        auto* go = eng::GameObject::Create("TestHeroSlots");
        go->transform()->SetParent(hero->transform(), false);
        manager = go->template AddComponent<M>();
        auto slot = [&](const char* name, CharacterSlot::Type type, float x) {
            auto* c = eng::GameObject::Create(name);
            c->transform()->SetParent(go->transform(), false);
            c->transform()->SetLocalPosition({x, 0, 0});
            auto* s = c->template AddComponent<CharacterSlot>();
            s->type = type;
            return s;
        };
        a0 = slot("a0", CharacterSlot::Type::MELEE, 1);
        a1 = slot("a1", CharacterSlot::Type::MELEE, -1);
        a2 = slot("a2", CharacterSlot::Type::MELEE, 0.5f);
        f = slot("f", CharacterSlot::Type::FAR_MELEE, 2);
        rg = slot("rg", CharacterSlot::Type::RANGED, 5);
        manager->_attackSlots = {a0, a1, a2, f};
        manager->_singleMeleeSlots = {a0};
    }
    std::string On() const {
        std::string s;
        for (auto [name, slot] : {std::pair{"a0", a0}, {"a1", a1}, {"a2", a2}, {"f", f}, {"rg", rg}})
            if (slot->state() != CharacterSlot::State::OFF) s += std::string(s.empty() ? "" : " ") + name;
        return s;
    }
};

// Runs the manager until it decides, with the random draw of that decision being `r`.
template <class M>
void DecideWith(M* manager, int r) {
    for (std::uint64_t seed = 1;; ++seed) {
        eng::Random::Seed(seed);
        const auto s = eng::Random::state();
        if (eng::Random::Int(0, 100) == r) {
            eng::Random::SetState(s);
            break;
        }
    }
    const auto before = eng::Random::state();
    for (int i = 0; i < 100000; ++i) {
        manager->Exec();
        const auto now = eng::Random::state();
        if (std::memcmp(&now, &before, sizeof now) != 0) return;  // the decision drew its number
    }
    ADD_FAILURE() << "no decision";
}

class HeroDecisions : public Nodes {
protected:
    // `n` enemies within 6 of `hero`, none of them moving.
    void Crowd(Character* hero, int n) {
        for (Character* e : crowd) eng::Destroy(e->gameObject());
        crowd.clear();
        Step(1);
        const Vec3 at = hero->transform()->position();
        for (int i = 0; i < n; ++i) crowd.push_back(Thug(at + Vec3{0.3f * static_cast<float>(i + 1), 0, 3}));
        Step(2);
        for (Character* e : crowd) zot::CharacterCommander_CPU::ToggleInput(e, false);
    }
    std::vector<Character*> crowd;
};

TEST_F(HeroDecisions, TheHeavyHeroTakesAttackersByTheCrowdAroundHim) {
    zot::PlayerManager::Join(0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
    Build();
    ASSERT_TRUE(quab->commander->isHuman());
    Place(orvanel, {30, 0, 0});
    HeroSlots<zot::CharacterSlotsManager_QUAB> h;
    h.Build(quab);
    h.manager->_blockSlots = {h.a2};
    h.manager->_autofistSlots = {h.a1};
    Step(1);
    using S = zot::CharacterSlotsManager_QUAB::STATE;
    struct Case {
        int n, r;
        S expect;
        const char* on;
    } cases[] = {
        {4, 21, S::PREFER_BLOCK, "a2 rg"},           {4, 20, S::PREFER_SINGLE_ATTACKS, "a0 a1 f rg"},
        {3, 70, S::PREFER_ATTACKS, "a0 a1 a2 f rg"}, {3, 69, S::PREFER_SINGLE_ATTACKS, "a0 a1 f rg"},
        {2, 90, S::PREFER_AUTOFIST, "a1 rg"},        {2, 89, S::PREFER_SINGLE_ATTACKS, "a0 a1 f rg"},
        {0, 70, S::PREFER_ATTACKS, "a0 a1 a2 f rg"}, {6, 5, S::PREFER_SINGLE_ATTACKS, "a0 a1 f rg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " enemies, r " + std::to_string(c.r));
        Crowd(quab, c.n);
        h.manager->state = S::ONE_SLOT;  // force a change, so the groups are applied
        DecideWith(h.manager, c.r);
        EXPECT_EQ(h.manager->state, c.expect);
        EXPECT_EQ(h.On(), c.on);
    }
    // A layout mode overrides the crowd.
    h.manager->SetMode(zot::CharacterSlotsManager_PLAYER::MODE::ONE);
    DecideWith(h.manager, 50);
    EXPECT_EQ(h.manager->state, S::ONE_SLOT);
    EXPECT_EQ(h.On(), "a0 rg");
}

TEST_F(HeroDecisions, TheAgileHeroTakesAttackersByTheCrowdAndAComputerOneCountsFourFewer) {
    Build();
    ASSERT_FALSE(orvanel->commander->isHuman());
    StopAIs();
    Place(quab, {-30, 0, 0});
    HeroSlots<zot::CharacterSlotsManager_ORVANEL> h;
    h.Build(orvanel);
    h.manager->_meleeSlots = {h.a2};
    h.manager->_rangedSlots = {h.f};
    Step(1);
    using S = zot::CharacterSlotsManager_ORVANEL::STATE;
    struct Case {
        int n, r;  // n as counted: the computer hero sees four fewer than stand there
        S expect;
        const char* on;
    } cases[] = {
        {8, 20, S::PREFER_RANGED, "f rg"},
        {8, 19, S::PREFER_MELEE, "a2 rg"},
        {7, 69, S::PREFER_MELEE, "a2 rg"},
        {7, 70, S::PREFER_FEW_ATTACKS, "a0 a1 a2 f rg"},
        {6, 99, S::PREFER_FEW_ATTACKS, "a0 a1 a2 f rg"},
        {4, 90, S::PREFER_SINGLE_ATTACKS, "a0 a1 f rg"},
        {5, 89, S::PREFER_FEW_ATTACKS, "a0 a1 a2 f rg"},
        {3, 69, S::PREFER_SINGLE_ATTACKS, "a0 a1 f rg"},
        {0, 70, S::PREFER_FEW_ATTACKS, "a0 a1 a2 f rg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " counted, r " + std::to_string(c.r));
        Crowd(orvanel, c.n == 0 ? 0 : c.n + 4);
        h.manager->state = S::ONE_SLOT;
        DecideWith(h.manager, c.r);
        EXPECT_EQ(h.manager->state, c.expect);
        EXPECT_EQ(h.On(), c.on);
    }
}

// ---- reachability of an enemy's slot ----

TEST_F(Nodes, AnEnemysSlotBeyondTheFloorIsSwitchedOffAndComesBackWhenReachable) {
    Floor({-5, -0.25f, 0}, {30, 0.5f, 20});  // x -20..10
    Build();
    BuildNav();
    StopAIs();
    Character* enemy = Thug({0, 0, 0});
    // A slot 2 ahead of the enemy, added before the enemy starts so that its manager collects it.
    auto* go = eng::GameObject::Create("Slot");
    go->transform()->SetParent(enemy->slots->transform(), false);
    go->transform()->SetLocalPosition({2, 0, 0});
    CharacterSlot* slot = go->AddComponent<CharacterSlot>();
    Step(2);
    zot::CharacterCommander_CPU::ToggleInput(enemy, false);
    ASSERT_EQ(enemy->slots->GetSlots().size(), 1u);
    Place(orvanel, {-15, 0, 0});  // far from the slot, so the booking stays BOOKED
    ASSERT_TRUE(slot->Book(orvanel));

    // Near the edge the slot's place lies off the floor: within about a second it is off and released.
    Place(enemy, {9, 0, 0});
    int frames = 0;
    while (slot->state() != CharacterSlot::State::OFF && frames < 200) {
        Step(1);
        ++frames;
    }
    EXPECT_EQ(slot->state(), CharacterSlot::State::OFF);
    EXPECT_LE(frames, 85);
    EXPECT_EQ(orvanel->GetBookedSlot(), nullptr);
    EXPECT_FALSE(slot->Book(orvanel));

    // Back in the middle: free again and bookable.
    Place(enemy, {-5, 0, 0});
    frames = 0;
    while (slot->state() == CharacterSlot::State::OFF && frames < 200) {
        Step(1);
        ++frames;
    }
    EXPECT_EQ(slot->state(), CharacterSlot::State::FREE);
    EXPECT_LE(frames, 25);
    EXPECT_TRUE(slot->Book(orvanel));
}

}  // namespace
