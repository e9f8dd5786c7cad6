// The throw machine driving a computer hero: it fetches the nearest free item, picks it up, goes to the
// launch spot closest in depth to its target and throws; it gives up on an item that leaves its area.
#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "engine/nav/NavAgent.h"
#include "game/characters/CharacterInteractions.h"
#include "game/items/ItemsLevel.h"
#include "game/items/pickables/ItemGenerator.h"
#include "game/minigames/level/throwbattle/ThrowBattle_EnemyAI.h"

namespace {

using eng::Vec3;
using zot::ThrowBattle_EnemyAI;
using St = ThrowBattle_EnemyAI::TB_State;

class ThrowMachine : public test::ItemsLevel {
protected:
    void SetUp() override {
        ItemsLevel::SetUp();
        BuildFloor();
        Build();
        orvanel->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        zot::CharacterCommander_CPU::ToggleInput(orvanel, true);
        eng::GameObject* g = eng::GameObject::Create("Generator");
        generator = g->AddComponent<zot::ItemGenerator>();
        for (const Vec3 at : {Vec3{-10, 0, 0}, Vec3{-10, 0, 3}}) {
            eng::GameObject* spot = eng::GameObject::Create("Launch");
            spot->transform()->SetPosition(at);
            spots.emplace_back(spot->transform());
        }
    }
    zot::PickableItem* Stock(const Vec3& at) {
        zot::PickableItem* item = Make("Fruit", at);
        generator->items.emplace_back(item->gameObject());
        return item;
    }
    zot::ItemGenerator* generator = nullptr;
    std::vector<eng::Ref<eng::Transform>> spots;
};

TEST_F(ThrowMachine, FetchesTheNearestItemGoesToTheSpotInLineWithItsTargetAndThrows) {
    zot::PickableItem* far = Stock({-14, 0, 0});
    zot::PickableItem* near = Stock({-3, 0, 0});
    Step(2);
    quab->transform()->SetPosition({10, 0, 3});
    ThrowBattle_EnemyAI ai;
    ai.Init(orvanel, generator, spots, std::vector<eng::Ref<zot::Character>>{quab}, true);
    EXPECT_EQ(ai.launchDirection, (Vec3{1, 0, 0}));
    EXPECT_FLOAT_EQ(ai.minMaxPosition.x, -15.0f);
    EXPECT_FLOAT_EQ(ai.minMaxPosition.y, -2.0f);
    ai.Start();
    std::vector<St> seen;
    for (int i = 0; i < 60 * 12 && ai.state != St::MOVING; ++i) {
        ai.Update();
        if (seen.empty() || seen.back() != ai.state) seen.push_back(ai.state);
        if (ai.state == St::PICK_ITEM) {
            EXPECT_EQ(ai.targetItem.Get(), near->gameObject());
        }
        Step();
    }
    const std::vector<St> expected{St::GOTO_ITEM,      St::PICK_ITEM, St::FIND_BETTERPOS,
                                   St::GOTO_BETTERPOS, St::THROW,     St::MOVING};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ai.betterPosition.Get(), spots[1].Get()) << "the spot level in depth with the target";
    EXPECT_NEAR(orvanel->GetPosition().z, 3.0f, 0.8f);
    EXPECT_TRUE(near->IsPickedBy(orvanel)) << "the throw state lets go of it in its own time";
    for (int i = 0; i < 60; ++i) ai.Update(), Step();
    EXPECT_FALSE(near->IsPickedBy(orvanel)) << "thrown";
    EXPECT_TRUE(far->IsPickable());
}

TEST_F(ThrowMachine, AnItemOutOfTheAreaIsLeftAndAMachineWithoutItemsWaits) {
    zot::PickableItem* item = Stock({-5, 0, 0});
    Step(2);
    ThrowBattle_EnemyAI ai;
    ai.Init(orvanel, generator, spots, std::vector<eng::Ref<zot::Character>>{quab}, true);
    ai.Start();
    ai.Update();
    ASSERT_EQ(ai.state, St::GOTO_ITEM);
    item->transform()->SetPosition({20, 0, 0});
    ai.Update();
    EXPECT_EQ(ai.state, St::FIND_ITEM);
    ai.idItem = 0;
    item->state = zot::PickableItem::STATE::PICKED;
    for (int i = 0; i < 3; ++i) ai.Update();
    EXPECT_EQ(ai.state, St::FIND_ITEM) << "its own item is held: it waits";
}

