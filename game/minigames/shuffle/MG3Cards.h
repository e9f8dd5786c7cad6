// The three-card shuffle: four cards, one per player, lie face up on four table slots; the dealer's two
// hands turn them face down and shuffle them, and every player then votes for the slot where their own
// card now lies. Right votes score by the order they were cast (4, 3, 2, 1). Three rounds, each shuffled
// longer or faster than the one before; the results rank the players by score.
//
// The table is laid out in its own units (a card about two wide): the minigame object may be scaled to the
// screen, and every offset and distance of the hands and cards is read in the table's units.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/minigames/base/Minigame.h"

namespace eng {
class TextMesh;
class Transform;
}  // namespace eng

namespace zot {

class MG3Cards_Card;
class MG3Cards_Hand;
class MG3Cards_Player;
class MG3Cards_Slot;
class MG3Cards_TimeBar;
class MG_Multiplayer_Arrow;
class MultiTouchButton;

class MG3Cards : public Minigame {
public:
    enum class MG3CardsState : int { INTRO = 0, SHUFFLE = 1, SELECT = 2, OUTRO = 3 };
    struct PlayerVote {
        int player = 0;
        int cardSlot = 0;
    };

    std::vector<eng::Ref<MG3Cards_Player>> playerList;  // index = player id
    static inline eng::Ref<MG3Cards> instance;
    eng::Ref<MG3Cards_Hand> leftHand, rightHand;
    MG3CardsState state = MG3CardsState::INTRO;
    int roundsToPlay = 3;
    std::vector<eng::Ref<MG3Cards_Slot>> cardSlotList;  // index = slotID = the number a vote names
    std::vector<eng::Ref<MG3Cards_Card>> cardList;      // reordered by the shuffle
    std::vector<eng::Ref<MG3Cards_Card>> originalCardList;
    std::vector<eng::Ref<MG3Cards_Card>> dupesCardList;  // the cards shown at the players' places
    float randomTimeMin = 0.111f, randomTimeMax = 0.333f;
    float mgSpeedMultiplier = 1.0f;
    std::vector<std::array<float, 3>> difficultiesMultiplierList;
    std::array<eng::Ref<MG3Cards_Card>, 4> victoryCardList;
    float endAfterShuffles = 26.0f;
    float cardSelectionTime = 5.0f;
    eng::Ref<MG3Cards_TimeBar> timeBar;
    std::vector<std::string> flipSprites;  // shared in-between frames of a turning card
    std::vector<eng::Ref<MG_Multiplayer_Arrow>> selectionArrows;
    eng::Ref<eng::TextMesh> remaningRounds_text;
    std::vector<PlayerVote> PlayerVoteList;
    eng::Vec3 leftHandStartPosition, rightHandStartPosition;
    float justARamdomTimer = 0.666f;
    bool switchCardsQueued = false;
    bool cardSelected = false;
    eng::Ref<eng::GameObject> inputSpritesRoot;
    int shuffleCount = 0;
    bool endShufflePhaseQueued = false;

    // Player k follows the card perm[k] of the table.
    static constexpr std::array<int, 4> VICTORY_PERMUTATION{1, 2, 0, 3};
    static constexpr int ROUND1_FEWER_MOVES = 6;

    // ---- rules, as plain functions of their inputs ----
    static std::array<float, 3> SpeedList(MGDIFFICULTY d);
    // The party's fixed factor, else the list of the difficulty at the round's place.
    static float SpeedFor(bool party, float partySpeed, int difficulty, int roundsToPlay);
    // Chance out of 100 that a computer player votes its own card's slot: 33, 66, 99.
    static int CPUThreshold(MGDIFFICULTY d);
    // The slot a computer votes: `roll` in [0, 100) below the threshold names the right slot.
    static int CPUChoice(MGDIFFICULTY d, float roll, int rightSlot, int randomSlot);
    // The seconds a computer waits before its vote.
    static float CPUDelayMin(MGDIFFICULTY d) { return 2.0f - static_cast<float>(d) + 0.666f; }
    static float CPUDelayMax(MGDIFFICULTY d, float selectionTime) {
        return selectionTime - 0.666f - static_cast<float>(d);
    }
    // Points of one vote: right votes take 4, 3, 2, 1 in casting order (`given`: right votes before it).
    static int PointsFor(bool right, int& given);
    // The slot a stick votes (-1: none): left 0, up 1, down 2, right 3; a diagonal casts nothing.
    static int SlotForStick(float x, float y);

