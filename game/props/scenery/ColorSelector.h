// Gives its renderer's material one colour under a property chosen in the scene (a tint, a rim colour).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace zot {

class ColorSelector : public eng::Component {
public:
    eng::Color color = eng::Color::white();
    std::string shaderParamName;

    void Start() override;
};

}  // namespace zot
