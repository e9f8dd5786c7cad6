// The visible table of the card gambling game: the deck and its deal, the four hands, the four table
// positions, each seat's button prompts, the countdown, the points and the four selection arrows that mark
// the cards a seat could turn to complete its three. It carries out and animates what the game decides;
// its one rule of its own is whether a seat can win by cheating.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/minigames/gambling/MG08Card.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class TextMesh;
class ToolkitSprite;
class Transform;
}  // namespace eng

namespace zot {

class MG08Player;
class MG08_Character;
class MG_Multiplayer_Arrow;

class MG08TableInterface : public eng::Component {
public:
    std::vector<eng::Ref<MG08Player>> players;
    std::vector<eng::Ref<MG08_Character>> characters;
    std::vector<eng::Ref<eng::SpriteAnimator>> cardCheats;
    eng::Ref<eng::ToolkitSprite> table;
    eng::Ref<eng::Transform> mazzo;
    std::vector<eng::Ref<eng::Transform>> cards;  // the deck's card objects
    eng::Ref<eng::Transform> startPos, endPos;
    eng::Ref<eng::Transform> p1, p2, p3, p4;
    std::vector<eng::Ref<MG08Card>> card1, card2, card3, card4;
    std::vector<eng::Ref<eng::Transform>> card1start, card2start, card3start, card4start;
    std::vector<eng::Ref<eng::Transform>> cardsTable;
    std::vector<int> shuffledIndexTablePos{0, 1, 2, 3};
    std::vector<eng::Ref<MG_Multiplayer_Arrow>> selectionArrows;
    std::vector<eng::Ref<eng::Transform>> winPos;  // 0..3 by seat's gelatoIndex, 4 the centre pile
    eng::Ref<eng::Transform> freeCardsContainer;
    std::vector<eng::Ref<eng::ToolkitSprite>> pointPanels, panelCardSuit;
    eng::Ref<eng::GameObject> panelWin, panelGameover;
    std::vector<eng::Ref<eng::TextMesh>> pointTexts;
    eng::Ref<eng::TextMesh> timeoutText;
    std::array<int, 4> Points{0, 0, 0, 0};
    std::vector<eng::Ref<eng::GameObject>> p1_cards, p2_cards, p3_cards, p4_cards;  // 0..2 cards, 3 cheat
    std::vector<eng::Ref<MG08Card>> playedCards;

    bool PanelPointsVisible() const { return _panelPointsVisible; }
    void SetPanelPointsVisible(bool on) { _panelPointsVisible = on; }
    bool PanelTutorialVisible() const { return _panelTutorialVisible; }
    void SetPanelTutorialVisible(bool on) { _panelTutorialVisible = on; }
    bool PanelWinnerVisible() const { return _panelWinnerVisible; }
    void SetPanelWinnerVisible(bool on);
    bool PanelGameOverVisible() const { return _panelGameOverVisible; }
    void SetPanelGameOverVisible(bool on);

    std::vector<MG08Card*> GetPlayerCardsById(int id) const;
    eng::Routine ShuffleRoutine();
    eng::Routine CheatRoutine(int player, std::array<eng::Ref<MG08Card>, 4> tableCards);
    eng::Routine Win_CR(eng::Ref<MG08Player> winner);
    void ThrowCard(int cardId, const eng::Vec3& targetPos, float duration);
    void FillCards();
    void DrawAndFillCards();
    void PlayCard(int player, int idCard);
    void StartCheating();
    void StopCheating();
    bool CanCheatToWin(const MG08Player* p) const;
    void FinalScorePlayers(int winner);
    void SetPLayerPoints(int player, int points);
    void UpdatePointsInHUD();
    void ShowCardInput(int player, int IdController = 0);
    void ShowCardCheatInput(int player, int IdController = 0);
    void HidePlayerInput(int player);
    void ShowTimeout(int time);
    void HideTimeout();
    void InitButtons();

    // ---- the rule, on plain values ----
    // A seat can win by cheating when more than one of the laid cards has its type.
    static bool CanCheatToWin(const std::array<int, 4>& played, int type);
    // The table positions whose arrow marks `type`'s seat: those whose laid card is not of that type,
    // when the seat can win by cheating (`played` in seat order, `position` the table place of each seat).
    static std::vector<int> MarkedPositions(const std::array<int, 4>& played, const std::array<int, 4>& position,
                                            int type);

    void Start() override;

private:
    eng::Routine FillCardsRoutine();
    std::vector<eng::Ref<MG08Card>>* Hand(int seat);
    std::vector<eng::Ref<eng::Transform>>* HandStart(int seat);
    std::vector<eng::Ref<eng::GameObject>>* Prompts(int seat);
    eng::Transform* DealTarget(int seat) const;
    bool _panelPointsVisible = false, _panelTutorialVisible = false, _panelWinnerVisible = false,
         _panelGameOverVisible = false;
};

}  // namespace zot
