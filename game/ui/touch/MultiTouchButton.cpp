/*
 * Turns presses into state that gameplay can poll. PressDown and PressUp raise flags and mirror
 * the press to the engine's button of the same name, and the GetButton methods hand out each flag
 * once. Start must run before Hit can succeed, since it looks up the collider that Hit and the
 * resizing use. A button marked PauseButton takes another path: its Update polls the mouse and
 * drives the same flags.
 */
#include "game/ui/touch/MultiTouchButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/Game.h"
#include "game/minigames/base/Minigame.h"
#include "game/ui/touch/MobileButtonsAnim.h"
#include "game/ui/touch/TouchRay.h"

namespace zot {

// In a level the buttons ride with the camera; a minigame lays its buttons out itself.
void MultiTouchButton::Start() {
    if (Minigame::currentMinigame == nullptr)
        if (eng::Camera* cam = TouchCamera()) transform()->SetParent(cam->transform(), false);
    transform()->SetLocalPosition(positionInCam);
    // This is a world position, so it is read only after the parent and the local position are
    // set.
    startBtnPos = transform()->position();
    if (forceHidden) gameObject()->SetActive(false);
    _collider = GetComponent<eng::BoxCollider>();
    if (_collider != nullptr) startColliderSize = _collider->size();
}

void MultiTouchButton::PressDown() {
    pressed = pressDown = true;
    if (MobileButtonsAnim* a = buttonAnim.Get()) a->PressDown();
    const double now = eng::Time::Now();
    // Presses at 10.0 and 10.4 are 0.4 s apart and count as a double tap. The time moves on with
    // each press, so a third at 10.8 counts too, while the start value of -1000 keeps the first
    // press from counting.
    if (now - _timeFirstTap < DOUBLE_TAP_TIME) doubleTap = true;
    _timeFirstTap = now;
    // Readers of the engine's named buttons (the cut-scene skip among them) see the press as well.
    eng::Touch::SetButton(ButtonName, true);
}

void MultiTouchButton::PressUp() {
    pressed = false;
    pressUp = true;
    eng::Touch::SetButton(ButtonName, false);
    if (MobileButtonsAnim* a = buttonAnim.Get()) a->PressUp();
}

// Reading clears the flag, so with two readers only the first one sees the press.
bool MultiTouchButton::GetButtonDown() {
    const bool r = pressDown;
    pressDown = false;
    return r;
}

bool MultiTouchButton::GetButtonUp() {
    const bool r = pressUp;
    pressUp = false;
    return r;
}

void MultiTouchButton::SetColliderSize(const eng::Vec3& size) {
    if (eng::BoxCollider* c = _collider.Get()) c->SetSize(size);
}

void MultiTouchButton::ResetColliderSize() { SetColliderSize(startColliderSize); }

bool MultiTouchButton::Hit(const eng::Ray& ray) const { return TouchHits(_collider.Get(), ray); }

// The pause button answers the pointer itself, and its flags last one frame.
void MultiTouchButton::Update() {
    if (!PauseButton) return;
    if (eng::Mouse::GetButtonDown(0)) {
        const eng::Vec2 p = eng::Mouse::Position();
        if (Hit(TouchRay(p, {}))) {
            if (Minigame::currentMinigame == nullptr)
                if (Game* game = Game::existing()) game->Pause();
            pressed = pressDown = true;
            if (MobileButtonsAnim* a = buttonAnim.Get()) a->PressDown();
        }
    } else {
        pressDown = false;
    }
    // The release counts wherever the pointer is by then; it only matters that the press began on
    // the button.
    if (eng::Mouse::GetButtonUp(0) && pressed) {
        pressed = false;
        pressUp = true;
        if (MobileButtonsAnim* a = buttonAnim.Get()) a->PressUp();
    } else {
        pressUp = false;
    }
}

static const auto kReg = eng::Register<MultiTouchButton, eng::Component>("MultiTouchButton")
                             .Order(-250)
                             .Field("ButtonName", &MultiTouchButton::ButtonName)
                             .Field("forceHidden", &MultiTouchButton::forceHidden)
                             .Field("positionInCam", &MultiTouchButton::positionInCam)
                             .Field("buttonAnim", &MultiTouchButton::buttonAnim)
                             .Field("PauseButton", &MultiTouchButton::PauseButton);

}  // namespace zot
