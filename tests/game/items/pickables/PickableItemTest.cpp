// Pickable items on a floor with both heroes: the shadow under a lifted item, the highlight and the
// candidacy of who comes near, who may pick what, the fall and rest of a dropped item, the spawn arc,
// wear, and the flight of a thrown item.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_CATCH.h"
#include "game/items/ItemsLevel.h"
#include "game/items/consumables/ConsumableItem.h"
#include "game/levels/runtime/PickablesManager.h"

namespace {

using eng::Vec3;
using zot::PickableItem;
using St = PickableItem::STATE;

// ShadowFor is called directly, so no level or item is needed. The rows fit h = height * 0.3, an
// offset of -h in x and -0.3h in z, and an alpha of 1 - 1.5h held between 0 and 0.15. At height 2,
// h is 0.6 and the alpha 1 - 0.9 = 0.1; at 2.5 it would be negative and is held at 0.
TEST(ItemShadow, OffsetAndAlphaFollowTheHeight) {
    struct Case {
        float height;
        Vec3 offset;
        float alpha;
    };
    const Case cases[] = {
        {0.0f, {0, 0, 0}, 0.15f},
        {1.0f, {-0.3f, 0, -0.09f}, 0.15f},   // 1 - 0.45 is capped at 0.15
        {2.0f, {-0.6f, 0, -0.18f}, 0.1f},    // h 0.6: the fade has started
        {2.5f, {-0.75f, 0, -0.225f}, 0.0f},  // h 0.75: gone
    };
    for (const Case& c : cases) {
        const auto pose = zot::ItemDrawer_DEFAULT::ShadowFor(c.height, 0.3f, 1.0f);
        test::ExpectVec3(pose.offset, c.offset, 1e-5f);
        EXPECT_NEAR(pose.alpha, c.alpha, 1e-5f) << "height " << c.height;
    }
}

// A level with a floor, on which the tests make items and move characters about. They reach an
// item in two ways: through its trigger, by placing someone on it and stepping, or by calling
// SetPickable, which makes the character its candidate without any contact. Taking an item, by
// TryToPick or PutInHand, comes after one of these.
class PickableItems : public test::ItemsLevel {
protected:
    // The floor is laid before Build, and the manager is fetched from lm once Build has run.
    void SetUp() override {
        ItemsLevel::SetUp();
        BuildFloor();
        Build();
        pm = lm->pickablesManager();
    }
    // A character with a nav agent has the agent warped to the same spot, so that agent and
    // transform agree. The two steps let the item's trigger and state catch up before the test
    // looks.
    void Place(zot::Character* c, const Vec3& at) {
        c->transform()->SetPosition(at);
        if (eng::NavAgent* a = c->navMeshAgent()) a->Warp(at);
        Step(2);
    }
    zot::PickablesManager* pm = nullptr;
};

TEST_F(PickableItems, ALyingItemIsBookedAndItsShadowSitsUnderIt) {
    PickableItem* box = Make("Box", {10, 1, 0});
    Step(2);
    EXPECT_EQ(box->state, St::DEFAULT);
    EXPECT_EQ(pm->GetAllPickables().size(), 1u);
    auto* d = dynamic_cast<zot::ItemDrawer_DEFAULT*>(box->drawer.Get());
    ASSERT_TRUE(d && d->shadowTransform());
    // The position is carried by the parent of the shadow's transform. For an item at height 1
    // this is the second row of the table above: 0.3 to the left and 0.09 nearer in z, with y on
    // the floor and not at the item.
    const Vec3 shadow = d->shadowTransform()->parent()->position();
    test::ExpectVec3(shadow, Vec3{10 - 0.3f, 0, -0.09f}, 1e-3f);
    EXPECT_NEAR(d->shadowAlpha(), 0.15f, 1e-5f);
}

TEST_F(PickableItems, AHeroLightsItUpAndAnEnemyDoesNot) {
    PickableItem* box = Make("Box", {10, 0, 0});
    Step();
    Place(orvanel, {10, 0, 0});
    EXPECT_EQ(box->state, St::PICKABLE);
    EXPECT_FLOAT_EQ(Highlight(box), 1.0f);
    EXPECT_EQ(pm->GetFirstPickableItemFromCharacter(orvanel), static_cast<zot::IPickableItem*>(box));

    // The hero leaves before the enemy comes, so that the state and the highlight seen next are
    // the enemy's doing alone.
    Place(orvanel, {-10, 0, 0});
    EXPECT_EQ(box->state, St::DEFAULT);
    EXPECT_FLOAT_EQ(Highlight(box), 0.0f);

    zot::Character* thug = Thug({10, 0, 0});
    Step(2);
    EXPECT_EQ(box->state, St::PICKABLE) << "an enemy may pick it too";
    EXPECT_FLOAT_EQ(Highlight(box), 0.0f) << "but the heroes are not shown it";
    EXPECT_TRUE(pm->HaveCharacterSomePickableItemsAround(thug));
}

// The trigger is made 5 units wide so that the distance limit, and not the trigger's edge,
// decides. At 12.9 he is 2.9 away and keeps the item; at z 3.5 he loses it though no contact has
// ended. The distance therefore counts depth as well as x.
TEST_F(PickableItems, ACandidateFartherThanThreeUnitsLosesItInsideTheTrigger) {
    PickableItem* box = Make(
        "Box", {10, 0, 0}, [](PickableItem&) {}, 5.0f);
    Step();
    Place(orvanel, {10, 0, 0});
    ASSERT_TRUE(pm->HaveCharacterSomePickableItemsAround(orvanel));
    Place(orvanel, {12.9f, 0, 0});
    EXPECT_TRUE(pm->HaveCharacterSomePickableItemsAround(orvanel));
    Place(orvanel, {10, 0, 3.5f});
    EXPECT_FALSE(pm->HaveCharacterSomePickableItemsAround(orvanel)) << "3.5 away in depth, still inside the trigger";
    // With its last candidate gone the item falls back from PICKABLE.
    EXPECT_EQ(box->state, St::DEFAULT);
}

// Someone walking off an item others still stand on leaves it to them: they get no new contact to make
// it theirs again, and a hero on it could never take it.
TEST_F(PickableItems, OneWhoWalksOffLeavesItToThoseStillOnIt) {
    PickableItem* box = Make("Box", {10, 0, 0});
    Step();
    Place(orvanel, {10, 0, 0});
    zot::Character* thug = Thug({10, 0, 0});
    Step(2);
    ASSERT_EQ(box->state, St::PICKABLE);
    // The thug came last and leaves first; his going must take away only his own candidacy and
    // leave the hero's.
    Place(thug, {-10, 0, 0});
    EXPECT_EQ(box->state, St::PICKABLE);
    EXPECT_TRUE(pm->HaveCharacterSomePickableItemsAround(orvanel));
    // This hand belongs to no character, so TryToPick is tested apart from the hero's
    // interactions.
    zot::CharacterHand hand(zot::CharacterHand::ID::RIGHT);
    EXPECT_TRUE(box->TryToPick(orvanel, &hand));
}

TEST_F(PickableItems, OnlyAnItemInReachIsTaken) {
    PickableItem* box = Make("Box", {10, 0, 0});
    zot::CharacterHand hand(zot::CharacterHand::ID::RIGHT);
    // The state is forced in turn to each value other than PICKABLE. TryToPick has to refuse them
    // all, so an item already held, falling or still spawning cannot be taken.
    for (St s : {St::DEFAULT, St::PICKED, St::DROPPING, St::SPAWNING}) {
        box->state = s;
        EXPECT_FALSE(box->TryToPick(orvanel, &hand)) << static_cast<int>(s);
    }
    box->SetPickable(orvanel);
    ASSERT_TRUE(box->TryToPick(orvanel, &hand));
    EXPECT_EQ(box->state, St::PICKED);
    EXPECT_EQ(box->picker(), orvanel);
    EXPECT_EQ(hand.item(), static_cast<zot::IPickableItem*>(box));
    // The layer follows the side of the picker: a hero's item goes to the GOOD one.
    EXPECT_EQ(box->gameObject()->layer(), zot::ZotCONSTS::Get().LAYER_PICKABLEITEM_GOOD);
    EXPECT_TRUE(pm->GetAllPickables().empty()) << "a held item leaves the book";
}

// In hand an item is turned over and mirrored with its holder: one with a held look, a frame "NAME_held",
// shows it while held (no lettering to read backwards) and its own look again once let go.
TEST_F(PickableItems, AHeldItemShowsItsHeldLookUntilLetGo) {
    PickableItem* box = Make("Box", {10, 0, 0});
    Step();
    auto* d = dynamic_cast<zot::ItemDrawer_DEFAULT*>(box->drawer.Get());
    ASSERT_TRUE(d && d->sprite());
    // The item must start on its plain frame, or the return to it after the drop would show
    // nothing.
    ASSERT_EQ(d->sprite()->CurrentSpriteName(), "Box");
    zot::CharacterHand hand(zot::CharacterHand::ID::RIGHT);
    box->SetPickable(orvanel);
    ASSERT_TRUE(box->TryToPick(orvanel, &hand));
    EXPECT_EQ(d->sprite()->CurrentSpriteName(), "Box_held");
    box->Drop({0, 0, 0});
    EXPECT_EQ(d->sprite()->CurrentSpriteName(), "Box");
}

// Each row sets the item's type and side and the hero's tags, then asks for both characters. The
// thug keeps the tags he spawned with, which is why his answer changes only with type and side.
TEST_F(PickableItems, WhoMayPickWhat) {
    using T = PickableItem::Type;
    using By = PickableItem::PICKABLEBY;
    using Tag = zot::CharacterStats::TAGS;
    // This two-handed item lies away from the others and is used only by the last row, to fill the
    // hero's hands.
    PickableItem* held = Make("Held", {20, 0, 0}, [](PickableItem& p) { p.type = T::TWO_HANDS; });
    PickableItem* item = Make("Item", {10, 0, 0});
    zot::Character* thug = Thug({-20, 0, 0});
    Step(2);
    struct Case {
        T type;
        By by;
        bool thugPicks;
        std::uint32_t heroTags;
        bool heroHoldsBig;
        bool hero;
    };
    const auto can2 = static_cast<std::uint32_t>(Tag::DEFAULT) | static_cast<std::uint32_t>(Tag::CAN_PICK_TWO_HANDS);
    const auto cant = static_cast<std::uint32_t>(Tag::DEFAULT) | static_cast<std::uint32_t>(Tag::CANT_PICK);
    const auto plain = static_cast<std::uint32_t>(Tag::DEFAULT);
    // The columns are type, side, whether the thug may pick, the hero's tags, whether he already
    // holds the big item, and whether he may pick. CANT_PICK refuses even an item open to BOTH.
    const Case cases[] = {
        {T::SMALL_BOX, By::BOTH, true, plain, false, true},
        {T::SMALL_BOX, By::GOOD, false, plain, false, true},
        {T::SMALL_BOX, By::EVIL, true, plain, false, false},
        {T::SMALL_BOX, By::BOTH, true, cant, false, false},
        {T::TWO_HANDS, By::BOTH, false, plain, false, false},  // needs the tag
        {T::TWO_HANDS, By::BOTH, false, can2, false, true},
        {T::SMALL_BOX, By::BOTH, true, can2, true, false},  // a big one fills both hands
    };
    for (const Case& c : cases) {
        item->type = c.type;
        item->pickableBy = c.by;
        orvanel->stats->tags = c.heroTags;
        // The tags are set first because he needs CAN_PICK_TWO_HANDS to take the big item. Nothing
        // drops it again, so a row that fills his hands has to stay last.
        if (c.heroHoldsBig) {
            held->SetPickable(orvanel);
            ASSERT_TRUE(orvanel->interactions->PutInHand(held));
        }
        EXPECT_EQ(item->IsPickableBy(orvanel), c.hero) << static_cast<int>(c.type) << "/" << static_cast<int>(c.by);
        EXPECT_EQ(item->IsPickableBy(thug), c.thugPicks) << static_cast<int>(c.type) << "/" << static_cast<int>(c.by);
    }
}

TEST_F(PickableItems, ADroppedBoxComesToRestOnTheMeshAndCanBeTakenAgain) {
    PickableItem* box = Make("Box", {10.3f, 3, 4});
    Step();
    // A drop without velocity: the box leaves the manager's list at once and returns only when it
    // rests, so nobody is offered it in mid-air.
    box->Drop({0, 0, 0});
    EXPECT_EQ(box->state, St::DROPPING);
    EXPECT_TRUE(pm->GetAllPickables().empty());
    // 150 steps are 2.5 s, time for the fall from height 3 and for settling.
    Step(150);
    ASSERT_EQ(box->state, St::DEFAULT);
    EXPECT_NEAR(box->GetPosition().y, 0.0f, 0.1f) << "on the floor";
    EXPECT_NEAR(box->GetPosition().x, 10.3f, 0.2f);
    EXPECT_EQ(pm->GetAllPickables().size(), 1u);
    Place(orvanel, box->GetPosition());
    EXPECT_EQ(box->state, St::PICKABLE);
    EXPECT_TRUE(orvanel->interactions->PutInHand(box));
}

// A body wedged on the ground may keep a small downward speed while it goes nowhere (a stick the crane
// flung did so for good, and the partner waiting for it to land waited for ever): it still comes to rest.
TEST_F(PickableItems, AnItemThatStaysPutWithALittleDownwardSpeedComesToRest) {
    PickableItem* box = Make("Box", {10.3f, 0.5f, 4});
    Step();
    box->Drop({0, 0, 0});
    auto* body = box->GetComponent<eng::RigidBody>();
    ASSERT_NE(body, nullptr);
    // Gravity is switched off and the speed set again before every step, so the body never slows
    // to zero. In 120 steps it sinks at most 0.03 * 2 = 0.06 units, so coming to rest has to be
    // judged by how little it moves and not by its speed alone.
    for (int i = 0; i < 120 && box->state == St::DROPPING; ++i) {
        body->SetUseGravity(false);
        body->SetVelocity({0, -0.03f, 0});
        Step();
    }
    EXPECT_EQ(box->state, St::DEFAULT);
}

TEST_F(PickableItems, TheSpawnArcHopsThreeTimesAlongX) {
    PickableItem* food = Make<zot::ConsumableItem>("Food", {0, 0, 5});
    Step();
    // Both points have x 0 and z 5, yet the item ends near x 4: the travel along x comes from the
    // arc itself.
    food->Spawn(Vec3{0, 3, 5}, Vec3{0, 0, 5});
    EXPECT_EQ(food->state, St::SPAWNING);
    float highest = 0.0f;
    // The loop ends as soon as the item leaves SPAWNING and gives up after 90 steps, 1.5 s. The
    // highest point is gathered on the way, since afterwards only the resting place can be read.
    for (int i = 0; i < 90 && food->state == St::SPAWNING; ++i) {
        Step();
        highest = std::max(highest, food->GetPosition().y);
    }
    ASSERT_EQ(food->state, St::DEFAULT);
    test::ExpectVec3(food->GetPosition(), {4, 0, 5}, 0.35f);
    EXPECT_GT(highest, 3.0f) << "the first hop is 4 high";
}

TEST_F(PickableItems, ItBreaksAtTheSecondWear) {
    PickableItem* box = Make("Box", {10, 0, 0});
    // The reference turns empty when the item is destroyed, which the raw pointer could not show.
    eng::Ref<PickableItem> ref = box;
    box->SetPickable(orvanel);
    ASSERT_TRUE(orvanel->interactions->PutInHand(box));
    box->ProcessUsedInAttack(nullptr);
    Step();
    EXPECT_TRUE(ref) << "health 2, wear 1";
    box->ProcessUsedInAttack(nullptr);
    // Breaking has two stages: the hand is emptied within the call, while the object itself is
    // gone only after the next step.
    EXPECT_EQ(orvanel->interactions->GetItemInHand(0), nullptr) << "dropped from the hand as it breaks";
    Step();
    EXPECT_FALSE(ref);

    PickableItem* stick = Make("Stick", {20, 0, 0}, [](PickableItem& p) { p.type = PickableItem::Type::STICK; });
    zot::Character* thug = Thug({-20, 0, 0});
    Step();
    // The wear of a throw depends on who throws: the same stick costs the thug 0 and the hero 1.
    EXPECT_FLOAT_EQ(stick->GetWearOut_RangedValue(thug), 0.0f) << "an enemy's stick does not wear from its throw";
    EXPECT_FLOAT_EQ(stick->GetWearOut_RangedValue(orvanel), 1.0f);
}

// A blow that lands wears the item in the striking hand and sounds of it: the hand by the limb, a kick
// none. The sounds are heard through the recording output.
TEST_F(PickableItems, ALandingBlowWearsAndSoundsTheItemInTheStrikingHand) {
    // The recording output lets the test read which voices play. No startup banks are loaded; the
    // only two events are the ones defined below, one for each hand.
    eng::AudioSettings settings;
    settings.output = eng::AudioOutputKind::Recording;
    settings.startupBanks = {};
    ASSERT_TRUE(eng::Audio::Init(settings));
    // An ASSERT leaves the test early, so the shutdown sits in a destructor, which runs on every
    // way out.
    struct Shutdown {
        ~Shutdown() { eng::Audio::Shutdown(); }
    } shutdown;
    ASSERT_TRUE(eng::Audio::LoadBankFromText("Test", R"({"buses": {"bus:/": {}}, "events": {
        "event:/TEST/RightHit": {"length": 100}, "event:/TEST/LeftHit": {"length": 100}}})"));
    // True if a voice with this path is among the last gains recorded, so a Step has to pass
    // between the blow and the question.
    auto sounding = [](const char* path) {
        const auto& voices = eng::Audio::LastVoiceGains();
        return std::any_of(voices.begin(), voices.end(), [&](const eng::AudioVoiceGain& g) { return g.path == path; });
    };

