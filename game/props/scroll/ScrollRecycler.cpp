// The endless recycler: depth range and layer records taken at start, then drift and recycling per frame.
#include "game/props/scroll/ScrollRecycler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/camera/CameraManager.h"

namespace zot {

ScrollRecycler::Layer::Layer(eng::Transform* t, int pad) : transform(t), extraPad(pad) {
    if (!t) return;
    // The list is not refreshed later: renderers added below the layer afterwards drift with it
    // but are not recycled.
    for (eng::Renderer* r : t->gameObject()->GetComponentsInChildren<eng::Renderer>(true)) renderers.emplace_back(r);
    originalY = t->position().y;
    originalZ = t->localPosition().z;
}

void ScrollRecycler::Layer::Recylce(int margin) {
    // Without a camera manager there is no border to recycle against: the pieces just drift.
    CameraManager* m = CameraManager::existing();
    if (!m) return;
    const float left = m->GetCameraBorderMinX();
    for (const eng::Ref<eng::Renderer>& ref : renderers) {
        eng::Renderer* r = ref.Get();
        if (!r) continue;
        const float half = r->bounds().extents.x;
        eng::Transform* t = r->transform();
        eng::Vec3 p = t->position();
        // The pivot must be past the border by the half width as well, so a piece centred on its
        // pivot is wholly out of view before it jumps.
        if (p.x < left - static_cast<float>(margin) - half - static_cast<float>(extraPad)) {
            // The half width and pad cancel those in the test above, so a piece right at the limit
            // lands at left + camera width + margin. With margin 30, half 5 and pad 50 it leaves
            // at left - 85 and moves by width + 115, to left + width + 30.
            p.x += half + CameraManager::WORLD_CAMERA_WIDTH + 2.0f * static_cast<float>(margin) +
                   static_cast<float>(extraPad);
            t->SetPosition(p);
        }
    }
}

void ScrollRecycler::Start() {
    records_.clear();
    // The limits start swapped so that the first layer sets both. With no layers the range stays
    // negative, which UpdateLayer treats like a range of zero.
    nearest_ = std::numeric_limits<float>::max();
    farthest_ = -std::numeric_limits<float>::max();
    for (const eng::Ref<eng::Transform>& ref : layers) {
        eng::Transform* t = ref.Get();
        if (!t) continue;
        records_.emplace_back(t, 0);
        const float z = t->position().z;
        nearest_ = std::min(nearest_, z);
        farthest_ = std::max(farthest_, z);
    }
    // Added after the loop, so the foreground's depth does not widen the range the layers are
    // measured against.
    if (eng::Transform* fg = foreground.Get()) records_.emplace_back(fg, kForegroundPad);
}

void ScrollRecycler::Update() {
    for (Layer& l : records_) UpdateLayer(l);
}

void ScrollRecycler::UpdateLayer(Layer& layer) {
    eng::Transform* t = layer.transform.Get();
    if (!t) return;
    eng::Vec3 p = t->position();
    // All layers at one depth (or none at all) would divide by zero: every layer then moves at `speed`.
    const float range = farthest_ - nearest_;
    // 0 at the nearest layer, 1 at the farthest. With depths 0 to 20, speed 1 and factor 1, a
    // layer at 10 moves at 1.5. A foreground at -10 gets d = -0.5 and moves at 0.5, as d is not
    // clamped.
    const float d = range > 0.0f ? (p.z - nearest_) / range : 0.0f;
    p.x += (speed + d * parallaxFactor) * eng::Time::Delta();
    // Computed from the recorded y, so the shift does not add up over frames.
    if (layer.originalZ != 0.0f) p.y = layer.originalY + (p.z + 14.0f) * yOffset;
    t->SetPosition(p);
    // Must follow SetPosition, so the border test sees where the pieces stand after this frame's
    // drift.
    layer.Recylce(extraMargin);
}

namespace {

const auto kRegRecycler = eng::Register<ScrollRecycler, eng::Component>("ScrollRecycler")
                              .Field("layers", &ScrollRecycler::layers)
                              .Field("foreground", &ScrollRecycler::foreground)
                              .Field("speed", &ScrollRecycler::speed)
                              .Field("parallaxFactor", &ScrollRecycler::parallaxFactor)
                              .Field("yOffset", &ScrollRecycler::yOffset)
                              .Field("extraMargin", &ScrollRecycler::extraMargin);

}  // namespace

}  // namespace zot
