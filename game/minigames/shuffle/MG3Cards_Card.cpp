/*
 * Keeps one card's picture, owner and slot in step while the hands move it about. A hand books the
 * card, takes it, which makes the card its child, and then drops or throws it; both ways end in
 * FlyTo, which hands the card to its slot only on landing. Turning over is separate: FlipReveal
 * and FlipHide play timed frames, while the two frame setters let a caller step the picture
 * itself. The shared in-between frames come from the running game.
 */
#include "game/minigames/shuffle/MG3Cards_Card.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/shuffle/MG3Cards.h"
#include "game/minigames/shuffle/MG3Cards_Hand.h"
#include "game/minigames/shuffle/MG3Cards_Slot.h"

namespace zot {

// Whatever sprite is showing now is remembered as the face, so the card must be face up when this
// runs.
void MG3Cards_Card::Awake() {
    if (auto* s = gameObject()->GetComponentInChildren<eng::ToolkitSprite>(true)) {
        mySpriteRenderer = s;
        mySprite = s->CurrentSpriteName();
    }
}

void MG3Cards_Card::Show(const std::string& spriteName) {
    if (eng::ToolkitSprite* s = mySpriteRenderer.Get(); s && !spriteName.empty()) s->SetSprite(spriteName);
}

// An index out of range, or no running game, leaves the current picture standing.
void MG3Cards_Card::ShowFlipFrame(int index) {
    const MG3Cards* game = MG3Cards::instance.Get();
    if (!game || index < 0 || index >= static_cast<int>(game->flipSprites.size())) return;
    Show(game->flipSprites[static_cast<std::size_t>(index)]);
}

// The flag changes as the turn starts, not when it ends, so a second call during the turn does
// nothing.
void MG3Cards_Card::FlipReveal() {
    if (isRevealed) return;
    isRevealed = true;
    StartRoutine(FlipReveal_CR());
}

void MG3Cards_Card::FlipHide() {
    if (!isRevealed) return;
    isRevealed = false;
    StartRoutine(FlipHide_CR());
}

// Shared frames are shifted by one here: frame 3 shows shared frame 2, whereas SetFlipRevealFrame
// shows shared frame 3 for the same number.
void MG3Cards_Card::SetFlipHideFrame(int frame) {
    isRevealed = false;
    if (frame == 0) Show(firstFrameHide);
    else ShowFlipFrame(frame - 1);
}

void MG3Cards_Card::SetFlipRevealFrame(int frame) {
    isRevealed = false;
    if (frame == 8) Show(mySprite);
    else if (frame == 7) Show(firstFrameReveal);
    else ShowFlipFrame(frame);
}

eng::Routine MG3Cards_Card::FlipReveal_CR() {
    const MG3Cards* game = MG3Cards::instance.Get();
    const int n = game ? static_cast<int>(game->flipSprites.size()) : 0;
    // Runs the shared frames backwards, starting from the one FlipHide_CR ends on, then shows the
    // face. With 5 frames the face appears after about 0.48 s; the speed factor plays no part.
    for (int k = n - 1; k >= 0; --k) {
        ShowFlipFrame(k);
        co_await eng::Seconds(MG3Cards::GetTimeBetweenFrames());
    }
    Show(mySprite);
}

eng::Routine MG3Cards_Card::FlipHide_CR() {
    co_await eng::Seconds(MG3Cards::GetTimeBetweenFrames() * 0.5f);
    Show(firstFrameHide);
    co_await eng::Seconds(MG3Cards::GetTimeBetweenFrames());
    const MG3Cards* game = MG3Cards::instance.Get();
    const int n = game ? static_cast<int>(game->flipSprites.size()) : 0;
    // No picture is set after the loop, so the last shared frame stays as the back of the card.
    for (int k = 1; k <= n; ++k) {
        ShowFlipFrame(k - 1);
        co_await eng::Seconds(MG3Cards::GetTimeBetweenFrames());
    }
}

void MG3Cards_Card::BookCard() {
    if (MG3Cards_Slot* slot = mySlot.Get()) slot->BookSlotToTakeCard();
}

// The slot is told that its card has left, but mySlot keeps pointing to it, and takenFromSlot
// holds it until the card is laid down. As a child of the hand, the card follows the hand's moves.
void MG3Cards_Card::TakeCard(MG3Cards_Hand* hand) {
    myHand = hand;
    takenFromSlot = mySlot;
    if (MG3Cards_Slot* slot = mySlot.Get()) slot->TakeCardFromSlot();
    state = MGCardState::IN_HAND;
    if (hand) transform()->SetParent(hand->transform());
}

// The slot must not be null; both callers check it. The time is divided by the speed factor: 0.3 s
// at a factor of 1.1666 takes about 0.26 s.
void MG3Cards_Card::FlyTo(MG3Cards_Slot* slot, float seconds, bool settleInSlot) {
    const float m = MG3Cards::SpeedMultiplier();
    eng::Ref<MG3Cards_Card> self(this);
    eng::Ref<MG3Cards_Slot> target(slot);
    eng::Tweens::Move(transform(), slot->transform()->position(), seconds / m).OnComplete([self, target, settleInSlot] {
        // Card or slot may be destroyed during the flight, so the callback holds Refs and gives up
        // if either is gone.
        if (self == nullptr || target == nullptr) return;
        self->state = MGCardState::FREE;
        target->AssignCardToSlot(self.Get());
        if (settleInSlot) self->transform()->SetParent(target->transform());
    });
    eng::Tweens::LocalRotate(transform(), {0, 0, eng::Random::Float(-ROTATION_RANGE, ROTATION_RANGE)}, seconds / m);
}

void MG3Cards_Card::DropCard(MG3Cards_Slot* slot) {
    if (!slot) return;
    // Taken off the hand before the flight, or the hand's next move would drag the card along.
    if (MG3Cards* game = MG3Cards::instance.Get()) transform()->SetParent(game->transform());
    // Points to the new slot from the start of the flight, while the slot learns of the card only
    // on landing. In between, FLYING marks the card as under way.
    mySlot = slot;
    myHand = nullptr;
    state = MGCardState::FLYING;
    FlyTo(slot, eng::Random::Float(0.1f, 0.3f), true);
    takenFromSlot = nullptr;
}

void MG3Cards_Card::ThrowCard(MG3Cards_Slot* slot) {
    if (!slot) return;
    MG3Cards* game = MG3Cards::instance.Get();
    if (game) transform()->SetParent(game->transform());
    mySlot = slot;
    myHand = nullptr;
    state = MGCardState::FLYING;
    // Marks a free slot as expecting a card for the length of the flight; a slot in another state
    // keeps it.
    if (slot->state == MG3Cards_Slot::MGCardSlotState::FREE)
        slot->state = MG3Cards_Slot::MGCardSlotState::BOOKED_TO_RECEIVE;
    // Measured in table units, so a scaled table does not change the flight time: 5 units take
    // 0.333 s before the speed factor.
    const float distance = MG3Cards::TableDistance(transform()->position(), slot->transform()->position());
    FlyTo(slot, distance * THROW_SECONDS_PER_UNIT, false);
    takenFromSlot = nullptr;
}

using CS = MG3Cards_Card::MGCardState;
static const bool kEnums =
    (eng::RegisterEnum<CS>("MG3Cards_Card.MGCardState",
                           {{"FREE", CS::FREE}, {"IN_HAND", CS::IN_HAND}, {"FLYING", CS::FLYING}}),
     true);
static const auto kReg = eng::Register<MG3Cards_Card, eng::Component>("MG3Cards_Card")
                             .Field("state", &MG3Cards_Card::state)
                             .Field("mySlot", &MG3Cards_Card::mySlot)
                             .Field("isRevealed", &MG3Cards_Card::isRevealed)
                             .Field("firstFrameHide", &MG3Cards_Card::firstFrameHide)
                             .Field("firstFrameReveal", &MG3Cards_Card::firstFrameReveal);

}  // namespace zot
