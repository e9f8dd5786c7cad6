// The agile hero's grab, lift, throw and catch.
#include <gtest/gtest.h>

#include <string>

#include "OrvanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_GRAB.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/Director.h"
#include "game/combat/rules/OrvanelRules.h"
#include "game/combat/states/CharacterState_CATCH.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_PICKEDUP.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/heroes/orvanel/CharacterState_PICKUP.h"
#include "game/heroes/orvanel/CharacterState_THROW_ORVANEL.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"
#include "game/ui/hud/aim/HUDThrowAim.h"

namespace {

using zot::Character;
using zot::PickableItem;
using LIFT = zot::CharacterState_PICKUP;
using THROW = zot::CharacterState_THROW_ORVANEL;
using BS = zot::InputState::ButtonState;

// The tests drive the hero through his state machine by hand. A lift starts with Floored and Grab,
// is stepped until it reaches a state of interest, and counts as over once As<LIFT> gives null.
// The level, the hero and the stepping helpers come from the base fixture.
class OrvanelHandling : public test::OrvanelLevel {
protected:
    // Type and position are set before SetPickable makes the item available. The object belongs to
    // the scene, so callers keep only a plain pointer.
    PickableItem* Item(PickableItem::Type type, const eng::Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create("Item");
        go->transform()->SetPosition(at);
        auto* item = go->AddComponent<PickableItem>();
        item->type = type;
        item->SetPickable();
        // As if he stood in its trigger: an item nobody may pick goes back to its default state.
        if (zot::LevelManager::exists())
            if (zot::PickablesManager* pm = zot::LevelManager::instance()->pickablesManager())
                pm->AddCandidateBind(orvanel, item);
        return item;
    }
    // Skips the grab state and puts the item straight into a hand, so a test can start with full
    // hands. The check is an EXPECT because gtest's ASSERT macros return without a value and
    // cannot stand in a function that returns one.
    PickableItem* Held(PickableItem::Type type) {
        PickableItem* item = Item(type, orvanel->GetPosition());
        EXPECT_TRUE(orvanel->interactions->PutInHand(item));
        return item;
    }
    // Takes any engine object, so an enemy and an item go through the same call. The outcome can
    // be decided inside SetItem, which is why several tests look at the hero's state right after
    // this without a step between. A failed ASSERT here ends only this helper, not the test that
    // called it.
    void Grab(eng::Object* item) {
        auto* grab = orvanel->stateMachine->ChangeState<zot::CharacterState_GRAB>();
        ASSERT_NE(grab, nullptr);
        grab->SetItem(dynamic_cast<zot::IPickableItem*>(item));
    }
    // An enemy floored by a push that leaves it lying in one of the fall poses.
    Character* Floored(const eng::Vec3& at, const eng::Vec3& push) {
        // The push picks the pose: {0, 0.3, 0} gives angelFall, {1, 0.1, 0} pigeonFall and {0, -1,
        // 0} doubleFlipFall. If the stun is refused no push is given, so tests that depend on a
        // pose check its name afterwards.
        Character* e = Enemy(at);
        auto* down = e->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
        if (down) down->AddPushForce(push, -1.0f);
        Step(60);  // lying still
        return e;
    }
    // The side the drawer holds, as a sign. It is kept apart from the character's direction, so a
    // test that compares the two has to line them up first.
    static float Side(Character* c) { return c->drawer->side(); }
    // The way its drawing faces: the sprites are mirrored to face left.
    static float Drawn(Character* c) {
        // Returns on the first pass, so the first sprite found speaks for the whole body. Without
        // a sprite the result is 0, which counts as neither side.
        for (eng::ToolkitSprite* s : c->gameObject()->GetComponentsInChildren<eng::ToolkitSprite>())
            return s->flipX() ? -1.0f : 1.0f;
        return 0.0f;
    }
};

// The three poses cover a lift with no turn, one with a turn, and one with a turn and an approach
// from the other side. The walk leads to TURNUP when the body must be turned over and straight to
// PICKUP when not.
TEST_F(OrvanelHandling, TheLiftWalksToItsSpotTurnsTheEnemyByItsPoseAndEndsInTheSlap) {
    struct Case {
        const char* pose;
        eng::Vec3 push;
        bool turnsOver;
        bool fromTheOtherSide;
        bool endsFacingAway;  // a turned enemy is drawn facing away from the side it lay on
    };
    const Case cases[] = {
        {"angelFall", {0, 0.3f, 0}, false, false, false},
        {"pigeonFall", {1, 0.1f, 0}, true, false, false},  // turned as the turn starts and back as it ends
        {"doubleFlipFall", {0, -1, 0}, true, true, true},  // approached from the other side, turned once
    };
    Drive(false);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pose);
        orvanel->transform()->SetPosition({0, 0, 0});
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Character* e = Floored({4, 0, 0}, k.push);
        // The flags of the case hold for this pose only, so another pose would make the checks
        // below meaningless.
        ASSERT_TRUE(e->drawer->IsCurrentAnimationNameContains(k.pose)) << e->drawer->GetCurrentSpriteName();
        // Direction and drawn side are made equal here, so that sideBefore can serve as the
        // reference for both after the turn.
        e->SetDirection(eng::Vec3::right() * Side(e));
        // Kept from before the grab, because the lift may change how the enemy is drawn.
        const float sideBefore = Side(e);
        Grab(e);
        auto* lift = As<LIFT>(orvanel);
        ASSERT_NE(lift, nullptr);
        EXPECT_EQ(lift->_mustTurn, k.turnsOver);
        EXPECT_EQ(lift->_mustFlip, k.fromTheOtherSide);
        // The spot is 1.8 units from the body, on the side it faces or on the opposite one. With
        // the body at x = 4 and side 1 that is x = 5.8, or x = 2.2 when he comes from the other
        // side.
        const eng::Vec3 spot = e->GetPosition() + eng::Vec3::right() * sideBefore * (k.fromTheOtherSide ? -1.8f : 1.8f);
        EXPECT_NEAR((lift->LiftPoint() - spot).Length(), 0.0f, 1e-4f);

