// Behaviours that switch other things on: an object after a random delay, one object of a set at a time
// in a cycle, and components picked by their type.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
}

namespace zot {

// Activates `target` after a random time between delay.x and delay.y seconds.
class DelayActivator : public eng::Component {
public:
    eng::Ref<eng::GameObject> target;
    eng::Vec2 delay{0, 0};

    void Start() override;
    void Activate();
};

// Shows one object of `objs` at a time, moving to the next every `delay` seconds.
class TicTac : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> objs;
    float delay = 1.0f;
    int index = 0;  // the object shown next; kept while the cycle is switched off

    void Awake() override;
    void OnEnable() override;

private:
    eng::Routine Cycle();
    eng::RoutineHandle cycle_;
};

// Enables, on each target object, the first component of the same type as `component` (or derived).
class EnableComponentOfType : public eng::Component {
public:
    bool onEnable = true;
    eng::Ref<eng::Component> component;
    std::vector<eng::Ref<eng::GameObject>> targetObjects;

    void OnEnable() override;
    void EnableComponents();
};

}  // namespace zot
