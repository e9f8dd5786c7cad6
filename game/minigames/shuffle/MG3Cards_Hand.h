// One of the dealer's two hands: it takes one or two cards, lays or tosses the card it holds into a slot,
// or swaps a card with the other hand, each move a routine with its own random timing. The game reads the
// hand's state to know when it may order the next move.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class ToolkitSprite;
class SortingGroup;
}  // namespace eng

namespace zot {

class MG3Cards_Card;
class MG3Cards_Slot;

class MG3Cards_Hand : public eng::Component {
public:
    enum class MGCardAnimation : int {
        REST = 0,
        FREE = 1,
        DRAG = 2,
        GRAB1 = 3,
        GRAB2 = 4,
        HOLD = 5,
        FLIP = 6,
        TOSS_L = 7,
        TOSS_R = 8,
        FLIP_SIDE = 9
    };
    enum class MGCardHandtate : int { FREE = 0, TAKING_CARD = 1, READY_TO_DROP = 2, DROPPING = 3, READY_TO_SWITCH = 4 };

    std::vector<MGCardAnimation> mgCardAnimations;
    std::vector<std::string> mgCardAnimSprites;  // sprite names in the hand renderer's collection
    std::map<MGCardAnimation, std::string> cardAnimationsDictionary;
    MGCardHandtate state = MGCardHandtate::FREE;
    std::vector<eng::Ref<MG3Cards_Card>> cardsInHand;  // the first is laid down next
    eng::Ref<MG3Cards_Hand> otherHand;
    eng::Ref<eng::ToolkitSprite> handSpriteRenderer;
    eng::Ref<eng::GameObject> armTransform;
    float pivotX = 0.0f;
    int sortingOrder = 0;  // which hand draws on top while swapping (2 above 1)
    float rotationZ = 0.0f;

    static constexpr float ARM_DEGREES_PER_UNIT = 2.666f;

    void Awake() override;
    void Update() override;

    bool IsFree() const { return cardsInHand.empty() && state == MGCardHandtate::FREE; }
    MG3Cards_Card* FirstCard() const;
    void SetHandAnimation(MGCardAnimation animation);
    void TakeCard(MG3Cards_Card* card);
    void TakeDoubleCard(MG3Cards_Card* card1, MG3Cards_Card* card2);
    void DropCard(MG3Cards_Card* card, MG3Cards_Slot* slot);
    void ThrowCard(MG3Cards_Card* card, MG3Cards_Slot* slot);
    void SwitchCards(MG3Cards_Card* card, MG3Cards_Slot* slot);

    eng::Routine TakeCard_CR(eng::Ref<MG3Cards_Card> card);
    eng::Routine TakeDoubleCard_CR(eng::Ref<MG3Cards_Card> card1, eng::Ref<MG3Cards_Card> card2);
    eng::Routine DropCard_CR(eng::Ref<MG3Cards_Card> card, eng::Ref<MG3Cards_Slot> slot);
    eng::Routine ThrowCard_CR(eng::Ref<MG3Cards_Card> card, eng::Ref<MG3Cards_Slot> slot);
    eng::Routine SwitchCard_CR(eng::Ref<MG3Cards_Card> card, eng::Ref<MG3Cards_Slot> slot);

    // The hand's move to a world position in `seconds`, with the tween's default easing.
    void MoveTo(const eng::Vec3& position, float seconds);

private:
    float Jiggle();  // returns the jiggle's seconds
    void Hold(MG3Cards_Card* card, bool atFront);
    void Release(MG3Cards_Card* card);
    void SettleAfterRelease();
    int _baseOrder = 0;
};

}  // namespace zot
