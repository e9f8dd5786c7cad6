// A stack of boxes and items on a prop: still until it goes off, then its tagged sprites fly with the
// push and blink away while its items are thrown out to the right and can be picked again.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "game/fx/FlashDestroyer.h"
#include "game/items/ItemsLevel.h"
#include "game/items/breakables/StackOfItems.h"
#include "game/items/pickables/PickableItem.h"

namespace {

using eng::Vec3;

// Builds one prop with two tagged sprites, one untagged sprite and one pickable, then follows them
// through the waiting phase and the burst. SetUp leaves the stack stepped once, so the test begins
// with its pieces already sorted into _gos and _pis. The untagged sprite is the control: it must
// gain neither a collider nor a body. The fixture shares its name with the component, which is why
// the component is written with zot:: throughout.
class StackOfItems : public test::ItemsLevel {
protected:
    void SetUp() override {
        ItemsLevel::SetUp();
        BuildFloor();
        Build();
        eng::GameObject* go = eng::GameObject::Create("Stack");
        go->transform()->SetPosition({6, 2, 0});
        for (const char* name : {"BoxA", "BoxB", "Label"}) {
            eng::GameObject* piece = eng::GameObject::Create(name, go->transform());
            piece->transform()->SetLocalPosition({0, 0.5f, 0});
            piece->AddComponent<eng::ToolkitSprite>()->SetSprite(eng::SpriteCollection::Load("items_props"), 0);
            if (std::string(name) != "Label") piece->SetTag("StackItem");
        }
        // The item and the sprites are parented before the component is added, so they are in
        // place whenever it looks for its children.
        item = Make("Apple", {6, 3, 0});
        item->transform()->SetParent(go->transform());
        stack = go->AddComponent<zot::StackOfItems>();
        Step();
    }
    eng::GameObject* Piece(const char* name) { return stack->transform()->Find(name)->gameObject(); }
    zot::StackOfItems* stack = nullptr;
    zot::PickableItem* item = nullptr;
};

TEST_F(StackOfItems, ItHoldsStillUntilItGoesOffThenOnlyItsTaggedSpritesFlyAndItsItemsGoRight) {
    ASSERT_EQ(stack->_gos.size(), 2u) << "the untagged sprite is no part of the stack";
    ASSERT_EQ(stack->_pis.size(), 1u);
    EXPECT_FALSE(item->canBePicked);
    EXPECT_FALSE(item->enabled());
    EXPECT_NE(Piece("BoxA")->GetComponent<eng::BoxCollider>(), nullptr);
    EXPECT_EQ(Piece("Label")->GetComponent<eng::BoxCollider>(), nullptr);
    Step(30);
    EXPECT_EQ(Piece("BoxA")->GetComponent<eng::RigidBody>(), nullptr) << "inert until it goes off";

    // Pushed to the left: the sprites follow the push, the item still goes right.
    const float itemX = item->transform()->position().x;
    // Both starting positions are read before Boom, since the later checks compare against them.
    const float boxX = Piece("BoxA")->transform()->position().x;
    stack->Boom({-1, 0.5f, 0});
    for (const char* name : {"BoxA", "BoxB"}) {
        auto* body = Piece(name)->GetComponent<eng::RigidBody>();
        ASSERT_NE(body, nullptr) << name;
        // The mask keeps just the X and Y bits, so the check demands that both are set and says
        // nothing of the other constraints.
        EXPECT_EQ(body->constraints() & (eng::FreezeRotationX | eng::FreezeRotationY),
                  eng::FreezeRotationX | eng::FreezeRotationY)
            << "turns about z only";
        auto* blink = Piece(name)->GetComponent<zot::FlashDestroyer>();
        ASSERT_NE(blink, nullptr) << name;
        EXPECT_GE(blink->maxTime, 4.0f);
        EXPECT_LE(blink->maxTime, 13.0f);
    }
    EXPECT_EQ(Piece("Label")->GetComponent<eng::RigidBody>(), nullptr) << "the untagged sprite stays in place";
    EXPECT_TRUE(item->canBePicked);
    EXPECT_TRUE(item->enabled());
    // Opposite signs matter here: the push points left, so an item that merely followed it would
    // fail the second check.
    Step(20);
    EXPECT_LT(Piece("BoxA")->transform()->position().x, boxX) << "the sprites follow the push";
    EXPECT_GT(item->transform()->position().x, itemX + 0.5f) << "the items are thrown to the right";
}

}  // namespace
