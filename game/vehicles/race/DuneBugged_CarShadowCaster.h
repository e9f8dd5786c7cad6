// The shadow-only copy of a buggy's model that stays on the buggy once the model has gone to its atlas
// cell: it draws nothing, casts the buggy's shadow, and turns with the model.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class DuneBugged_CarAtlas;

class DuneBugged_CarShadowCaster : public eng::Component {
public:
    eng::Ref<DuneBugged_CarAtlas> carAtlasReference;

    void Start() override;
    void Update() override;
};

}  // namespace zot