    using Limb = zot::CharacterAttack::LIMB;
    struct Case {
        Limb limb;
        bool struck[2];  // right hand, left hand
    };
    const Case cases[] = {
        {Limb::HAND_R, {true, false}},
        {Limb::HAND_L, {false, true}},
        {Limb::HAND_BOTH, {true, false}},  // the first hand consulted takes the whole run's wear
        {Limb::FOOT_L, {false, false}},
    };
    // Half a unit along +x, the way the hero is turned below, so the punch can reach him.
    zot::Character* thug = Thug(orvanel->GetPosition() + Vec3{0.5f, 0, 0});
    zot::CharacterAttack* punch = orvanel->attacks->GetByName("Punch1");
    ASSERT_TRUE(thug && punch);
    orvanel->SetDirection({1, 0, 0});
    Step();
    const char* sounds[2] = {"event:/TEST/RightHit", "event:/TEST/LeftHit"};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.limb));
        PickableItem* held[2];
        // The right hand fills first and the left second, so the index h names both the item and
        // its hand. A health of 10 leaves room for a blow's wear without breaking the item, which
        // would disturb the hands.
        for (int h : {0, 1}) {
            held[h] = Make("Held", {10, 0, 0}, [&](PickableItem& p) {
                p.health = 10;
                p.sfxHit = sounds[h];
            });
            held[h]->SetPickable(orvanel);
            ASSERT_TRUE(orvanel->interactions->PutInHand(held[h]));
        }
        // The thug is put back to idle so that every case strikes him in the same state, whatever
        // the last blow did to him.
        thug->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        punch->limb = k.limb;
        // The attack is driven by hand, from Begin through PerformAttack to End, so the blow does
        // not wait for an animation.
        punch->Begin(false);
        punch->PerformAttack(true, nullptr);
        punch->End();
        ASSERT_LT(thug->stats->health, 100.0f) << "the blow landed";
        Step();
        // The expected wear is asked of the item and not written as a number. It must be above 0,
        // or the struck and the spared hand would both be expected to show 10.
        const float wear = held[0]->GetWearOut_MeleeValue(orvanel);
        ASSERT_GT(wear, 0.0f);
        for (int h : {0, 1}) {
            EXPECT_FLOAT_EQ(held[h]->health, k.struck[h] ? 10 - wear : 10) << "hand " << h;
            EXPECT_EQ(sounding(sounds[h]), k.struck[h]) << "hand " << h;
        }
        // Both hands are emptied so that the next case's items again go right first, then left.
        // The thug's health returns to 100, the value against which the next blow is checked.
        orvanel->interactions->DropAllItems(0.0f);
        for (PickableItem* item : held) eng::Destroy(item->gameObject());
        thug->stats->health = 100.0f;
        Step(10);  // the sounds die away
    }
}

