// Positions around a character that attackers book before they close in, the contract of whoever books
// one, the per-character slot manager, and the heroes' managers, which choose how many attackers they
// accept (and of which kind) by switching slots on and off.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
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

    // A booker this near turns BOOKED into FULL; a FULL one farther than the leave distance frees it.
    static constexpr float kReachDistance = 0.5f;
    static constexpr float kLeaveDistance = 1.0f;
    static constexpr float kCheckPeriod = 0.3333f;

    Type type = Type::MELEE;
    // +1: in front while the owner faces +x; -1: in front while it faces -x; 0: neither front nor rear.
    int isFrontForDirection = 0;
    bool isTop = false;
    bool isBottom = false;
    // Kept where the space partitioning put it instead of going back to its layout place.
    bool moveAwayFromPlayers = false;

    void Awake() override;
    eng::Vec3 GetPosition() const;
    State state() const { return _state; }
    void SetState(State s) { _state = s; }
    bool disabled() const { return _disabled; }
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

    // With `disableByToggle` the switch is the manager's own (a disabled slot stays off until the
    // manager switches it on); without it a disabled slot is left alone.
    void Toggle(bool toggle, bool disableByToggle);
    void Enable() { Toggle(true, true); }
    void Disable() { Toggle(false, true); }
    const eng::Vec3& originalLocalPosition() const { return _originalLocalPosition; }
    void SetOriginalLocalPosition(const eng::Vec3& p);

    // Set-up by the manager: the layout place, and the reachability check on its own timer.
    void Initialize();
    // Back to the layout place, then pulled in from walls; an enemy's slot behind a wall is switched off
    // until its place is reachable again.
    void ClampOnNavMesh();
    // FREE → BOOKED → FULL → FREE by the booker's distance.
    void Update() override;

private:
    void SwitchOff();
    State _state = State::FREE;
    // Bookers are characters (scene objects), kept by weak handle.
    eng::Ref<eng::Object> _item;
    eng::Ref<CharacterSlotsManager> manager_;
    bool _disabled = false;
    eng::Vec3 _originalLocalPosition{0, 0, 0};
    eng::Vec3 _characterLastPosition{1e30f, 1e30f, 1e30f};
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
    using SlotList = std::vector<eng::Ref<CharacterSlot>>;

    // Collects the slots among the manager object's children and sets each one up.
    void Initialize() override;
    // Every slot, in child order (collected on first use).
    const SlotList& GetSlots();
    // The slots in front of (behind) the owner's facing, in slot order; reused lists.
    const SlotList& GetFrontSlots();
    const SlotList& GetRearSlots();
    // Collected on the first call and kept.
    const SlotList& GetTopSlots();
    const SlotList& GetBottomSlots();

protected:
    void Collect();
    bool collected_ = false;
    SlotList _slots;
    SlotList _frontSlots;
    SlotList _rearSlots;
    SlotList _topSlots;
    SlotList _bottomSlots;
    bool topBottomBuilt_ = false;
};

// The heroes' managers: a near and a far layout for the waiting slots.
class CharacterSlotsManager_PLAYER : public CharacterSlotsManager {
public:
    enum class MODE : std::int32_t { NEAR = 0, FAR = 1, ONE = 2, TWO_SIDE = 3, TWO_FRONTAL = 4 };
    enum class MOVE_STATE : std::int32_t { IDLE = 0, MOVING = 1 };

    SlotList waitSlots;
    std::vector<eng::Ref<eng::Transform>> waitPositions_NEAR;  // index-matched with waitSlots
    std::vector<eng::Ref<eng::Transform>> waitPositions_FAR;
    SlotList slotsToDisable_FAR;

    // Nothing unless the character's slots manager is a hero manager.
    static void SetMode(Character* character, MODE mode);
    void SetMode(MODE mode);
    MODE mode() const { return _mode; }

protected:
    // While the hero stands between idling and moving: flips the move state after a second of change.
    void UpdateIdling();
    // On: every RANGED slot and every slot of the group; off: the rest.
    void ToggleSlots(const SlotList& group);
    // The first frame's main attack group: the first two attack slots and every far-melee attack slot.
    void BuildMainAttackSlots();
    int CountOpponents();

    MODE _mode = MODE::NEAR;
    float _updateDelay = 0.0f;
    MOVE_STATE _moveState = MOVE_STATE::IDLE;
    float _moveStateChangeTime = 0.0f;
    bool _forceUpdateState = false;

public:
    SlotList _attackSlots;
    SlotList _singleMeleeSlots;
    SlotList _twoSideMeleeSlots;
    SlotList _twoFrontalMeleeSlots;
    SlotList _topBottomMeleeSlots;
    SlotList _mainAttacksSlots;

protected:
    bool mainBuilt_ = false;
};

class CharacterSlotsManager_QUAB : public CharacterSlotsManager_PLAYER {
public:
    enum class STATE : std::int32_t {
        PREFER_SINGLE_ATTACKS = 0,
        PREFER_ATTACKS = 1,
        PREFER_BLOCK = 2,
        PREFER_AUTOFIST = 3,
        ONE_SLOT = 4,
        TWO_SLOTS_SIDE = 5,
        TWO_SLOTS_FRONTAL = 6
    };
    STATE state = STATE::PREFER_SINGLE_ATTACKS;
    SlotList _blockSlots;
    SlotList _autofistSlots;

    void Exec() override;

private:
    STATE _lastState = STATE::PREFER_SINGLE_ATTACKS;
};

class CharacterSlotsManager_ORVANEL : public CharacterSlotsManager_PLAYER {
public:
    enum class STATE : std::int32_t {
        PREFER_SINGLE_ATTACKS = 0,
        PREFER_FEW_ATTACKS = 1,
        PREFER_MELEE = 2,
        PREFER_RANGED = 3,
        ONE_SLOT = 4,
        TWO_SLOTS_SIDE = 5,
        TWO_SLOTS_FRONTAL = 6,
        ONLY_RANGED = 7
    };
    STATE state = STATE::PREFER_SINGLE_ATTACKS;
    SlotList _rangedSlots;
    SlotList _meleeSlots;

    void Exec() override;
    void ToggleOnlyRangedSlots();

private:
    STATE _lastState = STATE::PREFER_SINGLE_ATTACKS;
};

}  // namespace zot
