/*
 * Turns button presses into window swaps or scene loads. The load handlers differ just in the
 * scene name and in one flag, and start the same routine, LoadLevel. That routine hides the menu,
 * drives the fade over about a second and then takes one of two exits: it leaves the name for
 * CharacterSelector to pick up, or loads the scene through Main. Menu input is switched on in
 * Start and off again in OnDestroy.
 */
#include "game/ui/screens/MenuTemp.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "game/core/Main.h"
#include "game/core/ZotVARS.h"
#include "game/ui/menu/GUIContainer.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/screens/CharacterSelector.h"

namespace zot {
namespace {

// Closes before it opens, so the two windows are not open together. An unset reference skips its
// half: with no target the old window still closes.
void Swap(const eng::Ref<GUIContainer>& from, const eng::Ref<GUIContainer>& to) {
    if (GUIContainer* c = from.Get()) c->Close(true);
    if (GUIContainer* o = to.Get()) o->Open();
}

}  // namespace

void MenuTemp::Start() {
    eng::Application::SetCursorVisible(false);
    // Puts the time scale back to the base value, whatever an earlier scene left it at.
    eng::Time::SetScale(ZotVARS::timeScaleBase);
    GUIManager::EnableMenuInputs();
}

void MenuTemp::OnDestroy() {
    // The manager may already be gone when the scene is torn down, hence the test before the call.
    if (GUIManager::exists()) GUIManager::DisableMenuInputs();
}

void MenuTemp::SetFade(float value) {
    if (eng::Renderer* r = screenQuad.Get())
        if (eng::Material* m = r->material()) m->SetFloat("_FadeOut", value);
}

// The name is taken by value because the routine outlives its caller: the copy lives in the
// routine's frame across each wait, while a reference would dangle.
eng::Routine MenuTemp::LoadLevel(std::string levelName, bool goToPlayerSelector) {
    float elapsed = 0.0f;
    if (eng::GameObject* m = menu.Get()) m->SetActive(false);
    if (goToPlayerSelector)
        if (eng::GameObject* c = characterSelector.Get()) c->SetActive(true);
    // Adds up frame times until a second has passed. With frames of 0.3 s the shader gets 0.3,
    // 0.6, 0.9 and 1.2, so the last value can lie above 1.
    while (elapsed < 1.0f) {
        elapsed += eng::Time::Delta();
        SetFade(elapsed);
        co_await eng::EndOfFrame;
    }
    // With hero selection no scene is loaded here. The name goes into a static of
    // CharacterSelector, and then the object above the menu is switched off with all that hangs
    // below it.
    if (goToPlayerSelector) {
        CharacterSelector::nextLevelName = levelName;
        if (eng::GameObject* m = menu.Get())
            if (eng::Transform* parent = m->transform()->parent()) parent->gameObject()->SetActive(false);
    } else {
        Main::LoadLevel(levelName);
    }
}

void MenuTemp::LoadWestern() { StartRoutine(LoadLevel("LVL_WESTERN_draft", true)); }
void MenuTemp::LoadTrain() { StartRoutine(LoadLevel("LVL_TRAIN_draft", true)); }
void MenuTemp::LoadSet() { StartRoutine(LoadLevel("LVL_SET_draft", true)); }
void MenuTemp::LoadLunaPark() { StartRoutine(LoadLevel("LVL_LUNAPARK", true)); }
void MenuTemp::LoadLab() { StartRoutine(LoadLevel("LVL_LAB", true)); }
void MenuTemp::LoadDuneBuggy() { StartRoutine(LoadLevel("LVL_DUNEBUGGY", true)); }
void MenuTemp::LoadChase() { StartRoutine(LoadLevel("LVL_CHASE", true)); }
void MenuTemp::LoadTutorial() { StartRoutine(LoadLevel("LVL_TUTORIAL_draft", true)); }
// Passes false, so this scene loads straight after the fade without hero selection.
void MenuTemp::LoadColors() { StartRoutine(LoadLevel("MENU_SKINCOLORSELECTOR", false)); }
void MenuTemp::LoadTestLevel(const std::string& sceneName) { StartRoutine(LoadLevel(sceneName, true)); }
void MenuTemp::LoadTestScene(const std::string& sceneName) { StartRoutine(LoadLevel(sceneName, false)); }

void MenuTemp::hClickOnOptions() { Swap(mainWindow, optionsWindow); }
void MenuTemp::hBackFromOptions() { Swap(optionsWindow, mainWindow); }
void MenuTemp::hClickOnQuit() { Swap(mainWindow, quitWindow); }
void MenuTemp::hBackFromQuit() { Swap(quitWindow, mainWindow); }
// Closes the confirmation before asking the application to quit.
void MenuTemp::hQuitDo() {
    if (GUIContainer* q = quitWindow.Get()) q->Close(true);
    eng::Application::Quit();
}

// Initializing this static does the registering; nothing reads kReg afterwards. The strings are
// separate from the C++ names, so renaming a member does not change the name it is registered
// under.
static const auto kReg = eng::Register<MenuTemp, eng::Component>("MenuTemp")
                             .Field("screenQuad", &MenuTemp::screenQuad)
                             .Field("menu", &MenuTemp::menu)
                             .Field("mainWindow", &MenuTemp::mainWindow)
                             .Field("optionsWindow", &MenuTemp::optionsWindow)
                             .Field("quitWindow", &MenuTemp::quitWindow)
                             .Field("characterSelector", &MenuTemp::characterSelector)
                             .Method("LoadWestern", &MenuTemp::LoadWestern)
                             .Method("LoadTrain", &MenuTemp::LoadTrain)
                             .Method("LoadSet", &MenuTemp::LoadSet)
                             .Method("LoadLunaPark", &MenuTemp::LoadLunaPark)
                             .Method("LoadLab", &MenuTemp::LoadLab)
                             .Method("LoadDuneBuggy", &MenuTemp::LoadDuneBuggy)
                             .Method("LoadChase", &MenuTemp::LoadChase)
                             .Method("LoadTutorial", &MenuTemp::LoadTutorial)
                             .Method("LoadColors", &MenuTemp::LoadColors)
                             .Method("LoadTestLevel", &MenuTemp::LoadTestLevel)
                             .Method("LoadTestScene", &MenuTemp::LoadTestScene)
                             .Method("hClickOnOptions", &MenuTemp::hClickOnOptions)
                             .Method("hBackFromOptions", &MenuTemp::hBackFromOptions)
                             .Method("hClickOnQuit", &MenuTemp::hClickOnQuit)
                             .Method("hBackFromQuit", &MenuTemp::hBackFromQuit)
                             .Method("hQuitDo", &MenuTemp::hQuitDo);

}  // namespace zot
