// The pause and game-over menus of every shipped level scene: drawn to the screen after the level's
// picture and the HUD, and the game-over menu offers a retry and the way back to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ContentPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/localization/Localization.h"
#include "game/ui/menu/GUIButton.h"
#include "game/ui/menu/GUIContainer.h"
#include "game/ui/screens/CharacterSelector.h"
#include "game/ui/screens/GUIPausePages.h"
#include "support/DisplayFixture.h"

namespace {

// The level scenes the game ships (the test content's own levels are not among them).
std::vector<std::string> ShippedLevels() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(eng::ContentPath::Root() / "scenes")) {
        const std::string name = e.path().stem().string();
        if (name.rfind("LVL", 0) == 0) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

class LevelMenus : public test::DisplayFixture<1280, 720> {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        eng::Input::Initialize();
    }
};

TEST_F(LevelMenus, PauseAndGameOverMenusDrawOverTheLevelAndTheHud) {
    int levels = 0;
    for (const std::string& scene : ShippedLevels()) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow(scene));
        zot::Game* game = zot::Game::existing();
        if (!game) continue;  // a camera draft, no level to pause
        ++levels;
        Step(1);
        std::vector<eng::Renderer*> menu;
        for (zot::GameState_PAUSE* state : {static_cast<zot::GameState_PAUSE*>(game->pauseState.Get()),
                                            static_cast<zot::GameState_PAUSE*>(game->gameOverState.Get())}) {
            ASSERT_NE(state, nullptr);
            state->gameObject()->SetActive(true);
            for (zot::GUIContainer* w :
                 {state->mainWindow.Get(), state->dropWindow.Get(), state->controlsWindow.Get()}) {
                if (!w) continue;
                w->Open();
                for (eng::Renderer* r : w->gameObject()->GetComponentsInChildren<eng::Renderer>(false))
                    menu.push_back(r);
            }
        }
        ASSERT_FALSE(menu.empty());
        Step(1);  // the labels take their sentences
        // What reaches the screen, in the frame's order: every camera that draws to it, by depth (a level's
        // picture may come through a render texture its screen camera shows, or straight from its camera).
        std::vector<eng::Renderer*> order;
        for (eng::Camera* camera : eng::Camera::AllInDrawOrder()) {
            if (camera->targetTexture()) continue;
            eng::RenderPipeline::RenderCamera(*camera);
            const std::vector<eng::Renderer*>& drawn = eng::RenderPipeline::lastDrawOrder();
            order.insert(order.end(), drawn.begin(), drawn.end());
        }
        ASSERT_FALSE(order.empty());
        std::size_t firstMenu = order.size();
        for (eng::Renderer* r : menu) {
            const auto at = std::find(order.begin(), order.end(), r);
            ASSERT_NE(at, order.end()) << r->gameObject()->name() << " is not seen by any camera drawing to the screen";
            firstMenu = std::min(firstMenu, static_cast<std::size_t>(at - order.begin()));
        }
        for (std::size_t i = firstMenu; i < order.size(); ++i)
            EXPECT_NE(std::find(menu.begin(), menu.end(), order[i]), menu.end())
                << order[i]->gameObject()->name() << " draws over the menus";
        EXPECT_GT(firstMenu, 0u) << "the level's picture comes first";
    }
    EXPECT_GE(levels, 1);
}

TEST_F(LevelMenus, GameOverOffersARetryAndTheMainMenu) {
    for (const std::string& scene : ShippedLevels()) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow(scene));
        zot::Game* game = zot::Game::existing();
        if (!game) continue;
        zot::GameState_GAMEOVER* over = game->gameOverState.Get();
        ASSERT_TRUE(over && over->mainWindow.Get());
        std::set<std::string> actions;
        for (zot::GUIButton* b : over->mainWindow->gameObject()->GetComponentsInChildren<zot::GUIButton>(true))
            for (const eng::PersistentCall& call : b->SceneOnConfirmDown.calls)
                if (call.target.Get() == over) actions.insert(call.method);
        EXPECT_EQ(actions, (std::set<std::string>{"hClickOnRestart", "hClickOnBackToMainMenu"}));
        ASSERT_NE(over->defaultSelection.Get(), nullptr) << "something is selected when the menu opens";
        EXPECT_TRUE(over->defaultSelection->gameObject()->transform()->IsChildOf(over->mainWindow->transform()));
    }
}

