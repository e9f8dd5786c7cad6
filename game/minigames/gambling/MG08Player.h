// One seat of the card gambling game, and the minigame player of its slot: a hand of three cards and one
// card type of its own. A person lays a card with one of three buttons and cheats by pointing the stick at
// a table card (or with one button); the computer lays its own type when it holds one (answering its
// partner's card when it has one) and cheats, after a delay drawn by difficulty, only when the cheat
// completes a three of its type. Seats score together in teams.
#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/minigames/base/MGPlayer.h"
#include "game/minigames/gambling/MG08Card.h"

namespace eng {
class TextMesh;
}

namespace zot {

class MG08Player;

class MG08Team : public eng::Component {
public:
    int score = 0;
    eng::Ref<eng::TextMesh> scoreText;
    std::vector<eng::Ref<MG08Player>> playerList;

    void UpdatePoints();
    bool Has(const MG08Player* p) const;
};

class MG08Player : public MGPlayer {
public:
    enum class PLAYERSTATE : int { IDLE = 0, CANPLAY = 1, CARDPLAYED = 2, CANCHEAT = 3 };
    using Hand = std::array<eng::Ref<MG08Card>, 3>;

    eng::Ref<MG08Team> myTeam;
    Hand _myCards;
    int _playerCheatCardID = 0;
    int _idCardPlayed = -1;
    bool HasCheated = false;
    int _idCheatedCard = -1;
    bool IsAI = true;
    eng::Ref<MG08Player> myCompanion;
    PLAYERSTATE _playerState = PLAYERSTATE::IDLE;
    float _t = 0;
    float _AItimeToCheat = std::numeric_limits<float>::infinity();
    int gelatoIndex = 0;

    const Hand& MyCards() const { return _myCards; }
    int PlayerCardType() const { return _playerCheatCardID; }
    int IdCardPlayed() const { return _idCardPlayed; }
    int IdCheatedCard() const { return _idCheatedCard; }
    MG08Card* PlayedCard() const;

    void Initialize(int IDPlayer, bool isAI, const std::vector<MG08Card*>& playerCards, int playerCardTypeID);
    void FillCards();
    void CanPlayCard();
    void CanCheat(bool canCheat, const std::array<eng::Ref<MG08Card>, 4>& CardsOnTable);
    void PlayCard(int idCard);
    void ForcePlay();
    bool CardPlayed() const { return _playerState == PLAYERSTATE::CARDPLAYED; }
    void UpdateHumanPlayer();
    void UpdateCompanionAI();
    void UpdateGenericAI();
    void Win() override;
    void Lose() override;
    void Update() override;

    // ---- the decisions, on plain values ----
    // A lone computer's card: the last hand index holding its own type; -1 when it holds none.
    static int OwnTypeCard(const std::array<int, 3>& hand, int ownType);
    // The first hand index holding `type`; -1 when none does.
    static int FirstCardOf(const std::array<int, 3>& hand, int type);
    // A partnered computer's answer to its partner's card `played`: the first card of the partner's type
    // when the partner laid its own, of its own type when the partner laid that, else -1 (a random card).
    static int CompanionAnswer(const std::array<int, 3>& hand, int ownType, int companionType, int played);
    // When the computer signals its cheat: never (infinity) unless its type shows exactly twice; otherwise
    // the drawn delay `draw` (1.0666 to 1.2666) made shorter with a person for partner and, in a story
    // level, by difficulty.
    static float CheatDelay(int ownOnTable, float draw, bool humanCompanion, bool party, int difficulty);
    // The table position a stick points at for the pointing cheat, -1 for none.
    static int PointedPosition(float x, float y);

private:
    bool Human() const { return !IsAI; }
};

}  // namespace zot
