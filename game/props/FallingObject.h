// Set dressing that drops: a rigid body added at start, and objects that fall with a push and burst into
// other objects once they reach the ground.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class RigidBody;
}  // namespace eng

namespace zot {

// Gives its object a rigid body when it starts; may keep it spinning only about z.
class AddRigidBody : public eng::Component {
public:
    bool freeze3Drotation = false;

    void Start() override;
};

// Falls when enabled (or when told), and on reaching the ground releases its objects and goes away.
class FallingObject : public eng::Component {
public:
    bool fallOnEnable = true;
    eng::Vec3 fallForce{0, 0, 0};
    std::vector<eng::Ref<eng::GameObject>> ToActivateOnCollision;

    void OnEnable() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void Fall();
    eng::RigidBody* rigidBody() const { return body_.Get(); }

private:
    void Initialize();
    eng::Ref<eng::RigidBody> body_;
    bool initialized_ = false;
    bool landed_ = false;
};

}  // namespace zot
