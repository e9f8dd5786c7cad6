// The developer menu "MENU_TEMP" as it ships: every button of its main window leads somewhere. A level
// button hands its scene to hero selection (or loads a scene at once) after the menu's fade, and the scene
// it names is content that loads; the options and quit buttons open their windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Main.h"
#include "game/ui/menu/GUIButton.h"
#include "game/ui/screens/CharacterSelector.h"
#include "game/ui/screens/MenuTemp.h"
#include "support/EngineFixture.h"

namespace {

class MenuTempButtons : public test::EngineFixture {};

TEST_F(MenuTempButtons, EveryButtonOfTheMainWindowLeadsToItsScene) {
    ASSERT_NE(zot::Main::StartDirect(), nullptr);
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MENU_TEMP"));
    Step(2);
    eng::GameObject* window = eng::World::FindByName("MainWindow");
    ASSERT_NE(window, nullptr);
    std::vector<std::string> buttons;
    for (eng::Transform* t : window->transform()->children())
        if (t->gameObject()->GetComponent<zot::GUIButton>()) buttons.push_back(t->gameObject()->name());
    ASSERT_GE(buttons.size(), 10u);
    std::vector<std::string> reached;
    for (const std::string& name : buttons) {
        SCOPED_TRACE(name);
        if (name != buttons.front()) {
            ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MENU_TEMP"));
            Step(2);
            window = eng::World::FindByName("MainWindow");  // a new object with the menu loaded again
            ASSERT_NE(window, nullptr);
        }
        auto* button = eng::World::FindByName(name)->GetComponent<zot::GUIButton>();
        ASSERT_NE(button, nullptr);
        zot::CharacterSelector::nextLevelName.clear();
        button->SceneOnConfirmDown.Invoke();
        if (name == "Options" || name == "Quit") {
            Step(2);
            EXPECT_FALSE(window->activeSelf()) << "the main window closes for its window";
            continue;
        }
        Step(60, 0.02f);  // the fade lasts a second
        std::string scene = zot::CharacterSelector::nextLevelName;
        if (scene.empty()) scene = eng::SceneManager::ActiveSceneName();
        ASSERT_NE(scene, "MENU_TEMP") << "the button loaded nothing";
        EXPECT_TRUE(eng::SceneManager::HasScene(scene)) << scene << " is content";
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow(scene)) << scene;
        Step(2);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), scene);
        reached.push_back(scene);
    }
    for (const char* scene : {"LVL_WESTERN_draft", "LVL_TRAIN_draft", "LVL_SET_draft", "LVL_LUNAPARK", "LVL_LAB",
                              "LVL_DUNEBUGGY", "LVL_TUTORIAL_draft", "MENU_SKINCOLORSELECTOR", "LVL_CHASE", "WISHLIST",
                              "LVL_DEVICESTEST2", "LVL_ITEMSTEST", "LVL_CLIMBTEST"})
        EXPECT_NE(std::find(reached.begin(), reached.end(), scene), reached.end()) << scene;
}

}  // namespace
