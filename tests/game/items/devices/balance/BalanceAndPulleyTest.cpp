// The scales and what hangs on them: the balance's sum and the order of its events, who counts on it, the
// mark row of its display; the pulley's delayed answer to a weight and the platform on its rope; and the
// rotating platform's two steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/HeroesLevel.h"
#include "game/items/devices/ElevatorItem.h"
#include "game/items/devices/balance/BalanceItem.h"
#include "game/items/devices/balance/PulleyItem.h"
#include "game/items/devices/platforms/RotatingPlatformItem.h"

namespace {

// The fixture gives each balance three listeners that write into one list, so a test can check the
// amounts and the order in which they were announced. Weights come as colliders handed straight to
// the trigger handlers, without waiting for the physics to find a contact. The pulley tests
// further down use their own fixture and run on simulated time instead, because the lift answers
// only after a wait.
class Scales : public test::HeroesLevel {
protected:
    // The balance comes back unstepped, so a caller can still set fields such as
    // processAlsoEnemies before its first frame. Two balances made in one test write to the same
    // list.
    zot::BalanceItem* Balance() {
        auto* b = eng::GameObject::Create("Balance")->AddComponent<zot::BalanceItem>();
        b->OnWeightChanged.Add([this](float w) { events.push_back("changed " + Num(w)); });
        b->OnWeightIncreased.Add([this](float w) { events.push_back("up " + Num(w)); });
        b->OnWeightDecreased.Add([this](float w) { events.push_back("down " + Num(w)); });
        return b;
    }
    // A weighing object with `colliders` colliders.
    static std::vector<eng::Collider*> Weight(float w, int colliders = 1) {
        // The colliders all sit on one object with one weight component, so w is the weight of the
        // whole object and not of each collider.
        eng::GameObject* go = eng::GameObject::Create("Weight");
        go->AddComponent<zot::BalanceWeightItem>()->Weight = w;
        std::vector<eng::Collider*> out;
        for (int i = 0; i < colliders; ++i) out.push_back(go->AddComponent<eng::BoxCollider>());
        return out;
    }
    static std::string Num(float v) {
        std::string s = std::to_string(v);
        // std::to_string writes six decimals, so 3.5 arrives as "3.500000" and is cut to "3.5",
        // while 1 becomes "1." and loses its point in the next line. The point also stops the
        // cutting, so 10 stays "10".
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    std::vector<std::string> events;
};

TEST_F(Scales, TheTotalIsTheSumOfTheWeightsOnAndEachChangeIsReportedInOrder) {
    zot::BalanceItem* b = Balance();
    Step();
    eng::Collider* one = Weight(1)[0];
    eng::Collider* more = Weight(2.5f)[0];
    b->OnTriggerEnter(one);
    b->OnTriggerEnter(more);
    EXPECT_FLOAT_EQ(b->currentWeight(), 3.5f);
    b->OnTriggerExit(one);
    EXPECT_FLOAT_EQ(b->currentWeight(), 2.5f);
    // "changed" carries the new total, "up" and "down" carry the single weight. The order differs
    // by direction: a weight coming on reports the total first, a weight going off reports itself
    // first and then the total, here 3.5 - 1 = 2.5.
    const std::vector<std::string> want = {"changed 1", "up 1", "changed 3.5", "up 2.5", "down 1", "changed 2.5"};
    EXPECT_EQ(events, want);
    // Something without a weight is not weighed at all.
    b->OnTriggerEnter(eng::GameObject::Create("Crate")->AddComponent<eng::BoxCollider>());
    EXPECT_EQ(events.size(), want.size());
}

TEST_F(Scales, ABodyWithTwoCollidersCountsOnceButIsAnnouncedTwice) {
    zot::BalanceItem* b = Balance();
    Step();
    const auto two = Weight(2, 2);
    b->OnTriggerEnter(two[0]);
    b->OnTriggerEnter(two[1]);
    // Both colliders lead to the same weight of 2, so the total stays 2 and does not become 4.
    EXPECT_FLOAT_EQ(b->currentWeight(), 2.0f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "up 2"), 2);
}

TEST_F(Scales, CharactersOnTheScalesStayWhenTheyDieUnlessEnemiesDoNotCount) {
    Build();
    zot::Character* thug = Thug({0, 0, 0});
    Step();
    thug->faction = zot::Character::Faction::EVIL;
    auto* w = thug->gameObject()->AddComponent<zot::BalanceWeightItem>();
    w->Weight = 3;
    auto* col = thug->gameObject()->AddComponent<eng::BoxCollider>();
    struct Case {
        bool enemiesCount;
        float weightOn;
        bool destroyWhileOn;
    };
    // An enemy who counts weighs 3 and has destroyOnDeath switched off while he is on the scales.
    // One who does not count weighs 0 and keeps the flag as it was.
    for (const Case& k : {Case{true, 3, false}, Case{false, 0, true}}) {
        SCOPED_TRACE(k.enemiesCount);
        // Both rounds share the list, and the last check of the second round needs it empty, so
        // the first round's events have to go.
        events.clear();
        zot::BalanceItem* b = Balance();
        b->processAlsoEnemies = k.enemiesCount;
        Step();
        // Set anew in each round, so that the check after the entry shows what the entry did to it
        // and the check after the exit shows that it is back.
        thug->destroyOnDeath = true;
        b->OnTriggerEnter(col);
        EXPECT_FLOAT_EQ(b->currentWeight(), k.weightOn);
        EXPECT_EQ(thug->destroyOnDeath, k.destroyWhileOn);
        b->OnTriggerExit(col);
        EXPECT_TRUE(thug->destroyOnDeath);
        EXPECT_EQ(events.empty(), !k.enemiesCount);
    }
}

TEST_F(Scales, TheDisplayLightsAsManyMarksAsTheWeightAndNoMore) {
    eng::GameObject* row = eng::GameObject::Create("Row");
    auto* ui = row->AddComponent<zot::BalanceUI>();
    ui->unitOff = eng::GameObject::Create("Off", row->transform());
    ui->unitOn = eng::GameObject::Create("On", row->transform());
    ui->unitOff->transform()->SetPosition({1, 2, 3});
    ui->marginx = 0.5f;
    ui->Init(5);
    ASSERT_EQ(ui->unitsOff.size(), 5u);
    ASSERT_EQ(ui->unitsOn.size(), 5u);
    // The row starts at the position of the unlit mark and grows by marginx: the fifth mark stands
    // at 1 + 4 * 0.5 = 3. The depth of 3 is kept from the first mark.
    EXPECT_FLOAT_EQ(ui->unitsOff[4]->transform()->position().x, 3.0f);
    EXPECT_FLOAT_EQ(ui->unitsOff[4]->transform()->position().z, 3.0f);
    EXPECT_EQ(ui->unitsOff[4]->transform()->parent(), row->transform());
    const auto lit = [&] {
        int n = 0;
        for (const auto& m : ui->unitsOn) n += m->activeSelf() ? 1 : 0;
        return n;
    };
    // With five marks a weight of 7 lights five and a negative one lights none. Going from 7 to -2
    // also shows that marks lit earlier are put out again.
    for (auto [weight, want] : {std::pair{0, 0}, {3, 3}, {7, 5}, {-2, 0}}) {
        ui->SetWeight(weight);
        EXPECT_EQ(lit(), want) << weight;
        for (const auto& m : ui->unitsOff) EXPECT_TRUE(m->activeSelf());
    }
    // The second call replaces the lists instead of adding to them: five entries become one.
    ui->Init(0);  // at least one of each
    EXPECT_EQ(ui->unitsOn.size(), 1u);
}

// This fixture wires a lift, its deck and a second platform on the rope to one pulley. The lift
// stays inactive until its platform is assigned, so that it does not come alive with the field
// empty.
class Pulley : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        eng::GameObject* lift = eng::GameObject::Create("Lift");
        lift->SetActive(false);
        elevator = lift->AddComponent<zot::ElevatorItem>();
        deck = eng::GameObject::Create("Deck")->transform();
        elevator->platform = deck;
        lift->SetActive(true);
        rope = eng::GameObject::Create("Rope")->transform();
        rope->SetPosition({5, 4, 0});
        pulley = eng::GameObject::Create("Pulley")->AddComponent<zot::PulleyItem>();
        pulley->elevator = elevator;
        pulley->elevatorPlatform = deck;
        pulley->movingPlatform = rope;
        Step();
        // Set by hand after the first step, so each test begins with the lift up and a weight that
        // is enough shows as a change to false.
        elevator->isUp_ = true;
    }
    // Adding a half before the cast rounds to the nearest frame instead of down: 1.1 seconds are
    // 66 steps.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

    zot::ElevatorItem* elevator = nullptr;
    eng::Transform* deck = nullptr;
    eng::Transform* rope = nullptr;
    zot::PulleyItem* pulley = nullptr;
};

