/*
 * Sets the copy's renderers to shadows only, then keeps its pose in line with the model and the
 * buggy.
 */
#include "game/vehicles/race/DuneBugged_CarShadowCaster.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/vehicles/race/DuneBugged_CarAtlas.h"

namespace zot {

void DuneBugged_CarShadowCaster::Start() {
    for (eng::Renderer* r : gameObject()->GetComponentsInChildren<eng::Renderer>(true))
        r->SetShadowCastingMode(eng::ShadowCasting::ShadowsOnly);
}

// The pose has two sources: the rotation is the model's, but the position must come from the
// buggy's root, since the model itself stands away in its atlas cell. With the model gone, the
// copy keeps its last pose.
void DuneBugged_CarShadowCaster::Update() {
    DuneBugged_CarAtlas* model = carAtlasReference.Get();
    if (!model) return;
    transform()->SetRotation(model->transform()->rotation());
    if (eng::Transform* ref = model->referenceTransform.Get()) transform()->SetPosition(ref->position());
}

static const auto kReg = eng::Register<DuneBugged_CarShadowCaster, eng::Component>("DuneBugged_CarShadowCaster")
                             .Field("carAtlasReference", &DuneBugged_CarShadowCaster::carAtlasReference);

}  // namespace zot
