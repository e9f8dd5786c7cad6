// A buggy's engine sound: one looping event attached to the buggy. For the human's buggy it follows the
// buggy each frame: the engine's revs rise with the body's speed, its pitch with the throttle (higher in
// the air), and a gear click plays as the speed passes each gear's top. The opponents' buggies play their
// engine with the event's own values.
#pragma once

#include <array>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class CarController;

class CarAudio : public eng::Component {
public:
    static constexpr const char* kOpponentsEngine = "event:/VEHICLE/Dunebuggy/BuggyEnemies";
    static constexpr const char* kGearClick = "event:/VEHICLE/Dunebuggy/Gear";

    std::string car_engine_path = kOpponentsEngine;
    eng::AudioInstance engineSound;
    float rpmParameter = 0.0f, pitchParameter = 0.0f;  // the sound's "RPM" and "Pitch", as last sent
    float RPM = 0.0f;
    float pitch = 0.0f;
    bool isPlayer = true;
    bool m_StartedSound = false;
    int marcia = 1;  // the gear the sound is in
    int marciaCount = 6;
    std::array<float, 7> MarciaMaxSpeeds{22, 50, 65, 70, 73, 75, 88};  // each gear's top, miles per hour
    bool useGear = true;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void StopSound();

    // One frame's gear change at `speedMph` from `gear`: up past the gear's top, down below the one under
    // it. Answers the new gear; `clicked` tells whether it changed.
    static int NextGear(int gear, float speedMph, const std::array<float, 7>& tops, int gearCount, bool& clicked);
    // The revs and the pitch one frame of `dt` moves toward their targets.
    static float NextRpm(float rpm, float bodySpeed, float dt);
    static float NextPitch(float pitch, float throttle, bool flying, float dt);

protected:
    // Whether the gear clicks play (the horn car's engine has none).
    virtual bool ClicksGears() const { return useGear; }

private:
    eng::Ref<CarController> car_;
};

}  // namespace zot
