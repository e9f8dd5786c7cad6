// Jumpable edges and ladders as the movement states see them: edge points by depth, the trigger boxes
// along the edge and the jump layer the probes look on, and who may use a ladder and who is in whose way.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/ClimbRig.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/CharacterInteractions.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/devices/JumpableElement.h"
#include "game/items/devices/LadderItem.h"

namespace {

using eng::Vec3;
using test::ClimbRig;

class Climbables : public test::CharacterLevel {};

// Edge from (0, 3, -2) to (0, 3, 2); floor side 1 towards -x, roof side 1.5 towards +x.
TEST_F(Climbables, PointsFollowTheDepthOfTheAskedPositionAndStopAtTheEnds) {
    auto* e = ClimbRig::Edge<zot::JumpableElement>(0, 3, [](zot::JumpableElement& el) { el.roofOffset = 1.5f; });
    struct Case {
        Vec3 at;
        Vec3 edge;
    };
    const Case cases[] = {
        {{9, 0, -7}, {0, 3, -2}},  // in front of the first end
        {{-4, 8, 1}, {0, 3, 1}},   // only depth counts
        {{0, 0, 30}, {0, 3, 2}},   // beyond the second end
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.at.z);
        test::ExpectVec3(e->GetNearestEdgePoint(k.at), k.edge);
        test::ExpectVec3(e->GetNearestFloorPoint(k.at), k.edge - Vec3{1, 0, 0});
        test::ExpectVec3(e->GetNearestRoofPoint(k.at), k.edge + Vec3{1.5f, 0, 0});
    }
    // The element stands for its second end by default, for the first with an offset of 0.
    test::ExpectVec3(e->GetPosition(), {0, 3, 2});
    e->iconLerpOffset = -1.0f;
    test::ExpectVec3(e->GetPosition(), {0, 3, -2});
    // One take-off spot: floor and edge queries give it, the roof does not.
    e->overrideSingleFloorPoint = ClimbRig::Point("Spot", nullptr, {-5, 0, 0});
    test::ExpectVec3(e->GetNearestFloorPoint({0, 0, 1}), {-5, 0, 0});
    test::ExpectVec3(e->GetNearestEdgePoint({0, 0, 1}), {-5, 0, 0});
    test::ExpectVec3(e->GetNearestRoofPoint({0, 0, 1}), {1.5f, 3, 1});
}

TEST_F(Climbables, TriggerBoxesLineTheEdgeOnTheJumpLayer) {
    const int jump = zot::ZotCONSTS::Get().LAYER_JUMP;
    auto* e = ClimbRig::Edge<zot::JumpableElement>(0, 3, [](zot::JumpableElement& el) { el.width = 2.0f; });
    const auto boxes = e->gameObject()->GetComponents<eng::BoxCollider>();
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(e->gameObject()->layer(), jump);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(boxes[i]->isTrigger());
        test::ExpectVec3(boxes[i]->center(), {0, 0, -2.0f + 0.8f * static_cast<float>(i)});
        test::ExpectVec3(boxes[i]->size(), {2, 1, 0.8f});
    }
    auto* bare = ClimbRig::Edge<zot::JumpableElement>(
        0, 3, [](zot::JumpableElement& el) { el.generateTriggersColliders = false; });
    EXPECT_TRUE(bare->gameObject()->GetComponents<eng::BoxCollider>().empty());
    EXPECT_EQ(bare->gameObject()->layer(), jump);
}

// The probe straight up from a character finds the element over its head through the jump layer.
TEST_F(Climbables, TheElementOverAHeroIsFoundByItsProbe) {
    zot::Character* hero = Hero({0, 0, 0});
    Step(2);
    auto* e = ClimbRig::Edge(0.2f, 5, [](zot::ClimbableElement&) {});
    Step(1);
    zot::JumpableElement* found = nullptr;
    ASSERT_TRUE(hero->interactions->HaveISomeJumpableElementAbove(found, 150.0f));
    EXPECT_EQ(found, e);
    hero->transform()->SetPosition({6, 0, 0});
    EXPECT_FALSE(hero->interactions->HaveISomeJumpableElementAbove(found, 150.0f));
}

TEST_F(Climbables, LaddersTakeEveryoneButEnemiesAndKeepClimbersApart) {
    zot::LadderItem* ladder = ClimbRig::Ladder(0, 0, 10);
    ladder->hintRoofOffset = {0, 1, 0};
    ladder->hintFloorOffset = {0, -1, 0};
    zot::Character* a = Hero({0, 0, 0});
    zot::Character* b = Hero({0, 0, 0});
    zot::Character* thug = Thug({0, 0, 0});
    Step(2);
    EXPECT_FALSE(ladder->CanInteract(thug));
    EXPECT_TRUE(ladder->CanInteract(a));
    test::ExpectVec3(ladder->GetHintOffset(), {0, -1, 0});
    a->transform()->SetPosition({0, 9.1f, 0});
    EXPECT_TRUE(ladder->CanInteract(a));
    test::ExpectVec3(ladder->GetHintOffset(), {0, 11, 0});

    ladder->AddCharacter(a);
    ladder->AddCharacter(a);
    ladder->AddCharacter(b);
    EXPECT_EQ(ladder->characters().size(), 2u);
    struct Case {
        float other;
        float step;
        bool blocked;
    };
    const Case cases[] = {
        {2.9f, 1, true},   {2.9f, -1, false}, {3.0f, 1, false},  {0.0f, 1, false},
        {0.0f, -1, false}, {-2.0f, -1, true}, {-2.0f, 1, false}, {2.0f, 0, false},
    };
    b->transform()->SetPosition({0, 5, 0});
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.other << " " << k.step);
        a->transform()->SetPosition({0, 5 + k.other, 0});
        EXPECT_EQ(ladder->CheckOtherCharacters(b, k.step), k.blocked);
    }
    ladder->RemoveCharacter(a);
    a->transform()->SetPosition({0, 6, 0});
    EXPECT_FALSE(ladder->CheckOtherCharacters(b, 1));
}

}  // namespace