TEST_F(PickableItems, WhenTheRightHandsItemBreaksTheLeftHandsMovesOver) {
    PickableItem* first = Make("First", {10, 0, 0});
    PickableItem* second = Make("Second", {12, 0, 0});
    eng::Ref<PickableItem> firstRef = first;
    first->SetPickable(orvanel);
    ASSERT_TRUE(orvanel->interactions->PutInHand(first));
    second->SetPickable(orvanel);
    ASSERT_TRUE(orvanel->interactions->PutInHand(second));
    ASSERT_EQ(orvanel->interactions->GetItemInHand(1), static_cast<zot::IPickableItem*>(second));

    // The move to the right hand happens within this call, before any step: hand 0 holds the
    // second item, hand 1 is free, and the item is still PICKED, so it was not dropped on the way.
    first->DestroyItem();
    EXPECT_EQ(orvanel->interactions->GetItemInHand(0), static_cast<zot::IPickableItem*>(second));
    EXPECT_TRUE(orvanel->interactions->IsHandFree(1));
    EXPECT_EQ(second->state, St::PICKED);
    Step();
    EXPECT_FALSE(firstRef);
}

TEST_F(PickableItems, ALyingConsumableGrowsWithAWideViewAndNotOnceHeld) {
    // The zoom is announced by raising the manager's event by hand, with the new state and the
    // time the change takes.
    auto* cm = eng::GameObject::Create("Cameras")->AddComponent<zot::CameraManager>();
    auto* food = Make<zot::ConsumableItem>("Apple", {10, 0, 0});
    eng::Transform* d = food->drawer->transform();
    ASSERT_NEAR(d->localScale().x, 1.0f, 1e-5f);
    zot::CameraManager::ZoomState wide;
    wide.orthoSize = 14.0f;
    cm->OnZoomState.Raise(wide, 0.5f);
    // 45 steps are 0.75 s, longer than the 0.5 s of the zoom, so the growth to 1.5 has finished.
    Step(45);
    EXPECT_NEAR(d->localScale().x, 1.5f, 1e-3f);
    // With a time of 0 the scale is set within the call, so no step is needed before it is read.
    cm->OnZoomState.Raise(zot::CameraManager::ZoomState{}, 0.0f);
    EXPECT_NEAR(d->localScale().x, 1.0f, 1e-5f) << "the close view";

    // The item is made large again first; otherwise the scale of 1 after the pick would not show
    // that picking resets it.
    cm->OnZoomState.Raise(wide, 0.0f);
    food->SetPickable(orvanel);
    ASSERT_TRUE(orvanel->interactions->PutInHand(food));
    EXPECT_NEAR(d->localScale().x, 1.0f, 1e-5f);
    cm->OnZoomState.Raise(wide, 0.0f);
    EXPECT_NEAR(d->localScale().x, 1.0f, 1e-5f) << "a held one no longer follows the view";
}

