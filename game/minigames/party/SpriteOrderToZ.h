// Turns a toolkit sprite's sorting order into a small offset of its object, once, so that sprites the
// camera sorts by depth keep the order their sorting orders give.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class ToolkitSprite;
}

namespace zot {

class SpriteOrderToZ : public eng::Component {
public:
    static constexpr float ZFACTOR = 0.001f;
    eng::Ref<eng::ToolkitSprite> sprite;  // none: the sprite of its own object

    void Start() override;
};

}  // namespace zot
