// Pits, water and crushers: places that take away the pickable items that reach them.
#pragma once

#include "engine/core/Component.h"

namespace eng {
class Collider;
struct Collision;
}  // namespace eng

namespace zot {

// An area or surface that removes every pickable item touching it (pits, water, crushers).
class GroundDestroyer : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider* other) override;
    void OnCollisionEnter(const eng::Collision& c) override;
};

}  // namespace zot
