// Blinking for level objects: debris and dropped things that blink away before they go, and renderers
// that blink for as long as they are on.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class Renderer;
}  // namespace eng

namespace zot {

class CharacterDrawer;

// Waits about maxTime seconds, blinks for 0.7 s and destroys its target. Debris and dropped objects use it.
class FlashDestroyer : public eng::Component {
public:
    float maxTime = 2.0f;                       // mean delay before the blinking
    eng::Ref<eng::GameObject> objectToDestroy;  // its own object when not set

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

}  // namespace zot
