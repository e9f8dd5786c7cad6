// The party's chain of scenes. The front end sets the mode (or one forced minigame) before the party
// scene opens; the party menu switches the manager on when the players are ready, and from then on it
// survives the scene loads: single play loads the one chosen minigame, a chain loads its minigames one
// after another and then the final results "MG_PARTYGAME_RESULTS". Its existence tells a minigame that
// it runs in the party.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class PartyGameManager : public eng::Component {
public:
    enum class MODE { SINGLE = 0, SEQUENCE = 1 };

    static inline MODE partyGameMode = MODE::SINGLE;
    // One-shot: the next load takes this scene instead of the planned one. Empty: none.
    static inline std::string forceMinigameSceneName;
    static PartyGameManager* instance() { return instance_.Get(); }
    // Takes the registered manager's object down at once (the party menu and the main menu start afresh).
    static void DestroyInstance();

    std::vector<std::string> partyameSceneList;  // the chain's scenes, consumed from the front
    std::string singleScene;                     // single play: set by the party menu's pick
    bool randomize = true;
    bool initialized = false;
    int minigameChainLenght = 0;  // 0: the whole list

    static constexpr const char* RESULTS_SCENE = "MG_PARTYGAME_RESULTS";

    void Init();
    void PlayMinigame();
    void LoadNextScene();
    void LoadSingleScene(const std::string& levelName);
    std::string GetNextSceneName();
    void RemoveCurrentSceneName();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline eng::Ref<PartyGameManager> instance_;
};

}  // namespace zot
