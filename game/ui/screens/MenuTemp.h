// A reduced front end for trying levels out: a main window whose buttons load fixed scenes (the levels
// through hero selection, the skin selection directly), an options window and a quit confirmation.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class Renderer;
}  // namespace eng

namespace zot {

class GUIContainer;

class MenuTemp : public eng::Component {
public:
    eng::Ref<eng::Renderer> screenQuad;
    eng::Ref<eng::GameObject> menu;
    eng::Ref<GUIContainer> mainWindow;
    eng::Ref<GUIContainer> optionsWindow;
    eng::Ref<GUIContainer> quitWindow;
    eng::Ref<eng::GameObject> characterSelector;

    void Start() override;
    void OnDestroy() override;

    void LoadWestern();
    void LoadTrain();
    void LoadSet();
    void LoadLunaPark();
    void LoadLab();
    void LoadDuneBuggy();
    void LoadChase();
    void LoadTutorial();
    void LoadColors();
    // The developer's test scenes, named by their buttons: a level through hero selection, any other
    // scene at once.
    void LoadTestLevel(const std::string& sceneName);
    void LoadTestScene(const std::string& sceneName);

    void hClickOnOptions();
    void hBackFromOptions();
    void hClickOnQuit();
    void hBackFromQuit();
    void hQuitDo();

    eng::Routine LoadLevel(std::string levelName, bool goToPlayerSelector);

private:
    void SetFade(float value);
};

}  // namespace zot
