// A door that shows itself opening and closing: named clips on a sprite animator, a sound through an
// emitter and the scene events OnOpen and OnClose. It has no input of its own: switches, portals, enemy
// entrances and level scripts drive it through the operations below.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"

namespace eng {
class Collider;
class SpriteAnimator;
}  // namespace eng

namespace zot {

class SoundEmitter;

class AnimatedDoor : public eng::Component {
public:
    enum class DOOR_STATE : std::int32_t { OPEN = 0, CLOSED = 1 };

    eng::Ref<eng::SpriteAnimator> animator;  // none: the one on the door's own object, taken at start
    DOOR_STATE state = DOOR_STATE::CLOSED;
    std::string openAnimation;       // empty: no clip, state and events still change
    std::string closeAnimation;      // the same for closing
    eng::Ref<SoundEmitter> emitter;  // optional; without it the door is silent
    std::string openSound;           // event paths; empty: silent
    std::string closeSound;
    eng::SceneEvent<> OnOpen;   // only when a closed door opens
    eng::SceneEvent<> OnClose;  // at every close

    // Opening is idempotent: an open door whose clip has run out stays as it is, silently.
    void OpenDoor();
    // Closing is not: it replays the clip and the sound and raises OnClose every time.
    void CloseDoor();
    // Closes unless the door is still swinging open.
    void CloseDoorWithCheck();
    // Opens now and closes after waitTime pause-aware seconds; a new call replaces a running one.
    void OpenCloseDoor(float waitTime);
    void EnableDoor();
    void DisableDoor();

    // Set while a portal passage uses this door as its entrance.
    bool LockedExit() const { return _lockedExit; }
    void SetLockedExit(bool locked) { _lockedExit = locked; }
    bool IsOpen() const { return state == DOOR_STATE::OPEN; }

    void Awake() override;
    void Start() override;

private:
    void PlaySound(const std::string& sound);

    bool _lockedExit = false;
    eng::Ref<eng::Collider> _collider;
    eng::RoutineHandle _opencloseCR{};
    eng::Ref<eng::Component> _opencloseHost;  // the component that runs _opencloseCR
};

}  // namespace zot
