/*
 * Writes the colour into the material once, in Start, so later changes to the fields do not reach
 * it.
 */
#include "game/props/scenery/ColorSelector.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace zot {

void ColorSelector::Start() {
    auto* r = GetComponent<eng::Renderer>();
    eng::Material* m = r ? r->material() : nullptr;
    // No renderer, a renderer without a material and an empty property name all end here, with the
    // same warning.
    if (!m || shaderParamName.empty()) {
        eng::Log::Warning("ColorSelector on " + name() + ": no renderer material or property name");
        return;
    }
    m->SetColor(shaderParamName, color);
}

namespace {
const auto kColor = eng::Register<ColorSelector, eng::Component>("ColorSelector")
                        .Field("color", &ColorSelector::color)
                        .Field("shaderParamName", &ColorSelector::shaderParamName);
}

}  // namespace zot
