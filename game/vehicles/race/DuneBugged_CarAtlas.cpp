#include "game/vehicles/race/DuneBugged_CarAtlas.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "game/vehicles/race/DuneBugged_CarAtlasManager.h"
#include "game/vehicles/race/DuneBugged_CarShadowCaster.h"
#include "game/vehicles/race/DuneBugged_RotationClamper.h"

namespace zot {

eng::Quat DuneBugged_CarAtlas::quadRotation() { return eng::Quat::Euler(45.0f, -90.0f, 0.0f); }

eng::Vec3 DuneBugged_CarAtlas::Snapped(const eng::Vec3& p) {
    const auto snap = [](float v) { return std::floor(v * PIXELS_PER_METERS + 1e-4f) / PIXELS_PER_METERS; };
    return {snap(p.x), snap(p.y), snap(p.z)};
}

void DuneBugged_CarAtlas::Awake() { referenceTransform = eng::Ref<eng::Transform>(transform()->parent()); }

void DuneBugged_CarAtlas::Start() { Invoke("Initialize", 0.2f); }

void DuneBugged_CarAtlas::Initialize() {
    if (DuneBugged_CarAtlasManager* atlas = DuneBugged_CarAtlasManager::instance()) index = atlas->Add(this);
    // The copy that stays on the buggy casts its shadow; it draws nothing and turns with the model.
    eng::GameObject* copy = eng::Instantiate(gameObject(), referenceTransform.Get());
    copy->SetName(gameObject()->name() + "_shadowCaster");
    if (auto* d = copy->GetComponent<DuneBugged_CarAtlas>()) eng::DestroyImmediate(d);
    if (auto* c = copy->GetComponent<DuneBugged_RotationClamper>()) eng::DestroyImmediate(c);
    copy->AddComponent<DuneBugged_CarShadowCaster>()->carAtlasReference = eng::Ref<DuneBugged_CarAtlas>(this);
    // The model is drawn by the atlas camera alone; its shadow is cast where the buggy is, on the buggy's
    // own layer, for the race camera to draw.
    if (eng::Transform* buggy = referenceTransform.Get()) {
        const int layer = buggy->gameObject()->layer();
        const auto onLayer = [layer](auto& self, eng::Transform* t) -> void {
            t->gameObject()->SetLayer(layer);
            for (eng::Transform* c : t->children()) self(self, c);
        };
        onLayer(onLayer, copy->transform());
    }
}

void DuneBugged_CarAtlas::LateUpdate() {
    eng::GameObject* q = quad.Get();
    eng::Transform* ref = referenceTransform.Get();
    if (!q || !ref) return;
    q->transform()->SetPosition(Snapped(ref->position()));
    q->transform()->SetLocalRotation(quadRotation());
}

static const auto kReg = eng::Register<DuneBugged_CarAtlas, eng::Component>("DuneBugged_CarAtlas")
                             .Field("quad", &DuneBugged_CarAtlas::quad)
                             .Method("Initialize", &DuneBugged_CarAtlas::Initialize);

}  // namespace zot
