// The main menu "MENU" as it ships: every entry of its main window leads somewhere, and every plain button of
// the main menu and of the developer menu "MENU_TEMP", in any of their windows, is wired to a method its
// target has. (The developer menu's main-window entries are followed to their scenes in MenuTempButtonsTest.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/core/Main.h"
#include "game/ui/menu/GUIButton.h"
#include "game/ui/screens/GUIWikiContainer.h"
#include "game/ui/screens/MainMenu.h"
#include "support/EngineFixture.h"

namespace {

class MainMenuButtons : public test::EngineFixture {
protected:
    static std::string PathOf(const eng::Transform* t) {
        std::string path;
        for (; t; t = t->parent()) path = "/" + t->gameObject()->name() + path;
        return path;
    }
    // The call lands: its target is there and it, or one of its components, has the method.
    static bool Reaches(const eng::PersistentCall& call) {
        eng::Object* target = call.target.Get();
        if (!target) return false;
        auto* go = dynamic_cast<eng::GameObject*>(target);
        if (!go) return eng::Registry::HasMethod(*target, call.method);
        if (eng::Registry::HasMethod(*go, call.method)) return true;
        for (const auto& c : go->components())
            if (eng::Registry::HasMethod(*c, call.method)) return true;
        return false;
    }
};

// Value lists, sliders, level entries and key-remap entries act on confirm by themselves; the hero guide's
// attack entries act their attack out through the guide, and the leaderboard's loading line is a label.
TEST_F(MainMenuButtons, EveryPlainButtonOfBothMenusCallsAMethodItsTargetHas) {
    for (const char* scene : {"MENU", "MENU_TEMP"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow(scene));
        Step(2);
        int wired = 0;
        for (zot::GUIButton* b : eng::World::FindAll<zot::GUIButton>(true)) {
            if (typeid(*b) != typeid(zot::GUIButton)) continue;
            const std::string path = PathOf(b->transform());
            const std::string parent = b->transform()->parent()->gameObject()->name();
            const bool attack = (parent == "QuabWiki" || parent == "OrvanelWiki") && !path.ends_with("/Bio");
            if (attack || path.ends_with("/LeaderboardWindow/Loading")) continue;
            ++wired;
            EXPECT_FALSE(b->SceneOnConfirmDown.calls.empty()) << path << " does nothing on confirm";
            for (const eng::PersistentCall& call : b->SceneOnConfirmDown.calls)
                EXPECT_TRUE(Reaches(call)) << path << " calls " << call.method << ", which its target lacks";
        }
        EXPECT_GE(wired, 20);
    }
}

// Confirmed, each entry opens another window of the menu in place of the main one, or loads a scene.
TEST_F(MainMenuButtons, EveryEntryOfTheMainWindowOpensAWindowOrLoadsAScene) {
    ASSERT_NE(zot::Main::StartDirect(), nullptr);
    std::vector<std::string> loaded;
    const eng::EventToken token =
        eng::SceneManager::OnSceneLoaded().Add([&](const std::string& name) { loaded.push_back(name); });
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MENU"));
    Step(2);
    std::vector<std::string> entries;
    for (eng::Transform* t : eng::World::FindByName("MainWindow")->transform()->children())
        if (t->gameObject()->GetComponent<zot::GUIButton>()) entries.push_back(t->gameObject()->name());
    ASSERT_GE(entries.size(), 10u);
    int windows = 0, scenes = 0;
    for (const std::string& entry : entries) {
        SCOPED_TRACE(entry);
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MENU"));
        Step(20);
        eng::GameObject* main = eng::World::FindByName("MainWindow");
        ASSERT_NE(main, nullptr);
        eng::Transform* menu = main->transform()->parent();
        std::vector<eng::GameObject*> shown;
        for (eng::Transform* w : menu->children())
            if (w->gameObject()->activeSelf()) shown.push_back(w->gameObject());
        loaded.clear();
        main->transform()->Find(entry)->gameObject()->GetComponent<zot::GUIButton>()->SceneOnConfirmDown.Invoke();
        Step(60, 0.02f);  // the menu's fade lasts a second
        if (!loaded.empty()) {
            EXPECT_NE(loaded.back(), "MENU");
            EXPECT_EQ(eng::SceneManager::ActiveSceneName(), loaded.back());
            ++scenes;
            continue;
        }
        bool opened = false;
        for (eng::Transform* w : menu->children())
            opened |=
                w->gameObject()->activeSelf() && std::find(shown.begin(), shown.end(), w->gameObject()) == shown.end();
        EXPECT_TRUE(opened) << "no window opened and no scene loaded";
        EXPECT_FALSE(main->activeSelf()) << "the main window stays open under the new one";
        windows += opened;
    }
    EXPECT_GE(windows, 5);
    EXPECT_GE(scenes, 3);
    eng::SceneManager::OnSceneLoaded().Remove(token);
}

// On either hero's page of the guide, the biography entry brings the biography back once an attack's
// description has replaced it.
TEST_F(MainMenuButtons, TheGuidesBiographyEntryShowsTheBiographyAgainAfterAnAttack) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MENU"));
    Step(2);
    ASSERT_NE(zot::MainMenu::instance(), nullptr);
    zot::MainMenu::instance()->hClickOnWiki();
    Step(60, 0.02f);
    const std::vector<zot::GUIWikiContainer*> guides = eng::World::FindAll<zot::GUIWikiContainer>(true);
    ASSERT_EQ(guides.size(), 1u);
    zot::GUIWikiContainer* guide = guides.front();
    for (const bool quab : {true, false}) {
        SCOPED_TRACE(quab ? "Quab" : "Orvanel");
        quab ? guide->hSelectQuab() : guide->hSelectOrvanel();
        Step(2);
        eng::TextMesh* text = (quab ? guide->quabText : guide->orvanelText).Get();
        zot::GUIButton* bio = (quab ? guide->quabBioBT : guide->orvanelBioBT).Get();
        const auto& attacks = quab ? guide->quabAttackButtons : guide->orvanelAttackButtons;
        ASSERT_TRUE(text && bio && !attacks.empty() && attacks.front().Get());
        const std::string biography = text->text();
        ASSERT_FALSE(biography.empty());
        attacks.front().Get()->ConfirmDown();
        Step(2);
        ASSERT_NE(text->text(), biography) << "the attack's description is shown";
        bio->ConfirmDown();
        Step(2);
        EXPECT_EQ(text->text(), biography);
    }
}

}  // namespace
