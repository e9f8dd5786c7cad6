/*
 * Moves a chase car along four lanes, where a lower index means a smaller x; state UP heads for
 * the lower lane and DOWN for the higher one. Update hands a car that is too far from the
 * manager's CarRoot back to the spawner and picks sprites from the sideways velocity. FixedUpdate
 * looks ahead, sets tMaxSpeed by what it finds, lets KeepLane turn myLane and state into
 * changeLaneVector, then pushes the body through Drive. Honks and crashes change myLane and state,
 * and the following physics steps carry the move out.
 */
#include "game/vehicles/chase/Chase_Car.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/devtools/StateDump.h"
#include "game/vehicles/chase/Chase_BOSS.h"
#include "game/vehicles/chase/Chase_NPC_Spawner.h"
#include "game/vehicles/chase/MG_Chase_Manager.h"

namespace zot {

namespace {

constexpr int kIgnoredLayer = 10;  // the road and its kerbs: no car reacts to touching them
// Larger than kSideFree on purpose: in CheckForFreeLanes a clear road ahead (9999) then beats a
// clear side lane (999), so a car with nothing before it stays in its lane.
constexpr float kFree = 9999.0f;
constexpr float kSideFree = 999.0f;
const std::array<float, 4> kDefaultLanes{7.0f, 11.0f, 15.0f, 19.0f};

// The manager's own array is returned by reference, so use it at once and don't keep it past the
// manager's life.
const std::array<float, 4>& Lanes() {
    MG_Chase_Manager* m = MG_Chase_Manager::Instance();
    return m ? m->StreetLanesX : kDefaultLanes;
}

// The four body tints traffic is painted with, each channel drawn from its range.
eng::Color RandomTint() {
    struct Range {
        float lo, hi;
    };
    static const Range kTints[4][3] = {{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}},
                                       {{0.9f, 1.0f}, {0.2f, 0.4f}, {0.2f, 0.4f}},
                                       {{0.2f, 0.35f}, {0.75f, 1.0f}, {0.35f, 0.5f}},
                                       {{0.1f, 0.2f}, {0.5f, 0.85f}, {0.9f, 1.0f}}};
    // The upper bound has to be exclusive, as there is no row 4. Row 0 gives pale tints; the
    // others lean to red, green and blue.
    const auto& t = kTints[eng::Random::Int(0, 4)];
    const float r = eng::Random::Float(t[0].lo, t[0].hi);
    const float g = eng::Random::Float(t[1].lo, t[1].hi);
    const float b = eng::Random::Float(t[2].lo, t[2].hi);
    return {r, g, b, 1.0f};
}

}  // namespace

// -1 without a manager, which matches none of the phases Update tests for.
int Chase_Car::Phase() {
    MG_Chase_Manager* m = MG_Chase_Manager::Instance();
    return m ? m->chase_phase : -1;
}

// Each lane reaches 2 units past its centre, which is half the default spacing: with the default
// lanes the borders lie at 9, 13 and 17, so x = 12.9 is lane 1 and x = 13 is lane 2. Anything
// beyond either end falls into the outer lane.
int Chase_Car::LaneOf(float x) {
    const auto& l = Lanes();
    if (x < l[0] + 2.0f) return 0;
    if (x < l[1] + 2.0f) return 1;
    if (x < l[2] + 2.0f) return 2;
    return 3;
}

// Out-of-range lanes are clamped, so -1 gives the x of lane 0 and callers may pass a lane they
// have not checked.
float Chase_Car::LaneX(int lane) { return Lanes()[static_cast<std::size_t>(std::clamp(lane, 0, 3))]; }

CarDirection Chase_Car::DirectionFor(float vx, CarDirection previous, float second) {
    if (vx > -0.1f && vx < 0.1f) return CarDirection::FORWARD;
    if (vx < -second) return CarDirection::LEFT02;
    if (vx < -0.1f) return CarDirection::LEFT01;
    if (vx > second) return CarDirection::RIGHT02;
    if (vx > 0.1f) return CarDirection::RIGHT01;
    return previous;
}