// Adds a throw to the level above. The tests let the flight run by steps, or place thrower and
// item themselves and ask for the hits directly.
class ThrownItems : public PickableItems {
protected:
    // The hero holds a fresh box of `health` and throws it along +x in forced flight.
    PickableItem* Throw(float health = 10.0f) {
        // The health of 10 lets the box outlast several hits, so it can still be inspected after
        // the throw.
        PickableItem* box =
            Make("Box", orvanel->GetPosition() + Vec3{0.5f, 1, 0}, [&](PickableItem& p) { p.health = health; });
        box->SetPickable(orvanel);
        // An EXPECT, because a gtest ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(orvanel->interactions->PutInHand(box));
        orvanel->interactions->ThrowFirstItem(Vec3{1, 0, 0}, 10.0f);
        return box;
    }
};

TEST_F(ThrownItems, AForcedThrowFliesStraightAtItsSpeed) {
    PickableItem* box = Throw();
    EXPECT_EQ(box->state, St::DROPPING);
    EXPECT_EQ(box->dropper.Get(), orvanel);
    // A few steps pass before the first reading, so the speed is measured in flight. The six steps
    // between the readings last 6 / 60 = 0.1 s.
    Step(3);
    const Vec3 a = box->GetPosition();
    Step(6);
    const Vec3 b = box->GetPosition();
    EXPECT_NEAR((b.x - a.x) / (6.0f / 60.0f), PickableItem::FORCED_SPEED, 3.0f);
    EXPECT_NEAR(b.y, a.y, 1e-3f) << "no drop while forced";
}

