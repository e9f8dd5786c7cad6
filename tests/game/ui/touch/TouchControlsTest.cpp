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
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/core/Game.h"
#include "game/devtools/testers/TestMinigame.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/base/Minigame.h"
#include "game/minigames/level/slapsburst/SlapsburstParts.h"
#include "game/minigames/level/western/Minigame_Duel.h"
#include "game/minigames/level/western/Minigame_TRAINCHASE.h"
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

    // The action button "Fire1" with its pressed ("On") and released ("Off") images, as they are now.
    struct Fire1Looks {
        zot::MultiTouchButton* button;
        eng::PlainSprite *on, *off;
        eng::Vec3 home, size;
        eng::Color onColor, offColor;
        int onImage, offImage;
    };
    Fire1Looks Fire1() const {
        zot::MultiTouchButton* b = buttons->Find("Fire1");
        auto* on = b->transform()->Find("On")->gameObject()->GetComponent<eng::PlainSprite>();
        auto* off = b->transform()->Find("Off")->gameObject()->GetComponent<eng::PlainSprite>();
        return {b,
                on,
                off,
                b->transform()->position(),
                on->transform()->localScale(),
                on->color(),
                off->color(),
                on->sprite().id,
                off->sprite().id};
    }

    // A spot right of the stick's half of the screen, where a minigame puts a button of its own.
    static eng::Transform* ButtonSpot(const char* name) {
        eng::Transform* t = eng::GameObject::Create(name)->transform();
        t->SetPosition({420, -120, 0});
        return t;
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
    const sb::SlapPrompts prompts{prompt("A1"),
                                  prompt("B1"),
                                  prompt("A2"),
                                  prompt("B2"),
                                  nullptr,
                                  spot("Green", {450, -60, 0}),
                                  spot("Blue", {200, -60, 0})};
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
    const Fire1Looks looks = Fire1();
    zot::MultiTouchButton* fire1 = looks.button;
    zot::MultiTouchButton* fire2 = buttons->Find("Fire2");
    eng::PlainSprite *on = looks.on, *off = looks.off;
    const eng::Vec3 home = looks.home, size = looks.size;
    const eng::Color color = looks.onColor;
    const int onImage = looks.onImage, offImage = looks.offImage;
    ASSERT_NE(onImage, offImage);

    auto* chase = eng::GameObject::Create("CHASE")->AddComponent<zot::Minigame_TRAINCHASE>();
    eng::Transform* jump = ButtonSpot("JumpSpot");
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

// The duel played by touch (one player beside the partner): the pad is away while the heroes draw; while
// they aim the action button is the trigger, three times its size in the duel's images, at the duel's
// fire spot, and a finger on it shoots; a pad prompt marks the cross-sight resting on an enemy; when the
// time runs out the button is given back as it was.
TEST_F(TouchLevel, TheDuelMakesTheActionButtonItsTriggerWhileAiming) {
    using St = zot::Minigame_Duel::StatusMG;
    const Fire1Looks looks = Fire1();
    zot::MultiTouchButton* fire1 = looks.button;
    zot::MultiTouchButton* fire2 = buttons->Find("Fire2");
    eng::PlainSprite *down = looks.on, *up = looks.off;
    const eng::Vec3 home = looks.home, size = up->transform()->localScale();
    const eng::Color upColor = looks.offColor, downColor = looks.onColor;
    const int upImage = looks.offImage, downImage = looks.onImage;
    ASSERT_NE(upImage, downImage);

    eng::GameObject* go = eng::GameObject::Create("DUEL");
    go->SetActive(false);
    auto* duel = go->AddComponent<zot::Minigame_Duel>();
    duel->FadeOnExecute = false;
    eng::Transform* aim = eng::GameObject::Create("Aim")->transform();
    aim->SetPosition(quab->transform()->position() + eng::Vec3{8, 2, 0});
    zot::DuelTarget target;
    target.target = aim;
    duel->targets.push_back(target);
    auto* crossGo = eng::GameObject::Create("Cross");
    auto* cross = crossGo->AddComponent<zot::DuelCrossSight>();
    cross->crossShight = eng::GameObject::Create("Sight", crossGo->transform())->AddComponent<eng::ToolkitSprite>();
    cross->btn = eng::GameObject::Create("Pad", crossGo->transform())->AddComponent<eng::SpriteAnimator>();
    cross->key = eng::GameObject::Create("Key", crossGo->transform())->AddComponent<eng::SpriteAnimator>();
    duel->quabCross = cross;
    eng::Transform* spot = ButtonSpot("FireSpot");
    duel->mobileBtnFireRef = spot;
    duel->btnAUpRenderer = up;
    duel->btnADownRenderer = down;
    duel->btnFireUpRenderer = down;  // the duel's images: the button's own, swapped
    duel->btnFireDownRenderer = up;
    go->SetActive(true);
    Step();
    duel->Execute();
    ASSERT_TRUE(duel->quabIsPlayer && !duel->orvanelIsPlayer);
    Step(3);
    EXPECT_FALSE(fire1->gameObject()->activeInHierarchy()) << "the pad is away while the heroes draw";
    EXPECT_FALSE(stick->btnDirectional->gameObject()->activeInHierarchy());
    for (int i = 0; i < 300 && duel->status != St::AIM; ++i) Step();
    ASSERT_EQ(duel->status, St::AIM);
    Step();
    EXPECT_TRUE(fire1->gameObject()->activeInHierarchy());
    EXPECT_LT((fire1->transform()->position() - spot->position()).Length(), 0.01f) << "on the fire spot";
    EXPECT_FALSE(fire2->gameObject()->activeInHierarchy()) << "the other action buttons stay away";
    EXPECT_EQ(up->sprite().id, downImage);
    EXPECT_EQ(down->sprite().id, upImage);
    EXPECT_EQ(up->transform()->localScale().x, 3.0f * size.x);
    EXPECT_EQ(up->color().g, 1.0f) << "white";

    const int bullets = duel->_quabBullets;
    const eng::Vec2 press = ScreenOf("Fire1");
    Finger(4, "down", press.x, press.y);
    EXPECT_EQ(duel->_quabBullets, bullets - 1) << "a finger on the trigger shoots";
    Finger(4, "up", press.x, press.y);

    eng::Tweens::KillFor(cross->crossShight->transform());
    cross->crossShight->transform()->SetPosition(aim->position());
    Step();
    EXPECT_TRUE(cross->btn->gameObject()->activeSelf()) << "the pad prompt marks the cross-sight on an enemy";
    EXPECT_FALSE(cross->key->gameObject()->activeSelf());
    cross->crossShight->transform()->SetPosition(aim->position() + eng::Vec3{5, 0, 0});
    Step();
    EXPECT_FALSE(cross->btn->gameObject()->activeSelf());

    duel->_time = duel->timeout;
    Step();
    ASSERT_EQ(duel->status, St::SWITCH);
    EXPECT_LT((fire1->transform()->position() - home).Length(), 0.01f) << "back in its place";
    EXPECT_FALSE(fire1->gameObject()->activeInHierarchy()) << "hidden with the rest until the result is played";
    EXPECT_EQ(up->sprite().id, upImage);
    EXPECT_EQ(down->sprite().id, downImage);
    EXPECT_EQ(up->transform()->localScale().x, size.x);
    EXPECT_EQ(down->transform()->localScale().x, size.x);
    EXPECT_EQ(up->color().g, upColor.g);
    EXPECT_EQ(down->color().g, downColor.g);
}

// A minigame takes up the scene's touch controls once its entry is over: the action buttons and its own
// touch input, which reads the fingers for it; its pause button pauses it. Gone, it gives the presses
// back to the heroes.
TEST_F(TouchLevel, AMinigameTakesUpTheTouchControlsAndPausesOnItsButton) {
    zot::HUDManager::instance()->Hide();
    Step(2);
    ASSERT_FALSE(buttons->Find("Fire1")->gameObject()->activeSelf());
    auto* minigame = eng::GameObject::Create("MG")->AddComponent<zot::Minigame>();
    minigame->Enter();
    for (int i = 0; i < 200 && !minigame->isStarted; ++i) Step();
    ASSERT_TRUE(minigame->isStarted);
    zot::MobileMGInput* input = minigame->MobileInput();
    ASSERT_EQ(input, mobile->mobileMGInput.Get());
    EXPECT_EQ(input->manager.Get(), mobile);
    EXPECT_EQ(zot::Minigame::TouchInput(), input);
    EXPECT_TRUE(buttons->Find("Fire1")->gameObject()->activeInHierarchy()) << "the action buttons are up";

    const eng::Vec2 fire = ScreenOf("Fire1");
    Finger(0, "down", fire.x, fire.y);
    EXPECT_EQ(input->state().attack0, BS::DOWN) << "the minigame reads the finger";
    Finger(0, "up", fire.x, fire.y);
    Finger(1, "down", 300, 300);
    Finger(1, "move", 450, 300);
    EXPECT_NEAR(input->Stick().x, 1.0f, 1e-3f);
    Finger(1, "up", 450, 300);

    const eng::Vec2 pause = ScreenOf("Pause");
    Finger(2, "down", pause.x, pause.y);
    EXPECT_FALSE(minigame->IsPaused()) << "a pause is asked for on the release";
    Finger(2, "up", pause.x, pause.y);
    EXPECT_TRUE(minigame->IsPaused());
    minigame->TogglePause();

    eng::Destroy(minigame->gameObject());
    Step();
    EXPECT_FALSE(input->enabled());
    Finger(3, "down", fire.x, fire.y);
    EXPECT_NE(dynamic_cast<zot::CharacterState_ATTACK0*>(quab->currentState()), nullptr) << "the hero has Fire1 again";
    Finger(3, "up", fire.x, fire.y);
}

}  // namespace
