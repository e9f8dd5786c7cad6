/*
 * Shows and hides the touch controls as gamepads and the HUD come and go, and moves linked buttons
 * along with their targets. The connection handlers write Game's `controllerConnected`, and
 * FixedUpdate reads it before it looks at the HUD, so a connected controller overrides HUD
 * visibility. Linking only records a target and the button's home; LateUpdate does the moving, and
 * UnlinkButton puts the button back. SetMoveVisible and SetButtonsVisible are the common path for
 * showing and hiding the movement controls and the action buttons.
 */
#include "game/ui/prompts/MobileInputManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/minigames/base/Minigame.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/touch/MobileMGInput.h"
#include "game/ui/touch/MobileMoveButtons.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"
#include "game/ui/touch/MobileTouchDirectional.h"
#include "game/ui/touch/MultiTouchButton.h"

namespace zot {

MobileInputManager* MobileInputManager::instance() { return instance_.Get(); }

bool MobileInputManager::IsGamepad(const eng::ControllerEventArgs& e) { return Game::IsGamepad(e.type, e.name); }

// Follows `useTouchDirectional` alone and ignores `noMoveInput`, so the control returned may be
// hidden; it is null if that control is not assigned.
IMobileMove* MobileInputManager::CurrentMobileMove() const {
    if (useTouchDirectional) return mobileTouchDirectional.Get();
    return mobileMoveButtons.Get();
}

// A second manager in the scene does not take over from a live one.
void MobileInputManager::Awake() {
    if (instance_ == nullptr) instance_ = this;
    // A pad plugged in before the scene loads raises no new event for this object, so the state is
    // asked for here. The subscriptions below are still made, since hDisconnected is what switches
    // the object on again.
    if (Game::AnyGamepadConnected()) {
        if (Game* game = Game::existing()) game->controllerConnected = true;
        gameObject()->SetActive(false);
    }
    connectedToken_ = eng::Input::OnControllerConnected().Add(this, &MobileInputManager::hConnected);
    disconnectedToken_ = eng::Input::OnControllerDisconnected().Add(this, &MobileInputManager::hDisconnected);
    if (MobileMoveButtons* arrows = mobileMoveButtons.Get())
        arrows->gameObject()->SetActive(!useTouchDirectional && !noMoveInput);
    if (MobileTouchDirectional* stick = mobileTouchDirectional.Get())
        stick->gameObject()->SetActive(useTouchDirectional && !noMoveInput);
}

// The controls appear when the play state or a minigame asks for them.
void MobileInputManager::Start() {
    // Also hides the movement control that Awake has just activated.
    HideVirtualPad();
    buttonIsLinked.clear();
}

void MobileInputManager::OnDestroy() {
    eng::Input::OnControllerConnected().Remove(connectedToken_);
    eng::Input::OnControllerDisconnected().Remove(disconnectedToken_);
    // Only the registered manager clears the pointer, so destroying a second one leaves the live
    // one reachable.
    if (instance_.Get() == this) instance_ = nullptr;
}

// At most one movement control ends up on. With `visible` and `useTouchDirectional` both true, the
// arrows go off and the stick on; `noMoveInput` turns both off whatever is asked.
void MobileInputManager::SetMoveVisible(bool visible) {
    if (MobileMoveButtons* arrows = mobileMoveButtons.Get()) {
        const bool on = visible && !useTouchDirectional && !noMoveInput;
        arrows->gameObject()->SetActive(on);
        arrows->SetVisible(on);
    }
    if (MobileTouchDirectional* stick = mobileTouchDirectional.Get()) {
        const bool on = visible && useTouchDirectional && !noMoveInput;
        stick->gameObject()->SetActive(on);
        stick->SetVisible(on);
    }
}

void MobileInputManager::SetButtonsVisible(bool visible) {
    if (MobileMultiTouchButtons* b = mobileMultiTouchButtons.Get()) {
        b->gameObject()->SetActive(visible);
        b->SetVisible(visible);
    }
}

void MobileInputManager::HideVirtualPad() {
    SetMoveVisible(false);
    SetButtonsVisible(false);
}

void MobileInputManager::ShowVirtualPad() { SetMoveVisible(true); }
void MobileInputManager::ShowMultiTouchButtons() { SetButtonsVisible(true); }
// The pad may be the touch stick itself, which then shows its base too.
void MobileInputManager::ShowAnalogicPad() {
    // Works on the minigames' pad directly, so neither `useTouchDirectional` nor `noMoveInput`
    // holds it back.
    SetActive(virtualPad, true);
    if (eng::GameObject* pad = virtualPad.Get())
        if (MobileTouchDirectional* stick = pad->GetComponent<MobileTouchDirectional>()) stick->SetVisible(true);
}
void MobileInputManager::HideAnalogicPad() { SetActive(virtualPad, false); }

void MobileInputManager::EnableMGInput() {
    if (MobileMGInput* in = mobileMGInput.Get()) in->SetEnabled(true);
}

void MobileInputManager::Pause() {
    if (Game* game = Game::existing()) game->Pause();
}

// MGButtonHint reads the same flag to choose between touch and device looks, so it must be set
// here even though this object then goes inactive.
void MobileInputManager::hConnected(const eng::ControllerEventArgs& e) {
    if (!IsGamepad(e)) return;
    eng::Log::Info("Controller connected!");
    if (Game* game = Game::existing()) game->controllerConnected = true;
    HideVirtualPad();
    gameObject()->SetActive(false);
    Pause();
}

// Losing the pad pauses the game with the touch controls on screen.
void MobileInputManager::hDisconnected(const eng::ControllerEventArgs& e) {
    if (!IsGamepad(e)) return;
    eng::Log::Info("Controller disconnected!");
    if (Game* game = Game::existing()) game->controllerConnected = false;
    gameObject()->SetActive(true);
    SetMoveVisible(true);
    SetButtonsVisible(true);
    // The delayed call finds Pause by its registered name, so the string and the registration
    // below must stay the same.
    Invoke("Pause", 0.1f);
}

// Cut-scenes hide the HUD, and so the controls, which is when the skip button is wanted.
void MobileInputManager::FixedUpdate() {
    // A keyboard taken up in the middle of play replaces the touch controls like a pad does.
    if (Game* game = Game::existing(); game && game->controllerConnected) {
        // Hides once, then records the HUD as unseen. When the controller flag drops while the HUD
        // is visible, the comparison below finds a difference and brings the controls back.
        if (HudIsVisible) HideVirtualPad();
        HudIsVisible = false;
        return;
    }
    HUDManager* hud = HUDManager::instance();
    // Acts only when the HUD's visibility changes, so a ShowVirtualPad or HideVirtualPad made in
    // between holds until the next change. As the remembered value starts false, a HUD hidden from
    // the beginning counts as no change and the skip button is left alone.
    if (!hud || IgnoreHUDvisibility || hud->visible() == HudIsVisible) return;
    HudIsVisible = hud->visible();
    eng::Log::Info(std::string("HudIsVisible: ") + (HudIsVisible ? "True" : "False"));
    SetButtonsVisible(HudIsVisible);
    SetMoveVisible(HudIsVisible);
    if (MultiTouchButton* skip = skipButton.Get()) skip->gameObject()->SetActive(!HudIsVisible);
}

// A linked button follows its object; the world link maps the game camera's picture (half the layout's
// size) onto the 1280 x 720 layout centred on the screen camera.
void MobileInputManager::LateUpdate() {
    MobileMultiTouchButtons* set = mobileMultiTouchButtons.Get();
    if (!set) return;
    for (const auto& r : set->buttons) {
        MultiTouchButton* b = r.Get();
        if (!b || (b->sceneObjectTransform == nullptr && b->screenObjectTransform == nullptr)) continue;
        // A linked button that was switched off is switched on again here each frame, so hiding
        // the action buttons does not keep it off; its link has to be cleared first.
        if (!b->gameObject()->activeInHierarchy()) b->gameObject()->SetActive(true);
        // A screen target is followed in world coordinates, while a world target below ends in
        // local layout coordinates.
        if (eng::Transform* screen = b->screenObjectTransform.Get()) {
            b->transform()->SetPosition(screen->position() + linkedButtonOffset);
        } else if (eng::Transform* world = b->sceneObjectTransform.Get()) {
            CameraManager* cm = CameraManager::existing();
            eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
            if (!cam)
                if (eng::GameObject* go = eng::World::FindByTag("GameCamera")) cam = go->GetComponent<eng::Camera>();
            // Without a camera the button stays where it is and the loop goes on to the next one.
            if (!cam) continue;
            const eng::Vec3 s = cam->WorldToScreenPoint(world->position());
            const eng::Vec3& o = linkedButtonOffset;
            // Doubling brings the picture to layout size, and subtracting half of 1280 x 720 moves
            // the origin to the centre. Screen point (320, 180) gives (0, 0), the middle, and
            // (640, 360) gives (640, 360), the top right corner. The depth comes from the offset
            // alone, not from the projected point.
            b->transform()->SetLocalPosition({2.0f * s.x - 640.0f + o.x, 2.0f * s.y - 360.0f + o.y, o.z});
        }
    }
}

namespace {

bool Linked(const MultiTouchButton& b) {
    return b.sceneObjectTransform != nullptr || b.screenObjectTransform != nullptr;
}

// Where a button goes back to when its link is cleared: where it is now, unless it already follows
// something, which keeps the place it came from (a button linked again, on the way from one spot to
// another, would otherwise take the first spot for its home).
eng::Vec3 HomeOf(const MultiTouchButton& b) { return Linked(b) ? b.startBtnPos : b.transform()->position(); }

}  // namespace

void MobileInputManager::LinkButtonToSceneObject(std::string_view name, eng::Transform* sceneObject,
                                                 const eng::Vec3& offset) {
    MobileMultiTouchButtons* set = mobileMultiTouchButtons.Get();
    if (!set) return;
    linkedButtonOffset = offset;
    for (const auto& r : set->buttons) {
        MultiTouchButton* b = r.Get();
        if (!b || b->ButtonName != name) continue;
        // Must come before the link fields are written: HomeOf reads them to tell a first link
        // from a repeated one. A button at A linked to B and then to C therefore still has A as
        // its home.
        b->startBtnPos = HomeOf(*b);
        // The two kinds of target exclude each other. LateUpdate prefers the screen one, so a
        // leftover there would hide the new world target.
        b->screenObjectTransform = nullptr;
        b->sceneObjectTransform = sceneObject;
        b->gameObject()->SetActive(true);
        // Recorded only when a button of that name was found. The loop does not stop at the first
        // match, so buttons sharing a name are linked together.
        buttonIsLinked = std::string(name);
    }
}

// Same steps as for a world target, but the button is not activated here; LateUpdate does that
// when it next runs.
void MobileInputManager::LinkButtonToObject(std::string_view name, eng::Transform* screenObject,
                                            const eng::Vec3& offset, bool /*forceUnlinkBefore*/) {
    MobileMultiTouchButtons* set = mobileMultiTouchButtons.Get();
    if (!set) return;
    linkedButtonOffset = offset;
    for (const auto& r : set->buttons) {
        MultiTouchButton* b = r.Get();
        if (!b || b->ButtonName != name) continue;
        b->startBtnPos = HomeOf(*b);
        b->sceneObjectTransform = nullptr;
        b->screenObjectTransform = screenObject;
        buttonIsLinked = std::string(name);
    }
}

// Only the name linked last is remembered: once that one is given back, the others still linked are known
// by their own links.
void MobileInputManager::UnlinkButton(std::string_view name) {
    MobileMultiTouchButtons* set = mobileMultiTouchButtons.Get();
    if (!set) return;
    for (const auto& r : set->buttons) {
        MultiTouchButton* b = r.Get();
        if (!b || b->ButtonName != name) continue;
        // Link "Grab", then "Block": only "Block" is remembered. Unlinking "Block" empties the
        // name, yet "Grab" is still put back because it holds a target of its own. Unlinking
        // "Grab" once more is skipped here and does not move it.
        if (buttonIsLinked.empty() && !Linked(*b)) continue;
        // Linking may have switched on a button whose set is hidden or which is itself forced
        // hidden, so that is undone along with the link.
        if (!set->IsVisible || b->forceHidden) b->gameObject()->SetActive(false);
        // The home was read as a world position, so it is written back as one.
        b->transform()->SetPosition(b->startBtnPos);
        b->sceneObjectTransform = nullptr;
        b->screenObjectTransform = nullptr;
    }
    // Giving back another button leaves the last linked name remembered.
    if (buttonIsLinked == name) buttonIsLinked.clear();
}

// Changes the one button that Find returns, and does nothing if the name is unknown.
void MobileInputManager::SetColliderSize(std::string_view name, const eng::Vec3& size) {
    if (MobileMultiTouchButtons* set = mobileMultiTouchButtons.Get())
        if (MultiTouchButton* b = set->Find(name)) b->SetColliderSize(size);
}

void MobileInputManager::ResetColliderSize(std::string_view name) {
    if (MobileMultiTouchButtons* set = mobileMultiTouchButtons.Get())
        if (MultiTouchButton* b = set->Find(name)) b->ResetColliderSize();
}

// The numbers do not run in parallel: "Attack1" is "Fire3", while "Fire2" belongs to "Block". An
// action outside these four gives an empty string, which callers have to expect.
std::string MobileInputManager::GetMobileAction(std::string_view action) {
    if (action == "Attack0") return "Fire1";
    if (action == "Attack1") return "Fire3";
    if (action == "Block") return "Fire2";
    if (action == "Grab") return "Jump";
    return "";
}

// Leaving the game (a call, the home button) pauses it, or the minigame that runs.
void MobileInputManager::OnApplicationPause(bool paused) {
    // Coming back to the application changes nothing here, so the game stays paused until
    // something else resumes it. The level-complete state is left alone.
    if (!paused) return;
    Game* game = Game::existing();
    if (game && game->IsState<GameState_LEVELCOMPLETE>()) return;
    if (Minigame* mg = Minigame::currentMinigame.Get()) mg->TogglePause();
    else Pause();
}

// Only the scene's set-up is registered as fields; the link offset, the linked name and the last
// HUD state are left out because they change at run time.
static const auto kReg = eng::Register<MobileInputManager, eng::Component>("MobileInputManager")
                             .Field("virtualPad", &MobileInputManager::virtualPad)
                             .Field("mobileMultiTouchButtons", &MobileInputManager::mobileMultiTouchButtons)
                             .Field("mobileMoveButtons", &MobileInputManager::mobileMoveButtons)
                             .Field("mobileTouchDirectional", &MobileInputManager::mobileTouchDirectional)
                             .Field("skipButton", &MobileInputManager::skipButton)
                             .Field("mobileMGInput", &MobileInputManager::mobileMGInput)
                             .Field("useTouchDirectional", &MobileInputManager::useTouchDirectional)
                             .Field("noMoveInput", &MobileInputManager::noMoveInput)
                             .Field("IgnoreHUDvisibility", &MobileInputManager::IgnoreHUDvisibility)
                             .Method("ShowVirtualPad", &MobileInputManager::ShowVirtualPad)
                             .Method("HideVirtualPad", &MobileInputManager::HideVirtualPad)
                             .Method("ShowMultiTouchButtons", &MobileInputManager::ShowMultiTouchButtons)
                             .Method("ShowAnalogicPad", &MobileInputManager::ShowAnalogicPad)
                             .Method("HideAnalogicPad", &MobileInputManager::HideAnalogicPad)
                             .Method("EnableMGInput", &MobileInputManager::EnableMGInput)
                             .Method("Pause", &MobileInputManager::Pause);

}  // namespace zot
