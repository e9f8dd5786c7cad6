// Touch play in the minigame test level (no pad and no keyboard in use): the floating stick walks and
// runs the player's hero, the named action buttons reach the hero and the running test minigame, and the
// controls follow the HUD and the gamepad coming and going.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/core/Game.h"
#include "game/devtools/testers/TestMinigame.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/level/slapsburst/SlapsburstParts.h"
#include "game/minigames/level/western/Minigame_TRAINCHASE.h"
#include "game/minigames/base/Minigame.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/prompts/HUDButtonMG.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/MobileMGInput.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"
#include "game/ui/touch/MobileTouchDirectional.h"
#include "game/ui/touch/MultiTouchButton.h"
#include "game/ui/touch/TouchRay.h"
#include "support/EngineFixture.h"

namespace {

using BS = zot::InputState::ButtonState;
using zot::MobileTouchDirectional;

class TouchLevel : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_MINIGAMETEST"));
        Step(3);
        mobile = zot::MobileInputManager::instance();
        ASSERT_NE(mobile, nullptr);
        stick = mobile->mobileTouchDirectional.Get();
        buttons = mobile->mobileMultiTouchButtons.Get();
        quab = zot::LevelManager::instance()->quab.Get();
        ASSERT_TRUE(stick && buttons && quab);
        ASSERT_TRUE(zot::Game::TouchPlay());
    }
    void Script(const std::string& lines) { ASSERT_TRUE(eng::Input::LoadScriptText(lines)); }
    // One finger event in the next frame, then that frame.
    void Finger(int id, const char* what, float x, float y) {
        Script(std::to_string(eng::Time::Frame() + 1) + " touch " + std::to_string(id) + " " + what + " " +
               std::to_string(x) + " " + std::to_string(y));
        Step();
    }
    // Where a button's box is on the screen, in pixels from the bottom left.
    eng::Vec2 ScreenOf(const char* name) const {
        const eng::Vec3 p = buttons->Find(name)->transform()->position();
        return {p.x + 640.0f, p.y + 360.0f};
    }

    zot::MobileInputManager* mobile = nullptr;
    MobileTouchDirectional* stick = nullptr;
    zot::MobileMultiTouchButtons* buttons = nullptr;
    zot::Character* quab = nullptr;
};

