/*
 * Shifts the object's position once, in Start, when the ANDROID flag is set.
 */
#include "game/ui/touch/MobileOffset.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace zot {

void MobileOffset::Start() {
    // The offset is added to the present position, so the placement from the scene stays the base.
    if (ANDROID) transform()->SetPosition(transform()->position() + offset);
}

static const auto kReg = eng::Register<MobileOffset, eng::Component>("MobileOffset")
                             .Field("ANDROID", &MobileOffset::ANDROID)
                             .Field("IOS", &MobileOffset::IOS)
                             .Field("offset", &MobileOffset::offset);

}  // namespace zot
