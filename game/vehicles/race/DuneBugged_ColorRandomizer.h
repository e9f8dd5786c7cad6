// Paints every renderer below it in one random opaque colour each, at its first frame.
#pragma once

#include "engine/core/Component.h"

namespace zot {

class DuneBugged_ColorRandomizer : public eng::Component {
public:
    void Start() override;
};

}  // namespace zot
