/*
 * Measures each frame how far the car's coordinate has moved since the last one and shifts every
 * background layer by that step divided by the layer's own divisor. The base class does the
 * moving, while the two subclasses choose the coordinate, the axis and the divisors. Start must
 * store the first coordinate, or the first frame would take the car's whole starting position for
 * a step.
 */
#include "game/vehicles/chase/MG_Chase_BG.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace zot {

void ChaseParallax::Start() { lastParentX = Coordinate(); }

void ChaseParallax::Update() {
    const float now = Coordinate();
    deltaPosX = now - lastParentX;
    const std::array<eng::SpriteRendererBase*, 5> layers{backgruound1.Get(), backgruound2.Get(), backgruound3.Get(),
                                                         backgruound4.Get(), backgruound5.Get()};
    const std::array<float, 5> d = Divisors();
    for (std::size_t k = 0; k < layers.size(); ++k) {
        // A missing layer keeps its slot, so the others keep their divisors.
        if (!layers[k]) continue;
        eng::Transform* t = layers[k]->transform();
        // When the car gains 12 in z, the first street layer moves by -2 (12 / 6) and the fifth by
        // -1 (12 / 12). Divisors must not be zero.
        t->SetLocalPosition(t->localPosition() + Axis() * (deltaPosX / d[k]));
    }
    lastParentX = now;
}

// Without a car the coordinate stays 0 and the layers rest.
float MG_Chase_BG::Coordinate() const { return car ? car->transform()->position().z : 0.0f; }
float Miami_Sky_BG::Coordinate() const { return car ? car->transform()->position().x : 0.0f; }

static const auto kReg = eng::Register<ChaseParallax, eng::Component>("ChaseParallax")
                             .Field("backgruound1", &ChaseParallax::backgruound1)
                             .Field("backgruound2", &ChaseParallax::backgruound2)
                             .Field("backgruound3", &ChaseParallax::backgruound3)
                             .Field("backgruound4", &ChaseParallax::backgruound4)
                             .Field("backgruound5", &ChaseParallax::backgruound5)
                             .Field("car", &ChaseParallax::car);
static const auto kRegStreet = eng::Register<MG_Chase_BG, ChaseParallax>("MG_Chase_BG");
static const auto kRegSky = eng::Register<Miami_Sky_BG, ChaseParallax>("Miami_Sky_BG");

}  // namespace zot