// The pause screen's controls page with two players, in every language of the options: each player's rows
// keep inside the field of their panel, the drop buttons and the page's title clear the panels, and the
// title is a text of the language, not its key.
TEST_F(LevelMenus, ControlsPageRowsKeepInsideTheirPanelsInEveryLanguage) {
    using zot::Player;
    using zot::PlayerManager;
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL01_VILLAGE"));
    PlayerManager::Join(0, Player::CONTROLLER::HUMAN, Player::CHARACTER::QUAB);
    PlayerManager::Join(1, Player::CONTROLLER::HUMAN, Player::CHARACTER::ORVANEL);
    zot::Game* game = zot::Game::existing();
    ASSERT_NE(game, nullptr);
    auto* state = static_cast<zot::GameState_PAUSE*>(game->pauseState.Get());
    ASSERT_TRUE(state && state->controlsWindow.Get());
    auto* page = dynamic_cast<zot::GUIPausePlayerControlsContainer*>(state->controlsWindow.Get());
    ASSERT_NE(page, nullptr);
    eng::Transform* titleAt = page->transform()->Find("Title");
    ASSERT_NE(titleAt, nullptr);
    auto* title = titleAt->gameObject()->GetComponent<eng::TextMesh>();
    state->gameObject()->SetActive(true);
    for (const char* language : {"eng", "ita", "ger", "spa", "fre", "hun", "bra", "nld", "chn", "jap"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(zot::Localization::SetLanguage(language));
        page->Close(true);
        page->Open();
        Step(1);
        EXPECT_FALSE(title->text().empty());
        EXPECT_NE(title->text(), "PAUSE_CONTROLS");
        for (int player = 0; player < 2; ++player) {
            SCOPED_TRACE(player);
            zot::CharacterSelectorCharacterInfo* panel = (player == 0 ? page->p1 : page->p2).Get();
            ASSERT_TRUE(panel && panel->gameObject()->activeInHierarchy());
            ASSERT_NE(panel->bgSprite.Get(), nullptr);
            // The panel's field: the frame is about a tenth of the panel's width and a sixth of its height.
            const eng::Bounds bg = panel->bgSprite->bounds();
            const eng::Vec3 margin{bg.size().x * 0.09f, bg.size().y * 0.16f, 0.0f};
            const eng::Vec3 lo = bg.min() + margin, hi = bg.max() - margin;
            int rows = 0;
            for (eng::TextMesh* t : panel->gameObject()->GetComponentsInChildren<eng::TextMesh>(false)) {
                ASSERT_FALSE(t->text().empty());
                ++rows;
                const eng::Bounds b = t->bounds();
                EXPECT_GE(b.min().x, lo.x) << t->text();
                EXPECT_LE(b.max().x, hi.x) << t->text();
                EXPECT_GE(b.min().y, lo.y) << t->text();
                EXPECT_LE(b.max().y, hi.y) << t->text();
            }
            EXPECT_EQ(rows, 1) << "one text of controls, for the player's device";
            zot::GUISelectableElement* drop = (player == 0 ? page->dropP1 : page->dropP2).Get();
            ASSERT_NE(drop, nullptr);
            if (auto* text = drop->gameObject()->GetComponent<eng::TextMesh>();
                text && drop->gameObject()->activeSelf())
                EXPECT_LT(text->bounds().max().y, bg.min().y) << "the drop button is under the panel";
            EXPECT_GT(title->bounds().min().y, bg.max().y) << "the title is over the panels";
        }
    }
    ASSERT_TRUE(zot::Localization::SetLanguage("eng"));
}

// The cutscene skip prompt with two players: each player's grab key, the one that skips, followed by that
// player's mark, so that "Y NUM5" reads as whose key is which.
TEST_F(LevelMenus, TheSkipPromptNamesEachPlayersGrabKeyWithTheirMark) {
    using zot::Player;
    using zot::PlayerManager;
    for (const char* scene : {"LVL01_VILLAGE", "LVL02_MARKET", "LVL05_CHINATOWN"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow(scene));
        PlayerManager::Join(0, Player::CONTROLLER::HUMAN, Player::CHARACTER::QUAB);
        PlayerManager::Join(1, Player::CONTROLLER::HUMAN, Player::CHARACTER::ORVANEL);
        eng::GameObject* ui = eng::World::FindByName("CutsceneUI");
        ASSERT_NE(ui, nullptr);
        eng::Transform* prompt = ui->transform()->Find("SkipPrompt");
        ASSERT_NE(prompt, nullptr);
        prompt->gameObject()->SetActive(true);
        Step(1);
        eng::Transform* label = prompt->Find("Label");
        ASSERT_NE(label, nullptr);
        const std::string text = label->gameObject()->GetComponent<eng::TextMesh>()->text();
        const std::size_t y = text.find(zot::Localization::SpriteTag("Y"));
        const std::size_t p1 = text.find(zot::Localization::SpriteTag("P1"));
        const std::size_t num5 = text.find(zot::Localization::SpriteTag("Keypad 5"));
        const std::size_t p2 = text.find(zot::Localization::SpriteTag("P2"));
        ASSERT_TRUE(y != std::string::npos && p1 != std::string::npos && num5 != std::string::npos &&
                    p2 != std::string::npos)
            << text;
        EXPECT_TRUE(y < p1 && p1 < num5 && num5 < p2) << text;
        EXPECT_NE(text.find("Skip"), std::string::npos) << text;
    }
}

}  // namespace
