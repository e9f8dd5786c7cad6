// The party's first screen: up to four players join (two on the keyboard, one per layout, the others on
// pads), browse the four party heroes and confirm one each (a hero one player has confirmed is taken);
// when every joined player is ready, single play opens the minigame carousel and a chain counts down and
// starts. When the countdown ends the party manager is switched on, which loads the first minigame.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/input/InputPlayer.h"
#include "game/levels/runtime/PlayerManager.h"

namespace eng {
class Controller;
class ControllerMap;
class GameObject;
class TextMesh;
struct ControllerEventArgs;
}  // namespace eng

namespace zot {

class PartyGameManager;
class PartyGame_MinigameSelection;
class PartyGameMenu_Join;
class PartyGameMenu_SelectCharacter;

class PartyGame_PlayerSelection : public eng::Component {
public:
    eng::Ref<PartyGameManager> partyGameManager;
    eng::Ref<PartyGame_MinigameSelection> minigameSelectionMenu;
    bool playerAlreadyAssigned = false;
    std::vector<eng::Ref<PartyGameMenu_Join>> playerJoinGO;  // index = slot
    eng::Ref<eng::GameObject> playerSelectionTemplate;       // an object holding a hero-selection panel
    std::vector<eng::Ref<PartyGameMenu_SelectCharacter>> playerSelectionGo;
    std::array<Player::CHARACTER, 4> _defaultCharacters{Player::CHARACTER::QUAB, Player::CHARACTER::ORVANEL,
                                                        Player::CHARACTER::QUAB_ALT, Player::CHARACTER::ORVANEL_ALT};
    std::array<bool, 4> SelectedCharacters{};  // by hero index: a player has confirmed it
    std::string categoryName = "BeatEmUp";
    std::string keyboard_Sprite;
    std::string controllerPS_Sprite;
    std::vector<std::string> characterSprites;  // sprite names by hero index
    std::vector<std::string> avatarSprites;
    bool isGameStarting = false;
    eng::Ref<eng::GameObject> startGameContainer;
    eng::Ref<eng::TextMesh> startGameNumber_text;
    float startGameTimer = 0.0f;
    float startGameTime = 4.0f;
    bool isCheckingQuit = false;
    bool isQuitInProgress = false;
    std::array<bool, 4> canChangeCharacter{true, true, true, true};

    // The carousel's pick: the countdown starts, for the picked minigame.
    void OnLevelSelected();
    // The carousel's player backed out: that player is unready again.
    void OnLevelSelectedCancel();
    bool IsCharacterSelectable(Player::CHARACTER c) const;
    int AssignController(eng::Controller* c, bool isFirstAssignment, int forcePlayerIndex);
    void RemovePlayer(int slot);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ClearAllControllersAndMaps();
    void ListeInputAndAssigns();
    void ListenAssignedInput();
    void UpdateAssinedCharacters();
    void UpdateStartGame();
    void AddMenuMaps();
    void ShowPanel(int slot, eng::Controller* c);
    void StepCharacter(int slot, bool next);
    void SelectCharacter(int slot, Player::CHARACTER c);
    void OnControllerPreDisconnected(const eng::ControllerEventArgs& e);
    PartyGameMenu_SelectCharacter* Panel(int slot) const;
    eng::Routine SetAlreadyAssegnedPlayers_CR();
    eng::Routine DelayedPlayerJoin(int slot);
    eng::Routine CheckQuitOneFrameLater(int player);

    // The keyboard's two join layouts, read without a player holding them.
    std::unique_ptr<eng::InputPlayer> _keyboardProbe;
    std::uint64_t _preDisconnectToken = 0;
};

}  // namespace zot