    // ---- the running game ----
    float MgSpeedMultiplier() const;
    float EndAfterShuffles() const {
        return roundsToPlay == 3 ? endAfterShuffles - ROUND1_FEWER_MOVES : endAfterShuffles;
    }
    static constexpr float GetTimeBetweenFrames() { return 0.09666f; }
    static float SpeedMultiplier();  // of the running game; 1 without one
    static eng::Vec3 TableVector(const eng::Vec3& v);
    static float TableDistance(const eng::Vec3& a, const eng::Vec3& b);
    MG3Cards_Card* CardInSlot(int slot) const;
    MG3Cards_Player* PlayerById(int id) const;
    bool TouchMode() const;

    void MyAwake() override;
    void MyStart() override;
    void Enter() override;
    eng::Routine IntroCutscene_CR() override;
    eng::Routine OnMinigameEnd_ZephrunFixEverything_CR() override;
    eng::Routine OnMinigameEnd_ShowResults() override;
    void MyUpdate() override;
    void OnControllerConnected(const eng::ControllerEventArgs* e) override;
    void OnControllerPreDisconnect(const eng::ControllerEventArgs* e) override {
        Minigame::OnControllerPreDisconnect(e);
    }
    void OnControllerDisconnected(const eng::ControllerEventArgs* e) override;
    void MyOnDestroy() override;
    void MobileToggleCards(bool on);
    // Touch mode: the four arrow buttons of the touch input lie on the four cards' arrows (left, up, down,
    // right on slots 0 to 3), so a finger on a card pushes the stick its way; given back with a pad.
    void Update_MobileCards();
    static void LinkButton(MultiTouchButton* button, const eng::Transform* target);
    static void UnlinkButton(MultiTouchButton* button);

    eng::Routine ReShuffleRoutine();
    eng::Routine UpdateRounds_CR();
    void AssignVictoryCards();
    void EndRound();

    // shuffle
    void Update_SHUFFLE();
    void ResetShuffleTimer(float seconds);

    // dealer routines
    eng::Routine LeftHand_HideFirstCard_Routine();
    eng::Routine RightHand_HideFirstCard_Routine();
    eng::Routine LeftHand_HideFirstCard_Reshuffle_Routine();
    eng::Routine RightHand_HideFirstCard_Reshuffle_Routine();
    eng::Routine LeftHand_RevealCards_Routine();
    eng::Routine RightHand_RevealCards_Routine();
    eng::Routine Intro_GiveCard_Routine();

    // selection
    eng::Routine StartSelect_CR();
    void Update_SELECT();
    void PlayerSelectCard(int player, int slot);
    eng::Routine CPUSelectCard_CR(int player);
    eng::Routine CPUPlayerSelectCard_CR(int player);
    void PlayerDeselectCards();
    void PlayerSelectTheRightCard(int player);
    void PlayerSelectTheWrongCard(int player, int slot);
    void DeleyedRevealCard() {}

    // reveal and scoring
    eng::Routine AllCardSelected_CR();

private:
    void CountMove(float min, float max);
    bool HandPutsDown(MG3Cards_Hand* hand, MG3Cards_Hand* other, bool shuffleFirst);
    bool HandPicksUp(MG3Cards_Hand* hand, bool shuffleFirst);
    std::vector<MG3Cards_Card*> Candidates() const;
    bool CardsAtRest() const;
    void ShuffleCards();
    eng::Routine TurnRoutine(bool left, eng::Ref<MG3Cards_Card> card1, eng::Ref<MG3Cards_Card> card2, bool reveal);
    int VictorySlot(int player) const;
    bool HasVoted(int player) const;
    void ForEachArrow(const std::function<void(MG_Multiplayer_Arrow&)>& fn) const;
};

}  // namespace zot
