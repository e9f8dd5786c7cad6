// A buggy's paint: at its first frame the body's renderers take the body colour and the hood's the hood
// colour.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"

namespace eng {
class Renderer;
}

namespace zot {

class DuneBugged_Color : public eng::Component {
public:
    eng::Color coloreCarrozzeria{1, 1, 1, 1};  // body
    eng::Color coloreCappottina{1, 1, 1, 1};   // hood
    std::vector<eng::Ref<eng::Renderer>> renderersCarrozzeria, renderersCappottina;

    void Start() override;
};

}  // namespace zot
