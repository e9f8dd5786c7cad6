// An extra of the showcase demo dressed at random: a colour for the top, the bottom, the shoes and the hair,
// one lower garment, one pair of shoes, one hair style, maybe a fringe and a belt.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace eng {
class SpriteRendererBase;
}

namespace zot {

class RandomizeWoman : public eng::Component {
public:
    using Part = eng::Ref<eng::SpriteRendererBase>;

    bool RandomizeOnStart = true;
    std::vector<eng::Color> UpColors;
    std::vector<eng::Color> DownColors;
    std::vector<eng::Color> ShoesColors;
    std::vector<eng::Color> HairColors;
    std::vector<Part> clothDown;
    Part belt;
    Part shirt;
    std::vector<Part> shoes;
    Part eyebrows;
    std::vector<Part> fringes;
    std::vector<Part> hairs;

    void Start() override;
    void RandomizeStyle();
};

}  // namespace zot
