// The ground of the throwing toy: a flying projectile that enters it either bounces off (mirrored along the
// x axis, losing speed by `Bounciness`) or is removed with an explosion, and the game is armed again with a
// new projectile once none is left.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
}

namespace zot {

class KSGroundTrigger : public eng::Component {
public:
    eng::TemplateRef bulletTemplate;
    eng::TemplateRef explosionTemplate;
    eng::Ref<eng::GameObject> _explosion;
    bool Bounce = false;
    float Bounciness = 1.0f;

    void OnTriggerEnter(eng::Collider* other) override;
    eng::Routine ResetGameRoutine();
};

}  // namespace zot
