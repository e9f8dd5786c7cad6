// The dealer's fixed routines: carrying each player's card to its place, and turning the four table cards
// face down and face up with the fingers. Their times are their own; the shuffle's speed does not touch them.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Utils.h"
#include "game/minigames/shuffle/MG3Cards.h"
#include "game/minigames/shuffle/MG3Cards_Card.h"
#include "game/minigames/shuffle/MG3Cards_Hand.h"

namespace zot {

namespace {
using HA = MG3Cards_Hand::MGCardAnimation;
constexpr const char* FLIP_SFX = "event:/Minigames/3Cards/FlipCard";
// Twice the usual 0.04833 s wait after a move, so with linear easing the hand is about halfway to
// its offset when the card's frame changes.
constexpr float FLIP_MOVE = 0.09666f;

// One step of a turn: where the hand goes (an offset from the card, in table units) and the wait after.
struct FlipStep {
    eng::Vec3 offset;
    // The first wait runs from the start of the move to the frame change, the second from there to
    // the next step.
    float waitAfterMove, waitAfterFrame;
};

// Each hand's timing, written out as the dealer plays it.
struct TurnScript {
    float waitBefore;          // before the first approach
    eng::Vec3 approach;        // offset of the approach to a card
    float approachSeconds[2];  // first and second card
    float waitAfterApproach[2];
    float waitBeforeFlip[2];  // after the approach wait, before FLIP_SIDE (0: none)
    float waitAfterFlipSide[2];
    std::array<FlipStep, 4> steps[2];
    float waitAfterLast[2];
};

const TurnScript LEFT_SCRIPT{0.0f,
                             {0.9f, 0, -0.1f},
                             {0.666f, 0.666f},
                             {0.7f, 0.666f},
                             {0, 0},
                             {0.1666f, 0.0666f},
                             {{{{{1.1f, 0.85f, -0.1f}, 0.04833f, 0.04833f},
                                {{1.63f, 0.92f, -0.1f}, 0.04833f, 0.04833f},
                                {{2.1f, 0.79f, -0.1f}, 0.04833f, 0.04833f},
                                {{2.3666f, 0, -0.1f}, 0.04833f, 0.0666f}}},
                              {{{{1.1f, 0.85f, -0.1f}, 0.04833f, 0.111f},
                                {{1.63f, 0.92f, -0.1f}, 0.04833f, 0.04833f},
                                {{2.1f, 0.79f, -0.1f}, 0.04833f, 0.04833f},
                                {{2.3666f, 0, -0.1f}, 0.04833f, 0.1666f}}}},
                             {0.07666f, 0.0666f}};

// The offsets are the left hand's with 3.2 taken from x (1.1 becomes -2.1), so both hands sweep
// the same arc in the same direction. The waits add up to about 3.14 s against the left hand's
// 2.71 s; AllCardSelected_CR awaits this hand alone, so it has to stay the longer one.
const TurnScript RIGHT_SCRIPT{0.1666f,
                              {-2.3f, 0, -0.1f},
                              {0.9666f, 0.7666f},
                              {0.9f, 0.666f},
                              {0.1666f, 0.0666f},
                              {0.0666f, 0.1666f},
                              {{{{{-2.1f, 0.85f, -0.1f}, 0.04833f, 0.111f},
                                 {{-1.57f, 0.92f, -0.1f}, 0.04833f, 0.04833f},
                                 {{-1.1f, 0.79f, -0.1f}, 0.04833f, 0.04833f},
                                 {{-0.8334f, 0, -0.1f}, 0.04833f, 0.07666f}}},
                               {{{{-2.1f, 0.85f, -0.1f}, 0.04833f, 0.111f},
                                 {{-1.57f, 0.92f, -0.1f}, 0.04833f, 0.04833f},
                                 {{-1.1f, 0.79f, -0.1f}, 0.04833f, 0.04833f},
                                 {{-0.8334f, 0, -0.1f}, 0.04833f, 0.0666f}}}},
                              {0.0f, 0.0f}};

// x and y are converted from table units, while z is added as plain world depth.
eng::Vec3 At(const MG3Cards_Card* card, const eng::Vec3& offset) {
    return card->transform()->position() + MG3Cards::TableVector({offset.x, offset.y, 0}) + eng::Vec3{0, 0, offset.z};
}
}  // namespace

// Plays one hand's script over two cards in turn; `reveal` picks which frames they are given. Hand
// and cards are tested again after the waits, since they may be destroyed meanwhile. A null card
// keeps the timing intact: the hand still animates and the sound plays, but it makes no move and
// no frame is set. A missing hand ends the routine.
eng::Routine MG3Cards::TurnRoutine(bool left, eng::Ref<MG3Cards_Card> card1, eng::Ref<MG3Cards_Card> card2,
                                   bool reveal) {
    eng::Ref<MG3Cards_Hand> hand(left ? leftHand.Get() : rightHand.Get());
    const TurnScript& s = left ? LEFT_SCRIPT : RIGHT_SCRIPT;
    static constexpr int HIDE[4] = {0, 1, 2, 3};
    static constexpr int REVEAL[4] = {3, 4, 7, 8};
    if (s.waitBefore > 0) co_await eng::Seconds(s.waitBefore);
    const std::array<eng::Ref<MG3Cards_Card>, 2> cards{card1, card2};
    for (int c = 0; c < 2; ++c) {
        const eng::Ref<MG3Cards_Card>& card = cards[static_cast<std::size_t>(c)];
        if (hand == nullptr) co_return;
        if (c == 1) hand->SetHandAnimation(HA::FREE);
        if (card != nullptr) hand->MoveTo(At(card.Get(), s.approach), s.approachSeconds[c]);
        co_await eng::Seconds(s.waitAfterApproach[c]);
        // On the right hand's second card 0.666 + 0.0666 s pass against an approach of 0.7666 s,
        // so the side pose starts just before the hand arrives.
        if (s.waitBeforeFlip[c] > 0) co_await eng::Seconds(s.waitBeforeFlip[c]);
        if (hand == nullptr) co_return;
        hand->SetHandAnimation(HA::FLIP_SIDE);
        AudioManager::PlayOneShot(FLIP_SFX);
        co_await eng::Seconds(s.waitAfterFlipSide[c]);
        for (int k = 0; k < 4; ++k) {
            const FlipStep& step = s.steps[c][static_cast<std::size_t>(k)];
            if (hand == nullptr) co_return;
            if (card != nullptr)
                eng::Tweens::Move(hand->transform(), At(card.Get(), step.offset), FLIP_MOVE).SetEase(eng::Ease::Linear);
            co_await eng::Seconds(step.waitAfterMove);
            if (card != nullptr) {
                if (reveal) card->SetFlipRevealFrame(REVEAL[k]);
                else card->SetFlipHideFrame(HIDE[k]);
            }
            co_await eng::Seconds(step.waitAfterFrame);
        }
        if (s.waitAfterLast[c] > 0) co_await eng::Seconds(s.waitAfterLast[c]);
    }
    if (hand != nullptr) hand->SetHandAnimation(HA::FREE);
}

// Goes by index in cardList, 3 then 2; the right hand takes 0 then 1, so the pair covers four
// cards.
eng::Routine MG3Cards::LeftHand_HideFirstCard_Routine() {
    return TurnRoutine(true, RefAt(cardList, 3), RefAt(cardList, 2), false);
}
eng::Routine MG3Cards::RightHand_HideFirstCard_Routine() {
    return TurnRoutine(false, RefAt(cardList, 0), RefAt(cardList, 1), false);
}
// Goes by slot, since list order need not match the table after a shuffle. The lookup happens at
// this call, so a later slot change does not redirect the hand.
eng::Routine MG3Cards::LeftHand_HideFirstCard_Reshuffle_Routine() {
    return TurnRoutine(true, CardInSlot(3), CardInSlot(2), false);
}
eng::Routine MG3Cards::RightHand_HideFirstCard_Reshuffle_Routine() {
    return TurnRoutine(false, CardInSlot(0), CardInSlot(1), false);
}
eng::Routine MG3Cards::LeftHand_RevealCards_Routine() { return TurnRoutine(true, CardInSlot(3), CardInSlot(2), true); }
eng::Routine MG3Cards::RightHand_RevealCards_Routine() {
    return TurnRoutine(false, CardInSlot(0), CardInSlot(1), true);
}

// Hands out four duplicates one by one with the left hand: approach, grab, wind up, release. The
// waits come to 1.8 s for each of the first two and 1.7 s for each of the last two, 7 s in all. A
// missing duplicate ends the routine, so those after it are not dealt; a missing place only leaves
// its card where it was released.
eng::Routine MG3Cards::Intro_GiveCard_Routine() {
    eng::Ref<MG3Cards_Hand> hand(leftHand.Get());
    eng::Ref<MG3Cards> self(this);
    for (int i = 0; i < 4; ++i) {
        eng::Ref<MG3Cards_Card> d(RefAt(dupesCardList, i));
        eng::Ref<eng::GameObject> place(eng::World::FindByName("P" + std::to_string(i + 1) + "WinCardPos"));
        if (hand == nullptr || d == nullptr) co_return;
        const bool near = i < 2;
        eng::Tweens::Move(hand->transform(),
                          d->transform()->position() + TableVector({0, near ? 0.0f : 1.0f, 0}) + eng::Vec3{0, 0, -0.1f},
                          0.555f)
            .SetEase(eng::Ease::Linear);
        hand->SetHandAnimation(HA::FREE);
        co_await eng::Seconds(0.7f);
        if (hand == nullptr || d == nullptr) co_return;
        hand->SetHandAnimation(near ? HA::GRAB1 : HA::DRAG);
        AudioManager::PlayOneShot("event:/Minigames/3Cards/MixCards");
        d->transform()->SetParent(hand->transform());
        // The first two cards are lifted by 0.666 in z; for the last two the offset is the same as
        // in the approach.
        eng::Tweens::Move(hand->transform(),
                          d->transform()->position() +
                              (near ? eng::Vec3{0, 0, -0.666f} : TableVector({0, 1, 0}) + eng::Vec3{0, 0, -0.1f}),
                          0.2f)
            .SetEase(eng::Ease::Linear);
        co_await eng::Seconds(0.2f);
        if (hand == nullptr || d == nullptr) co_return;
        eng::Vec3 towards;
        // Points from the place to the card, so the punch first pulls the hand away from its
        // target.
        if (place != nullptr) towards = (d->transform()->position() - place->transform()->position()).Normalized();
        // The punch outlasts the wait before the release (0.8666 s against 0.4 s), so the card
        // leaves in mid-swing, yet it ends before the next approach at 0.4 + 0.5 = 0.9 s.
        eng::Tweens::PunchPosition(hand->transform(), towards * ((near ? 0.9666f : 1.2666f) * TableVector({1, 0, 0}).x),
                                   near ? 0.8666f : 0.666f, 1, 0.222f);
        co_await eng::Seconds(near ? 0.4f : 0.3f);
        if (hand == nullptr || d == nullptr || self == nullptr) co_return;
        hand->SetHandAnimation(near ? HA::TOSS_L : HA::FREE);
        AudioManager::PlayOneShot("event:/Minigames/3Cards/AssignedCard");
        // Detached from the hand first, or the hand's own movement would disturb the card's
        // flight.
        d->transform()->SetParent(transform());
        if (place != nullptr) {
            eng::Tweens::Move(d->transform(), place->transform()->position(), 0.333f);
            if (d->transform()->childCount() > 0)
                eng::Tweens::Rotate(d->transform()->GetChild(0), place->transform()->eulerAngles(), 0.666f);
        }
        co_await eng::Seconds(0.5f);
        if (hand == nullptr) co_return;
        hand->SetHandAnimation(HA::FREE);
    }
}

}  // namespace zot
