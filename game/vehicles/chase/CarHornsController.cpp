/*
 * Overrides the parts of CarController that differ on a straight street. GroundPush accelerates
 * the body along world axes, and SteerHelper overwrites its rotation from the steering angle, so
 * the heading never decides where the push goes. CheckForWheelSpin follows flight, landing and
 * skidding, and OnImpact answers collisions with rumble, sound and particles.
 */
#include "game/vehicles/chase/CarHornsController.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "engine/render/Effects.h"
#include "game/audio/AudioManager.h"
#include "game/vehicles/chase/Chase_Car.h"
#include "game/vehicles/race/CarUserControl.h"
#include "game/vehicles/race/WheelEffects.h"

namespace zot {
namespace {

// The handle is released straight away because nothing here stops or moves the sound later.
void OneShotAt(const std::string& path, const eng::Vec3& at) {
    eng::AudioInstance e = AudioManager::PlayEvent(path, at);
    if (e.IsValid()) e.Release();
}

}  // namespace

eng::Quat CarHornsController::Heading(float steerAngle) { return eng::Quat::AngleAxis(steerAngle, eng::Vec3::up()); }

void CarHornsController::Move(float steering, float accel, float footbrake, float handbrake, bool nitro) {
    MoveSteps(steering, accel, footbrake, handbrake, nitro, false);
}

void CarHornsController::GroundPush(float accel) {
    eng::RigidBody* body = m_Rigidbody.Get();
    // The factor shrinks as the car gains speed: 25 at a standstill, 10 at speed 20 and 1 from 29
    // upwards. It never reaches zero, so the throttle keeps some effect at any speed.
    body->AddForce(eng::Vec3::forward() * accel * eng::Mathf::Clamp(30.0f - body->speed(), 1.0f, 25.0f),
                   eng::ForceMode::Acceleration);
    // The steering slides the car across the street.
    body->AddForce(eng::Vec3::right() * m_SteerAngle, eng::ForceMode::Acceleration);
}

void CarHornsController::SteerHelper() {
    eng::RigidBody* body = m_Rigidbody.Get();
    const bool grounded = AllWheelsGrounded();
    // The whole rotation is replaced, so pitch and roll are levelled too, on the ground and in the
    // air alike.
    body->SetRotation(grounded && m_SteerAngle == 0.0f ? eng::Quat::identity() : Heading(m_SteerAngle));
    // The heading is the steering's alone: no spin left over from a bump turns it on within the step.
    const eng::Vec3 w = body->angularVelocity();
    body->SetAngularVelocity({w.x, 0.0f, w.z});
}

void CarHornsController::CheckForWheelSpin() {
    eng::RigidBody* body = m_Rigidbody.Get();
    DetectFlight();
    // Flying before and not now marks the step of landing, so the thud sounds once per fall and
    // only for the player's car.
    if (wasFlyng && !isFlyng && gameObject()->name() == kPlayerCar) OneShotAt(car_fall_path, transform()->position());
    if (isFlyng) {
        Skidding = false;
        return;
    }
    const eng::Vec3 v = body->velocity();
    // A body at rest has no direction to measure, so its angle counts as zero.
    const float angle = v.SqrLength() > 0.0f ? eng::Vec3::Angle(v, transform()->forward()) : 0.0f;
    // Moving at speed 5 and 40 degrees off the nose is a skid; at 20 degrees, or at speed 1 or
    // less, it is not.
    Skidding = body->speed() > 1.0f && angle > 30.0f;
    WheelEffects* wheel0 = m_WheelEffects.empty() ? nullptr : m_WheelEffects[0].Get();
    if (!wheel0) return;
    // The first wheel alone carries the skid sound. PlayingAudio is checked so that a skid lasting
    // many steps does not restart it.
    if (Skidding && !wheel0->PlayingAudio) wheel0->PlayAudio();
    else if (!Skidding && wheel0->PlayingAudio) wheel0->StopAudio();
}

void CarHornsController::OnImpact(const eng::Collision& c) {
    const float v = c.relativeVelocity.Length();
    // An impact at 5 gives 0.5, 0.5 and 0.05. This comes before the object check, so a hit without
    // an object rumbles too.
    if (CarUserControl* user = GetComponent<CarUserControl>()) user->VibrateGamepad(v / 10.0f, v / 10.0f, v / 100.0f);
    if (!c.gameObject) return;
    if (c.gameObject->GetComponent<Chase_Car>()) {
        PlayAt(car_hit_path, v * 0.5f);
        PlayAt(car_fall_path, v);
        if (eng::ParticleSystem* glass = glassParticle.Get()) {
            if (!c.contacts.empty()) glass->transform()->SetPosition(c.contacts.front().point);
            const eng::RigidBody* body = m_Rigidbody.Get();
            // The speed is cut to a whole number before doubling: 12.7 emits 24 particles.
            glass->Emit(2 * static_cast<int>(body ? body->speed() : 0.0f));
        }
    } else if ((c.gameObject->name() == "Cube" || c.gameObject->name() == "Platform") &&
               gameObject()->name() == kPlayerCar) {
        OneShotAt(kWoodSmash, transform()->position());
    }
}

static const auto kReg = eng::Register<CarHornsController, CarController>("CarHornsController")
                             .Field("glassParticle", &CarHornsController::glassParticle);

}  // namespace zot
