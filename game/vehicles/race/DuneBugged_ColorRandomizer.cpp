/*
 * Draws red, green and blue separately for each renderer, so the parts of one model come out in
 * different colours; alpha stays 1, and a renderer without a material is skipped.
 */
#include "game/vehicles/race/DuneBugged_ColorRandomizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace zot {

void DuneBugged_ColorRandomizer::Start() {
    for (eng::Renderer* r : gameObject()->GetComponentsInChildren<eng::Renderer>(true))
        if (eng::Material* m = r->material())
            m->SetColor("_Color",
                        eng::Color{eng::Random::Float(0, 1), eng::Random::Float(0, 1), eng::Random::Float(0, 1), 1});
}

static const auto kReg = eng::Register<DuneBugged_ColorRandomizer, eng::Component>("DuneBugged_ColorRandomizer");

}  // namespace zot
