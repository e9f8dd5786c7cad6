// Levers and buttons a character works from their interaction point: each use raises OnSwitchOn or
// OnSwitchOff, which the level wires to its doors, platforms and scripts, and shows the matching clip. A
// toggle switch flips at each use; a plain one says "on" every time. A use lasts TimeBetweenInteractions
// seconds, and only human players work a switch unless AiInteraction lets the computer in too.
#pragma once

#include <string>

#include "engine/core/SceneEvent.h"
#include "engine/tween/Tween.h"
#include "game/items/devices/InteractiveItem.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class SwitchItem : public InteractiveItem {
public:
    bool IsON = false;
    bool IsToggle = true;
    bool AiInteraction = false;            // computer-driven characters may work it too (one at a time)
    float TimeBetweenInteractions = 0.5f;  // from the start of a use to its end
    eng::Ref<eng::SpriteAnimator> switchAnimator;
    std::string animSwitchOn;   // empty: no clip
    std::string animSwitchOff;  // empty: no clip
    std::string switchSound;    // event path; empty: silent
    eng::SceneEvent<> OnSwitchOn;
    eng::SceneEvent<> OnSwitchOff;

    void Initialize() override;
    // A toggle switch stays the user's near item, so that it can be worked again without stepping out.
    void EndCharacterInteraction() override;
    void Begin() override;
    bool CanInteract(Character* character) override;
    // Shows a position set from code (the elevator's direction): no event, no sound.
    void Sync(bool isOn);
    // A switch that is not interactive refuses everyone.
    void SetInteractive(bool toggle);
    void OnTriggerStay(eng::Collider* other) override;
    // A press throws it; one that flips has answered once on, a plain one once used.
    bool UsedByAPress() const override { return true; }
    bool Answered() const override { return IsToggle ? IsON : interactingCharacter() != nullptr; }

protected:
    void PlayClip(const std::string& clip);
};

// A switch worked with a punch: the user strikes and the pendulum swings.
class SwitchItem_Pendulum : public SwitchItem {
public:
    eng::Ref<eng::Transform> pivot;           // what swings
    eng::Ref<eng::Transform> buttonPosition;  // where the hit flashes
    eng::Tween _tween;

    void Begin() override;
};

}  // namespace zot
