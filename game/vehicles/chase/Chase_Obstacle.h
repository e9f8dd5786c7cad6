// Something on the chase street that cars meet. A solid obstacle that a car strikes loses its collider
// (kicked away first when it is STATIC or GROUND), fades out and goes; one whose collider is a trigger is a
// patch that drags down every car driving through it. The type also tells the heroes' car whether a hit
// is a crash (STATIC) and the truck how to go round the work area's barriers.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/devtools/ShownInTheView.h"
#include "game/vehicles/PauseHold.h"

namespace eng {
class Collider;
class RigidBody;
class SpriteRendererBase;
struct Collision;
}  // namespace eng

namespace zot {

enum class ChaseObstacleType { SMALL = 0, MEDIUM = 1, STATIC = 2, GROUND = 3 };

class Chase_Obstacle : public eng::Component, public ShownInTheView {
public:
    ChaseObstacleType obstacleType = ChaseObstacleType::SMALL;
    eng::Ref<eng::RigidBody> rigidbody;  // looked up on the first frame
    eng::Ref<eng::Collider> collider;
    eng::Ref<eng::SpriteRendererBase> sprite;

    void Start() override;
    void Update() override;
    // Behind the pause menu a loose obstacle is held where it is and goes on as it was afterwards.
    void FixedUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter(const eng::Collision& c) override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
    // Standing on the street (a patch lies on it) until a car has knocked it away.
    void ShowIn(PlayerView& view) override;

private:
    bool fading_ = false;
    PauseHold pauseHold_;
};

}  // namespace zot
