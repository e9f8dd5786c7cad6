// Parallax from the camera's travel since the start, so the layers never drift from their authored spots.
#include "game/levels/setpieces/village/LVL01ParallaxBackground.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"

namespace zot {

// Records the reference points that Update measures from. Both are read once here, so the camera
// and the layers must already stand at their authored places when this runs.
void LVL01ParallaxBackground::Start() {
    if (eng::GameObject* still = staticBackgroundToDisable.Get()) still->SetActive(false);
    if (eng::Transform* cam = CameraTransform.Get()) _startCameraPosition = cam->position();
    // Taken by non-const reference because the start place has to land in the stored item, where
    // Update reads it back through StartPostion().
    for (LVL01ParallaxItem& item : parallaxElements)
        if (eng::Transform* e = item.Element.Get()) item._startPosition = e->position();
}

void LVL01ParallaxBackground::Update() {
    eng::Transform* cam = CameraTransform.Get();
    if (!cam) return;
    // Travel is measured from the start rather than from the last frame, so a skipped or long
    // frame leaves no error behind.
    const eng::Vec3 moved = cam->position() - _startCameraPosition;
    for (const LVL01ParallaxItem& item : parallaxElements) {
        eng::Transform* e = item.Element.Get();
        if (!e) continue;
        const eng::Vec3 s = item.StartPostion();
        // With the camera 10 units along x, XFactor 0.5 and parallaxMul 1, the element stands 5
        // units from its start. Depth stays at its starting z.
        e->SetPosition({s.x + moved.x * item.XFactor * parallaxMul, s.y + moved.y * item.YFactor * parallaxMul, s.z});
    }
}

namespace {

const auto kRegItem = eng::RegisterRecord<LVL01ParallaxItem>("LVL01ParallaxItem")
                          .Field("Element", &LVL01ParallaxItem::Element)
                          .Field("XFactor", &LVL01ParallaxItem::XFactor)
                          .Field("YFactor", &LVL01ParallaxItem::YFactor);

const auto kReg = eng::Register<LVL01ParallaxBackground, eng::Component>("LVL01ParallaxBackground")
                      .Field("CameraTransform", &LVL01ParallaxBackground::CameraTransform)
                      .Field("staticBackgroundToDisable", &LVL01ParallaxBackground::staticBackgroundToDisable)
                      .Field("parallaxMul", &LVL01ParallaxBackground::parallaxMul)
                      .Field("parallaxElements", &LVL01ParallaxBackground::parallaxElements)
                      .Field("_startCameraPosition", &LVL01ParallaxBackground::_startCameraPosition);

}  // namespace

}  // namespace zot