void Chase_Car::Start() {
    rigidbody = GetComponent<eng::RigidBody>();
    collider = GetComponent<eng::BoxCollider>();
    acceleration = old_acceleration = eng::Random::Float(9.3f, 11.4f);
    maxSpeed = tMaxSpeed = eng::Random::Float(17.0f, 22.0f);
}

// The lane is taken from where the car stands now, so the position must be set before the car is
// enabled; otherwise it steers for the lane of its old place.
void Chase_Car::OnEnable() {
    // Cars enabled within one second draw the same tint, as the seed is the clock's whole seconds.
    eng::Random::Seed(static_cast<std::uint64_t>(std::floor(eng::Time::Now())) * 1000u);
    if (eng::SpriteRendererBase* s = spriteToColor.Get()) s->SetColor(RandomTint());
    UpdateNearestLane();
    myLane = nearestLane;
}

void Chase_Car::UpdateNearestLane() { nearestLane = LaneOf(transform()->localPosition().x); }

// The direction's number indexes the suffix tables, so their order must follow the CarDirection
// enum. Sprite names are glued from carSpriteName and these parts, and layers the car lacks are
// skipped.
void Chase_Car::SetSprites(CarDirection d) {
    const auto i = static_cast<std::size_t>(d);
    if (eng::ToolkitSprite* s = carSprite.Get()) s->SetSprite(carSpriteName + carRotationSuffix02[i]);
    if (eng::ToolkitSprite* s = coloredSprite.Get())
        s->SetSprite(carSpriteName + car_precolor_suffix01 + carRotationSuffix02[i]);
    if (eng::ToolkitSprite* s = carWheelsSprite.Get())
        s->SetSprite(carSpriteName + car_wheel_suffix01 + carRotationSuffixWheels02[i] + car_wheel_suffix03);
    if (eng::ToolkitSprite* s = carShadowSprite.Get())
        s->SetSprite(carSpriteName + car_shadow_suffix01 + carRotationSuffix02[i]);
}

void Chase_Car::UpdateDirection(bool straightWhileHit, float second) {
    eng::RigidBody* body = rigidbody.Get();
    // A car still counting a collision is drawn straight, however hard the crash throws it
    // sideways.
    const float vx = !body || (straightWhileHit && collisionCounter > 0) ? 0.0f : body->velocity().x;
    direction = DirectionFor(vx, direction, second);
    if (direction == lastDirection) return;
    SetSprites(direction);
    lastDirection = direction;
}

// The wheel picture flips after more than 1 unit of travel, so it turns faster with speed. At 15
// units a second and 0.02 s a frame, lastZ grows by 0.3 and flips on the fourth frame at 1.2; the
// surplus is dropped.
void Chase_Car::AnimateWheels() {
    eng::RigidBody* body = rigidbody.Get();
    lastZ += eng::Time::Delta() * (body ? body->speed() : 0.0f);
    if (lastZ <= 1.0f) return;
    car_wheel_suffix03 = car_wheel_suffix03 == car_wheel_suffix03a ? car_wheel_suffix03b : car_wheel_suffix03a;
    if (eng::ToolkitSprite* s = carWheelsSprite.Get())
        s->SetSprite(carSpriteName + car_wheel_suffix01 +
                     carRotationSuffixWheels02[static_cast<std::size_t>(direction)] + car_wheel_suffix03);
    lastZ = 0.0f;
}

void Chase_Car::OnDisable() { pauseHold_.Let(); }

void Chase_Car::Update() {
    if (GameState_PAUSE::IsUp()) return;
    const int phase = Phase();
    if (phase == 5) return;
    MG_Chase_Manager* m = MG_Chase_Manager::Instance();
    eng::Transform* root = m ? m->CarRoot.Get() : nullptr;
    if (root) {
        // Cars may be farther from the root in phase 2 before they are given back.
        const float range = phase == 2 ? 95.0f : 55.0f;
        if ((root->position() - transform()->position()).Length() > range) {
            if (Chase_NPC_Spawner* spawner = Chase_NPC_Spawner::Instance()) {
                spawner->ReturnACar(this);
                // The car now belongs to the spawner again, so nothing more is done to it this
                // frame.
                return;
            }
        }
    }
    UpdateDirection(true);
    AnimateWheels();
}

