// Resource paths (exact, case fallback, refused), text resources and localization tables, file names
// joined from data, locale names.
#include <gtest/gtest.h>

#include <SDL.h>

#include "SceneTestSupport.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"

using namespace eng;

namespace {

class ResourcesTest : public scenetest::SceneTest {};

TEST_F(ResourcesTest, LookupCaseTable) {
    struct Case {
        const char* path;
        bool found;
        const char* log;  // fragment of the one line expected, or nullptr for none
    };
    const Case cases[] = {
        {"HUD/x", true, nullptr},
        {"Hud/x", true, "case differs"},
        {"hud/X", true, "case differs"},
        {"../x", false, "refused"},
        {"HUD/../HUD/x", false, "refused"},
        {"/HUD/x", false, "refused"},
        {"HUD\\x", false, "refused"},
        {"", false, "refused"},
        {"HUD/missing", false, "not found"},
        {"DUP/A", false, "ambiguous"},  // Dup/a and dup/A both fold to it
        {"Dup/a", true, nullptr},
    };
    for (const Case& c : cases) {
        warnings.clear();
        errors.clear();
        const bool found = !Resources::Find(c.path).empty();
        EXPECT_EQ(found, c.found) << c.path;
        const std::size_t lines = warnings.size() + errors.size();
        if (c.log) {
            EXPECT_EQ(lines, 1u) << c.path;
            EXPECT_EQ(CountLogged(c.log), 1) << c.path;
        } else {
            EXPECT_EQ(lines, 0u) << c.path;
        }
    }
    const auto mismatches = Resources::CaseMismatches();
    ASSERT_EQ(mismatches.size(), 2u);
    EXPECT_EQ(mismatches[0].second, "HUD/x");
}

TEST_F(ResourcesTest, TemplatesAreCachedAndOnlyTemplatesLoadAsTemplates) {
    auto a = Resources::Load<Template>("HUD/x");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Resources::Load<Template>("HUD/x"), a);
    EXPECT_EQ(Resources::Load<Template>("Hud/x"), a);  // fallback finds the same cached one
    EXPECT_EQ(a->path(), "HUD/x");
    EXPECT_EQ(Resources::Load<Template>("Notes/readme"), nullptr);
    EXPECT_EQ(Resources::Load<Template>("Nope"), nullptr);
}

TEST_F(ResourcesTest, TextResourcesAndLocalizationTables) {
    auto notes = Resources::Load<TextResource>("Notes/readme");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->text, "hello notes\n");
    auto eng = Resources::Load<TextResource>("eng");
    ASSERT_NE(eng, nullptr);
    EXPECT_NE(eng->text.find("HELLO"), std::string::npos);
    EXPECT_EQ(Resources::Load<TextResource>("version"), nullptr);
    EXPECT_EQ(CountLogged("\"version\" not found"), 1);
    // A template file is text too.
    EXPECT_NE(Resources::Load<TextResource>("Pair"), nullptr);
}

TEST_F(ResourcesTest, SafeJoinTakesPlainNamesOnly) {
    const std::filesystem::path dir = Application::StreamingPath();
    EXPECT_EQ(dir, scenetest::ContentDir() / "streaming");
    EXPECT_EQ(Application::SafeJoin(dir, "song.ogg"), dir / "song.ogg");
    for (const char* bad : {"", "..", ".", "../x", "a/b", "a\\b", "/etc/passwd", "c:x"}) {
        EXPECT_TRUE(Application::SafeJoin(dir, bad).empty()) << bad;
    }
}

TEST_F(ResourcesTest, ApplicationServicesWithoutAWindow) {
    struct L {
        const char* locale;
        Language lang;
    };
    const L table[] = {{"it_IT.UTF-8", Language::Italian},    {"de", Language::German},
                       {"pt-BR", Language::Portuguese},       {"zh_TW", Language::ChineseTraditional},
                       {"zh-Hans", Language::ChineseSimplified}, {"zh", Language::Chinese},
                       {"hu_HU", Language::Hungarian},        {"ko_KR", Language::Unknown}};
    for (const L& l : table) EXPECT_EQ(Application::LanguageFromLocale(l.locale), l.lang) << l.locale;

    // Only web pages are opened; these never reach the system.
    for (const char* url : {"http://example.org", "file:///etc/passwd", "javascript:alert(1)", "https:", "; rm -rf"})
        EXPECT_FALSE(Application::OpenURL(url)) << url;
    EXPECT_EQ(Application::Platform(), RuntimePlatform::LINUX);
    EXPECT_TRUE(Application::IsPlaying());
}

class AppListener : public Component {
public:
    std::vector<std::string> got;
    void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
};

TEST_F(ResourcesTest, WindowEventsBecomePauseAndFocusNotifications) {
    World::CreateScene("Test");
    auto* l = GameObject::Create("L")->AddComponent<AppListener>();
    auto window = [](Uint8 ev) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = ev;
        return e;
    };
    for (Uint8 ev : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                     SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
        Application::HandleEvent(window(ev));
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    Application::HandleEvent(bg);
    // A second minimise while paused is not a second pause.
    EXPECT_EQ(l->got, (std::vector<std::string>{"blur", "pause", "resume", "focus", "pause"}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Application::HandleEvent(quit);
    EXPECT_TRUE(World::IsQuitRequested());
}

}  // namespace
