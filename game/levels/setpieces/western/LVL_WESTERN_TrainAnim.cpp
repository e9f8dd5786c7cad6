/*
 * Moves the train's parts and the train itself from engine time alone. Start records the rest
 * places, and Update then sets each position as rest plus an offset, so nothing builds up from
 * frame to frame.
 */
#include "game/levels/setpieces/western/LVL_WESTERN_TrainAnim.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace zot {

void LVL_WESTERN_TrainAnim::Start() {
    // Unset parts are skipped and so have no entry.
    for (const auto& part : {susp, subSusp, spring, wheels, body})
        if (part) _originalLocalPos.emplace_back(part, part->localPosition());
    originalPosition = transform()->localPosition();
}

// The swing is at most amp times a either way: 0.1 and 3 give 0.3 units. The offset shifts the
// phase so parts do not move in step.
float LVL_WESTERN_TrainAnim::ShakeOffset(float t, float f, float a, float offset) const {
    return amp * std::cos(t * freq * f + offset) * a;
}

// Starts at zero when t is 0 and stays within 0.9 units, since 3 times 0.3 bounds the product of
// the two waves.
float LVL_WESTERN_TrainAnim::Sway(float t) {
    return std::cos(t * 0.85f + std::sin(t * 0.1f) * 5.0f) * std::sin(t * 0.5f) * 3.0f * 0.3f;
}

// Looks the part up by identity; one that was not recorded in Start stays where it is.
void LVL_WESTERN_TrainAnim::Shake(eng::Transform* part, float f, float a, float offset) {
    if (!part) return;
    for (const auto& [p, rest] : _originalLocalPos) {
        if (p.Get() != part) continue;
        const float t = static_cast<float>(eng::Time::Now());
        part->SetLocalPosition(rest + eng::Vec3{0, 1, 0} * ShakeOffset(t, f, a, offset));
        return;
    }
}

void LVL_WESTERN_TrainAnim::Update() {
    const float t = static_cast<float>(eng::Time::Now());
    Shake(susp.Get(), 1.0f, 3.0f, 1.0f);
    Shake(subSusp.Get(), 1.0f, 3.0f, 4.0f);
    Shake(spring.Get(), 0.5f, 3.0f, 2.0f);
    Shake(wheels.Get(), 0.1f, 2.0f, 2.0f);
    // The body's rate is itself a slow wave, which makes its bob uneven, unlike the fixed rates
    // above.
    if (shakeBody) Shake(body.Get(), std::sin(t * freq) * 0.1f, -3.0f, 5.0f);
    eng::Transform* self = transform();
    // Resetting first keeps Translate from adding each frame's sway to the last, and picks up any
    // new originalPosition.
    self->SetLocalPosition(originalPosition);
    self->Translate(eng::Vec3{Sway(t), 0, 0});
}

static const auto kReg = eng::Register<LVL_WESTERN_TrainAnim, eng::Component>("LVL_WESTERN_TrainAnim")
                             .Field("susp", &LVL_WESTERN_TrainAnim::susp)
                             .Field("subSusp", &LVL_WESTERN_TrainAnim::subSusp)
                             .Field("spring", &LVL_WESTERN_TrainAnim::spring)
                             .Field("wheels", &LVL_WESTERN_TrainAnim::wheels)
                             .Field("body", &LVL_WESTERN_TrainAnim::body)
                             .Field("freq", &LVL_WESTERN_TrainAnim::freq)
                             .Field("amp", &LVL_WESTERN_TrainAnim::amp)
                             .Field("shakeBody", &LVL_WESTERN_TrainAnim::shakeBody);

}  // namespace zot
