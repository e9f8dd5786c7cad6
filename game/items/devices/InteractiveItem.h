// Devices a character uses by standing at an interaction point: how a character finds the device (a short
// ray along its facing, or standing in the device's trigger area), which buttons start an interaction,
// whether the device accepts the character, one user bound at a time from Begin to End, and the end event
// the user's interaction state waits for. Subclasses fill in what happens between the two.
//
// What the HUD and the computer partner read of a device, without knowing its kind:
//  - the hint row: `ShowsHintTo(character)` says whether a character that has the device around is offered
//    it now, `HintButton()` names the button to draw ("Grab", "Attack0", "Attack1", or "" for none) and
//    `GetHintOffset()` where over the device it sits (unused when the button is "");
//  - the partner: `GetNearestInteractionPoint(partner position)` is where to walk, `CanInteract(partner)`
//    whether the device takes the partner now, `IsInteracting()` / `user()` whether and by whom it is in
//    use, `CanProcessFriendAI()` whether the partner may take part at all, and
//    `canInteractByGrabButton` / `canInteractByAttackButton` which button to press once there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/math/Vector.h"
#include "game/items/devices/JumpableElement.h"
#include "game/items/pickables/PickableItem.h"

namespace eng {
class Collider;
}

namespace zot {

class AIContext;
class CharacterAttack;

class InteractiveItem : public Item {
public:
    enum class InteractionType : std::int32_t { GRAB = 0, ATTACK0 = 1, ATTACK1 = 2, ATTACKS = 3, ALL = 4, NOTHING = 5 };
    // How characters find the device: a ray along their facing hits its collider, or they stand in its
    // trigger area.
    enum class COLLIDER_MEANING : std::int32_t { RAYCAST_TARGET = 0, AREA = 1 };

    COLLIDER_MEANING colliderMeaning = COLLIDER_MEANING::RAYCAST_TARGET;
    bool showHint = true;
    InteractionType interactionType = InteractionType::GRAB;  // the button the hint shows
    std::vector<eng::Ref<eng::Transform>> interactionPoints;  // where a user stands; inactive ones count not
    bool canInteractByGrabButton = true;
    bool canInteractByAttackButton = true;

    std::string characterAnimName;                 // clip the user plays as it begins; empty: none
    bool disableNavMeshAgent = true;               // the user walks to the point off the navigation mesh
    bool toggleFriendAI = true;                    // the computer partner may take part
    bool processFriendAIWithHighPriority = false;  // the partner's chart treats this device as urgent
    // Raised when the interaction is over; the user's interaction state waits for it.
    eng::Event<InteractiveItem*> OnEnd;

    // The base: nobody is using the item.
    virtual bool CanInteract(Character* character);
    // Records the user, marks the item in use and begins. The user's interaction state calls it once the
    // user stands at the point.
    virtual void BeginCharacterInteraction(Character* character);
    // Frees the item: the user no longer has it around, End runs, then OnEnd. The last user stays
    // readable through interactingCharacter(). Devices call it when their use is over.
    virtual void EndCharacterInteraction();
    // The same, for level logic and minigames that must release a user; also on an idle item.
    void ForceEndInteraction() { EndCharacterInteraction(); }
    // Told right after the interaction state has bound the item, before the user walks to the point.
    virtual void AfterSet(Character*) {}
    // The use itself: the base plays characterAnimName on the user; End adds nothing.
    virtual void Begin();
    virtual void End() {}
    // Where a user at `position` stands to use it: the nearest active interaction point, or `position`
    // itself when there is none (the user is there already).
    virtual eng::Vec3 GetNearestInteractionPoint(const eng::Vec3& position);
    virtual void PlaceCharacterOnInteractivePoint(Character* character, const eng::Vec3& point);
    // Whether someone at `position`, looking along `direction`, faces the item from its nearest point.
    bool IsInteractionDirectionMatching(const eng::Vec3& position, const eng::Vec3& direction);
    // Blows on the user while it is busy with the item; the base lets them pass unnoticed.
    virtual void DelegateProcessAttacked(Character*, CharacterAttack*) {}
    virtual void DelegateProcessHit(Character*, IDamagerItem*, const eng::Vec3&, DamagerHitType) {}
    // Where the button prompt sits over the item; the base puts it on the item itself.
    virtual eng::Vec3 GetHintOffset() const { return {}; }
    // Hint row of the HUD: whether this character, having the item around, is offered it now; and the
    // button the row shows ("" for NOTHING: the row shows no button and no offset).
    bool ShowsHintTo(Character* character);
    std::string_view HintButton() const;

    // The last character that began a use (kept after its end).
    Character* interactingCharacter() const { return _interactingCharacter.Get(); }
    // The character using the item now; none while it is idle.
    Character* user() const { return _interacting ? _interactingCharacter.Get() : nullptr; }
    bool IsInteracting() const { return _interacting; }

    // What it asks of a player, for the view a program that plays the level reads: whether a press of its
    // hint button at its point is all its use is (a lever, a panel: true), or a use goes on in the hands
    // (a ladder climbed, a box pushed, a bench carried: false, the base); and whether it has answered and
    // asks nothing more.
    virtual bool UsedByAPress() const { return false; }
    virtual bool Answered() const { return false; }
    // The device it works only together with (the other of two cranks turned in time), whose user presses
    // on the same beat as this one's; none for one worked alone.
    virtual const InteractiveItem* WorkedWith() const { return nullptr; }

    // The computer partner's side of the device: whether it takes part, and one frame of driving it
    // through the partner's AI context (true: stay with the device). The base drives nothing.
    virtual bool CanProcessFriendAI() { return toggleFriendAI; }
    virtual bool ProcessFriendAI(AIContext&) { return false; }

    // Characters coming into and leaving the area of an AREA device, also those that may not use it
    // and colliders without a character (none).
    virtual void OnCharacterEnter(Character*) {}
    virtual void OnCharacterExit(Character*) {}
    const std::vector<eng::Ref<Character>>& charactersInArea() const { return _charactersInArea; }

    void Initialize() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
    void OnDisable() override;

protected:
    // The end of a use; `forgetNear` takes the device from the user's near item (devices that stay at
    // hand for the next use keep it).
    void FinishInteraction(bool forgetNear);
    // The area's enter handling: a character that may use the device has it near from now on.
    void EnterArea(eng::Collider* other);

    eng::Ref<Character> _interactingCharacter;
    bool _interacting = false;
    std::vector<eng::Ref<Character>> _charactersInArea;  // in the area and allowed to use it on entering
};

}  // namespace zot
