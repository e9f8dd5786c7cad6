// The heavy hero's own grab, throw, idle and hit states on a level with both heroes: a falling item is
// refused, the throw's force builds between its bounds, the carrying pose, and the hit clip, heavy hit and
// knock-down chosen by the blow.
#include <gtest/gtest.h>

#include "game/RandomPin.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_GRAB.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/heroes/quab/CharacterState_GRAB_QUAB.h"
#include "game/heroes/quab/CharacterState_HITTED_QUAB.h"
#include "game/heroes/quab/CharacterState_THROW_QUAB.h"
#include "game/heroes/quab/attacks/CharacterAttackSelector_QUAB.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/PickablesManager.h"
#include "support/ScriptedPad.h"

namespace {

using BS = zot::InputState::ButtonState;
using zot::Character;
using Anim = zot::CharacterAnimation;
using test::Pad;

// Drives the heavy hero's states by hand: a test enters a state through the state machine, hands
// it an item or a blow, then steps frames and reads the clip, the force or the next state. Asking
// for a shared state such as GRAB or HITTED has to yield his own version of it, so most results
// are downcast and checked for null before use. SetUp leaves him under an empty computer
// commander, and a test that needs buttons calls HumanPad first. Tests with a table of cases share
// one hero, so each round ends by putting back what it changed.
class QuabStates : public test::HeroesLevel {
protected:
    // Both slots become computer-controlled before the first frame, so that no test starts with a
    // hero waiting on a pad. The step at the end lets the new commander run for a frame before the
    // test body begins.
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        for (int id : {0, 1}) Slot(id).controller = zot::Player::CONTROLLER::CPU;
        quab->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        Step(1);
    }
    // Swaps the empty commander for the player one and runs a frame before plugging the pad in.
    // Buttons are then set through the returned pad's state() and keep their value until the test
    // writes another, so a release has to be written out as UP and then OFF.
    Pad* HumanPad() {
        quab->SetCommander<zot::CharacterCommander_PLAYER>();
        Step(1);
        return test::PlugPad(quab);
    }
    // Makes an item of the given type at a world position and binds it to the heavy hero alone. A
    // test that wants the other hero in reach must bind him itself.
    zot::PickableItem* Item(zot::PickableItem::Type type, const eng::Vec3& at) {
        auto* item = eng::GameObject::Create("Crate")->AddComponent<zot::PickableItem>();
        item->type = type;
        item->transform()->SetPosition(at);
        // In reach of the heavy hero, as its trigger would make it: the hands only take such an item.
        item->SetPickable();
        lm->pickablesManager()->AddCandidateBind(quab, item);
        return item;
    }
    std::string Clip(zot::CharacterDrawer::AnimationId slot) { return quab->drawer->GetAnimationClipName(slot, ""); }
    // Gives null when the character is in some other state, and also matches states derived from
    // T. The character itself must not be null, since it is dereferenced unchecked.
    template <class T>
    static T* Is(Character* c) {
        return dynamic_cast<T*>(c->currentState());
    }
    // The state is checked before each step, so a hero already idle costs no frames. The check
    // after the loop also counts a change made by the very last step; false means he was still
    // busy after the full number of frames.
    bool StepUntilIdle(int frames = 120) {
        for (int i = 0; i < frames && !Is<zot::CharacterState_IDLE>(quab); ++i) Step(1);
        return Is<zot::CharacterState_IDLE>(quab) != nullptr;
    }
};

