// The laboratory's service elevator. The car stands still on screen while the shaft behind it scrolls
// up; enemies jump onto the car on the way down, and when the fat one lands the cables give way: the car
// plunges with flickering light and crashes at the bottom, leaving everyone inside lying stunned.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"

namespace eng {
struct Collision;
class GameObject;
class ParticleSystem;
class RigidBody;
class SpriteRendererBase;
class Transform;
}  // namespace eng

namespace zot {

class Character;
class CharacterDrawer;

// The descent, its speed and sound, the breakdown and the crash.
class LVL_LAB_Elevator : public eng::Component {
public:
    static constexpr const char* OBJECT_NAME = "ELEVATOR_SCRIPT";
    static constexpr const char* SFX_MOVE = "event:/LEVELS/LAB/ENVIROMENT/ElevatorMove";
    static constexpr const char* SFX_FALL = "event:/LEVELS/LAB/ENVIROMENT/ElevatorFall";
    static constexpr const char* SFX_STOP = "event:/LEVELS/LAB/ENVIROMENT/ElevatorStop";
    static constexpr float kBottom = -10.0f;     // the shaft's height at the arrival
    static constexpr float kCruiseSpeed = 0.8f;  // reached over kRampTime
    static constexpr float kRampTime = 30.0f;
    static constexpr float kFallSpeed = 35.0f;    // after the cables give way
    static constexpr float kCrashRadius = 10.5f;  // who is in the car at the crash
    static constexpr float kHeroStunTime = 4.5f;

    eng::Ref<eng::Transform> background;  // the shaft, scrolling up
    float backgroundSpeed = 0.0f;         // units per second
    bool isMoving = false;
    bool isBroken = false;
    eng::Ref<eng::ParticleSystem> damagedParticles;   // during the fall
    eng::Ref<eng::ParticleSystem> damagedParticles2;  // after the crash
    eng::Tween speed;
    eng::Tween shakeTween;
    eng::AudioInstance elevatorSoundEvent;
    float elevatorSpeed = 0.0f;                // the sound's "Speed"
    eng::Ref<CharacterDrawer> enemyFatDrawer;  // the fat enemy lying on the grid after the crash

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartElevator();
    void Damaged();
    void FadeOutFlicker();
    void FadeInFlicker();
    void FadeOut();
    void FadeIn();
    void StopFareCoseStraneCicciobombo();

    bool arrived() const { return _arrived; }

private:
    void Arrive();
    void ReleaseSound();
    bool _arrived = false;
};

// The car's arrival and the door closing, with its button lamps.
class LVL_LAB_ElevatorDoor : public eng::Component {
public:
    static constexpr const char* SFX_DOOR = "event:/LEVELS/LAB/ENVIROMENT/ElevatorDoor";

    eng::Ref<eng::GameObject> door;
    eng::Ref<eng::GameObject> elevator;
    eng::Ref<eng::SpriteRendererBase> greenButton;
    std::vector<eng::Ref<eng::GameObject>> redLamps;

    void OnEnable() override;
    void StartElevatoDoor();

    // Whether the green button is lit `t` seconds after the door started (before 0.5 s it is as it was).
    static bool GreenOnAt(float t);
    static bool RedOnAt(float t);

private:
    eng::Routine Lamps(eng::Ref<LVL_LAB_ElevatorDoor> self);
    void SetGreen(bool on);
    void SetRed(bool on);
    eng::RoutineHandle lamps_;
};

// An enemy that jumps onto the car: ordinary, strong (knocks down who stands near its landing) or fat
// (breaks the elevator).
class LVL_LAB_EnemyJump : public eng::Component {
public:
    static constexpr float kPower = 4.0f;
    static constexpr float kTime = 0.5f;
    static constexpr float kStrongRadius = 1.75f;
    static constexpr float kFatRadius = 1.5f;

    bool isStrong = false;
    bool isFat = false;
    eng::Ref<Character> character;
    bool isJumpCompleted = false;
    eng::Ref<eng::Transform> jumpTarget;  // where the scene's call sends it (its local position)

    // Towards `pos` in the parent's space.
    void Jump(const eng::Vec3& pos);
    // The scene's call: towards the local position of `jumpTarget`.
    void JumpToTarget();
    void EndJump();
    void StartAI();
    void DestroyRigidbody();
    void OnCollisionEnter(const eng::Collision& collision) override;

    // The flowchart it fights with once down.
    std::string Chart() const;

private:
    eng::Routine Poses(eng::Ref<LVL_LAB_EnemyJump> self);
    void HitAround(float radius);
    eng::Tween jump_;
};

// An enemy put on a platform that runs along it and drops to the ground.
class LVL_LAB_EnemyRunAndJump : public eng::Component {
public:
    static constexpr float kRunSpeed = 16.0f;
    static constexpr float kLeftStop = 50.0f;   // running towards -x it drops past here
    static constexpr float kRightStop = 42.0f;  // running towards +x

    eng::Ref<Character> character;
    eng::Ref<eng::RigidBody> character_rigidbody;
    std::string platform_name;
    bool dx = true;  // towards -x
    bool isJumpCompleted = false;

    void Jump(const std::string& platform, bool dx);
    // The scene's call, with the platform and side set on the component.
    void JumpFromPlatform();
    void StartAI();
    void DestroyRigidbody();
    void OnCollisionEnter(const eng::Collision& collision) override;

    // Whether the run is still going at x for the side.
    static bool StillRunning(float x, bool dx);

private:
    eng::Routine Run(eng::Ref<LVL_LAB_EnemyRunAndJump> self);
};

}  // namespace zot
