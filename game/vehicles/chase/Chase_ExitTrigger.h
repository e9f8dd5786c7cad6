// The end of the car chase: a trigger at the end of the street. When the heroes' car drives in, the chase
// enters its exit phase, the camera and the HUD move away, and the auto guide steers the car through three
// points off the street and then loads the scene after the chase. Any other chase car that gets there is
// guided along the same points and hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Collider;
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class Chase_ExitTrigger : public eng::Component {
public:
    eng::Ref<eng::Transform> endPos1, endPos2, endPos3;
    eng::Ref<eng::Transform> endCameraPos;
    eng::Ref<eng::GameObject> background;  // carries the street's parallax
    float autoguideSpeed = 20.0f;          // shared by every car this trigger guides

    void OnTriggerEnter(eng::Collider* other) override;

    // Runs on the level's game controller, so it goes on when the trigger's own object is switched off.
    static eng::Routine AutoGuide(eng::Ref<Chase_ExitTrigger> self, eng::Ref<eng::GameObject> car);

private:
    // One leg toward `to`, at most `limit` seconds of engine time; `rate` is added to the shared speed per
    // second.
    static eng::Routine Leg(eng::Ref<Chase_ExitTrigger> self, eng::Ref<eng::GameObject> car,
                            eng::Ref<eng::Transform> to, float limit, float rate);
};

}  // namespace zot
