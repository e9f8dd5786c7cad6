// One leg of the race track's road as it is drawn on the sand, straight from one bend to the next: it tells
// the player's view where it lies, the way the race goes along it and how far it reaches. The drawn quad
// lies along the object's up axis, which points the way the race goes.
#pragma once

#include "engine/core/Component.h"
#include "game/devtools/ShownInTheView.h"

namespace zot {

class DuneBugged_Road : public eng::Component, public ShownInTheView {
public:
    float halfLength = 0.0f;  // along the way, from the middle
    float halfWidth = 0.0f;   // to either side

    // The leg, marked in view while the picture shows any stretch of its middle line.
    void ShowIn(PlayerView& view) override;
};

}  // namespace zot
