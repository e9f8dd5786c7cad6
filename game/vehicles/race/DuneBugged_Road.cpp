/*
 * Reports one road leg to the player's view, testing points along its middle line to tell whether
 * it is in the picture.
 */
#include "game/vehicles/race/DuneBugged_Road.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace zot {

void DuneBugged_Road::ShowIn(PlayerView& view) {
    constexpr float kStep = 2.0f;  // along the middle line, where the picture is looked for it
    PlayerView::Road r;
    r.name = gameObject()->name();
    r.position = transform()->position();
    const eng::Vec3 up = transform()->up();
    // The way is flattened to the ground; an up axis that is nearly vertical leaves the default.
    if (const eng::Vec3 flat{up.x, 0.0f, up.z}; flat.Length() > 1e-4f) r.way = flat.Normalized();
    r.halfLength = halfLength;
    r.halfWidth = halfWidth;
    // Stops at the first visible point; a halfLength of 5 tests -5, -3, -1, 1, 3 and 5.
    for (float t = -halfLength; t <= halfLength && !r.inView; t += kStep)
        r.inView = InThePicture(r.position + r.way * t);
    view.road.push_back(std::move(r));
}

static const auto kReg = eng::Register<DuneBugged_Road, eng::Component>("DuneBugged_Road")
                             .Field("halfLength", &DuneBugged_Road::halfLength)
                             .Field("halfWidth", &DuneBugged_Road::halfWidth);

}  // namespace zot
