// The dragging delegate: walk to the block's point and grab until the interaction takes the hero, drag
// towards the target until his x passes the threshold, then let go and leave block and hero in their end
// places; a drag that makes no headway lets go and takes hold again.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/DelegateLevel.h"
#include "game/ai/delegates/DraggableItemDelegate.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/core/Game.h"
#include "game/items/base/IDraggableDevice.h"

namespace {

using eng::Vec3;
using test::ClimbRig;
using zot::Character;
using BS = zot::InputState::ButtonState;
using S = zot::AIScriptDelegate_DraggableItem::STATE_DRAGGABLE1;
using Dir = zot::AIScriptDelegate_DraggableItem::DIRECTION;

class Block : public zot::InteractiveItem, public zot::IDraggableDevice {
public:
    struct Call {
        Vec3 local, character;
    };
    std::optional<Call> forced;
    void ForcePositionAndEndInteraction(const Vec3& local, const Vec3& character) override {
        forced = Call{local, character};
        transform()->SetLocalPosition(local);
        EndCharacterInteraction();
    }
};

class DraggableDelegate : public test::DelegateLevel {
protected:
    void SetUp() override {
        DelegateLevel::SetUp();
        block = Device<Block>({6, 0, 2}, {{8, 0, 2}, {4, 0, 2}});
        target = ClimbRig::Point("Target", nullptr, {-10, 0, 2});
        area = eng::GameObject::Create("DelegateArea");
        area->transform()->SetPosition({0, 0, 0});
    }
    zot::AIScriptDelegate_DraggableItem* Delegate() {
        auto* d =
            eng::GameObject::Create("Delegate", area->transform())->AddComponent<zot::AIScriptDelegate_DraggableItem>();
        d->draggableItem = block;
        d->draggableTarget = target;
        return d;
    }
    // The hero holds the block, as the interaction state leaves him once at its point.
    void Hold(Character* c) {
        c->stateMachine->ChangeState<zot::CharacterState_INTERACT>()->SetInteractiveItem(block);
        block->BeginCharacterInteraction(c);
    }
    static bool Interacting(Character* c) {
        return dynamic_cast<zot::CharacterState_INTERACT*>(c->currentState()) != nullptr;
    }
    Block* block = nullptr;
    eng::Transform* target = nullptr;
    eng::GameObject* area = nullptr;
};

TEST_F(DraggableDelegate, GrabsAtThePointDragsTowardsTheTargetAndEndsPastTheThreshold) {
    struct Case {
        const char* what;
        Vec3 at;
        bool holding;
        S from;
        Dir dir;
        bool grabDown, grabUp;
        S to;
        bool forced;
    } cases[] = {
        {"walking to the point",
         {-4, 0, 2},
         false,
         S::MOVETO_DRAGGABLE,
         Dir::LEFT,
         false,
         false,
         S::MOVETO_DRAGGABLE,
         false},
        {"at the point: grabs",
         {4, 0, 2},
         false,
         S::MOVETO_DRAGGABLE,
         Dir::LEFT,
         true,
         false,
         S::MOVETO_DRAGGABLE,
         false},
        {"taken by the block: drags", {4, 0, 2}, true, S::MOVETO_DRAGGABLE, Dir::LEFT, true, false, S::DRAG, false},
        {"dragging left, short of the threshold",
         {444.6f, 0, 2},
         true,
         S::DRAG,
         Dir::LEFT,
         false,
         false,
         S::DRAG,
         false},
        {"dragged left past the threshold", {444.4f, 0, 2}, true, S::DRAG, Dir::LEFT, false, true, S::IDLE, true},
        {"dragging right, short of the threshold",
         {444.4f, 0, 2},
         true,
         S::DRAG,
         Dir::RIGHT,
         false,
         false,
         S::DRAG,
         false},
        {"dragged right past the threshold", {444.6f, 0, 2}, true, S::DRAG, Dir::RIGHT, false, true, S::IDLE, false},
        {"knocked off the block while dragging",
         {444.6f, 0, 2},
         false,
         S::DRAG,
         Dir::LEFT,
         false,
         false,
         S::MOVETO_DRAGGABLE,
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        block->EndCharacterInteraction();
        block->forced.reset();
        area->transform()->SetPosition({0, 0, 0});
        // Far off the floor only for one call: nothing steps the frame.
        Place(quab, k.at);
        if (k.holding) Hold(quab);
        auto* d = Delegate();
        d->_stateDraggable = k.from;
        d->direction = k.dir;
        zot::AIContext& ctx = Ctx(quab);
        EXPECT_TRUE(d->ProcessAI(ctx));
        EXPECT_EQ(ctx.inputState.grab == BS::DOWN, k.grabDown);
        EXPECT_EQ(ctx.inputState.grab == BS::UP, k.grabUp);
        EXPECT_EQ(d->_stateDraggable, k.to);
        EXPECT_EQ(block->forced.has_value(), k.forced);
        if (k.from == S::DRAG && k.to == S::DRAG) {
            test::ExpectVec3(ctx.inputState.moveVector, {-1, 0, 0});  // towards the target, on the ground plane
        }
        if (k.to == S::IDLE) {
            EXPECT_FALSE(Interacting(quab));
            EXPECT_FALSE(block->IsInteracting());
            test::ExpectVec3(area->transform()->position(), {0, 0, -105});  // the delegate's area moves away
        }
        if (k.forced) {
            test::ExpectVec3(block->forced->local, {-9.848785f, 0, 2});
            test::ExpectVec3(block->forced->character, {442, 0, 2});
        }
    }
}

// A block caught on an edge: after three seconds without headway the hero lets go, and the delegate walks
// back to take hold again; headway keeps the drag going.
TEST_F(DraggableDelegate, ADragWithoutHeadwayLetsGoAndTakesHoldAgain) {
    auto* d = Delegate();
    d->xThreshold = -8.0f;
    d->_stateDraggable = S::DRAG;
    Place(quab, {4, 0, 2});
    Hold(quab);
    int frames = 0;
    bool letGo = false;
    while (frames < 400 && !letGo) {
        zot::AIContext& ctx = Ctx(quab);
        d->ProcessAI(ctx);
        letGo = ctx.inputState.grab == BS::UP;
        ++frames;
        Step(1);
        if (frames == 60) Place(quab, {3, 0, 2});  // a unit of headway starts the count again
    }
    ASSERT_TRUE(letGo);
    EXPECT_NEAR((frames - 60) * zot::Game::deltaTime(), zot::AIScriptDelegate_DraggableItem::kStallTime, 0.05f);
    EXPECT_EQ(d->_stateDraggable, S::MOVETO_DRAGGABLE);
    EXPECT_FALSE(block->IsInteracting());
    EXPECT_FALSE(block->forced.has_value());
    EXPECT_FALSE(Interacting(quab));
}

}  // namespace
