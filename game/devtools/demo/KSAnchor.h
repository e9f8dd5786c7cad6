// Where a named anchor of a sprite animator's current frame lies in the world, for the showcase demo's
// scripts that hold things in a hero's hand: the animator's position plus the anchor's pixels turned into
// metres around the frame's own origin (`xOffset`, `yOffset`), with `z` added in depth.
#pragma once

#include <string_view>

#include "engine/core/math/Vector.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

eng::Vec3 KSAnchorPosition(eng::SpriteAnimator* animator, std::string_view anchor, float xOffset, float yOffset,
                           float z = 0.0f);

}  // namespace zot