float Chase_Car::HalfLength() const {
    eng::BoxCollider* c = collider.Get();
    return c ? c->bounds().extents.z : 0.0f;
}

// The half-unit box stands in when there is no collider, so the casts still have a volume to
// sweep.
eng::Vec3 Chase_Car::HalfExtents() const {
    eng::BoxCollider* c = collider.Get();
    return c ? c->bounds().extents : eng::Vec3{0.5f, 0.5f, 0.5f};
}

// Some cars carry their collider on a "ColliderBody" object two levels below the one with the
// rigid body, so the body is fetched from the grandparent. Null when that hierarchy is too short
// or has no body; callers must check.
eng::RigidBody* Chase_Car::BodyOf(const eng::RaycastHit& hit) {
    eng::GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
    if (go && go->name() == "ColliderBody") {
        eng::Transform* p = go->transform()->parent();
        eng::Transform* gp = p ? p->parent() : nullptr;
        return gp ? gp->gameObject()->GetComponent<eng::RigidBody>() : nullptr;
    }
    return hit.rigidbody;
}

// Bumper to bumper: centre distance less both half lengths. Centres 12 apart with half lengths 2
// and 2.5 leave 7.5. A body without a Chase_Car gets no length taken off for itself, and
// overlapping cars can give a negative gap.
float Chase_Car::GapTo(eng::RigidBody* body, const eng::Vec3& from) const {
    float gap = (body->transform()->position() - from).Length() - HalfLength();
    if (Chase_Car* other = body->gameObject()->GetComponent<Chase_Car>()) gap -= other->HalfLength();
    return gap;
}

// Room in another lane. The cast starts `behind` units back so that cars alongside are found too,
// and `behind` is then taken off the gap: with half lengths of 2, a centre distance of 20 and
// `behind` 12, the result is 20 - 4 - 12 = 4. A hit on this car itself, or on something without a
// body, counts as free.
float Chase_Car::SideGap(int lane, float behind, float reach) const {
    const eng::Vec3 p = transform()->position();
    const eng::Vec3 from{LaneX(lane), p.y + 1.0f, p.z - behind};
    eng::RigidBody* body = rigidbody.Get();
    const auto hit = eng::Physics::BoxCast(from, HalfExtents(), eng::Vec3::forward(),
                                           body ? body->rotation() : eng::Quat::identity(), reach);
    if (!hit || hit->gameObject() == gameObject()) return kSideFree;
    eng::RigidBody* other = BodyOf(*hit);
    if (!other) return kSideFree;
    return GapTo(other, transform()->position()) - behind;
}

// Eases the speed limit toward the slower car ahead, or back to maxSpeed when that car is no
// hindrance. With a 0.02 step the first case closes a fifth of the difference: from 20 toward 10
// gives 18. The min keeps a long step from overshooting.
void Chase_Car::FollowSpeed(float otherSpeed, float step) {
    if (maxSpeed > otherSpeed) tMaxSpeed += (otherSpeed - tMaxSpeed) * std::min(1.0f, step * 10.0f);
    else tMaxSpeed += (maxSpeed - tMaxSpeed) * std::min(1.0f, step * 5.0f);
}

// Once the car is within reach of its lane centre the sideways speed is wiped and the move ends;
// without that it would slide on past the lane. The clamp comes first because lane changes
// elsewhere may step myLane without checking the edge.
void Chase_Car::KeepLane(bool adopt) {
    myLane = std::clamp(myLane, 0, 3);
    if (SteerToLane(adopt ? OffLane::ADOPT : OffLane::KEEP)) return;
    if (state != ChaseCarState::FORWARD) {
        if (eng::RigidBody* body = rigidbody.Get()) body->SetVelocity({0.0f, 0.0f, body->velocity().z});
        state = ChaseCarState::FORWARD;
    }
}

