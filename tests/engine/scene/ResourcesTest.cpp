// Resource paths (exact, case fallback, refused), text resources and localization tables, file names
// joined from data, locale names.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <fstream>

#include "SceneTestSupport.h"
#include "engine/core/ContentPath.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

using namespace eng;

namespace {

// Checks how names from data become files: resource lookup with its case fallback, typed loading
// with a cache, overlay folders, and joining of plain file names. Most tests compare both the
// result and the lines logged, using the warning and error lists of the shared fixture, so those
// lists are cleared wherever a count must start from zero. A derived fixture swaps in a temporary
// overlay and restores the process-wide setting afterwards. The last tests turn to the
// application: locale names, refused addresses, and window events delivered to components as pause
// and focus calls.
class ResourcesTest : public scenetest::SceneTest {};

TEST_F(ResourcesTest, LookupCaseTable) {
    struct Case {
        const char* path;
        bool found;
        const char* log;  // fragment of the one line expected, or nullptr for none
    };
    // HUD/../HUD/x would lead back to an existing file and is refused all the same: the form of
    // the path decides, not where it ends up. An exact match wins before folding is tried, so
    // Dup/a loads silently although its folded form is ambiguous.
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
        // Both levels are added up, so a row fails on any extra line, whichever list it lands in.
        const std::size_t lines = warnings.size() + errors.size();
        if (c.log) {
            EXPECT_EQ(lines, 1u) << c.path;
            EXPECT_EQ(CountLogged(c.log), 1) << c.path;
        } else {
            EXPECT_EQ(lines, 0u) << c.path;
        }
    }
    const auto mismatches = Resources::CaseMismatches();
    // Two rows above were found by fallback, Hud/x and hud/X; refused, missing and ambiguous ones
    // are not recorded. Adding another case-differing row to the table changes this count.
    ASSERT_EQ(mismatches.size(), 2u);
    EXPECT_EQ(mismatches[0].second, "HUD/x");
}

TEST_F(ResourcesTest, TemplatesAreCachedAndOnlyTemplatesLoadAsTemplates) {
    auto a = Resources::Load<Template>("HUD/x");
    ASSERT_NE(a, nullptr);
    // Compares pointers, not contents: a second load must return the very same template.
    EXPECT_EQ(Resources::Load<Template>("HUD/x"), a);
    EXPECT_EQ(Resources::Load<Template>("Hud/x"), a);  // fallback finds the same cached one
    EXPECT_EQ(a->path(), "HUD/x");
    // The name exists, as the next test loads it as text, but the requested type decides what may
    // be returned.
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

// An overlay folder laid over the content folder, put back as the executable had it afterwards.
class OverlayTest : public ResourcesTest {
protected:
    // Saves the current overlays before replacing them and clears leftovers of an interrupted run.
    // Extra and OVERLAID exist only in the overlay, while HUD/x and A also exist in the content
    // folder and carry the name Impostor, so a wrong pick shows in the loaded data.
    void SetUp() override {
        ResourcesTest::SetUp();
        saved_ = ContentPath::Overlays();
        overlay_ = std::filesystem::path(::testing::TempDir()) / "content_overlay_test";
        std::filesystem::remove_all(overlay_);
        Write("resources/Extra.txt", "from the overlay\n");
        Write("resources/HUD/x.json", R"({"root": {"name": "Impostor"}})");
        Write("scenes/A.json", R"({"objects": [{"name": "Impostor"}]})");
        Write("scenes/OVERLAID.json", R"({"objects": [{"name": "InOverlay"}]})");
        ContentPath::SetOverlays({overlay_});
    }
    // The overlay list is restored before the folder is deleted, so it never names a folder that
    // is gone, and the base fixture is torn down last.
    void TearDown() override {
        ContentPath::SetOverlays(saved_);
        std::filesystem::remove_all(overlay_);
        ResourcesTest::TearDown();
    }
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = overlay_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // when Write returns.
        std::ofstream(file) << text;
    }
    std::filesystem::path overlay_;

private:
    // Overlays are static state shared by the whole process; without putting them back, later
    // tests would still search this folder.
    std::vector<std::filesystem::path> saved_;
};

