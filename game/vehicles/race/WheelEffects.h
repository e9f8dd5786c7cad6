// One buggy wheel's skid: its looping skid sound (attached to the buggy, started only while skidding)
// and the skid dust the buggy's first particle system throws from under the wheel.
#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class ParticleSystem;
class Wheel;
}  // namespace eng

namespace zot {

class WheelEffects : public eng::Component {
public:
    std::string car_skid_path = "event:/VEHICLE/Dunebuggy/SkidLOOP";
    eng::AudioInstance skidSound;
    float skidIntensityValue = 0.0f;
    eng::Ref<eng::ParticleSystem> skidParticles;
    eng::Ref<eng::Wheel> m_WheelCollider;
    bool PlayingAudio = false;

    void Start() override;
    void OnDestroy() override;
    void UpdateSkidIntensity(float skidIntensity);
    void PlayAudio();
    void StopAudio();
};

}  // namespace zot
