// Devices a character uses by standing at an interaction point. Only what the base character state asks
// of them is here so far: which buttons start an interaction and whether the device accepts the character.
#pragma once

#include <cstdint>

#include "game/items/PickableItem.h"

namespace zot {

class InteractiveItem : public Item {
public:
    enum class InteractionType : std::int32_t { GRAB = 0, ATTACK0 = 1, ATTACK1 = 2, ATTACKS = 3, ALL = 4, NOTHING = 5 };

    bool showHint = true;
    InteractionType interactionType = InteractionType::ALL;
    bool canInteractByGrabButton = true;
    bool canInteractByAttackButton = false;

    // The base: nobody is using the item.
    virtual bool CanInteract(Character* character);
    // Records the user and marks the item in use.
    void BeginCharacterInteraction(Character* character);
    void EndCharacterInteraction();

protected:
    eng::Ref<Character> user_;
    bool inUse_ = false;
};

// An element above a character that it can climb or jump onto.
class JumpableElement : public eng::Component {};

class ClimbableElement : public JumpableElement {
public:
    bool aiCantClimbUp = false;
};

}  // namespace zot