// True while the car is more than 0.25 off its lane centre. The `forward` mode decides what a car
// that is not changing lanes does when knocked off centre: KEEP leaves its lane alone, ADOPT takes
// the nearest lane, ADOPT_AND_TURN also starts steering to its centre.
bool Chase_Car::SteerToLane(OffLane forward) {
    const float x = transform()->localPosition().x;
    const float centre = LaneX(myLane);
    distanceFromMyLane = std::fabs(centre - x);
    if (distanceFromMyLane > 0.25f) {
        // The push weakens over the last unit, so the car does not swing hard across the centre.
        const float scale = distanceFromMyLane < 1.0f ? distanceFromMyLane : 1.0f;
        if (state == ChaseCarState::DOWN) {
            changeLaneVector = eng::Vec3{1, 0, 0} * scale;
            // Past the centre the state flips, so the next call pushes back. The vector set just
            // above still points the old way for this step.
            if (x > centre) state = ChaseCarState::UP;
        } else if (state == ChaseCarState::UP) {
            changeLaneVector = eng::Vec3{-1, 0, 0} * scale;
            if (x < centre) state = ChaseCarState::DOWN;
        } else if (state == ChaseCarState::FORWARD && forward != OffLane::KEEP) {
            UpdateNearestLane();
            myLane = nearestLane;
            if (forward == OffLane::ADOPT_AND_TURN) state = x < LaneX(myLane) ? ChaseCarState::DOWN : ChaseCarState::UP;
        }
        return true;
    }
    changeLaneVector = {};
    return false;
}

// At or above tMaxSpeed the forward part drops out and just the sideways push remains. As the sum
// is normalised, the force is always `size`: below the limit changeLaneVector merely tilts it,
// above the limit the whole force goes sideways, even for a short vector.
void Chase_Car::Drive(float size) {
    eng::RigidBody* body = rigidbody.Get();
    if (!body) return;
    const eng::Vec3 push = body->speed() < tMaxSpeed ? eng::Vec3::forward() + changeLaneVector : changeLaneVector;
    if (push.Length() <= 0.00001f) return;
    body->AddForce(push.Normalized() * size, eng::ForceMode::Acceleration);
}

void Chase_Car::FixedUpdate() {
    if (HeldForPause()) return;
    eng::RigidBody* body = rigidbody.Get();
    if (!body) return;
    const float step = eng::Time::FixedStep();
    const eng::Vec3 p = transform()->position();
    // The box is lifted by 1 and looks 25 units ahead. If it hits something without a body,
    // tMaxSpeed and obstacleDistanceFront keep their last values.
    const auto hit =
        eng::Physics::BoxCast(p + eng::Vec3{0, 1, 0}, HalfExtents(), eng::Vec3::forward(), body->rotation(), 25.0f);
    if (hit) {
        if (eng::RigidBody* other = BodyOf(*hit)) {
            obstacleDistanceFront = GapTo(other, p);
            FollowSpeed(other->speed(), step);
            if (state != ChaseCarState::FORWARD) {
                // The lane being moved to is taken close by: back to the lane it came from.
                const eng::Vec3 from{LaneX(myLane), p.y, p.z - 8.0f};
                const auto side =
                    eng::Physics::BoxCast(from, HalfExtents(), eng::Vec3::forward(), body->rotation(), 16.0f);
                if (side && side->gameObject() != gameObject()) {
                    if (state == ChaseCarState::UP) {
                        state = ChaseCarState::DOWN;
                        ++myLane;
                    } else if (state == ChaseCarState::DOWN) {
                        state = ChaseCarState::UP;
                        --myLane;
                    }
                    myLane = std::clamp(myLane, 0, 3);
                }
            }
        }
    } else {
        tMaxSpeed += (maxSpeed - tMaxSpeed) * std::min(1.0f, step * 15.0f);
        obstacleDistanceFront = kFree;
    }
    KeepLane(true);
    // The lower the current limit, the stronger the drag, which is how the car brakes. With
    // maxSpeed 20 it is 0.005 at full limit and 0.505 at a limit of 10, plus 2 during a collision.
    // maxSpeed must not be 0. tMaxSpeed has to be settled before this.
    body->SetDrag((maxSpeed + 0.1f - tMaxSpeed) / maxSpeed + (collisionCounter > 0 ? 2.0f : 0.0f));
    Drive(acceleration);
}

