// Grown once at start: the renderer's own bounds do not change afterwards.
#include "game/fx/animation/RendererBoundsModifier.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/render/Renderer.h"

namespace zot {

void RendererBoundsModifier::Start() {
    eng::Renderer* r = GetComponent<eng::Renderer>();
    if (!r) return;
    eng::Bounds b = r->localBounds();
    b.extents += extraBounds;
    r->SetLocalBounds(b);
}

static const auto kRegBounds = eng::Register<RendererBoundsModifier, eng::Component>("RendererBoundsModifier")
                                   .Field("extraBounds", &RendererBoundsModifier::extraBounds);

}  // namespace zot
