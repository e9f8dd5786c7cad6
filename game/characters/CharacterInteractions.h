// A character's hands and its surroundings: what it holds (picking, throwing, dropping, tossing items up
// and catching them again), the pickables and devices within reach, the element above it and its
// mid-point marker. Pick candidates live in the level's pickables book; the probes are the level's rays.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/characters/CharacterComponent.h"
#include "game/characters/CharacterHand.h"
#include "game/combat/CharacterAttack.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class InteractiveItem;
class JumpableElement;
class ClimbableElement;
class DraggableItem;
class GroundFWDModifier;
class MidPointUpdater;

class CharacterInteractions : public CharacterComponent {
public:
    enum class HANDS : std::int32_t { RIGHT = 0, LEFT = 1 };
    static constexpr float THROW_CHECK_LENGTH = 2.0f;
    static constexpr float INTERACTIVE_RAY_LENGTH = 2.0f;
    static constexpr float RECATCH_HEIGHT = 6.0f;
    static constexpr float RECATCH_RADIUS = 1.5f;

    eng::Vec3 jumpableOffset{0, 0, 0};
    bool showHints = true;
    bool stealthMode = false;
    bool lookInAir = false;
    std::string groundTag;
    bool lookAlwaysRightMode = false;
    // Set by an attack state that ends with the attack buttons still held.
    bool attackInputsDownFromPreviousState = false;
    // A follow-up queued during an attack's "CONCATENATE" frames, and the group it asks for.
    bool attackInputsDownToConcatenate = false;
    CharacterAttack::GROUP attackInputsDownToConcatenate_group = CharacterAttack::GROUP::ATTACK0;

    CharacterInteractions();

    bool IsHandFree(int index) const;
    bool HaveIAFreeHand() const;
    bool AreAllHandsFree() const;
    bool HasItemInHands() const;
    IPickableItem* GetFirstItemInHands();
    // The item in hand 0 (right) or 1 (left); none for a free hand or another index.
    IPickableItem* GetItemInHand(int hand) const;
    // What the held items add to a blow (each pickable item's damage, by the holder's multiplier).
    float GetItemsInHandsDamage() const;
    bool psychicControlled = false;  // a psychic enemy drives the character; its blows lose their weight
    eng::Ref<eng::Component> psychicControlledAttack;  // the attack that holds it; its prompt row watches it
    std::vector<std::string> psychicUnlockSequence;    // buttons still to press to break free, next first
    int previousInputPlayer = -1;  // the human's input player while a computer drives the hero; -1: none
    // Prompt requests the hint manager answers: attack over this character, block over a target.
    bool showHintAttack0 = false;
    bool showHintBlock = false;
    eng::Ref<Character> showHintBlockOnTarget;
    bool IsItemInHand_TWO_HANDS();
    // Hands in order (right first): the first free one whose pick the item accepts.
    bool PutInHand(IPickableItem* item);
    void DropFirstItem(float force);
    void DropAllItems(float force);
    // The left hand's item goes to a free hand through the usual pick path (the right one, once that
    // hand has let go of a broken item).
    void SwitchFromLeftHandToRightHand();
    void DropItem(IPickableItem* item, float force);
    // The hand to throw from: the last one holding something other than a stick, else the last stick.
    CharacterHand* GetHandWithItemToThrow();
    // Whether a wall stands between the character and the item in its hand.
    bool CheckThrow(IPickableItem* item);
    // With a zero direction the usual arc forward; otherwise along the direction.
    void ThrowFirstItem(float force, const eng::Vec3& direction);
    void ThrowFirstItem(const eng::Vec3& direction, float force);
    void ThrowBothItemsInAir();
    void ListenItemsToReCatch();
    bool throwedItemsInAir() const { return _throwedItemsInAir; }
    void SetThrowedItemsInAir(bool on) { _throwedItemsInAir = on; }
    const std::vector<eng::Ref<eng::Object>>& itemsToReCatch() const { return _itemsToReCatch; }
    void ForceLookDirection(const eng::Vec3& dir);
    // The "MidPoint" marker object of the character, made on first use.
    eng::Transform* midPoint();
    void SyncActivePickableItemsInHand(bool toggle);

    // Pick candidates for this character: entries in the level's pickables book.
    void AddPickableCandidate(IPickableItem* item);
    void RemovePickableCandidate(IPickableItem* item);
    bool HaveISomePickableItemsAround();
    IPickableItem* GetFirstPickableItem();

    void SetNearInteractiveItem(InteractiveItem* item);
    bool HaveISomeInteractiveItemAround(InteractiveItem*& item);
    bool HaveISomeJumpableElementAbove(JumpableElement*& element, float screenDist);
    // Standing on a climbable element: it becomes current, and the ground below it gives the ground
    // modifier (none when the ground carries no modifier).
    void SetCurrentClimbableElementGround(ClimbableElement* element);
    void FallFromCurrentClimbableElement();
    ClimbableElement* currentClimbableElement() const { return _currentClimbableElement.Get(); }
    // The block the current climbable element stands on; none without one.
    DraggableItem* currentDraggableElement() const;
    GroundFWDModifier* currentGroundFWDModifier() const { return _currentGroundFWDModifier.Get(); }
    // The object of the ground under the character, or none.
    eng::GameObject* GetGroundObject();

private:
    std::array<CharacterHand, 2> _hands{CharacterHand(CharacterHand::ID::RIGHT),
                                        CharacterHand(CharacterHand::ID::LEFT)};
    std::vector<eng::Ref<eng::Object>> _itemsToReCatch;
    bool _throwedItemsInAir = false;
    eng::Ref<eng::Transform> _midPoint;
    eng::Ref<MidPointUpdater> _midPointUpdater;
    eng::Ref<InteractiveItem> _nearInteractiveItem;
    eng::Ref<ClimbableElement> _currentClimbableElement;
    eng::Ref<GroundFWDModifier> _currentGroundFWDModifier;
};

}  // namespace zot
