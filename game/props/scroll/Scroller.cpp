// Camera-driven parallax: layers placed after the camera manager has moved the handler this frame.
#include "game/props/scroll/Scroller.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/camera/CameraManager.h"

namespace zot {

void ScrollerLayer::Initialize() {
    // Must run before the first Update, which takes y and z from here; otherwise the layer would
    // be placed at y = 0 and z = 0.
    if (eng::Transform* t = transform.Get()) startPosition = t->position();
}

void ScrollerLayer::Update(float cameraValue, float startX, float endX, float scrollerOffsetX, float scrollerMul) {
    eng::Transform* t = transform.Get();
    if (!t) return;
    // Markers at 0 and 100 with a layer multiplier of 0.5, and the other settings at their
    // defaults, give mid 50 and half 25. The layer then runs from 25 to 75, and a camera value of
    // 0.2 puts it at 35.
    const float halfSpan = (endX - startX) / 2.0f;
    const float mid = startX + halfSpan + scrollerOffsetX;
    const float half = halfSpan * mul * scrollerMul;
    const float layerStart = mid - half;
    const float layerEnd = mid + half;
    const float v = std::clamp(cameraValue, 0.0f, 1.0f);
    // The position is built anew from the camera value instead of added to the last one, so a
    // camera that comes back finds the layer where it was. The layer's own offsetX shifts the
    // finished result and is not scaled by the multipliers.
    t->SetPosition({layerStart + (layerEnd - layerStart) * v + offsetX, startPosition.y, startPosition.z});
}

float Scroller::startX() const {
    const eng::Transform* t = start.Get();
    return t ? t->position().x : 0.0f;
}

float Scroller::endX() const {
    const eng::Transform* t = end.Get();
    return t ? t->position().x : 0.0f;
}

float Scroller::cameraValue() const {
    CameraManager* m = CameraManager::existing();
    eng::Transform* handler = m ? m->gameCameraHandler() : nullptr;
    const float span = spanX();
    // Both markers at one x would divide by zero: the layers then rest at their start.
    if (!handler || span == 0.0f) return 0.0f;
    // Also works with the end marker left of the start, as both signs turn: from 100 to 0, a
    // handler at 75 gives -25 / -100 = 0.25. Beyond either marker the value stays at 0 or 1.
    return std::clamp((handler->position().x - startX()) / span, 0.0f, 1.0f);
}

void Scroller::Start() {
    for (ScrollerLayer& l : layers) l.Initialize();
}

void Scroller::LateUpdate() {
    // Read once per frame so that all layers are placed from the same camera value and markers.
    const float v = cameraValue();
    const float sx = startX();
    const float ex = endX();
    for (ScrollerLayer& l : layers) l.Update(v, sx, ex, offsetX, mul);
}

namespace {

const auto kRegLayer = eng::RegisterRecord<ScrollerLayer>("ScrollerLayer")
                           .Field("transform", &ScrollerLayer::transform)
                           .Field("mul", &ScrollerLayer::mul)
                           .Field("offsetX", &ScrollerLayer::offsetX);

// After the camera manager (300), so layers follow the handler's position of this very frame.
const auto kRegScroller = eng::Register<Scroller, eng::Component>("Scroller")
                              .Order(310)
                              .Field("start", &Scroller::start)
                              .Field("end", &Scroller::end)
                              .Field("mul", &Scroller::mul)
                              .Field("offsetX", &Scroller::offsetX)
                              .Field("layers", &Scroller::layers);

}  // namespace

}  // namespace zot
