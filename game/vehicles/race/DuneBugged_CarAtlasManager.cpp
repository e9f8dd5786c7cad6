/*
 * Deals out atlas cells by keeping two cursors in step: offset, where the next model stands before
 * the camera, and uvOffset, where that same cell starts in the picture. Add uses both for the
 * current buggy and then advances both, so a change to one's stepping or wrapping must be matched
 * in the other, or quads show the wrong buggy.
 */
#include "game/vehicles/race/DuneBugged_CarAtlasManager.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneLoader.h"
#include "game/vehicles/race/DuneBugged_CarAtlas.h"

namespace zot {

void DuneBugged_CarAtlasManager::Awake() {
    instance_ = eng::Ref<DuneBugged_CarAtlasManager>(this);
    // A cell is 256 * 0.05 = 12.8 units, so the first centre is (-25.6, 11.6); texture y runs
    // upward, so the top row starts at 1 - 256 / 720, about 0.644.
    const float c = CellSize();
    origin = offset = eng::Vec3{-kWorldWidth + c / 2.0f, kWorldHeight - c / 2.0f, 0.0f};
    uvOffset = eng::Vec3{0.0f, 1.0f - singleCarAtlasSize.y / rtSize.y, 0.0f};
}

void DuneBugged_CarAtlasManager::OnDestroy() {
    // Clears the shared reference only if it is still this manager's, so a later one stays
    // registered.
    if (instance_.Get() == this) instance_ = {};
}

int DuneBugged_CarAtlasManager::Add(DuneBugged_CarAtlas* car) {
    ++carCount;
    eng::Camera* cam = rtCamera.Get();
    if (car) {
        eng::Transform* model = car->transform();
        // The model leaves its buggy here; DuneBugged_CarAtlas stored the parent in Awake and
        // follows it from there.
        model->SetParent(nullptr, true);
        model->SetPosition(cam ? cam->transform()->TransformPoint(offset) : offset);
        if (eng::GameObject* tpl = quadTemplate.Get()) {
            eng::GameObject* quad = eng::Instantiate(tpl, tpl->transform()->parent());
            quad->SetActive(true);
            if (eng::Renderer* r = quad->GetComponent<eng::Renderer>(); r && r->material()) {
                eng::Material* m = r->material();
                // One cell of the picture: its size, and where it starts.
                m->SetTextureScale("_MainTex", {singleCarAtlasSize.x / rtSize.x, singleCarAtlasSize.y / rtSize.y});
                m->SetTextureOffset("_MainTex", {uvOffset.x, uvOffset.y});
            }
            car->quad = eng::Ref<eng::GameObject>(quad);
        } else {
            eng::Log::Error("The race's car atlas has no display quad to copy", this);
        }
    }
    const float c = CellSize();
    // Centres run -25.6, -12.8, 0, 12.8, 25.6; the next, 38.4, passes 32 and wraps. The picture's
    // height holds two whole rows, ten cells.
    offset.x += c;
    if (offset.x >= kWorldWidth) {
        offset.x = origin.x;
        offset.y -= c;
    }
    uvOffset.x += singleCarAtlasSize.x / rtSize.x;
    // Five steps of 0.2 may add up to just under 1, so the margin makes the wrap come on the
    // fifth.
    if (uvOffset.x >= 1.0f - 1e-4f) {
        uvOffset.x = 0.0f;
        uvOffset.y -= singleCarAtlasSize.y / rtSize.y;
    }
    return carCount - 1;
}

static const auto kReg = eng::Register<DuneBugged_CarAtlasManager, eng::Component>("DuneBugged_CarAtlasManager")
                             .Field("rtCamera", &DuneBugged_CarAtlasManager::rtCamera)
                             .Field("quadTemplate", &DuneBugged_CarAtlasManager::quadTemplate);

}  // namespace zot
