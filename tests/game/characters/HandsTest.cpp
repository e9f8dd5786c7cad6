// A character's hands: what they hold, and an item destroyed while held keeping its hand taken until the
// interactions next go through the hands.
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/characters/CharacterHand.h"
#include "game/characters/CharacterInteractions.h"
#include "game/items/pickables/PickableItem.h"

namespace {

using zot::CharacterHand;

// Checks a single hand on its own, then a hero's pair of hands through its interactions. A hand
// counts as taken by what was put in it, not by whether that item still exists, so a destroyed
// item blocks its hand until the interactions look for a held item. Index 0 is the right hand,
// which is filled first, and 1 is the left.
class Hands : public test::CharacterLevel {
protected:
    zot::PickableItem* Box(const char* name) {
        return eng::GameObject::Create(name)->AddComponent<zot::PickableItem>();
    }
};

TEST_F(Hands, HoldAndLetGo) {
    CharacterHand left(CharacterHand::ID::LEFT);
    EXPECT_EQ(left.index(), 1);
    EXPECT_TRUE(left.IsFree());
    EXPECT_EQ(left.item(), nullptr);

    zot::PickableItem* box = Box("Box");
    left.AddItem(box);
    EXPECT_FALSE(left.IsFree());
    EXPECT_EQ(left.item(), static_cast<zot::IPickableItem*>(box));
    left.RemoveItem();
    EXPECT_TRUE(left.IsFree());
    left.AddItem(box);
    left.Clear();
    EXPECT_TRUE(left.IsFree());
    left.AddItem(nullptr);
    EXPECT_TRUE(left.IsFree()) << "holding none is holding nothing";
}

TEST_F(Hands, ADestroyedItemKeepsItsHandUntilTheHandsAreGoneThrough) {
    zot::Character* hero = Hero();
    ASSERT_NE(hero, nullptr);
    Step(1);
    zot::CharacterInteractions* hands = hero->interactions.Get();
    ASSERT_NE(hands, nullptr);
    zot::PickableItem* box = Box("Box");
    box->SetPickable();  // only an item in reach is taken
    ASSERT_TRUE(hands->PutInHand(box));
    ASSERT_FALSE(hands->IsHandFree(0)) << "the right hand first";

    eng::Destroy(box->gameObject());
    Step(1);
    // The free checks only look and do not tidy up, so they must come before the call below, which
    // changes the answer.
    EXPECT_FALSE(hands->IsHandFree(0)) << "still taken";
    EXPECT_FALSE(hands->AreAllHandsFree());
    EXPECT_TRUE(hands->IsHandFree(1));

    // This query has a side effect: meeting the destroyed item, it returns null and also empties
    // the hand. Without that, the stick below would not land in hand 0.
    EXPECT_EQ(hands->GetFirstItemInHands(), nullptr) << "a destroyed item is not handed out";
    EXPECT_TRUE(hands->AreAllHandsFree()) << "and going through the hands let it go";
    zot::PickableItem* stick = Box("Stick");
    stick->SetPickable();
    EXPECT_TRUE(hands->PutInHand(stick));
    EXPECT_FALSE(hands->IsHandFree(0)) << "the right hand is free for the next pick";
}

}  // namespace