        // The state is asked for first, so that lift is read only while it is still the hero's
        // current state.
        ASSERT_TRUE(
            StepUntil([&] { return As<LIFT>(orvanel) == nullptr || lift->_state != LIFT::STATE::MOVE_TO_POINT; }));
        // The wait also stops when the lift is dropped, and this tells that end from an arrival at
        // the spot.
        ASSERT_EQ(As<LIFT>(orvanel), lift);
        EXPECT_LT((orvanel->GetPosition() - spot).Length(), 0.1f) << "he reached the spot";
        EXPECT_EQ(lift->_state, k.turnsOver ? LIFT::STATE::TURNUP : LIFT::STATE::PICKUP);
        // For a pose that needs no turn this already holds. For the others it waits until the
        // turning is done.
        ASSERT_TRUE(StepUntil([&] { return As<LIFT>(orvanel) == nullptr || lift->_state == LIFT::STATE::PICKUP; }));
        // The lifted body keeps the facing it lay with; the turn shows in its drawing, which is left unsynced.
        EXPECT_FLOAT_EQ(e->direction().x, sideBefore);
        // Opposite signs give a negative product: drawn -1 with side 1 is -1, so it faces away.
        // Drawn 1 with side 1 is 1, so it does not.
        EXPECT_EQ(Drawn(e) * sideBefore < 0.0f, k.endsFacingAway);
        EXPECT_NE(As<zot::CharacterState_PICKEDUP>(e), nullptr);
        // Having walked to x = 5.8 for a body at x = 4, he must look back along -1.
        EXPECT_FLOAT_EQ(orvanel->direction().x, e->GetPosition().x > orvanel->GetPosition().x ? 1.0f : -1.0f)
            << "he faces the enemy he lifts";

