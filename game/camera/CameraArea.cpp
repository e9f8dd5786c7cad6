// Camera areas: the box, its clamps and tests, and its per-frame bounds (dynamic and diagonal areas).
#include "game/camera/CameraArea.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/camera/CameraManager.h"

namespace zot {

// Turns two authored corner points into axis-aligned bounds and answers clamp and containment
// queries against them. The corners are the source of truth and minX..maxZ are derived, so a
// corner change takes effect only once the bounds are rebuilt, which happens at Awake and at the
// start of each Update. Update then moves the corners of a dynamic area and slides the fresh x
// bounds of a diagonal one. The camera manager clamps its handler through Clamp after Execute has
// made an area current.
void CameraArea::UpdateMinMax() {
    minX = std::min(topLeftDown.x, bottomRightUp.x);
    maxX = std::max(topLeftDown.x, bottomRightUp.x);
    minY = std::min(topLeftDown.y, bottomRightUp.y);
    maxY = std::max(topLeftDown.y, bottomRightUp.y);
    minZ = std::min(topLeftDown.z, bottomRightUp.z);
    maxZ = std::max(topLeftDown.z, bottomRightUp.z);
}

eng::Vec3 CameraArea::Clamp(const eng::Vec3& position, bool extraMargin) const {
    const float mx = extraMargin ? extraCameraMarginX : 0.0f;
    // std::clamp wants lo <= hi; a diagonal shift keeps that, but be safe with hand-made bounds.
    auto clamp = [](float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); };
    // With x bounds 0..10 and the default margin of 16, x = -20 becomes -16; without the margin it
    // becomes 0.
    return {clamp(position.x, minX - mx, maxX + mx), clamp(position.y, minY, maxY), clamp(position.z, minZ, maxZ)};
}

bool CameraArea::IsInside(const eng::Vec3& position, bool extraMargin) const {
    const float mx = extraMargin ? extraCameraMarginX : 0.0f;
    return position.x >= minX - mx && position.x <= maxX + mx && position.y >= minY && position.y <= maxY &&
           position.z >= minZ && position.z <= maxZ;
}

eng::Vec3 CameraArea::ClampInCamera(const eng::Vec3& position) const {
    CameraManager* m = CameraManager::instance();
    eng::Transform* handler = m ? m->gameCameraHandler() : nullptr;
    // Also taken when the manager has no game camera or that camera has no parent.
    if (!handler) return position;
    const float x = handler->position().x;
    const float half = CameraManager::WORLD_CAMERA_WIDTH / 2.0f;
    // The width is the fixed 32 units, whatever the current zoom: a handler at x = 100 gives
    // 84..116, so 120 becomes 116.
    return {std::max(x - half, std::min(position.x, x + half)), position.y, position.z};
}

void CameraArea::Execute() {
    // SetArea restarts the 2 s blend to the heroes even if this area is already current.
    if (CameraManager* m = CameraManager::instance()) m->SetArea(this);
}

eng::Vec3 CameraArea::extraCameraMarginSize() const {
    eng::Vec3 s = size();
    // The Y margin widens z, the depth axis; y is just a thin slab.
    return {s.x + 2.0f * extraCameraMarginX, 0.1f, s.z + 2.0f * extraCameraMarginY};
}

eng::Vec3 CameraArea::extraCameraMarginSize_2x() const {
    eng::Vec3 s = size();
    return {s.x + 2.0f * extraCameraMarginX_2x, 0.1f, s.z + 2.0f * extraCameraMarginY_2X};
}

// Until this runs the bounds are all zero, and Clamp without the margin would pull every point to
// the origin.
void CameraArea::Awake() { UpdateMinMax(); }

void CameraArea::Update() {
    UpdateMinMax();
    if (dynamic) {
        // The corners ride along with the object. A remembered zero counts as nothing remembered, so the
        // first frame does not jump the box by the object's whole position.
        const eng::Vec3 pos = transform()->position();
        if (lastPosition_ == eng::Vec3::zero()) lastPosition_ = pos;
        const eng::Vec3 moved = pos - lastPosition_;
        // Both corners get the same delta, so the box keeps its size.
        topLeftDown += moved;
        bottomRightUp += moved;
        lastPosition_ = pos;
    }
    if (diagonal) {
        // The bounds are rebuilt from the corners every frame, so this shift never accumulates.
        CameraManager* m = CameraManager::instance();
        if (eng::Transform* handler = m ? m->gameCameraHandler() : nullptr) {
            // Handler z = 5 with offset 1 shifts by 4, turning x bounds 10..40 into 6..36.
            const float shift = handler->position().z - diagonalOffset;
            minX -= shift;
            maxX -= shift;
        }
    }
}

// The bounds are not registered because they are derived from the corners.
static const auto kRegArea = eng::Register<CameraArea, eng::Component>("CameraArea")
                                 .Order(250)
                                 .Field("topLeftDown", &CameraArea::topLeftDown)
                                 .Field("bottomRightUp", &CameraArea::bottomRightUp)
                                 .Field("color", &CameraArea::color)
                                 .Field("extraCameraMarginX", &CameraArea::extraCameraMarginX)
                                 .Field("extraCameraMarginY", &CameraArea::extraCameraMarginY)
                                 .Field("extraCameraMarginX_2x", &CameraArea::extraCameraMarginX_2x)
                                 .Field("extraCameraMarginY_2X", &CameraArea::extraCameraMarginY_2X)
                                 .Field("dynamic", &CameraArea::dynamic)
                                 .Field("diagonal", &CameraArea::diagonal)
                                 .Field("diagonalOffset", &CameraArea::diagonalOffset)
                                 .Field("lerpTo", &CameraArea::lerpTo)
                                 .Method("Execute", &CameraArea::Execute);

}  // namespace zot
