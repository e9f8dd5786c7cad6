// The wall-ball ball: a rigid body of the court's physics world. A throw applies an impulse; gravity,
// drag and the court's faces do the rest. Its contacts keep the rules of a rally: a throw's first
// contact must be the goal wall inside its band (else the receivers score), and its second ground
// contact after that scores for the thrower. After every contact it has the thrower predict its next
// impacts and hands the receivers the predicted second ground bounce to run to.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class Collider;
class ParticleSystem;
class RigidBody;
class ToolkitSprite;
struct Collision;
}  // namespace eng

namespace zot {

class MGPelota_BounceArrow;
class MGPelota_BouncePos;
class MGPelota_Player;

class MGPelota_Ball : public eng::Component {
public:
    static inline eng::Ref<MGPelota_Ball> instance;
    eng::Ref<eng::RigidBody> myRigidbody;
    eng::Ref<eng::Collider> groundCollider;
    eng::Ref<eng::Collider> goalCollider;
    int bounceCounter = 0;  // ground contacts since the valid wall hit; 6 after a fault
    eng::Ref<MGPelota_Player> thrower;
    std::vector<eng::Ref<MGPelota_Player>> receivers;
    bool validFirstBounce = true;
    bool canBeTaken = false;
    std::vector<eng::Ref<MGPelota_BouncePos>> bouncePosList;  // markers 1, 2, 3
    eng::Ref<MGPelota_BouncePos> secondBounceOnGround, firstBounceOnGround;
    bool isFirstBounceOnGroundDone = false;
    float goalWallMaxY = 9.0f, goalWallMinY = 1.0f;  // the valid band, both ends outside it
    eng::Ref<eng::ParticleSystem> bouncePS;
    std::string bounceEvent;
    eng::Ref<MGPelota_BounceArrow> bounceArrow;
    eng::Ref<eng::ToolkitSprite> matressMark;

    static constexpr float INTENSITY_SPEED = 44.0f;

    void Throw(MGPelota_Player* player, const eng::Vec3& force, bool changeReceiverState);
    void CheckBounceOnCollisionExit();
    eng::Routine CheckBounceLater();
    eng::Routine WallFrontCR();
    eng::Vec3 position() const;
    float Mass() const;
    // Contacts: the rules of a rally. `other` is the collider met, `speed` the length of the relative
    // velocity, `point` the first contact point.
    void OnContact(eng::Collider* other, float speed, const eng::Vec3& point);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter(const eng::Collision& c) override;
    void OnCollisionExit(const eng::Collision& c) override;

private:
    void Fault(eng::Collider* other);
};

}  // namespace zot
