// The menu manager on a small screen built in code: stick navigation with its repeat and direction rule,
// and which players keep their menu input when a menu hands over to play.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/text/UI.h"
#include "game/core/platform/Achievements.h"
#include "game/core/platform/Platform.h"
#include "game/ui/menu/GUIContainer.h"
#include "game/ui/menu/GUIElement.h"
#include "game/ui/menu/GUIManager.h"
#include "support/EngineFixture.h"

namespace {

using zot::GUIManager;
using zot::GUISelectableElement;

class Menu : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        eng::GameObject* cam = eng::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>();
    }
    GUISelectableElement* Element(const std::string& name, eng::Vec3 pos) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        return go->AddComponent<zot::GUIElement>();
    }
    static std::string Next() { return std::to_string(eng::Time::Frame() + 1); }
    static bool MenuOn(eng::InputPlayer* p) {
        const int menu = eng::Input::CategoryId("Menu");
        for (const auto& m : p->maps())
            if (m->categoryId() == menu && m->enabled()) return true;
        return false;
    }
};

// A screen that opens under a pointer lying still keeps its own selection; moving the pointer onto an
// element selects it.
TEST_F(Menu, APointerLyingStillDoesNotChooseWhatOpensUnderIt) {
    GUISelectableElement* other = Element("Other", {0, 3, 0});
    eng::GameObject* yes = eng::GameObject::Create("Yes");
    yes->SetActive(false);
    GUISelectableElement* under = yes->AddComponent<zot::GUIElement>();
    eng::PointerState pointer;
    pointer.position = eng::Vec2(eng::Camera::main()->WorldToScreenPoint({0, 0, 0}).x,
                                 eng::Camera::main()->WorldToScreenPoint({0, 0, 0}).y);
    eng::Pointer::SetSource([&pointer] { return pointer; });
    Step(2);
    GUIManager::instance()->SelectElement(other);
    yes->SetActive(true);
    Step(2);
    EXPECT_EQ(eng::Pointer::hovered(), yes);
    EXPECT_EQ(GUIManager::instance()->currentElement.Get(), other);
    pointer.position.x += 200;
    Step();
    pointer.position.x -= 200;
    Step();
    EXPECT_EQ(GUIManager::instance()->currentElement.Get(), under);
    eng::Pointer::SetSource(nullptr);
}

TEST_F(Menu, HeldStickMovesOnceThenEveryFourTenthsAndReleaseRearmsAtOnce) {
    GUISelectableElement* a = Element("A", {-2, 0, 0});
    GUISelectableElement* b = Element("B", {0, 0, 0});
    GUISelectableElement* c = Element("C", {2, 0, 0});
    GUIManager::EnableMenuInputs();
    Step(1, 0.1f);
    GUIManager::instance()->SelectElement(a);
    ASSERT_TRUE(eng::Input::LoadScriptText(Next() + " P0 axis Menu_AxisX 1"));
    Step(1, 0.1f);
    EXPECT_EQ(GUIManager::instance()->currentElement.Get(), b);
    Step(4, 0.1f);  // 0.4 s of waiting: not yet more than the repeat time
    EXPECT_EQ(GUIManager::instance()->currentElement.Get(), b);
    Step(2, 0.1f);  // the wait runs out, and the next frame listens again
    EXPECT_EQ(GUIManager::instance()->currentElement.Get(), c);
    EXPECT_EQ(GUIManager::instance()->lastElement.Get(), b);

    // Against the edge the same element is selected again; letting go and pushing left moves at once.
    ASSERT_TRUE(eng::Input::LoadScriptText(Next() + " P0 axis Menu_AxisX 0\n" + std::to_string(eng::Time::Frame() + 2) +
                                           " P0 axis Menu_AxisX -1"));
    Step(2, 0.1f);
    EXPECT_EQ(GUIManager::instance()->currentElement.Get(), b);
}

TEST_F(Menu, CandidatesMoreThanAboutSeventyEightDegreesOffAreNeverChosen) {
    struct Case {
        float degrees;
        bool chosen;
    };
    for (const Case& k : {Case{75, true}, Case{80, false}, Case{0, true}, Case{180, false}}) {
        SCOPED_TRACE(k.degrees);
        // Angles are measured on the viewport, not in the world.
        eng::Camera* cam = eng::Camera::main();
        GUISelectableElement* origin = Element("O", cam->ViewportToWorldPoint({0.5f, 0.5f, 10}));
        const float r = k.degrees * 3.14159265f / 180.0f;
        GUISelectableElement* other =
            Element("Q", cam->ViewportToWorldPoint({0.5f + 0.2f * std::cos(r), 0.5f + 0.2f * std::sin(r), 10}));
        GUIManager::instance()->SelectElement(origin);
        EXPECT_EQ(GUIManager::instance()->GetNext({1, 0, 0}), k.chosen ? other : origin);
        eng::DestroyImmediate(origin->gameObject());
        eng::DestroyImmediate(other->gameObject());
    }
}

