#include "game/camera/H725.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<H725, eng::Component>("H725")
                             .Field("screenQuad", &H725::screenQuad)
                             .Field("frameInterval", &H725::frameInterval)
                             .Field("frameIncrement", &H725::frameIncrement);

}  // namespace zot