TEST_F(Pulley, TheLiftAnswersTheWeightOneWaitLaterAndALateChangeGetsItsOwnAnswer) {
    EXPECT_FLOAT_EQ(elevator->moveTime, pulley->movetime);
    pulley->SetCurrenWeight(2);  // enough: down, after the wait
    // Still up after 1.9 seconds and down after 2.1, so the wait ends at about two seconds.
    Seconds(1.9f);
    EXPECT_TRUE(elevator->isUp_);
    Seconds(0.2f);
    EXPECT_FALSE(elevator->isUp_);

    // Up to 2 and back to 1 within one wait: one answer, up, and no second check.
    pulley->SetCurrenWeight(1);
    // The changes come at 0, 0.5 and 1.0 seconds and the look at 2.1. The weight at the end of the
    // wait equals the one that began it, which is why no further check follows.
    Seconds(0.5f);
    pulley->SetCurrenWeight(2);
    Seconds(0.5f);
    pulley->SetCurrenWeight(1);
    Seconds(1.1f);
    EXPECT_TRUE(elevator->isUp_);
    EXPECT_FALSE(pulley->_checking);

    // 1 to 3 during a wait: down at its end, and down again one wait later.
    pulley->SetCurrenWeight(1);
    // The weight was already 1, yet setting it again begins a wait. Had only the change to 3 begun
    // one, the lift would still be up at 2.1 seconds.
    Seconds(0.5f);
    pulley->SetCurrenWeight(3);
    Seconds(1.6f);
    EXPECT_FALSE(elevator->isUp_);
    EXPECT_TRUE(pulley->_checking);
    // Raised by hand so that the second answer can be seen. Otherwise the lift would be down
    // already and the last check would pass without it.
    elevator->isUp_ = true;
    Seconds(2.0f);
    EXPECT_FALSE(elevator->isUp_);
}

