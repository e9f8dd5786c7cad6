// A generator that keeps a set of level objects (mostly throwables) in stock.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
}

namespace zot {

// Keeps its objects in stock: a destroyed one is replaced, at its first place, in the next frame.
class ItemGenerator : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> items;
    std::vector<eng::Ref<eng::GameObject>> instances;
    std::vector<eng::Vec3> positions;

    void Start() override;
    void Update() override;
};

}  // namespace zot