// Moves over when a neighbouring lane has more room than the lane ahead. A missing lane at the
// road's edge counts as 0 room, and when both sides are equal the car goes DOWN.
void Chase_Car::CheckForFreeLanes() {
    obstacleDistanceFront = kFree;
    eng::RigidBody* body = rigidbody.Get();
    const eng::Vec3 p = transform()->position();
    const eng::Vec3 along =
        body && body->velocity().Length() > 0.0001f ? body->velocity().Normalized() : eng::Vec3::forward();
    const auto hit = eng::Physics::BoxCast(eng::Vec3{LaneX(myLane), p.y + 1.0f, p.z}, HalfExtents(), along,
                                           body ? body->rotation() : eng::Quat::identity(), 25.0f);
    if (hit && hit->gameObject() != gameObject()) {
        if (eng::RigidBody* other = BodyOf(*hit)) obstacleDistanceFront = GapTo(other, p);
        else obstacleDistanceFront = (hit->transform()->position() - p).Length() - HalfLength();
    }
    obstacleDistanceTop = myLane <= 0 ? 0.0f : SideGap(myLane - 1, 12.0f, 37.0f);
    obstacleDistanceBot = myLane >= 3 ? 0.0f : SideGap(myLane + 1, 12.0f, 37.0f);
    if (obstacleDistanceFront < std::max(obstacleDistanceTop, obstacleDistanceBot)) {
        if (obstacleDistanceBot < obstacleDistanceTop) {
            state = ChaseCarState::UP;
            --myLane;
        } else {
            state = ChaseCarState::DOWN;
            ++myLane;
        }
    }
}

// Looks from 3 to 13 units ahead of the given position with a thin sphere. Null when nothing is
// hit, when the thing hit is no Chase_Car, or when it is `self`.
Chase_Car* Chase_Car::HonkedAt(const eng::Vec3& carPosition, const Chase_Car* self) {
    const auto hit =
        eng::Physics::SphereCast(carPosition + eng::Vec3::forward() * 3.0f, 0.35f, eng::Vec3::forward(), 10.0f);
    if (!hit) return nullptr;
    eng::RigidBody* body = BodyOf(*hit);
    eng::GameObject* go = body ? body->gameObject() : hit->gameObject();
    Chase_Car* car = go ? go->GetComponent<Chase_Car>() : nullptr;
    return car != self ? car : nullptr;
}

void Chase_Car::BeepBeep() {
    StateDump::NoteMilestone("honked at " + gameObject()->name());
    // The honk is treated as an obstacle 7 units ahead, so the car gives way just when a side
    // offers more than 7. A car 20 units off in the next lane gives 20 - 8 = 12, which is enough.
    obstacleDistanceFront = 7.0f;
    const eng::Vec3 p = transform()->position();
    const auto side = [&](int lane) {
        const auto hit =
            eng::Physics::SphereCast(eng::Vec3{LaneX(lane), p.y, p.z - 8.0f}, 0.35f, eng::Vec3::forward(), 33.0f);
        if (!hit) return kSideFree;
        return (hit->transform()->position() - p).Length() - 8.0f;
    };
    obstacleDistanceTop = myLane <= 0 ? 0.0f : side(myLane - 1);
    obstacleDistanceBot = myLane >= 3 ? 0.0f : side(myLane + 1);
    if (obstacleDistanceFront < std::max(obstacleDistanceTop, obstacleDistanceBot)) {
        if (obstacleDistanceBot < obstacleDistanceTop) {
            state = ChaseCarState::UP;
            --myLane;
        } else {
            state = ChaseCarState::DOWN;
            ++myLane;
        }
    }
}

// Each hit adds one and takes it back 2.5 seconds later, so overlapping hits prolong the state.
// The lane is read anew because the blow may have pushed the car into another one.
void Chase_Car::CountCollision() {
    ++collisionCounter;
    CollisionCounterEndLater();
    UpdateNearestLane();
    myLane = nearestLane;
}

void Chase_Car::ShowIn(PlayerView& view) {
    const eng::RigidBody* body = rigidbody.Get();
    ShowTheObstacle(view, *this, body ? body->velocity() : eng::Vec3{}, true, true, collider.Get());
}

