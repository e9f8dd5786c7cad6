// The node library that charts name: slot search and booking questions, approach and facing, attacks,
// small utility nodes, and the avoidance corrections. Each class name is the name a chart uses.
#pragma once

#include <string>

#include "engine/core/math/Vector.h"
#include "game/ai/AINode.h"
#include "game/characters/CharacterSlot.h"

namespace zot {

// Supplies the steps and questions from which a character's fighting behaviour is put together:
// Task nodes act, YesNo nodes leave an answer in `_result`. The slot nodes pass nothing to each
// other directly. They meet in the character's booked slot, which the searches fill, the questions
// read, and some nodes release, so a search has to run before a question can see its booking.
// Typed variants differ from their base just in the slot type they write before handing over to
// it. Timers and remembered vectors live in the node object, so they last from one run to the
// next.
class Character;
class CharacterSlot;

// ---- slots ----

class SEARCH_SLOT : public ZFC::Task {
public:
    void Do() override;
    // Returns the node itself so the call can be chained. The choice lasts on a plain SEARCH_SLOT;
    // the typed subclasses write `_type` again on each Do.
    SEARCH_SLOT* SetType(CharacterSlot::Type t) {
        _type = t;
        return this;
    }

protected:
    CharacterSlot::Type _type = CharacterSlot::Type::MELEE;
};
class SEARCH_SLOT_MELEE : public SEARCH_SLOT {
public:
    void Do() override {
        // Must come before the base call, which compares the current booking with `_type` and
        // searches by it.
        _type = CharacterSlot::Type::MELEE;
        SEARCH_SLOT::Do();
    }
};
class SEARCH_SLOT_FAR_MELEE : public SEARCH_SLOT {
public:
    void Do() override {
        _type = CharacterSlot::Type::FAR_MELEE;
        SEARCH_SLOT::Do();
    }
};
class SEARCH_SLOT_RANGED : public SEARCH_SLOT {
public:
    void Do() override {
        _type = CharacterSlot::Type::RANGED;
        SEARCH_SLOT::Do();
    }
};
// Not a SEARCH_SLOT: it has no type to set, looks for RANGED slots, and searches again even when
// the character already holds a good one.
class SEARCH_RANDOM_SLOT : public ZFC::Task {
public:
    void Do() override;
};

class _HAVE_I_BOOKED_A_SLOT : public ZFC::YesNo {
public:
    // Limit on accumulated frame time before the path to the slot is tested again. The test is
    // strictly greater: with a delta of 0.25, the fourth run reaches 1.0 and skips it, the fifth
    // reaches 1.25 and does it.
    static constexpr float kReachableCheckPeriod = 1.0f;
    void Do() override;
    _HAVE_I_BOOKED_A_SLOT* SetType(CharacterSlot::Type t) {
        _type = t;
        return this;
    }

protected:
    CharacterSlot::Type _type = CharacterSlot::Type::MELEE;
    // Not reset when the booking changes, so a new slot may be tested sooner than a full period
    // after it was booked.
    float _reachableCheckTime = 0.0f;
};
class _HAVE_I_BOOKED_A_MELEE_SLOT : public _HAVE_I_BOOKED_A_SLOT {
public:
    // The type is written in Begin here, while the search nodes write it in Do. A later SetType
    // therefore holds until the next Begin.
    void Begin() override {
        _type = CharacterSlot::Type::MELEE;
        _HAVE_I_BOOKED_A_SLOT::Begin();
    }
};
class _HAVE_I_BOOKED_A_FAR_MELEE_SLOT : public _HAVE_I_BOOKED_A_SLOT {
public:
    // Begin has to run before Do. Without it `_type` is still the base default MELEE, and a
    // FAR_MELEE booking would be answered NO.
    void Begin() override {
        _type = CharacterSlot::Type::FAR_MELEE;
        _HAVE_I_BOOKED_A_SLOT::Begin();
    }
};
class _HAVE_I_BOOKED_A_RANGED_SLOT : public _HAVE_I_BOOKED_A_SLOT {
public:
    // As with the far variant, a RANGED booking is recognised once Begin has replaced the MELEE
    // default.
    void Begin() override {
        _type = CharacterSlot::Type::RANGED;
        _HAVE_I_BOOKED_A_SLOT::Begin();
    }
};

class _HAVE_I_REACHED_BOOKED_SLOT : public ZFC::YesNo {
public:
    void Do() override;
};
class _AM_I_NEAR_CHARACTER_OF_BOOKED_SLOT : public ZFC::YesNo {
public:
    // Zero counts as "not set": Do turns it into 1.0, so a chart cannot ask for a distance of
    // exactly 0.
    float maxDist = 1.0f;
    void Do() override;
};
// The exact opposite of _HAVE_I_REACHED_BOOKED_SLOT, so it also answers YES when nothing is
// booked.
class _IS_BOOKED_SLOT_OUT_OF_RANGE : public ZFC::YesNo {
public:
    void Do() override;
};
// Looks for the DEAD state alone; an owner who is merely stunned gives NO.
class _IS_BOOKED_SLOT_CHARACTER_DEAD : public ZFC::YesNo {
public:
    void Do() override;
};
class _IS_BOOKED_SLOT_CHARACTER_IGNORABLE : public ZFC::YesNo {
public:
    void Do() override;
};
// Looks one booking further: from my slot to its owner, then to the slot that owner has booked on
// somebody else.
class _IS_BOOKED_SLOT_CHARACTER_ATTACKING_OTHER_ENEMY : public ZFC::YesNo {
public:
    void Do() override;
};
// The one slot question here that looks at the slots around the character itself, not at the slot
// it has booked.
class _IS_SOMEONE_ATTACKING_ME : public ZFC::YesNo {
public:
    void Do() override;
};

// ---- approach and facing ----

class MOVETO_BOOKED_SLOT : public ZFC::Task {
public:
    bool makeRandomPauses = false;
    bool makeRandomMovements = true;
    bool lookAtSlot = false;
    float runDistance = 6.0f;
    float runTime = 0.0f;
    void Initialize() override;
    void Do() override;

protected:
    float _time = 0.0f;
    float _timeSpeed = 0.0f;
};
// Search, book and approach in one: the chart's own continuation runs first, then the embedded chain
// (search -> booked? -> owner ignorable? -> move) of the same frame.
class SEARCH_BOOK_AND_MOVE_TO_SLOT : public ZFC::Task {
public:
    bool farSlot = false;
    bool onlyWalk = false;
    // Built with their own defaults and never given Initialize, so the move node does not sway.
    SEARCH_SLOT_MELEE searchSlot;
    // The far search needs its own object, since SEARCH_SLOT_MELEE forces its type on each Do and
    // cannot be switched with SetType.
    SEARCH_SLOT_FAR_MELEE searchFarSlot;
    _HAVE_I_BOOKED_A_MELEE_SLOT haveIBookedSlot;
    // Paired with `searchFarSlot`: search and question must use the same type, or a fresh booking
    // would be answered NO.
    _HAVE_I_BOOKED_A_FAR_MELEE_SLOT haveIBookedFarSlot;
    _IS_BOOKED_SLOT_CHARACTER_IGNORABLE isBookedSlotIgnorable;
    MOVETO_BOOKED_SLOT moveToBookedSlot;
    void Begin() override;
    bool wantsAfterChain() const override { return true; }
    void AfterChain() override;

private:
    bool _initialized = false;
};
class MOVETO_BOOKED_SLOT_CHARACTER : public ZFC::Task {
public:
    void Do() override;
};
class MOVEAWAY_FROM_BOOKED_SLOT_CHARACTER : public ZFC::Task {
public:
    void Do() override;
};
class RUNAWAY_FROM_BOOKED_SLOT_CHARACTER : public ZFC::YesNo {
public:
    float distance = 0.0f;
    void Do() override;

private:
    float _exitTime = 0.0f;
};
class LOOKAT_BOOKED_SLOT : public ZFC::Task {
public:
    void Do() override;
};
class IDLE_ON_SLOT : public ZFC::Task {
public:
    bool lockDirection = false;
    void Do() override;
};
class MOVE_VECTOR : public ZFC::YesNo {
public:
    float moveX = 0.0f;
    float moveZ = 0.0f;
    float duration = 1.0f;
    void Do() override;

private:
    float _time = 0.0f;
};
class FILTER_LERP_MOVEVECTOR : public ZFC::Task {
public:
    float lerpSpeed = 0.0f;
    void Do() override;

private:
    eng::Vec3 _lastMoveVector{0, 0, 0};
};

// ---- attacks ----

class ATTACK_BOOKED_SLOT : public ZFC::Task {
public:
    bool changeAlsoLookVector = false;
    void Do() override;
};
class ATTACK_BOOKED_SLOT_AND_WAIT : public ZFC::YesNo {
public:
    float waitTime = 1.0f;
    void Do() override;

protected:
    // Virtual so that a variant can change how the attack is pressed without touching Do or the
    // waiting state below.
    virtual void Press();
    bool _waitEndAttack = false;
    float _time = 0.0f;
};
// Replaces Press and nothing else; Do, `waitTime` and the wait state are inherited.
class ATTACK_BOOKED_SLOT_FORCING_ATTACK_AND_WAIT : public ATTACK_BOOKED_SLOT_AND_WAIT {
public:
    std::string attackName;

protected:
    void Press() override;
};
class ATTACK_IF_NEAR_BOOKED_SLOT_CHARACTER : public ZFC::YesNo {
public:
    float distance = 0.0f;
    void Do() override;

private:
    // A private copy costs nothing in consistency: the question keeps no timer, and its answer
    // comes from the state of the booked slot.
    _HAVE_I_REACHED_BOOKED_SLOT _reached;
};
class _HAVE_I_ATTACKS_IN_RANGE : public ZFC::YesNo {
public:
    bool selectAttack = false;
    void Do() override;
};
class ACTION_BLOCK : public ZFC::Task {
public:
    void Do() override;
};
class THROW_ITEM_IN_HAND : public ZFC::Task {
public:
    void Do() override;
};
class THROW_SPECIAL : public ZFC::Task {
public:
    float cooldown = 2.0f;
    float range = 6.0f;
    void Do() override;

private:
    float _time = 0.0f;
};
class _HAVE_I_ITEM_IN_HAND : public ZFC::YesNo {
public:
    void Do() override;
};
class _HAVE_I_ITEM_STICK_IN_HAND : public ZFC::YesNo {
public:
    void Do() override;
};
class _AM_I_VISIBLE : public ZFC::YesNo {
public:
    void Do() override;
};
class _CAN_I_THROW : public ZFC::YesNo {
public:
    void Do() override;

private:
    _HAVE_I_ITEM_IN_HAND _haveIItemInHand;
    _AM_I_VISIBLE _amIVisible;
};

// ---- utility ----

class TRACE : public ZFC::Task {
public:
    std::string message;
    void Do() override;
};
class RANDOM : public ZFC::YesNo {
public:
    float randomMIN = 0.0f;
    float randomMAX = 100.0f;
    float randomVALUE = 50.0f;
    void Do() override;
};
class TIMER : public ZFC::YesNo {
public:
    float maxTime = 3.0f;
    void Do() override;

private:
    // Belongs to this node object, so two TIMER nodes in one chart count separately.
    float _time = 0.0f;
};
class PLAY_ANIMATION : public ZFC::Task {
public:
    std::string animName;
    void Do() override;
};
class IS_ANIMATION_PLAYING : public ZFC::YesNo {
public:
    std::string animName;
    void Do() override;
};
// Declares no Do, so running it does whatever ZFC::Task does by default.
class SPAWN : public ZFC::Task {
public:
    bool left = false;
};
class _IS_IDLE_TIME_ENDED : public ZFC::YesNo {
public:
    float endTimeMIN = 1.0f;
    float endTimeMAX = 4.0f;
    float endTime = -1.0f;
    void Do() override;
    void RandomizeEndTime();
};
class _ARE_THERE_ENEMIES_AROUND : public ZFC::YesNo {
public:
    float range = 10.0f;
    void Do() override;
};

// ---- avoidance ----

class MOVE_AWAY_PLAYERS_AGENTS : public ZFC::Task {
public:
    void Do() override;

private:
    void MoveAway(Character* hero);
    // This count and the vector below are members so that they outlast a single Do; a local would
    // start again at zero on each run.
    float _pushAwayTime = 0.0f;
    eng::Vec3 _lastMoveAwayVector{0, 0, 0};
};
class MOVE_AWAY_ENEMIES_TO_AVOID : public ZFC::Task {
public:
    void Do() override;

private:
    float _pushAwayTime = 0.0f;
    eng::Vec3 _lastTarget{0, 0, 0};
    eng::Vec3 _delta{0, 0, 0};
    float _blockCooldown = 0.0f;
};
// A YesNo, unlike the two avoidance Tasks above, so a chart can branch on its answer.
class MOVE_AWAY_FROM_SCREEN_BORDERS : public ZFC::YesNo {
public:
    void Do() override;

private:
    bool _runToCenter = false;
};

}  // namespace zot
