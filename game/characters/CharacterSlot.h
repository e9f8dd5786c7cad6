// Positions around a character that attackers book before they close in, the contract of whoever books
// one, and the per-character slot manager. Only the booking contract and the slot's position so far.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"
#include "game/characters/CharacterComponent.h"

namespace zot {

class CharacterSlot : public eng::Component {
public:
    eng::Vec3 GetPosition() const;
};

class ISlotItem {
public:
    virtual ~ISlotItem() = default;
    virtual void AddBooking(CharacterSlot* slot) = 0;
    virtual void RemoveBooking(CharacterSlot* slot) = 0;
    virtual CharacterSlot* GetBookedSlot() = 0;
    virtual float GetSlotDistance(CharacterSlot* slot) = 0;
};

class CharacterSlotsManager : public CharacterComponent {};

}  // namespace zot
