// The outline copies are made at start and follow the text's screen position every late update.
#include "game/fx/animation/MeshTextOutline.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/text/TextMesh.h"

namespace zot {

// Caches the text and makes the eight copies once, as children of this object. With no text mesh
// here, text_ stays empty and LateUpdate has nothing to do.
void MeshTextOutline::Start() {
    text_ = GetComponent<eng::TextMesh>();
    eng::TextMesh* text = text_.Get();
    if (!text) return;
    // A negative index means there is no such layer, and the copies then keep the layer they were
    // created with.
    const int screenLayer = eng::Physics::LayerIndex("Screen");
    outlines_.clear();
    for (int i = 0; i < 8; ++i) {
        eng::GameObject* go = eng::GameObject::Create("outline", transform());
        go->transform()->SetLocalScale({1, 1, 1});
        if (screenLayer >= 0) go->SetLayer(screenLayer);
        eng::TextMesh* copy = go->AddComponent<eng::TextMesh>();
        // The material is taken once, here. LateUpdate refreshes the wording, font and colour but
        // not this.
        if (const eng::Material* m = text->activeMaterial()) copy->SetMaterial(eng::Material::CopyOf(*m));
        copy->SetShadowCastingMode(eng::ShadowCasting::Off);
        copy->SetReceiveShadows(false);
        copy->SetSortingLayerName(text->sortingLayerName());
        // The copies draw under the text they outline.
        copy->SetSortingOrder(text->sortingOrder() - 1);
        outlines_.emplace_back(copy);
    }
}

// With the threshold at 480 and pixelSize 1.5, a 640x480 screen gives 3 because one side is over
// the limit, while 480x480 stays at 1.5. The screen size has no effect unless resolutionDependant
// is set.
float MeshTextOutline::PixelStep() const {
    const bool large = eng::Display::width() > doubleResolution || eng::Display::height() > doubleResolution;
    return resolutionDependant && large ? pixelSize * 2.0f : pixelSize;
}

// Offsets are added in screen space and turned back into world space, so the outline keeps its
// pixel width whatever the distance to the camera.
void MeshTextOutline::LateUpdate() {
    eng::TextMesh* text = text_.Get();
    eng::Camera* cam = eng::Camera::main();
    if (!text || !cam) return;
    const eng::Vec3 p = cam->WorldToScreenPoint(transform()->position());
    // Squaring makes the outline fade ahead of the text: a text alpha of 0.5 gives 0.25. Any alpha
    // set in the outlineColor field is overwritten.
    outlineColor.a = text->alpha() * text->alpha();
    const float step = PixelStep();
    for (std::size_t i = 0; i < outlines_.size() && i < 8; ++i) {
        eng::TextMesh* o = outlines_[i].Get();
        // A lost copy is skipped, not erased, because index i also picks the copy's direction in
        // kOffsets.
        if (!o) continue;
        o->SetColor(outlineColor);
        o->SetText(text->text());
        o->SetAnchor(text->anchor());
        o->SetFont(text->font());
        o->SetFontSize(text->fontSize());
        // p.z keeps the copy at the text's own depth on the way back. With a step of 2, copy 1
        // lands at (p.x + 2, p.y + 2).
        const eng::Vec3 screen{p.x + kOffsets[i].x * step, p.y + kOffsets[i].y * step, p.z};
        o->transform()->SetPosition(cam->ScreenToWorldPoint(screen));
        o->SetSortingLayerName(text->sortingLayerName());
    }
}

static const auto kRegOutline = eng::Register<MeshTextOutline, eng::Component>("MeshTextOutline")
                                    .Field("pixelSize", &MeshTextOutline::pixelSize)
                                    .Field("outlineColor", &MeshTextOutline::outlineColor)
                                    .Field("resolutionDependant", &MeshTextOutline::resolutionDependant)
                                    .Field("doubleResolution", &MeshTextOutline::doubleResolution);

}  // namespace zot