TEST_F(OverlayTest, AnOverlayServesOnlyWhatTheContentFolderLacks) {
    const std::filesystem::path main = scenetest::ContentDir();
    EXPECT_EQ(ContentPath::Find("scenes/A.json"), main / "scenes/A.json");
    EXPECT_EQ(ContentPath::Find("scenes/OVERLAID.json"), overlay_ / "scenes/OVERLAID.json");
    EXPECT_TRUE(ContentPath::Find("scenes/NONE.json").empty());
    EXPECT_TRUE(ContentPath::Find("../scenes/A.json").empty());
    EXPECT_EQ(CountLogged("refused"), 1);
    errors.clear();

    auto extra = Resources::Load<TextResource>("Extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->text, "from the overlay\n");
    auto x = Resources::Load<Template>("HUD/x");
    ASSERT_NE(x, nullptr);
    // The content file's root is named Marker and the overlay's Impostor, so the name tells which
    // file was read.
    EXPECT_EQ(x->data().value("name", ""), "Marker") << "the content folder's own file wins";

    const auto names = SceneManager::SceneNames();
    // Scene A exists in both folders and must still be listed once.
    EXPECT_EQ(std::count(names.begin(), names.end(), "A"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "OVERLAID"), 1);
    ASSERT_TRUE(SceneManager::LoadSceneNow("OVERLAID"));
    EXPECT_NE(World::FindByName("InOverlay"), nullptr);
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    EXPECT_EQ(World::FindByName("Impostor"), nullptr);

    // Without the overlay its files are gone again, cached or not.
    ContentPath::SetOverlays({});
    // The variable extra still holds the loaded text here, so a null result shows that a cached
    // copy does not outlive its file's overlay.
    EXPECT_EQ(Resources::Load<TextResource>("Extra"), nullptr);
    EXPECT_FALSE(SceneManager::HasScene("OVERLAID"));
    warnings.clear();
    errors.clear();
}

TEST_F(ResourcesTest, SafeJoinTakesPlainNamesOnly) {
    const std::filesystem::path dir = Application::StreamingPath();
    EXPECT_EQ(dir, scenetest::ContentDir() / "streaming");
    EXPECT_EQ(Application::SafeJoin(dir, "song.ogg"), dir / "song.ogg");
    // An empty path is the sign of refusal. Besides separators of both kinds and the dot names, a
    // colon is refused too, since c:x names a drive on Windows.
    for (const char* bad : {"", "..", ".", "../x", "a/b", "a\\b", "/etc/passwd", "c:x"}) {
        EXPECT_TRUE(Application::SafeJoin(dir, bad).empty()) << bad;
    }
}

TEST_F(ResourcesTest, ApplicationServicesWithoutAWindow) {
    struct L {
        const char* locale;
        Language lang;
    };
    // Underscore and hyphen both separate the parts, and an encoding suffix is ignored. Only
    // Chinese depends on what follows the language: TW gives Traditional, Hans Simplified, and
    // bare zh the general value. A language without an entry, such as ko here, becomes Unknown.
    const L table[] = {{"it_IT.UTF-8", Language::Italian},       {"de", Language::German},
                       {"pt-BR", Language::Portuguese},          {"zh_TW", Language::ChineseTraditional},
                       {"zh-Hans", Language::ChineseSimplified}, {"zh", Language::Chinese},
                       {"hu_HU", Language::Hungarian},           {"ko_KR", Language::Unknown}};
    for (const L& l : table) EXPECT_EQ(Application::LanguageFromLocale(l.locale), l.lang) << l.locale;

    // Only web pages are opened; these never reach the system.
    for (const char* url : {"http://example.org", "file:///etc/passwd", "javascript:alert(1)", "https:", "; rm -rf"})
        EXPECT_FALSE(Application::OpenURL(url)) << url;
    // Holds on Linux only; running the suite on another platform needs a different expectation.
    EXPECT_EQ(Application::Platform(), RuntimePlatform::LINUX);
    EXPECT_TRUE(Application::IsPlaying());
}

// Writes both kinds of callback to one list, so a test can check their order relative to each
// other.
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
        // The braces zero the whole event, so fields that are not set hold no stray values.
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = ev;
        return e;
    };
    // Step by step: focus lost gives blur, the first minimise pause, the second nothing, restore
    // resume, and focus gained focus.
    for (Uint8 ev : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                     SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
        Application::HandleEvent(window(ev));
    SDL_Event bg{};
    // The application was resumed by the restore above, so going to the background counts as a new
    // pause and adds the fifth entry.
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    Application::HandleEvent(bg);
    // A second minimise while paused is not a second pause.
    EXPECT_EQ(l->got, (std::vector<std::string>{"blur", "pause", "resume", "focus", "pause"}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Application::HandleEvent(quit);
    // Quitting is only a request recorded in World; HandleEvent returns normally and the test
    // carries on.
    EXPECT_TRUE(World::IsQuitRequested());
}

}  // namespace
