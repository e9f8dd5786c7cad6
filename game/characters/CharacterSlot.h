// Positions around a character that attackers book before they close in, the contract of whoever books
// one, and the per-character slot manager. So far: the booking contract, the slot's kind, side and
// booking state, and the manager's lists of slots.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/CharacterComponent.h"

namespace zot {

class Character;
class CharacterSlotsManager;
class ISlotItem;

class CharacterSlot : public eng::Component {
public:
    enum class Type : std::int32_t { MELEE = 0, RANGED = 1, FAR_MELEE = 2 };
    enum class State : std::int32_t { FREE = 0, BOOKED = 1, FULL = 2, OFF = 3 };

    Type type = Type::MELEE;
    // +1: in front while the owner faces +x; -1: in front while it faces -x; 0: neither front nor rear.
    int isFrontForDirection = 0;
    bool isTop = false;
    bool isBottom = false;
    // The level's mirror space may move the slot away from the players' side.
    bool moveAwayFromPlayers = false;
    // The slot's layout place relative to its owner, taken when it first wakes.
    std::optional<eng::Vec3> _originalLocalPosition;

    void Awake() override;
    eng::Vec3 GetPosition() const;
    State state() const { return _state; }
    void SetState(State s) { _state = s; }
    // The character the slot surrounds: the manager's, else the first Character above the slot.
    Character* owner() const;
    CharacterSlotsManager* manager() const { return manager_.Get(); }
    void SetManager(CharacterSlotsManager* m) { manager_ = m; }

    // Refused on a FULL or OFF slot; a BOOKED slot is taken over from its booker.
    bool Book(ISlotItem* item);
    void UnBook();
    ISlotItem* GetItem() const;
    bool HasItem(const ISlotItem* item) const { return item && GetItem() == item; }
    bool IsFull() const { return _state == State::FULL; }

private:
    State _state = State::FREE;
    // Bookers are characters (scene objects), kept by weak handle.
    eng::Ref<eng::Object> _item;
    eng::Ref<CharacterSlotsManager> manager_;
};

class ISlotItem {
public:
    virtual ~ISlotItem() = default;
    virtual void AddBooking(CharacterSlot* slot) = 0;
    virtual void RemoveBooking(CharacterSlot* slot) = 0;
    virtual CharacterSlot* GetBookedSlot() = 0;
    virtual float GetSlotDistance(CharacterSlot* slot) = 0;
};

class CharacterSlotsManager : public CharacterComponent {
public:
    // Collects the slots among the manager object's children.
    void Initialize() override;
    // Every slot, in child order (collected on first use).
    const std::vector<eng::Ref<CharacterSlot>>& GetSlots();
    // The slots in front of (behind) the owner's facing, in slot order; reused lists.
    const std::vector<eng::Ref<CharacterSlot>>& GetFrontSlots();
    const std::vector<eng::Ref<CharacterSlot>>& GetRearSlots();

private:
    void Collect();
    bool collected_ = false;
    std::vector<eng::Ref<CharacterSlot>> _slots;
    std::vector<eng::Ref<CharacterSlot>> _frontSlots;
    std::vector<eng::Ref<CharacterSlot>> _rearSlots;
};

}  // namespace zot
