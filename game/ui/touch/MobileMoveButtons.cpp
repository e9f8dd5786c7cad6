/*
 * Turns fingers on four arrow buttons into a direction. Update casts a ray per live finger, marks
 * the arrows it hits, tells an arrow only when its held state differs from the frame before, and
 * then builds moveVector from the held set. The index order given by Arrows links _pressed,
 * _pressedPrev and the down, up, left, right tests, so they have to change together. The query
 * methods read that result or ask the arrows themselves.
 */
#include "game/ui/touch/MobileMoveButtons.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "game/ui/touch/MultiTouchButton.h"
#include "game/ui/touch/TouchRay.h"

namespace zot {

std::array<MultiTouchButton*, 4> MobileMoveButtons::Arrows() const {
    return {btnDown.Get(), btnUp.Get(), btnLeft.Get(), btnRight.Get()};
}

// Laid out on the first frame, once the arrows have put themselves under the camera.
void MobileMoveButtons::Start() { _placed = false; }

// Each arrow is placed from its stored positionInCam, not from where it now stands, so repeated
// calls don't add up. With the default offsets TopRight turns (10, 5, 0) into (210, 55, 0);
// BottomLeft adds nothing.
void MobileMoveButtons::MoveToPosition(POSITION pos) {
    positionOnScreen = pos;
    eng::Vec3 corner{0, 0, 0};
    if (pos == POSITION::BottomRight) corner = {hOffset, 0, 0};
    if (pos == POSITION::TopLeft) corner = {0, vOffset, 0};
    if (pos == POSITION::TopRight) corner = {hOffset, vOffset, 0};
    for (MultiTouchButton* b : Arrows())
        if (b) b->transform()->SetLocalPosition(corner + b->positionInCam);
}

void MobileMoveButtons::Update() {
    if (!_placed) MoveToPosition(positionOnScreen);
    _placed = true;
    moveVector = {0, 0, 0};
    _pressed = {};
    const std::array<MultiTouchButton*, 4> arrows = Arrows();
    for (int t = 0; t < eng::Touch::Count(); ++t) {
        const eng::TouchPoint touch = eng::Touch::Get(t);
        // A lifting finger is still in the list for this frame; skipping it lets the arrow go now.
        if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) continue;
        const eng::Ray ray = TouchRay(touch.position, camRayOffset);
        // There is no early exit: one finger may hold two arrows that it hits at once, which gives
        // a diagonal.
        for (std::size_t i = 0; i < arrows.size(); ++i)
            if (arrows[i] && arrows[i]->gameObject()->activeInHierarchy() && arrows[i]->Hit(ray)) _pressed[i] = true;
    }
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        if (_pressed[i] == _pressedPrev[i]) continue;
        if (MultiTouchButton* b = arrows[i]) {
            if (_pressed[i]) {
                b->PressDown();
            } else {
                b->PressUp();
                b->ResetDoubleTap();  // running stops with the arrow let go
            }
        }
        _pressedPrev[i] = _pressed[i];
    }
    // Opposite arrows held together cancel out.
    const bool down = _pressed[0], up = _pressed[1], left = _pressed[2], right = _pressed[3];
    // Up and right together give (1, 0, 1), which is longer than 1; this control does not
    // normalise it.
    if (down) moveVector.z = -1.0f;
    if (up) moveVector.z = down ? 0.0f : 1.0f;
    if (left) moveVector.x = -1.0f;
    if (right) moveVector.x = left ? 0.0f : 1.0f;
}

eng::Vec3 MobileMoveButtons::GetMoveVector() {
    // The axes overwrite the x and z from Update on each call, while the arrows still get their
    // presses.
    if (enableAnalogic) {
        moveVector.x = eng::Touch::GetAxis("Horizontal");
        moveVector.z = eng::Touch::GetAxis("Vertical");
    }
    return moveVector;
}

bool MobileMoveButtons::GetRun() {
    for (MultiTouchButton* b : Arrows())
        if (b && b->GetDoubleTap()) return true;
    return false;
}

bool MobileMoveButtons::GetMobileAnyButton() {
    for (MultiTouchButton* b : Arrows())
        if (b && b->pressed) return true;
    return false;
}

// Stops at the first arrow with a fresh press, so a press on a later arrow stays unread.
bool MobileMoveButtons::GetMobileAnyButtonDown() {
    for (MultiTouchButton* b : {btnLeft.Get(), btnRight.Get(), btnUp.Get(), btnDown.Get()})
        if (b && b->GetButtonDown()) return true;
    return false;
}

// Arrows whose component is disabled keep their active state; IsVisible records the request
// regardless.
void MobileMoveButtons::SetVisible(bool visible) {
    for (MultiTouchButton* b : Arrows())
        if (b && b->enabled()) b->gameObject()->SetActive(visible);
    IsVisible = visible;
}

void MobileMoveButtons::ResetBtns() {
    _pressed = {};
    _pressedPrev = {};
}

// The comma expression lets the enum be registered during static initialisation, ahead of the
// registration below, which has a POSITION field.
static const bool kRegEnums =
    (eng::RegisterEnum<POSITION>("MobileMoveButtons.POSITION", {{"TopLeft", POSITION::TopLeft},
                                                                {"TopRight", POSITION::TopRight},
                                                                {"BottomLeft", POSITION::BottomLeft},
                                                                {"BottomRight", POSITION::BottomRight}}),
     true);
static const auto kReg = eng::Register<MobileMoveButtons, eng::Component>("MobileMoveButtons")
                             .Order(-260)
                             .Field("btnLeft", &MobileMoveButtons::btnLeft)
                             .Field("btnRight", &MobileMoveButtons::btnRight)
                             .Field("btnUp", &MobileMoveButtons::btnUp)
                             .Field("btnDown", &MobileMoveButtons::btnDown)
                             .Field("enableAnalogic", &MobileMoveButtons::enableAnalogic)
                             .Field("camRayOffset", &MobileMoveButtons::camRayOffset)
                             .Field("positionOnScreen", &MobileMoveButtons::positionOnScreen)
                             .Field("hOffset", &MobileMoveButtons::hOffset)
                             .Field("vOffset", &MobileMoveButtons::vOffset);

}  // namespace zot
