/*
 * Start finds the wheel collider and the particle system and creates the sound instance; the other
 * methods then drive them. Sound and dust are separate: PlayAudio and StopAudio switch the loop,
 * while UpdateSkidIntensity sets its strength and throws dust at each call, whether or not the
 * loop is playing.
 */
#include "game/vehicles/race/WheelEffects.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "engine/render/Effects.h"
#include "game/audio/AudioManager.h"

namespace zot {

void WheelEffects::Start() {
    m_WheelCollider = eng::Ref<eng::Wheel>(GetComponent<eng::Wheel>());
    eng::Transform* root = transform()->root();
    // A particle system set through the registered field is kept; the search under the root runs
    // only without one.
    if (!skidParticles.Get())
        skidParticles =
            eng::Ref<eng::ParticleSystem>(root->gameObject()->GetComponentInChildren<eng::ParticleSystem>());
    if (eng::ParticleSystem* ps = skidParticles.Get()) ps->Stop();
    skidSound = eng::Audio::GetEvent(car_skid_path).CreateInstance();
    // The sound follows the wheel's grandparent, or the root when the hierarchy is shallower.
    eng::Transform* buggy =
        transform()->parent() && transform()->parent()->parent() ? transform()->parent()->parent() : root;
    AudioManager::Follow(skidSound, buggy);
}

// The instance was created in Start, so it is stopped and released here.
void WheelEffects::OnDestroy() {
    if (skidSound.IsValid()) {
        skidSound.Stop(eng::AudioStopMode::Immediate);
        skidSound.Release();
    }
}

void WheelEffects::UpdateSkidIntensity(float skidIntensity) {
    skidIntensityValue = skidIntensity;
    if (skidSound.IsValid()) skidSound.SetParameter("Intensity", skidIntensity);
    eng::ParticleSystem* ps = skidParticles.Get();
    eng::Wheel* w = m_WheelCollider.Get();
    if (!ps || !w) return;
    // The emitter is moved to the wheel's lowest point just before it emits, because wheels under
    // the same root can find the same system.
    ps->transform()->SetPosition(transform()->position() - transform()->up() * w->radius());
    ps->Emit(eng::Random::Int(1, 3));
}

// PlayingAudio records the request, even when no valid instance could start.
void WheelEffects::PlayAudio() {
    if (skidSound.IsValid()) skidSound.Start();
    PlayingAudio = true;
}

void WheelEffects::StopAudio() {
    if (skidSound.IsValid()) skidSound.Stop(eng::AudioStopMode::Immediate);
    PlayingAudio = false;
}

static const auto kReg = eng::Register<WheelEffects, eng::Component>("WheelEffects")
                             .Field("car_skid_path", &WheelEffects::car_skid_path)
                             .Field("skidParticles", &WheelEffects::skidParticles);

}  // namespace zot