TEST_F(TouchLevel, TheStickJumpsUnderTheFingerAndScalesItsPush) {
    EXPECT_TRUE(stick->btnDirectional->gameObject()->activeInHierarchy()) << "the HUD is up: so are the controls";
    Finger(0, "down", 300, 300);
    ASSERT_TRUE(stick->dirPressing);
    const eng::Vec3 base = stick->btnDirectional->transform()->position();
    EXPECT_NEAR(base.x, 300 - 640, 1.0f) << "the base moved under the finger";
    struct Case {
        float dx, length;
        bool runs;
    } cases[] = {{15, 0.3f, false}, {75, 0.5f, false}, {150, 1.0f, false}, {300, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        Finger(0, "move", 300 + c.dx, 300);
        EXPECT_NEAR(stick->GetMoveVector().Length(), c.length, 1e-3f);
        EXPECT_GT(stick->GetMoveVector().x, 0.0f);
        EXPECT_EQ(stick->GetRun(), c.runs);
    }
    Finger(0, "move", 300, 375);  // up on the screen is into the level
    EXPECT_NEAR(stick->GetMoveVector().z, 0.5f, 1e-3f);
    const float x0 = quab->transform()->position().x;
    Finger(0, "move", 450, 300);
    Step(20);
    EXPECT_GT(quab->transform()->position().x, x0 + 1.0f) << "the player's hero walks with the stick";
    Finger(0, "up", 450, 300);
    Step();
    EXPECT_FALSE(stick->dirPressing);
    EXPECT_EQ(stick->GetMoveVector(), eng::Vec3());
    EXPECT_FALSE(stick->GetRun());
    EXPECT_NEAR(stick->btnDirectional->transform()->position().x, stick->btnDirectional->startBtnPos.x, 1e-3f);
}

TEST_F(TouchLevel, FingersOutsideTheLeftZoneNeverTakeTheStick) {
    const eng::Vec2 fire = ScreenOf("Fire1");
    Finger(0, "down", fire.x, fire.y);  // a lone finger on the action buttons
    EXPECT_FALSE(stick->dirPressing);
    Finger(0, "up", fire.x, fire.y);
    Finger(1, "down", 0.02f * 1280, 360);  // left of the zone, on the base's row
    EXPECT_FALSE(stick->dirPressing);
    Finger(1, "up", 0.02f * 1280, 360);
    // A second finger on the buttons while one holds the stick keeps the stick held; the holder sliding
    // over a button does not press it.
    Finger(2, "down", 300, 300);
    Finger(3, "down", fire.x, fire.y);
    EXPECT_TRUE(stick->dirPressing);
    EXPECT_TRUE(buttons->GetButtonPressed("Fire1"));
    const eng::Vec2 jump = ScreenOf("Jump");
    Finger(2, "move", jump.x, jump.y);
    EXPECT_TRUE(stick->dirPressing);
    EXPECT_FALSE(buttons->GetButtonPressed("Jump"));
    // Alone on the action buttons, the finger lets the stick go (and presses what it is on).
    Finger(3, "up", fire.x, fire.y);
    Step();
    EXPECT_FALSE(stick->dirPressing);
}

TEST_F(TouchLevel, ButtonPressesGoToTheFirstReaderAndTheHero) {
    const eng::Vec2 fire = ScreenOf("Fire1");
    Finger(5, "down", fire.x, fire.y);
    zot::MultiTouchButton* b = buttons->Find("Fire1");
    ASSERT_TRUE(b->pressed);
    // The hero's input read the press in this very frame: nobody after it gets it.
    EXPECT_FALSE(buttons->GetButtonDown("Fire1"));
    EXPECT_NE(dynamic_cast<zot::CharacterState_ATTACK0*>(quab->currentState()), nullptr) << "Fire1 is the attack";
    Finger(5, "up", fire.x, fire.y);

    // A press and a release between two readings read as a press, then a release.
    zot::MobileMGInput* mg = eng::GameObject::Create("MGInput")->AddComponent<zot::MobileMGInput>();
    mg->SetEnabled(false);
    mg->mobileMultiTouchBtns = buttons;
    b->PressDown();
    b->PressUp();
    EXPECT_EQ(mg->GetMobileButtonState("Fire1"), BS::DOWN);
    EXPECT_EQ(mg->GetMobileButtonState("Fire1"), BS::UP);
    EXPECT_EQ(mg->GetMobileButtonState("Fire1"), BS::OFF);
    EXPECT_EQ(mg->GetMobileButtonState("NoSuchButton"), BS::OFF);
}

TEST_F(TouchLevel, TheBlockButtonGivesUpTheTestMinigame) {
    auto* game = eng::World::FindByName("MG_TEST")->GetComponent<zot::TestMinigame>();
    game->OnCharacterEnter(quab, nullptr);
    game->OnCharacterEnter(zot::LevelManager::instance()->orvanel.Get(), nullptr);
    ASSERT_EQ(game->state, zot::InGameMinigame::MinigameState::RUNNING);
    const eng::Vec2 block = ScreenOf("Fire2");
    Finger(0, "down", block.x, block.y);
    Finger(0, "up", block.x, block.y);
    EXPECT_EQ(game->state, zot::InGameMinigame::MinigameState::END);
    Step(60);
    EXPECT_EQ(zot::LevelLogic::Instance()->currentLogicItem()->gameObject()->name(), "TR_LOST");
}

TEST_F(TouchLevel, ControlsFollowTheHudAndGiveWayToAGamepad) {
    eng::GameObject* fire = buttons->Find("Fire1")->gameObject();
    zot::HUDManager::instance()->Hide();
    Step(2);
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_FALSE(stick->btnDirectional->gameObject()->activeInHierarchy());
    zot::HUDManager::instance()->Show();
    Step(2);
    EXPECT_TRUE(fire->activeSelf());

    zot::Game* game = zot::Game::instance();
    const int pad = eng::Input::ConnectVirtualPad("Scripted Pad");
    Step(2);
    EXPECT_TRUE(game->controllerConnected);
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_FALSE(mobile->gameObject()->activeSelf());
    EXPECT_TRUE(zot::Game::isPaused());
    game->Resume();
    eng::Input::DisconnectPad(pad);
    Step(2);
    EXPECT_FALSE(game->controllerConnected);
    EXPECT_TRUE(fire->activeSelf());
    EXPECT_FALSE(zot::Game::isPaused()) << "the pause comes a moment later";
    Step(12);
    EXPECT_TRUE(zot::Game::isPaused());
}

// The buttons ride under the screen camera, where the camera keeps its fading curtain: its fades must
// leave them as they are.
TEST_F(TouchLevel, CameraFadesLeaveTheButtonsAlone) {
    eng::GameObject* look = buttons->Find("Fire1")->transform()->Find("Off")->gameObject();
    ASSERT_EQ(look->transform()->parent()->parent(), eng::Camera::main()->transform());
    zot::CameraManager::existing()->FadeIn(0.1f);
    Step(30);
    EXPECT_FLOAT_EQ(look->GetComponent<eng::SpriteRendererBase>()->color().a, 1.0f);
}

// A minigame may lay its touch controls out under a camera of its own: while it runs, fingers are traced
// through that camera; without one, or once it is gone, through the main camera again.
TEST_F(TouchLevel, ARunningMinigameTracesFingersThroughItsOwnTouchCamera) {
    eng::Camera* main = eng::Camera::main();
    ASSERT_NE(main, nullptr);
    auto* ownGo = eng::GameObject::Create("MGTouchCamera");
    ownGo->transform()->SetPosition(main->transform()->position() + eng::Vec3(50, 20, 0));
    auto* own = ownGo->AddComponent<eng::Camera>();
    auto* minigame = eng::GameObject::Create("MG")->AddComponent<zot::Minigame>();
    minigame->MobileMGCamera = own;
    EXPECT_EQ(zot::TouchCamera(), main) << "not before it runs";
    minigame->Enter();
    ASSERT_EQ(zot::TouchCamera(), own);
    const eng::Vec3 offset(1, 2, 3);
    const eng::Ray ray = zot::TouchRay({640, 360}, offset);
    const eng::Vec3 from = own->ScreenPointToRay({640, 360, 0}).origin + eng::Vec3(0, 0, -100) + offset;
    EXPECT_NEAR(ray.origin.x, from.x, 1e-3f);
    EXPECT_NEAR(ray.origin.y, from.y, 1e-3f);
    EXPECT_NEAR(ray.origin.z, from.z, 1e-3f);
    minigame->MobileMGCamera = nullptr;
    EXPECT_EQ(zot::TouchCamera(), main) << "a minigame without a touch camera of its own";
    minigame->MobileMGCamera = own;
    eng::Destroy(minigame->gameObject());
    Step();
    EXPECT_EQ(zot::TouchCamera(), main) << "the minigame is over";
}

// A slap burst played by touch (one player beside the partner): its two slap buttons leave their places
// for the game's two spots, grown for a hammering finger, and go back, at their own size, when the game
// is over.
TEST_F(TouchLevel, ASlapBurstPutsItsSlapButtonsOnItsSpotsAndGivesThemBack) {
    namespace sb = zot::slapsburst;
    ASSERT_FALSE(sb::IsHuman(sb::QuabHero()) && sb::IsHuman(sb::OrvanelHero())) << "one player's game";
    auto prompt = [](const char* name) { return eng::GameObject::Create(name)->AddComponent<zot::HUDButtonMG>(); };
    auto spot = [](const char* name, const eng::Vec3& at) {
        eng::Transform* t = eng::GameObject::Create(name)->transform();
        t->SetPosition(at);
        return t;
    };
    const sb::SlapPrompts prompts{prompt("A1"), prompt("B1"), prompt("A2"), prompt("B2"), nullptr,
                                  spot("Green", {450, -60, 0}), spot("Blue", {200, -60, 0})};
    zot::MultiTouchButton* fire1 = buttons->Find("Fire1");
    zot::MultiTouchButton* fire3 = buttons->Find("Fire3");
    ASSERT_TRUE(fire1 && fire3);
    const eng::Vec3 home1 = fire1->transform()->position(), home3 = fire3->transform()->position();

    sb::ShowSlapPrompts(prompts);
    Step(3);
    // The links share one offset, the last one given (15 below its spot).
    for (auto [button, at] : {std::pair{fire1, prompts.blue}, std::pair{fire3, prompts.green}}) {
        const eng::Vec3 d = button->transform()->position() - at->position();
        EXPECT_NEAR(d.x, 0.0f, 0.01f) << button->ButtonName;
        EXPECT_NEAR(d.y, -15.0f, 0.01f) << button->ButtonName;
        EXPECT_EQ(button->GetComponent<eng::BoxCollider>()->size().x, 2.5f * button->startColliderSize.x);
    }
    // A finger well inside the grown button, outside the button as it was, slaps (both spots lie right of
    // the stick's half of the screen).
    const eng::Vec2 slap = ScreenOf("Fire1") + eng::Vec2{0.0f, 0.5f * fire1->startColliderSize.y + 20.0f};
    Finger(7, "down", slap.x, slap.y);
    EXPECT_TRUE(fire1->pressed) << "a finger on the blue spot slaps";
    Finger(7, "up", slap.x, slap.y);

    sb::HideSlapPrompts(prompts, true);
    Step();
    for (auto [button, home] : {std::pair{fire1, home1}, std::pair{fire3, home3}}) {
        const eng::Vec3 d = button->transform()->position() - home;
        EXPECT_LT(d.Length(), 0.01f) << button->ButtonName << " is back in its place";
        EXPECT_EQ(button->GetComponent<eng::BoxCollider>()->size().x, button->startColliderSize.x);
    }
}

// The ride after the train played by touch: the action button becomes the jump, four times its size in
// the ride's images, at the ride's jump spot, where a finger presses it, with the other action buttons
// away; boarding the train gives the button back as it was and brings the others back.
TEST_F(TouchLevel, TheTrainChaseMakesTheActionButtonItsJumpAndGivesItBack) {
    zot::MultiTouchButton* fire1 = buttons->Find("Fire1");
    zot::MultiTouchButton* fire2 = buttons->Find("Fire2");
    ASSERT_TRUE(fire1 && fire2);
    auto* on = fire1->transform()->Find("On")->gameObject()->GetComponent<eng::PlainSprite>();
    auto* off = fire1->transform()->Find("Off")->gameObject()->GetComponent<eng::PlainSprite>();
    ASSERT_TRUE(on && off);
    const eng::Vec3 home = fire1->transform()->position(), size = on->transform()->localScale();
    const eng::Color color = on->color();
    const int onImage = on->sprite().id, offImage = off->sprite().id;
    ASSERT_NE(onImage, offImage);

    auto* chase = eng::GameObject::Create("CHASE")->AddComponent<zot::Minigame_TRAINCHASE>();
    eng::Transform* jump = eng::GameObject::Create("JumpSpot")->transform();
    jump->SetPosition({420, -120, 0});  // right of the stick's half of the screen
    chase->btnJumpHorseReference = jump;
    chase->btnAon = on;
    chase->btnAoff = off;
    chase->btnHorseOn = off;  // the ride's images: the button's own, swapped
    chase->btnHorseOff = on;
    chase->Enter();
    Step(3);
    EXPECT_LT((fire1->transform()->position() - jump->position()).Length(), 0.01f) << "on the jump spot";
    EXPECT_FALSE(fire2->gameObject()->activeInHierarchy()) << "the other action buttons are away";
    EXPECT_EQ(on->sprite().id, offImage);
    EXPECT_EQ(on->transform()->localScale().x, 4.0f);
    EXPECT_EQ(on->color().g, 1.0f) << "white";
    const eng::Vec2 press = ScreenOf("Fire1");
    Finger(3, "down", press.x, press.y);
    EXPECT_TRUE(fire1->pressed);
    Finger(3, "up", press.x, press.y);

    chase->ExitFromMinigame();
    Step();
    EXPECT_LT((fire1->transform()->position() - home).Length(), 0.01f) << "back in its place";
    EXPECT_TRUE(fire2->gameObject()->activeInHierarchy());
    EXPECT_EQ(on->sprite().id, onImage);
    EXPECT_EQ(off->sprite().id, offImage);
    EXPECT_EQ(on->transform()->localScale().x, size.x);
    EXPECT_EQ(on->color().g, color.g);
}

}  // namespace
