// A repeating tile (water, road, clouds) that slides by up to one tile width and jumps back, so a
// seamless texture looks endless. Its speed can ramp to a new value from scene or timeline events.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace zot {

class TileScroller : public eng::Component {
public:
    float speed = 0.0f;  // units per second along x
    float tileWidth = 0.0f;

    // Debug trigger: set it in the inspector to try a ramp.
    bool testChangeSpeed1 = false;
    float testNewSpeed = -1.0f;
    float testDuration = 5.0f;

    // A linear ramp from the current speed to `newSpeed` over `duration` seconds; a duration of 0 or
    // less stops the tile at once (the new speed is not used then).
    void ChangeSpeed(float newSpeed, float duration);

    float offset() const { return offset_; }
    bool changingSpeed() const { return changing_; }

    void Start() override;
    void Update() override;

private:
    eng::Vec3 startLocalPos_{0, 0, 0};
    eng::Vec3 currentPos_{0, 0, 0};
    float offset_ = 0.0f;
    bool changing_ = false;
    float progress_ = 0.0f;
    float progressPerSecond_ = 1.0f;
    float startSpeed_ = 0.0f;
    float endSpeed_ = 1.0f;
};

}  // namespace zot
