// The barrels and crates of the chases on the road: each rolls left at the riders in bouncing arcs, faster
// the higher it flies, and smashes when it strikes a mount (the chase decides that and calls Destroy).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class SpriteRendererBase;
}  // namespace eng

namespace zot::LVL_TRAINCHASE {

class RollingBarrel : public eng::Component {
public:
    using EVENT = eng::Event<RollingBarrel*>;

    static constexpr float kGravity = 30.0f;  // upward speed lost per second

    float speed = 4.0f;        // to the left, units per second
    float _yForce = 3.0f;      // upward speed, units per second
    float _extraSpeed = 0.0f;  // the current height, added to the rolling speed
    eng::Ref<eng::SpriteRendererBase> shadowRenderer;
    eng::Ref<eng::GameObject> destroyGO;  // the debris
    eng::Ref<eng::GameObject> bounceGO;   // may be none; shown at the first landing only
    EVENT OnExplode;

    void Update() override;
    // The smash: debris out, the chases told, the barrel gone.
    void Destroy();
};

}  // namespace zot::LVL_TRAINCHASE