void Chase_Car::OnCollisionEnter(const eng::Collision& c) {
    if (!c.gameObject || c.gameObject->layer() == kIgnoredLayer) return;
    if (c.gameObject->GetComponent<Chase_BOSS>()) {
        collisionCounter = 0;
        return;
    }
    CountCollision();
    if (Chase_Car* other = c.gameObject->GetComponent<Chase_Car>()) {
        // Steers away from the other car: if that one has the smaller x, go DOWN, else UP. The
        // step counts from the lane CountCollision has just set, and a car already in the outer
        // lane on that side stays there.
        if (other->transform()->position().x < transform()->position().x) {
            if (myLane <= 2) {
                state = ChaseCarState::DOWN;
                ++myLane;
            }
        } else if (myLane > 0) {
            state = ChaseCarState::UP;
            --myLane;
        }
    }
    // Harder hits sound stronger: a relative speed of 15 gives an Intensity of 1.5.
    AudioManager::PlayEvent("event:/LEVELS/HIGHWAY/HitCar", transform()->position(), 1.0f,
                            {AudioParam("Intensity", c.relativeVelocity.Length() / 10.0f)});
    if (eng::ToolkitSprite* s = carSprite.Get())
        eng::Tweens::ShakePosition(s->transform(), 0.1f, 0.1f, 1, 90.0f, false, true);
}

namespace {

eng::Routine EndCollisionAfterPlay(eng::Ref<Chase_Car> car) {
    co_await Game::WaitForSecondsWithPause(2.5f);
    // The car may have been destroyed during the wait, so the reference is looked up again here.
    if (Chase_Car* c = car.Get()) c->CollisionCounterEnd();
}

}  // namespace

void Chase_Car::CollisionCounterEndLater() {
    // On the game controller, as a timer would: the count runs out while the car is switched off too.
    if (Game* g = Game::existing()) g->StartRoutine(EndCollisionAfterPlay(eng::Ref<Chase_Car>(this)));
    else Invoke("CollisionCounterEnd", 2.5f);
}

// The usual acceleration returns when the last open hit runs out. Hits at 0 s and 1 s count 1, 2,
// then 1 at 2.5 s and 0 at 3.5 s.
void Chase_Car::CollisionCounterEnd() {
    --collisionCounter;
    if (collisionCounter == 0) acceleration = old_acceleration;
}

// The comma expression is there to run both registrations during static initialisation. Standing
// above kReg, it runs before the component is registered.
static const bool kEnums =
    (eng::RegisterEnum<ChaseCarState>("Chase_Car.ChaseCarState", {{"FORWARD", ChaseCarState::FORWARD},
                                                                  {"UP", ChaseCarState::UP},
                                                                  {"DOWN", ChaseCarState::DOWN},
                                                                  {"BREAK", ChaseCarState::BREAK},
                                                                  {"HIT", ChaseCarState::HIT}}),
     eng::RegisterEnum<CarDirection>("Chase_Car.CarDirection", {{"FORWARD", CarDirection::FORWARD},
                                                                {"LEFT01", CarDirection::LEFT01},
                                                                {"LEFT02", CarDirection::LEFT02},
                                                                {"RIGHT01", CarDirection::RIGHT01},
                                                                {"RIGHT02", CarDirection::RIGHT02}}),
     true);
// The "CollisionCounterEnd" string is the one CollisionCounterEndLater hands to Invoke, so change
// both together.
static const auto kReg = eng::Register<Chase_Car, eng::Component>("Chase_Car")
                             .Field("acceleration", &Chase_Car::acceleration)
                             .Field("maxSpeed", &Chase_Car::maxSpeed)
                             .Field("spriteToColor", &Chase_Car::spriteToColor)
                             .Field("myLane", &Chase_Car::myLane)
                             .Field("carSprite", &Chase_Car::carSprite)
                             .Field("coloredSprite", &Chase_Car::coloredSprite)
                             .Field("carWheelsSprite", &Chase_Car::carWheelsSprite)
                             .Field("carShadowSprite", &Chase_Car::carShadowSprite)
                             .Field("carSpriteName", &Chase_Car::carSpriteName)
                             .Method("CollisionCounterEnd", &Chase_Car::CollisionCounterEnd);

}  // namespace zot
