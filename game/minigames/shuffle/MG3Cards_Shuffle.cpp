// The shuffle's move scheduler: once per frame it decides whether the hands swap two cards, pick one or
// two up, or lay a held card into a free slot, spaces the moves with a random pause, and after the round's
// number of moves lets the hands empty and hands the table to the vote.
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/base/MG_Multiplayer_Arrow.h"
#include "game/minigames/shuffle/MG3Cards.h"
#include "game/minigames/shuffle/MG3Cards_Card.h"
#include "game/minigames/shuffle/MG3Cards_Hand.h"
#include "game/minigames/shuffle/MG3Cards_Slot.h"
#include "game/pools/ShuffleList.h"

namespace zot {

namespace {
using HS = MG3Cards_Hand::MGCardHandtate;
using SS = MG3Cards_Slot::MGCardSlotState;
using CS = MG3Cards_Card::MGCardState;

bool OneIn(int n) { return eng::Random::Int(0, n) == 0; }
}  // namespace

void MG3Cards::ShuffleCards() { ShuffleList::Shuffle(cardList); }

// Lists the cards a hand may take now: free themselves and lying in a BUSY slot, so a slot already
// booked for a move drops out. The order is that of cardList, which is why callers shuffle it
// first and then simply use the front entries.
std::vector<MG3Cards_Card*> MG3Cards::Candidates() const {
    std::vector<MG3Cards_Card*> out;
    for (const auto& ref : cardList) {
        MG3Cards_Card* c = ref.Get();
        if (!c || c->state != CS::FREE) continue;
        const MG3Cards_Slot* s = c->mySlot.Get();
        if (s && s->state == SS::BUSY) out.push_back(c);
    }
    return out;
}

bool MG3Cards::CardsAtRest() const {
    return std::all_of(cardList.begin(), cardList.end(),
                       [](const eng::Ref<MG3Cards_Card>& c) { return c == nullptr || c->state == CS::FREE; });
}

// Sets the pause before the next decision and counts the move. The comparison is strict: with
// EndAfterShuffles at 10 the tenth move changes nothing and the eleventh queues the end.
void MG3Cards::CountMove(float min, float max) {
    justARamdomTimer = eng::Random::Float(min, max) / SpeedMultiplier();
    ++shuffleCount;
    if (EndAfterShuffles() < static_cast<float>(shuffleCount)) endShufflePhaseQueued = true;
}

// Counts a move just as CountMove does, but takes the pause as given, without dividing it by the
// speed multiplier.
void MG3Cards::ResetShuffleTimer(float seconds) {
    justARamdomTimer = seconds;
    ++shuffleCount;
    if (EndAfterShuffles() < static_cast<float>(shuffleCount)) endShufflePhaseQueued = true;
}

bool MG3Cards::HandPutsDown(MG3Cards_Hand* hand, MG3Cards_Hand* /*other*/, bool shuffleFirst) {
    MG3Cards_Card* card = hand->FirstCard();
    if (!card || hand->state != HS::READY_TO_DROP) return false;
    if (shuffleFirst) ShuffleCards();
    const MG3Cards_Slot* from = card->takenFromSlot.Get();
    MG3Cards_Slot* target = nullptr;
    for (const auto& ref : cardSlotList) {
        MG3Cards_Slot* s = ref.Get();
        if (!s || s->state != SS::FREE) continue;
        // A card does not go back to the slot it came from, as that would change nothing on the
        // table. Once the end is queued any free slot will do, so the hands can empty. If no slot
        // qualifies, no move is counted and the next frame tries again.
        if (s == from && !endShufflePhaseQueued) continue;
        target = s;
        break;
    }
    if (!target) return false;
    if (OneIn(4)) hand->ThrowCard(card, target);
    else hand->DropCard(card, target);
    CountMove(randomTimeMin, randomTimeMax);
    return true;
}

bool MG3Cards::HandPicksUp(MG3Cards_Hand* hand, bool shuffleFirst) {
    if (shuffleFirst) ShuffleCards();
    const std::vector<MG3Cards_Card*> c = Candidates();
    if (c.size() >= 2 && OneIn(3)) {
        hand->TakeDoubleCard(c[0], c[1]);
        CountMove(randomTimeMin, randomTimeMax);
        // Taking two cards at once also cancels a queued swap.
        switchCardsQueued = false;
        return true;
    }
    if (c.empty()) return false;
    hand->TakeCard(c[0]);
    CountMove(randomTimeMin, randomTimeMax);
    return true;
}

// Makes at most one decision per call, and none while the pause runs. The frame that brings the
// timer to zero still returns, so the decision falls in the next one.
void MG3Cards::Update_SHUFFLE() {
    if (justARamdomTimer > 0.0f) {
        justARamdomTimer -= eng::Time::Delta();
        return;
    }
    MG3Cards_Hand* left = leftHand.Get();
    MG3Cards_Hand* right = rightHand.Get();
    if (!left || !right) return;
    const bool bothFree = left->IsFree() && right->IsFree();

    if (endShufflePhaseQueued && bothFree) {
        // A hand is free the moment it lets its last card go, while the card still flies into its slot:
        // the vote begins once every card lies in its slot, so the arrows and the reveal find it there.
        if (!CardsAtRest()) return;
        left->MoveTo(leftHandStartPosition, 0.666f);
        right->MoveTo(rightHandStartPosition, 0.888f);
        // Old votes are cleared before the input sprites appear and before the CPU routines below
        // can cast new ones.
        ForEachArrow([](MG_Multiplayer_Arrow& a) { a.selectedByPlayers.clear(); });
        SetActive(inputSpritesRoot, true);
        state = MG3CardsState::SELECT;
        StartRoutine(StartSelect_CR());
        const auto slots = PlayerManager::players();
        for (int id = 0; id < PlayerManager::kSlots; ++id) {
            const Player* p = slots[static_cast<std::size_t>(id)];
            if (!p || !p->isCPU()) continue;
            if (IsStoryMode() && id <= 1) StartRoutine(CPUPlayerSelectCard_CR(id));
            else StartRoutine(CPUSelectCard_CR(id));
        }
        return;
    }

    if (bothFree && (switchCardsQueued || OneIn(3))) {
        ShuffleCards();
        const std::vector<MG3Cards_Card*> c = Candidates();
        if (c.size() >= 2) {
            // Both slots are read before either hand gets its order, so each card is sent to the
            // other's place even if the first call changes a card's slot. Candidates has already
            // ruled out a null slot.
            MG3Cards_Slot* slotA = c[0]->mySlot.Get();
            MG3Cards_Slot* slotB = c[1]->mySlot.Get();
            left->SwitchCards(c[0], slotB);
            right->SwitchCards(c[1], slotA);
            // The swap occupies both hands but counts as one move, with twice the usual pause.
            CountMove(2 * randomTimeMin, 2 * randomTimeMax);
            switchCardsQueued = false;
            return;
        }
    } else if (!switchCardsQueued && (left->IsFree() || right->IsFree()) && OneIn(6)) {
        // Queuing a swap costs no move and sets no pause. The swap itself waits for a later frame
        // in which both hands are free.
        switchCardsQueued = true;
        return;
    }

    auto serve = [this](MG3Cards_Hand* hand, MG3Cards_Hand* other, bool shuffleFirst) {
        // With a swap queued and the other hand dropping its card, a free hand is sent to
        // HandPutsDown, where it does nothing unless it is ready to drop. That keeps it from
        // picking up a new card just before both hands are needed. A queued end holds it back in
        // the same way.
        const bool putDown =
            endShufflePhaseQueued || !hand->IsFree() || (switchCardsQueued && other->state == HS::DROPPING);
        if (putDown) return HandPutsDown(hand, other, shuffleFirst);
        return HandPicksUp(hand, shuffleFirst);
    };
    // The right hand gets its turn only when the left made no move, so two moves never start from
    // one decision.
    if (serve(left, right, true)) return;
    serve(right, left, false);
}

}  // namespace zot
