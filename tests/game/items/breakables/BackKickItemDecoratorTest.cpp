// The back-kick prop beside a breakable.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterState.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/ItemsLevel.h"
#include "game/items/breakables/BackKickItemDecorator.h"

namespace {

using eng::Vec3;
using zot::BackKickItemDecorator;

// Sets a block press beside a breakable crate against the hero's current state. The fixture builds
// the floor, the heroes and a camera, then puts the crate ahead of orvanel. Each test places a
// decorator at an offset from him, steps past its first on-screen test and presses block. Whether
// the press was taken is read from the state the hero is in afterwards.
class BackKick : public test::ItemsLevel {
protected:
    void SetUp() override {
        ItemsLevel::SetUp();
        BuildFloor();
        Build();
        eng::GameObject* cam = eng::GameObject::Create("GameCamera");
        cam->SetTag("GameCamera");
        cam->transform()->SetPosition({0, 0, -50});
        auto* camera = cam->AddComponent<eng::Camera>();
        camera->SetOrthographicSize(12.0f);
        eng::GameObject::Create("_CAMERA")->AddComponent<zot::CameraManager>()->gameCamera = camera;
        // A crate straight ahead of the agile hero, who faces right.
        eng::GameObject* crate = eng::GameObject::Create("Crate");
        // The crate is 1 wide and its centre is 1.5 ahead, so its near face is 1.0 from the hero's
        // position.
        crate->transform()->SetPosition(orvanel->GetPosition() + Vec3{1.5f, 0, 0});
        crate->SetLayer(zot::ZotCONSTS::Get().LAYER_BREAKABLEITEM);
        crate->AddComponent<eng::BoxCollider>()->SetSize({1, 2, 1});
        orvanel->SetDirection({1, 0, 0});
        Step();
    }
    BackKickItemDecorator* Decorator(const Vec3& offset) {
        auto* go = eng::GameObject::Create("BackKick");
        go->transform()->SetPosition(orvanel->GetPosition() + offset);
        return go->AddComponent<BackKickItemDecorator>();
    }
    // The block button goes down in the hero's state this frame.
    void PressBlock(BackKickItemDecorator* d) {
        // The press goes straight into the current state's input and Update is called by hand, so
        // no frame passes between the two.
        orvanel->currentState()->inputState().block = zot::InputState::ButtonState::DOWN;
        d->Update();
    }
    bool Kicking() { return dynamic_cast<zot::CharacterState_ATTACK0*>(orvanel->currentState()) != nullptr; }
};

TEST_F(BackKick, ABlockPressNextToTheCrateKicksItAndStepsBack) {
    BackKickItemDecorator* d = Decorator({0.5f, 0, 0});
    Step();
    PressBlock(d);
    EXPECT_FALSE(Kicking()) << "its first on-screen test comes after a second";

    Step(70);
    // Taken before the kick, as the step back is measured from here.
    const float x = orvanel->transform()->position().x;
    PressBlock(d);
    ASSERT_TRUE(Kicking());
    zot::CharacterAttack* kick = orvanel->attacks->GetCurrentAttack();
    ASSERT_TRUE(kick);
    EXPECT_FLOAT_EQ(kick->animationFPS, BackKickItemDecorator::ATTACK_FPS);
    // The bound of 600 frames ends the test with a failure if the attack never finishes, instead
    // of hanging it.
    for (int i = 0; i < 600 && Kicking(); ++i) Step();
    ASSERT_FALSE(Kicking());
    Step();
    EXPECT_NEAR(orvanel->transform()->position().x, x - BackKickItemDecorator::STEP_BACK, 0.3f);
}

TEST_F(BackKick, APressTooFarFromTheDecoratorDoesNothing) {
    BackKickItemDecorator* d = Decorator({0, 0, 2.5f});  // d² = 6.25
    // With the on-screen test already past, only the distance is left to refuse the press.
    Step(70);
    PressBlock(d);
    EXPECT_FALSE(Kicking());
}

}  // namespace