TEST_F(Pulley, TheOtherPlatformFollowsTheLiftsTravelAlongItsDirection) {
    using PD = zot::PulleyItem::PLATFORMDIRECTION;
    struct Case {
        PD dir;
        float mul;
        eng::Vec3 want;
    };
    // The lift's rise of 3 is multiplied and then laid along the direction: 4 - 3 down, 4 + 3 up,
    // 5 - 3 * 2 = -1 left and 5 + 3 * 0.5 = 6.5 right.
    const Case cases[] = {
        {PD::DOWN, 1, {5, 1, 0}}, {PD::UP, 1, {5, 7, 0}}, {PD::LEFT, 2, {-1, 4, 0}}, {PD::RIGHT, 0.5f, {6.5f, 4, 0}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.dir));
        rope->SetPosition({5, 4, 0});
        // No frame runs between this reset and the raise below, so the single step of each case
        // sees the deck only at 3.
        deck->SetPosition({0, 0, 0});
        pulley->platformDirection = k.dir;
        pulley->platformMovingMultiplier = k.mul;
        deck->SetPosition({0, 3, 0});  // the lift rose by 3
        Step();
        test::ExpectVec3(rope->position(), k.want);
    }
}

TEST_F(Scales, TheRotatingPlatformSwitchesItsPartsAndFallsAwayFromTheHero) {
    Build();
    eng::GameObject* go = eng::GameObject::Create("Platform");
    go->transform()->SetPosition({0, 0, 0});
    // Kept inactive until the parts and the listener are in place, so the platform's own setup
    // finds them.
    go->SetActive(false);
    auto* p = go->AddComponent<zot::RotatingPlatformItem>();
    p->Hobstacle = eng::GameObject::Create("H");
    p->Vobstacle = eng::GameObject::Create("V");
    p->navPlatform = eng::GameObject::Create("Nav");
    p->downCollider = eng::GameObject::Create("Down")->AddComponent<eng::BoxCollider>();
    int flat = 0;
    p->OnFinalPosition.Add([&] { ++flat; });
    go->SetActive(true);
    Step();
    EXPECT_FALSE(p->navPlatform->activeSelf());
    EXPECT_TRUE(p->Hobstacle->activeSelf());
    EXPECT_FALSE(p->Vobstacle->activeSelf());
    EXPECT_FALSE(p->downCollider->gameObject()->activeSelf());
    p->ToMidPos();
    EXPECT_TRUE(p->Hobstacle->activeSelf());
    EXPECT_TRUE(p->Vobstacle->activeSelf());
    EXPECT_TRUE(p->downCollider->gameObject()->activeSelf());
    p->ToFinalPos(quab);  // quab stands left of it
    EXPECT_FALSE(p->Hobstacle->activeSelf());
    EXPECT_FALSE(p->Vobstacle->activeSelf());
    // No step runs after ToFinalPos, so the event is raised inside that call. The count of one
    // also shows that neither the start nor the middle position raised it.
    EXPECT_EQ(flat, 1);
}

}  // namespace
