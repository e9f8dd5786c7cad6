// The card gambling game for four seats. Each seat owns one of four card types (the type whose number is
// its player id), holds three cards, and in each turn lays one face up on a shuffled place of the table.
// Then a cheat window opens: the first seat to signal turns one table card into its own type. A type that
// shows three or four times earns its owner a point; a seat that cheated and still shows two or fewer of
// its type loses one. Seats score in teams; the game ends when a team reaches `PointsToWin` or, once the
// clock has run out, at the next result. This is the game's rules: the deck, the turn's states and their
// timings, the cheat, the scoring, the clock and the end; the table, the seats, the cards and the
// characters carry them out.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/minigames/base/Minigame.h"
#include "game/minigames/gambling/MG08Card.h"

namespace eng {
class GameObject;
class TextMesh;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class MG08Player;
class MG08TableInterface;
class MG08Team;

class MGGambling : public Minigame {
public:
    enum class MGSTATE : int {
        IDLE = 0,
        INTRO = 1,
        SHUFFLE = 2,
        FILLCARDS = 3,
        CANPLAY = 4,
        ONTABLE = 5,
        CHEAT = 6,
        APPLYCHEAT = 7,
        PAIR = 8,
        WINHAND = 9,
        CHECKRESULT = 10,
        WIN = 11,
        GAMEOVER = 12,
        PAUSE = 13
    };
    using CardType = MG08Card::CardType;
    using Table = std::array<int, 4>;  // the types on table positions 0..3

    static inline eng::Ref<MGGambling> instance;
    std::vector<eng::Ref<MG08Team>> teamList;  // the first team's victory is the WIN state
    float PlayCardTime = 5;
    float CheatTime = 1;
    int PointsToWin = 10;
    eng::Ref<MG08TableInterface> tableInterface;
    std::vector<eng::Ref<MG08Player>> players;  // the seats, in seat order
    float _t = 0;
    int playerCheater = -1;
    MGSTATE _state = MGSTATE::IDLE;
    std::array<eng::Ref<MG08Card>, 4> CardsOnTable;
    int _cardDeckCount = 40;
    std::vector<CardType> CardsDeck;
    bool useMultipleCheatSystem = true;
    eng::Ref<eng::GameObject> cheatInputRoot;
    bool useBlindCheatSystem = false;
    bool pointAlreadyOnTable = false;
    CardType achievementWinnerCardType = CardType::white;
    float gameTimer = 150;
    bool isTimerStarted = false;
    bool isTimerEnded = false;
    float timerMinutes = -1, timerSeconds = -1;
    std::vector<std::string> timerSprites;
    eng::Ref<eng::ToolkitSprite> timerSprite_minutes_tens, timerSprite_minutes_units, timerSprite_seconds_tens,
        timerSprite_seconds_units;
    eng::Ref<eng::TextMesh> timer_text;

    static constexpr const char* ACHIEVEMENT = "ACHIEVEMENT_30";  // a cheat broke a three on the table

    void MyAwake() override;
    void MyStart() override;
    void Enter() override;
    void OnInitializationEnd() override;
    void InitPlayers() override;
    void MyUpdate() override;
    void OnControllerConnected(const eng::ControllerEventArgs* e) override;
    void OnControllerPreDisconnect(const eng::ControllerEventArgs* e) override {
        Minigame::OnControllerPreDisconnect(e);
    }
    void OnControllerDisconnected(const eng::ControllerEventArgs* e) override;
    void Exit() override { Minigame::Exit(); }
    bool IsPlayerWinner(const std::vector<MGPlayer*>& p) override { return Minigame::IsPlayerWinner(p); }
    eng::Routine OnMinigameEnd_ZephrunFixEverything_CR() override;
    eng::Routine OnMinigameEnd_ShowResults() override;
    void MyOnDestroy() override;
    // Laying a card is the heavy attack, which shares the keyboard's menu back key.
    bool PausesOnKeyboardBack() const override { return false; }

    void InitMG();
    void PreInitMG();
    void FillDeck();
    void ShuffleDeck();
    CardType TakeCardFromDeck();
    void ChangeState(MGSTATE s);
    MGSTATE State() const { return _state; }
    void UpdateState();
    void CheatCardsOnTable(int idCheater, int cheatCardColorID);
    MG08Player* GetPlayerByIndex(int i) const;
    MG08Player* GetPlayerByID(int id) const;
    MG08Player* GetPlayerByCardType(int type) const;
    MG08Player* GetPlayerByCardID(int type) const { return GetPlayerByCardType(type); }
    void SetupAchievementUnlock();
    void CheckAchievementUnlock();
    void ShowVictoryScreen();
    void SyncTimerText();

    // ---- the rules, on plain values ----
    // One fill of the deck: `count` cards in four equal quarters by type; in an EASY story game ten more
    // of the types of seats 0 and 1 each.
    static std::vector<CardType> DeckFill(int count, bool easyStory, int seat0Type, int seat1Type);
    // The table after a cheat by the owner of `cheater` (a type), pointing at `chosen` (-1 for none): the
    // chosen card; otherwise the first card of another seat's three; otherwise the first card of another
    // type. Returns the position changed, -1 when every card already shows the cheater's type.
    static int ApplyCheat(Table& table, int cheater, int chosen);
    // How often `type` shows on the table.
    static int Count(const Table& table, int type);
    // The type that shows three times or more, -1 for none (at most one can).
    static int TripleOf(const Table& table);
    // A turn's result: the type whose owner scores (-1 for none) and whether the cheater (the owner of
    // type `cheater`, -1 for no cheat) loses a point for showing two or fewer of its type.
    struct TurnResult {
        int winnerType = -1;
        bool cheaterPenalty = false;
    };
    static TurnResult ScoreTurn(const Table& table, int cheater);
    // The state the game ends in after a result, or CHECKRESULT while it goes on: the first team (in list
    // order) to reach the points ends it, WIN for the first listed team and GAMEOVER for another; once
    // the clock has run out the game ends at once, in WIN when the first listed team leads or ties.
    static MGSTATE EndAfterResult(const std::vector<int>& teamScores, int pointsToWin, bool timerEnded);
    // The seat shown as the winner: the first with the strictly highest score above 0, else seat 0.
    static int DisplayWinner(const std::vector<int>& scores);

private:
    eng::Routine Intro_CR();
    eng::Routine Shuffle_CR();
    eng::Routine FillCards_CR();
    eng::Routine ApplyCheat_CR(float wait);
    eng::Routine SetCardsArrows_CR();
    void CanPlayState();
    void UpdateCanPlay();
    void OnTableState();
    void CheatState();
    void UpdateCheat();
    void ApplyCheatState();
    void CheckResultState();
    void UpdateCheckResult();
    void SetCardsArrows();
    Table TableTypes() const;
    std::vector<int> TeamScores() const;
};

}  // namespace zot
