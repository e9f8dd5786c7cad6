// The behaviour-tree AI: a code-built tree plugged into a character's computer input like a flowchart
// runner, and the tree nodes that act on that character (slot search, moving to the slot, attacking,
// waiting, chance). Nothing in the game plugs one today; they are complete and plug like any IAI.
#pragma once

#include <limits>
#include <memory>

#include "game/ai/AI.h"
#include "game/ai/bt/BT.h"
#include "game/characters/CharacterSlot.h"

namespace zot {

class Character;

namespace ZBT {

class BT_AI : public IAI, public BTValueFactories {
public:
    std::unique_ptr<BT> bt;

    // A subclass builds its tree here with TREE. Runs before the first frame when nobody called it.
    virtual void Init() {}
    InputState& Exec(AIContext& context) override;
    void TREE(std::shared_ptr<ZBT::ROOT> root) { bt = std::make_unique<BT>(std::move(root)); }

    // Constructed and initialised at once.
    template <class T>
    static std::unique_ptr<T> Make() {
        auto ai = std::make_unique<T>();
        ai->Init();
        ai->_initialized = true;
        return ai;
    }

private:
    bool _initialized = false;
};

// Base of the nodes that act on the context's character.
class BT_Node : public NODE {
public:
    AIContext* aiContext = nullptr;  // the execution in progress

    Character* character() const { return aiContext ? aiContext->character() : nullptr; }
    // Only an AI context carries a character: in any other the node fails without running.
    RESULT Exec(BTContext& context) override;
};

class SEARCH_NEAREST_SLOT : public BT_Node {
public:
    CharacterSlot::Type type = CharacterSlot::Type::MELEE;
    RESULT Do() override;

protected:
    RESULT Search(CharacterSlot* skip);
};

class SEARCH_NEAREST_SLOT_MELEE : public SEARCH_NEAREST_SLOT {
public:
    void Begin() override { type = CharacterSlot::Type::MELEE; }
};

class SEARCH_NEAREST_SLOT_RANGED : public SEARCH_NEAREST_SLOT {
public:
    void Begin() override { type = CharacterSlot::Type::RANGED; }
};

class SEARCH_RANDOM_SLOT_RANGED : public SEARCH_NEAREST_SLOT {
public:
    SEARCH_RANDOM_SLOT_RANGED() { type = CharacterSlot::Type::RANGED; }
    RESULT Do() override;
};

class IS_ON_SLOT : public BT_Node {
public:
    RESULT Do() override;
};

class MOVE_TO_TARGET : public BT_Node {
public:
    RESULT Do() override;

    // Where a character heading for `slot` steers: the next corner of its path (the slot itself without
    // one), pushed out along z when the character is already closer to the owner than the slot wants.
    static eng::Vec3 SteerTarget(Character& c, CharacterSlot& slot);
    // Writes the pad's move vector towards the slot's steer target.
    static void SteerTo(Character& c, CharacterSlot& slot, InputState& pad);
};

class ATTACK_TARGET : public BT_Node {
public:
    static constexpr float kReach = 2.0f;
    RESULT Do() override;
};

class IDLE : public BT_Node {
public:
    RESULT Do() override;
    std::shared_ptr<IDLE> SetMaxTime(float maxTime) {
        _maxTime = maxTime;
        return Self<IDLE>();
    }

protected:
    float _time = 0.0f;
    float _maxTime = std::numeric_limits<float>::max();
};

class PROBABILITY : public BT_Node {
public:
    RESULT Do() override;
    // The answer for probability p and a draw r in 0..999.
    static bool Decide(double p, int r) { return p * 1000.0 > static_cast<double>(r); }
};

}  // namespace ZBT
}  // namespace zot