        ASSERT_TRUE(StepUntil([&] { return As<LIFT>(orvanel) == nullptr; }));
        ASSERT_NE(As<zot::CharacterState_ATTACK0>(orvanel), nullptr) << "insta-kills on: the slap";
        EXPECT_EQ(orvanel->attacks->GetCurrentAttack()->gameObject()->name(), "HeavySlap_IK");
        // The body is removed and a frame run, so the next case has one enemy only at the same
        // place.
        eng::Destroy(e->gameObject());
        Step(1);
    }
}

// The same lift with the slap switched off. What follows depends on who drives the hero: a
// computer goes straight into an attack, while a person gets the hero back in idle to choose for
// himself.
TEST_F(OrvanelHandling, WithoutInstaKillsAComputerAttacksAfterTheLiftAPersonIdles) {
    for (const bool human : {false, true}) {
        SCOPED_TRACE(human ? "human" : "computer");
        Drive(human);
        orvanel->attacks->instaKillsEnabled = false;
        orvanel->transform()->SetPosition({0, 0, 0});
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        // This pose needs no turn, so the lift runs its shortest way.
        Character* e = Floored({2, 0, 0}, {0, 0.3f, 0});
        Grab(e);
        ASSERT_NE(As<LIFT>(orvanel), nullptr);
        ASSERT_TRUE(StepUntil([&] { return As<LIFT>(orvanel) == nullptr; }));
        EXPECT_EQ(As<zot::CharacterState_ATTACK0>(orvanel) != nullptr, !human);
        if (human) {
            EXPECT_TRUE(Idle(orvanel));
        }
        eng::Destroy(e->gameObject());
        Step(1);
    }
}

// The enemy is destroyed while the hero is still walking, so the lift has to notice that its
// target is gone and end by itself.
TEST_F(OrvanelHandling, AnEnemyGoneBeforeTheLiftLeavesTheHeroFree) {
    Drive(true);
    Character* e = Floored({4, 0, 0}, {0, 0.3f, 0});
    // The lift spot is 1.8 from a body near x = 4, so the walk is about 6 units or more and cannot
    // be over in the two frames before the enemy goes.
    orvanel->transform()->SetPosition({-4, 0, 0});  // well short of the lift's spot, either side of him
    Grab(e);
    ASSERT_NE(As<LIFT>(orvanel), nullptr);
    Step(2);
    eng::Destroy(e->gameObject());
    Step(2);
    EXPECT_TRUE(Idle(orvanel));
}

// Killed by another's blow on the way: a body kept on the ground is left dead where it lies.
TEST_F(OrvanelHandling, AnEnemyKilledBeforeTheLiftStaysDead) {
    Drive(true);
    Character* e = Floored({4, 0, 0}, {0, 0.3f, 0});
    // Keeps the body in the level after death, so that its state can still be read at the end.
    e->destroyOnDeath = false;
    Grab(e);
    ASSERT_NE(As<LIFT>(orvanel), nullptr);
    Step(2);
    e->stats->health = 0;
    e->stateMachine->ChangeState<zot::CharacterState_DEAD>();
    // Five seconds at 60 frames a second, time enough for a lift that wrongly went on to pull the
    // body out of its dead state.
    Step(300);
    EXPECT_NE(As<zot::CharacterState_DEAD>(e), nullptr);
    EXPECT_TRUE(Idle(orvanel));
}

