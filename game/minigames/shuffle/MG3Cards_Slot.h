// A place on the shuffle table where one card lies. The hands book a slot before they reach it, so two
// moves never choose the same card or the same empty place.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class MG3Cards_Card;

class MG3Cards_Slot : public eng::Component {
public:
    enum class MGCardSlotState : int { FREE = 0, BUSY = 1, BOOKED_TO_BE_TAKEN = 2, BOOKED_TO_RECEIVE = 3 };

    MGCardSlotState state = MGCardSlotState::BUSY;
    eng::Ref<MG3Cards_Card> myCard;
    int slotID = 0;  // the number a vote names

    void BookSlotToTakeCard() { state = MGCardSlotState::BOOKED_TO_BE_TAKEN; }
    void TakeCardFromSlot();
    bool BookSlotToAssignCard();
    void AssignCardToSlot(MG3Cards_Card* card);
};

}  // namespace zot