TEST_F(QuabStates, TheGrabClipFollowsTheItemAndTheItemIsTakenOnThePickFrame) {
    using T = zot::PickableItem::Type;
    // The two small boxes differ only in height, 0 against 2, which separates pick_down from
    // pick_up. The two-handed item sits at the same height of 2 yet gets its own clip, so the type
    // outranks the height.
    struct Case {
        const char* what;
        T type;
        float height;
        const char* clip;
    } cases[] = {
        {"on the floor", T::SMALL_BOX, 0.0f, "pick_down"},
        {"up on a shelf", T::SMALL_BOX, 2.0f, "pick_up"},
        {"a two-handed item, wherever it is", T::TWO_HANDS, 2.0f, "big_item_grab"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        zot::PickableItem* item = Item(k.type, quab->GetPosition() + eng::Vec3{1, k.height, 0});
        auto* grab =
            dynamic_cast<zot::CharacterState_GRAB_QUAB*>(quab->stateMachine->ChangeState<zot::CharacterState_GRAB>());
        ASSERT_NE(grab, nullptr);
        // The state is entered without an item and learns of it only here; the clip is checked
        // straight after, before any frame has run, so the choice is made within this call.
        grab->SetItem(item);
        EXPECT_EQ(Clip(Anim::GRAB), k.clip);
        EXPECT_EQ(grab->FilterAttackDamage(nullptr, 10.0f), 0.0f) << "nothing hurts him while he picks up";
        Step(1);
        EXPECT_EQ(quab->interactions->GetItemInHand(0), nullptr) << "not before the pick frame";
        ASSERT_TRUE(StepUntilIdle());
        // The cast brings the item to the interface type the hand returns, so that the two
        // pointers can be compared.
        EXPECT_EQ(quab->interactions->GetItemInHand(0), static_cast<zot::IPickableItem*>(item));
        // The hand lets go before the item is destroyed, so it is not left holding a dead object,
        // and the next case starts with free hands.
        quab->interactions->DropAllItems(0.0f);
        eng::DestroyImmediate(item->gameObject());
        Step(1);
    }
}

TEST_F(QuabStates, AFallingItemIsRefusedAndLeavesEveryonesReach) {
    zot::PickableItem* item = Item(zot::PickableItem::Type::SMALL_BOX, quab->GetPosition() + eng::Vec3{1, 0, 0});
    zot::PickablesManager* book = lm->pickablesManager();
    // Item() has already bound the hero to this item, so this is a repeat. The count of 2 below,
    // with the other hero added, shows that a duplicate binding counts once.
    book->AddCandidateBind(quab, item);
    book->AddCandidateBind(orvanel, item);
    ASSERT_EQ(book->GetCountOfCharactersThatCanPickMe(item), 2);
    // The item starts to fall only after both heroes were bound, so the refusal has real bindings
    // to clear.
    item->state = zot::PickableItem::STATE::DROPPING;
    auto* grab = quab->stateMachine->ChangeState<zot::CharacterState_GRAB>();
    ASSERT_NE(grab, nullptr);
    grab->SetItem(item);
    // No frame has run since SetItem, so the refusal sends him back to idle inside that call. The
    // bindings of both heroes are gone at the same moment, not just his own.
    EXPECT_NE(Is<zot::CharacterState_IDLE>(quab), nullptr);
    EXPECT_EQ(book->GetCountOfCharactersThatCanPickMe(item), 0);
    // Ten more frames make sure that no delayed pick puts the item in his hand after all.
    Step(10);
    EXPECT_TRUE(quab->interactions->AreAllHandsFree());
}

TEST_F(QuabStates, AHumansThrowBuildsFromOneAndAHalfToThreeAndFliesWithIt) {
    Pad* keys = HumanPad();
    zot::PickableItem* item = Item(zot::PickableItem::Type::SMALL_BOX, quab->GetPosition());
    ASSERT_TRUE(quab->interactions->PutInHand(item));
    // The button must already be held when the throw state is entered, or the first charging frame
    // would not see it pressed.
    keys->state().grab = BS::PRESSING;
    auto* thr =
        dynamic_cast<zot::CharacterState_THROW_QUAB*>(quab->stateMachine->ChangeState<zot::CharacterState_THROW>());
    ASSERT_NE(thr, nullptr);
    EXPECT_EQ(Clip(Anim::THROW), "throw_R_charge");
    Step(1);
    EXPECT_FLOAT_EQ(thr->force(), 1.5f) << "one frame of charge already gives the floor";
    // At three per second, sixty frames would carry the force from 1.5 to about 4.5, so reading
    // exactly 3 proves the cap. Reaching the cap does not throw by itself; the state stays in
    // CHARGE while the button is held.
    Step(60);
    EXPECT_EQ(thr->state(), zot::CharacterState_THROW_QUAB::STATE::CHARGE) << "held: still winding up";
    EXPECT_FLOAT_EQ(thr->force(), 3.0f) << "capped";
    // The release lasts one frame as UP, which is what moves the state from CHARGE to THROW, and
    // is then set to OFF by hand.
    keys->state().grab = BS::UP;
    Step(1);
    EXPECT_EQ(thr->state(), zot::CharacterState_THROW_QUAB::STATE::THROW);
    EXPECT_EQ(Clip(Anim::THROW), "throw_R");
    keys->state().grab = BS::OFF;
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(item->state, zot::PickableItem::STATE::DROPPING);
    // The sideways impulse should be 1500 and the upward one 150. The sign is dropped because the
    // test never sets which way he faces.
    EXPECT_NEAR(std::abs(item->lastImpulse.x), 500.0f * 3.0f, 1.0f) << "the item leaves with the full force";
    EXPECT_NEAR(item->lastImpulse.y, 50.0f * 3.0f, 1.0f);
}

// With no button to release, the state has to end the charge on its own. The loop's limit of 120
// frames keeps a charge that never ends from hanging the test; the assertion after it then fails.
TEST_F(QuabStates, AComputerLetsGoOnceTheForcePassesItsMark) {
    zot::PickableItem* item = Item(zot::PickableItem::Type::SMALL_BOX, quab->GetPosition());
    ASSERT_TRUE(quab->interactions->PutInHand(item));
    auto* thr =
        dynamic_cast<zot::CharacterState_THROW_QUAB*>(quab->stateMachine->ChangeState<zot::CharacterState_THROW>());
    ASSERT_NE(thr, nullptr);
    float before = 0.0f;
    int frames = 0;
    for (; frames < 120 && thr->state() == zot::CharacterState_THROW_QUAB::STATE::CHARGE; ++frames) {
        // Read before the step, so once the loop ends this is the force one frame before the
        // release. With the checks below it brackets the mark: at or under it on the frame before,
        // over it on the frame of the throw.
        before = thr->force();
        Step(1);
    }
    ASSERT_EQ(thr->state(), zot::CharacterState_THROW_QUAB::STATE::THROW);
    // From 1.5 at three per engine second: some 0.4 s of charging.
    EXPECT_NEAR((frames - 1) * eng::Time::Delta(), (zot::CharacterState_THROW_QUAB::CPU_RELEASE_FORCE - 1.5f) / 3.0f,
                1.5f * eng::Time::Delta());
    EXPECT_LE(before, zot::CharacterState_THROW_QUAB::CPU_RELEASE_FORCE) << "not a frame earlier";
    EXPECT_GT(thr->force(), zot::CharacterState_THROW_QUAB::CPU_RELEASE_FORCE);
    // The computer's throw leaves before the cap, so it is weaker than a human's full charge.
    EXPECT_LT(thr->force(), zot::CharacterState_THROW_QUAB::MAX_FORCE);
}

TEST_F(QuabStates, ATwoHandedItemGivesHisCarryingPoseAndItsOwnThrow) {
    auto* idle = quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    ASSERT_NE(idle, nullptr);
    EXPECT_NE(Clip(Anim::IDLE), "big_item_idle");
    zot::PickableItem* item = Item(zot::PickableItem::Type::TWO_HANDS, quab->GetPosition());
    ASSERT_TRUE(quab->interactions->PutInHand(item));
    // Idle is entered a second time although he is already idle, because the pose is checked for a
    // fresh entry with the item in hand. No frame runs between entry and check.
    quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    EXPECT_EQ(Clip(Anim::IDLE), "big_item_idle");
    quab->stateMachine->ChangeState<zot::CharacterState_THROW>();
    EXPECT_EQ(Clip(Anim::THROW), "big_item_throw_charge");
}

TEST_F(QuabStates, TheBlowsDamageChoosesBetweenAFlinchAHeavyHitAndAKnockDown) {
    Character* thug = Spawn("Characters/ENEMY_BASE", quab->GetPosition() + eng::Vec3{1.5f, 0, 0});
    ASSERT_NE(thug, nullptr);
    thug->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
    thug->SetDirection({-1, 0, 0});
    Step(1);
    zot::CharacterAttack* punch = thug->attacks->GetByName("Punch");
    ASSERT_NE(punch, nullptr);
    ASSERT_FALSE(punch->targetAreas.empty());
    // The three damages sit one apart and cover one outcome each: 1 is a flinch, 2 a heavy hit, 3
    // a knock-down. The heavy flag is not checked for the last one, as he has left the hit state
    // by then.
    struct Case {
        float damage;
        const char* clip;  // start of the clip's name; nullptr: knocked down instead
        bool heavy;
    } cases[] = {{1.0f, "hit_", false}, {2.0f, "heavy_hit", true}, {3.0f, nullptr, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.damage);
        quab->SetDirection({1, 0, 0});
        const eng::Vec3 start = quab->GetPosition();
        // A copy, so the damage and push set below do not change the thug's own punch.
        zot::CharacterAttack::AttackArea area = punch->targetAreas[0];
        area.damage = k.damage;
        area.pushRange = {1, 1};  // a short push from the front, spent at once
        auto* hit = dynamic_cast<zot::CharacterState_HITTED_QUAB*>(
            quab->stateMachine->ChangeState<zot::CharacterState_HITTED>());
        ASSERT_NE(hit, nullptr);
        hit->Initialize(punch, &area);
        if (!k.clip) {
            // Initialize itself replaces the hit state with the knock-down, so the result is
            // looked up from the hero and not through the hit pointer.
            auto* floored = Is<zot::CharacterState_STUNNED_PLAYER>(quab);
            ASSERT_NE(floored, nullptr) << "a crushing blow floors him at once";
            EXPECT_FALSE(floored->goingToDie);
        } else {
            // Searching backwards from position 0 can only match at the very start, so this is a
            // starts-with test. A clip named heavy_hit would therefore not pass for "hit_".
            EXPECT_EQ(Clip(Anim::HITTED).rfind(k.clip, 0), 0u) << Clip(Anim::HITTED);
            EXPECT_EQ(hit->heavyHit(), k.heavy);
            ASSERT_TRUE(StepUntilIdle());
            const float moved = std::abs(quab->GetPosition().x - start.x);
            if (k.heavy)
                EXPECT_NEAR(moved, zot::CharacterState_HITTED_QUAB::HEAVY_KNOCK_BACK, 0.01f)
                    << "knocked back as it ends";
            else EXPECT_LT(moved, 0.01f);
        }
        // Forces him out of whatever the blow left him in, the knock-down included, and back to
        // his starting spot, so that each distance is measured from the same place.
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        quab->transform()->SetPosition(start);
        Step(1);
    }
}

// He faces +x: a push along -x comes from the front, one along +x from behind.
TEST_F(QuabStates, ADamagersPushPicksTheClipAndSlidesHimOnlyWhenStrong) {
    // An upward part changes the clip differently by side: from the front it turns hit_low into
    // hit_high, from behind it turns hit_back into hit_low. Pushes of 12 slide him and those of
    // 1.5 do not. The nunchaku repeats the weak frontal push, so the drop from 20 to 8 frames per
    // second comes from the hit type alone.
    struct Case {
        const char* what;
        eng::Vec3 push;
        zot::DamagerHitType type;
        const char* clip;
        bool slides;
        float fps;
    } cases[] = {
        {"a weak push from the front", {-1.5f, 0, 0}, zot::DamagerHitType::STANDARD, "hit_low", false, 20.0f},
        {"an upward push from the front", {-12, 3, 0}, zot::DamagerHitType::STANDARD, "hit_high", true, 20.0f},
        {"a strong push from behind", {12, 0, 0}, zot::DamagerHitType::STANDARD, "hit_back", true, 20.0f},
        {"an upward push from behind", {12, 3, 0}, zot::DamagerHitType::STANDARD, "hit_low", true, 20.0f},
        {"a nunchaku", {-1.5f, 0, 0}, zot::DamagerHitType::SPECIAL_NUNCHAKO, "hit_low", false, 8.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        quab->SetDirection({1, 0, 0});
        const eng::Vec3 start = quab->GetPosition();
        // A fast-dying push is spent within a frame; the slow half shows the slide.
        test::PinNextDraw(5, 20, 12.5f);
        auto* hit = dynamic_cast<zot::CharacterState_HITTED_QUAB*>(
            quab->stateMachine->ChangeState<zot::CharacterState_HITTED>());
        ASSERT_NE(hit, nullptr);
        // The source here is the level's ground damager and not a character's attack, so the push
        // vector is what tells front from behind.
        hit->Initialize(lm->genericGroundDamager(), k.push, k.type);
        EXPECT_FALSE(hit->heavyHit());
        EXPECT_EQ(Clip(Anim::HITTED), k.clip);
        EXPECT_EQ(hit->animFPS(), k.fps);
        Step(3);
        // Three frames are enough for a strong push to move him more than 0.05; a weak one has to
        // stay within that. Comparing the two truth values checks both outcomes in one line.
        EXPECT_EQ(std::abs(quab->GetPosition().x - start.x) > 0.05f, k.slides);
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        quab->transform()->SetPosition(start);
        Step(1);
    }
}

TEST_F(QuabStates, HisOwnMissedCounterIsAHeavyHit) {
    auto* hit =
        dynamic_cast<zot::CharacterState_HITTED_QUAB*>(quab->stateMachine->ChangeState<zot::CharacterState_HITTED>());
    ASSERT_NE(hit, nullptr);
    // He is passed as the source of his own blow, which marks it as the missed counter. The hit
    // type is the ordinary one, and the same type from the ground damager gives no heavy hit, so
    // the source makes the difference.
    hit->Initialize(quab, quab->direction() * -1.0f, zot::DamagerHitType::STANDARD);
    EXPECT_TRUE(hit->fromAutoFist());
    EXPECT_TRUE(hit->heavyHit());
    EXPECT_EQ(Clip(Anim::HITTED), "heavy_hit");
}

// What he holds picks his attack set; a pan or a small item by the hand it is in (the left one only when
// the right hand is free).
TEST_F(QuabStates, TheAttackSetFollowsWhatHeHolds) {
    using T = zot::PickableItem::Type;
    auto* sel = dynamic_cast<zot::CharacterAttackSelector_QUAB*>(quab->attacks->selector());
    ASSERT_NE(sel, nullptr);
    struct Case {
        const char* what;
        bool holds;
        T type;
        bool leftHand;
        // Points at the selector's own member, so the check below is for the identical set and not
        // for one with equal contents. The selector must be fetched before this table is built.
        zot::CharacterAttackSet* set;
        const char* pressed;  // an attack of the set an attack-0 press may draw
    } cases[] = {
        {"bare fists", false, T::SMALL_BOX, false, &sel->standardSet, nullptr},
        {"a big box", true, T::BIG_BOX, false, &sel->bigItemInHandSet, "BigBoxSmash"},
        {"a stick", true, T::STICK, false, &sel->stickInHandSet, "StickSwing"},
        {"a two-handed item", true, T::TWO_HANDS, false, &sel->twoHandsSet, "TwoHandsSmash"},
        {"a pan on the right", true, T::PAN, false, &sel->panItemInHandSet_R, "PanSwing_R"},
        {"a pan on the left", true, T::PAN, true, &sel->panItemInHandSet_L, "PanSwing_L"},
        {"a small item on the right", true, T::SMALL_BOX, false, &sel->smallItemInHandSet_R, "SmallItemHit_R"},
        {"a small item on the left", true, T::SMALL_BOX, true, &sel->smallItemInHandSet_L, "SmallItemHit_L"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        zot::PickableItem* filler = nullptr;
        zot::PickableItem* item = nullptr;
        if (k.holds) {
            // The right hand is taken first, so a left-hand item goes in after a filler that is then dropped.
            if (k.leftHand) {
                filler = Item(T::SMALL_BOX, quab->GetPosition());
                ASSERT_TRUE(quab->interactions->PutInHand(filler));
            }
            item = Item(k.type, quab->GetPosition());
            ASSERT_TRUE(quab->interactions->PutInHand(item));
            // Dropping the filler frees the right hand while the item stays in the left. With the
            // right hand still full, the set would not follow the left one.
            if (filler) quab->interactions->DropItem(filler, 0.0f);
            // Hand 0 is the right and hand 1 the left; this confirms the setup before the attack
            // set is judged.
            ASSERT_EQ(quab->interactions->GetItemInHand(k.leftHand ? 1 : 0), static_cast<zot::IPickableItem*>(item));
        }
        EXPECT_EQ(sel->GetCurrentSet(quab->attacks.Get()), k.set);
        // Skipped for bare fists, where the table names no attack and only the set is checked.
        if (k.pressed) {
            zot::CharacterAttack* a = quab->attacks->ChooseSetAndAttack(zot::CharacterAttack::GROUP::ATTACK0);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->gameObject()->name(), k.pressed);
        }
        quab->interactions->DropAllItems(0.0f);
        // The filler is already out of his hand but still exists in the level, so it is destroyed
        // along with the item. Either may be null, as in the bare-fists case.
        for (zot::PickableItem* p : {filler, item})
            if (p) eng::DestroyImmediate(p->gameObject());
        Step(1);
    }
}

}  // namespace
