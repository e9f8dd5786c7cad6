// The floating touch stick: the first finger that lands in the left part of the screen moves the
// stick's base under itself and holds it; the finger's offset from the base, scaled and clamped, is the
// direction. Pushing beyond a full push, or tapping the base twice, runs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Ray.h"
#include "game/ui/touch/IMobileMove.h"

namespace eng {
class GameObject;
}

namespace zot {

class MultiTouchButton;

class MobileTouchDirectional : public eng::Component, public IMobileMove {
public:
    eng::Ref<MultiTouchButton> btnDirectional;  // the base; a finger must hit its collider
    bool IsVisible = true;
    eng::Vec3 moveVector{0, 0, 0};  // x horizontal, z depth
    eng::Vec3 camRayOffset{0, 0, 0};
    POSITION positionOnScreen = POSITION::BottomLeft;  // recorded only
    float hOffset = 200.0f;
    float vOffset = 50.0f;
    eng::Ref<eng::GameObject> pointer;   // turns towards the push
    eng::Ref<eng::GameObject> touchPos;  // marks the finger
    bool _canRelocate = true;
    bool dirPressing = false;
    int _touchPressIndex = -1;  // finger id holding the stick; -1: free
    float distFromOrigin = 0.0f;
    float runThreshold = 150.0f;  // a full push, and where running begins

    eng::Vec3 GetMoveVector() override;
    bool GetRun() override;
    bool GetMobileAnyButton() override;
    bool GetMobileAnyButtonDown() override;
    void SetVisible(bool visible);
    void MoveToPosition(POSITION pos) { positionOnScreen = pos; }
    int MoveTouchIndex() const { return _touchPressIndex; }

    bool CheckAnyActionPressed() const;
    static bool IsInViewportLeft(const eng::Vec2& screenPoint);
    static bool IsInViewportActions(const eng::Vec2& screenPoint);
    static eng::Vec3 GetViewportPoint(const eng::Vec2& screenPoint);
    eng::Ray GetCamRay(const eng::Vec2& screenPoint) const;
    void Relocate(const eng::Vec2& screenPoint);
    void ResetLocation();
    void ResetPressing();
    void UpdatePointer();
    static void IsPressed(MultiTouchButton* button, const eng::Ray& ray);

    void Update() override;

private:
    // The base faces the camera (pushes measured in x and y) rather than lying on the ground.
    bool InScreenPlane() const;
    eng::Vec3 _push{0, 0, 0};  // the push in the stick's own plane, for the pointer
};

}  // namespace zot
