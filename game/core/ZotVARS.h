// The one global value the pause, slow-motion moments and level logic restore the engine time scale to.
#pragma once

namespace zot {

struct ZotVARS {
    static inline float timeScaleBase = 1.0f;  // nothing changes it: the normal engine time scale
};

}  // namespace zot