TEST_F(ThrownItems, NothingIsHitWithinTheSafeDistanceOfTheThrower) {
    orvanel->transform()->SetPosition({0, 0, 0});
    zot::Character* thug = Thug({20, 0, 0});
    Step(2);
    PickableItem* box = Make("Box", {20, 1, 0});
    box->SetPickable(orvanel);
    ASSERT_TRUE(orvanel->interactions->PutInHand(box));
    // A throw without velocity marks the box as thrown while leaving its place to the test.
    box->Throw({0, 0, 0});
    const float hp = thug->stats->health;
    struct Case {
        float throwerX;
        bool hits;
    };
    // The box is on the thug every time and only the thrower moves: he is 1, 1.4 and 1.6 away in
    // x, so the safe distance ends between the last two. The misses have to come first, because hp
    // is read once and a hit leaves the health below it.
    for (const Case c : {Case{19.0f, false}, Case{18.6f, false}, Case{18.4f, true}}) {
        orvanel->transform()->SetPosition({c.throwerX, 0, 0});
        box->transform()->SetPosition({20, 1, 0});
        // Called directly, with no step between, so the box is still exactly where it was just
        // put.
        box->ProcessHits(0.1f);
        EXPECT_EQ(thug->stats->health < hp, c.hits) << "thrower at " << c.throwerX;
    }
}

