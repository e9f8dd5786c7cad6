// The three-card shuffle in its scene: the players follow the cards 1, 2, 0 and 3; every shuffle ends
// with both hands empty, one card face down in each slot and its moves counted past the round's number;
// the votes, cast here by the test on the first frame of each selection, score by the order they were
// cast; the round counter reads 2/3, 1/3, 0/3; after the third reveal the game ends with the cards face
// up and the results ranked by score.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/minigames/base/MGResults.h"
#include "game/minigames/shuffle/MG3Cards.h"
#include "game/minigames/shuffle/MG3Cards_Card.h"
#include "game/minigames/shuffle/MG3Cards_Hand.h"
#include "game/minigames/shuffle/MG3Cards_Player.h"
#include "game/minigames/shuffle/MG3Cards_Slot.h"
#include "support/DirectLevelRun.h"
#include "support/HeldKey.h"

namespace {

using zot::MG3Cards;
using MS = MG3Cards::MG3CardsState;
using SS = zot::MG3Cards_Slot::MGCardSlotState;

class ShuffleTable : public test::DirectLevelRun {
protected:
    ShuffleTable() : DirectLevelRun("zot-shuffle") {}
    void SetUp() override {
        DirectLevelRun::SetUp();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MG_3CARDS"));
        test::HoldKey(true, SDL_SCANCODE_X);  // answers the tutorial card
        Step(200, 0.02f);
        test::HoldKey(false, SDL_SCANCODE_X);
        game = MG3Cards::instance.Get();
        ASSERT_NE(game, nullptr);
    }
    // Runs until the next selection begins (false: the game ended or the time ran out first).
    bool RunToSelection() {
        for (int i = 0; i < 6000; ++i) {
            if (game->state == MS::SELECT && !game->cardSelected && game->PlayerVoteList.empty()) return true;
            if (game->isEnded) return false;
            Step(1, 0.02f);
        }
        return false;
    }
    void RunToReveal() {
        for (int i = 0; i < 1000 && game->state == MS::SELECT; ++i) Step(1, 0.02f);
    }
    int SlotOf(int player) const { return game->victoryCardList[static_cast<std::size_t>(player)]->mySlot->slotID; }
    int Score(int player) const { return game->playerList[static_cast<std::size_t>(player)]->score; }
    void ExpectTableSettled(int round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(game->leftHand->IsFree());
        EXPECT_TRUE(game->rightHand->IsFree());
        std::set<const zot::MG3Cards_Card*> cards;
        for (int s = 0; s < 4; ++s) {
            const zot::MG3Cards_Slot* slot = game->cardSlotList[static_cast<std::size_t>(s)].Get();
            EXPECT_EQ(slot->state, SS::BUSY) << s;
            const zot::MG3Cards_Card* card = slot->myCard.Get();
            ASSERT_NE(card, nullptr) << s;
            EXPECT_EQ(card->mySlot.Get(), slot) << s;
            EXPECT_EQ(card->state, zot::MG3Cards_Card::MGCardState::FREE) << s;
            // Face down: the last frame of the hide.
            EXPECT_EQ(card->mySpriteRenderer->CurrentSpriteName(), game->flipSprites[2]) << s;
            cards.insert(card);
        }
        EXPECT_EQ(cards.size(), 4u);
        // The move that passes the round's number queues the end; the held cards (four at most) are laid
        // down after it and counted too.
        const int end = static_cast<int>(game->EndAfterShuffles());
        EXPECT_EQ(end, round == 1 ? 20 : 26);
        EXPECT_GE(game->shuffleCount, end + 1);
        EXPECT_LE(game->shuffleCount, end + 5);
        EXPECT_EQ(game->remaningRounds_text->text(), std::to_string(3 - round) + "/3");
    }
    MG3Cards* game = nullptr;
};

TEST_F(ShuffleTable, ThreeRoundsScoreTheVotesInCastingOrderAndEndFaceUp) {
    const int follows[4] = {1, 2, 0, 3};
    for (int k = 0; k < 4; ++k) {
        const zot::MG3Cards_Player* p = game->playerList[static_cast<std::size_t>(k)].Get();
        EXPECT_EQ(p->myVictoryCardID, follows[k]) << k;
        EXPECT_EQ(p->myVictoryCard.Get(), game->originalCardList[static_cast<std::size_t>(follows[k])].Get()) << k;
        EXPECT_EQ(p->myUICard.Get(), game->dupesCardList[static_cast<std::size_t>(follows[k])].Get()) << k;
    }

    // Round 1: player 2 right first, player 0 on player 2's slot (wrong), then 3 and 1 right.
    ASSERT_TRUE(RunToSelection());
    ExpectTableSettled(1);
    const int slot2 = SlotOf(2);
    game->PlayerSelectCard(2, slot2);
    game->PlayerSelectCard(0, slot2);
    game->PlayerSelectCard(3, SlotOf(3));
    game->PlayerSelectCard(1, SlotOf(1));
    RunToReveal();
    EXPECT_EQ(Score(0), 0);
    EXPECT_EQ(Score(1), 2);
    EXPECT_EQ(Score(2), 4);
    EXPECT_EQ(Score(3), 3);

    // Rounds 2 and 3: everybody right, from the last player to the first.
    for (int round = 2; round <= 3; ++round) {
        ASSERT_TRUE(RunToSelection()) << round;
        ExpectTableSettled(round);
        EXPECT_TRUE(game->PlayerVoteList.empty());
        for (int p = 3; p >= 0; --p) game->PlayerSelectCard(p, SlotOf(p));
        RunToReveal();
    }
    for (int i = 0; i < 500 && !game->isEnded; ++i) Step(1, 0.02f);
    ASSERT_TRUE(game->isEnded);
    EXPECT_EQ(Score(0), 2);
    EXPECT_EQ(Score(1), 6);
    EXPECT_EQ(Score(2), 10);
    EXPECT_EQ(Score(3), 11);
    EXPECT_EQ(game->roundsToPlay, 0);
    Step(150, 0.02f);
    // No fourth shuffle: the cards stay face up.
    EXPECT_EQ(game->state, MS::SELECT);
    for (int s = 0; s < 4; ++s) {
        const zot::MG3Cards_Card* card = game->cardSlotList[static_cast<std::size_t>(s)]->myCard.Get();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->mySpriteRenderer->CurrentSpriteName(), card->mySprite) << s;
    }
    ASSERT_EQ(game->mgPlayersWinnerList.size(), 4u);
    EXPECT_EQ(game->mgPlayersWinnerList.front().Get(), game->playerList[3].Get());
    EXPECT_EQ(game->mgPlayersWinnerList.back().Get(), game->playerList[0].Get());
    zot::MGResults* results = zot::MGResults::Instance();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->gameObject()->activeInHierarchy());
}

}  // namespace
