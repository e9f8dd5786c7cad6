// The agile hero's ways out: fighting free of two holders, the vault over a reeling enemy and the bat-back
// of a thrown item with a stick.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OrvanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/ZotCONSTS.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/heroes/orvanel/CharacterState_BLOCKED_ORVANEL.h"
#include "game/heroes/orvanel/CharacterState_BLOCK_ORVANEL.h"
#include "game/items/pickables/PickableItem.h"

namespace {

using zot::Character;
using zot::PickableItem;
using HELD = zot::CharacterState_BLOCKED_ORVANEL;
using BLOCK = zot::CharacterState_BLOCK_ORVANEL;
using HE = zot::CharacterState_HITTED_ENEMY;
using BS = zot::InputState::ButtonState;

// Shared steps for the escapes. The helpers put characters straight into a state through their
// state machines instead of playing a fight up to that point, and the tests then step the level
// and look at which state came out. `pad` is null until Drive has run, so a test calls Drive
// before Press.
class OrvanelEscapes : public test::OrvanelLevel {
protected:
    // Asks for the general BLOCKED state and relies on the hero's state machine to answer with his
    // own kind of it. If it answers with another, the cast gives null and no holders are set, so
    // callers check the result before using it.
    HELD* HeldBy(const std::vector<Character*>& holders) {
        auto* held = dynamic_cast<HELD*>(orvanel->stateMachine->ChangeState<zot::CharacterState_BLOCKED>());
        if (held) {
            held->SetBlockers(holders);
        }
        return held;
    }
    void Press() {
        // The button is down for exactly one step. The OFF that follows is first seen by the next
        // step, so two calls in a row read as one long press unless a step lies between them.
        pad->state().attack0 = BS::DOWN;
        Step(1);
        pad->state().attack0 = BS::OFF;
    }
    // Reels from a low blow: the enemies' bent-over hit.
    void Reel(Character* e) {
        // The enemy is hit with its own punch, which saves setting up an attacker. The ASSERTs
        // here leave only this helper, not the test that called it.
        zot::CharacterAttack* punch = e->attacks->GetByName("Punch");
        ASSERT_NE(punch, nullptr);
        // Set before Initialize receives the attack, because the low blow is what makes the enemy
        // bend over. The change is made on the enemy's own attack and stays there afterwards.
        punch->type = zot::CharacterAttack::TYPE::DOWN;
        auto* hit = dynamic_cast<HE*>(e->stateMachine->ChangeState<zot::CharacterState_HITTED>());
        ASSERT_NE(hit, nullptr);
        hit->Initialize(punch, &punch->targetAreas[0]);
        ASSERT_TRUE(BLOCK::isReelingFromHit90(e));
    }
    std::string CurrentAttack() {
        // With no attack running this gives an empty string, so a comparison with an attack's name
        // fails with a readable message instead of reading through null.
        zot::CharacterAttack* a = orvanel->attacks->GetCurrentAttack();
        return a ? a->gameObject()->name() : std::string();
    }
};

// One press leaves the meter under the mark of 5, so he kicks instead of escaping, and the hold
// has to take him back by itself once the kick is over.
TEST_F(OrvanelEscapes, PressesBelowTheMarkKickAndComeBackIntoTheHoldWithTheMeterKept) {
    Drive(true);
    Character* a = Enemy(orvanel->GetPosition() + eng::Vec3{1, 0, 0});
    Character* b = Enemy(orvanel->GetPosition() + eng::Vec3{-1, 0, 0});
    HELD* held = HeldBy({a, b});
    ASSERT_NE(held, nullptr);
    EXPECT_FLOAT_EQ(held->BreakFreeMark(), 5.0f) << "two holders";
    Step(1);
    Press();
    ASSERT_NE(As<zot::CharacterState_ATTACK0>(orvanel), nullptr);
    EXPECT_EQ(CurrentAttack(), "Blocked_Kick");
    ASSERT_TRUE(StepUntil([&] { return As<HELD>(orvanel) != nullptr; }, 120)) << "back into the hold";
    // Read again from the current state, so the check looks at the hold he is in now, whether or
    // not it is the same object as `held`.
    auto* back = As<HELD>(orvanel);
    EXPECT_GT(back->unblock(), 1.0f) << "the meter came back with him";
    EXPECT_NE(As<HE>(a), nullptr) << "still holding";
}

TEST_F(OrvanelEscapes, TheEscapeLetsTheHoldersGoKnockedDownOrSteppedOnOnce) {
    Drive(true);
    struct Case {
        const char* exit;
        bool steppedOn;
    };
    // FreeBlockers is called directly for both exits, without playing the attack, so the outcome
    // for the holders depends on the exit's name and attack alone.
    for (const Case& k : {Case{"Blocked_Flip", false}, Case{"Blocked_Stepon", true}}) {
        SCOPED_TRACE(k.exit);
        Character* a = Enemy(orvanel->GetPosition() + eng::Vec3{1, 0, 0});
        Character* b = Enemy(orvanel->GetPosition() + eng::Vec3{-1, 0, 0});
        std::vector<eng::Ref<Character>> holders{a, b};
        // Goes in and out of FreeBlockers: the first call sets it, and the second call gets it
        // already set and must then leave the holders alone.
        bool freed = false;
        HELD::FreeBlockers(orvanel, holders, k.exit, orvanel->attacks->GetByName(k.exit), freed);
        EXPECT_TRUE(freed);
        for (Character* h : {a, b}) {
            if (k.steppedOn) {
                auto* hit = As<HE>(h);
                ASSERT_NE(hit, nullptr);
                EXPECT_NE(dynamic_cast<HE::HitStepOn*>(hit->currentHit()), nullptr);
            } else {
                EXPECT_NE(As<zot::CharacterState_STUNNED>(h), nullptr);
            }
        }
        // Put back to idle so that a second release would show: had it worked again, this enemy
        // would be stunned or hit instead of idle.
        a->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        HELD::FreeBlockers(orvanel, holders, k.exit, nullptr, freed);
        EXPECT_TRUE(Idle(a)) << "once only";
        // The next exit places two new enemies at the same spots, so the old pair has to be gone
        // first.
        for (Character* h : {a, b}) eng::Destroy(h->gameObject());
        Step(1);
    }
}

TEST_F(OrvanelEscapes, AnEscapeCutShortStillLetsTheHoldersGoTwoSecondsLater) {
    Drive(true);
    Character* a = Enemy(orvanel->GetPosition() + eng::Vec3{1, 0, 0});
    Character* b = Enemy(orvanel->GetPosition() + eng::Vec3{-1, 0, 0});
    HELD* held = HeldBy({a, b});
    ASSERT_NE(held, nullptr);
    Step(1);
    ASSERT_EQ(As<HELD>(orvanel), held);
    // Twice the mark of 5 that two holders give, so the next press is sure to escape instead of
    // kicking.
    held->set_unblock(10.0f);
    Press();  // past the mark
    Step(1);
    ASSERT_NE(As<zot::CharacterState_ATTACK0>(orvanel), nullptr);
    const std::string exit = CurrentAttack();
    EXPECT_TRUE(exit == "Blocked_Flip" || exit == "Blocked_Stepon") << exit;
    // Leaving the attack this early means its own hit never frees the holders, which leaves the
    // timed release as the only thing that can.
    orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();  // knocked out of it before it landed
    Step(60);
    EXPECT_EQ(As<zot::CharacterState_STUNNED>(a), nullptr) << "not yet";
    // The release knocks them back; a short flinch may be over again before the end, so watch every frame.
    bool let[2] = {false, false};
    // Counted from the interruption, the first 60 steps must pass without a stun and the release
    // must come somewhere in the 80 after them, by step 140 at the latest.
    for (int f = 0; f < 80; ++f) {
        Step(1);
        for (int i = 0; i < 2; ++i) {
            Character* h = i == 0 ? a : b;
            // Once true it stays true, so the two enemies need not be let go, or still be reeling,
            // in the same frame. Either state counts because either exit may have been chosen.
            let[i] = let[i] || As<zot::CharacterState_STUNNED>(h) || As<HE>(h);
        }
    }
    EXPECT_TRUE(let[0] && let[1]) << "let go by the delayed release";
}

// Runs the same vault twice: first picked by the block itself because a reeling enemy stands in
// front, then ordered beforehand. Only the first may go on into a kick.
TEST_F(OrvanelEscapes, TheVaultLandsThreeBeyondAndKicksUnlessItWasForced) {
    Drive(false);
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "chosen");
        // The first pass leaves him beyond the enemy, turned about and in an attack, so place,
        // direction and state are all set afresh.
        orvanel->transform()->SetPosition({0, 0, 0});
        orvanel->SetDirection(eng::Vec3::right());
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Character* e = Enemy({2.0f, 0, 0});
        Reel(e);
        // Must come before the change to BLOCK, since it settles which kind the next block will be
        // and on whom.
        if (forced) BLOCK::SetNextBlockType_HORSE(orvanel, e);
        auto* block = dynamic_cast<BLOCK*>(orvanel->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
        ASSERT_NE(block, nullptr);
        Step(1);
        BLOCK::Types* types = BLOCK::TypesOf(orvanel);
        ASSERT_EQ(block->_currentBlock, &types->horse);
        EXPECT_EQ(types->horse.target.Get(), e);
        // Taken once the vault is under way, so a shift before that does not count against the
        // enemy being held in place.
        const eng::Vec3 pinned = e->GetPosition();
        ASSERT_TRUE(StepUntil([&] { return As<BLOCK>(orvanel) == nullptr; }, 120));
        if (!forced) {
            EXPECT_NEAR((e->GetPosition() - pinned).Length(), 0.0f, 1e-3f) << "held in place";
        }
        // The enemy starts at x = 2, so if it stays there he has to end past x = 4; a landing
        // three beyond it, at 5, leaves room to spare.
        EXPECT_GT(orvanel->GetPosition().x, e->GetPosition().x + 2.0f) << "landed beyond it";
        if (forced) {
            EXPECT_TRUE(Idle(orvanel));
            EXPECT_GT(orvanel->direction().x, 0.0f) << "no turn, no kick";
        } else {
            ASSERT_NE(As<zot::CharacterState_ATTACK0>(orvanel), nullptr);
            EXPECT_EQ(CurrentAttack(), "Kick_IK") << "insta-kills on";
            EXPECT_LT(orvanel->direction().x, 0.0f) << "turned about to face it";
        }
        // Otherwise the enemy of this pass could still be found as a target in the next one.
        eng::Destroy(e->gameObject());
        Step(1);
    }
}

