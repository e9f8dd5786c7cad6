// A character's hands and its surroundings: what it holds, the pickables and devices within reach, the
// element above it. So far the hands, the candidates it is given and the near device; the ray probes
// come with the ray-cast and pickables services.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "game/characters/CharacterComponent.h"
#include "game/characters/CharacterHand.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class InteractiveItem;
class JumpableElement;
class ClimbableElement;

class CharacterInteractions : public CharacterComponent {
public:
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
    bool IsItemInHand_TWO_HANDS();
    // Hands in order (right first): the first free one whose pick the item accepts.
    bool PutInHand(IPickableItem* item);
    void DropFirstItem(float force);
    void DropAllItems(float force);
    void SyncActivePickableItemsInHand(bool toggle);

    // Pick candidates for this character, in priority order (kept by the pickables service).
    void AddPickableCandidate(IPickableItem* item);
    void RemovePickableCandidate(IPickableItem* item);
    bool HaveISomePickableItemsAround();
    IPickableItem* GetFirstPickableItem();

    void SetNearInteractiveItem(InteractiveItem* item);
    bool HaveISomeInteractiveItemAround(InteractiveItem*& item);
    bool HaveISomeJumpableElementAbove(JumpableElement*& element, float screenDist);
    void FallFromCurrentClimbableElement();

private:
    std::array<CharacterHand, 2> _hands{CharacterHand(CharacterHand::ID::RIGHT), CharacterHand(CharacterHand::ID::LEFT)};
    std::vector<eng::Ref<eng::Object>> candidates_;
    eng::Ref<InteractiveItem> _nearInteractiveItem;
    eng::Ref<ClimbableElement> _currentClimbableElement;
};

}  // namespace zot
