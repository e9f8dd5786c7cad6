// The crate stack by the bowling hall's pulley as the level places it: once the pulley's fight is won,
// the agile hero at the stack hands the computer's heavy hero the pulley's partner script, so that the
// heavy hero walks on along the floor while his partner climbs, and stands still otherwise.
#include <gtest/gtest.h>

#include <cmath>

#include "BowlingHeroesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/ai/AI.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/core/Main.h"
#include "game/items/devices/JumpableElement.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/levels/setpieces/bowling/LVL07_BOWLING_Pulley.h"

namespace {

class PulleyClimb : public test::BowlingHeroesFixture {
protected:
    zot::IAIScriptDelegate* QuabsDelegate() const {
        auto* cpu = dynamic_cast<zot::CharacterCommander_CPU*>(quab->commander.Get());
        zot::Input_CPU* in = cpu ? cpu->flowchartInput() : nullptr;
        return in && in->context() ? in->context()->GetScriptDelegate() : nullptr;
    }
    float QuabX() const { return quab->transform()->position().x; }
};

TEST_F(PulleyClimb, TheHeavyHeroWalksOnWhileTheAgileHeroClimbsTheStackAndWaitsOtherwise) {
    // The area is off until the pulley's fight is won, so it is looked up among every object.
    auto* script = eng::World::FindFirst<zot::AIScriptDelegate_LVL07_ElevatorPulleyQuab>(true);
    ASSERT_NE(script, nullptr) << "the stack's area is placed";
    eng::GameObject* area = script->gameObject();
    EXPECT_FALSE(area->activeSelf()) << "off while the pulley's fight may be on";
    zot::ClimbableElement* edge = nullptr;
    for (auto* e : eng::World::FindAll<zot::ClimbableElement>())
        if (e->gameObject()->name() == "PULLEY_STACK_EDGE") edge = e;
    ASSERT_NE(edge, nullptr) << "the stack is climbable";

    const eng::Vec3 foot = edge->GetNearestFloorPoint(edge->transform()->position());
    // Both heroes by the pulley, the camera after them, and the pulley's fight on.
    quab->PlaceOnNavMesh({foot.x - 3.0f, 0, 0}, 2.0f);
    orvanel->PlaceOnNavMesh({foot.x - 6.0f, 0, 0}, 2.0f);
    auto* logic = zot::LevelLogic::Instance();
    auto current = [&] { return logic->currentLogicItem() ? logic->currentLogicItem()->gameObject()->name() : ""; };
    for (int i = 0; i < 600 && current() != "EG_ARCADE"; ++i) Run(1);  // the checkpoint goes on to the arcade
    ASSERT_EQ(current(), "EG_ARCADE");
    logic->GoTo("EG_PULLEY");
    auto* camera = zot::CameraManager::existing();
    ASSERT_NE(camera, nullptr);
    for (int i = 0; i < 900 && camera->GetCameraBorderMaxX() < 104.0f; ++i) Run(1);  // over to the pulley
    logic->currentLogicItem()->End();
    EXPECT_TRUE(area->activeSelf()) << "the won fight switches it on";

    quab->PlaceOnNavMesh({foot.x - 3.0f, 0, 0}, 2.0f);
    orvanel->PlaceOnNavMesh({foot.x, 0, foot.z}, 2.0f);
    Run(30);
    ASSERT_EQ(QuabsDelegate(), script) << "the agile hero at the stack hands the heavy hero the script";
    const float waiting = QuabX();
    Run(60);
    EXPECT_NEAR(QuabX(), waiting, 0.05f) << "he stands still while his partner does not climb";

    auto* climb = orvanel->stateMachine->ChangeState<zot::CharacterState_CLIMB>();
    ASSERT_NE(climb, nullptr);
    climb->SetClimbable(edge);
    int climbing = 0;
    for (int i = 0; i < 240 && dynamic_cast<zot::CharacterState_CLIMB*>(orvanel->currentState()); ++i, ++climbing)
        Run(1);
    ASSERT_GT(climbing, 10);
    EXPECT_FALSE(dynamic_cast<zot::CharacterState_CLIMB*>(orvanel->currentState())) << "the climb ends";
    EXPECT_GT(orvanel->transform()->position().y, 1.5f) << "on top of the stack";
    const float walked = QuabX();
    EXPECT_GT(walked, waiting + 1.0f) << "he walked on while his partner climbed";
    EXPECT_LE(walked, script->walkUntilX + 0.3f);

    Run(60);
    EXPECT_NEAR(QuabX(), walked, 0.3f) << "and waits once the climb is over";
    EXPECT_EQ(QuabsDelegate(), script);

    logic->GoTo("TR_STAIRS");
    Step(2);
    EXPECT_FALSE(area->activeSelf()) << "the stairs' fight switches it off";
}

}  // namespace
