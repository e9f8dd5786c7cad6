// An object shown or hidden only in touch play (a touch-only hint, a pad-only panel); with a controller
// it is left as the scene has it.
#pragma once

#include "engine/core/Component.h"

namespace zot {

class MobileToggle : public eng::Component {
public:
    bool toggle = true;

    void Start() override;
};

}  // namespace zot