TEST_F(OrvanelEscapes, TheFrontRollLandsBeyondTurnedAboutAndIdlesWithNobodyNear) {
    Drive(true);
    orvanel->transform()->SetPosition({0, 0, 0});
    orvanel->SetDirection(eng::Vec3::right());
    BLOCK::Types* types = BLOCK::TypesOf(orvanel);
    // Names the roll outright, so the choice does not depend on the pad or on enemies nearby, of
    // which this test has none.
    types->_forceNextBlockType = &types->dodgeF;
    auto* block = dynamic_cast<BLOCK*>(orvanel->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
    ASSERT_NE(block, nullptr);
    Step(2);
    ASSERT_EQ(block->_currentBlock, &types->dodgeF);
    ASSERT_TRUE(StepUntil([&] { return As<BLOCK>(orvanel) == nullptr; }, 120));
    // He starts at x = 0, so this is the distance covered by the roll itself.
    EXPECT_GT(orvanel->GetPosition().x, 2.4f) << "rolled forward and landed beyond";
    EXPECT_LT(orvanel->direction().x, 0.0f) << "facing back the way he came";
    EXPECT_TRUE(Idle(orvanel)) << "nobody near to attack";
}

// Every test here starts in the middle of a throw: the agile hero stands at the origin with a
// stick in hand, facing a box that the partner threw and that comes at him from x = 6 at speed 8.
// Tests then change one thing about the throw or start a block and watch the box.
class BaseBall : public OrvanelEscapes {
protected:
    void SetUp() override {
        OrvanelEscapes::SetUp();
        Drive(true);
        orvanel->transform()->SetPosition({0, 0, 0});
        orvanel->SetDirection(eng::Vec3::right());
        stick = Item(PickableItem::Type::STICK, orvanel->GetPosition());
        // Done before PutInHand here and again after a drop, so the stick is in the state for
        // being picked up when the hand takes it.
        stick->SetPickable();
        ASSERT_TRUE(orvanel->interactions->PutInHand(stick));
        thrown = Item(PickableItem::Type::SMALL_BOX, {6, 2, 0});
        body = thrown->gameObject()->GetComponent<eng::RigidBody>();
        Fly();
        Step(1);
    }
    void TearDown() override {
        // The time scale is global, so a test that stops in mid-swing would otherwise hand its
        // slow motion on to the tests after it.
        eng::Time::SetScale(1.0f);
        OrvanelEscapes::TearDown();
    }
    // The partner's box flying at the agile hero; an item in flight is a dynamic body.
    void Fly() {
        // Sets everything about the box that a row of the conditions test may change (state,
        // thrower, place and velocity), so calling it again undoes any of them.
        thrown->state = PickableItem::STATE::DROPPING;
        thrown->dropper = quab;
        thrown->transform()->SetPosition({6, 2, 0});
        // Made dynamic before it gets its velocity, since a swing holds the box still by making it
        // kinematic.
        body->SetKinematic(false);
        body->SetVelocity({-8, 0, 0});
    }
    PickableItem* Item(PickableItem::Type type, const eng::Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create("Thrown");
        go->SetTag(std::string(zot::ZotCONSTS::TAG_PICKABLEITEM));
        go->transform()->SetPosition(at);
        go->AddComponent<eng::SphereCollider>()->SetRadius(0.3f);
        auto* rb = go->AddComponent<eng::RigidBody>();
        // Without gravity the box keeps its height and exact velocity, which lets later checks
        // compare its speed with -8 after several steps.
        rb->SetUseGravity(false);
        auto* item = go->AddComponent<PickableItem>();
        item->type = type;
        return item;
    }
    PickableItem* stick = nullptr;
    PickableItem* thrown = nullptr;
    eng::RigidBody* body = nullptr;
};

// The first row shows that the untouched throw is batted back, so each refusal after it comes down
// to the one thing its row changes. Direction alone is enough: 8 towards him bats, 8 away does
// not, and neither does 1.5 towards him.
TEST_F(BaseBall, OnlyAPartnersItemComingAtHimFastIsBattedBack) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool bats;
    };
    const Case cases[] = {
        {"the partner's item coming at him", [] {}, true},
        {"going away",
         [this] {
             body->SetVelocity({8, 0, 0});
         },
         false},
        {"too slow",
         [this] {
             body->SetVelocity({-1.5f, 0, 0});
         },
         false},
        {"lying, not flying", [this] { thrown->state = PickableItem::STATE::PICKABLE; }, false},
        {"his own throw", [this] { thrown->dropper = orvanel; }, false},
        {"an enemy's throw",
         [this] {
             thrown->dropper = Enemy({10, 0, 0});
         },
         false},
        {"out of reach",
         [this] {
             thrown->transform()->SetPosition({25, 2, 0});
         },
         false},
        {"no stick", [this] { orvanel->interactions->DropAllItems(1.0f); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.change();
        Step(1);
        // Starts as null and has to stay null when the conditions refuse, so a caller is never
        // handed an item it should not bat.
        PickableItem* found = nullptr;
        EXPECT_EQ(BLOCK::CheckBaseBallConditions(orvanel, found), k.bats);
        EXPECT_EQ(found, k.bats ? thrown : nullptr);
        // Back to the case that bats.
        if (orvanel->interactions->AreAllHandsFree()) {
            // Only the row that drops everything gets here; the stick goes back in hand so that
            // any row after it would start armed.
            stick->SetPickable();
            orvanel->interactions->PutInHand(stick);
        }
        // Puts the box back in flight for the next row, whatever this one did to it.
        Fly();
    }
}

// Follows a whole swing: the box is caught in the air, time slows, the hit sends the box back, and
// normal time returns when the block ends.
TEST_F(BaseBall, TheSwingSlowsTimeAndBatsTheItemBackAtItsSpeed) {
    auto* block = dynamic_cast<BLOCK*>(orvanel->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
    ASSERT_NE(block, nullptr);
    Step(1);
    BLOCK::Types* types = BLOCK::TypesOf(orvanel);
    ASSERT_EQ(block->_currentBlock, &types->baseBall);
    EXPECT_TRUE(body->isKinematic()) << "it hangs in the air while he swings";
    Step(3);
    EXPECT_LT(eng::Time::Scale(), 0.5f) << "slow motion";
    // The limit is 600 steps instead of the 120 used for the other moves, to leave room for a
    // swing in slow motion.
    ASSERT_TRUE(StepUntil([&] { return types->baseBall._batted; }, 600));
    EXPECT_FALSE(body->isKinematic());
    // It came in at 8 to the left and leaves at more than 7 to the right, so its speed is turned
    // round and not merely stopped.
    EXPECT_GT(body->velocity().x, 7.0f) << "back where it came from";
    // The thrower changes with the hit, which also makes the box his own throw, one of the cases
    // CheckBaseBallConditions refuses.
    EXPECT_EQ(thrown->dropper.Get(), orvanel);
    EXPECT_TRUE(thrown->bouncedBack) << "a batted item is known as one";
    ASSERT_TRUE(StepUntil([&] { return As<BLOCK>(orvanel) == nullptr; }, 600));
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
}

TEST_F(BaseBall, ASwingCutShortLetsTheItemFlyOnAndTimeRunAgain) {
    auto* block = dynamic_cast<BLOCK*>(orvanel->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
    ASSERT_NE(block, nullptr);
    Step(2);
    ASSERT_EQ(block->_currentBlock, &BLOCK::TypesOf(orvanel)->baseBall);
    ASSERT_TRUE(body->isKinematic());
    // No step follows before the checks, so leaving the state must itself release the box and
    // restore time, not some later update.
    orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    EXPECT_FALSE(body->isKinematic());
    // The box stood still while it hung, so this speed can only be the one it had when it was
    // caught, given back on release.
    EXPECT_FLOAT_EQ(body->velocity().x, -8.0f);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
}

// A swing whose clip ends without its "HIT" (here one without events, played in its place) ends the block
// as a swing cut short does, rather than hold him in slow motion with the item hanging.
TEST_F(BaseBall, ASwingWhoseClipEndsWithoutItsHitLetsTheItemFlyOn) {
    auto* block = dynamic_cast<BLOCK*>(orvanel->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
    ASSERT_NE(block, nullptr);
    Step(1);
    ASSERT_EQ(block->_currentBlock, &BLOCK::TypesOf(orvanel)->baseBall);
    // Swapped in only after the swing has been chosen and begun, so the block is still the
    // bat-back while the clip that plays never reports a hit.
    block->PlayAnimationByName(zot::CharacterAnimation::BLOCK, "dodge_L_intro", 18.0f);
    ASSERT_TRUE(StepUntil([&] { return As<BLOCK>(orvanel) == nullptr; }, 600)) << "the block ended";
    // Shows that the block ended by the clip running out and not by a hit, which would have sent
    // the box the other way.
    EXPECT_FALSE(BLOCK::TypesOf(orvanel)->baseBall._batted);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->velocity().x, -8.0f);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
}

}  // namespace
