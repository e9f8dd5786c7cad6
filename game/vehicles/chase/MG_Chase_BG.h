// The chase's parallax: the street's five background layers fall back against the heroes' car's progress
// (a sixth to a twelfth of it), and the sky's five layers drift against its sideways moves.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class SpriteRendererBase;
}  // namespace eng

namespace zot {

class ChaseParallax : public eng::Component {
public:
    eng::Ref<eng::SpriteRendererBase> backgruound1, backgruound2, backgruound3, backgruound4, backgruound5;
    eng::Ref<eng::GameObject> car;  // the heroes' car
    float lastParentX = 0.0f;       // the car's coordinate last frame
    float deltaPosX = 0.0f;

    void Start() override;
    void Update() override;

protected:
    virtual float Coordinate() const = 0;  // the car coordinate the layers follow
    virtual eng::Vec3 Axis() const = 0;    // the way the layers move, per unit of it
    virtual std::array<float, 5> Divisors() const = 0;
};

class MG_Chase_BG : public ChaseParallax {
protected:
    float Coordinate() const override;
    eng::Vec3 Axis() const override { return {0, 0, -1}; }
    std::array<float, 5> Divisors() const override { return {6, 7, 8, 9, 12}; }
};

class Miami_Sky_BG : public ChaseParallax {
protected:
    float Coordinate() const override;
    eng::Vec3 Axis() const override { return {0, 0, -1}; }
    std::array<float, 5> Divisors() const override { return {10, 15, 20, 25, 30}; }
};

}  // namespace zot
