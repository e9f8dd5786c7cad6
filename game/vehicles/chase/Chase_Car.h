// Every vehicle of the car chase is a Chase_Car: a rigid body driving along z in one of the street's four
// lanes. Each physics step it sweeps a box ahead and matches the speed of the vehicle it finds there, steers
// across to a new lane by bouncing over the lane's centre until it settles, gets out of the way when the
// heroes honk at it, and shakes on a collision. Each frame it draws itself from five direction sprites with
// two wheel frames, and a traffic car gives itself back to the traffic pool once it is too far from the
// heroes. The heroes' car, the truck, the hostile cars and the motorbikes replace some of these steps.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/devtools/ShownInTheView.h"
#include "game/vehicles/PauseHold.h"

namespace eng {
class BoxCollider;
class RigidBody;
class SpriteRendererBase;
class ToolkitSprite;
struct Collision;
struct RaycastHit;
}  // namespace eng

namespace zot {

// Which way a car is changing lanes. UP goes to the next lower lane index (higher on screen, -x), DOWN to
// the next higher one (+x). BREAK and HIT are never set.
enum class ChaseCarState { FORWARD = 0, UP = 1, DOWN = 2, BREAK = 3, HIT = 4 };
// The drawn direction: an index into the sprite suffix tables.
enum class CarDirection { FORWARD = 0, LEFT01 = 1, LEFT02 = 2, RIGHT01 = 3, RIGHT02 = 4 };

class Chase_Car : public eng::Component, public ShownInTheView {
public:
    eng::Ref<eng::RigidBody> rigidbody;               // taken from the car's own object on the first frame
    float acceleration = 0.4f;                        // driving force per unit mass
    float old_acceleration = 0.4f;                    // what the collision counter's end restores
    float maxSpeed = 25.0f;                           // the car's own top speed
    float tMaxSpeed = 25.0f;                          // the target speed of the moment
    eng::Ref<eng::SpriteRendererBase> spriteToColor;  // tinted with a random colour when enabled
    int myLane = 0;       // the lane the car drives in or moves to; clamped to 0..3 before each use
    int nearestLane = 0;  // the lane whose centre is nearest, as last computed
    ChaseCarState state = ChaseCarState::FORWARD;
    eng::Ref<eng::ToolkitSprite> carSprite, coloredSprite, carWheelsSprite, carShadowSprite;
    std::string carSpriteName;  // the stem of all the car's sprite names
    std::array<std::string, 5> carRotationSuffix02{"_000", "_001-N", "_002-N", "_001-S", "_002-S"};
    std::array<std::string, 5> carRotationSuffixWheels02{"-000", "-001-N", "-002-N", "-001-S", "-002-S"};
    std::string car_precolor_suffix01 = "_precolor";
    std::string car_wheel_suffix01 = "_wheels";
    std::string car_shadow_suffix01 = "_shadow";
    std::string car_wheel_suffix03 = "_001";  // the wheel frame shown now
    std::string car_wheel_suffix03a = "_001";
    std::string car_wheel_suffix03b = "_002";
    CarDirection direction = CarDirection::FORWARD;
    CarDirection lastDirection = CarDirection::FORWARD;  // when the sprites were last set
    eng::Ref<eng::BoxCollider> collider;
    float lastZ = 0.0f;  // distance since the last wheel frame change
    eng::Vec3 changeLaneVector;
    float distanceFromMyLane = 0.0f;
    float obstacleDistanceFront = 9999.0f;  // free distance ahead (9999: nothing seen)
    float obstacleDistanceTop = 999.0f;     // ... in the lane above (index - 1); 0 in lane 0
    float obstacleDistanceBot = 999.0f;     // ... in the lane below (index + 1); 0 in lane 3
    int collisionCounter = 0;               // collisions not yet run out; positive while recovering

    // The first-frame set-up: body, collider and the random start values. Derived cars replace it.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const eng::Collision& c) override;
    // A car of the street in the heroes' way, driving along it.
    void ShowIn(PlayerView& view) override;

