// Registration of the ground look-ahead marker.
#include "game/props/GroundFWDModifier.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"

namespace zot {

namespace {

const auto kRegGround = eng::Register<GroundFWDModifier, eng::Component>("GroundFWDModifier")
                            .Field("fwdMultiplier", &GroundFWDModifier::fwdMultiplier);

}  // namespace

}  // namespace zot
