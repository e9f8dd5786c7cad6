// Slots in a level with both heroes: booking rules, the side and depth queries, the heroes' near and far
// layouts, and an enemy running its shipped chart on a navigation floor: it books a slot by a hero,
// walks to it and presses attack (the office's fighters a short combo at a time, with rests between); a slot
// across a gap is never taken, and one booked anyway is dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "game/HeroesLevel.h"
#include "game/ai/AI.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/input/Input_CPU.h"
#include "game/levels/runtime/SpacePartitioning.h"

namespace {

using eng::Vec3;
using zot::Character;
using zot::CharacterSlot;
using SlotState = CharacterSlot::State;

int attackPresses = 0;

// Looks at the pad after the chart wrote it.
class TEST_PAD_SPY : public zot::ZFC::Task {
public:
    void Do() override {
        if (context() && context()->inputState.attack0 == zot::InputState::ButtonState::DOWN) ++attackPresses;
    }
};
const auto kRegSpy = eng::Register<TEST_PAD_SPY, zot::ZFC::Task>("TEST_PAD_SPY");

// Plugs another chart into its own character while its chain is running, then keeps writing.
class TEST_REPLUG : public zot::ZFC::Task {
public:
    void Do() override {
        if (auto* cpu = dynamic_cast<zot::CharacterCommander_CPU*>(context()->commander.Get()))
            cpu->PlugAI("EnemyBase/Main");
        context()->inputState.block = zot::InputState::ButtonState::DOWN;
    }
};
const auto kRegReplug = eng::Register<TEST_REPLUG, zot::ZFC::Task>("TEST_REPLUG");

class Slots : public test::HeroesLevel {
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
    CharacterSlot* SlotOf(Character* c, int i) { return c->slots->GetSlots()[static_cast<std::size_t>(i)].Get(); }
    static zot::CharacterCommander_CPU* Cpu(Character* c) {
        return dynamic_cast<zot::CharacterCommander_CPU*>(c->commander.Get());
    }
    // A thug on a navigation floor beside the two heroes, running a shipped chart, his presses counted in
    // `attackPresses` (from 0).
    Character* ThugOnTheShippedChart(const char* chart = "EnemyBase/Main") {
        Floor({0, -0.25f, 0}, {40, 0.5f, 20});
        Build();
        BuildNav();
        Character* enemy = Thug({8, 0, 0});
        Step(2);
        Cpu(enemy)->PlugAI(chart);
        auto* runner = dynamic_cast<zot::AI_FC*>(Cpu(enemy)->flowchartInput()->ai());
        if (!runner) return nullptr;
        runner->AddExecAlwaysNodes("TEST_PAD_SPY", std::make_unique<TEST_PAD_SPY>());
        attackPresses = 0;
        return enemy;
    }
    void Place(Character* c, const Vec3& p) {
        c->transform()->SetPosition(p);
        if (eng::NavAgent* a = c->navMeshAgent()) a->Warp(p);
    }
};

TEST_F(Slots, BookingRules) {
    Build();
    Character* a = Thug({8, 0, 0});
    Character* b = Thug({9, 0, 0});
    Step(2);
    CharacterSlot* slot = SlotOf(quab, 0);
    struct Case {
        SlotState before;
        bool booked;  // by `a` beforehand
        bool accepted;
        SlotState after;
    } cases[] = {
        {SlotState::FREE, false, true, SlotState::BOOKED},
        {SlotState::BOOKED, true, true, SlotState::BOOKED},  // taken over: `a` loses it
        {SlotState::FULL, true, false, SlotState::FULL},
        {SlotState::OFF, false, false, SlotState::OFF},
    };
    for (const Case& c : cases) {
        slot->UnBook();
        if (c.booked) {
            ASSERT_TRUE(slot->Book(a));
        }
        slot->SetState(c.before);
        EXPECT_EQ(slot->Book(b), c.accepted) << int(c.before);
        EXPECT_EQ(slot->state(), c.after) << int(c.before);
        if (c.accepted) {
            EXPECT_TRUE(slot->HasItem(b));
            EXPECT_EQ(a->GetBookedSlot(), nullptr);
            EXPECT_EQ(b->GetBookedSlot(), slot);
        }
    }
    // A booker that books a second slot loses the first.
    slot->UnBook();
    ASSERT_TRUE(slot->Book(a));
    ASSERT_TRUE(SlotOf(quab, 1)->Book(a));
    EXPECT_EQ(slot->state(), SlotState::FREE);
    EXPECT_EQ(a->GetBookedSlot(), SlotOf(quab, 1));
}

TEST_F(Slots, FrontRearTopAndBottomQueries) {
    Build();
    zot::CharacterSlotsManager* m = quab->slots.Get();
    ASSERT_EQ(m->GetSlots().size(), 4u);  // front, rear, top, bottom
    struct Case {
        float facing;
        int front;  // isFrontForDirection of the front slot
    } cases[] = {{1, 1}, {-1, -1}, {0, 1}};
    for (const Case& c : cases) {
        quab->SetDirection({c.facing, 0, 0});
        ASSERT_EQ(m->GetFrontSlots().size(), 1u);
        ASSERT_EQ(m->GetRearSlots().size(), 1u);
        EXPECT_EQ(m->GetFrontSlots()[0]->isFrontForDirection, c.front);
        EXPECT_EQ(m->GetRearSlots()[0]->isFrontForDirection, -c.front);
    }
    // The depth slots are neither front nor rear, and their lists are built once.
    ASSERT_EQ(m->GetTopSlots().size(), 1u);
    EXPECT_TRUE(m->GetTopSlots()[0]->isTop);
    SlotOf(quab, 0)->isTop = true;
    EXPECT_EQ(m->GetTopSlots().size(), 1u);
    ASSERT_EQ(m->GetBottomSlots().size(), 1u);
    EXPECT_TRUE(m->GetBottomSlots()[0]->isBottom);
}

TEST_F(Slots, NearAndFarLayouts) {
    Build();
    auto* go = eng::GameObject::Create("HeroSlots");
    auto* m = go->AddComponent<zot::CharacterSlotsManager_PLAYER>();
    auto child = [&](const char* name, const Vec3& p) {
        auto* c = eng::GameObject::Create(name);
        c->transform()->SetParent(go->transform(), false);
        c->transform()->SetLocalPosition(p);
        return c;
    };
    auto* wait = child("Wait", {1, 0, 0})->AddComponent<CharacterSlot>();
    auto* extra = child("Extra", {0, 0, 1})->AddComponent<CharacterSlot>();
    m->waitSlots = {wait};
    m->waitPositions_NEAR = {child("NearAt", {1, 0, 0})->transform()};
    m->waitPositions_FAR = {child("FarAt", {4, 0, 0})->transform()};
    m->slotsToDisable_FAR = {extra};
    m->SetMode(zot::CharacterSlotsManager_PLAYER::MODE::FAR);
    test::ExpectVec3(wait->originalLocalPosition(), {4, 0, 0}, 1e-4f);
    EXPECT_EQ(extra->state(), SlotState::OFF);
    EXPECT_FALSE(extra->gameObject()->activeSelf());
    extra->Toggle(true, false);  // a slot its manager disabled stays off for anyone else
    EXPECT_EQ(extra->state(), SlotState::OFF);
    m->SetMode(zot::CharacterSlotsManager_PLAYER::MODE::NEAR);
    test::ExpectVec3(wait->originalLocalPosition(), {1, 0, 0}, 1e-4f);
    EXPECT_EQ(extra->state(), SlotState::FREE);
    EXPECT_TRUE(extra->gameObject()->activeSelf());
    // The space partitioning's mode reaches hero managers only; the test heroes have plain ones.
    if (auto* sp = zot::SpacePartitioning::instance()) sp->SetMode(zot::SpacePartitioning::MODE::FAR);
}

// The shipped heroes carry their own managers, every group they decide with filled from their own slots,
// and the far layout reaches them through the static entry the space partitioning calls.
TEST_F(Slots, TheShippedHeroesCarryTheirOwnManagersWithEveryGroupFilled) {
    using Player = zot::CharacterSlotsManager_PLAYER;
    Build();
    auto* heavy = dynamic_cast<zot::CharacterSlotsManager_QUAB*>(quab->slots.Get());
    auto* agile = dynamic_cast<zot::CharacterSlotsManager_ORVANEL*>(orvanel->slots.Get());
    ASSERT_TRUE(heavy && agile);
    struct Group {
        const char* name;
        const zot::CharacterSlotsManager::SlotList* slots;
    };
    auto common = [](Player* m) {
        return std::vector<Group>{{"_attackSlots", &m->_attackSlots},
                                  {"_singleMeleeSlots", &m->_singleMeleeSlots},
                                  {"_twoSideMeleeSlots", &m->_twoSideMeleeSlots},
                                  {"_twoFrontalMeleeSlots", &m->_twoFrontalMeleeSlots},
                                  {"_topBottomMeleeSlots", &m->_topBottomMeleeSlots},
                                  {"waitSlots", &m->waitSlots},
                                  {"slotsToDisable_FAR", &m->slotsToDisable_FAR}};
    };
    std::vector<Group> heavyGroups = common(heavy), agileGroups = common(agile);
    heavyGroups.push_back({"_blockSlots", &heavy->_blockSlots});
    heavyGroups.push_back({"_autofistSlots", &heavy->_autofistSlots});
    agileGroups.push_back({"_meleeSlots", &agile->_meleeSlots});
    agileGroups.push_back({"_rangedSlots", &agile->_rangedSlots});
    for (auto [hero, m, groups] : {std::tuple{quab, static_cast<Player*>(heavy), heavyGroups},
                                   std::tuple{orvanel, static_cast<Player*>(agile), agileGroups}}) {
        SCOPED_TRACE(hero->gameObject()->name());
        const auto& all = m->GetSlots();
        for (const Group& g : groups) {
            EXPECT_FALSE(g.slots->empty()) << g.name;
            for (const auto& r : *g.slots)
                EXPECT_TRUE(r.Get() && std::find(all.begin(), all.end(), r) != all.end())
                    << g.name << " holds a slot that is not the hero's own";
        }
        // Two attackers at most in the single-attack group: the first two attack slots, one on either side.
        ASSERT_GE(m->_attackSlots.size(), 2u);
        EXPECT_EQ(m->_attackSlots[0]->isFrontForDirection, -m->_attackSlots[1]->isFrontForDirection);
        ASSERT_EQ(m->waitPositions_NEAR.size(), m->waitSlots.size());
        ASSERT_EQ(m->waitPositions_FAR.size(), m->waitSlots.size());
        Player::SetMode(hero, Player::MODE::FAR);
        for (std::size_t i = 0; i < m->waitSlots.size(); ++i) {
            ASSERT_TRUE(m->waitPositions_FAR[i].Get() && m->waitPositions_NEAR[i].Get());
            test::ExpectVec3(m->waitSlots[i]->originalLocalPosition(), m->waitPositions_FAR[i]->localPosition(), 1e-4f);
            EXPECT_GT(m->waitPositions_FAR[i]->localPosition().Length(),
                      m->waitPositions_NEAR[i]->localPosition().Length());
        }
        for (const auto& r : m->slotsToDisable_FAR) {
            EXPECT_EQ(r->state(), SlotState::OFF);
            EXPECT_FALSE(r->gameObject()->activeSelf());
        }
        Player::SetMode(hero, Player::MODE::NEAR);
        for (const auto& r : m->slotsToDisable_FAR) EXPECT_EQ(r->state(), SlotState::FREE);
    }
}

TEST_F(Slots, EnemyBooksASlotWalksToItAndAttacks) {
    Character* enemy = ThugOnTheShippedChart();
    ASSERT_NE(enemy, nullptr);
    Step(1);
    CharacterSlot* booked = enemy->GetBookedSlot();
    ASSERT_NE(booked, nullptr);
    EXPECT_EQ(booked->owner(), orvanel);  // the nearer hero
    bool reached = false;
    for (int i = 0; i < 600 && !reached; ++i) {
        Step(1);
        reached = enemy->GetBookedSlot() && enemy->GetBookedSlot()->state() == SlotState::FULL;
    }
    EXPECT_TRUE(reached) << "enemy at " << enemy->GetPosition().x << " slot at "
                         << (enemy->GetBookedSlot() ? enemy->GetBookedSlot()->GetPosition().x : 0.0f);
    Step(10);
    EXPECT_GT(attackPresses, 0);
}

// The office's fighters hit hard; a player meets them between short combos, each followed by a moment's
// rest, not pressing attack on every frame they stand in reach.
TEST_F(Slots, AnOfficeFighterInHisSlotRestsBetweenCombos) {
    Character* enemy = ThugOnTheShippedChart("EnemyOffice/Main");
    ASSERT_NE(enemy, nullptr);
    orvanel->stats->SetInvulnerable(true);  // the blows must not push the hero out of reach
    quab->stats->SetInvulnerable(true);
    bool reached = false;
    for (int i = 0; i < 600 && !reached; ++i) {
        Step(1);
        reached = enemy->GetBookedSlot() && enemy->GetBookedSlot()->state() == SlotState::FULL;
    }
    ASSERT_TRUE(reached);
    // Six seconds in reach: presses come in short bursts with rests of over half a second between.
    int bursts = 0, longestRest = 0, rest = 0, pressed = 0;
    for (int frame = 0; frame < 360; ++frame) {
        attackPresses = 0;
        Step(1);
        if (attackPresses > 0) {
            if (pressed == 0 || rest >= 30) ++bursts;
            longestRest = std::max(longestRest, rest);
            rest = 0;
            ++pressed;
        } else {
            ++rest;
        }
    }
    EXPECT_GE(bursts, 2);
    EXPECT_GE(longestRest, 30);
    EXPECT_LE(longestRest, 120);  // it goes back to fighting
    EXPECT_GT(pressed, 60);
    EXPECT_LT(pressed, 260);
}

TEST_F(Slots, ReplugDuringTheRunIsSafe) {
    Build();
    Character* enemy = Thug({8, 0, 0});
    Step(2);
    zot::AITemplate chart;
    chart.startingNode.next = "replug:a";
    zot::ZFC::AINodeTemplate a;
    a.ID = "replug:a";
    a.typeName = "TEST_REPLUG";
    a.baseType = zot::ZFC::BASETYPE::TASK;
    a.next = "replug:b";
    zot::ZFC::AINodeTemplate b = a;
    b.ID = "replug:b";
    b.next.clear();
    chart.nodeTemplates = {a, b};
    zot::AITemplate::Store("Replug/Main", chart);
    Cpu(enemy)->PlugAI("Replug/Main");
    Step(1);  // the old runner finishes its frame on memory it still holds
    EXPECT_EQ(Cpu(enemy)->currentAIFlowchartName(), "EnemyBase/Main");
    Step(5);
}

TEST_F(Slots, SlotsAcrossAGapAreNeverTakenAndABookingThereIsDropped) {
    Floor({-10, -0.25f, 0}, {16, 0.5f, 20});  // x -18..-2
    Floor({10, -0.25f, 0}, {16, 0.5f, 20});   // x 2..18
    Build();
    BuildNav();
    Place(quab, {-10, 0, 0});
    Place(orvanel, {-12, 0, 0});
    Character* enemy = Thug({10, 0, 0});
    Step(2);
    EXPECT_EQ(zot::LevelManager::instance()->GetNearestOppositeFreeSlot(enemy, CharacterSlot::Type::MELEE), nullptr);
    // Booked all the same (a script, a stale search): the chart lets go of it within about a second.
    Cpu(enemy)->PlugAI("EnemyBase/Main");
    CharacterSlot* slot = SlotOf(quab, 0);
    ASSERT_TRUE(slot->Book(enemy));
    int frames = 0;
    while (enemy->GetBookedSlot() && frames < 120) {
        Step(1);
        ++frames;
    }
    EXPECT_EQ(enemy->GetBookedSlot(), nullptr);
    EXPECT_LE(frames, 70);
}

}  // namespace