// A blow kills the body while the agile hero turns it over: it takes the body out of its lifted state
// before it is dead, and the lift must not take it up again with no health left.
TEST_F(OrvanelHandling, AnEnemyKilledWhileBeingTurnedOverIsNotLifted) {
    Drive(true);
    orvanel->attacks->instaKillsEnabled = false;  // no slap at the end of the lift to finish him off
    orvanel->transform()->SetPosition({0, 0, 0});
    Character* e = Floored({4, 0, 0}, {1, 0.1f, 0});
    // Only a pose that must be turned over passes through TURNUP, the state the blow has to fall
    // in.
    ASSERT_TRUE(e->drawer->IsCurrentAnimationNameContains("pigeonFall"));
    e->destroyOnDeath = false;
    Grab(e);
    auto* lift = As<LIFT>(orvanel);
    ASSERT_NE(lift, nullptr);
    // Stops on the first frame of the turning, or when the lift ends early, which the next check
    // rules out.
    ASSERT_TRUE(StepUntil([&] { return As<LIFT>(orvanel) == nullptr || lift->_state == LIFT::STATE::TURNUP; }));
    ASSERT_EQ(As<LIFT>(orvanel), lift);
    // What the killing blow leaves: no health, and the body reeling from it.
    e->stats->health = 0.0f;
    ASSERT_NE(e->stateMachine->ChangeState<zot::CharacterState_HITTED>(), nullptr);
    bool lifted = false;
    // The body's state is sampled before each step, beginning right after the blow has put it in
    // the hit state. The flag stays set once raised, so even a lift of one frame in the 300 is
    // caught, where a check at the end would miss it.
    for (int i = 0; i < 300; ++i, Step(1)) lifted = lifted || As<zot::CharacterState_PICKEDUP>(e) != nullptr;
    EXPECT_FALSE(lifted);
    EXPECT_TRUE(Idle(orvanel));
    EXPECT_NE(As<zot::CharacterState_DEAD>(e), nullptr) << "he stays down and dies, not up on his feet";
}

// Held back from the lift spot (by a wall, by the camera's edge), he gives the lift up instead of
// walking on the spot for good.
TEST_F(OrvanelHandling, ALiftSpotHeCannotReachIsGivenUp) {
    Drive(true);
    Character* e = Floored({4, 0, 0}, {0, 0.3f, 0});
    // His place before the lift, to which he is put back after every frame.
    const eng::Vec3 at = orvanel->GetPosition();
    Grab(e);
    ASSERT_NE(As<LIFT>(orvanel), nullptr);
    // Each step lets him walk and the line after it undoes the walk, as an obstacle would. The
    // loop ends as soon as the lift is given up, and 60 frames, one second, is the longest it may
    // take.
    for (int i = 0; i < 60 && As<LIFT>(orvanel) != nullptr; ++i) {
        Step(1);
        orvanel->transform()->SetPosition(at);
    }
    EXPECT_TRUE(Idle(orvanel));
}

// The grab of an enemy that is on its feet again lifts nothing and leaves him free at once.
TEST_F(OrvanelHandling, AGrabOfAnEnemyNoLongerDownLeavesTheHeroFree) {
    Drive(true);
    Character* e = Enemy({4, 0, 0});
    Grab(e);
    // No frame is run between the grab and this check, so the refusal has to come from the grab
    // itself.
    EXPECT_TRUE(Idle(orvanel));
    EXPECT_TRUE(Idle(e));
}

