// A stack of sprites and pickable items that bursts when a scene event tells it to: the sprites fly off
// and blink away, the items are thrown out and can be picked again.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
}

namespace zot {

class PickableItem;

class StackOfItems : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> _gos;
    std::vector<eng::Ref<PickableItem>> _pis;
    std::string boomSfx;

    void Start() override;
    void Boom(eng::Vec3 pushVector);
};

}  // namespace zot