// On the throwers' side a fallen hero is not aimed at: the aim moves to the other one, and to the heavy
// hero when both are down. The heroes' side aims where it drew.
TEST_F(ThrowMachine, AThrowerAimsAtAStandingHeroAndAtTheHeavyOneWhenBothAreDown) {
    struct Case {
        const char* name;
        bool heroesSide, quabDown, orvanelDown;
        bool aimAtQuab;  // the only entry of the list is the other hero
    };
    const Case cases[] = {
        {"both standing", false, false, false, false},
        {"the drawn hero down", false, false, true, true},
        {"the heavy hero down", false, true, false, false},
        {"both down", false, true, true, true},
        {"the heroes' side keeps its draw", true, false, true, false},
    };
    zot::Character* thrower = Thug({10, 0, 0});
    Step(2);
    quab->transform()->SetPosition({-5, 0, 1});
    orvanel->transform()->SetPosition({-5, 0, 2});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quab->stats->health = c.quabDown ? 0.0f : 100.0f;
        orvanel->stats->health = c.orvanelDown ? 0.0f : 100.0f;
        ThrowBattle_EnemyAI ai;
        ai.Init(thrower, generator, {spots[0]}, std::vector<eng::Ref<zot::Character>>{orvanel}, c.heroesSide);
        ai.Start();
        ai.state = St::FIND_BETTERPOS;
        ai.Update();
        EXPECT_EQ(ai.state, St::GOTO_BETTERPOS);
        EXPECT_EQ(ai.currentTarget, (c.aimAtQuab ? quab : orvanel)->GetPosition());
    }
}

// The rest after a throw is capped by the longest pause, whatever the throw sequence still waits for;
// without a target list the machine aims at the tutorial's throwers, and without one to aim at it waits.
TEST_F(ThrowMachine, TheRestAfterAThrowEndsByTheLongestPause) {
    zot::Character* thrower = Thug({10, 0, 0});
    Step(2);
    ThrowBattle_EnemyAI ai;
    ai.Init(thrower, generator, spots, std::vector<eng::Ref<zot::Character>>{}, false);
    ai.maxPauseBetweenThrow = 0.5f;
    ai.Start();
    ai.state = St::MOVING;
    int frames = 0;
    for (; ai.state == St::MOVING && frames < 120; ++frames) ai.Update(), Step();
    EXPECT_EQ(ai.state, St::FIND_ITEM);
    EXPECT_NEAR(frames / 60.0f, 0.5f, 0.05f);
    ai.state = St::FIND_BETTERPOS;
    ai.Update();
    EXPECT_EQ(ai.state, St::FIND_BETTERPOS) << "nothing to aim at: no position chosen";
    // It stays there, and shows its marker once the delay is over: one countdown, not one a frame.
    Step();
    ai.showTarget = false;
    ai.delayShowTarget = 0.5f;
    const std::size_t before = eng::Routines::RunningCount();
    for (int i = 0; i < 20; ++i) ai.Update(), Step();
    EXPECT_EQ(eng::Routines::RunningCount(), before + 1);
    EXPECT_FALSE(ai.showTarget);
    for (int i = 0; i < 20; ++i) ai.Update(), Step();
    EXPECT_TRUE(ai.showTarget);
    EXPECT_EQ(ai.state, St::FIND_BETTERPOS);
}

// A thrower keeps a chart of its own (one that only stands): the machine steers it through the pad that
// chart writes on, which its input hands on, not through the input's state that the pad overwrites.
TEST_F(ThrowMachine, AComputerEnemyWithAChartOfItsOwnIsSteeredToItsItem) {
    zot::PickableItem* item = Stock({4, 0, 0});
    zot::Character* thrower = Thug({10, 0, 0});
    Step(2);
    thrower->commander->PlugAI("EnemyBase/Hold");
    ThrowBattle_EnemyAI ai;
    ai.Init(thrower, generator, spots, std::vector<eng::Ref<zot::Character>>{quab}, false);
    ai.Start();
    for (int i = 0; i < 60 * 5 && ai.state != St::FIND_BETTERPOS; ++i) ai.Update(), Step();
    EXPECT_EQ(ai.state, St::FIND_BETTERPOS);
    EXPECT_TRUE(item->IsPickedBy(thrower));
    EXPECT_LT(thrower->GetPosition().x, 6.0f);
}

}  // namespace
