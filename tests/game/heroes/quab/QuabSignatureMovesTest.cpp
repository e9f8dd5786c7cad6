// The heavy hero's signature attacks and his block on a floor with a navigation mesh: the auto fist and the
// disarm that follows it, the running shove (its strength, the wall in front, the charge it costs), the
// arm blocks and the counter window out of the block.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavMeshSource.h"
#include "game/HeroesLevel.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/Director.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/GameStats.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"
#include "game/heroes/quab/CharacterState_HITTED_QUAB.h"
#include "game/heroes/quab/CharacterState_WALK_QUAB.h"
#include "game/heroes/quab/attacks/CharacterAttack_AUTOFIST.h"
#include "game/heroes/quab/attacks/CharacterAttack_SHOVE.h"
#include "support/ScriptedPad.h"

namespace {

using BS = zot::InputState::ButtonState;
using zot::Character;

// The floor runs from x = -12 to 12 and z = -10 to 10; the hero stands at (-2, 0, 0) facing +x.
class QuabSignatureMoves : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        auto* floor = eng::GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.25f, 0});
        floor->AddComponent<eng::NavMeshSource>()->size = {24, 0.5f, 20};
        Build();
        eng::Nav::InvalidateAll();
        ASSERT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));
        for (int id : {0, 1}) Slot(id).controller = zot::Player::CONTROLLER::CPU;
        orvanel->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        orvanel->transform()->SetPosition({10, 0, 8});
        quab->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        zot::Director::instance()->ToggleRules(false);
        quab->SetDirection({1, 0, 0});
        Step(1);
    }
    void TearDown() override {
        zot::CharacterState_WALK_QUAB::lastRunTime = 0.0f;
        HeroesLevel::TearDown();
    }
    zot::InputState& Human() {
        quab->SetCommander<zot::CharacterCommander_PLAYER>();
        zot::InputState& keys = test::PlugPad(quab)->state();
        Step(1);
        return keys;
    }
    Character* Foe(const eng::Vec3& offset) {
        Character* e = Spawn("Characters/ENEMY_BASE", quab->GetPosition() + offset);
        if (!e) return nullptr;
        e->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        Step(1);
        // After its first frame, which applies the template's facing.
        e->SetDirection({offset.x > 0 ? -1.0f : 1.0f, 0, 0});
        return e;
    }
    zot::CharacterState_ATTACK0* Start(const char* name) {
        quab->attacks->SetAttack(name);
        return quab->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
    }
    template <class T>
    static T* Is(Character* c) {
        return c ? dynamic_cast<T*>(c->currentState()) : nullptr;
    }
    std::string Running() {
        auto* s = Is<zot::CharacterState_ATTACK0>(quab);
        return s && s->currentAttack() ? s->currentAttack()->gameObject()->name() : std::string();
    }
    std::string Clip(zot::CharacterDrawer::AnimationId slot) { return quab->drawer->GetAnimationClipName(slot, ""); }
};

// ---- auto fist and disarm ----

TEST_F(QuabSignatureMoves, TheAutoFistPoundsWhileTappedThenTheDisarmTakesTheSameEnemy) {
    zot::InputState& keys = Human();
    Character* foe = Foe({1.2f, 0, 0});
    ASSERT_NE(foe, nullptr);
    const float health = foe->stats->health;
    auto* fist = dynamic_cast<zot::CharacterAttack_AUTOFIST*>(quab->attacks->GetByName("AutoFist"));
    ASSERT_NE(fist, nullptr);
    fist->stunPercentage = 0.0f;  // a punch that floors the enemy would end the hold early
    ASSERT_NE(Start("AutoFist"), nullptr);
    Step(1);
    ASSERT_EQ(fist->target(), foe);
    EXPECT_EQ(fist->currentState(), zot::CharacterAttack::STATE::HIT);
    EXPECT_NE(Is<zot::CharacterState_HITTED>(foe), nullptr);
    EXPECT_EQ(foe->stats->targetTypeForOtherAIs, zot::CharacterStats::TARGET_TYPE::BUSY);
    const eng::Vec3 stand = quab->GetPosition();
    // A second of tapping keeps the hold going and lands punches.
    for (int i = 0; i < 60; ++i) {
        keys.attack0 = i % 6 == 0 ? BS::DOWN : BS::OFF;
        Step(1);
        ASSERT_EQ(Running(), "AutoFist") << "frame " << i;
    }
    keys.attack0 = BS::OFF;
    EXPECT_LT(foe->stats->health, health);
    ASSERT_NE(Is<zot::CharacterState_HITTED>(foe), nullptr);
    EXPECT_NEAR(quab->GetPosition().x, stand.x, 1e-4f) << "held in place";
    // Tapping stops: the clip runs out, half a second later the disarm starts on the same enemy.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 90; ++i) {
            if (Running() == "Disarm") return true;
            Step(1);
        }
        return false;
    }());
    auto* disarm = dynamic_cast<zot::CharacterAttack_DISARM*>(quab->attacks->GetByName("Disarm"));
    ASSERT_NE(disarm, nullptr);
    Step(1);  // a human's attack state starts its attack on its first update
    EXPECT_EQ(disarm->target(), foe);
    foe->stats->health = 5.0f;  // weak enough to be knocked down for sure
    EXPECT_EQ(foe->stats->targetTypeForOtherAIs, zot::CharacterStats::TARGET_TYPE::TO_ATTACK);
    // At 5 health it is floored on the first frame past 0.2 s.
    int frames = 0;
    while (!Is<zot::CharacterState_STUNNED>(foe) && frames < 60) {
        Step(1);
        ++frames;
    }
    ASSERT_NE(Is<zot::CharacterState_STUNNED>(foe), nullptr);
    EXPECT_NEAR(frames * eng::Time::Delta(), zot::CharacterAttack_DISARM::MIN_HOLD_TIME, 2.5f * eng::Time::Delta());
}

