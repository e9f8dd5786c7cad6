// The horn car's driving model: the race buggy's, made for the chase's straight street. It pushes along
// the street (+z) rather than its own nose, slides across the lanes by the steering, always points along
// the street turned by the steering angle, and meets the traffic with crash sounds and flying glass.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Quat.h"
#include "game/vehicles/race/CarController.h"

namespace eng {
class ParticleSystem;
}

namespace zot {

class CarHornsController : public CarController {
public:
    static constexpr const char* kPlayerCar = "DuneBuggy_PLAYER";
    static constexpr const char* kWoodSmash = "event:/OBJECT/WoodBoxSmash";

    eng::Quat velRotation = eng::Quat::identity();  // kept for the scenes that set it; nothing reads it
    eng::Ref<eng::ParticleSystem> glassParticle;

    void Move(float steering, float accel, float footbrake, float handbrake, bool nitro) override;
    void SteerHelper() override;
    void CheckForWheelSpin() override;
    void OnImpact(const eng::Collision& c) override;

    // The body's heading for a steering angle: along +z turned by `steerAngle` degrees about up.
    static eng::Quat Heading(float steerAngle);

protected:
    void GroundPush(float accel) override;
};

}  // namespace zot
