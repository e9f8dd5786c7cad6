// The set-up the rolling and sweeping props share: their box collider (added when missing) is a trigger,
// and their physics body (added when missing) is a light free one without gravity.
#pragma once

namespace eng {
class BoxCollider;
class Component;
class RigidBody;
}  // namespace eng

namespace zot {

struct LightBody {
    eng::BoxCollider* trigger = nullptr;
    eng::RigidBody* body = nullptr;
};

LightBody SetUpLightBody(eng::Component* owner, float drag);

}  // namespace zot