TEST_F(ThrownItems, AThrowHitsAtMostTwoOpponents) {
    // The three thugs stand at the same x and within 0.3 of each other in depth, so one box can
    // reach them all and only the limit spares the third.
    orvanel->transform()->SetPosition({0, 0, 0});
    zot::Character* a = Thug({6, 0, 0});
    zot::Character* b = Thug({6, 0, 0.3f});
    zot::Character* c = Thug({6, 0, -0.3f});
    Step(2);
    // The first entry is padding: i runs from 1 to 3 here, while the array of thugs is read at i -
    // 1.
    const float hp[] = {0.0f, a->stats->health, b->stats->health, c->stats->health};
    PickableItem* box = Throw();
    for (int i = 0; i < 20 && box->_isThrow; ++i) Step();
    EXPECT_FALSE(box->_isThrow) << "the first hit ends the throw";
    int hurt = 0;
    for (int i = 1; i < 4; ++i) hurt += (std::array{a, b, c}[i - 1]->stats->health < hp[i]) ? 1 : 0;
    EXPECT_EQ(hurt, 2);
    // Two hits at a wear of 1 each take the health from 10 to 8.
    EXPECT_FLOAT_EQ(box->health, 8.0f) << "worn once per hit";
    EXPECT_LT(box->currentVelocity().x, 0.0f) << "it bounces back off them";
    EXPECT_GT(box->currentVelocity().y, 0.0f);
}

