// The party's minigame carousel (single play): one card per minigame of the party manager's list, the
// centre card enlarged with a yellow title. The first human turns it with the stick, confirms the centre
// card (the player-selection menu then counts down for that minigame) or backs out to the menu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/menu/GamePadEventsListener.h"

namespace eng {
class GameObject;
class SpriteRendererBase;
class TextMesh;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class GUIPulseText;
class LocalizeTextMesh;
class PartyGameManager;
class PartyGame_PlayerSelection;

class PartyGame_MinigamePreview : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> minigamePreviewRenderer;
    eng::Ref<eng::TextMesh> minigamePreviewText;
    eng::Ref<LocalizeTextMesh> localize;  // the title: the sentence whose ID is the minigame's scene name
    std::string levelName;                // the minigame's scene
    void Init(const std::string& levelID, const std::string& previewSprite);
};

class PartyGame_MinigameSelection : public eng::Component {
public:
    enum class MinigameSelectionState { INTRO, RUNNING, ENDING };
    MinigameSelectionState state = MinigameSelectionState::INTRO;
    eng::Ref<PartyGameManager> partyGameManager;
    eng::Ref<PartyGame_PlayerSelection> playerSelectionMenu;
    eng::Ref<eng::GameObject> minigamePreviewTemplate;
    float xOffset = 33.0f;
    std::vector<eng::Ref<PartyGame_MinigamePreview>> minigamePreviewList;  // entry 0 is the centre card
    std::vector<std::string> minigamePrevewSpriteList;
    std::vector<eng::Ref<eng::GameObject>> controlsList;
    std::string selectedMinigame;
    eng::Ref<GUIPulseText> joinPulseText;  // the player-selection screen's pulse, off while the carousel shows
    bool _initialized = false;
    bool _isMovingList = false;
    eng::Ref<eng::GameObject> rightArrow;
    eng::Ref<eng::GameObject> leftArrow;
    std::vector<eng::Ref<eng::SpriteRendererBase>> rightArrowToColor;
    std::vector<eng::Ref<eng::SpriteRendererBase>> leftArrowToColor;

    static constexpr float CENTRE_SCALE = 1.1f;
    static constexpr float SIDE_SCALE = 0.7666f;
    static constexpr float ARROW_SCALE = 11.0f;           // an arrow at rest
    static constexpr float ARROW_PRESSED_SCALE = 6.666f;  // the arrow the stick points to

    bool gamePadEventAdded() const { return _gamePadEvents.added(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Menu input on for every player; a controller pulled out backs out of the carousel.
    void AddGamePadEventsListener();
    void RemoveGamePadEventsListener();
    void EnableMenuInputsForAllPlayers();
    void OnGamePadDisconnection();

private:
    void InitMinigamesPreview();
    void Place(int index, float x, float seconds, bool jump);
    void Centre(int index, bool on, float seconds);
    // Puts every card where it stands at rest, at once: after a step or an intro cut short.
    void PlaceAtRest();
    void MoveItemInList(int from, int to);
    void Update_Running();
    void ApproachArrows(float x);
    eng::Routine Intro_CR();
    eng::Routine IntroFast_CR();
    eng::Routine Intro(bool fast);
    eng::Routine MoveRight_CR();
    eng::Routine MoveLeft_CR();
    eng::Routine SelectItem_CR();
    void Cancel();
    bool _started = false;
    // The frame it was last opened in: the press that readied the last player opens it, and must not
    // also confirm or cancel it in that frame.
    std::int64_t _enabledFrame = -1;
    GamePadEventsListener _gamePadEvents;
};

}  // namespace zot
