// A playing card of the shuffle table: its face, its turn-over frames, and its flights into a slot. A
// dropped card settles into its slot (and follows it); a tossed one lands there but stays on the table.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class ToolkitSprite;
}

namespace zot {

class MG3Cards_Hand;
class MG3Cards_Slot;

class MG3Cards_Card : public eng::Component {
public:
    enum class MGCardState : int { FREE = 0, IN_HAND = 1, FLYING = 2 };

    MGCardState state = MGCardState::FREE;
    eng::Ref<eng::ToolkitSprite> mySpriteRenderer;  // the first sprite on or below the card
    std::string mySprite;                           // the face it showed at creation
    eng::Ref<MG3Cards_Hand> myHand;
    eng::Ref<MG3Cards_Slot> mySlot;         // kept while the card is in a hand
    eng::Ref<MG3Cards_Slot> takenFromSlot;  // until it is laid down again
    bool isRevealed = true;
    std::string firstFrameHide, firstFrameReveal;

    static constexpr float ROTATION_RANGE = 6.666f;  // degrees either way a landed card turns to
    static constexpr float THROW_SECONDS_PER_UNIT = 0.0666f;

    void Awake() override;

    void FlipReveal();
    void FlipHide();
    // Frame 0 is the first hide frame, frame k the shared flip frame k - 1.
    void SetFlipHideFrame(int frame);
    // Frame 8 is the face, 7 the reveal frame, any other k the shared flip frame k.
    void SetFlipRevealFrame(int frame);
    void BookCard();
    void TakeCard(MG3Cards_Hand* hand);
    void DropCard(MG3Cards_Slot* slot);
    void ThrowCard(MG3Cards_Slot* slot);

    eng::Routine FlipReveal_CR();
    eng::Routine FlipHide_CR();

private:
    void Show(const std::string& spriteName);
    void ShowFlipFrame(int index);
    void FlyTo(MG3Cards_Slot* slot, float seconds, bool settleInSlot);
};

}  // namespace zot
