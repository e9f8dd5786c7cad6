// The three example enemy AIs.
#include "game/ai/bt/EnemyAIExamples.h"

#include "game/characters/Character.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

using SlotType = CharacterSlot::Type;

// ---- tree ----

void EnemyAIExample_BT::Init() {
    using namespace ZBT;
    // Order matters inside each sequence: the search books the slot that the move and the attack
    // then read back from the character. Once that slot is FULL and of melee type, the search
    // answers SUCCESS without booking anything, so going through the sequence again keeps the
    // place.
    TREE(ROOT({SELECTOR({
        SEQUENCE({TASK<SEARCH_NEAREST_SLOT_MELEE>({}), TASK<MOVE_TO_TARGET>({}), TASK<ATTACK_TARGET>({})}),
        SEQUENCE({TASK<SEARCH_NEAREST_SLOT_MELEE>({}), TASK<MOVE_TO_TARGET>({}), TASK<ATTACK_TARGET>({})}),
    })}));
}

// ---- flowchart ----

EnemyAIExample_FC::EnemyAIExample_FC()
    : root(std::make_unique<ZFC::Task>()), search_slot_melee(std::make_unique<SEARCH_SLOT>()),
      haveIaBookedMeleSlot(std::make_unique<_HAVE_I_BOOKED_A_SLOT>()),
      move_to_meleeSlot(std::make_unique<MOVETO_BOOKED_SLOT>()),
      haveIreachedMeleeSlot(std::make_unique<_HAVE_I_REACHED_BOOKED_SLOT>()),
      attackMelee(std::make_unique<ATTACK_BOOKED_SLOT>()),
      attackOutOfRange(std::make_unique<_IS_BOOKED_SLOT_OUT_OF_RANGE>()),
      search_slot_ranged(std::make_unique<SEARCH_SLOT>()),
      haveIaBookedRangedSlot(std::make_unique<_HAVE_I_BOOKED_A_SLOT>()),
      move_to_rangedSlot(std::make_unique<MOVETO_BOOKED_SLOT>()),
      haveIreachedRangedSlot(std::make_unique<_HAVE_I_REACHED_BOOKED_SLOT>()), idle(std::make_unique<IDLE_ON_SLOT>()),
      isIdleTimeEnded(std::make_unique<_IS_IDLE_TIME_ENDED>()),
      search_slot_random(std::make_unique<SEARCH_RANDOM_SLOT>()),
      haveIBookedANewRandomSlotMelee(std::make_unique<_HAVE_I_BOOKED_A_SLOT>()),
      haveIBookedANewRandomSlotRanged(std::make_unique<_HAVE_I_BOOKED_A_SLOT>()),
      move_to_randomSlot(std::make_unique<MOVETO_BOOKED_SLOT>()) {
    // Built directly: no chart parameters are bound and no Initialize hook runs.
    search_slot_melee->SetType(SlotType::MELEE);
    search_slot_ranged->SetType(SlotType::RANGED);
    // Each check is given the type of the search it follows. The random search gets no type here,
    // so a melee check and a ranged check both come after it.
    haveIaBookedMeleSlot->SetType(SlotType::MELEE);
    haveIBookedANewRandomSlotMelee->SetType(SlotType::MELEE);
    haveIaBookedRangedSlot->SetType(SlotType::RANGED);
    haveIBookedANewRandomSlotRanged->SetType(SlotType::RANGED);

    // The links are raw pointers into nodes this object owns, so they hold only while it lives.
    // Direct links alone form no cycle: every loop in the chart passes through a RESTART node.
    root->next = search_slot_melee.get();
    search_slot_melee->next = haveIaBookedMeleSlot.get();
    haveIaBookedMeleSlot->yes = move_to_meleeSlot.get();
    haveIaBookedMeleSlot->no = search_slot_ranged.get();
    move_to_meleeSlot->next = haveIreachedMeleeSlot.get();
    haveIreachedMeleeSlot->yes = attackMelee.get();
    // Still walking: the melee branch goes back to the search, not just to the move, so the choice
    // of slot is made again on the way.
    haveIreachedMeleeSlot->no = Restart(search_slot_melee.get());
    attackMelee->next = attackOutOfRange.get();
    attackOutOfRange->yes = Restart(search_slot_melee.get());
    // While the target stays in range the loop is attack and range check only; leaving the range
    // goes back to the melee search.
    attackOutOfRange->no = Restart(attackMelee.get());
    search_slot_ranged->next = haveIaBookedRangedSlot.get();
    haveIaBookedRangedSlot->yes = move_to_rangedSlot.get();
    haveIaBookedRangedSlot->no = Restart(search_slot_melee.get());
    move_to_rangedSlot->next = haveIreachedRangedSlot.get();
    haveIreachedRangedSlot->yes = Restart(idle.get());
    // The ranged walk carries on at move_to_randomSlot, which is the same kind of node as
    // move_to_rangedSlot and leads to the same arrival check, so no new search happens on the way.
    haveIreachedRangedSlot->no = Restart(move_to_randomSlot.get());
    idle->next = isIdleTimeEnded.get();
    isIdleTimeEnded->yes = Restart(search_slot_random.get());
    isIdleTimeEnded->no = Restart(idle.get());
    search_slot_random->next = haveIBookedANewRandomSlotMelee.get();
    haveIBookedANewRandomSlotMelee->yes = Restart(move_to_randomSlot.get());
    // Not melee, so ask for ranged; only when both checks say no does the character go back to
    // idling.
    haveIBookedANewRandomSlotMelee->no = haveIBookedANewRandomSlotRanged.get();
    haveIBookedANewRandomSlotRanged->yes = Restart(move_to_randomSlot.get());
    haveIBookedANewRandomSlotRanged->no = Restart(idle.get());
    move_to_randomSlot->next = haveIreachedRangedSlot.get();
}