// The first part shows that an item in flight is refused. The table then checks, for what he holds
// and what he picks up, whether the old items stay in hand or are let go.
TEST_F(OrvanelHandling, AFlyingItemIsNotGrabbedAndSomeItemsAreCarriedAlone) {
    Drive(true);
    PickableItem* flying = Item(PickableItem::Type::SMALL_BOX, orvanel->GetPosition() + eng::Vec3{0.5f, 0, 0});
    // Set after Item has made it pickable and a candidate, so the flying state alone is what makes
    // the grab fail.
    flying->state = PickableItem::STATE::DROPPING;
    Grab(flying);
    EXPECT_TRUE(Idle(orvanel));
    EXPECT_TRUE(orvanel->interactions->AreAllHandsFree());

    struct Case {
        const char* what;
        std::vector<PickableItem::Type> holding;
        PickableItem::Type picks;
        bool keeps;  // the items held before stay in hand
    };
    using T = PickableItem::Type;
    const Case cases[] = {
        {"a stick drops two small boxes", {T::SMALL_BOX, T::SMALL_BOX}, T::STICK, false},
        {"a small box drops a pan", {T::PAN}, T::SMALL_BOX, false},
        {"a small box joins a small box", {T::SMALL_BOX}, T::SMALL_BOX, true},
        {"a big box drops a small box", {T::SMALL_BOX}, T::BIG_BOX, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Empties the hands left full by the case before, so that only the items listed in holding
        // are in them.
        orvanel->interactions->DropAllItems(1.0f);
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        std::vector<PickableItem*> before;
        // One item goes into a hand for each entry, so two small boxes take up both hands.
        for (T t : k.holding) before.push_back(Held(t));
        PickableItem* item = Item(k.picks, orvanel->GetPosition() + eng::Vec3{0.5f, 0, 0});
        Grab(item);
        ASSERT_TRUE(StepUntil([&] { return Idle(orvanel); }));
        EXPECT_EQ(item->state, PickableItem::STATE::PICKED);
        // Works in both directions: with keeps true each earlier item must still be PICKED, with
        // keeps false none may be.
        for (PickableItem* b : before) EXPECT_EQ(b->state == PickableItem::STATE::PICKED, k.keeps);
    }
}

// The toss-up needs both conditions: the enemy in front must look back at the hero and must carry
// the tag. The second and third cases each take one of them away and must give the ordinary throw.
TEST_F(OrvanelHandling, AnEnemyFaceToFaceInFrontMakesTheThrowATossUp) {
    ASSERT_TRUE(zot::Director::exists());
    struct Case {
        const char* what;
        // The hero stands at x = 0 facing right and the enemy at x = 1.9, so -1 means it looks at
        // him and 1 that it looks away.
        float enemyFacing;
        bool tagged;
        bool tossUp;
    };
    const Case cases[] = {
        {"face to face", -1.0f, true, true},
        {"its back to him", 1.0f, true, false},
        {"not one to hold", -1.0f, false, false},
    };
    Drive(false);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        orvanel->transform()->SetPosition({0, 0, 0});
        orvanel->SetDirection(eng::Vec3::right());
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Character* e = Enemy({1.9f, 0, 0});
        e->SetDirection(eng::Vec3::right() * k.enemyFacing);
        // The bit is set or cleared outright, so the tags the enemy is created with do not matter.
        if (k.tagged) e->stats->tags |= static_cast<std::uint32_t>(zot::CharacterStats::TAGS::CAN_RECEIVE_AUTOFIST);
        else e->stats->tags &= ~static_cast<std::uint32_t>(zot::CharacterStats::TAGS::CAN_RECEIVE_AUTOFIST);
        // Counted anew for each case, so a rule left by an earlier toss-up is not taken for a new
        // one.
        const std::size_t rules = zot::Director::instance()->rules().size();
        Held(PickableItem::Type::SMALL_BOX);
        // The general throw state is asked for and the cast checks that the hero's own kind came
        // back. The throw is chosen on entry, so it can be examined before any frame is run.
        auto* t = dynamic_cast<THROW*>(orvanel->stateMachine->ChangeState<zot::CharacterState_THROW>());
        ASSERT_NE(t, nullptr);
        auto* up = dynamic_cast<THROW::VerticalType*>(t->currentThrow());
        EXPECT_EQ(up != nullptr, k.tossUp);
        if (up) {
            EXPECT_EQ(up->_otherCharacter.Get(), e);
            EXPECT_TRUE(e->interactions->lookInAir);
            // Also guarantees that the list is not empty before its last element is read.
            ASSERT_EQ(zot::Director::instance()->rules().size(), rules + 1);
            auto* next = dynamic_cast<zot::SET_NEXT_ATTACK_FOR*>(zot::Director::instance()->rules().back().get());
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->_attackName, "HeavySlap_IK");
            EXPECT_EQ(next->_characterTarget.Get(), e);
            EXPECT_FLOAT_EQ(next->_duration, 2.0f);
        } else {
            EXPECT_NE(dynamic_cast<THROW::HorizontalType*>(t->currentThrow()), nullptr) << "a computer throws at once";
        }
        // Whichever throw was chosen, it must come to an end and leave no item in hand.
        ASSERT_TRUE(StepUntil([&] { return As<THROW>(orvanel) == nullptr; }));
        EXPECT_TRUE(orvanel->interactions->AreAllHandsFree());
        eng::Destroy(e->gameObject());
        Step(1);
    }
}

