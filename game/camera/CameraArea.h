// A box placed in the level that bounds the camera handler while it is the current area. Level logic,
// cutscenes and boss fights switch areas through the camera manager; an area can also make itself
// current (Execute, bound to scene events). Dynamic areas ride along with their object, diagonal ones
// slide their x bounds with the camera's depth.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace zot {

class CameraArea : public eng::Component {
public:
    // Scene data.
    eng::Vec3 topLeftDown{0, 0, 0};
    eng::Vec3 bottomRightUp{0, 0, 0};
    eng::Color color = eng::Color::white();
    float extraCameraMarginX = 16.0f;  // half the view's width (640 / 20 / 2)
    float extraCameraMarginY = 9.0f;   // half the view's height (360 / 20 / 2)
    float extraCameraMarginX_2x = 32.0f;
    float extraCameraMarginY_2X = 18.0f;
    bool dynamic = false;
    bool diagonal = false;
    float diagonalOffset = 1.0f;
    bool lerpTo = false;

    // The box's bounds, recomputed from the corners every frame.
    float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;

    void UpdateMinMax();
    // x into minX..maxX (widened by extraCameraMarginX on both sides with the margin), y and z into
    // their bounds (never widened).
    eng::Vec3 Clamp(const eng::Vec3& position, bool extraMargin = false) const;
    bool IsInside(const eng::Vec3& position, bool extraMargin = false) const;
    // x into the camera handler's x ± half the view's width; y and z unchanged. The position itself when
    // the level has no camera manager.
    eng::Vec3 ClampInCamera(const eng::Vec3& position) const;
    // Makes this the camera's current area.
    void Execute();

    // Editor display.
    eng::Vec3 center() const { return (topLeftDown + bottomRightUp) * 0.5f; }
    eng::Vec3 size() const { return topLeftDown - bottomRightUp; }
    eng::Vec3 extraCameraMarginSize() const;
    eng::Vec3 extraCameraMarginSize_2x() const;

    void Awake() override;
    void Update() override;

private:
    eng::Vec3 lastPosition_{0, 0, 0};
};

}  // namespace zot
