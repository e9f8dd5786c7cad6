/*
 * Writes each of the two colours to the "_Color" of its own list of renderers, once, so a colour
 * changed after Start does not show.
 */
#include "game/vehicles/race/DuneBugged_Color.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace zot {

void DuneBugged_Color::Start() {
    // Empty references and renderers without a material are passed over. The hood is painted
    // second, so a renderer in both lists ends in the hood colour.
    const auto paint = [](const std::vector<eng::Ref<eng::Renderer>>& renderers, const eng::Color& c) {
        for (const auto& r : renderers)
            if (eng::Material* m = r.Get() ? r->material() : nullptr) m->SetColor("_Color", c);
    };
    paint(renderersCarrozzeria, coloreCarrozzeria);
    paint(renderersCappottina, coloreCappottina);
}

static const auto kReg = eng::Register<DuneBugged_Color, eng::Component>("DuneBugged_Color")
                             .Field("coloreCarrozzeria", &DuneBugged_Color::coloreCarrozzeria)
                             .Field("coloreCappottina", &DuneBugged_Color::coloreCappottina)
                             .Field("renderersCarrozzeria", &DuneBugged_Color::renderersCarrozzeria)
                             .Field("renderersCappottina", &DuneBugged_Color::renderersCappottina);

}  // namespace zot