TEST_F(Menu, NothingSelectedMeasuresFromTheTopMostAndInactiveElementsAreRefused) {
    GUISelectableElement* top = Element("Top", {0, 2, 0});
    GUISelectableElement* mid = Element("Mid", {0, 0, 0});
    GUISelectableElement* low = Element("Low", {0, -2, 0});
    Step(1, 0.1f);  // sorted top to bottom
    EXPECT_EQ(GUIManager::instance()->GetNext({0, -1, 0}), mid);
    EXPECT_EQ(GUIManager::instance()->GetNext({0, 1, 0}), top);
    low->gameObject()->SetActive(false);
    EXPECT_FALSE(low->addedToManager());
    GUIManager::instance()->SelectElement(low);
    EXPECT_EQ(GUIManager::instance()->currentElement.Get(), nullptr);
}

TEST_F(Menu, TurningMenuInputOffLeavesTheSystemPlayerItsMenus) {
    GUIManager::EnableMenuInputs();
    ASSERT_TRUE(MenuOn(eng::Input::SystemPlayer()));
    GUIManager::DisableMenuInputs();
    EXPECT_TRUE(MenuOn(eng::Input::SystemPlayer()));
    for (eng::InputPlayer* p : eng::Input::Players()) EXPECT_FALSE(MenuOn(p));
}

TEST_F(Menu, ManagerBelongsToItsSceneAndConfirmReachesTheSelectedElement) {
    GUISelectableElement* a = Element("A", {0, 0, 0});
    int confirms = 0;
    a->OnConfirmDown.Add([&](GUISelectableElement*) { ++confirms; });
    GUIManager::instance()->SelectElement(a);
    ASSERT_TRUE(eng::Input::LoadScriptText(Next() + " key Return down\n" + std::to_string(eng::Time::Frame() + 2) +
                                           " key Return up"));
    Step(2, 0.1f);
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(CountLogged("CONFIRM ON A"), 1);
    EXPECT_FALSE(GUIManager::instance()->gameObject()->IsDestroyPending());
}

// The panel behind a menu grows to its target size and slides to its target place, a tenth of the way
// per hundredth of game time; it holds while the game is paused and while nothing is selected.
TEST_F(Menu, TheBackgroundPanelEasesToItsTargetInGameTime) {
    eng::GameObject* screen = eng::GameObject::Create("Screen");
    auto* menu = screen->AddComponent<zot::GUIVerticalMenu>();
    EXPECT_EQ(menu->backgroundQuadScaleTarget, (eng::Vec4{800, 800, 0, 0}));
    eng::GameObject* panel = eng::GameObject::Create("Panel");
    panel->transform()->SetParent(screen->transform(), false);
    auto* quad = panel->AddComponent<eng::SlicedSprite>();
    quad->SetDimensions({100, 100});
    menu->backgroundQuad = quad;
    menu->backgroundQuadScaleTarget = {400, 300, 10, -20};

    Step(3, 0.05f);  // nothing selected yet
    EXPECT_EQ(quad->dimensions(), (eng::Vec2{100, 100}));

    GUIManager::instance()->SelectElement(Element("A", {0, 0, 0}));
    Step(1, 0.05f);  // halfway
    EXPECT_NEAR(quad->dimensions().x, 250.0f, 1e-3f);
    EXPECT_NEAR(quad->dimensions().y, 200.0f, 1e-3f);
    EXPECT_NEAR(panel->transform()->localPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(panel->transform()->localPosition().y, -10.0f, 1e-4f);

    eng::Time::SetScale(0.0f);
    Step(5, 0.05f);
    EXPECT_NEAR(quad->dimensions().x, 250.0f, 1e-3f);
    eng::Time::SetScale(1.0f);
    Step(1, 0.2f);  // a long frame lands on the target
    EXPECT_EQ(quad->dimensions(), (eng::Vec2{400, 300}));
    EXPECT_EQ(panel->transform()->localPosition(), (eng::Vec3{10, -20, 0}));
}

// Unlocks reach the platform's own achievement store once the platform is started.
TEST(Achievements, UnlocksAreKeptInThePlatformStore) {
    const auto folder = std::filesystem::temp_directory_path() / ("zot-ach-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(zot::Platform::Start(folder));
    zot::Achievements::UnlockAchievement("ACHIEVEMENT_19");
    EXPECT_TRUE(zot::Platform::services()->IsAchievementUnlocked("ACHIEVEMENT_19"));
    EXPECT_TRUE(zot::Platform::store()->HasKey(eng::DesktopPlatformServices::kAchievementsKey));
    zot::Platform::Stop();
    eng::KeyValueStore reopened(folder);
    EXPECT_NE(reopened.GetString(eng::DesktopPlatformServices::kAchievementsKey).find("ACHIEVEMENT_19"),
              std::string::npos);
    std::filesystem::remove_all(folder);
}

}  // namespace
