// Phone-screen and build adapters.
#include "game/core/platform/MobileAdapters.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Controller.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/UI.h"
#include "game/camera/CameraManager.h"
#include "game/core/Game.h"
#include "game/core/StoryBoard.h"

namespace zot {

namespace {

// A height of zero counts as 16:9, which avoids the division and leaves the adapters with a
// neutral ratio.
float ScreenAspect(float w, float h) { return h > 0.0f ? w / h : 16.0f / 9.0f; }

}  // namespace

// The rectangle is in fractions of the screen, and `x` compares the screen with 16:9. At 1024x768
// `x` is 0.75, giving full width and a height of 0.75 starting at 0.125, with bars above and
// below. At 2400x1080 `x` is 1.25, giving a width of 0.8 starting at 0.1, with bars at the sides.
eng::Rect MobileAspectRatioAdapter::LetterboxRect(float screenWidth, float screenHeight) {
    const float x = ScreenAspect(screenWidth, screenHeight) / (16.0f / 9.0f);
    if (x < 1.0f) return eng::Rect(0.0f, (1.0f - x) / 2.0f, 1.0f, x);
    return eng::Rect((1.0f - 1.0f / x) / 2.0f, 0.0f, 1.0f / x, 1.0f);
}

// The screen size is read once here, so a later change of size does not move the rectangles.
void MobileAspectRatioAdapter::Start() {
    const eng::Rect r = LetterboxRect(float(eng::Application::ScreenWidth()), float(eng::Application::ScreenHeight()));
    for (auto& c : cameraToAdapt)
        if (eng::Camera* cam = c.Get()) cam->SetRect(r);
}

void MobileAddAspectRatioFitter::Start() {
    eng::Canvas* canvas = eng::Canvas::Enclosing(gameObject());
    if (!canvas) return;
    CameraManager* cm = CameraManager::existing();
    eng::Camera* screen = cm ? cm->screenCamera.Get() : nullptr;
    // The main camera stands in when there is no camera manager or its screen camera is missing.
    if (!screen) screen = eng::Camera::main();
    canvas->SetRenderMode(eng::CanvasMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(screen);
    canvas->SetSortingOrder(10);
    canvas->SetPlaneDistance(-1.0f);
    const int layer = eng::Physics::LayerIndex("Screen");
    // A negative index means the project has no such layer; the canvas then keeps its own.
    if (layer >= 0) canvas->gameObject()->SetLayer(layer);
}

// An orthographic size scaled by 1 / aspect keeps the visible width constant, so 4:3 gives about
// 1.33 and shows more height. The cap at 1.95 stops the factor at about 0.91; wider screens show
// more at the sides instead of cutting off more height.
float FixMenuByAspectRatio::ZoomFactor(float screenWidth, float screenHeight) {
    const float r = std::min(ScreenAspect(screenWidth, screenHeight), 1.95f);
    return 1.7777f / r;
}

// The factor multiplies the current size, so a second run, or a camera listed twice, would scale
// again. The fraction is dropped: size 300 at the cap gives 273.49 and becomes 273.
void FixMenuByAspectRatio::Start() {
    const float f = ZoomFactor(float(eng::Application::ScreenWidth()), float(eng::Application::ScreenHeight()));
    for (auto& c : cam)
        if (eng::Camera* camera = c.Get()) camera->SetOrthographicSize(std::trunc(f * camera->orthographicSize()));
}

// The two lists are opposites: `disableElements` show with a controller and `enableElements`
// without one. An object in both follows the second loop.
void MainMenuMobileAdapter::EnableDisableMenuItems() {
    for (auto& o : disableElements)
        if (eng::GameObject* go = o.Get()) go->SetActive(controllerConnected);
    for (auto& o : enableElements)
        if (eng::GameObject* go = o.Get()) go->SetActive(!controllerConnected);
}

void MainMenuMobileAdapter::BackToMainMenu() { StoryBoard::BackToMainMenu(); }

void MainMenuMobileAdapter::OnControllerConnected(const eng::Controller* c) { OnControllerChange(c, true); }
void MainMenuMobileAdapter::OnControllerDisconnected(const eng::Controller* c) { OnControllerChange(c, false); }

// The scene check comes first, so a change during a level neither interrupts it nor updates
// `controllerConnected`. The flag is set before the menu is loaded, so it already holds the new
// state by then.
void MainMenuMobileAdapter::OnControllerChange(const eng::Controller* c, bool connected) {
    const std::string scene = eng::SceneManager::ActiveSceneName();
    if (scene != "MENU" && scene != "CREDITS" && scene != "MENU_SKINCOLORSELECTOR" && scene != "JUKEBOX") return;
    if (!c || c->type() != eng::ControllerType::Joystick) return;
    std::string name = c->name();
    // Lower case lets the search below match any spelling of the name; the unsigned char parameter
    // keeps negative characters away from tolower, which is undefined for them.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    if (name.find("fpc") != std::string::npos) return;  // the touch layer's virtual pad
    eng::Log::Info(connected ? "Controller connected!" : "Controller disconnected!");
    controllerConnected = connected;
    eng::SceneManager::LoadScene("MENU");
}

// Tuples compare from the year down to the second, and both ends are excluded: the exact opening
// second is still outside, the next one inside. The time is local, so the window follows the
// device's clock and zone.
bool EnableOnKickstarter::InCampaign(const eng::LocalTime& now) {
    const auto key = std::make_tuple(now.year, now.month, now.day, now.hour, now.minute, now.second);
    return key > std::make_tuple(2021, 9, 16, 0, 0, 0) && key < std::make_tuple(2021, 11, 1, 0, 0, 0);
}

void EnableOnKickstarter::Start() {
    gameObject()->SetActive(InCampaign(eng::Time::LocalNow()));
    // Unselect restores this scale, so it has to be read before the first Select changes it.
    if (eng::Transform* t = gfx.Get()) scale_ = t->localScale();
}

void EnableOnKickstarter::Select() {
    if (eng::Transform* t = gfx.Get()) t->SetLocalScale(scaleSelect);
}

void EnableOnKickstarter::Unselect() {
    if (eng::Transform* t = gfx.Get()) t->SetLocalScale(scale_);
}

// This only switches the object off; elsewhere its state stays as the scene set it.
void DisableOnCab::Start() {
    if (Game::IS_CAB) gameObject()->SetActive(false);
}

// These constants exist for the registration that their initialisers perform. The names are plain
// strings, so renaming a C++ member does not change the name it is registered under.
static const auto kRegAspect = eng::Register<MobileAspectRatioAdapter, eng::Component>("MobileAspectRatioAdapter")
                                   .Field("cameraToAdapt", &MobileAspectRatioAdapter::cameraToAdapt);
static const auto kRegFitter = eng::Register<MobileAddAspectRatioFitter, eng::Component>("MobileAddAspectRatioFitter");
static const auto kRegFix = eng::Register<FixMenuByAspectRatio, eng::Component>("FixMenuByAspectRatio")
                                .Field("cam", &FixMenuByAspectRatio::cam);
static const auto kRegMenu = eng::Register<MainMenuMobileAdapter, eng::Component>("MainMenuMobileAdapter")
                                 .Field("disableElements", &MainMenuMobileAdapter::disableElements)
                                 .Field("enableElements", &MainMenuMobileAdapter::enableElements)
                                 .Field("controllerConnected", &MainMenuMobileAdapter::controllerConnected)
                                 .Method("EnableDisableMenuItems", &MainMenuMobileAdapter::EnableDisableMenuItems)
                                 .Method("BackToMainMenu", &MainMenuMobileAdapter::BackToMainMenu);
static const auto kRegKick = eng::Register<EnableOnKickstarter, eng::Component>("EnableOnKickstarter")
                                 .Field("gfx", &EnableOnKickstarter::gfx)
                                 .Field("scaleSelect", &EnableOnKickstarter::scaleSelect)
                                 .Method("Select", &EnableOnKickstarter::Select)
                                 .Method("Unselect", &EnableOnKickstarter::Unselect);
static const auto kRegCab = eng::Register<DisableOnCab, eng::Component>("DisableOnCab");
static const auto kRegFcm = eng::Register<MobileFirebaseMessaging, eng::Component>("MobileFirebaseMessaging");

}  // namespace zot