    virtual void UpdateNearestLane();
    virtual void CheckForFreeLanes();
    // Honked at by the heroes: moves to the freer side lane when one offers more than 7 units.
    void BeepBeep();
    // The chase car a horn at `carPosition` reaches: the first thing a small sphere meets from 3 units
    // ahead along the street over 10 units, when it is a chase car other than `self`.
    static Chase_Car* HonkedAt(const eng::Vec3& carPosition, const Chase_Car* self = nullptr);
    // 2.5 s after each collision: the counter falls, and the acceleration comes back with the last one.
    void CollisionCounterEnd();
    // Calls CollisionCounterEnd 2.5 s of play from now: the wait stands still behind the pause menu.
    void CollisionCounterEndLater();

    // Draws the car turned to `d` (the exit's guide turns the cars it takes over).
    void ShowDirection(CarDirection d) {
        direction = lastDirection = d;
        SetSprites(d);
    }

    // The lane of a local x: each lane reaches 2 units past its centre.
    static int LaneOf(float x);
    // The centre x of lane `lane`, clamped to 0..3 first.
    static float LaneX(int lane);
    // The drawn direction for a sideways speed: inside +-0.1 straight, past +-`second` the second tilt;
    // exactly +-0.1 keeps `previous`.
    static CarDirection DirectionFor(float vx, CarDirection previous, float second = 0.25f);
    // The current chase phase (-1 before the chase runs or without a manager).
    static int Phase();

protected:
    // First in every fixed step of a chase car: true behind the pause menu, where the car is held still
    // and the step drives nothing; its frame updates skip their work there too (GameState_PAUSE::IsUp).
    bool HeldForPause() { return pauseHold_.Hold(rigidbody.Get()); }
    // Sets body, overlay, wheel and shadow sprites for `d` by the naming rule.
    void SetSprites(CarDirection d);
    // Advances the wheels by this frame's distance, toggling the wheel frame every unit.
    void AnimateWheels();
    // The drawn direction from the body's sideways speed (0 while recovering when `straightWhileHit`).
    void UpdateDirection(bool straightWhileHit, float second = 0.25f);
    // The half-length (z extent) of the car's own collider.
    float HalfLength() const;
    eng::Vec3 HalfExtents() const;
    // The rigid body a sweep hit stands for: its own, or, for a "ColliderBody", its grandparent's.
    static eng::RigidBody* BodyOf(const eng::RaycastHit& hit);
    // The distance to a hit body's object minus both half-lengths (the other's when it is a chase car).
    float GapTo(eng::RigidBody* body, const eng::Vec3& from) const;
    // Sweeps the lane `lane` from `behind` units behind the car, forward up to `reach`: the gap to the
    // first chase car or other object found there, 999 when none.
    float SideGap(int lane, float behind, float reach) const;
    // The lane-change bounce over the lane centre; a FORWARD car off its lane adopts the nearest lane when
    // `adopt`; a car that settles on its lane drives straight on.
    void KeepLane(bool adopt);
    // What a FORWARD car off its lane's centre does: stay as it is, take the nearest lane, or take it and
    // turn toward it.
    enum class OffLane { KEEP, ADOPT, ADOPT_AND_TURN };
    // The bounce alone: true while the car is off its lane's centre, steering back over it; false, with
    // no lane change left, once it is on it (what a settled car does then is each car's own).
    bool SteerToLane(OffLane forward);
    // The target speed behind a body of speed `otherSpeed`, or toward maxSpeed.
    void FollowSpeed(float otherSpeed, float step);
    // The acceleration-mode push toward forward + the lane change while below the target speed, else the
    // lane change alone.
    void Drive(float size);
    // The collision response every chase car shares: counter, lane and the body's shake.
    void CountCollision();

private:
    PauseHold pauseHold_;
};

}  // namespace zot