// Makes a new RESTART for each call, as each one has its own target. restarts_ owns them; growing
// the vector moves the owning pointers but not the nodes, so addresses handed out earlier stay
// valid.
ZFC::AINode* EnemyAIExample_FC::Restart(ZFC::AINode* first) {
    restarts_.push_back(std::make_unique<ZFC::RESTART>(first));
    return restarts_.back().get();
}

// Compares addresses only and never looks inside the node. A node member added to the chart must
// be listed here too, or a context resuming at it would be sent back to the root. RESTART nodes
// are not listed, so they do not count as a place to resume.
bool EnemyAIExample_FC::Owns(const ZFC::AINode* node) const {
    const ZFC::AINode* mine[] = {root.get(),
                                 search_slot_melee.get(),
                                 haveIaBookedMeleSlot.get(),
                                 move_to_meleeSlot.get(),
                                 haveIreachedMeleeSlot.get(),
                                 attackMelee.get(),
                                 attackOutOfRange.get(),
                                 search_slot_ranged.get(),
                                 haveIaBookedRangedSlot.get(),
                                 move_to_rangedSlot.get(),
                                 haveIreachedRangedSlot.get(),
                                 idle.get(),
                                 isIdleTimeEnded.get(),
                                 search_slot_random.get(),
                                 haveIBookedANewRandomSlotMelee.get(),
                                 haveIBookedANewRandomSlotRanged.get(),
                                 move_to_randomSlot.get()};
    for (const ZFC::AINode* n : mine)
        if (n == node) return true;
    return false;
}

InputState& EnemyAIExample_FC::Exec(AIContext& context) {
    // A context that ran another chart before points into that chart: start this one from its root.
    if (!context.firstNode || !Owns(context.firstNode)) context.firstNode = root.get();
    context.firstNode->Exec(context);
    return context.inputState;
}

// ---- hand-written state machine ----

InputState& EnemyAIExample_FSM::Exec(AIContext& context) {
    Character* c = context.character();
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    // Without a character or a level the state stays as it was and the pad is returned unwritten.
    if (!c || !lm) return context.inputState;
    // Does nothing when a slot is already booked, and books nothing when none is free; callers
    // therefore look at GetBookedSlot afterwards to learn the outcome.
    auto bookNearest = [&](SlotType type) {
        if (!c->GetBookedSlot())
            if (CharacterSlot* s = lm->GetNearestOppositeFreeSlot(c, type, nullptr)) s->Book(c);
    };
    // One case runs per call, so a new state takes effect on the next frame. With no free slot at
    // all, the searches alternate: melee on frame 1, ranged on frame 2, melee again on frame 3.
    // The state is kept in this object, not in the context, so characters sharing one instance
    // would share their progress.
    switch (state) {
        case STATE::SEARCH_MELEE_SLOTS:
            bookNearest(SlotType::MELEE);
            state = c->GetBookedSlot() ? STATE::MOVE_TO_SLOT : STATE::SEARCH_RANGED_SLOTS;
            break;
        case STATE::SEARCH_RANGED_SLOTS:
            bookNearest(SlotType::RANGED);
            state = c->GetBookedSlot() ? STATE::MOVE_TO_SLOT : STATE::SEARCH_MELEE_SLOTS;
            break;
        case STATE::MOVE_TO_SLOT: {
            // Arrived: a full slot is no longer offered as free, and booking another would give it up.
            if (CharacterSlot* mine = c->GetBookedSlot(); mine && mine->IsFull()) {
                state = STATE::ATTACK;
                break;
            }
            // Re-chosen every frame, so a nearer slot that opens up on the way wins.
            CharacterSlot* s = lm->GetNearestOppositeFreeSlot(c, SlotType::MELEE, nullptr);
            if (!s) {
                state = STATE::SEARCH_MELEE_SLOTS;
                break;
            }
            s->Book(c);
            // The steering is static and takes all it needs as arguments, so it works here without
            // a tree or a node.
            ZBT::MOVE_TO_TARGET::SteerTo(*c, *s, context.inputState);
            // Read after booking and steering: on the frame the slot turns out FULL the pad still
            // holds the move, and the attack button follows on the next frame.
            if (s->state() == CharacterSlot::State::FULL) state = STATE::ATTACK;
            break;
        }
        case STATE::ATTACK: {
            CharacterSlot* s = c->GetBookedSlot();
            // The button is pressed only while the slot is still FULL; on the frame it is lost,
            // only the state changes.
            if (!s || s->state() != CharacterSlot::State::FULL) state = STATE::SEARCH_MELEE_SLOTS;
            else context.inputState.attack0 = InputState::ButtonState::DOWN;
            break;
        }
        // Nothing in this switch leaves IDLE, so it lasts until the public state field is set from
        // outside.
        case STATE::IDLE: break;
    }
    return context.inputState;
}

}  // namespace zot
