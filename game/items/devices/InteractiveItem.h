// Devices a character uses by standing at an interaction point. Only what the character states ask of
// them is here so far: which buttons start an interaction, whether the device accepts the character, and
// the hooks and end event of the interaction state.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/math/Vector.h"
#include "game/items/devices/JumpableElement.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

class AIContext;
class CharacterAttack;

class InteractiveItem : public Item {
public:
    enum class InteractionType : std::int32_t { GRAB = 0, ATTACK0 = 1, ATTACK1 = 2, ATTACKS = 3, ALL = 4, NOTHING = 5 };

    bool showHint = true;
    InteractionType interactionType = InteractionType::ALL;
    bool canInteractByGrabButton = true;
    bool canInteractByAttackButton = false;

    bool disableNavMeshAgent = false;              // the user walks to the point off the navigation mesh
    bool toggleFriendAI = true;                    // the computer partner may take part
    bool processFriendAIWithHighPriority = false;  // the partner's chart treats this device as urgent
    // Raised when the interaction is over; the user's interaction state waits for it.
    eng::Event<InteractiveItem*> OnEnd;

    // The base: nobody is using the item.
    virtual bool CanInteract(Character* character);
    // Records the user and marks the item in use.
    virtual void BeginCharacterInteraction(Character* character);
    // Frees the item and tells the user.
    virtual void EndCharacterInteraction();
    virtual void AfterSet(Character*) {}
    // Where a user at `position` stands to use it: the base has one point, its own position.
    virtual eng::Vec3 GetNearestInteractionPoint(const eng::Vec3& position);
    virtual void PlaceCharacterOnInteractivePoint(Character* character, const eng::Vec3& point);
    virtual bool IsInteractionDirectionMatching(const eng::Vec3&, const eng::Vec3&) { return true; }
    // Blows on the user while it is busy with the item; the base lets them pass unnoticed.
    virtual void DelegateProcessAttacked(Character*, CharacterAttack*) {}
    virtual void DelegateProcessHit(Character*, IDamagerItem*, const eng::Vec3&, DamagerHitType) {}
    // Where the button prompt sits over the item; the base puts it on the item itself.
    virtual eng::Vec3 GetHintOffset() const { return {}; }
    Character* user() const { return user_.Get(); }
    bool IsInteracting() const { return inUse_; }

    // The computer partner's side of the device: whether it takes part, and one frame of driving it
    // through the partner's AI context (true: stay with the device). The base drives nothing.
    virtual bool CanProcessFriendAI() { return toggleFriendAI; }
    virtual bool ProcessFriendAI(AIContext&) { return false; }

protected:
    eng::Ref<Character> user_;
    bool inUse_ = false;
};

}  // namespace zot
