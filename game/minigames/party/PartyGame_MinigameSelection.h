// The party's minigame carousel (single play): one card per minigame of the party manager's list, the
// centre card enlarged with a yellow title. The first human turns it with the stick, confirms the centre
// card (the player-selection menu then counts down for that minigame) or backs out to the menu.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class TextMesh;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class LocalizeTextMesh;
class PartyGameManager;
class PartyGame_PlayerSelection;

class PartyGame_MinigamePreview : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> minigamePreviewRenderer;
    eng::Ref<eng::TextMesh> minigamePreviewText;
    eng::Ref<LocalizeTextMesh> localize;  // the title: the sentence whose ID is the minigame's scene name
    std::string levelName;  // the minigame's scene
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
    bool _initialized = false;
    bool _isMovingList = false;

    static constexpr float CENTRE_SCALE = 1.1f;
    static constexpr float SIDE_SCALE = 0.7666f;

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void InitMinigamesPreview();
    void Place(int index, float x, float seconds, bool jump);
    void Centre(int index, bool on, float seconds);
    eng::Routine Intro_CR(bool fast);
    eng::Routine Move_CR(bool right);
    eng::Routine SelectItem_CR();
    void Cancel();
    bool _started = false;
};

}  // namespace zot
