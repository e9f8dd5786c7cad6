// Flashes, one step after the other, the direction prompts of a minigame's tutorial board: each step's
// renderers take the step's direction material and flash for a second, then go back to the default one.
// It runs once when the board is made and does not loop.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace eng {
class Renderer;
}

namespace zot {

struct HUDTutorialMinigameStep {
    enum class DIRECTION { DOWN = 0, RIGHT = 1 };
    std::vector<eng::Ref<eng::Renderer>> renderers;
    DIRECTION direction = DIRECTION::DOWN;
};

class HUDTutorialMinigame : public eng::Component {
public:
    static constexpr float FLASH_TIME = 1.0f;

    std::vector<HUDTutorialMinigameStep> steps;
    eng::MaterialPtr defaultMaterial, downMaterial, rightMaterial;

    // a = sin(pi t) over the step's second: a grey wash and a white rim.
    static void SetFlash(eng::Renderer* r, float a);

    void Start() override;

private:
    eng::Routine Run();
};

}  // namespace zot