// With the grab button down the throw begins in PRECHARGE and moves to CHARGE, with its aiming
// guide, only if the button stays down. Letting go throws from either state.
TEST_F(OrvanelHandling, APersonsTapThrowsWithoutAGuideAndAHoldAimsTenAhead) {
    Drive(true);
    for (const bool hold : {false, true}) {
        SCOPED_TRACE(hold ? "held" : "tapped");
        orvanel->transform()->SetPosition({0, 0, 0});
        orvanel->SetDirection(eng::Vec3::left());
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        PickableItem* box = Held(PickableItem::Type::SMALL_BOX);
        // Set before the state is entered, so the throw starts with the button already held.
        pad->state().grab = BS::PRESSING;
        auto* t = dynamic_cast<THROW*>(orvanel->stateMachine->ChangeState<zot::CharacterState_THROW>());
        ASSERT_NE(t, nullptr);
        auto* aimed = dynamic_cast<THROW::HorizontalType_WithCharge*>(t->currentThrow());
        ASSERT_NE(aimed, nullptr);
        // At 60 frames a second 6 frames are 0.1 s and 20 are about 0.33 s. The change to CHARGE
        // must fall between the two.
        Step(hold ? 20 : 6);
        if (hold) {
            ASSERT_EQ(aimed->_state, THROW::HorizontalType_WithCharge::STATE::CHARGE);
            ASSERT_NE(aimed->_hud, nullptr);
            // He stands at the origin facing left, so ten units ahead is x = -10.
            EXPECT_NEAR((aimed->_hud->endTarget - eng::Vec3{-10, 0, 0}).Length(), 0.0f, 1e-3f)
                << "no enemy in view: ten ahead";
            EXPECT_LT(orvanel->direction().x, 0.0f);
        } else {
            EXPECT_EQ(aimed->_state, THROW::HorizontalType_WithCharge::STATE::PRECHARGE);
        }
        pad->state().grab = BS::UP;
        pad->state().attack0 = BS::UP;
        Step(1);
        EXPECT_EQ(aimed->_state, THROW::HorizontalType_WithCharge::STATE::THROW);
        // The guide appears only when charging was reached, so a tapped throw must go without one.
        EXPECT_EQ(aimed->_hud != nullptr, hold);
        ASSERT_TRUE(StepUntil([&] { return As<THROW>(orvanel) == nullptr; }));
        EXPECT_EQ(box->state, PickableItem::STATE::DROPPING);
        // Read after the throw state has been left, so the throw object has to outlive the state's
        // turn as the current one.
        EXPECT_EQ(aimed->_hud, nullptr);
        // Clears the buttons, so the held pass does not begin with the release left by the tapped
        // one.
        pad->state() = zot::InputState{};
    }
}

// Tossing both items frees the hands and lists them as waiting to be caught. The catch state must
// then fill both hands again within 60 frames.
TEST_F(OrvanelHandling, TheCatchTakesTossedItemsBackIntoFreeHands) {
    Drive(true);
    Held(PickableItem::Type::SMALL_BOX);
    Held(PickableItem::Type::SMALL_BOX);
    orvanel->interactions->ThrowBothItemsInAir();
    ASSERT_EQ(orvanel->interactions->itemsToReCatch().size(), 2u);
    ASSERT_TRUE(orvanel->interactions->AreAllHandsFree());
    ASSERT_NE(orvanel->stateMachine->ChangeState<zot::CharacterState_CATCH>(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Idle(orvanel); }, 60));
    EXPECT_FALSE(orvanel->interactions->IsHandFree(0));
    EXPECT_FALSE(orvanel->interactions->IsHandFree(1));
}

}  // namespace
