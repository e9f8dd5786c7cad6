// The heroes' car. One hero drives (steering and throttle on "SteeringY0" and "AcceleratorY0") and the other
// rides beside him working the horn ("Attack0"), the nitro ("Attack1") and the super horn ("Block"); with
// two human players the first drives and the second is the passenger, one player does both. The car's
// stamina, `tAcceleration`, grows back over time and crashes take from it. During the opening it drives
// itself. It also keeps the speedometer needle, the speed lights and the engine sound.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/vehicles/chase/Chase_Car.h"

namespace eng {
class GameObject;
class InputPlayer;
class ParticleSystem;
class SpriteRendererBase;
class Transform;
}  // namespace eng

namespace zot {

class ChaseSkillIcon;
class HUDPlayerSkillButton;
class MobileInputManager;

class Chase_Cadillac : public Chase_Car {
public:
    int playerOne = -1, playerTwo = -1;       // the driver's and the passenger's slot; -1 for none
    eng::InputPlayer* rePlayerOne = nullptr;  // their input players (they live as long as the program)
    eng::InputPlayer* rePlayerTwo = nullptr;
    eng::Ref<ChaseSkillIcon> hornIcon, nitroIcon, superHornIcon;
    eng::Ref<HUDPlayerSkillButton> gasSkillButton;
    eng::Ref<eng::Transform> lancettaSpeed;  // the speedometer needle
    eng::Ref<eng::GameObject> brokenGlass;   // inactive template of the cracked windscreen
    std::string car_engine_path = "event:/VEHICLE/Bullcar/BullEngine";
    eng::AudioInstance engineSound;
    float RPM = 0.0f;
    int playerCount = 1;  // humans assumed when the scene starts with nobody joined
    float TURBO = 1.0f;   // accelerator multiplier, 1.5 while the nitro burns
    std::array<float, 4> maxSpeedsByPhase{10.0f, 20.0f, 20.0f, 25.0f};  // by phase + 1
    float tAcceleration = 20.0f;
    std::vector<eng::Ref<eng::SpriteRendererBase>> mphSprites;
    std::array<float, 8> mphSpeeds{45, 49, 53, 57, 61, 65, 70, 88};
    eng::Ref<MobileInputManager> mobileInputManager;
    bool fakeController = false;
    float rpm_min = 620.0f, rpm_max = 2000.0f;
    float accelerator = 0.0f, steering = 0.0f;
    eng::Ref<eng::GameObject> gamepadTriggerHint;
    bool isDumb = true;  // a gamepad driver has not pressed the throttle yet
    float lancettaRotationZGoal = 160.0f;
    eng::Vec3 lancettaRotationEuler;
    eng::Ref<eng::ParticleSystem> glassParticle;
    eng::Tween tw;

    // The passenger's skills.
    std::vector<eng::Ref<eng::SpriteRendererBase>> nitroLights;
    eng::Ref<eng::ParticleSystem> nitroLensFlareParticle, turboParticleSystem, waveParticleSystem;
    std::array<eng::AudioInstance, 4> hornSlots;
    std::array<std::string, 4> car_horns_paths{"event:/LEVELS/HIGHWAY/BigHorn_LOOP", "event:/VEHICLE/Dunebuggy/Horn_A",
                                               "event:/VEHICLE/Dunebuggy/Horn_B", "event:/VEHICLE/Dunebuggy/Horn_C"};
    std::string car_horn_path = "event:/VEHICLE/Dunebuggy/Horn_B";
    eng::AudioInstance hornSound, boostSound;
    float cdSuperHorns = 5.0f, timerSuperHorns = 0.0f;
    bool superhornsInCooldown = false;
    float cdNitro = 8.9f, nitroDuration = 3.5f;
    bool nitroInUse = false, nitroInCooldown = false;
    float nitroInUseTimer = 0.0f, nitroCooldownTimer = 0.0f;

    void Start() override;
    void OnEnable() override {}           // keeps the lane values it has
    void UpdateNearestLane() override {}  // nearestLane keeps its first 0
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const eng::Collision& c) override;
    void OnDestroy() override;
    // The heroes' car with its driver and passenger, and the passenger's three skills with their lights.
    void ShowIn(PlayerView& view) override;

    // Obstacles ask for a pad rumble; the car makes none.
    void VibrateGamepad(float, float, float) {}
    static eng::Routine StopVibrateGamePad(eng::Ref<Chase_Cadillac> self, float duration);

    // The stamina's range in a phase for a difficulty (0 easy .. 2 hard).
    static float MinAcceleration(int phase, int difficulty);
    static float MaxAcceleration(int phase);
    // What a crash at `relativeSpeed` takes from the stamina.
    static float CrashLoss(float relativeSpeed);
    // The needle's goal angle for a forward speed.
    static float NeedleGoal(float forwardSpeed) { return forwardSpeed * -8.0f + 160.0f; }
    // One frame of the needle toward its goal.
    static float NeedleStep(float angle, float goal, float dt);

private:
    void ClampAcceleration();
    void UpdatePlayer1Controls();
    void UpdatePlayer2Controls();
    void AIFixedUpdate();
    void Horn(bool press, bool release);
    void Nitro(bool press, bool release);
    void SuperHorn(bool press, bool release);
    void BlastAhead();
    void Countdowns();
    int phaseIndex() const;
};

}  // namespace zot
