/*
 * Starts the engine event and, for a buggy whose path is not kOpponentsEngine, feeds it each frame
 * from the CarController's speed, throttle and flight state. The static Next functions work out
 * one frame's step from plain values, while Update holds the running state and sends it to the
 * sound. Start must run before Update has an effect, and OnDestroy gives the instance back.
 */
#include "game/vehicles/race/CarAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/RigidBody.h"
#include "game/audio/AudioManager.h"
#include "game/vehicles/race/CarController.h"

namespace zot {

// Moves at most one gear a call, so a jump from gear 1 to 72 mph takes three calls to reach gear
// 4. A speed exactly on a limit changes nothing, and the clamp keeps the lookup inside the table.
int CarAudio::NextGear(int gear, float speedMph, const std::array<float, 7>& tops, int gearCount, bool& clicked) {
    clicked = false;
    const auto top = [&](int g) { return tops[static_cast<std::size_t>(std::clamp(g, 0, 6))]; };
    if (speedMph > top(gear) && gear < gearCount) {
        clicked = true;
        return gear + 1;
    }
    if (gear >= 2 && speedMph < top(gear - 1)) {
        clicked = true;
        return gear - 1;
    }
    return gear;
}

// The target at a body speed of 20 is 1320. Frames of 1/35 second or longer land on it at once.
float CarAudio::NextRpm(float rpm, float bodySpeed, float dt) {
    return eng::Mathf::Lerp(rpm, 620.0f + bodySpeed * 35.0f, eng::Mathf::Clamp(dt * 35.0f, 0.0f, 1.0f));
}

// Reverse throttle sounds like forward throttle of the same size; half throttle aims at 40 on the
// ground and 50 in the air.
float CarAudio::NextPitch(float pitch, float throttle, bool flying, float dt) {
    return eng::Mathf::Lerp(pitch, std::fabs(throttle) * (flying ? 100.0f : 80.0f),
                            eng::Mathf::Clamp(dt * 20.0f, 0.0f, 1.0f));
}

void CarAudio::Start() {
    car_ = eng::Ref<CarController>(GetComponent<CarController>());
    isPlayer = car_engine_path != kOpponentsEngine;
    engineSound = eng::Audio::GetEvent(car_engine_path).CreateInstance();
    AudioManager::Follow(engineSound, transform());
    engineSound.Start();
    rpmParameter = engineSound.GetParameter("RPM");
    pitchParameter = engineSound.GetParameter("Pitch");
    m_StartedSound = true;
}

void CarAudio::Update() {
    CarController* car = car_.Get();
    if (!isPlayer || !m_StartedSound || !car) return;
    if (ClicksGears()) {
        bool clicked = false;
        marcia = NextGear(marcia, car->CurrentSpeed(), MarciaMaxSpeeds, marciaCount, clicked);
        if (clicked) AudioManager::PlayOneShot(kGearClick, gameObject());
    }
    const eng::RigidBody* body = car->m_Rigidbody.Get();
    const float dt = eng::Time::Delta();
    RPM = NextRpm(RPM, body ? body->speed() : 0.0f, dt);
    pitch = NextPitch(pitch, car->AccelInput, car->isFlyng, dt);
    pitchParameter = pitch;
    rpmParameter = RPM;
    engineSound.SetParameter("Pitch", pitch);
    engineSound.SetParameter("RPM", RPM);
}

// Ends the updates from Update; the event itself is stopped in OnDestroy.
void CarAudio::StopSound() { m_StartedSound = false; }

void CarAudio::OnDestroy() {
    if (!engineSound.IsValid()) return;
    engineSound.Stop(eng::AudioStopMode::Immediate);
    engineSound.Release();
}

static const auto kReg = eng::Register<CarAudio, eng::Component>("CarAudio")
                             .Field("car_engine_path", &CarAudio::car_engine_path)
                             .Field("marciaCount", &CarAudio::marciaCount)
                             .Field("useGear", &CarAudio::useGear)
                             .Method("StopSound", &CarAudio::StopSound);

}  // namespace zot
