// The truck the heroes chase. While pursued it cruises toward the work area at its own pace; once the heroes
// have reached it, it sets its target speed each frame by the gap to their car, so that it keeps a few units
// ahead of them: racing when it falls behind, easing off when it pulls away. It changes lanes to pass
// traffic and goes round the work area's barriers on their free side, read from their parents' names.
#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "game/vehicles/chase/Chase_Car.h"

namespace eng {
class ParticleSystem;
class TextMesh;
}  // namespace eng

namespace zot {

class Chase_Obstacle;

class Chase_BOSS : public Chase_Car {
public:
    eng::Ref<eng::TextMesh> distanceTextMesh;  // the distance to the heroes' car, each frame
    std::string car_engine_path = "event:/VEHICLE/Truck/TruckEngine";
    eng::AudioInstance engineSound;
    float engineSpeed = 9.0f;  // the engine sound's "Speed"
    std::string workAreaName = "WorkArea";
    std::string workAreaTop = "Hight";
    std::string workAreaMid = "Medium";
    std::string workAreaBot = "Bot";
    eng::Ref<eng::ParticleSystem> glassParticle;

    struct Pace {
        float tMaxSpeed, acceleration;
    };
    // The target speed and acceleration alongside the heroes: `bz` the truck's z, `cz` the heroes'.
    static Pace PaceFor(float bz, float cz, float maxSpeed);

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const eng::Collision& c) override;
    void OnDestroy() override;

    void AvoidWorkingArea(Chase_Obstacle* obstacle);
};

}  // namespace zot
