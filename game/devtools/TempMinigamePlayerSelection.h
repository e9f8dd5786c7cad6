// The debug party join screen: a minigame scene started directly (without the party's menus) still gets up
// to four players. Reached through the game's menus, with players bound, it hands over to the minigame at
// once; otherwise it draws a table of the four slots with the debug GUI, where each keyboard layout and each
// pad joins with a press, a slot's hero can be stepped and a player dropped, and "START" starts the minigame.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/InputPlayer.h"
#include "game/levels/runtime/PlayerManager.h"

namespace eng {
class Controller;
class GameObject;
}  // namespace eng

namespace zot {

class TempMinigamePlayerSelection : public eng::Component {
public:
    eng::Ref<eng::GameObject> minigame;
    std::string categoryName = "BeatEmUp";
    std::array<Player::CHARACTER, 4> _defaultCharacters = {Player::CHARACTER::QUAB, Player::CHARACTER::ORVANEL,
                                                           Player::CHARACTER::QUAB_ALT, Player::CHARACTER::ORVANEL_ALT};
    std::vector<eng::LayoutRule> defalutRuleSets;
    std::vector<eng::LayoutRule> alternativeRuleSets;
    bool playerAlreadyAssigned = false;

    void Start() override;
    void Update() override;
    void OnGUI() override;

    void ListeInputAndAssigns();
    int AssignController(eng::Controller* controller, int forcePlayerIndex);
    void RemovePlayer(int playerIndex);
    static int GetFirstUnassignedPlayer();
    static bool IsKeyboardMapAlreadyUsed(Player::KEYBOARDMAP keybMap);
    static bool IsControllerAlreadyUsed(const eng::Controller* controller);
    // The hero after `c` on the slot's button: NONE, AUTO, the four heroes, NONE again.
    static Player::CHARACTER NextCharacter(Player::CHARACTER c);
    // What the START button does.
    void StartMinigame();

private:
    void HandOver();
    // Joins the keyboard with one of its layouts when a key of that layout went down; true when it did.
    bool JoinKeyboard(const char* layout, Player::KEYBOARDMAP map, const std::vector<eng::LayoutRule>& rules);
    std::unique_ptr<eng::InputPlayer> keyboardProbe_;  // reads both layouts' keys without belonging to a slot
};

}  // namespace zot
