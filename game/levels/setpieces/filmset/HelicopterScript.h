// A helicopter prop staged by level events: it lands and opens up, closes and flies off, or dances up and
// down before it lands; its outer shell can fade to show the cabin inside. Only timed sequences of tweens
// and rotor clips, run on the component itself in seconds of the scaled engine clock.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class ToolkitSprite;
class Transform;
}  // namespace eng

namespace zot {

class HelicopterScript : public eng::Component {
public:
    static constexpr float kWheelsDown = 0.0f, kWheelsUp = 2.0f;   // the gear's local height
    static constexpr float kDoorOpen = -5.4f, kDoorClosed = 0.0f;  // the sliding doors' local x
    static constexpr float kShadowLanded = 0.3f;                   // the ground shadow's opacity on the ground
    static constexpr float kDepartureHeight = 50.0f;
    static constexpr float kSpinUp = 1.08333f;  // the rotor's start clip

    float speedLanding = 3.0f;    // the descent, seconds
    float speedDeparture = 5.0f;  // the climb away, seconds
    eng::Ref<eng::Transform> wheels;
    eng::Ref<eng::ToolkitSprite> shadow;
    std::vector<eng::Ref<eng::Transform>> doors;
    eng::Ref<eng::SpriteAnimator> rotor;
    eng::Ref<eng::SpriteAnimator> stairs;          // "stairs_out", "stairs_in"
    eng::Ref<eng::SpriteAnimator> pilotDoor;       // "door_pilot_open", "door_pilot_close"
    eng::Ref<eng::ToolkitSprite> OutsideComplete;  // the closed shell
    eng::Ref<eng::GameObject> OutsideNoDoor;       // the shell without its door
    bool StopEngine = false;                       // the rotor stops on the ground and spins up again before leaving
    bool _landed = false;                          // a landing sequence has run to its end; nothing clears it

    void Landing();
    void Departure();
    void DepartureBallet();
    // The landed pose at once, unless a landing sequence has already finished.
    void Landed();
    void ShowInside();
    void HideInside();

    // The rotor clip of a take-off: the spin-up variants ("…Back") when the engine was stopped.
    std::string TakeOffClip(const char* loop) const;

private:
    static eng::Routine LandingCR(eng::Ref<HelicopterScript> self);
    static eng::Routine DepartureCR(eng::Ref<HelicopterScript> self);
    static eng::Routine BalletCR(eng::Ref<HelicopterScript> self);
    void Rotor(const std::string& clip);
    void MoveY(float y, float seconds);
    void DoorsTo(float x);
    void ShadowFade(float from, float to);
    void ShellFade(float from, float to);
    // On the ground: the shadow comes, the rotor slows down and the doors slide open.
    static eng::Routine SettleCR(eng::Ref<HelicopterScript> self);
    // Doors closed and the rotor up to speed: the first five steps of both take-offs.
    static eng::Routine TakeOffCR(eng::Ref<HelicopterScript> self, bool stairsAndStart);
};

}  // namespace zot