// Items he tossed up come down into his hands while he stands idle, looking up for them.
TEST_F(ThrownItems, TossedItemsAreCaughtAgainFromTheIdle) {
    orvanel->transform()->SetPosition({0, 0, 0});
    Step();
    for (const char* name : {"First", "Second"}) {
        PickableItem* box = Make(name, orvanel->GetPosition() + Vec3{0, 1, 0});
        box->SetPickable(orvanel);
        ASSERT_TRUE(orvanel->interactions->PutInHand(box));
    }
    orvanel->interactions->ThrowBothItemsInAir();
    // The idle is entered while the items are still in the air, which is what selects the catching
    // clip.
    orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    EXPECT_EQ(orvanel->drawer->GetAnimationClipName(zot::CharacterAnimation::IDLE, ""), "idle_catch");
    bool caught = false;
    // Up to 5 s for the items to come down; the next loop then allows 2 s for the catch to end in
    // the idle, and only after that are the hands checked.
    for (int i = 0; i < 300 && !caught; ++i) {
        Step();
        caught = dynamic_cast<zot::CharacterState_CATCH*>(orvanel->currentState()) != nullptr;
    }
    ASSERT_TRUE(caught) << "the catch starts as they come down within reach";
    for (int i = 0; i < 120 && !dynamic_cast<zot::CharacterState_IDLE*>(orvanel->currentState()); ++i) Step();
    EXPECT_FALSE(orvanel->interactions->IsHandFree(0));
    EXPECT_FALSE(orvanel->interactions->IsHandFree(1));
    EXPECT_FALSE(orvanel->interactions->throwedItemsInAir());
}

