// A device whose whole use is the hero's use animation: it raises a begin event, an event at a named frame
// of that animation and an end event once the animation is over, each with its optional sound. Levels wire
// the events to whatever the use operates.
#pragma once

#include <string>

#include "engine/core/SceneEvent.h"
#include "game/items/devices/InteractiveItem.h"

namespace zot {

class ActivatorByInteraction : public InteractiveItem {
public:
    eng::SceneEvent<> OnBeginInteraction;
    eng::SceneEvent<> OnEndInteraction;
    std::string animationEventName;  // frame event of the use animation; empty: none
    eng::SceneEvent<> OnAnimationEvent;
    bool interactAlsoOnStay = false;                  // someone standing in the area has it offered again every step
    std::string beginSfx, endSfx, animationEventSfx;  // event paths; empty: silent

    void EndCharacterInteraction() override;
    void Begin() override;
    // A press at its point is all a player does; the use animation does the rest. Answered once used.
    bool UsedByAPress() const override { return true; }
    bool Answered() const override { return interactingCharacter() != nullptr; }
    void Update() override;
    void OnTriggerStay(eng::Collider* other) override;

private:
    // The user's animation no longer runs: the use is over.
    bool UserAnimationOver() const;
    void PlayAt(const std::string& sfx) const;
};

}  // namespace zot
