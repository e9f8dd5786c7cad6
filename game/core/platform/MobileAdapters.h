// Small components that fit the game to phone screens and to the build it runs in: letterboxing the
// game cameras to 16:9, zooming the menu cameras for wide phones, putting a canvas on the screen camera,
// swapping menu items when a pad is connected, and hiding objects on the cabinet build or out of a
// campaign's dates.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

namespace eng {
class Camera;
class Controller;
class GameObject;
class Transform;
struct LocalTime;
}  // namespace eng

namespace zot {

// Keeps the picture 16:9 with bars above and below (narrower screens) or left and right (wider ones).
class MobileAspectRatioAdapter : public eng::Component {
public:
    std::vector<eng::Ref<eng::Camera>> cameraToAdapt;

    // The viewport rectangle (left, bottom, width, height in 0..1) for a screen of that size.
    static eng::Rect LetterboxRect(float screenWidth, float screenHeight);
    void Start() override;
};

class MobileAddAspectRatioFitter : public eng::Component {
public:
    void Start() override;
};

// Zooms the menu cameras out on screens wider than 16:9 (up to 1.95:1).
class FixMenuByAspectRatio : public eng::Component {
public:
    std::vector<eng::Ref<eng::Camera>> cam;

    static float ZoomFactor(float screenWidth, float screenHeight);
    void Start() override;
};

class MainMenuMobileAdapter : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> disableElements;  // shown only with a pad
    std::vector<eng::Ref<eng::GameObject>> enableElements;   // shown only without one
    bool controllerConnected = false;

    void EnableDisableMenuItems();
    void BackToMainMenu();
    // The input service's connection notices (only acted on in the front-end scenes).
    void OnControllerConnected(const eng::Controller* controller);
    void OnControllerDisconnected(const eng::Controller* controller);

private:
    void OnControllerChange(const eng::Controller* controller, bool connected);
};

// A banner shown only while a crowdfunding campaign ran; grows when its menu element is selected.
class EnableOnKickstarter : public eng::Component {
public:
    eng::Ref<eng::Transform> gfx;
    eng::Vec3 scaleSelect{1, 1, 1};

    // Strictly after 2021-09-16 00:00 and before 2021-11-01 00:00, local time.
    static bool InCampaign(const eng::LocalTime& now);
    void Start() override;
    void Select();
    void Unselect();

private:
    eng::Vec3 scale_{1, 1, 1};
};

class DisableOnCab : public eng::Component {
public:
    void Start() override;
};

// Push messages are not received on our builds; the component is kept so scenes that carry it load.
class MobileFirebaseMessaging : public eng::Component {};

}  // namespace zot