TEST_F(ThrownItems, AWallBouncesItOnce) {
    eng::GameObject* wall = eng::GameObject::Create("Wall");
    // The wall is 1 thick, so its near face is at x 11.5, and it is tall and deep enough to stand
    // across the whole flight from x 0.
    wall->transform()->SetPosition({12, 2, 0});
    wall->SetLayer(zot::ZotCONSTS::Get().LAYER_BLOCKOUT);
    wall->AddComponent<eng::BoxCollider>()->SetSize({1, 10, 20});
    orvanel->transform()->SetPosition({0, 0, 0});
    Step();
    PickableItem* box = Throw();
    bool bounced = false;
    for (int i = 0; i < 40 && !bounced; ++i) {
        Step();
        // The box is thrown along +x, so a negative x speed means that it has turned back.
        bounced = box->currentVelocity().x < 0.0f;
    }
    ASSERT_TRUE(bounced) << "2 from the wall it turns back";
    // The bounce is remembered as one entry. After two more seconds the wall must still be there
    // just once, which is how a second bounce off it would show.
    EXPECT_EQ(box->_cachedRaycastHits.size(), 1u);
    Step(120);
    const auto wallEntries = std::count_if(box->_cachedRaycastHits.begin(), box->_cachedRaycastHits.end(),
                                           [&](const eng::Ref<eng::Object>& r) { return r.Get() == wall; });
    EXPECT_EQ(wallEntries, 1) << "the same wall never bounces it again (the floor may, once)";
    EXPECT_LT(box->GetPosition().x, 12.0f);
    EXPECT_EQ(box->state, PickableItem::STATE::DEFAULT) << "it fell in front of the wall";
}

}  // namespace
