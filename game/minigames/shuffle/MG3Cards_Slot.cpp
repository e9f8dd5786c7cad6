/*
 * Keeps a slot's state in step with the card it holds. A full round goes from BUSY through
 * BOOKED_TO_BE_TAKEN to FREE, then through BOOKED_TO_RECEIVE back to BUSY.
 */
#include "game/minigames/shuffle/MG3Cards_Slot.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/minigames/shuffle/MG3Cards_Card.h"

namespace zot {

void MG3Cards_Slot::TakeCardFromSlot() {
    myCard = nullptr;
    state = MGCardSlotState::FREE;
}

// Only a FREE slot can be booked to receive, and false leaves the state untouched, so a caller
// must check the result before sending a card here.
bool MG3Cards_Slot::BookSlotToAssignCard() {
    if (state != MGCardSlotState::FREE) return false;
    state = MGCardSlotState::BOOKED_TO_RECEIVE;
    return true;
}

// Overwrites card and state without checking for a booking, so the caller is responsible for the
// slot being its own.
void MG3Cards_Slot::AssignCardToSlot(MG3Cards_Card* card) {
    myCard = card;
    state = MGCardSlotState::BUSY;
}

using SS = MG3Cards_Slot::MGCardSlotState;
static const bool kEnums =
    (eng::RegisterEnum<SS>("MG3Cards_Slot.MGCardSlotState", {{"FREE", SS::FREE},
                                                             {"BUSY", SS::BUSY},
                                                             {"BOOKED_TO_BE_TAKEN", SS::BOOKED_TO_BE_TAKEN},
                                                             {"BOOKED_TO_RECEIVE", SS::BOOKED_TO_RECEIVE}}),
     true);
static const auto kReg = eng::Register<MG3Cards_Slot, eng::Component>("MG3Cards_Slot")
                             .Field("state", &MG3Cards_Slot::state)
                             .Field("myCard", &MG3Cards_Slot::myCard)
                             .Field("slotID", &MG3Cards_Slot::slotID);

}  // namespace zot
