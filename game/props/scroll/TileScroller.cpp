// The repeating tile: slide, wrap, and the timed speed ramp.
#include "game/props/scroll/TileScroller.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace zot {

void TileScroller::ChangeSpeed(float newSpeed, float duration) {
    // Returning here keeps the division below from meeting zero, and also ends a ramp already
    // under way.
    if (duration <= 0.0f) {
        changing_ = false;
        speed = 0.0f;
        return;
    }
    progress_ = 0.0f;
    progressPerSecond_ = 1.0f / duration;
    // Taken from the current speed, so a call during a ramp carries on from the speed reached so
    // far without a jump.
    startSpeed_ = speed;
    endSpeed_ = newSpeed;
    changing_ = true;
}

void TileScroller::Start() {
    startLocalPos_ = transform()->localPosition();
    offset_ = 0.0f;
    currentPos_ = startLocalPos_;
}

void TileScroller::Update() {
    const float dt = eng::Time::Delta();
    offset_ += dt * speed;
    // The absolute value covers both directions. With a tileWidth of 0 any movement is reset at
    // once, so the tile stays at its start.
    if (std::fabs(offset_) > tileWidth) offset_ = 0.0f;
    currentPos_ = startLocalPos_ + eng::Vec3{offset_, 0, 0};
    transform()->SetLocalPosition(currentPos_);

    // Runs after the slide, so a changed speed first moves the tile in the next frame.
    if (changing_) {
        progress_ += dt * progressPerSecond_;
        if (progress_ > 1.0f) {
            // Capped so that the ramp ends exactly on endSpeed_, even when a long frame
            // overshoots. From 2 to -1 over 5 seconds, the speed halfway is 0.5.
            progress_ = 1.0f;
            changing_ = false;
        }
        speed = startSpeed_ + (endSpeed_ - startSpeed_) * progress_;
    }

    if (testChangeSpeed1) {
        // Cleared first so that one tick of the box starts one ramp.
        testChangeSpeed1 = false;
        ChangeSpeed(testNewSpeed, testDuration);
    }
}

namespace {

const auto kRegTile = eng::Register<TileScroller, eng::Component>("TileScroller")
                          .Field("speed", &TileScroller::speed)
                          .Field("tileWidth", &TileScroller::tileWidth)
                          .Field("testChangeSpeed1", &TileScroller::testChangeSpeed1)
                          .Field("testNewSpeed", &TileScroller::testNewSpeed)
                          .Field("testDuration", &TileScroller::testDuration);
// ChangeSpeed takes two arguments, which scene events cannot carry yet: timelines call it from code.

}  // namespace

}  // namespace zot
