// A renderer whose local bounds are grown at start, so that it is not culled while what it draws still
// reaches into the view.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace zot {

class RendererBoundsModifier : public eng::Component {
public:
    eng::Vec3 extraBounds{1, 1, 1};  // added to the half-extents

    void Start() override;
};

}  // namespace zot
