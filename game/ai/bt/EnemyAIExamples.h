// One melee-slot enemy written three ways: as a behaviour tree, as a flowchart wired in code from the
// library nodes, and as a hand-written state machine. Each books a slot by a hero, walks to it and
// attacks from it; none is plugged by the game.
#pragma once

#include <memory>
#include <vector>

#include "game/ai/AI.h"
#include "game/ai/bt/BT_AI.h"
#include "game/ai/nodes/Nodes.h"

namespace zot {

class EnemyAIExample_BT : public ZBT::BT_AI {
public:
    void Init() override;
};

class EnemyAIExample_FC : public IAI {
public:
    EnemyAIExample_FC();
    InputState& Exec(AIContext& context) override;

    std::unique_ptr<ZFC::Task> root;
    std::unique_ptr<SEARCH_SLOT> search_slot_melee;
    std::unique_ptr<_HAVE_I_BOOKED_A_SLOT> haveIaBookedMeleSlot;
    std::unique_ptr<MOVETO_BOOKED_SLOT> move_to_meleeSlot;
    std::unique_ptr<_HAVE_I_REACHED_BOOKED_SLOT> haveIreachedMeleeSlot;
    std::unique_ptr<ATTACK_BOOKED_SLOT> attackMelee;
    std::unique_ptr<_IS_BOOKED_SLOT_OUT_OF_RANGE> attackOutOfRange;
    std::unique_ptr<SEARCH_SLOT> search_slot_ranged;
    std::unique_ptr<_HAVE_I_BOOKED_A_SLOT> haveIaBookedRangedSlot;
    std::unique_ptr<MOVETO_BOOKED_SLOT> move_to_rangedSlot;
    std::unique_ptr<_HAVE_I_REACHED_BOOKED_SLOT> haveIreachedRangedSlot;
    std::unique_ptr<IDLE_ON_SLOT> idle;
    std::unique_ptr<_IS_IDLE_TIME_ENDED> isIdleTimeEnded;
    std::unique_ptr<SEARCH_RANDOM_SLOT> search_slot_random;
    std::unique_ptr<_HAVE_I_BOOKED_A_SLOT> haveIBookedANewRandomSlotMelee;
    std::unique_ptr<_HAVE_I_BOOKED_A_SLOT> haveIBookedANewRandomSlotRanged;
    std::unique_ptr<MOVETO_BOOKED_SLOT> move_to_randomSlot;

private:
    ZFC::AINode* Restart(ZFC::AINode* first);
    bool Owns(const ZFC::AINode* node) const;
    std::vector<std::unique_ptr<ZFC::RESTART>> restarts_;
};

class EnemyAIExample_FSM : public IAI {
public:
    enum class STATE : std::int32_t {
        SEARCH_MELEE_SLOTS = 0,
        SEARCH_RANGED_SLOTS = 1,
        MOVE_TO_SLOT = 2,
        ATTACK = 3,
        IDLE = 4
    };
    STATE state = STATE::SEARCH_MELEE_SLOTS;

    InputState& Exec(AIContext& context) override;
};

}  // namespace zot
