// The mast shake: a sine sway on local x around the positions stored when the shake began.
#include "game/levels/setpieces/village/LVL01MastSHaker.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace zot {

// Takes the present positions as the rest positions and starts the phase at zero, so the sway
// begins without a jump. Call it while the mast is at rest: during a shake it would store swayed
// positions.
void LVL01MastSHaker::StartShake() {
    _t = 0.0f;
    if (eng::Transform* o = orvanel.Get()) _orvanelStartPos = o->localPosition();
    if (eng::Transform* m = mast.Get()) _mastStartPos = m->localPosition();
    _shaking = true;
}

// Relies on an earlier StartShake, which fills the two positions written back here.
void LVL01MastSHaker::EndShake() {
    _shaking = false;
    if (eng::Transform* o = orvanel.Get()) o->SetLocalPosition(_orvanelStartPos);
    if (eng::Transform* m = mast.Get()) m->SetLocalPosition(_mastStartPos);
}

void LVL01MastSHaker::Update() {
    if (!_shaking) return;
    _t += eng::Time::Delta() * speed;
    // With speed 1 and amplitude 1, dx peaks at 1 after about 1.57 s, and a full sway takes about
    // 6.28 s.
    const float dx = amplitude * std::sin(_t);
    // The offset is added to the stored position, not the current one, so it cannot build up.
    // Using the same dx for both keeps figure and mast in step.
    if (eng::Transform* o = orvanel.Get()) o->SetLocalPosition(_orvanelStartPos + eng::Vec3{dx, 0.0f, 0.0f});
    if (eng::Transform* m = mast.Get()) m->SetLocalPosition(_mastStartPos + eng::Vec3{dx, 0.0f, 0.0f});
}

namespace {

const auto kReg = eng::Register<LVL01MastSHaker, eng::Component>("LVL01MastSHaker")
                      .Field("mast", &LVL01MastSHaker::mast)
                      .Field("orvanel", &LVL01MastSHaker::orvanel)
                      .Field("speed", &LVL01MastSHaker::speed)
                      .Field("amplitude", &LVL01MastSHaker::amplitude)
                      .Field("_orvanelStartPos", &LVL01MastSHaker::_orvanelStartPos)
                      .Field("_mastStartPos", &LVL01MastSHaker::_mastStartPos)
                      .Field("_shaking", &LVL01MastSHaker::_shaking)
                      .Field("_t", &LVL01MastSHaker::_t)
                      .Method("StartShake", &LVL01MastSHaker::StartShake)
                      .Method("EndShake", &LVL01MastSHaker::EndShake);

}  // namespace

}  // namespace zot