// The disarm knocks down an enemy it holds; one gone from its hold into a state of its own meanwhile (the office
// boss back under his table, where nothing touches him) is let go where he is, not floored out of it.
TEST_F(QuabSignatureMoves, TheDisarmLetsGoAnEnemyWhoHasLeftItsHold) {
    Character* foe = Foe({1.2f, 0, 0});
    ASSERT_NE(foe, nullptr);
    foe->stats->health = 5.0f;  // weak enough to be knocked down for sure while held
    ASSERT_NE(Start("Disarm"), nullptr);
    Step(1);
    auto* disarm = dynamic_cast<zot::CharacterAttack_DISARM*>(quab->attacks->GetByName("Disarm"));
    ASSERT_NE(disarm, nullptr);
    ASSERT_EQ(disarm->target(), foe);
    ASSERT_NE(Is<zot::CharacterState_HITTED>(foe), nullptr) << "held";
    foe->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    for (int i = 0; i < 30; ++i) {
        Step(1);
        ASSERT_EQ(Is<zot::CharacterState_STUNNED>(foe), nullptr) << "frame " << i;
    }
    EXPECT_EQ(disarm->currentState(), zot::CharacterAttack::STATE::END);
}

TEST_F(QuabSignatureMoves, AHoldWithNobodyInReachEndsAtOnce) {
    for (const char* name : {"AutoFist", "Disarm"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(Start(name), nullptr);
        EXPECT_EQ(quab->attacks->GetByName(name)->currentState(), zot::CharacterAttack::STATE::END);
        Step(2);
        EXPECT_EQ(Running(), "") << "no disarm fallback without a hold";
    }
}

// ---- shove ----

TEST_F(QuabSignatureMoves, TheShovesStrengthComesFromHowLongHeRan) {
    zot::InputState& keys = Human();
    auto* shove = dynamic_cast<zot::CharacterAttack_SHOVE*>(quab->attacks->GetByName("Push"));
    ASSERT_NE(shove, nullptr);
    struct Case {
        float ran;
        float force;
    } cases[] = {{0.2f, 5.0f}, {0.5f, 7.5f}, {2.0f, 20.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ran);
        keys.moveVector = {1, 0, 0.5f};
        Step(1);
        zot::CharacterState_WALK_QUAB::lastRunTime = k.ran;
        shove->Begin(false);
        EXPECT_FLOAT_EQ(shove->_force, k.force);
        EXPECT_EQ(shove->_direction.z, 0.0f) << "along the level only";
        shove->End();
    }
    // A computer-driven hero always shoves at full strength.
    quab->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
    Step(1);
    quab->currentState()->inputState().moveVector = {1, 0, 0};
    zot::CharacterState_WALK_QUAB::lastRunTime = 0.1f;
    shove->Begin(false);
    EXPECT_FLOAT_EQ(shove->_force, 20.0f);
    EXPECT_NEAR(shove->_direction.x, 1.166f, 1e-4f);
    shove->End();
}

TEST_F(QuabSignatureMoves, AShoveTowardTheFloorsEdgeEndsBeforeItMoves) {
    auto* shove = dynamic_cast<zot::CharacterAttack_SHOVE*>(quab->attacks->GetByName("Push"));
    ASSERT_NE(shove, nullptr);
    struct Case {
        const char* what;
        float x;
        bool wall;
    } cases[] = {{"mid-floor", 0.0f, false}, {"a step from the edge", 11.0f, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        quab->transform()->SetPosition({k.x, 0, 0});
        quab->currentState()->inputState().moveVector = {1, 0, 0};
        shove->Begin(false);
        EXPECT_EQ(shove->CheckWalls(), k.wall);
        EXPECT_EQ(shove->IsEnded(), k.wall);
        if (!shove->IsEnded()) shove->End();
    }
}

TEST_F(QuabSignatureMoves, TheShovePaysItsChargeOnceForTheFirstFramesHitsAndPerVictimAfter) {
    quab->stats->specialAttackCharge = 50.0f;
    constexpr float kRegen = 0.5f;  // the charge also refills slowly with time
    Character* a = Foe({1.0f, 0, 0.3f});
    Character* b = Foe({0.9f, 0, -0.4f});
    Character* late = Foe({0, 0, 8});
    ASSERT_TRUE(a && b && late);
    ASSERT_NE(Start("Push"), nullptr);
    ASSERT_EQ(Running(), "Push");
    Step(1);
    EXPECT_NE(Is<zot::CharacterState_HITTED>(a), nullptr);
    EXPECT_NE(Is<zot::CharacterState_HITTED>(b), nullptr);
    EXPECT_NEAR(quab->stats->specialAttackCharge, 40.0f, kRegen) << "two victims in one frame cost one payment";
    Step(2);
    EXPECT_NEAR(quab->stats->specialAttackCharge, 40.0f, kRegen) << "each victim is hit once per slide";
    // Someone reached later costs the usual per-target amount.
    auto* shove = dynamic_cast<zot::CharacterAttack_SHOVE*>(quab->attacks->GetByName("Push"));
    ASSERT_EQ(shove->_shoveState, zot::CharacterAttack_SHOVE::SHOVE_STATE::SLIDE);
    late->transform()->SetPosition(quab->GetPosition() + eng::Vec3{1.2f, 0, 0});
    Step(1);
    EXPECT_NE(Is<zot::CharacterState_HITTED>(late), nullptr);
    EXPECT_NEAR(quab->stats->specialAttackCharge, 30.0f, kRegen);
}

// ---- arm block and counter window ----

TEST_F(QuabSignatureMoves, TheArmBlockStopsBlowsFromTheFrontOnly) {
    zot::InputState& keys = Human();
    struct Case {
        const char* what;
        float x;
        bool blocked;
    } cases[] = {{"from the front", 1.2f, true}, {"from behind", -1.2f, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Character* foe = Foe({k.x, 0, 0});
        keys.block = BS::PRESSING;
        quab->SetDirection({1, 0, 0});
        auto* block =
            dynamic_cast<zot::CharacterState_BLOCK_QUAB*>(quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
        ASSERT_NE(block, nullptr);
        ASSERT_TRUE(block->CanAttack()) << "an arm block";
        const float health = quab->stats->health;
        // The foe's punch delivered by the usual road.
        zot::CharacterAttack* punch = foe->attacks->GetByName("Punch");
        ASSERT_NE(punch, nullptr);
        punch->_blocked = false;
        foe->SetDirection({k.x > 0 ? -1.0f : 1.0f, 0, 0});  // facing his front or his back
        quab->commander->ProcessAttacked(punch);
        const bool hurt = quab->stats->health < health;
        EXPECT_EQ(punch->_blocked, k.blocked) << "the attacker learns it was blocked";
        EXPECT_EQ(hurt, !k.blocked);
        if (k.blocked) EXPECT_NE(Is<zot::CharacterState_BLOCK_QUAB>(quab), nullptr) << "still blocking";
        else EXPECT_NE(Is<zot::CharacterState_HITTED>(quab), nullptr);
        keys = zot::InputState{};
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        quab->stats->health = health;
        eng::DestroyImmediate(foe->gameObject());
        Step(1);
    }
}

// Both block types count engine seconds, not the faster game clock: an arm block held down lets go
// after the difficulty's block time, and a computer-driven hero bursts out of the scrum on his fifth
// automatic tap, two seconds into its loop.
TEST_F(QuabSignatureMoves, TheBlockTimersRunOnEngineSeconds) {
    using BT = zot::CharacterState_BLOCK_QUAB::BlockType::STATE;
    const float blockTime = zot::GameStats::instance()->quabBlockTime.GetValueByCurrentDifficulty();
    Character* foe = Foe({1.5f, 0, 0});  // keeps the scrum from ending for want of enemies
    for (bool scrum : {false, true}) {
        SCOPED_TRACE(scrum ? "scrum" : "arm block");
        zot::InputState* keys = scrum ? nullptr : &Human();
        zot::CharacterState_BLOCK_QUAB::force_Scrum = scrum;
        zot::CharacterState_BLOCK_QUAB::scrum()._tapTime = 0.0f;
        auto* block =
            dynamic_cast<zot::CharacterState_BLOCK_QUAB*>(quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(!block->CanAttack(), scrum);
        zot::CharacterState_BLOCK_QUAB::BlockType* type = block->currentBlock();
        int guard = 0;
        // The pad is read afresh every frame: keep the button held.
        auto step = [&] {
            if (keys) keys->block = BS::PRESSING;
            Step(1);
        };
        while (type->state() != BT::LOOP && guard++ < 60) step();
        ASSERT_EQ(type->state(), BT::LOOP);
        int frames = 0;
        while (type->state() == BT::LOOP && frames < 400) {
            step();
            ++frames;
        }
        const float looped = frames * (1.0f / 60.0f);
        if (scrum) {
            EXPECT_EQ(Running(), "Scrum");
            EXPECT_GE(looped, 2.0f - 0.02f);
            EXPECT_LE(looped, 2.5f);
        } else {
            EXPECT_NEAR(looped, blockTime, 0.04f);
        }
        if (keys) *keys = zot::InputState{};
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        eng::Time::SetScale(1.0f);
        quab->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        foe->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        foe->transform()->SetPosition(quab->GetPosition() + eng::Vec3{1.5f, 0, 0});
        Step(1);
    }
}

TEST_F(QuabSignatureMoves, TheCounterWindowGivesTheAutoFistOnAPressOrSendsBothReeling) {
    zot::InputState& keys = Human();
    const float wait = zot::GameStats::instance()->quabBlockAutoFistWaitTime.GetValueByCurrentDifficulty();
    for (bool press : {true, false}) {
        SCOPED_TRACE(press ? "pressed" : "waited out");
        Character* foe = Foe({1.2f, 0, 0});
        quab->SetDirection({1, 0, 0});
        auto* block =
            dynamic_cast<zot::CharacterState_BLOCK_QUAB*>(quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
        ASSERT_NE(block, nullptr);
        block->StartAutoFistOrDisarmState(foe);
        ASSERT_NE(Is<zot::CharacterState_BLOCK_QUAB_PREATTACKBACK>(quab), nullptr);
        ASSERT_NE(Is<zot::CharacterState_BLOCK_ENEMY_PREATTACKBACK>(foe), nullptr);
        EXPECT_EQ(foe->stats->targetTypeForOtherAIs, zot::CharacterStats::TARGET_TYPE::BUSY);
        Step(3);
        ASSERT_NE(Is<zot::CharacterState_BLOCK_QUAB_PREATTACKBACK>(quab), nullptr) << "the window stays open";
        if (press) {
            keys.attack1 = BS::DOWN;
            Step(1);
            keys.attack1 = BS::OFF;
            Step(1);
            EXPECT_EQ(Running(), "AutoFist");
            auto* fist = dynamic_cast<zot::CharacterAttack_AUTOFIST*>(quab->attacks->GetByName("AutoFist"));
            EXPECT_EQ(fist->target(), foe);
        } else {
            int frames = 3;
            while (Is<zot::CharacterState_BLOCK_QUAB_PREATTACKBACK>(quab) && frames < 120) {
                Step(1);
                ++frames;
            }
            EXPECT_NEAR(frames * eng::Time::Delta(), wait, 2.5f * eng::Time::Delta());
            auto* hit = Is<zot::CharacterState_HITTED_QUAB>(quab);
            ASSERT_NE(hit, nullptr);
            EXPECT_TRUE(hit->heavyHit()) << "his own missed counter";
            EXPECT_NE(Is<zot::CharacterState_HITTED>(foe), nullptr);
            EXPECT_NE(foe->stats->targetTypeForOtherAIs, zot::CharacterStats::TARGET_TYPE::BUSY);
        }
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        eng::DestroyImmediate(foe->gameObject());
        quab->transform()->SetPosition({-2, 0, 0});
        Step(1);
    }
}

}  // namespace
