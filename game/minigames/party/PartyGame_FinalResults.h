// The party's final standings ("MG_PARTYGAME_RESULTS"): one panel per slot counts the slot's party points
// up from 0 and shows its place with a trophy; once the winner's trophy is out the first human starts a
// new party (the players kept) or goes back to the main menu.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/ui/menu/GamePadEventsListener.h"

namespace eng {
class GameObject;
class TextMesh;
class SpriteRendererBase;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class Player;

class PartyGame_FinalResults : public eng::Component {
public:
    std::vector<Player*> playerPlacement;       // the slots by score, lowest first
    std::vector<std::string> characterSprites;  // sprite names by hero index
    std::vector<std::string> throphySprites;    // by place − 1
    bool areAllTrophiesAssigned = false;
    eng::Ref<eng::GameObject> inputIconsContainer;
    bool loadSceneStarted = false;

    void AllTrophyAssigned();
    void RestartSequence();
    void BackToMainMenu();

    bool gamePadEventAdded() const { return _gamePadEvents.added(); }
    // Menu input on for every player; a controller pulled out ends the party for the main menu.
    void AddGamePadEventsListener();
    void RemoveGamePadEventsListener();
    void EnableMenuInputsForAllPlayers();
    void OnGamePadDisconnection();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    GamePadEventsListener _gamePadEvents;
};

class PartyGame_FinalResults_Player : public eng::Component {
public:
    eng::Ref<PartyGame_FinalResults> finalResults;
    eng::Ref<eng::TextMesh> scoreText;
    eng::Ref<eng::TextMesh> placeText;
    eng::Ref<eng::TextMesh> playerName;
    std::vector<eng::Ref<eng::SpriteRendererBase>> spritesToColor;
    eng::Ref<eng::ToolkitSprite> characterSprite;
    int playerID = 0;
    eng::Vec3 scoreTextStartPos;
    eng::Ref<eng::ToolkitSprite> trophy;
    int _shownScore = 0;
    int myPlacement = 0;  // 1 = best

    void Start() override;

private:
    eng::Routine ShowScore_Routine();
};

}  // namespace zot
