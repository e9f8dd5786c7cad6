/*
 * Matches each live finger against the list of action buttons and passes presses and releases on
 * to them. Update rebuilds pressedButtons from nothing, compares it with pressedButtonsPrev and
 * calls PressDown or PressUp only on a difference. Both vectors run parallel to buttons by index.
 * The queries read the buttons themselves, not these vectors, and an unknown name answers false,
 * or OFF for the state.
 */
#include "game/ui/touch/MobileMultiTouchButtons.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/MobileTouchDirectional.h"
#include "game/ui/touch/MultiTouchButton.h"
#include "game/ui/touch/TouchRay.h"

namespace zot {

MultiTouchButton* MobileMultiTouchButtons::Find(std::string_view name) const {
    for (const auto& r : buttons)
        if (MultiTouchButton* b = r.Get(); b && b->ButtonName == name) return b;
    return nullptr;
}

bool MobileMultiTouchButtons::GetButtonDown(std::string_view name) {
    MultiTouchButton* b = Find(name);
    return b && b->GetButtonDown();
}

bool MobileMultiTouchButtons::GetButtonPressed(std::string_view name) const {
    const MultiTouchButton* b = Find(name);
    return b && b->pressed;
}

bool MobileMultiTouchButtons::GetButtonUp(std::string_view name) {
    MultiTouchButton* b = Find(name);
    return b && b->GetButtonUp();
}

// The order matters: a fresh press is reported before the hold, and returning early leaves a
// release unread for a later call. For a sole reader, one long press reads DOWN, PRESSING,
// PRESSING, then UP and OFF.
InputState::ButtonState MobileMultiTouchButtons::GetButtonState(std::string_view name) {
    using BS = InputState::ButtonState;
    if (GetButtonDown(name)) return BS::DOWN;
    if (GetButtonPressed(name)) return BS::PRESSING;
    if (GetButtonUp(name)) return BS::UP;
    return BS::OFF;
}

// Returns at the first hit, so only that button's press is used up; the others stay readable by
// name.
bool MobileMultiTouchButtons::GetMobileAnyButtonDown() {
    for (const auto& r : buttons)
        if (MultiTouchButton* b = r.Get(); b && b->GetButtonDown()) return true;
    return false;
}

bool MobileMultiTouchButtons::GetMobileAnyButtonUp() {
    for (const auto& r : buttons)
        if (MultiTouchButton* b = r.Get(); b && b->GetButtonUp()) return true;
    return false;
}

bool MobileMultiTouchButtons::GetMobileAnyButton() const {
    for (const auto& r : buttons)
        if (const MultiTouchButton* b = r.Get(); b && b->pressed) return true;
    return false;
}

// forceHidden wins over a request to show, so such a button is switched off by either value.
void MobileMultiTouchButtons::SetVisible(bool visible) {
    for (const auto& r : buttons)
        if (MultiTouchButton* b = r.Get()) b->gameObject()->SetActive(visible && !b->forceHidden);
    IsVisible = visible;
}

// Clears this frame only. Wiping pressedButtonsPrev as well would make a held button look newly
// pressed and hide its release.
void MobileMultiTouchButtons::ResetBtns() { pressedButtons.assign(buttons.size(), false); }

void MobileMultiTouchButtons::Start() {
    pressedButtons.assign(buttons.size(), false);
    pressedButtonsPrev.assign(buttons.size(), false);
}

void MobileMultiTouchButtons::Update() {
    // Start sizes both vectors again; the indexing below would run past their end if buttons had
    // grown since.
    if (pressedButtons.size() != buttons.size()) Start();
    ResetBtns();
    // The finger steering the stick may slide over a button without pressing it.
    int stickFinger = -1;
    if (MobileInputManager* m = MobileInputManager::instance())
        if (MobileTouchDirectional* stick = m->mobileTouchDirectional.Get()) stickFinger = stick->MoveTouchIndex();
    for (int t = 0; t < eng::Touch::Count(); ++t) {
        const eng::TouchPoint touch = eng::Touch::Get(t);
        if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) continue;
        // Compared by fingerId because t is only a place in the current touch list; -1 means no
        // finger holds the stick.
        if (stickFinger >= 0 && touch.fingerId == stickFinger) continue;
        const eng::Ray ray = TouchRay(touch.position, camRayOffset);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            MultiTouchButton* b = buttons[i].Get();
            if (b && b->gameObject()->activeInHierarchy() && b->Hit(ray)) pressedButtons[i] = true;
        }
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (pressedButtons[i] == pressedButtonsPrev[i]) continue;
        if (MultiTouchButton* b = buttons[i].Get()) {
            if (pressedButtons[i]) b->PressDown();
            else b->PressUp();
        }
        pressedButtonsPrev[i] = pressedButtons[i];
    }
}

static const auto kReg = eng::Register<MobileMultiTouchButtons, eng::Component>("MobileMultiTouchButtons")
                             .Order(-250)
                             .Field("buttons", &MobileMultiTouchButtons::buttons)
                             .Field("camRayOffset", &MobileMultiTouchButtons::camRayOffset);

}  // namespace zot
