// The screen at the end of every minigame. In the party it shows each player's trophy and points, adds
// the points to the slots, shows the new totals and the progress through the chain, then waits for the
// next step (single play: retry, selection or main menu; a chain: the next minigame after a few seconds
// or on confirm). In a story level it shows the win or the lose panel and leaves the minigame.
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
class SpriteRendererBase;
}  // namespace eng

namespace zot {

class MGPlayer;

class MGResults : public eng::Component {
public:
    // The screen in use: the registered one, else the scene object "MGResults", else a copy of the
    // template "MGResults".
    static MGResults* Instance();

    // Rows are player ids 0..3.
    std::vector<eng::Ref<eng::TextMesh>> PlayerNameList;
    std::vector<eng::Ref<eng::TextMesh>> PtsList;
    std::vector<eng::Ref<eng::TextMesh>> TotalScoreList;
    std::vector<eng::Ref<eng::GameObject>> WinnerFrameList;
    std::vector<std::string> FacesSpriteList;  // sprite names, one per hero
    std::vector<eng::Ref<eng::ToolkitSprite>> PlayerFacesIcoList;
    std::vector<std::string> TrophySpriteList;  // sprite names, one per place
    std::vector<eng::Ref<eng::ToolkitSprite>> TrophyIcoList;
    eng::Ref<eng::GameObject> partyGame_root;
    eng::Ref<eng::GameObject> storyMode_root;
    int idWinner = 0;
    eng::Ref<eng::SpriteRendererBase> winnerRibbon;
    eng::Ref<eng::TextMesh> winnerText;
    eng::Ref<eng::GameObject> storyWinRoot;
    eng::Ref<eng::GameObject> storyLooseRoot;
    eng::Ref<eng::GameObject> SingleModeRoot;
    eng::Ref<eng::GameObject> SequenceModeRoot;
    float dontSkipTheFirstSeconds = 2.0f;
    float autoSkipAfterSeconds = 5.0f;
    bool waitForPartyGameNext = false;
    eng::Ref<eng::TextMesh> remaningMinigamesText;
    eng::Ref<eng::TextMesh> nextMGTimerText;
    float _skipTimer = 0.0f;
    bool loadSceneStarted = false;

    // Sorts the list by id in place, then shows it.
    void ShowResults(std::vector<eng::Ref<MGPlayer>>& players);
    void ShowResults(const std::vector<MGPlayer*>& players);

    void Retry();
    void MainMenu();
    void MinigameSelection();
    void Next();

    void Update() override;
    void OnDestroy() override;

    static constexpr const char* TEMPLATE = "MGResults";
    // The line naming the winner of row `row` (0-based) in the player's language.
    static std::string WinnerSentence(int row);

private:
    eng::Routine PartySequence(std::vector<int> rows);
    eng::Routine StorySequence();
    static inline eng::Ref<MGResults> _instance;
};

}  // namespace zot
