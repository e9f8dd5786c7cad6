// A sprite's sorting order driven from outside: timelines animate `sortingOrder`, and the sprite takes
// it every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class ToolkitSprite;
}

namespace zot {

class SetSortingLayer : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> sprite;  // its own when not set
    int startOrder = 0;
    float sortingOrder = 0.0f;  // animated by timelines; used truncated

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace zot
