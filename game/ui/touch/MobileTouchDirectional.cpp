/*
 * A floating stick that moves under the finger and turns its drag into a direction. Update lets a
 * finger in the left zone relocate the base and press it; that finger's id is then held in
 * _touchPressIndex and it alone steers until it lifts. Its distance from the base becomes _push,
 * in the stick's own plane, and moveVector, in ground terms, which GetMoveVector hands out.
 * ResetPressing is the one way a hold ends: it clears the holder and sends the base home.
 */
#include "game/ui/touch/MobileTouchDirectional.h"

#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/base/Minigame.h"
#include "game/ui/touch/MobileMGInput.h"
#include "game/ui/touch/MultiTouchButton.h"
#include "game/ui/touch/TouchRay.h"

namespace zot {

namespace {

constexpr float kMinPush = 0.3f;  // any push moves at least this much of a full push

// Null when the hero or its commander is missing, or when the commander is driven by another kind
// of input, which the cast filters out.
Input_PLAYER* HumanInputOf(const eng::Ref<Character>& hero) {
    Character* c = hero.Get();
    CharacterCommander* cmd = c ? c->commander.Get() : nullptr;
    return cmd ? dynamic_cast<Input_PLAYER*>(cmd->input()) : nullptr;
}

}  // namespace

// The stick either faces along z and is read in x and y, or lies on the ground and is read in x
// and z. A missing base counts as facing along z.
bool MobileTouchDirectional::InScreenPlane() const {
    MultiTouchButton* b = btnDirectional.Get();
    return !b || std::abs(b->transform()->forward().z - 1.0f) < 1e-3f;
}

eng::Vec3 MobileTouchDirectional::GetViewportPoint(const eng::Vec2& p) {
    eng::Camera* cam = TouchCamera();
    // Without a camera the point is scaled by a fixed 1280 x 720 screen, so (640, 360) gives (0.5,
    // 0.5).
    return cam ? cam->ScreenToViewportPoint({p.x, p.y, 0}) : eng::Vec3(p.x / 1280.0f, p.y / 720.0f, 0);
}

// The zone where a hold can begin. On a 1280 x 720 viewport it spans x from 64 to 704 and y from
// 108 to 576, edges excluded.
bool MobileTouchDirectional::IsInViewportLeft(const eng::Vec2& p) {
    const eng::Vec3 v = GetViewportPoint(p);
    return v.x > 0.05f && v.x < 0.55f && v.y > 0.15f && v.y < 0.8f;
}

// The lower right part, beyond x of about 852 and below y of 324 at 1280 x 720. It starts right of
// the stick's zone, so no point is in both.
bool MobileTouchDirectional::IsInViewportActions(const eng::Vec2& p) {
    const eng::Vec3 v = GetViewportPoint(p);
    return v.x > 0.666f && v.y < 0.45f;
}

eng::Ray MobileTouchDirectional::GetCamRay(const eng::Vec2& p) const { return TouchRay(p, camRayOffset); }

// A player's hero that is pressing an action takes the lone finger: it is on a button, not the stick.
bool MobileTouchDirectional::CheckAnyActionPressed() const {
    // Inside a level only the two heroes are asked; a minigame's input counts only when there is
    // no level manager.
    if (LevelManager::exists()) {
        LevelManager* lm = LevelManager::instance();
        for (const eng::Ref<Character>* hero : {&lm->quab, &lm->orvanel})
            if (Input_PLAYER* in = HumanInputOf(*hero); in && in->GetAnyActionPRESSED()) return true;
        return false;
    }
    if (Minigame* mg = Minigame::currentMinigame.Get())
        if (MobileMGInput* in = mg->MobileInput()) return in->GetAnyActionPRESSED();
    return false;
}

// Works once per hold: _canRelocate stays false until ResetLocation, so the base doesn't follow
// the finger and the drag has a fixed origin. The coordinate across the stick's plane is kept, z
// when it faces along z and y when it lies on the ground.
void MobileTouchDirectional::Relocate(const eng::Vec2& p) {
    MultiTouchButton* base = btnDirectional.Get();
    if (!_canRelocate || !base || !IsInViewportLeft(p)) return;
    eng::Camera* cam = TouchCamera();
    if (!cam) return;
    const eng::Vec3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
    const eng::Vec3 at = base->transform()->position();
    base->transform()->SetPosition(InScreenPlane() ? eng::Vec3(w.x, w.y, at.z) : eng::Vec3(w.x, at.y, w.z));
    _canRelocate = false;
}

void MobileTouchDirectional::ResetLocation() {
    _canRelocate = true;
    if (MultiTouchButton* base = btnDirectional.Get()) base->transform()->SetPosition(base->startBtnPos);
}

// Runs on every frame without touches, so it has to be harmless when repeated: PressUp is sent
// only if the base is still pressed. The holder index goes back to -1, which lets any finger take
// the stick next.
void MobileTouchDirectional::ResetPressing() {
    if (MultiTouchButton* base = btnDirectional.Get()) {
        if (base->pressed) base->PressUp();
        base->ResetDoubleTap();
    }
    _touchPressIndex = -1;
    if (eng::GameObject* t = touchPos.Get()) t->transform()->SetLocalPosition({0, 0, 0});
    if (eng::GameObject* p = pointer.Get()) p->SetActive(false);
    dirPressing = false;
    ResetLocation();
}

// The pressed test gives the base one PressDown per hold instead of one each frame.
void MobileTouchDirectional::IsPressed(MultiTouchButton* button, const eng::Ray& ray) {
    if (button && !button->pressed && button->Hit(ray)) button->PressDown();
}

void MobileTouchDirectional::UpdatePointer() {
    if (eng::GameObject* p = pointer.Get()) {
        p->SetActive(dirPressing);
        if (dirPressing) {
            // A push straight up gives 0 degrees in either plane. A push to the right gives -90 on
            // a stick facing along z and 90 on one lying on the ground.
            const float a = InScreenPlane() ? std::atan2(-_push.x, _push.y) : std::atan2(_push.x, _push.z);
            p->transform()->SetLocalRotation(eng::Quat::Euler(0, 0, a * 57.29578f));
        }
    }
    if (eng::GameObject* t = touchPos.Get()) t->SetActive(dirPressing);
}

void MobileTouchDirectional::Update() {
    const int n = eng::Touch::Count();
    moveVector = {0, 0, 0};
    _push = {0, 0, 0};
    eng::Vec3 point{0, 0, 0};
    distFromOrigin = 0.0f;
    if (n == 1 && CheckAnyActionPressed()) {
        ResetPressing();
        return;
    }
    if (n == 0) {
        ResetPressing();
        UpdatePointer();
        return;
    }
    MultiTouchButton* base = btnDirectional.Get();
    bool holderSeen = false;
    for (int i = 0; i < n; ++i) {
        const eng::TouchPoint t = eng::Touch::Get(i);
        const bool lifted = t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled;
        // While one finger holds the stick the others are passed over, so a second finger in the
        // left zone can't take it or move it.
        if (_touchPressIndex >= 0 && t.fingerId != _touchPressIndex) continue;
        if (lifted) continue;  // a finger going up holds nothing
        const eng::Vec2 p = t.position;
        // A lone finger on the action buttons never moves the hero.
        if (n == 1 && IsInViewportActions(p)) {
            ResetPressing();
            return;
        }
        const eng::Ray r = GetCamRay(p);
        if (IsInViewportLeft(p)) {
            Relocate(p);
            IsPressed(base, r);
            // The first finger that finds the base pressed becomes the holder, and the test below
            // then sees it in this same pass. The base was moved under it just before, so the hit
            // is tried at the new place.
            if (_touchPressIndex < 0 && base && base->pressed) {
                dirPressing = true;
                _touchPressIndex = t.fingerId;
                point = r.origin;
            }
        }
        if (t.fingerId == _touchPressIndex) {
            point = r.origin;  // the holder steers from anywhere on the screen
            holderSeen = true;
        }
    }
    if (dirPressing) {
        // The holder lifted or left the touch list, so the hold ends in this frame.
        if (!holderSeen) {
            ResetPressing();
        } else if (!(n == 1 && CheckAnyActionPressed()) && base) {
            eng::Vec3 v = point - base->transform()->position();
            if (InScreenPlane()) v.z = 0.0f;
            else v.y = 0.0f;
            // The raw distance is kept before scaling, because GetRun compares it with
            // runThreshold. With a threshold of 50, a drag of 10 gives 0.2 and is raised to 0.3,
            // one of 25 gives 0.5 and stays, and one of 75 gives 1.5 and is cut to 1, yet still
            // counts as running. A drag of exactly 0 stays 0.
            distFromOrigin = v.Length();
            v = v / runThreshold;
            const float len = v.Length();
            eng::Log::Info("---------------------------   moveVector.magnitude  " + std::to_string(len));
            if (len > 0.0f && len < kMinPush) v = v * (kMinPush / len);
            if (len > 1.0f) v = v / len;
            _push = v;
            // Reported in the ground's terms: up on a stick facing the camera is into the screen.
            moveVector = InScreenPlane() ? eng::Vec3(v.x, 0.0f, v.y) : v;
        }
    }
    if (eng::GameObject* tp = touchPos.Get())
        tp->transform()->SetPosition(InScreenPlane() ? eng::Vec3(point.x, point.y, 0) : eng::Vec3(point.x, 0, point.z));
    UpdatePointer();
}

eng::Vec3 MobileTouchDirectional::GetMoveVector() { return moveVector; }

// Running comes from a double tap on the base or from a drag beyond runThreshold. The lone-finger
// tests repeat those in Update, so a finger on an action never reads as running.
bool MobileTouchDirectional::GetRun() {
    if (eng::Touch::Count() == 1) {
        if (CheckAnyActionPressed()) return false;
        if (IsInViewportActions(eng::Touch::Get(0).position)) return false;
    }
    MultiTouchButton* base = btnDirectional.Get();
    return (base && base->GetDoubleTap()) || (dirPressing && distFromOrigin > runThreshold);
}

bool MobileTouchDirectional::GetMobileAnyButton() {
    MultiTouchButton* base = btnDirectional.Get();
    return base && base->pressed;
}

bool MobileTouchDirectional::GetMobileAnyButtonDown() {
    MultiTouchButton* base = btnDirectional.Get();
    return base && base->GetButtonDown();
}

// A base whose component is disabled keeps its active state, while IsVisible still takes the new
// value.
void MobileTouchDirectional::SetVisible(bool visible) {
    if (MultiTouchButton* base = btnDirectional.Get(); base && base->enabled()) base->gameObject()->SetActive(visible);
    IsVisible = visible;
}

static const auto kReg = eng::Register<MobileTouchDirectional, eng::Component>("MobileTouchDirectional")
                             .Order(-260)
                             .Field("btnDirectional", &MobileTouchDirectional::btnDirectional)
                             .Field("camRayOffset", &MobileTouchDirectional::camRayOffset)
                             .Field("positionOnScreen", &MobileTouchDirectional::positionOnScreen)
                             .Field("hOffset", &MobileTouchDirectional::hOffset)
                             .Field("vOffset", &MobileTouchDirectional::vOffset)
                             .Field("pointer", &MobileTouchDirectional::pointer)
                             .Field("touchPos", &MobileTouchDirectional::touchPos)
                             .Field("runThreshold", &MobileTouchDirectional::runThreshold);

}  // namespace zot
