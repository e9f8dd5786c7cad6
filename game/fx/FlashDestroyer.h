// Small behaviours level objects carry to blink away, disappear on a timer, appear late, cycle through a
// set of objects, switch on components by type, or change where they live in the scene hierarchy.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class Renderer;
}  // namespace eng

namespace zot {

class CharacterDrawer;

// Waits about maxTime seconds, blinks for 0.7 s and destroys its target. Debris and dropped objects use it.
class FlashDestroyer : public eng::Component {
public:
    float maxTime = 2.0f;                          // mean delay before the blinking
    eng::Ref<eng::GameObject> objectToDestroy;     // its own object when not set

    void Start() override;
    // Hides or shows both the renderer and the character drawer, whichever the object has.
    void VisibilityToggle(bool visible);

private:
    eng::Routine Blink();
    eng::Ref<eng::Renderer> renderer_;
    eng::Ref<CharacterDrawer> drawer_;
};

// Blinks its object's renderer: a flip every `wait` seconds (START, ENABLE) or on a sine of time (UPDATE).
class FlashRenderer : public eng::Component {
public:
    enum class StartRoutineOn : std::int32_t { START = 0, ENABLE = 1, UPDATE = 2 };

    float wait = 1.0f;
    StartRoutineOn startRoutineOn = StartRoutineOn::START;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    eng::Routine Flip();
    eng::Ref<eng::Renderer> renderer_;
    eng::RoutineHandle flip_;
    float time_ = 0.0f;
    bool tookRenderer_ = false;
};

// Destroys its own object when a scene or animation event asks.
class GODestroyer : public eng::Component {
public:
    void DestroyGO();
};

// Destroys its object `timer` seconds after it starts. The wait runs on the game controller, so it
// outlives the object being switched off and stands still while the game is paused.
class SelfDestruction : public eng::Component {
public:
    float timer = 0.0f;

    void Start() override;
};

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

// Keeps its object (and children) when the next scene is loaded.
class DontMakeMeDestroyOnload : public eng::Component {
public:
    void Awake() override;
};

// Makes its object a root of the scene, keeping its world position.
class PutOnRootOnAwake : public eng::Component {
public:
    void Awake() override;
};

}  // namespace zot
